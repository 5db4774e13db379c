// The program's own file box, driven as a user types into it.
#include "support/scoped.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/printing/save_target.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace gp;

namespace {

// Runs act on the modal box of type Box once one is up. A box that came
// before it may still be closing, so each turn of the event loop looks
// again, a bounded number of times.
template <class Box>
void whenUp(const std::function<void(Box*)>& act, int turns = 100000) {
    QTimer::singleShot(0, [act, turns] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) act(box);
        else if (turns > 0) whenUp<Box>(act, turns - 1);
        else ADD_FAILURE() << "no " << Box::staticMetaObject.className() << " came up";
    });
}

// Acts on the file box once it is up: what it starts on, then typed, then
// accept or cancel.
void whenFileBox(const std::function<void(QFileDialog*, QLineEdit*)>& act) {
    whenUp<QFileDialog>([act](QFileDialog* box) {
        auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        act(box, name);
    });
}

void whenQuestion(const std::function<void(QMessageBox*)>& act) { whenUp<QMessageBox>(act); }

// The file already there, that no answer but Yes may replace.
void writeOldSheet(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write("old"), 3);
}

} // namespace

// "sheet" typed where sheet.pdf is: the box gives sheet.pdf, the name that
// will be written, and that is what the question is about.
TEST(SaveTarget, ANameTypedWithoutItsSuffixIsAskedAboutUnderTheNameWritten) {
    InstallSystemDialogBoxes();
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.pdf");
    ASSERT_NO_FATAL_FAILURE(writeOldSheet(sheet));
    for (const int answer : {int(kNo), int(kYes)}) {
        SCOPED_TRACE(answer == kYes ? "replace" : "keep");
        support::ScopedMsgBoxes boxes([answer](const support::ScopedMsgBoxes::Box&) { return answer; });
        QString startedOn, startedIn, againOn;
        whenFileBox([&](QFileDialog* box, QLineEdit* name) {
            startedOn = name->text();
            startedIn = box->directory().absolutePath();
            name->setText("sheet");
            // Told No, the box comes back on the name it gave.
            if (answer == kNo)
                whenFileBox([&](QFileDialog* again, QLineEdit* n) {
                    againOn = n->text();
                    again->reject();
                });
            static_cast<QDialog*>(box)->accept();
        });
        const QString chosen = ChooseSaveFile("Save the Page as PDF", dir.filePath("Triangle grid.pdf"), "pdf");
        EXPECT_EQ(startedOn, "Triangle grid.pdf");
        EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].prompt, "\"" + sheet + "\" already exists. Do you want to replace it?");
        EXPECT_EQ(boxes.boxes[0].buttons, kYesNo);
        EXPECT_EQ(chosen, answer == kYes ? sheet : QString());
        if (answer == kNo) {
            EXPECT_EQ(againOn, "sheet.pdf");
        }
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "old") << "the box and the question write nothing";
    }
}

// The replace question closed without an answer, by Escape or by its close
// box, or answered as a box closed so is (Cancel): the file stays, and the
// file box comes back on the name.
TEST(SaveTarget, AReplaceQuestionClosedWithoutYesReplacesNothing) {
    InstallSystemDialogBoxes();
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.pdf");
    ASSERT_NO_FATAL_FAILURE(writeOldSheet(sheet));
    enum class Close { Escape, CloseBox, CancelAnswer };
    for (const Close how : {Close::Escape, Close::CloseBox, Close::CancelAnswer}) {
        SCOPED_TRACE(int(how));
        std::optional<support::ScopedMsgBoxes> answered;
        if (how == Close::CancelAnswer) answered.emplace([](const support::ScopedMsgBoxes::Box&) { return int(kCancel); });
        QString asked, againOn;
        whenFileBox([&](QFileDialog* box, QLineEdit* name) {
            name->setText("sheet");
            if (how != Close::CancelAnswer)
                whenQuestion([&](QMessageBox* question) {
                    asked = question->text();
                    if (how == Close::Escape) {
                        QTest::keyClick(question, Qt::Key_Escape);
                    } else {
                        QCloseEvent close;
                        QCoreApplication::sendEvent(question->windowHandle(), &close);
                    }
                    if (question->isVisible()) {
                        ADD_FAILURE() << "the question stayed up";
                        question->done(QMessageBox::No);
                    }
                });
            whenFileBox([&](QFileDialog* again, QLineEdit* n) {
                againOn = n->text();
                again->reject();
            });
            static_cast<QDialog*>(box)->accept();
        });
        const QString chosen = ChooseSaveFile("Save the Page as PDF", dir.filePath("Triangle grid.pdf"), "pdf");
        if (how == Close::CancelAnswer) {
            ASSERT_EQ(answered->boxes.size(), 1u);
            asked = answered->boxes[0].prompt;
        }
        EXPECT_EQ(asked, "\"" + sheet + "\" already exists. Do you want to replace it?");
        EXPECT_EQ(chosen, QString()) << "nothing to write";
        EXPECT_EQ(againOn, "sheet.pdf");
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "old");
    }
}
