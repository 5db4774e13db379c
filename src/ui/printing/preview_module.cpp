// The module holding the page preview's view: Qt's print preview widget on
// a PDF printer set to the page. Built apart from the program and loaded on
// the first preview, so that Qt's print support is not loaded at start-up.
#include "ui/printing/preview_view.h"

#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <memory>

namespace {

class View : public gp::PreviewView {
public:
    View(QWidget* parent, const QPageLayout& layout, int dpi, const QString& title, gp::PreviewPaint paint)
        : device_(QPrinter::HighResolution) {
        device_.setOutputFormat(QPrinter::PdfFormat);
        device_.setPageLayout(layout);
        device_.setResolution(dpi);
        device_.setDocName(title);
        device_.setCreator(QStringLiteral("Grid Pages"));
        view_ = new QPrintPreviewWidget(&device_, parent);
        view_->setObjectName(QStringLiteral("view"));
        view_->setViewMode(QPrintPreviewWidget::SinglePageView);
        QObject::connect(view_, &QPrintPreviewWidget::paintRequested, view_,
                         [paint = std::move(paint), dpi](QPrinter* p) { paint(*p, dpi); });
    }
    // The view goes before the printer it draws on.
    ~View() override { delete view_.data(); }
    QWidget* widget() override { return view_; }
    void zoomIn() override { view_->zoomIn(); }
    void zoomOut() override { view_->zoomOut(); }
    void fitInView() override { view_->fitInView(); }
    void fitToWidth() override { view_->fitToWidth(); }
    void updatePreview() override { view_->updatePreview(); }
    int pageCount() override { return view_->pageCount(); }
    void printToPdf(const QString& path) override {
        device_.setOutputFileName(path);
        view_->print();
    }

private:
    QPrinter device_;
    QPointer<QPrintPreviewWidget> view_;  // its parent's child
};

} // namespace

extern "C" Q_DECL_EXPORT gp::PreviewView* gridpages_make_preview_view(QWidget* parent, const QPageLayout& layout,
                                                                     int dpi, const QString& title,
                                                                     const gp::PreviewPaint& paint) {
    return new View(parent, layout, dpi, title, paint);
}
