/*
 * Draws one page through a caller's paint function into a PDF held in a byte array.
 */
#include "ui/printing/pdf_page.h"

#include "ui/printing/page_titles.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace gp {

QByteArray RenderPdfPage(const QPageLayout& layout, int resolution, const QString& title,
                         const std::function<void(QPainter&)>& paint) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before pdf is returned, so that the document is complete
        // in the buffer by then.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(CleanTitle(title));
        writer.setCreator(QStringLiteral("Grid Pages"));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        paint(painter);
        painter.end();
    }
    return pdf;
}

} // namespace gp
