#include "ui/printing/printer.h"

#include "pages/core/cell_outline.h"

#include <QFont>
#include <QObject>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace gp {

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() = default;

namespace {

// Text is measured at the printer's own resolution.
QFontMetricsF printerMetrics(const QString& name, double size, int dpi) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    QFont f(name);
    f.setPointSizeF(size);
    return QFontMetricsF(f, &device);
}

} // namespace

// On a calibrated printer the page is drawn on the area its factors take to
// the printable area, so that scaled it fills that and no more.
Single SystemPrinter::ScaleWidth() {
    const QPageLayout l = started_ ? pageLayout_ : layout(Orientation());
    return CSng(l.paintRect(QPageLayout::Point).width() * 20.0 / pageScale(setup_->calibration, l).width());
}

Single SystemPrinter::ScaleHeight() {
    const QPageLayout l = started_ ? pageLayout_ : layout(Orientation());
    return CSng(l.paintRect(QPageLayout::Point).height() * 20.0 / pageScale(setup_->calibration, l).height());
}

QSizeF SystemPrinter::pageScale(const Calibration& c, const QPageLayout& layout) {
    return layout.orientation() == QPageLayout::Landscape ? QSizeF(c.down, c.across) : QSizeF(c.across, c.down);
}

Single SystemPrinter::TextWidth(const QString& s) {
    const int dpi = started_ ? setup_->resolution : 600;
    return CSng(printerMetrics(FontName(), FontSize(), dpi).horizontalAdvance(s) * 1440.0 / dpi);
}

Single SystemPrinter::TextHeight(const QString&) {
    const int dpi = started_ ? setup_->resolution : 600;
    return CSng(printerMetrics(FontName(), FontSize(), dpi).height() * 1440.0 / dpi);
}

void SystemPrinter::startPage() {
    if (started_) return;
    pageLayout_ = layout(Orientation());
    const bool inCell = inCell_;  // a cell may open the page
    clearPage();
    inCell_ = inCell;
    started_ = true;
}

void SystemPrinter::clearPage() {
    page_.ops.clear();
    page_.texts.clear();
    page_.outlinePoints.clear();
    page_.outlineSizes.clear();
    cell_.clear();
    inCell_ = false;
    run_.Clear();
}

void SystemPrinter::addSegment(const Op& op) {
    if (!StrokeMerging()) {
        page_.ops.push_back(op);
        return;
    }
    if (!run_.Empty() && op.color != runColor_) endRun();
    runColor_ = op.color;
    run_.Add({op.ax, op.ay}, {op.bx, op.by}, {op.width, op.style});
}

// The run's distinct strokes go on the page before anything drawn after it.
void SystemPrinter::endRun() {
    if (run_.Empty()) return;
    for (const Stroke& s : run_.Take())
        page_.ops.push_back(Op{float(s.a.x()), float(s.a.y()), float(s.b.x()), float(s.b.y()), runColor_,
                               static_cast<std::uint16_t>(s.pen.width), static_cast<std::uint8_t>(s.pen.style), kSegment});
}

void SystemPrinter::DrawSegment(QPointF a, QPointF b, Color c) {
    startPage();
    const Op op{float(a.x()), float(a.y()), float(b.x()), float(b.y()), c,
                static_cast<std::uint16_t>(DrawWidth()), static_cast<std::uint8_t>(DrawStyle()), kSegment};
    if (inCell_) cell_.push_back(op);
    else addSegment(op);
}

void SystemPrinter::DrawDot(QPointF p, Color c) {
    startPage();
    endRun();
    page_.ops.push_back(Op{float(p.x()), float(p.y()), 0, 0, c, static_cast<std::uint16_t>(DrawWidth()), 0, kDot});
}

void SystemPrinter::DrawText(QPointF p, const QString& s) {
    startPage();
    endRun();
    page_.texts.push_back(TextOp{s, FontName(), FontSize()});
    page_.ops.push_back(Op{float(p.x()), float(p.y()), 0, 0, ForeColor(), 0, 0, kText});
}

void SystemPrinter::BeginCell() {
    flushCell();
    inCell_ = true;
}

void SystemPrinter::EndCell() { flushCell(); }

// A clean run of overlapping solid lines of one colour and width goes out as
// one filled outline stroked with the lines' pen; anything else as its lines.
void SystemPrinter::flushCell() {
    inCell_ = false;
    if (cell_.empty()) return;
    bool same = cell_.size() >= 2;
    std::vector<QLineF> lines;
    lines.reserve(cell_.size());
    for (const Op& op : cell_) {
        same = same && op.color == cell_[0].color && op.width == cell_[0].width && op.style == 0;
        lines.emplace_back(op.ax, op.ay, op.bx, op.by);
    }
    std::vector<QPointF> outline;
    if (same) {
        // In twips: the lines must overlap, and the outline may stray from
        // them by no more than a dot, with its corners on whole dots.
        // A step of s between two ends of pen radius r leaves a sliver of
        // r - sqrt(r^2 - s^2/4) between the two caps: keep it within half a dot.
        const double dot = 1440.0 / setup_->resolution;
        const double r = cell_[0].width / 2.0;
        const double step = std::min(2.0 * r, 2.0 * std::sqrt(r * r - std::pow(std::max(0.0, r - 0.5), 2)));
        outline = CellOutline(lines, step * dot, 0.45 * dot);
    }
    if (outline.empty()) {
        for (const Op& op : cell_) addSegment(op);
    } else {
        endRun();
        Op op = cell_[0];
        op.kind = kOutline;
        page_.ops.push_back(op);
        page_.outlinePoints.insert(page_.outlinePoints.end(), outline.begin(), outline.end());
        page_.outlineSizes.push_back(static_cast<std::uint32_t>(outline.size()));
    }
    cell_.clear();
}

void SystemPrinter::DoAbort() {
    started_ = false;
    setup_.reset();
    clearPage();
}

void SystemPrinter::DoEndDoc() {
    // A page with nothing drawn on it is still a page.
    startPage();
    flushCell();
    endRun();
    const Done done{this};

    if (holding_) {
        held_.emplace();
        held_->content_ = std::move(page_);
        held_->layout_ = pageLayout_;
        held_->setup_ = *setup_;
        held_->title_ = JobTitle();
        page_ = Content{};
        return;
    }
    deliver();
}

void SystemPrinter::HoldPages(bool hold, bool toSave) {
    holding_ = hold;
    holdToSave_ = hold && toSave;
    // A set-up made for a page to be held does not serve one to be sent.
    if (!started_) setup_.reset();
}

std::optional<SystemPrinter::HeldPage> SystemPrinter::TakeHeldPage() {
    std::optional<HeldPage> page = std::move(held_);
    held_.reset();
    return page;
}

void SystemPrinter::SendHeld(HeldPage page) {
    // The printer may have stopped, or gone, since the page was held.
    DoAbort();
    HoldPages(false);
    setUp();
    const Done done{this};
    // Sent as it was drawn for: scaled by the factors its area was shrunk by.
    const Calibration drawnFor = page.setup_.calibration;
    install(std::move(page));
    setup_->calibration = drawnFor;
    deliver();
}

bool SystemPrinter::SaveHeld(HeldPage page) {
    DoAbort();
    setup_ = page.setup_;
    const Done done{this};
    install(std::move(page));
    return saveAsPdf();
}

void SystemPrinter::install(HeldPage&& page) {
    started_ = true;
    pageLayout_ = page.layout_;
    // Drawn for the held page's dots: outlines keep their corners on them.
    setup_->resolution = page.setup_.resolution;
    page_ = std::move(page.content_);
    SetJobTitle(page.title_);
}

SystemPrinter::Done::~Done() {
    p->DoAbort();
    p->SetJobTitle(DefaultJobTitle());
}

namespace {
Canvas* replacement = nullptr;
QString pdfFolder;
}

void SetPdfFolder(const QString& folder) { pdfFolder = folder; }
QString PdfFolder() { return pdfFolder; }

SystemPrinter& TheSystemPrinter() {
    static SystemPrinter system;
    return system;
}

Canvas& Printer() { return replacement ? *replacement : static_cast<Canvas&>(TheSystemPrinter()); }

void SetPrinter(Canvas* r) { replacement = r; }

} // namespace gp
