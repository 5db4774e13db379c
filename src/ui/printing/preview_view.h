#pragma once
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace gp {

// A page drawn on its paper, zoomable: Qt's print preview, which lives in
// Qt's print support. That library and the module holding this view are
// loaded when a page is first previewed, not with the program.
class PreviewView {
public:
    virtual ~PreviewView() = default;
    virtual QWidget* widget() = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual void fitInView() = 0;
    virtual void fitToWidth() = 0;
    // Shows the page at `pixelsPerInch` screen pixels to its inch.
    virtual void setPixelsPerInch(double pixelsPerInch) = 0;
    // Screen pixels to the page's inch at the zoom shown now.
    virtual double pixelsPerInch() = 0;
    // Draws the page again; how many pages it shows.
    virtual void updatePreview() = 0;
    virtual int pageCount() = 0;
    // The page as the preview draws it, written to a PDF file.
    virtual void printToPdf(const QString& path) = 0;
};

// Paints the page on a painter of the preview's device, at `dpi` dots per
// inch, no line thinner than `thinnest` dots: a dot is smaller than a screen
// pixel, and at the zoom shown a line narrower than one pixel would vanish.
// The view paints the page again whenever that width changes.
using PreviewPaint = std::function<void(QPainter& painter, int dpi, double thinnest)>;

// The view inside `parent`; raises a run-time error when the module cannot
// be loaded.
std::unique_ptr<PreviewView> MakePreviewView(QWidget* parent, const QPageLayout& layout, int dpi, const QString& title,
                                             PreviewPaint paint);

} // namespace gp

// What the module gives: the view, owned by the caller.
extern "C" {
using MakePreviewViewFn = gp::PreviewView* (*)(QWidget* parent, const QPageLayout& layout, int dpi,
                                                const QString& title, const gp::PreviewPaint& paint);
}
