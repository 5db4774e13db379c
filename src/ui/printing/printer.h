#pragma once
#include "pages/core/canvas.h"
#include "pages/core/segment_merge.h"
#include "ui/printing/print_service.h"
#include "ui/printing/printer_calibration.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QPainter;
class QPaintDevice;

namespace gp {

// The chosen printer (the system's default unless the user chose another)
// as a Canvas. One object serves the whole run, so what a page sets (width,
// font, orientation) stays for the next; nothing else does: each page is
// made afresh as a PDF document of its own. The printer is set up once per
// page, at the first reading of the scale sizes or the first drawing call;
// the page is held until EndDoc sends it, so a page cut short by an error
// sends nothing. With no printer to send it to, the page can go to a PDF file
// instead, and with a PDF folder every page does. While pages are held
// back, EndDoc keeps the page, to be shown first and then sent or saved.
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
    bool TakesDistinctLines() const override { return StrokeMerging(); }

private:
    enum OpKind : std::uint8_t { kSegment, kDot, kText, kOutline };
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
    // What a page draws.
    struct Content {
        std::vector<Op> ops;
        std::vector<TextOp> texts;
        std::vector<QPointF> outlinePoints;
        std::vector<std::uint32_t> outlineSizes;
    };
    enum class Target { Printer, PdfFolder, OfferPdf };
    struct Setup {
        Target target = Target::Printer;
        QString printerName;
        int copies = 1;
        QPageSize pageSize;
        QMarginsF margins{18, 18, 18, 18};  // points; most printers keep a quarter inch
        int resolution = 600;
        QString noPrinter;  // with no printer to send to: why, said when offering a PDF instead
        QString trouble;    // what keeps the printer from taking the page just now
        // A page to be sent to a calibrated printer is drawn on its area
        // shrunk by the factors, then scaled by them about the area's top-left.
        Calibration calibration;
    };

public:
    // A finished page kept back from the printer.
    class HeldPage {
    public:
        const QString& Title() const { return title_; }
        const QPageLayout& Layout() const { return layout_; }
        int Resolution() const { return setup_.resolution; }
        // Where sending it goes: the printer (empty: none, a PDF file is
        // offered instead) and the copies, or the PDF folder.
        QString PrinterName() const { return setup_.printerName; }
        int Copies() const { return setup_.copies; }
        bool ToPdfFolder() const { return setup_.target == Target::PdfFolder; }
        // Why there is no printer, or what keeps it from printing just now.
        QString NoPrinter() const { return setup_.noPrinter; }
        QString Trouble() const { return setup_.trouble; }
        // The factors it is drawn for and sent with (none: as drawn).
        Calibration Calibrated() const { return setup_.calibration; }

    private:
        friend class SystemPrinter;
        Content content_;
        QPageLayout layout_;
        Setup setup_;
        QString title_;
    };

    // While holding, EndDoc keeps the page instead of sending it, and a
    // stopped or missing printer is no fault until the page is sent. A page
    // held only to be saved asks the print service for its paper alone.
    void HoldPages(bool hold, bool toSave = false);
    // The page the last EndDoc kept, if any; it is then no longer kept.
    std::optional<HeldPage> TakeHeldPage();
    // Paints a held page on a painter of a printer set to its layout and
    // resolution, no line thinner than `thinnest` dots (for a preview on the
    // screen, where a thinner one would vanish).
    void PaintHeld(const HeldPage& page, QPainter& painter, int dpi, double thinnest = 0) const;
    // Sends a held page where EndDoc would have sent it, as one job of its
    // copies; the printer is asked afresh whether it takes it.
    void SendHeld(HeldPage page);
    // Saves a held page as a PDF file, asking where; false when it was not saved.
    bool SaveHeld(HeldPage page);

    // The jobs sent so far in this run.
    int JobsSent() const { return jobsSent_; }
    // While one lasts, pages go to `printer` (empty: the system's default),
    // one copy each and as drawn, whatever the choice in force: the ruler
    // page a calibration is measured on.
    class UncalibratedTo {
    public:
        explicit UncalibratedTo(const QString& printer);
        ~UncalibratedTo();
        UncalibratedTo(const UncalibratedTo&) = delete;
        UncalibratedTo& operator=(const UncalibratedTo&) = delete;
    };

protected:
    void DrawSegment(QPointF a, QPointF b, Color c) override;
    void DrawDot(QPointF p, Color c) override;
    void DrawText(QPointF topLeft, const QString& s) override;
    void DoEndDoc() override;
    void DoAbort() override;

private:
    const Setup& setUp();  // raises a PrinterFault when the printer cannot take the page
    QPageLayout layout(int orientation);
    void startPage();
    void flushCell();
    void addSegment(const Op& op);
    void endRun();
    static void paintPage(const Content& page, QPainter& painter, double k, QRectF clipTwips, int thinnest = 0,
                          QSizeF scale = {1, 1});
    QByteArray renderPage(bool calibrated = false);  // the page as a PDF document, for a job scaled as calibrated
    // The factors across and down the page as laid out (turned with a
    // landscape page, which the paper takes turned).
    static QSizeF pageScale(const Calibration& c, const QPageLayout& layout);
    void deliver();
    ServiceReply sendToPrinter();  // what the service said when it went away or does not answer
    void offerPdf(const QString& why);
    bool saveAsPdf();  // asks where; false when not saved
    void install(HeldPage&& page);
    // Whatever happens, the page is gone at the end of the scope.
    struct Done {
        SystemPrinter* p;
        ~Done();
    };
    void clearPage();

    std::optional<Setup> setup_;
    bool started_ = false;
    QPageLayout pageLayout_;
    Content page_;
    bool inCell_ = false;
    std::vector<Op> cell_;
    // The run of strokes of one colour being drawn, merged as it grows.
    StrokeMerger run_;
    Color runColor_ = 0;
    bool holding_ = false, holdToSave_ = false;
    std::optional<HeldPage> held_;
    int jobsSent_ = 0;
    // Owns the deferred drop of an unused set-up, which must not outlive us.
    std::unique_ptr<QObject> lifetime_;
};

// The one system printer of the run.
SystemPrinter& TheSystemPrinter();

// The Printer every window prints on. Tests put a recording canvas in its
// place; nullptr restores the system printer.
Canvas& Printer();
void SetPrinter(Canvas* replacement);

// A folder that takes every page as a PDF file instead of the printer
// (the --pdf option); empty: pages go to the default printer.
void SetPdfFolder(const QString& folder);
QString PdfFolder();

} // namespace gp
