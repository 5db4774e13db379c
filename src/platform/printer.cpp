/*
 * Records the marks of one page and replays them on the default printer when the page ends. The
 * first mark runs startPage, which checks the queue and fixes paper, orientation and resolution in
 * page_; from then until DoEndDoc or DoAbort, sizes and text are measured against that setup.
 * DoEndDoc opens the real printer, repeats the marks through the paint functions and reads back
 * whether the job was taken. Callers reach all this through Printer(), which gives a replacement
 * canvas instead when one is set.
 */
#include "printer.h"

#include "paint_ops.h"
#include "runtime_error.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>

namespace gp {

// One recorded mark. It carries its own colour, pen and font, so changing the canvas's settings
// later on the page does not alter marks already made.
struct SystemPrinter::Op {
    enum Kind { Segment, Dot, Text } kind;
    QPointF a, b;
    Color color;
    PenState pen;
    QString text;
    QString fontName;
    double fontSize;
};

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() = default;

namespace {

const QString kFix = QStringLiteral(
    " Set up a printer in the system's printer settings, make it the default printer, and try again.");

// Asks the print system directly: Qt says nothing when a queue is stopped or
// refuses jobs, and falls back to a PDF file when there is no printer at all.
void checkDefaultPrinter() {
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cupsLastError();
    // An empty list with a real error means the service failed; "not found" goes on to the message
    // about a missing default printer below.
    if (n == 0 && status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_NOT_FOUND) {
        const QString why = QString::fromLocal8Bit(cupsLastErrorString());
        cupsFreeDests(n, dests);
        throw RuntimeError(QStringLiteral("Printer error: the print service does not answer (") + why +
                           QStringLiteral("). Start the printing service (CUPS) and try again."));
    }
    // With a null name this picks the default destination out of the list just fetched.
    cups_dest_t* d = cupsGetDest(nullptr, nullptr, n, dests);
    if (!d) {
        cupsFreeDests(n, dests);
        throw RuntimeError(QStringLiteral("Printer error: no default printer is set up.") + kFix);
    }
    // The name is copied and both flags are worked out before cupsFreeDests, because the option
    // strings belong to the list it frees.
    const QString name = QString::fromLocal8Bit(d->name);
    const char* state = cupsGetOption("printer-state", d->num_options, d->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", d->num_options, d->options);
    // In IPP a printer-state of 5 means stopped. A queue that does not report an option is treated
    // as usable.
    const bool stopped = state && QByteArray(state) == "5";
    const bool rejecting = accepting && QByteArray(accepting) == "false";
    cupsFreeDests(n, dests);
    if (stopped)
        throw RuntimeError(QStringLiteral("Printer error: the printer \"") + name +
                           QStringLiteral("\" is stopped. Resume it in the system's printer settings and try again."));
    if (rejecting)
        throw RuntimeError(QStringLiteral("Printer error: the printer \"") + name +
                           QStringLiteral("\" is not accepting jobs. Let it accept jobs in the system's printer settings and try again."));
}

// Text is measured at the printer's own resolution.
QFontMetricsF printerMetrics(const QString& name, double size, int dpi) {
    // The one-pixel image only lends its resolution to the font metrics. Qt wants dots per metre,
    // so 600 dpi becomes 600 / 0.0254, rounded to 23622.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    QFont f(name);
    f.setPointSizeF(size);
    return QFontMetricsF(f, &device);
}

} // namespace

// Asks the print system afresh on every call and throws when the default printer cannot take
// pages, so even reading the page size before the first mark can fail.
SystemPrinter::Setup SystemPrinter::currentSetup() {
    checkDefaultPrinter();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw RuntimeError(QStringLiteral("Printer error: no default printer is set up.") + kFix);
    Setup s;
    s.printerName = info.printerName();
    // Qt starts every printer on A4; the queue's own default paper is wanted.
    s.pageSize = info.defaultPageSize().isValid() ? info.defaultPageSize() : QPageSize(QPageSize::A4);
    s.orientation = Orientation() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QList<int> res = info.supportedResolutions();
    // Takes the finest resolution the printer offers, or 600 dpi when it lists none.
    s.resolution = res.isEmpty() ? 600 : *std::max_element(res.begin(), res.end());
    // This printer is never painted on; it only serves to work out the printable rectangle for
    // this paper and orientation.
    QPrinter probe(QPrinter::HighResolution);
    probe.setPrinterName(s.printerName);
    probe.setPageSize(s.pageSize);
    probe.setPageOrientation(s.orientation);
    s.printablePoints = probe.pageLayout().paintRect(QPageLayout::Point);
    return s;
}

Single SystemPrinter::ScaleWidth() {
    const Setup s = started_ ? page_ : currentSetup();
    // A point is 20 twips, so a printable width of 612 points gives 12240.
    return CSng(s.printablePoints.width() * 20.0);
}

Single SystemPrinter::ScaleHeight() {
    const Setup s = started_ ? page_ : currentSetup();
    return CSng(s.printablePoints.height() * 20.0);
}

Single SystemPrinter::TextWidth(const QString& s) {
    // Before the page has started, 600 dpi is assumed, so measuring text does not need a working
    // printer.
    const int dpi = started_ ? page_.resolution : 600;
    // The width comes in dots and there are 1440 twips to the inch: 300 dots at 600 dpi are 720
    // twips.
    return CSng(printerMetrics(FontName(), FontSize(), dpi).horizontalAdvance(s) * 1440.0 / dpi);
}

// The height is the font's line height, the same for any text.
Single SystemPrinter::TextHeight(const QString&) {
    const int dpi = started_ ? page_.resolution : 600;
    return CSng(printerMetrics(FontName(), FontSize(), dpi).height() * 1440.0 / dpi);
}

// Does nothing once the page has started, so an orientation set after the first mark does not
// affect the current page. If currentSetup throws, started_ stays false and the next mark tries
// again.
void SystemPrinter::startPage() {
    if (started_) return;
    page_ = currentSetup();
    ops_.clear();
    started_ = true;
}

void SystemPrinter::DrawSegment(QPointF a, QPointF b, Color c) {
    startPage();
    ops_.push_back(Op{Op::Segment, a, b, c, PenState{DrawWidth(), DrawStyle()}, {}, {}, 0});
}

void SystemPrinter::DrawDot(QPointF p, Color c) {
    startPage();
    ops_.push_back(Op{Op::Dot, p, p, c, PenState{DrawWidth(), 0}, {}, {}, 0});
}

void SystemPrinter::DrawText(QPointF p, const QString& s) {
    startPage();
    ops_.push_back(Op{Op::Text, p, p, ForeColor(), {}, s, FontName(), FontSize()});
}

// Nothing reaches the print system before DoEndDoc, so dropping the recorded marks is enough to
// cancel the page.
void SystemPrinter::DoAbort() {
    started_ = false;
    ops_.clear();
}

void SystemPrinter::DoEndDoc() {
    // A page with nothing drawn on it is still a page.
    startPage();
    // The page is taken out of the object before anything below can throw, so after a failed print
    // the next page starts empty instead of repeating these marks.
    const Setup s = page_;
    std::vector<Op> ops;
    ops.swap(ops_);
    started_ = false;

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(s.printerName);
    // Qt can turn to PDF output or another printer when it does not know the name, so both the
    // format and the name are checked before painting.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != s.printerName)
        throw RuntimeError(QStringLiteral("Printer error: the default printer \"") + s.printerName +
                           QStringLiteral("\" cannot be used.") + kFix);
    printer.setPageSize(s.pageSize);
    printer.setPageOrientation(s.orientation);
    printer.setResolution(s.resolution);
    printer.setDocName(JobTitle());
    printer.setCreator(QStringLiteral("Grid Pages"));

    QPainter painter;
    if (!painter.begin(&printer))
        throw RuntimeError(QStringLiteral("Printer error: the page could not be started on \"") + s.printerName +
                           QStringLiteral("\".") + kFix);
    // Dots per twip: at 600 dpi k is about 0.417, and 1440 twips come to 600 dots.
    const double k = printer.resolution() / 1440.0;
    // What leaves the printable area is cut off there, as a printer would.
    painter.setClipRect(QRectF(0, 0, s.printablePoints.width() * 20.0 * k, s.printablePoints.height() * 20.0 * k));
    // The order of recording is kept, so later marks cover earlier ones.
    for (const Op& op : ops) {
        switch (op.kind) {
        case Op::Segment: PaintSegment(painter, k, op.a, op.b, op.color, op.pen); break;
        case Op::Dot: PaintDot(painter, k, op.a, op.color, op.pen); break;
        case Op::Text: PaintText(painter, k, op.a, op.text, op.color, op.fontName, op.fontSize); break;
        }
    }
    // The painter has to end before the checks below, since ending it is what finishes the job and
    // hands it over.
    painter.end();
    // Qt hands the job to the print system and drops its answer; read it here.
    if (printer.printerState() == QPrinter::Error || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw RuntimeError(QStringLiteral("Printer error: the page could not be sent to \"") + s.printerName +
                           QStringLiteral("\" (") + QString::fromLocal8Bit(cupsLastErrorString()) + QStringLiteral(")."));
}

namespace {
// Not owned: whoever sets a replacement keeps it alive until it is taken away again.
Canvas* replacement = nullptr;
QString pdfFolder;
}

void SetPdfFolder(const QString& folder) { pdfFolder = folder; }
QString PdfFolder() { return pdfFolder; }

Canvas& Printer() {
    // Made on the first call and kept for the whole run, so a page begun on it is still there
    // after a replacement has come and gone.
    static SystemPrinter system;
    return replacement ? *replacement : static_cast<Canvas&>(system);
}

// Passing nullptr brings the system printer back.
void SetPrinter(Canvas* r) { replacement = r; }

} // namespace gp
