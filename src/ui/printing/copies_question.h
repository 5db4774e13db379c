#pragma once
// Before a job of more than one copy goes: the question whether to print
// them all, one, or none. A class set sent by mistake is a lot of paper.
#include <QCoreApplication>
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace gp {

class CopiesQuestion : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CopiesQuestion)

public:
    CopiesQuestion(QWidget* owner, const QString& title, const QString& printer, int copies);

    QLabel* lblQuestion;
    QPushButton *cmdPrint, *cmdPrintOne, *cmdCancel;
    QCheckBox* chkDontAsk;
    // The copies to print: all, 1, or 0 for none.
    int answer() const { return answer_; }

private:
    int answer_ = 0;
};

// The copies a job of `copies` copies of the page titled `title` is to go
// to `printer` with: it asks when there is more than one, unless told not
// to ask again in this run. 0: the job is not to go at all.
int CopiesToPrint(const QString& title, const QString& printer, int copies);

// Tests take the shown question in hand: the hook runs while it is up and
// presses one of its buttons. ForgetDontAsk asks again, as after a restart.
using CopiesQuestionHook = std::function<void(CopiesQuestion&)>;
void SetCopiesQuestionHook(CopiesQuestionHook hook);
void ForgetDontAsk();

} // namespace gp
