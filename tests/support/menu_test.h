#pragma once
// The main menu shown for a test that opens windows from it, with every
// box answered at once: an input box with its default, a message with OK.
#include "app/frmGrids.h"
#include "platform/dialogs.h"
#include "support/settle.h"

#include <QApplication>
#include <gtest/gtest.h>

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
};

} // namespace support
