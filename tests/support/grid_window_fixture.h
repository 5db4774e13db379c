#pragma once
// The grid page fixture with the windows' printer recording on its page:
// for tests that press a window's print button.
#include "support/grid_page_fixture.h"
#include "ui/printing/printer.h"

namespace gridtest {

class GridWindow : public GridPage {
protected:
    void SetUp() override {
        GridPage::SetUp();
        gp::SetPrinter(&page);
    }
    void TearDown() override {
        gp::SetPrinter(nullptr);
        GridPage::TearDown();
    }
};

} // namespace gridtest
