#pragma once
// The main menu shown for a test that opens windows from it, with every
// box answered at once: an input box with its default, a message with OK.
#include "pages/core/dialogs.h"
#include "support/settle.h"
#include "ui/menu/frmGrids.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

namespace support {

template <class Param>
class MenuTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        gp::SetInputBoxHook([](const QString&, const QString&, const QString& def, int, int) { return def; });
        gp::SetMsgBoxHook([](const QString&, int, const QString&) { return int(gp::kOk); });
        menu.show();
    }
    void TearDown() override {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
        Settle();
        gp::SetInputBoxHook(nullptr);
        gp::SetMsgBoxHook(nullptr);
    }
    gp::frmGrids menu;
    // Opens the activity of that button as a user's click does: the window it shows.
    gp::Form* open(const std::string& button) {
        if (QPushButton* b = menu.ActivityButton(button.c_str())) b->click();
        return dynamic_cast<gp::Form*>(QApplication::activeModalWidget());
    }
};

} // namespace support
