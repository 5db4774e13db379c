#include "pages/core/lengths.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gp;

TEST(Lengths, ReadAsTheInchValueTheyStandFor) {
    // inches: what the text means, as the quotient of two whole numbers
    // (rounded once); twips: the whole part at 1440 and 800 an inch, which
    // must be what typing that inch value gives.
    const struct {
        const char* text;
        double inches;
        Unit unit;
        double per = 1;
    } cases[] = {
        {"1", 1, Unit::Inch},           {"1 in", 1, Unit::Inch},         {"1\"", 1, Unit::Inch},
        {"1 IN", 1, Unit::Inch},        {"2 inches", 2, Unit::Inch},     {"1\u2033", 1, Unit::Inch},
        {"2.54 cm", 1, Unit::Centimetre}, {"2.54cm", 1, Unit::Centimetre}, {"25.4mm", 1, Unit::Millimetre},
        {"25.4 MM", 1, Unit::Millimetre}, {"7.62 cm", 3, Unit::Centimetre}, {"76.2 mm", 3, Unit::Millimetre},
        {"1,5", 1.5, Unit::Inch},       {" 1.5 ", 1.5, Unit::Inch},      {"1/2", 0.5, Unit::Inch},
        {"1 1/2", 1.5, Unit::Inch},     {"3/4 in", 0.75, Unit::Inch},    {"3 / 4", 0.75, Unit::Inch},
        {"-1 1/2", -1.5, Unit::Inch},   {".5", 0.5, Unit::Inch},         {"5.", 5, Unit::Inch},
        {"+2", 2, Unit::Inch},          {"0,29", 0.29, Unit::Inch},      {"1e1", 10, Unit::Inch},
        {"1,27 cm", 0.5, Unit::Centimetre}, {"12 1/2 mm", 125, Unit::Millimetre, 254},
        {"-1 cm", -50, Unit::Centimetre, 127},  {"1 cm", 50, Unit::Centimetre, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto l = ReadLength(QString::fromUtf8(c.text));
        ASSERT_TRUE(l.has_value());
        const double inches = c.inches / c.per;
        EXPECT_EQ(l->unit, c.unit);
        EXPECT_EQ(l->inches, inches);
        EXPECT_EQ(l->twips(1440), std::floor(inches * 1440));
        EXPECT_EQ(l->twips(800), std::floor(inches * 800));
    }
    // The one the cut-down rule is known by: 0.29 inch is 231 preview twips,
    // not 232, however it is written.
    EXPECT_EQ(ReadLength("0,29")->twips(800), 231);
    EXPECT_EQ(ReadLength("0.29 in")->twips(800), 231);
}

TEST(Lengths, TextThatIsNotWhollyALengthIsNone) {
    for (const char* text : {"", "  ", "2 feet", "12abc", "1.5.2", "1,000.5", "1,5,0", "1.5,2", "abc", "&H3CX",
                             "1/0", "1/", "/2", "1 1/", "1.5/2", "1 2", "cm", "1 c m", "2 cmm", "1e", "2 in in",
                             "1 1/2 3", "-", ".", "1--2", "1/2/3", "12345678901/2"}) {
        EXPECT_FALSE(ReadLength(QString::fromUtf8(text)).has_value()) << text;
        EXPECT_FALSE(ReadNumber(QString::fromUtf8(text)).has_value()) << text;
    }
    // A plain number takes no unit.
    for (const char* text : {"1 in", "2.54 cm", "3\"", "4mm"}) EXPECT_FALSE(ReadNumber(text).has_value()) << text;
    EXPECT_EQ(ReadNumber(" 1,5 "), 1.5);
    EXPECT_EQ(ReadNumber("1 1/2"), 1.5);
    EXPECT_EQ(ReadNumber("-7"), -7);
}

// What Val reads besides plain decimals: "&H" and "&O" whole numbers and
// exponents after E or D, as numbers and as lengths; text after them is
// still refused.
TEST(Lengths, HexadecimalOctalAndExponentsReadAsValReadsThem) {
    const struct { const char* text; double value; } numbers[] = {
        {"&H3C", 60}, {"&h3c", 60}, {" &HFFFF ", 65535}, {"&O17", 15}, {"&o777", 511}, {"&H0", 0},
        {"1.5E2", 150}, {"4.2D+00", 4.2}, {"4.200000D+00", 4.2}, {"4,2d-1", 0.42}, {"25D-1", 2.5},
        {"&H7FFF", 32767}, {"&H1000000000000000000000000000000000", 0x1p132},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadNumber(c.text), c.value);
        const auto l = ReadLength(c.text);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->inches, c.value);
        EXPECT_EQ(l->unit, Unit::Inch);
    }
    EXPECT_EQ(ReadLength("&H10 cm")->inches, ReadLength("16 cm")->inches);
    EXPECT_EQ(ReadLength("&H10 cm")->unit, Unit::Centimetre);
    EXPECT_EQ(ReadLength("4.2D+00 in")->inches, 4.2);
    EXPECT_EQ(ReadLength("1.5E1mm")->unit, Unit::Millimetre);
    EXPECT_TRUE(std::isinf(*ReadNumber(QStringLiteral("&H") + QString(400, u'F'))));
    for (const char* text : {"&H", "&O", "&O8", "&HG", "-&H10", "+&O7", "& H10", "&X10", "&H3C.5", "&H1/2", "&H1 1/2",
                             "1.5E2x", "4.2D+", "4.2D", "1D2D3", "&H3C degrees", "&O17 in in"}) {
        EXPECT_FALSE(ReadNumber(text).has_value()) << text;
        EXPECT_FALSE(ReadLength(text).has_value()) << text;
    }
}

TEST(Lengths, CentimetresGiveTheDoubleNearestTheirExactInches) {
    // 1 cm is 50/127 inch: the reading must be that quotient rounded once,
    // as if the inches had been typed, for every hundredth of a centimetre.
    for (int h = 1; h <= 5000; ++h) {
        const QString text = QString::number(h / 100.0, 'f', 2) + QStringLiteral(" cm");
        const long double exact = (long double)h * 50 / (127 * 100);
        const double got = ReadLength(text)->inches;
        EXPECT_LE(std::fabs((long double)got - exact), std::fabs((long double)std::nextafter(got, 0.0) - exact))
            << text.toStdString();
        EXPECT_LE(std::fabs((long double)got - exact), std::fabs((long double)std::nextafter(got, 99.0) - exact))
            << text.toStdString();
    }
    // Every multiple of 2.54 cm is a whole number of inches, exactly.
    for (int n = 1; n <= 200; ++n) {
        const QString cm = QString::number(n * 254) + QStringLiteral("e-2cm");
        EXPECT_EQ(ReadLength(cm)->inches, n) << n;
        EXPECT_EQ(ReadLength(QString::number(n * 254) + QStringLiteral("e-1 mm"))->inches, n) << n;
    }
}

TEST(Lengths, BoundsAreWrittenInTheUnitAndReadBackOnTheirSide) {
    const Unit units[] = {Unit::Inch, Unit::Centimetre, Unit::Millimetre};
    for (Unit u : units)
        for (int perInch : {800, 1440})
            for (int twips : {1, 2, 36, 72, 231, 1007, 1417, 1440, 5760, 32767}) {
                SCOPED_TRACE(QStringLiteral("%1 twips at %2, %3").arg(twips).arg(perInch).arg(UnitName(u)).toStdString());
                const QString least = LengthNumber(twips, true, u, perInch);
                const QString most = LengthNumber(twips, false, u, perInch);
                auto reads = [&](const QString& n) { return ReadLength(n + UnitName(u))->twips(perInch); };
                EXPECT_GE(reads(least), twips);
                EXPECT_LE(reads(most), twips);
                const QString name = LengthName(twips, u, perInch);
                EXPECT_TRUE(name.endsWith(u' ' + UnitName(u))) << name.toStdString();
                // Exactly, unless no text of the finest step reads so (an inch
                // in thousandths is 1.44 twips): then the one just below.
                EXPECT_LE(ReadLength(name)->twips(perInch), twips) << name.toStdString();
                EXPECT_GE(ReadLength(name)->twips(perInch), twips - 1) << name.toStdString();
            }
    EXPECT_EQ(LengthWords(72, true, Unit::Inch), "0.05 inch");
    EXPECT_EQ(LengthWords(1440, true, Unit::Inch), "1 inch");
    EXPECT_EQ(LengthWords(13824, false, Unit::Inch), "9.6 inches");
    EXPECT_EQ(LengthWords(72, true, Unit::Centimetre), "0.127 cm");
    EXPECT_EQ(LengthWords(72, true, Unit::Millimetre), "1.27 mm");
    EXPECT_EQ(MostLengthWords(Unit::Inch), "22.75 inches");
    EXPECT_EQ(MostLengthWords(Unit::Centimetre), "57.79 cm");
    EXPECT_EQ(MostLengthWords(Unit::Millimetre), "577.9 mm");
    // Titles take the fewest places that still read as the length.
    EXPECT_EQ(LengthName(ReadLength("2.5 cm")->twips(), Unit::Centimetre), "2.5 cm");
    EXPECT_EQ(LengthName(ReadLength("1.5")->twips(), Unit::Inch), "1.5 in");
    EXPECT_EQ(LengthName(ReadLength("30 mm")->twips(), Unit::Millimetre), "30 mm");
}
