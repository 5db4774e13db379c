#pragma once
#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;

namespace gp {

// One page as a PDF document in memory: paint draws it on a painter in
// dots of the resolution, from the top-left corner of the layout's
// printable area. The title goes into the document's properties, cleaned
// as CleanTitle does. Nothing is written anywhere, so nothing is lost when
// the disk is full; empty when the page could not be begun.
QByteArray RenderPdfPage(const QPageLayout& layout, int resolution, const QString& title,
                         const std::function<void(QPainter&)>& paint);

} // namespace gp
