#include "platform/dialog_boxes.h"
#include "support/between_tests.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    gp::InstallSystemDialogBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    support::ResetWindowsState();
    ::testing::UnitTest::GetInstance()->listeners().Append(new support::AfterEachTest(support::ResetWindowsState));
    return RUN_ALL_TESTS();
}
