#pragma once
#include "canvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <memory>
#include <vector>

class QPrinter;

namespace gp {

// The system's default printer as a Canvas. One object serves the whole
// run, so what a page sets (width, style, font, orientation) stays for the
// next. The first drawing call of a job checks the printer and starts the
// page; EndDoc sends it. Reading the scale sizes starts nothing.
class SystemPrinter : public Canvas {
public:
    SystemPrinter();
    ~SystemPrinter() override;

    Single ScaleWidth() override;
    Single ScaleHeight() override;
    Single TextWidth(const QString& s) override;
    Single TextHeight(const QString& s) override;

protected:
    void DrawSegment(QPointF a, QPointF b, Color c) override;
    void DrawDot(QPointF p, Color c) override;
    void DrawText(QPointF topLeft, const QString& s) override;
    void DoEndDoc() override;
    void DoAbort() override;

private:
    struct Op;
    struct Setup {
        QString printerName;
        QPageSize pageSize;
        QPageLayout::Orientation orientation;
        int resolution;
        QRectF printablePoints;  // the printable area in points
    };
    Setup currentSetup();  // raises a run-time error when no usable printer
    void startPage();

    bool started_ = false;
    Setup page_;
    std::vector<Op> ops_;
};

// The Printer every window prints on. Tests put a recording canvas in its
// place; nullptr restores the system printer.
Canvas& Printer();
void SetPrinter(Canvas* replacement);

// A folder that takes every page as a PDF file instead of the printer
// (the --pdf option); empty: pages go to the default printer.
void SetPdfFolder(const QString& folder);
QString PdfFolder();

} // namespace gp
