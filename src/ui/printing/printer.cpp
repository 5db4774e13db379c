#include "ui/printing/printer.h"

#include "pages/core/dialogs.h"
#include "pages/core/paint_ops.h"
#include "pages/core/runtime_error.h"
#include "pages/core/segment_merge.h"
#include "ui/printing/page_titles.h"
#include "ui/printing/pdf_page.h"
#include "ui/printing/print_service.h"
#include "ui/printing/printer_choice.h"
#include "ui/printing/save_target.h"
#include "ui/printing/sent_notice.h"
#include "ui/printing/whole_file.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace gp {

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() = default;

namespace {

enum OpKind : std::uint8_t { kSegment, kDot, kText, kOutline };

const QString kChooseAnother = QStringLiteral("or choose another printer under \"Printer\" on the main menu");

// Why no page can be printed with the print service not answering, and
// what to do, for the offer of a PDF file instead.
QString serviceDown(ServiceAnswer answer) {
    const QString remote = RemotePrintServer();
    if (!remote.isEmpty())
        return QStringLiteral("The print server \"%1\" does not answer, so the page cannot be printed. "
                              "Check that it is on and can be reached, and try again.")
            .arg(remote);
    if (answer == ServiceAnswer::NoAnswer)
        return QStringLiteral(
            "The page cannot be printed: the print service (CUPS) is not answering (it took the request and gave "
            "no reply). To print, restart it, for example with \"sudo systemctl restart cups\".");
    if (!PrintServiceInstalled())
        return QStringLiteral(
            "This computer has no print service (CUPS is not installed), so the page cannot be printed. "
            "To print, install it, for example with \"sudo apt-get install cups\", and set up the printer.");
    return QStringLiteral(
        "The print service (CUPS) is not running, so the page cannot be printed. To print, start it, for "
        "example with \"sudo systemctl start cups\".");
}

bool serviceGone(const ServiceReply& r) {
    return r.answer == ServiceAnswer::NotRunning || r.answer == ServiceAnswer::NoAnswer;
}

// Text is measured at the printer's own resolution.
QFontMetricsF printerMetrics(const QString& name, double size, int dpi) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    QFont f(name);
    f.setPointSizeF(size);
    return QFontMetricsF(f, &device);
}

// Paper for a page with no printer behind it: the locale's usual size, with
// the quarter-inch margins most printers keep.
QPageSize localPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

double cross(QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

double distanceToLine(QPointF p, QPointF a, QPointF b) {
    const double len = distance(a, b);
    if (len == 0) return distance(p, a);
    return std::abs(cross(a, b, p)) / len;
}

// Drops the points of a chain that lie within tolerance of a straight run.
std::vector<QPointF> simplify(const std::vector<QPointF>& chain, double tolerance) {
    if (chain.size() < 3) return chain;
    std::vector<bool> keep(chain.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<size_t, size_t>> todo{{0, chain.size() - 1}};
    while (!todo.empty()) {
        const auto [first, last] = todo.back();
        todo.pop_back();
        double worst = -1;
        size_t at = first;
        for (size_t i = first + 1; i < last; ++i) {
            const double d = distanceToLine(chain[i], chain[first], chain[last]);
            if (d > worst) { worst = d; at = i; }
        }
        if (worst > tolerance) {
            keep[at] = true;
            todo.push_back({first, at});
            todo.push_back({at, last});
        }
    }
    std::vector<QPointF> out;
    for (size_t i = 0; i < chain.size(); ++i)
        if (keep[i]) out.push_back(chain[i]);
    return out;
}

// Beyond this an outline is no cheaper than its lines.
constexpr size_t kMaxOutlinePoints = 256;

int orientation(QPointF o, QPointF a, QPointF b) {
    const double c = cross(o, a, b);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

bool onSegment(QPointF p, QPointF a, QPointF b) {
    return std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x()) && std::min(a.y(), b.y()) <= p.y() &&
           p.y() <= std::max(a.y(), b.y());
}

bool touch(QPointF a, QPointF b, QPointF c, QPointF d) {
    const int o1 = orientation(a, b, c), o2 = orientation(a, b, d), o3 = orientation(c, d, a), o4 = orientation(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && onSegment(c, a, b)) || (o2 == 0 && onSegment(d, a, b)) || (o3 == 0 && onSegment(a, c, d)) ||
           (o4 == 0 && onSegment(b, c, d));
}

// No two edges of the closed outline meet but neighbours at their shared corner.
bool isSimple(const std::vector<QPointF>& poly) {
    const size_t n = poly.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        // Nor does the outline turn straight back on itself at a corner.
        const QPointF p = poly[(i + n - 1) % n], c = poly[i], q = poly[(i + 1) % n];
        if (orientation(p, c, q) == 0 && QPointF::dotProduct(c - p, q - c) < 0) return false;
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (touch(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return false;
        }
    return true;
}

// Whether line n lies within across of line o's line and overlaps it along it.
bool overlaps(const QLineF& o, const QLineF& n, double across) {
    const double len = o.length();
    if (len == 0) return distance(o.p1(), n.p1()) <= across && distance(o.p1(), n.p2()) <= across;
    const QPointF u = (o.p2() - o.p1()) / len;
    auto along = [&](QPointF p) { return QPointF::dotProduct(p - o.p1(), u); };
    auto off = [&](QPointF p) { return std::abs(cross(o.p1(), o.p2(), p)) / len; };
    if (off(n.p1()) > across || off(n.p2()) > across) return false;
    const double s = along(n.p1()), e = along(n.p2());
    return std::max(s, e) >= 0 && std::min(s, e) <= len;
}

// Two cells of a run sent as one outline about a corner both have; second
// is -1 for a cell that goes alone.
struct Pair {
    int first, second;
    int cornerFirst, cornerSecond;  // the shared corner's place in each
};

// Pairs each cell with a later one of the run that has exactly the same
// corner at one of its odd places (the second or fourth of a quadrilateral):
// in a chequer these lead along one diagonal, so that the pairs come out
// alike. Cells with no such partner go alone. In the run's order.
std::vector<Pair> PairCells(const std::vector<QPolygon>& cells) {
    auto key = [](QPoint p) { return (std::uint64_t(std::uint32_t(p.x())) << 32) | std::uint32_t(p.y()); };
    struct Corner {
        std::uint64_t at;
        int cell, place;
    };
    std::vector<Corner> corners;
    for (size_t c = 0; c < cells.size(); ++c)
        for (int i = 0; i < cells[c].size(); ++i) corners.push_back({key(cells[c][i]), int(c), i});
    std::sort(corners.begin(), corners.end(),
              [](const Corner& x, const Corner& y) { return x.at != y.at ? x.at < y.at : x.cell < y.cell; });
    std::vector<bool> used(cells.size(), false);
    std::vector<Pair> pairs;
    pairs.reserve(cells.size() / 2 + 1);
    for (size_t c = 0; c < cells.size(); ++c) {
        if (used[c]) continue;
        used[c] = true;
        Pair pair{int(c), -1, 0, 0};
        for (int i = 1; i < cells[c].size() && pair.second < 0; i += 2) {
            const std::uint64_t at = key(cells[c][i]);
            auto it = std::lower_bound(corners.begin(), corners.end(), at,
                                       [](const Corner& x, std::uint64_t v) { return x.at < v; });
            for (; it != corners.end() && it->at == at; ++it)
                if (!used[it->cell]) {
                    pair = Pair{int(c), it->cell, i, it->place};
                    used[it->cell] = true;
                    break;
                }
        }
        pairs.push_back(pair);
    }
    return pairs;
}

} // namespace

namespace {

// A run whose lines step across the cell: its lines' first ends, then their
// second ends back.
std::vector<QPointF> sweptOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance) {
    std::vector<QPointF> a{lines[0].p1()}, b{lines[0].p2()};
    // The area swept so far, signed by the way the lines move, and its
    // furthest reach: the sweep may jitter back by the rounding of the
    // lines' ends, but never fold back over itself.
    double swept = 0, reach = 0;
    int sense = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        QPointF p = lines[i].p1(), q = lines[i].p2();
        // Lines may come drawn either way round.
        if (distance(p, a.back()) + distance(q, b.back()) > distance(q, a.back()) + distance(p, b.back()))
            std::swap(p, q);
        // Each line must lie within maxStep of the last one across it, and
        // overlap it along it: then the two lines' pens cover what lies
        // between them, whether a run steps across its lines or along them.
        if (!overlaps(QLineF(a.back(), b.back()), QLineF(p, q), maxStep)) return {};
        const QPointF pa = a.back(), pb = b.back();
        swept += cross(pa, p, q) + cross(pa, q, pb);
        const double jitter = 2 * tolerance * std::max(distance(pa, pb), distance(p, q));
        if (sense == 0 && std::abs(swept) > jitter) sense = swept > 0 ? 1 : -1;
        if (sense != 0) {
            if (sense * (reach - swept) > jitter) return {};
            reach = sense > 0 ? std::max(reach, swept) : std::min(reach, swept);
        }
        a.push_back(p);
        b.push_back(q);
    }
    // The rounded ends jitter about the cell's straight edges; on the
    // straightened edges the outline must not cross itself.
    std::vector<QPointF> outline = simplify(a, tolerance);
    std::vector<QPointF> back = simplify(b, tolerance);
    outline.insert(outline.end(), back.rbegin(), back.rend());
    if (outline.size() > kMaxOutlinePoints || !isSimple(outline)) return {};
    return outline;
}

// A run whose lines all lie along one straight line, as in a cell pinched
// to a sliver: the two furthest ends, when every end lies within tolerance
// of the line between them and the lines leave no gap along it wider than
// maxStep. Stroked there and back, that covers what the lines cover.
std::vector<QPointF> sliverOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance) {
    auto furthest = [&](QPointF from) {
        QPointF best = from;
        for (const QLineF& l : lines)
            for (const QPointF p : {l.p1(), l.p2()})
                if (distance(from, p) > distance(from, best)) best = p;
        return best;
    };
    const QPointF p = furthest(lines[0].p1()), q = furthest(p);
    const double len = distance(p, q);
    if (len == 0) return {};
    const QPointF u = (q - p) / len;
    std::vector<std::pair<double, double>> spans;
    spans.reserve(lines.size());
    for (const QLineF& l : lines) {
        if (distanceToLine(l.p1(), p, q) > tolerance || distanceToLine(l.p2(), p, q) > tolerance) return {};
        const double s = QPointF::dotProduct(l.p1() - p, u), e = QPointF::dotProduct(l.p2() - p, u);
        spans.emplace_back(std::min(s, e), std::max(s, e));
    }
    std::sort(spans.begin(), spans.end());
    double reach = spans.front().second;
    for (const auto& [s, e] : spans) {
        if (s - reach > maxStep) return {};
        reach = std::max(reach, e);
    }
    return {p, q};
}

} // namespace

std::vector<QPointF> CellOutline(const std::vector<QLineF>& lines, double maxStep, double tolerance) {
    if (lines.size() < 2) return {};
    std::vector<QPointF> outline = sweptOutline(lines, maxStep, tolerance);
    if (outline.empty()) outline = sliverOutline(lines, maxStep, tolerance);
    return outline;
}

QPageLayout SystemPrinter::layout(int orientation) {
    const Setup& s = setUp();
    const auto o = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(s.pageSize, o, s.margins, QPageLayout::Point);
}

// Once per page: the print service's word on the chosen queue and its
// paper.
const SystemPrinter::Setup& SystemPrinter::setUp() {
    if (setup_) return *setup_;
    const bool toFolder = !PdfFolder().isEmpty();
    const PrinterChoice choice = ChosenPrinter();
    const QueueState q = AskQueue(choice.printer);
    Setup s;
    s.copies = choice.copies;
    // A page to be looked at first, or saved, needs only the printer's paper.
    const bool faultsCount = !toFolder && !holding_;
    const QString missing = QStringLiteral("The printer \"%1\" chosen under \"Printer\" on the main menu is not "
                                           "set up on this computer any more. Choose another printer there, and "
                                           "try again.")
                                .arg(q.name);
    if (q.stopped)
        s.trouble = QStringLiteral("The printer \"%1\" is stopped. Resume it in the system's printer settings "
                                   "(%2), and try again.")
                        .arg(q.name, kChooseAnother);
    else if (q.rejecting)
        s.trouble = QStringLiteral("The printer \"%1\" is not accepting jobs. Let it accept jobs in the system's "
                                   "printer settings (%2), and try again.")
                        .arg(q.name, kChooseAnother);
    ServiceReply gone = q;  // the service, when it does not answer
    if (faultsCount) {
        if (q.answer == ServiceAnswer::Failed)
            throw PrinterFault(QStringLiteral("The print service (CUPS) could not say which printer to use (%1). "
                                              "Check the printers in the system's printer settings, and try again.")
                                   .arg(q.error));
        if (q.missing) throw PrinterFault(missing);
        if (!s.trouble.isEmpty()) throw PrinterFault(s.trouble);
    }
    if (q.answer == ServiceAnswer::Answered && !q.missing && !q.name.isEmpty()) {
        // The queue's own default paper and margins.
        const QueuePaper paper = AskQueuePaper(q.name);
        if (paper.answer == ServiceAnswer::Answered) {
            s.printerName = q.name;
            s.pageSize = paper.size.isValid() ? paper.size : QPageSize(QPageSize::A4);
            s.resolution = paper.resolution > 0 ? paper.resolution : 600;
            if (paper.hasMargins) s.margins = paper.margins;
        } else if (serviceGone(paper)) {
            gone = paper;
        } else if (faultsCount) {
            throw PrinterFault(QStringLiteral("The printer \"%1\" cannot be used (%2). Check it in the system's "
                                              "printer settings (%3), and try again.")
                                   .arg(q.name, paper.error, kChooseAnother));
        }
    }
    if (s.printerName.isEmpty()) {
        s.pageSize = localPaper();
        s.resolution = 600;
        s.noPrinter = serviceGone(gone) ? serviceDown(gone.answer)
                      : q.missing       ? missing
                                        : QStringLiteral("There is no default printer set up. Set one up in the "
                                                         "system's printer settings to print.");
    }
    s.target = toFolder ? Target::PdfFolder : s.printerName.isEmpty() ? Target::OfferPdf : Target::Printer;
    setup_ = s;
    // Sizes read by a handler that then draws nothing must not stand for a
    // later page: the set-up lasts until the event loop runs again. The
    // call goes with the printer if the printer goes first.
    if (QCoreApplication::instance()) {
        if (!lifetime_) lifetime_ = std::make_unique<QObject>();
        QTimer::singleShot(0, lifetime_.get(), [this] {
            if (!started_) setup_.reset();
        });
    }
    return *setup_;
}

Single SystemPrinter::ScaleWidth() {
    const QPageLayout l = started_ ? pageLayout_ : layout(Orientation());
    return CSng(l.paintRect(QPageLayout::Point).width() * 20.0);
}

Single SystemPrinter::ScaleHeight() {
    const QPageLayout l = started_ ? pageLayout_ : layout(Orientation());
    return CSng(l.paintRect(QPageLayout::Point).height() * 20.0);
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

void SystemPrinter::paintPage(const Content& page, QPainter& painter, double k, QRectF clipTwips) {
    // What leaves the printable area is cut off there, as a printer would.
    painter.setClipRect(QRectF(clipTwips.topLeft() * k, clipTwips.size() * k));
    size_t text = 0, outline = 0, point = 0;
    bool outlineStyleSet = false;
    Color outlineColor = 0;
    std::uint16_t outlineWidth = 0;
    for (size_t at = 0; at < page.ops.size(); ++at) {
        const Op& op = page.ops[at];
        const QPointF a(op.ax, op.ay), b(op.bx, op.by);
        const PenState pen{op.width, op.style};
        switch (op.kind) {
        case kSegment: {
            // A run of one colour, its distinct strokes when merged.
            std::vector<Stroke> strokes;
            for (; at < page.ops.size() && page.ops[at].kind == kSegment && page.ops[at].color == op.color; ++at) {
                const Op& s = page.ops[at];
                strokes.push_back(Stroke{{s.ax, s.ay}, {s.bx, s.by}, {s.width, s.style}});
            }
            --at;
            PaintStrokes(painter, k, op.color, strokes);
            break;
        }
        case kDot: PaintDot(painter, k, a, op.color, pen); break;
        case kText: {
            const TextOp& t = page.texts[text++];
            PaintText(painter, k, a, t.text, op.color, t.fontName, t.fontSize);
            break;
        }
        case kOutline: {
            // The run of outlines of this colour and width, corners on whole dots.
            size_t last = at;
            while (last + 1 < page.ops.size() && page.ops[last + 1].kind == kOutline && page.ops[last + 1].color == op.color &&
                   page.ops[last + 1].width == op.width)
                ++last;
            std::vector<QPolygon> cells;
            cells.reserve(last - at + 1);
            for (size_t c = at; c <= last; ++c) {
                const std::uint32_t n = page.outlineSizes[outline++];
                QPolygon poly;
                poly.reserve(n);
                double area = 0;
                for (std::uint32_t i = 0; i < n; ++i) {
                    const QPointF d = page.outlinePoints[point + i] * k;
                    const QPoint dot(int(std::lround(d.x())), int(std::lround(d.y())));
                    if (poly.isEmpty() || poly.back() != dot) poly << dot;
                    const QPointF p = page.outlinePoints[point + i], q = page.outlinePoints[point + (i + 1) % n];
                    area += p.x() * q.y() - q.x() * p.y();
                }
                point += n;
                if (poly.size() > 1 && poly.back() == poly.front()) poly.removeLast();
                // Each outline turned the same way, so that overlaps stay filled.
                // Turned about its first corner, which stays first.
                if (area < 0) std::reverse(poly.begin() + 1, poly.end());
                cells.push_back(std::move(poly));
            }
            const std::vector<Pair> pairs = PairCells(cells);
            if (!outlineStyleSet || outlineColor != op.color || outlineWidth != op.width) {
                painter.setPen(MakePen(op.color, PenState{op.width, 0}, k));
                painter.setBrush(ToQColor(op.color));
                outlineStyleSet = true;
                outlineColor = op.color;
                outlineWidth = op.width;
            }
            // Each pair is one outline drawn about the corner its cells share:
            // round the first cell back to that corner, then round the second.
            // The offsets are short and repeat from pair to pair, which is
            // most of what makes the job small; its fill and its stroke with
            // round joins are those of the two cells apart.
            for (const Pair& pair : pairs) {
                const QPoint origin = cells[pair.first][pair.cornerFirst];
                QPainterPath path;
                path.setFillRule(Qt::WindingFill);
                path.moveTo(0, 0);
                auto round = [&](const QPolygon& cell, int from) {
                    for (int i = 1; i < cell.size(); ++i) path.lineTo(cell[(from + i) % cell.size()] - origin);
                };
                // The later cell first: measured smaller.
                if (pair.second >= 0) {
                    round(cells[pair.second], pair.cornerSecond);
                    path.lineTo(0, 0);
                }
                round(cells[pair.first], pair.cornerFirst);
                path.closeSubpath();
                painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()));
                painter.drawPath(path);
            }
            at = last;
            if (at + 1 >= page.ops.size() || page.ops[at + 1].kind != kOutline) {
                painter.resetTransform();
                painter.setBrush(Qt::NoBrush);
                outlineStyleSet = false;
            }
            break;
        }
        }
    }
}

QByteArray SystemPrinter::renderPage() {
    const QRectF area = pageLayout_.paintRect(QPageLayout::Point);
    const double k = setup_->resolution / 1440.0;
    QByteArray pdf = RenderPdfPage(pageLayout_, setup_->resolution, JobTitle(), [&](QPainter& painter) {
        paintPage(page_, painter, k, QRectF(0, 0, area.width() * 20.0, area.height() * 20.0));
    });
    if (pdf.isEmpty()) throw RuntimeError(QStringLiteral("The page could not be started."));
    return pdf;
}

ServiceReply SystemPrinter::sendToPrinter() {
    const QString name = setup_->printerName;
    const ServiceReply r = SendPdfJob(name, JobTitle(), renderPage(), pageLayout_, setup_->copies);
    if (serviceGone(r)) return r;
    if (r.answer != ServiceAnswer::Answered)
        throw PrinterFault(QStringLiteral("The page could not be sent to the printer \"%1\" (%2). Check the printer "
                                          "in the system's printer settings (%3), and try again.")
                               .arg(name, r.error, kChooseAnother));
    ShowSentNotice(QStringLiteral("Sent to the printer \"%1\", %2.").arg(name, CopiesText(setup_->copies)));
    return r;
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

void SystemPrinter::deliver() {
    switch (setup_->target) {
    case Target::Printer:
        // The service gone between the set-up and the job: the page need not be lost.
        if (const ServiceReply r = sendToPrinter(); serviceGone(r)) offerPdf(serviceDown(r.answer));
        break;
    case Target::PdfFolder: {
        const QString folder = PdfFolder();
        if (!QDir(folder).exists())
            throw RuntimeError(QStringLiteral("The page could not be saved: the folder \"") +
                               QDir::toNativeSeparators(folder) + QStringLiteral("\" does not exist."));
        QString why;
        const QString path =
            WriteNewNumberedFile(folder, FileNameFromTitle(JobTitle()), QStringLiteral(".pdf"), renderPage(), &why);
        if (path.isEmpty())
            throw RuntimeError(QStringLiteral("The page could not be saved in the folder \"") +
                               QDir::toNativeSeparators(folder) + QStringLiteral("\" (") + why +
                               QStringLiteral("). Nothing was written there."));
        ShowSentNotice(QStringLiteral("Saved as \"%1\".").arg(QDir::toNativeSeparators(path)));
        break;
    }
    case Target::OfferPdf: offerPdf(setup_->noPrinter); break;
    }
}

void SystemPrinter::offerPdf(const QString& why) {
    if (MsgBox(why + QStringLiteral(" Save the page as a PDF file instead?"), kYesNo, kPrinterTitle) != kYes) return;
    saveAsPdf();
}

bool SystemPrinter::saveAsPdf() {
    const QString suggested = QDir(QDir::homePath()).filePath(FileNameFromTitle(JobTitle()) + QStringLiteral(".pdf"));
    const QString path = ChooseSaveFile(QStringLiteral("Save the Page as PDF"), suggested, QStringLiteral("pdf"));
    if (path.isEmpty()) return false;
    const QString shown = QDir::toNativeSeparators(path);
    if (const QString why = ReplaceFileWhole(path, renderPage()); !why.isEmpty())
        throw RuntimeError(QStringLiteral("The page could not be saved as \"") + shown + QStringLiteral("\" (") + why +
                           QStringLiteral("). Nothing there was changed."));
    ShowSentNotice(QStringLiteral("Saved as \"%1\".").arg(shown));
    return true;
}

void SystemPrinter::HoldPages(bool hold) {
    holding_ = hold;
    // A set-up made for a page to be held does not serve one to be sent.
    if (!started_) setup_.reset();
}

std::optional<SystemPrinter::HeldPage> SystemPrinter::TakeHeldPage() {
    std::optional<HeldPage> page = std::move(held_);
    held_.reset();
    return page;
}

void SystemPrinter::PaintHeld(const HeldPage& page, QPaintDevice& device, int dpi) const {
    QPainter painter;
    if (!painter.begin(&device)) return;
    const QRectF area = page.layout_.paintRect(QPageLayout::Point);
    paintPage(page.content_, painter, dpi / 1440.0,
              QRectF(0, 0, area.width() * 20.0, area.height() * 20.0));
    painter.end();
}

void SystemPrinter::SendHeld(HeldPage page) {
    // The printer may have stopped, or gone, since the page was held.
    DoAbort();
    HoldPages(false);
    setUp();
    const Done done{this};
    install(std::move(page));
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
