/*
 * Pins down the number rules: rounding and flooring into 16 and 32 bits, checked Integer
 * arithmetic, and conversion between text and numbers. Most tests walk a table of inputs and
 * results, with values placed right at the limits. Failures are compared by the message that
 * `errorOf` gives for the callable it is handed, so an operation expected to fail is wrapped in a
 * lambda.
 */
#include "pages/core/numbers.h"
#include "pages/core/runtime_error.h"
#include "support/run_time_error.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>

using namespace gp;

// A half goes to the even neighbour before the range counts, so the limits are not symmetrical:
// -32768.5 becomes -32768 and fits, while 32767.5 becomes 32768 and overflows. 0.49999999999999994
// is the double just below a half; adding 0.5 and taking the floor would wrongly give 1.
TEST(Numbers, CIntRoundsHalvesToEvenWithinSixteenBits) {
    const struct { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.7, 3}, {-2.7, -3}, {32767.4, 32767}, {-32768.5, -32768}, {-32768.4, -32768},
        {32766.5, 32766}, {-32767.5, -32768}, {0.49999999999999994, 0}, {-0.49999999999999994, 0},
        {4.5000000000000009, 5}, {-0.0, 0}, {1e-300, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CInt(c.in).value(), c.out) << c.in;
    for (double bad : {32767.5, 32768.0, -32768.6, -40000.0, 1e300, -1e300, 4503599627370497.0, double(NAN),
                       double(INFINITY), -double(INFINITY)})
        EXPECT_EQ(errorOf([&] { CInt(bad); }), "Overflow") << bad;
}

TEST(Numbers, RoundingIgnoresTheFloatingPointRoundingMode) {
    // Whatever mode another library leaves set, halves still go to the even
    // neighbour, and the mode is left as it was.
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        SCOPED_TRACE(mode);
        std::fesetround(mode);
        EXPECT_EQ(CInt(2.5).value(), 2);
        EXPECT_EQ(CInt(-2.5).value(), -2);
        EXPECT_EQ(CInt(2.7).value(), 3);
        EXPECT_EQ(CInt(-2.2).value(), -2);
        EXPECT_EQ(CLng(81.5), 82);
        EXPECT_EQ(CLng(1e9 + 0.5), 1000000000);
        // Must come before the reset below, which keeps the changed mode from reaching later
        // tests.
        EXPECT_EQ(std::fegetround(), mode);
        std::fesetround(FE_TONEAREST);
    }
}

// Negative values go down, not towards zero: -0.5 gives -1. The product 0.29 * 800 falls just
// short of 232 in doubles, hence 231.
TEST(Numbers, FloorTakesTheIntegerBelow) {
    const struct { double in; double out; } cases[] = {
        {2.7, 2}, {-0.5, -1}, {-2.7, -3}, {-3.0, -3}, {0.29 * 800, 231}, {1.2345 * 800, 987},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.in), c.out) << c.in;
        EXPECT_EQ(FloorI(c.in).value(), c.out) << c.in;
    }
    EXPECT_EQ(FloorI(32767.9).value(), 32767);
    EXPECT_EQ(errorOf([] { FloorI(-32768.1); }), "Overflow") << "the floor lies below the range";
}

TEST(Numbers, SixteenBitOperationsOverflowPastTheirLimits) {
    const Integer max = 32767, min = -32768;
    // Evaluated from the left, so the subtraction makes room first; max + 1 on its own overflows.
    EXPECT_EQ((max - 1 + 1).value(), 32767);
    EXPECT_EQ((min + 1 - 1).value(), -32768);
    EXPECT_EQ((Integer(181) * 181).value(), 32761);
    EXPECT_EQ((-Integer(32767)).value(), -32767);
    // Each result is just outside the range: 182 * 181 is 32942, where 181 * 181 above is 32761
    // and fits; -min would be 32768, and so would 32000 + 768.
    const struct { const char* what; std::function<void()> op; } overflows[] = {
        {"max + 1", [&] { (void)(max + 1); }},
        {"min - 1", [&] { (void)(min - 1); }},
        {"182 * 181", [&] { (void)(Integer(182) * 181); }},
        {"-min", [&] { (void)(-min); }},
        {"+= past max", [&] { Integer x = 32000; x += Integer(768); }},
        {"from 32768", [&] { Integer x = 32768; (void)x; }},
        {"int * Integer", [&] { (void)(200 * Integer(200)); }},
    };
    for (const auto& o : overflows) EXPECT_EQ(errorOf(o.op), "Overflow") << o.what;
    // Cuts towards zero, unlike Int, which would take -3.5 down to -4.
    EXPECT_EQ(IntDiv(-7, 2).value(), -3);
    EXPECT_EQ(errorOf([] { IntDiv(1, 0); }), "Division by zero");
    EXPECT_EQ(errorOf([] { Div(1.0, 0.0); }), "Division by zero");
    EXPECT_DOUBLE_EQ(Integer(7) / Integer(2), 3.5) << "'/' on whole numbers divides in floating point";
}

// The tie rule again decides at the edges: 2147483647.5 goes up to the even 2147483648, which is
// too large, while -2147483648.5 goes to -2147483648 and fits.
TEST(Numbers, CLngRoundsIntoThirtyTwoBits) {
    EXPECT_EQ(CLng(81.5), 82);
    EXPECT_EQ(CLng(80.5), 80);
    EXPECT_EQ(CLng(100000.4), 100000);
    EXPECT_EQ(CLng(-2147483648.5), -2147483648);
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), "Overflow");
    EXPECT_EQ(errorOf([] { CLng(3e9); }), "Overflow");
}

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2 and
// "1e", with no exponent digits, gives 1. With nothing readable the result is 0, as for "- 3",
// where a blank follows the sign.
TEST(Numbers, ValReadsTheLeadingNumberAndNeverFails) {
    const struct { const char* text; double value; } cases[] = {
        {"  1.5in", 1.5}, {"-.5", -0.5}, {"1e3", 1000}, {"1D2", 100}, {"&HFF", 255}, {"&hff", 255},
        {"&O17", 15}, {"abc", 0}, {"", 0}, {"+", 0}, {"1.2.3", 1.2}, {"60.9", 60.9}, {".5", 0.5},
        {"+7", 7}, {"12abc", 12}, {"1e", 1}, {"2.5e-1x", 0.25}, {"\t3", 3}, {"- 3", 0}, {"&H", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Blanks around the number are allowed, but the whole text must be used: "0.5x" is an error here,
// not 0.5.
TEST(Numbers, StrictValRefusesWhatIsNotANumber) {
    EXPECT_DOUBLE_EQ(StrictVal(" 0.5 "), 0.5);
    EXPECT_DOUBLE_EQ(StrictVal("1e1"), 10);
    for (const char* bad : {"", "abc", "0.5x", "+", "1 2"})
        EXPECT_EQ(errorOf([&] { StrictVal(QString::fromLatin1(bad)); }), "Type mismatch") << bad;
}

// The blank stands where a minus sign would, and a zero before the decimal point is dropped, so
// 0.5 is " .5" and -0.5 is "-.5".
TEST(Numbers, StrWritesALeadingBlankForZeroAndMore) {
    const struct { double v; const char* text; } cases[] = {
        {6, " 6"}, {0, " 0"}, {-6, "-6"}, {1.5, " 1.5"}, {0.5, " .5"}, {-0.5, "-.5"},
        {3.99, " 3.99"}, {32767, " 32767"}, {-32768, "-32768"}, {1e16, " 1E+16"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.v), QString::fromLatin1(c.text)) << c.v;
    // Widened to double, 2.3f is about 2.29999995, and those digits must not show.
    EXPECT_EQ(Str(Single(2.3f)), " 2.3") << "a Single is written with its own precision";
    EXPECT_EQ(Str(Integer(59)), " 59");
}
