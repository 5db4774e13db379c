// The strip under every printing window's client area: where its next page
// prints, changed through it, and where the last page went, over no control.
#include "support/menu_test.h"
#include "support/window_design.h"
#include "ui/forms/print_strip.h"
#include "ui/menu/activities.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/printer_choice_box.h"
#include "ui/printing/sent_notice.h"

#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace gp;

namespace {

class PrintStrips : public support::MenuTest<std::string> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(config_.isValid());
        SetPrinterSettingsPath(config_.filePath(QStringLiteral("gridpages.conf")));
        // A caret that blinks would change the pixels of its field.
        flash_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override {
        QApplication::setCursorFlashTime(flash_);
        SetPrinterChoiceBoxHook(nullptr);
        MenuTest::TearDown();
    }
    bool prints() const { return !FindActivity(GetParam().c_str())->pages.empty(); }
    // The window opened from the menu and made the active one, for its keys.
    Form* openActive() {
        Form* f = open(GetParam());
        if (!f) return nullptr;
        QApplication::setActiveWindow(f);
        return QTest::qWaitForWindowActive(f) ? f : nullptr;
    }
    QTemporaryDir config_;
    int flash_ = 0;
};

QImage picture(QWidget& window, const QRect& r) {
    return window.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Under the client area and never over it, the window grown by it: it names
// the printer and copies, and after a change made through it, by a click or
// its Alt key, it names the new ones.
TEST_P(PrintStrips, NamesThePrinterAndCopiesAndChangesThemWhenClickedOrWithItsAltKey) {
    Form* f = openActive();
    ASSERT_NE(f, nullptr);
    PrintStrip* strip = PrintStripOf(f);
    if (!prints()) {
        EXPECT_EQ(strip, nullptr) << "a window that prints nothing has no strip";
        f->Unload();
        return;
    }
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    const QRect client = f->client()->geometry();
    EXPECT_EQ(strip->geometry(), QRect(client.left(), client.bottom() + 1, client.width(), strip->height()));
    EXPECT_EQ(f->height(), client.bottom() + 1 + strip->height()) << "the window grows by the strip";
    EXPECT_GE(strip->height(), strip->fontMetrics().height());
    EXPECT_EQ(strip->Shown(), "To: the system's default printer, 1 copy");
    EXPECT_EQ(strip->focusPolicy(), Qt::NoFocus) << "no Tab stop";

    ASSERT_TRUE(SetChosenPrinter({QStringLiteral("letter"), 1}));
    int asked = 0, copies = 30;
    SetPrinterChoiceBoxHook([&](PrinterChoiceBox& box) {
        ++asked;
        box.txtCopies->setValue(copies);
        box.accept();
    });
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->rect().center());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ChosenPrinter(), (PrinterChoice{QStringLiteral("letter"), 30}));
    EXPECT_EQ(QString(strip->text()).remove('&'), "To: letter, 30 copies");
    EXPECT_EQ(SentNoticeOn(f), "Pages print on letter, 30 copies.");

    copies = 2;
    f->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == f->windowHandle(); }, 2000));
    QTest::keyClick(f->windowHandle(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 2; }, 2000)) << "Alt+T opens Printer and Copies...";
    EXPECT_EQ(QString(strip->text()).remove('&'), "To: letter, 2 copies");
    // The main menu's strip, under this window, names the same.
    ASSERT_NE(PrintStripOf(&menu), nullptr);
    EXPECT_EQ(QString(PrintStripOf(&menu)->text()).remove('&'), "To: letter, 2 copies");
    f->Unload();
}

// While a notice shows in the strip, not one pixel of the client area or of
// any control on it changes; the notice then goes by itself.
TEST_P(PrintStrips, ANoticeChangesNoPixelOfAnyControl) {
    Form* f = openActive();
    ASSERT_NE(f, nullptr);
    if (!prints()) {
        f->Unload();
        return;
    }
    support::Settle();
    const QRect client = f->client()->geometry();
    std::vector<std::pair<QWidget*, QRect>> controls;
    for (QWidget* c : f->client()->findChildren<QWidget*>())
        if (c->isVisible()) controls.push_back({c, QRect(c->mapTo(f, QPoint(0, 0)), c->size())});
    ASSERT_FALSE(controls.empty());
    const QImage before = picture(*f, client);
    std::vector<QImage> each;
    for (const auto& [c, r] : controls) each.push_back(picture(*f, r));

    const QString text = QStringLiteral("Saved as \"/home/teacher/worksheets/a long folder name/and another one/"
                                        "Triangle grid, 1 in, 60 degrees 12.pdf\".");
    ShowSentNotice(text, 60000);
    support::Settle();
    EXPECT_EQ(SentNoticeOn(f), text);
    EXPECT_EQ(PrintStripOf(f)->Shown(), text);
    EXPECT_EQ(picture(*f, client), before) << "the client area";
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(picture(*f, controls[i].second), each[i]) << controls[i].first->objectName().toStdString();
    const QImage stripShown = picture(*f, PrintStripOf(f)->geometry());
    // Shown again for a moment, it goes by itself.
    ShowSentNotice(text, 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return SentNoticeOn(f).isEmpty(); }, 3000));
    EXPECT_EQ(PrintStripOf(f)->Shown(), "To: the system's default printer, 1 copy");
    EXPECT_NE(picture(*f, PrintStripOf(f)->geometry()), stripShown) << "the notice was drawn in the strip";
    f->Unload();
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, PrintStrips, ::testing::ValuesIn(support::ActivityButtons()),
                         support::ButtonName());
