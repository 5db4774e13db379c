// The program's own file box, driven as a user types into it.
#include "support/scoped.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/printing/save_target.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace gp;

namespace {

// Acts on the file box once it is up: what it starts on, then typed, then
// accept or cancel.
void whenFileBox(const std::function<void(QFileDialog*, QLineEdit*)>& act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        act(box, name);
    });
}

} // namespace

// "sheet" typed where sheet.pdf is: the box gives sheet.pdf, the name that
// will be written, and that is what the question is about.
TEST(SaveTarget, ANameTypedWithoutItsSuffixIsAskedAboutUnderTheNameWritten) {
    InstallSystemDialogBoxes();
    QTemporaryDir dir;
    const QString sheet = dir.filePath("sheet.pdf");
    {
        QFile f(sheet);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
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
