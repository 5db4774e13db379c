// Stitch cards printed through the private print queue and read back from
// the job: the holes from the page's strokes (each a closed ring of short
// ones), the numbers from the page's text with their boxes. The holes lie
// where the window's strings end, at true size; the numbers pair up the
// holes each string joins.
#include "support/print_queue.h"

#include <QLineF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace {

constexpr double kDot = 72.0 / 600;  // one dot at 600 dpi, in points

struct Hole {
    QPointF centre;
    double radius;  // to the ring's middle
};
struct Word {
    QRectF box;
    QString text;
};

// The rings of short strokes that meet end to end: the holes.
std::vector<Hole> HolesOf(const e2e::Job& j) {
    std::vector<const e2e::Segment*> rims;
    for (const e2e::Segment& s : j.segments)
        if (s.length() < 2) rims.push_back(&s);
    std::vector<int> up(rims.size());
    std::iota(up.begin(), up.end(), 0);
    const auto root = [&](int i) {
        while (up[i] != i) i = up[i] = up[up[i]];
        return i;
    };
    std::map<std::pair<long, long>, int> at;
    for (int i = 0; i < int(rims.size()); ++i)
        for (const QPointF p : {QPointF(rims[i]->x1, rims[i]->y1), QPointF(rims[i]->x2, rims[i]->y2)}) {
            const auto key = std::make_pair(std::lround(p.x() * 100), std::lround(p.y() * 100));
            const auto [it, fresh] = at.emplace(key, i);
            if (!fresh) up[root(i)] = root(it->second);
        }
    std::map<int, std::vector<QPointF>> rings;
    for (int i = 0; i < int(rims.size()); ++i) {
        rings[root(i)].push_back({rims[i]->x1, rims[i]->y1});
        rings[root(i)].push_back({rims[i]->x2, rims[i]->y2});
    }
    std::vector<Hole> holes;
    for (const auto& [r, points] : rings) {
        QPointF c;
        for (const QPointF& p : points) c += p;
        c /= double(points.size());
        double radius = 0;
        for (const QPointF& p : points) radius += QLineF(c, p).length() / double(points.size());
        holes.push_back({c, radius});
    }
    return holes;
}

// The long strokes: the arms or sides.
std::vector<QLineF> LinesOf(const e2e::Job& j) {
    std::vector<QLineF> out;
    for (const e2e::Segment& s : j.segments)
        if (s.length() >= 2) out.push_back(QLineF(s.x1, s.y1, s.x2, s.y2));
    return out;
}

std::vector<Word> WordsOf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                         m.captured(5)});
    }
    return words;
}

double DistanceToBox(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

double DistanceToLine(QPointF p, const QLineF& l) {
    const QPointF d = l.p2() - l.p1();
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double t = std::clamp(((p - l.p1()).x() * d.x() + (p - l.p1()).y() * d.y()) / len2, 0.0, 1.0);
    return QLineF(p, l.p1() + t * d).length();
}

// A string of the window, its ends as they land on the card.
struct CardString {
    QPointF a, b;
    int tic;  // its tic on a String Art 2 pair; 0 for stick curves
};

// The window's strings from the probe's lines, turned a quarter turn
// clockwise and scaled by `scale` into points, with no offset yet.
std::vector<CardString> WindowStrings(const QString& output, double scale, int skip, int tics) {
    std::vector<CardString> out;
    int n = 0;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("STRING "))) continue;
        const QStringList v = line.split(QLatin1Char(' '));
        const auto turned = [&](double x, double y) { return QPointF(-y, x) * scale / 20; };
        if (n++ < skip) continue;
        // String Art 2: two segments, then the strings 1..T of each pair.
        const int tic = tics && n > 2 ? (n - 3) % tics + 1 : 0;
        out.push_back({turned(v[1].toDouble(), v[2].toDouble()), turned(v[3].toDouble(), v[4].toDouble()), tic});
    }
    return out;
}

// What a card shows, measured on its page, with the window's strings laid
// over it where its holes are.
struct Card {
    std::vector<Hole> holes;
    std::vector<QLineF> lines;
    std::vector<Word> numbers;                // the words above the lines at the foot
    std::vector<std::set<int>> holeNumbers;  // by hole, the numbers nearest it
    std::vector<CardString> strings;        // moved onto the holes
    QString text;
};

int Nearest(const std::vector<Hole>& holes, QPointF p) {
    int best = -1;
    for (int i = 0; i < int(holes.size()); ++i)
        if (best < 0 || QLineF(p, holes[i].centre).length() < QLineF(p, holes[best].centre).length()) best = i;
    return best;
}

Card Measure(const e2e::Job& job, std::vector<CardString> strings) {
    Card c;
    c.holes = HolesOf(job);
    c.lines = LinesOf(job);
    c.text = job.text;
    double foot = 1e9;
    const std::vector<Word> words = WordsOf(job.pdfPath);
    for (const Word& w : words)
        if (w.text == QLatin1String("Prick") || w.text == QLatin1String("The")) foot = std::min(foot, w.box.top());
    for (const Word& w : words)
        if (w.box.bottom() < foot) c.numbers.push_back(w);
    // The window's strings and the card's holes share their top-left-most
    // point: the least x and the least y of each.
    QPointF least(1e9, 1e9), leastHole(1e9, 1e9);
    for (const CardString& s : strings)
        for (const QPointF p : {s.a, s.b}) least = QPointF(std::min(least.x(), p.x()), std::min(least.y(), p.y()));
    for (const Hole& h : c.holes)
        leastHole = QPointF(std::min(leastHole.x(), h.centre.x()), std::min(leastHole.y(), h.centre.y()));
    for (CardString& s : strings) {
        s.a += leastHole - least;
        s.b += leastHole - least;
    }
    c.strings = strings;
    c.holeNumbers.resize(c.holes.size());
    for (const Word& w : c.numbers)
        for (const QString& n : w.text.split(QLatin1Char(',')))
            c.holeNumbers[Nearest(c.holes, w.box.center())].insert(n.toInt());
    return c;
}

// Every end of every string is a hole within a dot, and every hole such an
// end; every hole on the printable area.
void ExpectHolesAtStringEnds(const Card& c) {
    ASSERT_FALSE(c.holes.empty());
    std::vector<bool> used(c.holes.size());
    for (const CardString& s : c.strings)
        for (const QPointF p : {s.a, s.b}) {
            const int h = Nearest(c.holes, p);
            EXPECT_LT(QLineF(p, c.holes[h].centre).length(), kDot)
                << "a string ends at (" << p.x() << ", " << p.y() << "), the nearest hole is at ("
                << c.holes[h].centre.x() << ", " << c.holes[h].centre.y() << ")";
            used[h] = true;
        }
    for (size_t i = 0; i < c.holes.size(); ++i) {
        EXPECT_TRUE(used[i]) << "a hole at (" << c.holes[i].centre.x() << ", " << c.holes[i].centre.y()
                             << ") where no string ends";
        EXPECT_TRUE(QRectF(18, 18, 576, 756).contains(c.holes[i].centre));
    }
}

// No number's box on a circle or on another number.
void ExpectNumbersClear(const Card& c) {
    for (size_t i = 0; i < c.numbers.size(); ++i) {
        const Word& w = c.numbers[i];
        for (const Hole& h : c.holes)
            EXPECT_GT(DistanceToBox(h.centre, w.box), h.radius + kDot)
                << w.text.toStdString() << " covers the hole at (" << h.centre.x() << ", " << h.centre.y() << ")";
        for (size_t j = i + 1; j < c.numbers.size(); ++j)
            EXPECT_FALSE(w.box.intersects(c.numbers[j].box))
                << w.text.toStdString() << " and " << c.numbers[j].text.toStdString() << " overlap";
    }
}

// Whether a string lies along one of the card's lines (an arm, a side):
// it crosses nothing.
bool AlongALine(const Card& c, const CardString& s) {
    return std::any_of(c.lines.begin(), c.lines.end(), [&](const QLineF& l) {
        return DistanceToLine(s.a, l) < kDot && DistanceToLine(s.b, l) < kDot;
    });
}

const e2e::Job& OnlyJob(const e2e::ProbeRun& r) {
    EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
    if (r.jobs.size() != 1) throw std::runtime_error("no single job: " + r.output.toStdString());
    return r.jobs[0];
}

// A Stick Curves card: the window's figure at these inputs, drawn and then
// its card printed.
Card StickCard(const QString& angle, const QString& tics, bool doubled) {
    QStringList args{"stitchcard", "drawn=1", "fill=none", "txtAngle=" + angle, "txtTics=" + tics};
    if (doubled) args << "double=1";
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", args);
    const e2e::Job& job = OnlyJob(r);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("SPACING ([\\d.]+)")).match(r.output);
    if (!m.hasMatch()) throw std::runtime_error("no spacing");
    // The window's tics are whole twips; on the card they are the distance typed.
    const double scale = tics.toDouble() * 1440 / m.captured(1).toDouble();
    // One side: the window draws its first arm to the window's edge, not to a tic.
    return Measure(job, WindowStrings(r.output, scale, doubled ? 0 : 1, 0));
}

// The stick card's numbers: each string that crosses the angle joins two
// holes of one number of its own; holes that no such string joins carry none.
void ExpectStickPairing(const Card& c) {
    std::map<int, int> strings;  // number, strings of it
    std::set<int> ends;
    int crossing = 0;
    for (const CardString& s : c.strings) {
        if (AlongALine(c, s)) continue;
        ++crossing;
        const int a = Nearest(c.holes, s.a), b = Nearest(c.holes, s.b);
        ends.insert({a, b});
        ASSERT_EQ(c.holeNumbers[a].size(), 1u) << "a string's end carries " << c.holeNumbers[a].size() << " numbers";
        EXPECT_EQ(c.holeNumbers[a], c.holeNumbers[b]) << "a string joins holes of two numbers";
        ++strings[*c.holeNumbers[a].begin()];
    }
    EXPECT_GT(crossing, 0);
    EXPECT_EQ(int(strings.size()), crossing) << "a number on the ends of two strings";
    for (size_t i = 0; i < c.holes.size(); ++i)
        if (!ends.count(int(i))) EXPECT_TRUE(c.holeNumbers[i].empty()) << "a number where no string crosses";
}

void ExpectStickCard(const QString& angle, const QString& tics, bool doubled) {
    SCOPED_TRACE(::testing::Message() << angle.toStdString() << " degrees, " << tics.toStdString() << " in"
                                      << (doubled ? ", double" : ""));
    const Card c = StickCard(angle, tics, doubled);
    ExpectHolesAtStringEnds(c);
    ASSERT_FALSE(c.numbers.empty()) << c.text.toStdString();
    ExpectStickPairing(c);
    ExpectNumbersClear(c);
    EXPECT_TRUE(c.text.contains(
        "Prick each hole. Stitch 1 to 1, 2 to 2, ... The curve appears where the threads cross."));
}

} // namespace

TEST(StitchCardPrinted, StickCurvesCardAtTheDesignValuesAndAtFortyDegreesDoubled) {
    ExpectStickCard("54", ".5", false);
    ExpectStickCard("40", ".45", true);
}

TEST(StitchCardPrinted, StickCurvesCardAtRandomInputs) {
    std::mt19937 random(28);
    std::uniform_real_distribution<double> angle(10, 170), tics(0.15, 0.9);
    for (int i = 0; i < 12; ++i) {
        const double a = angle(random), t = tics(random);
        const bool doubled = random() % 2 == 1;
        ExpectStickCard(QString::number(a, 'f', 1), QString::number(t, 'f', 3), doubled);
    }
}

TEST(StitchCardPrinted, TitledAfterTheAngleAndTheDistanceInTheTypedUnit) {
    for (const auto& [tics, title] : {std::pair{".5", "Stitch card, 54 degrees, 0.5 in"},
                                      std::pair{"1.5 cm", "Stitch card, 54 degrees, 1.5 cm"}}) {
        const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run("letter", {"stitchcard", QStringLiteral("txtTics=") + tics});
        EXPECT_EQ(OnlyJob(r).title, title);
    }
}

namespace {

// A String Art 2 card: each string that crosses its pair's angle joins two
// holes that carry its tic's number, and a number on a hole is that of a
// string crossing from it.
void ExpectArtCard(const QStringList& args, int tics) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const e2e::ProbeRun r = e2e::PrintQueue::Shared().Run(
        "letter", QStringList{"stitchcard2", "drawn=1", "txtTics=" + QString::number(tics)} + args);
    const Card c = Measure(OnlyJob(r), WindowStrings(r.output, 1, 0, tics));
    ExpectHolesAtStringEnds(c);
    ASSERT_FALSE(c.numbers.empty()) << c.text.toStdString();
    std::vector<std::set<int>> justified(c.holes.size());
    for (const CardString& s : c.strings) {
        if (AlongALine(c, s)) continue;
        const int a = Nearest(c.holes, s.a), b = Nearest(c.holes, s.b);
        EXPECT_TRUE(c.holeNumbers[a].count(s.tic) && c.holeNumbers[b].count(s.tic))
            << "string " << s.tic << " joins holes without its number";
        justified[a].insert(s.tic);
        justified[b].insert(s.tic);
    }
    for (size_t i = 0; i < c.holes.size(); ++i) EXPECT_EQ(c.holeNumbers[i], justified[i]) << "hole " << i;
    ExpectNumbersClear(c);
}

} // namespace

TEST(StitchCardPrinted, StringArtCardsOfTwoPresetsAndAClickedDrawing) {
    ExpectArtCard({"shape=mnuTriangle1"}, 15);
    // At 15 tics the cube's holes are too close for numbers.
    ExpectArtCard({"shape=mnuCube"}, 10);
    ExpectArtCard({"clicks=3000:7000;5000:2000;9000:6500;12000:1500"}, 15);
}
