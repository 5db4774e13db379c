// A printer that prints pages 2 % small across and 1 % small down, made true
// to size by measuring its ruler page: measured on renderings of the jobs
// the queue's filter made, as a teacher measures the paper.
#include "support/files.h"
#include "support/page_ink.h"
#include "support/print_queue.h"

#include "ui/printing/printer_calibration.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

using e2e::InkPerLine;
using e2e::LineCentres;
using e2e::LineInk;

constexpr int kDpi = 600;
constexpr double kDot = 1.0 / kDpi;  // in inches

double Mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }

// The sides of the half cube's squares at 1 in, as the paper shows them, in
// inches; their edges are partly dashed. Across: the gaps between the
// squares' upright edges, the columns with over an inch of ink. Down: the
// same for the level edges, in the band between the first two upright
// edges, where only the first net of each row stands.
struct Squares {
    std::vector<double> across, down;
};
Squares HalfCubeSquares(const QString& pdf) {
    const QImage img = e2e::RenderPage(pdf, kDpi);
    Squares s;
    const std::vector<double> upright =
        LineCentres(InkPerLine(img, true), [](const LineInk& l) { return l.dots >= kDpi; });
    for (double g : e2e::GapsNear(upright, kDpi)) s.across.push_back(g / kDpi);
    if (upright.size() < 2) return s;
    const int left = int(upright[0]) + 20, width = int(upright[1]) - 20 - left;
    const std::vector<double> level = LineCentres(InkPerLine(img.copy(left, 0, width, img.height()), false),
                                                  [width](const LineInk& l) { return l.dots >= 0.3 * width; });
    for (double g : e2e::GapsNear(level, kDpi)) s.down.push_back(g / kDpi);
    return s;
}

// The ruler page's 10 cm square, across and down, in dots.
QSizeF TenCentimetreSquare(const QString& pdf) {
    const QImage img = e2e::RenderPage(pdf, kDpi);
    double sides[2] = {0, 0};
    for (const bool vertical : {true, false}) {
        // Only the squares' edges are unbroken lines 2 to 6 in long.
        const std::vector<double> edges = LineCentres(InkPerLine(img, vertical), [](const LineInk& l) {
            return l.longest >= 2 * kDpi && l.longest <= 6 * kDpi;
        });
        EXPECT_EQ(edges.size(), 4u);
        if (edges.size() == 4) sides[vertical ? 0 : 1] = edges[2] - edges[1];
    }
    return {sides[0], sides[1]};
}

void ExpectSquares(const e2e::Job& job, double across, double down) {
    SCOPED_TRACE(job.pdfPath.toStdString());
    const Squares s = HalfCubeSquares(job.pdfPath);
    ASSERT_GE(s.across.size(), 4u);
    ASSERT_GE(s.down.size(), 2u);
    for (double a : s.across) EXPECT_NEAR(a, across, kDot) << "across";
    for (double d : s.down) EXPECT_NEAR(d, down, kDot) << "down";
    EXPECT_NEAR(Mean(s.across), across, kDot / 2);
    EXPECT_NEAR(Mean(s.down), down, kDot / 2);
}

QString CalibrationFile(const QTemporaryDir& config) { return config.filePath("gridpages/calibration.conf"); }

} // namespace

// The whole round: printed as drawn the squares come out small; the ruler
// page measured and typed in, they come out true, in a later run of the
// program; a PDF saved meanwhile is the one saved before; another printer
// prints as drawn.
TEST(Calibration, APrinterThatPrintsSmallPrintsTrueOnceItsRulerPageIsMeasured) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config, out;
    const QStringList halfCube{"shown", "--", "halfcube", "txtLeng=1"};
    const QStringList savePdf{"savepdf", "path=" + out.filePath("saved.pdf"), "--", "halfcube", "txtLeng=1"};

    const e2e::ProbeRun chosen = q.Run("letter", QStringList{"choose", "printer=shrinking", "--"} + halfCube, config.path());
    ASSERT_EQ(chosen.jobs.size(), 1u) << chosen.output.toStdString();
    EXPECT_EQ(chosen.jobs[0].queue, "shrinking");
    ExpectSquares(chosen.jobs[0], 0.980, 0.990);
    EXPECT_TRUE(chosen.output.contains("NOTICE: Sent to the printer \"shrinking\", 1 copy.\n")) << chosen.output.toStdString();
    const e2e::ProbeRun savedBefore = q.Run("letter", savePdf, config.path());
    ASSERT_TRUE(savedBefore.jobs.empty()) << savedBefore.output.toStdString();
    const QByteArray before = support::BytesOf(out.filePath("saved.pdf"));
    ASSERT_FALSE(before.isEmpty());

    // The ruler page printed, its box left unanswered: nothing is kept.
    const e2e::ProbeRun looked = q.Run("letter", {"calibrate", "cancel=1"}, config.path());
    ASSERT_EQ(looked.jobs.size(), 1u) << looked.output.toStdString();
    EXPECT_EQ(looked.jobs[0].title, "Ruler page");
    EXPECT_TRUE(looked.messages().isEmpty()) << looked.output.toStdString();
    EXPECT_TRUE(looked.output.contains("STRIP: To: shrinking, 1 copy\n")) << looked.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(CalibrationFile(config)));

    // What a careful ruler reads: to a tenth of a millimetre down, to a
    // thousandth of a centimetre across.
    const QSizeF ruler = TenCentimetreSquare(looked.jobs[0].pdfPath);
    const QString across = QString::number(ruler.width() / kDpi * 2.54, 'f', 3) + " cm";
    const QString down = QString::number(ruler.height() / kDpi * 25.4, 'f', 1) + " mm";
    EXPECT_EQ(across, "9.800 cm");
    EXPECT_EQ(down, "99.0 mm");
    const e2e::ProbeRun measured =
        q.Run("letter", {"calibrate", "across=" + across, "down=" + down}, config.path());
    EXPECT_TRUE(measured.messages().isEmpty()) << measured.output.toStdString();
    ASSERT_EQ(measured.jobs.size(), 1u) << measured.output.toStdString();
    EXPECT_EQ(TenCentimetreSquare(measured.jobs[0].pdfPath), ruler) << "the ruler page prints as drawn";
    EXPECT_TRUE(measured.output.contains("STRIP: To: shrinking, 1 copy, calibrated\n")) << measured.output.toStdString();
    EXPECT_TRUE(measured.output.contains("AFTER: Calibrated: pages sent to \"shrinking\" print 2.04 % larger across "
                                         "and 1.01 % larger down"))
        << measured.output.toStdString();

    // A later run of the program.
    const e2e::ProbeRun calibrated = q.Run("letter", halfCube, config.path());
    ASSERT_EQ(calibrated.jobs.size(), 1u) << calibrated.output.toStdString();
    ExpectSquares(calibrated.jobs[0], 1.000, 1.000);
    EXPECT_TRUE(calibrated.output.contains("NOTICE: Sent to the printer \"shrinking\", 1 copy, calibrated.\n"))
        << calibrated.output.toStdString();
    const e2e::ProbeRun savedAfter = q.Run("letter", savePdf, config.path());
    EXPECT_TRUE(savedAfter.jobs.empty());
    EXPECT_EQ(support::Undated(support::BytesOf(out.filePath("saved.pdf"))), support::Undated(before))
        << "a PDF file stays exact";

    // The factors are that printer's alone.
    const e2e::ProbeRun other = q.Run("letter", QStringList{"choose", "printer=letter", "--"} + halfCube, config.path());
    ASSERT_EQ(other.jobs.size(), 1u) << other.output.toStdString();
    EXPECT_EQ(other.jobs[0].queue, "letter");
    ExpectSquares(other.jobs[0], 1.000, 1.000);
    EXPECT_TRUE(other.output.contains("NOTICE: Sent to the printer \"letter\", 1 copy.\n")) << other.output.toStdString();
    EXPECT_EQ(gp::ReadCalibration(CalibrationFile(config), "letter"), gp::Calibration{});
    const gp::Calibration kept = gp::ReadCalibration(CalibrationFile(config), "shrinking");
    EXPECT_NEAR(kept.across, 1 / 0.98, 1e-3);
    EXPECT_NEAR(kept.down, 1 / 0.99, 1e-3);

    // Reset: as drawn again.
    const e2e::ProbeRun reset =
        q.Run("letter", QStringList{"calibrate", "printer=shrinking", "reset=1", "--"} + halfCube, config.path());
    EXPECT_TRUE(reset.output.contains("AFTER: Not calibrated: pages sent to \"shrinking\" print as drawn."))
        << reset.output.toStdString();
    ASSERT_EQ(reset.jobs.size(), 1u) << reset.output.toStdString();
    ExpectSquares(reset.jobs[0], 0.980, 0.990);
    EXPECT_EQ(gp::ReadCalibration(CalibrationFile(config), "shrinking"), gp::Calibration{});
}

// What the measure box refuses, each naming its field, and what it takes.
TEST(Calibration, MeasuresOutsideTheSquaresOfAPrinterTenPercentOffAreRefused) {
    const struct {
        const char* typed;
        double factor;  // 0: refused
        const char* says;
    } cases[] = {
        {"9.8 cm", 10 / 9.8, nullptr},
        {"98 mm", 10 / 9.8, nullptr},
        {"4 15/16 in", 5 / (4 + 15 / 16.0), nullptr},
        {"5.1", 5 / 5.1, nullptr},  // a plain number is inches: the 5 in square
        {"10,2 cm", 10 / 10.2, nullptr},
        {"9.091 cm", 10 / 9.091, nullptr},
        {"11.111 cm", 10 / 11.111, nullptr},
        {"9.09 cm", 0, "from 9.091 to 11.111 cm"},
        {"11.2 cm", 0, "the 5 in square from 4.546 to 5.555 in"},
        {"12 cm", 12.7 / 12, nullptr},  // the 5 in square, measured in cm
        {"14.2 cm", 0, "from 9.091 to 11.111 cm"},
        {"8", 0, "measure across, \"8\","},
        {"0 cm", 0, "measure across, \"0 cm\","},
        {"-9.8 cm", 0, "measure across"},
        {"9.8 cms", 0, "The measure across must be a number of inches or a length with its unit"},
        {"", 0, "not an empty field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const gp::MeasuredSide side = gp::ReadMeasuredSide(QString::fromUtf8(c.typed), "measure across");
        if (c.factor == 0) {
            EXPECT_FALSE(side.factor.has_value()) << *side.factor;
            EXPECT_TRUE(side.refusal.contains(QString::fromUtf8(c.says))) << side.refusal.toStdString();
        } else {
            ASSERT_TRUE(side.factor.has_value()) << side.refusal.toStdString();
            EXPECT_NEAR(*side.factor, c.factor, 1e-9);
            EXPECT_GE(*side.factor, gp::kLeastFactor);
            EXPECT_LE(*side.factor, gp::kMostFactor);
        }
    }
}

// A measure refused in the box is said, and its field keeps the focus; the
// box stays open and nothing is kept.
TEST(Calibration, TheMeasureBoxSaysWhichFieldIsRefused) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config;
    const struct {
        const char *across, *down, *field, *says;
    } cases[] = {
        {"9.8 cm", "15 cm", "txtDown", "The measure down, \"15 cm\", is too far from"},
        {"8 cm", "9.9 cm", "txtAcross", "The measure across, \"8 cm\", is too far from"},
        {"9.8 cm", "abc", "txtDown", "The measure down must be a number of inches"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const e2e::ProbeRun r = q.Run("letter",
                                      {"calibrate", "printer=shrinking", QStringLiteral("across=") + c.across,
                                       QStringLiteral("down=") + c.down},
                                      config.path());
        ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
        EXPECT_TRUE(r.messages()[0].startsWith(c.says)) << r.messages()[0].toStdString();
        EXPECT_EQ(r.titles(), QStringList{"Calibrate"});
        EXPECT_TRUE(r.output.contains(QStringLiteral("REFUSED, FOCUS ON: ") + c.field + "\n")) << r.output.toStdString();
        EXPECT_EQ(gp::ReadCalibration(CalibrationFile(config), "shrinking"), gp::Calibration{});
    }
}

// Pages are drawn on the printable area shrunk by the factors, so that
// scaled they fill it and no line is pushed off it: a page too large for
// the shrunk area is refused by its own check, naming its field and the
// size that fits; one that fits prints.
TEST(Calibration, APageTooLargeForTheCalibratedAreaIsRefusedByItsOwnCheck) {
    auto& q = e2e::PrintQueue::Shared();
    const struct {
        double across, down;
        QStringList page;
        const char* refusal;  // nullptr: printed
    } cases[] = {
        {1, 1, {"halfcube", "txtLeng=2.3"}, nullptr},
        {0.95, 0.95, {"halfcube", "txtLeng=2.3"}, nullptr},
        {1.10, 1.10, {"halfcube", "txtLeng=2.3"},
         "A side length of \"2.3\" does not fit this paper. The largest side length that prints a whole net on it "
         "is 2.128 inches."},
        {1.10, 1.10, {"rhombicube", "txtLeng=1.9"}, "The largest side length that prints a whole net on it is 1.818"},
        {1.10, 1.10, {"triangle"}, nullptr},
        {1.10, 1.10, {"ruler"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.page.join(' ') + QStringLiteral(" at %1 x %2").arg(c.across).arg(c.down)).toStdString());
        QTemporaryDir config;
        if (c.across != 1) ASSERT_TRUE(gp::WriteCalibration(CalibrationFile(config), "shrinking", {c.across, c.down}));
        const e2e::ProbeRun r = q.Run("shrinking", c.page, config.path());
        if (!c.refusal) {
            EXPECT_TRUE(r.messages().isEmpty()) << r.output.toStdString();
            EXPECT_EQ(r.jobs.size(), 1u);
        } else {
            EXPECT_TRUE(r.jobs.empty());
            ASSERT_EQ(r.messages().size(), 1) << r.output.toStdString();
            EXPECT_TRUE(r.messages()[0].contains(c.refusal)) << r.messages()[0].toStdString();
        }
    }
}

// Across is across the paper and down is down it, scaled about the
// printable area's top-left corner: the ruler page's squares as the job
// sent to a printer that changes nothing has them.
TEST(Calibration, FactorsScaleTheJobAcrossAndDownAboutTheAreasCorner) {
    auto& q = e2e::PrintQueue::Shared();
    QTemporaryDir config;
    ASSERT_TRUE(gp::WriteCalibration(CalibrationFile(config), "letter", {1.08, 0.92}));
    // The system's default printer, calibrated: the strip learns its name
    // from the job. A page looked at first is drawn and sent alike.
    const e2e::ProbeRun r = q.Run("letter", {"shown", "--", "ruler"}, config.path());
    ASSERT_EQ(r.jobs.size(), 1u) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("NOTICE: Sent to the printer \"letter\", 1 copy, calibrated.\n")) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("STRIP: To: the system's default printer, 1 copy, calibrated\n"))
        << r.output.toStdString();
    const e2e::ProbeRun previewed = q.Run("letter", {"preview", "--", "ruler"}, config.path());
    ASSERT_EQ(previewed.jobs.size(), 1u) << previewed.output.toStdString();
    EXPECT_TRUE(previewed.output.contains("The printer is calibrated: the page is drawn on the printable area made "
                                          "smaller by its factors and prints 8.00 % larger across and 8.00 % smaller "
                                          "down"))
        << previewed.output.toStdString();
    for (const e2e::ProbeRun* run : {&r, &previewed}) {
        const QImage img = e2e::RenderPage(run->jobs[0].pdfPath, kDpi);
        const double inset = (5 - 10 / 2.54) / 2;  // the 10 cm square within the 5 in one
        for (const bool vertical : {true, false}) {
            SCOPED_TRACE(vertical ? "across" : "down");
            const double f = vertical ? 1.08 : 0.92;
            const std::vector<double> edges = LineCentres(InkPerLine(img, vertical), [f](const LineInk& l) {
                return l.longest >= 2 * kDpi * f && l.longest <= 6 * kDpi * f;
            });
            ASSERT_EQ(edges.size(), 4u);
            // The 5 in square starts 180 twips right of the area's left edge,
            // or 2800 below its top; the area starts a quarter inch in.
            const double start = vertical ? 180 / 1440.0 : 2800 / 1440.0;
            const double want[] = {start, start + inset, start + 5 - inset, start + 5};
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(edges[i] / kDpi, 0.25 + want[i] * f, kDot) << "edge " << i;
        }
    }
    EXPECT_TRUE(r.jobs[0].text.contains("Measure the rulers")) << "the text is on the page";

    // A landscape page lies turned on the paper: across the paper is down
    // the page. The multiplication table's grid, against the same printed
    // as drawn: its first line and its pitch, from the area's corner.
    QTemporaryDir plain;
    const e2e::ProbeRun drawn = q.Run("letter", {"table"}, plain.path());
    const e2e::ProbeRun turned = q.Run("letter", {"table"}, config.path());
    ASSERT_EQ(drawn.jobs.size(), 1u) << drawn.output.toStdString();
    ASSERT_EQ(turned.jobs.size(), 1u) << turned.output.toStdString();
    EXPECT_EQ(turned.jobs[0].paperPoints, QSizeF(792, 612));
    const QImage asDrawn = e2e::RenderPage(drawn.jobs[0].pdfPath, kDpi), scaled = e2e::RenderPage(turned.jobs[0].pdfPath, kDpi);
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "across the page" : "down the page");
        const double f = vertical ? 0.92 : 1.08;
        const auto grid = [vertical](const QImage& img) {
            return LineCentres(InkPerLine(img, vertical), [](const LineInk& l) { return l.longest >= 3 * kDpi; });
        };
        const std::vector<double> a = grid(asDrawn), b = grid(scaled);
        ASSERT_GE(a.size(), 5u);
        ASSERT_GE(b.size(), 5u);
        EXPECT_NEAR(b[0] - 150, (a[0] - 150) * f, 1.0);
        EXPECT_NEAR((b[4] - b[0]) / 4, (a[4] - a[0]) / 4 * f, 0.5);
    }
}

// Written and read back at once, over and over: each read sees the factors
// just written (the file is replaced whole, in the same size, within one
// tick of the clock), and another printer's stay as they were.
TEST(CalibrationSettings, FactorsWrittenAreTheFactorsReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("calibration.conf");
    ASSERT_TRUE(gp::WriteCalibration(path, "a4", {1.01, 0.97}));
    for (const double f : {0.98, 1.02}) {
        ASSERT_TRUE(gp::WriteCalibration(path, "letter", {f, f}));
        EXPECT_EQ(gp::ReadCalibration(path, "letter"), (gp::Calibration{f, f}));
    }
    EXPECT_EQ(gp::ReadCalibration(path, "a4"), (gp::Calibration{1.01, 0.97}));
    EXPECT_EQ(gp::ReadCalibration(path, "fitting"), gp::Calibration{});
    // Back to none: that printer's entry goes, the other's stays.
    ASSERT_TRUE(gp::WriteCalibration(path, "letter", {}));
    EXPECT_EQ(gp::ReadCalibration(path, "letter"), gp::Calibration{});
    EXPECT_EQ(gp::ReadCalibration(path, "a4"), (gp::Calibration{1.01, 0.97}));
}

// A file that holds factors out of range, or half an entry, calibrates
// nothing: the page prints as drawn.
TEST(CalibrationSettings, FactorsNotOfOursCalibrateNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("calibration.conf");
    const char* files[] = {
        "[calibration]\n1\\printer=letter\n1\\across=1.2\n1\\down=1\n",
        "[calibration]\n1\\printer=letter\n1\\across=0.5\n1\\down=0.99\n",
        "[calibration]\n1\\printer=letter\n1\\across=1.01\n",
        "[calibration]\n1\\printer=letter\n1\\across=abc\n1\\down=1.01\n",
        "[calibration]\n1\\printer=letter\n1\\across=nan\n1\\down=1.01\n",
        "\xff\xfe garbage",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        support::WriteFile(path, text);
        EXPECT_EQ(gp::ReadCalibration(path, "letter"), gp::Calibration{});
    }
    support::WriteFile(path, "[calibration]\n1\\printer=letter\n1\\across=1.01\n1\\down=0.99\n");
    EXPECT_EQ(gp::ReadCalibration(path, "letter"), (gp::Calibration{1.01, 0.99}));
}
