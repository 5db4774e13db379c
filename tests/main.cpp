#include "support/between_tests.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/forms/program_style.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests' own settings, never the user's; and no print service at all
    // for what runs in this process: the printing tests run theirs apart.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("CUPS_SERVER", "/nonexistent-gridpages/cups.sock");
    // The programs the tests start speak English, whatever the desktop's language.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    gp::UseProgramStyle();
    gp::InstallSystemDialogBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    support::ResetWindowsState();
    ::testing::UnitTest::GetInstance()->listeners().Append(new support::AfterEachTest(support::ResetWindowsState));
    return RUN_ALL_TESTS();
}
