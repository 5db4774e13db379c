#pragma once
#include "ui/printing/preview_view.h"
#include "ui/printing/printer.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace gp {

// The page a print command would send, shown before it is sent: on the
// paper and within the printable area of the printer it goes to, zoomable,
// with "Print" and "Save as PDF..." under it.
class PagePreview : public QDialog {
public:
    enum Choice { Closed, Print, SaveAsPdf };

    PagePreview(QWidget* owner, const SystemPrinter::HeldPage& page, const SystemPrinter& printer);
    ~PagePreview() override;

    Choice choice() const { return choice_; }
    // The page on its paper, printable area and resolution.
    PreviewView* view() const { return view_.get(); }

    QPushButton *cmdPrint, *cmdSavePdf, *cmdClose;
    QLabel* lblWhere;

private:
    void finish(Choice c);
    std::unique_ptr<PreviewView> view_;
    Choice choice_ = Closed;
};

// Runs a print command with its page held back and shows that page; "Print"
// then sends it and "Save as PDF..." saves it. A command that refuses its
// input says so as it does when printing, and nothing is shown. A page only
// looked at leaves the printer's settings as they were.
void PreviewPage(QWidget* owner, const std::function<void()>& print);
// Runs a print command with its page held back and saves that page as a PDF
// file, asking where.
void SavePageAsPdf(const std::function<void()>& print);

// Tests take the shown preview in hand: the hook runs while it is up, and
// what was pressed in it then counts.
using PreviewHook = std::function<void(PagePreview&)>;
void SetPreviewHook(PreviewHook hook);

} // namespace gp
