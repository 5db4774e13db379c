/*
 * Asks, before a job of several copies goes, whether to print all of them, one or none.
 * CopiesToPrint is the way in: it shows a CopiesQuestion and returns the number its buttons left
 * in answer_. The dontAsk flag outlives each box, so once it is set later jobs pass without a
 * question.
 */
#include "ui/printing/copies_question.h"

#include "pages/core/runtime_error.h"
#include "ui/forms/dialog_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gp {

namespace {
CopiesQuestionHook questionHook;
// Until the program ends.
bool dontAsk = false;
} // namespace

CopiesQuestion::CopiesQuestion(QWidget* owner, const QString& title, const QString& printer, int copies)
    : QDialog(owner) {
    setObjectName(QStringLiteral("CopiesQuestion"));
    setWindowTitle(PrinterTitle());
    // The number goes in first, then title and printer in a single call: a title that itself holds
    // "%3" is thus not filled with the printer's name.
    lblQuestion = new QLabel(tr("Print %1 copies of \"%2\" on %3?").arg(copies).arg(title, printer), this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setWordWrap(true);
    chkDontAsk = new QCheckBox(tr("&Don't ask again until the program is restarted"), this);
    chkDontAsk->setObjectName(QStringLiteral("chkDontAsk"));
    auto* buttons = new QDialogButtonBox(this);
    cmdPrint = buttons->addButton(tr("&Print"), QDialogButtonBox::AcceptRole);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrintOne = buttons->addButton(tr("Print &1 Copy"), QDialogButtonBox::AcceptRole);
    cmdPrintOne->setObjectName(QStringLiteral("cmdPrintOne"));
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdPrint->setDefault(true);
    // Both print buttons have the accept role, so each button sets its own answer instead of
    // relying on the box's accepted signal.
    connect(cmdPrint, &QPushButton::clicked, this, [this, copies] {
        answer_ = copies;
        accept();
    });
    connect(cmdPrintOne, &QPushButton::clicked, this, [this] {
        answer_ = 1;
        accept();
    });
    // Esc or closing the window does not come through here, but answer_ starts at 0 and so means
    // none as well.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        answer_ = 0;
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblQuestion);
    layout->addWidget(chkDontAsk);
    layout->addWidget(buttons);
}

// With dontAsk set the job keeps its own number, not the last answer: "Print 1 Copy" with the box
// ticked sends 1 now, and a later job of 30 goes as 30.
int CopiesToPrint(const QString& title, const QString& printer, int copies) {
    if (copies <= 1 || dontAsk) return copies;
    CopiesQuestion box(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                         : QApplication::activeWindow(),
                       title, printer, copies);
    RunModalBox(box, questionHook ? std::function<void()>([&box] { questionHook(box); }) : nullptr);
    // Not asking again stands for whatever was answered, Cancel too: it
    // was the question the teacher wanted gone.
    if (box.chkDontAsk->isChecked()) dontAsk = true;
    return box.answer();
}

void SetCopiesQuestionHook(CopiesQuestionHook hook) { questionHook = std::move(hook); }
void ForgetDontAsk() { dontAsk = false; }

} // namespace gp
