// The module holding the page preview's view: Qt's print preview widget on
// a PDF printer set to the page. Built apart from the program and loaded on
// the first preview, so that Qt's print support is not loaded at start-up.
#include "ui/printing/preview_view.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QResizeEvent>

#include <cmath>
#include <memory>

namespace {

class View : public gp::PreviewView {
public:
    View(QWidget* parent, const QPageLayout& layout, int dpi, const QString& title, gp::PreviewPaint paint)
        : device_(QPrinter::HighResolution), dpi_(dpi) {
        device_.setOutputFormat(QPrinter::PdfFormat);
        device_.setPageLayout(layout);
        device_.setResolution(dpi);
        device_.setDocName(title);
        device_.setCreator(QStringLiteral("Grid Pages"));
        view_ = new QPrintPreviewWidget(&device_, parent);
        view_->setObjectName(QStringLiteral("view"));
        view_->setViewMode(QPrintPreviewWidget::SinglePageView);
        QObject::connect(view_, &QPrintPreviewWidget::paintRequested, view_,
                         [this, paint = std::move(paint)](QPrinter* p) {
                             QPainter painter;
                             if (!painter.begin(p)) return;
                             if (!blank_) paint(painter, dpi_, thinnest_);
                             painter.end();
                         });
        QObject::connect(view_, &QPrintPreviewWidget::previewChanged, view_, [this] { keepLinesVisible(); });
    }
    // The view goes before the printer it draws on.
    ~View() override { delete view_.data(); }
    QWidget* widget() override { return view_; }
    void zoomIn() override { zoomed([this] { view_->zoomIn(); }); }
    void zoomOut() override { zoomed([this] { view_->zoomOut(); }); }
    void fitInView() override {
        zoomed([this] {
            sizeWhileHidden();
            view_->fitInView();
        });
    }
    void fitToWidth() override { zoomed([this] { view_->fitToWidth(); }); }
    void setPixelsPerInch(double ppi) override {
        // The widget's zoom factor 1 shows an inch of the page as an inch of
        // the widget's logical resolution.
        zoomed([&] {
            view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
            view_->setZoomFactor(ppi / view_->logicalDpiY());
        });
    }
    double pixelsPerInch() override { return view_->zoomFactor() * view_->logicalDpiY(); }
    void updatePreview() override { view_->updatePreview(); }
    int pageCount() override { return view_->pageCount(); }
    void printToPdf(const QString& path) override {
        device_.setOutputFileName(path);
        // On paper no line is widened.
        const double shown = thinnest_;
        thinnest_ = 0;
        view_->print();
        thinnest_ = shown;
    }

private:
    // Before the view first shows, its inner view learns the size its
    // window's layout gives it (a hidden widget hears of its size only when
    // shown), and holds a blank page of the page's paper: the zoom that fits
    // the page, and so its thinnest line, is then the one it shows at, and
    // the page is painted once, not again for each zoom on the way.
    void sizeWhileHidden() {
        if (view_->isVisible() || view_->pageCount() > 0) return;
        if (QLayout* l = view_->layout()) l->activate();
        if (auto* inner = view_->findChild<QGraphicsView*>()) {
            QResizeEvent resized(inner->size(), QSize());
            QCoreApplication::sendEvent(inner, &resized);
        }
        blank_ = true;
        view_->updatePreview();
        blank_ = false;
    }
    template <class F>
    void zoomed(F f) {
        f();
        keepLinesVisible();
    }
    // One screen pixel in the page's dots at the zoom shown; the page is
    // painted again when that changes.
    void keepLinesVisible() {
        if (blank_) return;  // the real page comes after
        const double ppi = pixelsPerInch();
        if (!(ppi > 0)) return;
        const double thinnest = std::max(0.0, dpi_ / ppi);
        if (std::ceil(thinnest) == std::ceil(thinnest_)) return;
        thinnest_ = thinnest;
        view_->updatePreview();
    }

    QPrinter device_;
    int dpi_;
    double thinnest_ = 0;
    bool blank_ = false;  // the page's paper alone, to size the view by
    QPointer<QPrintPreviewWidget> view_;  // its parent's child
};

} // namespace

extern "C" Q_DECL_EXPORT gp::PreviewView* gridpages_make_preview_view(QWidget* parent, const QPageLayout& layout,
                                                                     int dpi, const QString& title,
                                                                     const gp::PreviewPaint& paint) {
    return new View(parent, layout, dpi, title, paint);
}
