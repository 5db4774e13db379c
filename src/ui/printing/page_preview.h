#pragma once
#include "ui/printing/preview_view.h"
#include "ui/printing/printer.h"

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QScreen;

namespace gp {

// The page a print command would send, shown before it is sent: on the
// paper and within the printable area of the printer it goes to, zoomable
// (at its actual size among others), with "Print" and "Save as PDF..."
// under it. Saving leaves it open.
class PagePreview : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PagePreview)

public:
    enum Choice { Closed, Print };

    PagePreview(QWidget* owner, SystemPrinter::HeldPage& page, SystemPrinter& printer);
    ~PagePreview() override;

    Choice choice() const { return choice_; }
    // Whether the page was saved as a PDF file from the preview.
    bool saved() const { return saved_; }
    // The page on its paper, printable area and resolution.
    PreviewView* view() const { return view_.get(); }

    QPushButton *cmdPrint, *cmdSavePdf, *cmdActualSize, *cmdClose;
    QCheckBox* chkPrintableArea;  // the printable area's outline, in the preview only
    QLabel* lblWhere;

    // The screen's own pixels to its inch, from the size the screen reports;
    // 0 when it reports none that makes sense.
    static double ScreenPixelsPerInch(const QScreen* screen);

private:
    void finish(Choice c);
    void actualSize();
    void savePdf();
    SystemPrinter::HeldPage& page_;
    SystemPrinter& printer_;
    std::unique_ptr<PreviewView> view_;
    Choice choice_ = Closed;
    bool saved_ = false;
    QString where_;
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
