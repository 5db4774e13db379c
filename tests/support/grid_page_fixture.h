#pragma once
// A recording page and captured message boxes for the grid page tests:
// a page unit draws on `page`, and its refusals land in `boxes`. Pages
// only, so it builds into gridpages_page_tests; the window tests take
// GridWindow (grid_window_fixture.h), which prints there too.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace gridtest {

using gp::RecordingCanvas;
using Kind = RecordingCanvas::Kind;
using Call = RecordingCanvas::Call;

class GridPage : public ::testing::Test {
protected:
    void SetUp() override {
        gp::SetMsgBoxHook([this](const QString& p, int, const QString& t) {
            boxes << p;
            titles << t;
            return int(gp::kOk);
        });
    }
    void TearDown() override { gp::SetMsgBoxHook(nullptr); }
    void reset() {
        page.clear();
        boxes.clear();
        titles.clear();
    }
    // Refused: one box naming the field, and the printer heard nothing.
    void expectRefused(const char* mentions, const std::string& what) {
        EXPECT_TRUE(page.calls().empty()) << what;
        ASSERT_EQ(boxes.size(), 1) << what;
        EXPECT_TRUE(boxes[0].contains(QString::fromLatin1(mentions), Qt::CaseInsensitive))
            << what << ": " << boxes[0].toStdString();
    }
    // A run-time error: the page was dropped, never sent.
    void expectDiscarded(const char* cause, const std::string& what) {
        EXPECT_EQ(page.pagesSent(), 0) << what;
        ASSERT_FALSE(page.calls().empty()) << what;
        EXPECT_EQ(page.calls().back().kind, Kind::Abort) << what;
        ASSERT_EQ(boxes.size(), 1) << what;
        EXPECT_TRUE(boxes[0].contains(QString::fromLatin1(cause))) << what << ": " << boxes[0].toStdString();
    }
    RecordingCanvas page{11520, 15120};
    QStringList boxes, titles;
};

} // namespace gridtest
