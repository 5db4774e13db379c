// The pages' tests run with Qt Gui alone: fonts and images, no widgets.
#include "support/between_tests.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new support::AfterEachTest(support::ResetPagesState));
    return RUN_ALL_TESTS();
}
