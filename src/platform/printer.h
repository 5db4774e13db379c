#pragma once
#include "canvas.h"

#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QPainter;

namespace gp {

// The system's default printer as a Canvas. One object serves the whole
// run, so what a page sets (width, font, orientation) stays for the next;
// nothing else does: each page is painted on a Qt printer of its own.
// The printer is set up once per page, at the first reading of the scale
// sizes or the first drawing call; the page is held until EndDoc sends it,
// so a page cut short by an error sends nothing. With no printer set up the
// page can go to a PDF file instead, and with a PDF folder every page does.
class SystemPrinter : public Canvas {
public:
    SystemPrinter();
    ~SystemPrinter() override;

    Single ScaleWidth() override;
    Single ScaleHeight() override;
    Single TextWidth(const QString& s) override;
    Single TextHeight(const QString& s) override;

    void BeginCell() override;
    void EndCell() override;

protected:
    void DrawSegment(QPointF a, QPointF b, Color c) override;
    void DrawDot(QPointF p, Color c) override;
    void DrawText(QPointF topLeft, const QString& s) override;
    void DoEndDoc() override;
    void DoAbort() override;

private:
    // One held drawing call; texts and outlines keep their data aside, in order.
    struct Op {
        float ax, ay, bx, by;
        Color color;
        std::uint16_t width;
        std::uint8_t style;
        std::uint8_t kind;
    };
    // A held line costs 24 bytes, about what it takes in the job itself.
    static_assert(sizeof(Op) == 24);
    struct TextOp {
        QString text, fontName;
        double fontSize;
    };
    enum class Target { Printer, PdfFolder, OfferPdf };
    struct Setup {
        Target target = Target::Printer;
        QString printerName;
        QPageSize pageSize;
        QMarginsF margins{18, 18, 18, 18};  // points; most printers keep a quarter inch
        int resolution = 600;
    };

    const Setup& setUp();  // raises a run-time error when no usable printer
    QPageLayout layout(int orientation);
    void startPage();
    void flushCell();
    void paintPage(QPainter& painter, double k, QRectF clipTwips);
    QByteArray renderPage();  // the page as a PDF document
    void sendToPrinter();
    void clearPage();

    std::optional<Setup> setup_;
    bool started_ = false;
    QPageLayout pageLayout_;
    std::vector<Op> ops_;
    std::vector<TextOp> texts_;
    std::vector<QPointF> outlinePoints_;
    std::vector<std::uint32_t> outlineSizes_;
    bool inCell_ = false;
    std::vector<Op> cell_;
    // Owns the deferred drop of an unused set-up, which must not outlive us.
    std::unique_ptr<QObject> lifetime_;
};

// The Printer every window prints on. Tests put a recording canvas in its
// place; nullptr restores the system printer.
Canvas& Printer();
void SetPrinter(Canvas* replacement);

// A folder that takes every page as a PDF file instead of the printer
// (the --pdf option); empty: pages go to the default printer.
void SetPdfFolder(const QString& folder);
QString PdfFolder();

// The outline of a run of hatch lines that overlap into one solid area, in
// the lines' own units: the lines' first ends, then their second ends back;
// for lines that all lie along one straight line, its two furthest ends.
// maxStep is how far across one line may lie from the previous one (which it
// must overlap along its length), and tolerance how far the outline may
// leave the lines' ends when it drops points on a straight edge. Empty when
// the run is not such a run: lines too far apart, folding back, or an
// outline that would cross itself.
std::vector<QPointF> CellOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance);

} // namespace gp
