#include "ui/printing/page_titles.h"

#include "pages/core/canvas.h"

#include <QTextBoundaryFinder>

namespace gp {

namespace {

// Marks that turn or embed a writing direction: in a file name they can
// make "gnp.exe" show as "exe.png".
bool turnsDirection(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

const QString kEllipsis = QStringLiteral("\u2026");

// Cut at a character boundary so that the text and the ellipsis fit.
QString cutToBytes(const QString& s, int maxUtf8Bytes) {
    if (s.toUtf8().size() <= maxUtf8Bytes) return s;
    const int room = maxUtf8Bytes - int(kEllipsis.toUtf8().size());
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
    qsizetype end = 0, bytes = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        const qsizetype more = s.mid(end, at - end).toUtf8().size();
        if (bytes + more > room) break;
        bytes += more;
        end = at;
    }
    return s.left(end).trimmed() + kEllipsis;
}

} // namespace

QString CleanTitle(const QString& title, int maxUtf8Bytes) {
    QString out;
    out.reserve(std::min<qsizetype>(title.size(), 4 * maxUtf8Bytes));
    bool blank = false;
    for (char32_t c : title.toUcs4()) {
        if (isBlank(c)) {
            blank = !out.isEmpty();
            continue;
        }
        if (isControl(c) || turnsDirection(c)) continue;
        if (blank) out += QLatin1Char(' ');
        blank = false;
        out += QString::fromUcs4(&c, 1);
        // Far enough: the rest is cut off anyway.
        if (out.size() > 4 * maxUtf8Bytes) break;
    }
    return cutToBytes(out, maxUtf8Bytes);
}

QString FileNameFromTitle(const QString& title) {
    QString base = CleanTitle(title, 100000);
    for (QChar& c : base)
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    // 143 bytes is the shortest limit in common use (encrypted home
    // folders); " 123456.pdf" takes 11 of them.
    base = cutToBytes(base.trimmed(), 120);
    return base.isEmpty() ? Canvas::DefaultJobTitle() : base;
}

} // namespace gp
