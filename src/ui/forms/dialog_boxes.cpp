// The boxes themselves, as the windows show them.
#include "ui/forms/dialog_boxes.h"

#include "pages/core/dialogs.h"
#include "pages/core/messages.h"
#include "pages/core/twips.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace gp {

namespace {

// The window a box belongs to, so it opens centred over it. The modal
// window being shown comes first: the system's active window lags behind
// (just after another box closed it is often none), and a box without an
// owner stands in the middle of the screen.
QWidget* Owner() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    return nullptr;
}


int SystemMsgBox(const QString& prompt, int buttons, const QString& title) {
    QMessageBox box(Owner());
    box.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
    box.setText(prompt);
    if (buttons & kCritical) box.setIcon(QMessageBox::Critical);
    switch (buttons & 7) {
    case kYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case kYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Ok: return kOk;
    case QMessageBox::Yes: return kYes;
    case QMessageBox::No: return kNo;
    default: return (buttons & 7) == kOkOnly ? kOk : kCancel;
    }
}

QString SystemInputBox(const QString& prompt, const QString& title, const QString& defaultText, int xpos, int ypos) {
    QDialog dlg(Owner());
    dlg.setWindowTitle(title.isEmpty() ? kProgramTitle : title);
    auto* layout = new QVBoxLayout(&dlg);
    auto* label = new QLabel(prompt, &dlg);
    layout->addWidget(label);
    auto* edit = new QLineEdit(defaultText, &dlg);
    // A screen reader reads the prompt as the field's name.
    label->setBuddy(edit);
    edit->setObjectName(QStringLiteral("inputText"));
    edit->selectAll();
    layout->addWidget(edit);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    layout->addWidget(bb);
    QObject::connect(bb, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    if (xpos >= 0 && ypos >= 0) {
        dlg.adjustSize();
        dlg.move(TwipsToPixels(xpos), TwipsToPixels(ypos));
    }
    edit->setFocus();
    return dlg.exec() == QDialog::Accepted ? edit->text() : QString();
}

QString SystemSaveFileBox(const QString& title, const QString& suggested, const QString& suffix) {
    QFileDialog box(Owner(), title);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    if (!suffix.isEmpty()) {
        box.setNameFilter(Messages::tr("%1 files (*.%2)").arg(suffix.toUpper(), suffix));
        box.setDefaultSuffix(suffix);
    }
    // The caller asks about the name with its suffix, and may refuse it.
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setDirectory(QFileInfo(suggested).absolutePath());
    box.selectFile(QFileInfo(suggested).fileName());
    if (box.exec() != QDialog::Accepted) return {};
    const QStringList chosen = box.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

} // namespace

void RunModalBox(QDialog& box, const std::function<void()>& hook) {
    box.setWindowModality(Qt::ApplicationModal);
    if (hook) {
        box.show();
        hook();
    } else {
        box.exec();
    }
}

void InstallSystemDialogBoxes() {
    static bool done = false;
    if (done) return;
    InstallDialogBoxes({SystemMsgBox, SystemInputBox, SystemSaveFileBox});
    done = true;
}

} // namespace gp
