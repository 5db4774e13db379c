/*
 * Turns typed text into numbers and lengths, and twips back into text. Reading goes in stages: a
 * decimal comma becomes a point, scanNumber collects the digits exactly, the rest of the text is
 * checked, and valueOf rounds to a double once, at the end. Writing leans on reading: pointNumber
 * and LengthName try candidate numbers through ReadLength and choose by the twips these give, so a
 * change to the parser also changes the texts. The language's decimal sign goes in last, after the
 * arithmetic is done.
 */
#include "pages/core/lengths.h"

#include "pages/core/dialogs.h"
#include "pages/core/messages.h"
#include "pages/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gp {

namespace {

// A typed number held exactly: (digits x 10^exponent) / denominator.
struct Exact {
    bool negative = false;
    std::string digits;  // a whole number, most significant first
    long exponent = 0;
    // Differs from 1 only for a typed fraction, and then has at most nine digits and is not 0.
    std::uint64_t denominator = 1;
};

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0x00A0); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A run of digits at i; false when there is none.
bool scanDigits(const QString& s, qsizetype& i, std::string& out) {
    const qsizetype start = i;
    while (i < s.size() && isDigit(s[i])) out += char(s[i++].unicode());
    return i > start;
}

void skipBlanks(const QString& s, qsizetype& i) {
    while (i < s.size() && isBlank(s[i])) ++i;
}

// Fractions are typed with small whole numbers; past nine digits a part
// would not be a simple fraction, and the arithmetic stays in 64 bits.
std::optional<std::uint64_t> smallWhole(const std::string& d) {
    // The text must hold at least one digit, as stoull throws on an empty one.
    if (d.size() > 9) return std::nullopt;
    return std::stoull(d);
}

// "&H3C" and "&O17", hexadecimal and octal whole numbers as Val reads them
// (no sign before them); i is left past the digits.
std::optional<Exact> scanBased(const QString& s, qsizetype& i) {
    // The caller has made sure that a character follows the "&".
    const char16_t k = s[i + 1].toUpper().unicode();
    const unsigned base = k == u'H' ? 16 : k == u'O' ? 8 : 0;
    if (base == 0) return std::nullopt;
    qsizetype j = i + 2;
    unsigned __int128 v = 0;
    double beyond = 0;  // once past 128 bits, far beyond every field's range
    bool past = false;
    for (; j < s.size(); ++j) {
        const char16_t c = s[j].toUpper().unicode();
        const unsigned d = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'A' && c <= u'F' ? c - u'A' + 10 : 99;
        if (d >= base) break;
        // Tested before multiplying, because the 128-bit value would wrap round silently. From
        // here on a double carries the number, which keeps its size but not its last digits.
        if (!past && v > (~(unsigned __int128)0 - d) / base) {
            past = true;
            beyond = double(v);
        }
        if (past) beyond = beyond * base + d;
        else v = v * base + d;
    }
    // "&H" with no digit after it is no number, and i stays where it was.
    if (j == i + 2) return std::nullopt;
    i = j;
    Exact e;
    if (past) {
        // Infinity has no digits to print, so a huge exponent takes its place and valueOf makes it
        // infinite again.
        if (std::isinf(beyond)) {
            e.digits = "1";
            e.exponent = 1000000;
        } else {
            // The largest double has 309 digits before the point, so the text fits.
            char digits[400];
            std::snprintf(digits, sizeof digits, "%.0f", beyond);
            e.digits = digits;
        }
        return e;
    }
    do e.digits.insert(e.digits.begin(), char('0' + int(v % 10)));
    while ((v /= 10) != 0);
    return e;
}

// The number at the start of s (after any blanks); i is left past it.
std::optional<Exact> scanNumber(const QString& s, qsizetype& i) {
    Exact e;
    skipBlanks(s, i);
    if (i + 1 < s.size() && s[i] == u'&') return scanBased(s, i);
    // The sign covers a whole mixed number: "-1 1/2" is -1.5.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) e.negative = s[i++] == u'-';
    std::string whole;
    const bool hasWhole = scanDigits(s, i, whole);
    // A fraction, "3/4", or a whole number and a fraction, "1 1/2".
    if (hasWhole) {
        qsizetype j = i;
        skipBlanks(s, j);
        std::string top = whole, bottom;
        std::optional<std::uint64_t> mixed;
        // More digits after a blank may begin a mixed number, so k looks ahead and j moves only
        // once a slash is found. In "1 2" there is none: i stays just after the 1, and the callers
        // refuse the text for what is left.
        if (j > i && j < s.size() && isDigit(s[j])) {
            qsizetype k = j;
            std::string second;
            scanDigits(s, k, second);
            skipBlanks(s, k);
            if (k < s.size() && s[k] == u'/') {
                mixed = smallWhole(whole);
                if (!mixed) return std::nullopt;
                top = second;
                j = k;
            }
        }
        if (j < s.size() && s[j] == u'/') {
            ++j;
            skipBlanks(s, j);
            if (!scanDigits(s, j, bottom)) return std::nullopt;
            const auto n = smallWhole(top), d = smallWhole(bottom);
            if (!n || !d || *d == 0) return std::nullopt;
            // "1 1/2" gives 1 x 2 + 1 = 3 over 2. With parts of at most nine digits the sum stays
            // near 10^18, within 64 bits.
            e.digits = std::to_string(mixed.value_or(0) * *d + *n);
            e.denominator = *d;
            i = j;
            return e;
        }
    }
    std::string fraction;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        scanDigits(s, i, fraction);
    }
    // "5." and ".5" are numbers; a lone point or sign is not.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // "1.25" is held as 125 x 10^-2.
    e.digits = whole + fraction;
    e.exponent = -long(fraction.size());
    // An exponent only when digits follow the e (or D, as in "4.2D+00"):
    // "2e3", not "2em".
    if (i + 1 < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype k = i + 1;
        bool down = false;
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) down = s[k++] == u'-';
        std::string exp;
        if (scanDigits(s, k, exp)) {
            // Past a few hundred places every double is 0 or infinite anyway.
            const long v = exp.size() > 6 ? 1000000 : std::stol(exp);
            e.exponent += down ? -v : v;
            i = k;
        }
    }
    return e;
}

// The text with a decimal comma read as a point: only where it holds
// exactly one comma and no point ("1,000.5" is no number).
std::optional<QString> withPoint(const QString& text) {
    const qsizetype commas = text.count(u',');
    if (commas == 0) return text;
    if (commas > 1 || text.contains(u'.')) return std::nullopt;
    // One comma is a decimal sign even before three digits, so "1,000" is 1.
    return QString(text).replace(u',', u'.');
}

// The double nearest (e x multiplier / divisor).
double valueOf(const Exact& e, std::uint64_t multiplier, std::uint64_t divisor) {
    const long exponent = std::clamp(e.exponent, -100000L, 100000L);
    std::string digits = e.digits;
    // At most 999999999 x 127, so q fits 64 bits and ten times a remainder fits 128.
    const std::uint64_t q = e.denominator * divisor;
    if (multiplier != 1) {
        std::string product;
        unsigned __int128 carry = 0;
        // Multiplies from the last digit up, so product grows backwards and is turned round
        // afterwards. For 2.54 cm, held as 254 x 10^-2, the multiplier 50 gives 12700; divided by
        // 127 that is 100, and 100 x 10^-2 is exactly 1 inch.
        for (size_t k = digits.size(); k-- > 0;) {
            carry += (unsigned __int128)(digits[k] - '0') * multiplier;
            product += char('0' + int(carry % 10));
            carry /= 10;
        }
        for (; carry; carry /= 10) product += char('0' + int(carry % 10));
        digits.assign(product.rbegin(), product.rend());
    }
    std::string text;
    if (q == 1) {
        text = digits;
    } else {
        // Long division, then enough places past the point that the double
        // nearest the quotient is the double nearest the exact value.
        unsigned __int128 rest = 0;
        for (char c : digits) {
            rest = rest * 10 + (c - '0');
            text += char('0' + int(rest / q));
            rest %= q;
        }
        text += '.';
        // Stops early when the division comes out even; 1/3 runs through all 60 places.
        for (int k = 0; k < 60 && rest != 0; ++k) {
            rest *= 10;
            text += char('0' + int(rest / q));
            rest %= q;
        }
    }
    text = (e.negative ? "-" : "") + text + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

struct UnitOf {
    Unit unit;
    std::uint64_t multiplier, divisor;  // inches per unit: 1, 50/127, 5/127
};

// Gets everything after the number, so trailing text that is no known unit makes the whole length
// unreadable.
std::optional<UnitOf> unitAfter(const QString& rest) {
    const QString u = rest.trimmed().toLower();
    if (u.isEmpty() || u == u"in" || u == u"inch" || u == u"inches" || u == u"\"" || u == QChar(0x2033) ||
        u == QChar(0x201D))
        return UnitOf{Unit::Inch, 1, 1};
    // 2.54 is 127/50, which lets valueOf convert with whole numbers alone.
    if (u == u"cm") return UnitOf{Unit::Centimetre, 50, 127};
    if (u == u"mm") return UnitOf{Unit::Millimetre, 5, 127};
    return std::nullopt;
}

// A number of the unit written to `decimals` places, without trailing zeros.
QString numberText(long long steps, int decimals) {
    QString t = QString::number(double(steps) / std::pow(10.0, decimals), 'f', decimals);
    // Only zeros after a point may go, or 100 at no decimals would become 1. At three places 1500
    // gives "1.500" and then "1.5", and 2000 ends as "2".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    return t;
}

// Dereferences without a check: number must be plain digits with a point, and each suffix must be
// one that unitAfter knows.
double readsAs(const QString& number, Unit u, int perInch) {
    return ReadLength(number + u' ' + UnitSuffix(u))->twips(perInch);
}

// At 1440 twips to the inch, 0.01 mm and 0.001 cm are about 0.57 twip, but 0.001 inch is 1.44, so
// some twip counts have no inch number of three places.
int finestPlaces(Unit u) { return u == Unit::Millimetre ? 2 : 3; }

} // namespace

// Rounds down: 0.128 cm is about 72.57 twips and counts as 72.
double Length::twips(int perInch) const { return Int(inches * perInch); }

// A huge exponent such as "1e999" gives infinity, not nothing, so callers must check the range
// themselves.
std::optional<double> ReadNumber(const QString& text) {
    const std::optional<QString> s = withPoint(text);
    if (!s) return std::nullopt;
    qsizetype i = 0;
    const std::optional<Exact> e = scanNumber(*s, i);
    skipBlanks(*s, i);
    if (!e || i != s->size()) return std::nullopt;
    return valueOf(*e, 1, 1);
}

std::optional<Length> ReadLength(const QString& text) {
    const std::optional<QString> s = withPoint(text);
    if (!s) return std::nullopt;
    qsizetype i = 0;
    const std::optional<Exact> e = scanNumber(*s, i);
    if (!e) return std::nullopt;
    const std::optional<UnitOf> u = unitAfter(s->mid(i));
    if (!u) return std::nullopt;
    return Length{valueOf(*e, u->multiplier, u->divisor), u->unit};
}

QString Quoted(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return Messages::tr("an empty field");
    return Messages::tr("\"%1\"").arg(t.length() > 20 ? t.left(20) + QStringLiteral("...") : t);
}

// Both texts go in through one arg call, which fills the places in a single pass, so a "%2" inside
// the first is not taken for a place.
QString NotALength(const QString& what, const QString& typed) {
    return Messages::tr("The %1 must be a number of inches or a length with its unit, such as 1.5, 1 1/2, "
                        "4 cm or 30 mm, not %2.")
        .arg(what, Quoted(typed));
}

QString NotANumber(const QString& what, const QString& typed, const QString& example) {
    return Messages::tr("The %1 must be a number such as %2, not %3.").arg(what, example, Quoted(typed));
}

QString MustBe(const QString& what, const QString& kind, const QString& typed) {
    return Messages::tr("The %1 must be %2, not %3.").arg(what, kind, Quoted(typed));
}

// Refuses only text that is no length; zero and negative lengths pass, and their range is left to
// the caller.
std::optional<Length> ReadLengthField(const QString& text, const QString& what, const QString& title) {
    std::optional<Length> l = ReadLength(text);
    if (!l) MsgBox(NotALength(what, text), kCritical, title);
    return l;
}

QString UnitWord(Unit u, bool plural) {
    switch (u) {
    case Unit::Centimetre: return Messages::tr("cm");
    case Unit::Millimetre: return Messages::tr("mm");
    case Unit::Inch: break;
    }
    return plural ? Messages::tr("inches") : Messages::tr("inch");
}

double UnitsPerInch(Unit u) { return u == Unit::Inch ? 1.0 : u == Unit::Centimetre ? 2.54 : 25.4; }

QString UnitSuffix(Unit u) {
    return u == Unit::Inch ? QStringLiteral("in") : u == Unit::Centimetre ? QStringLiteral("cm") : QStringLiteral("mm");
}

QString UnitName(Unit u) { return u == Unit::Inch ? Messages::tr("in") : UnitWord(u); }

// LengthNumber with a decimal point, as ReadLength reads it.
static QString pointNumber(int twips, bool roundUp, Unit u, int perInch, int decimals) {
    if (decimals < 0) decimals = finestPlaces(u);
    const double scale = std::pow(10.0, decimals);
    auto reads = [&](long long k) { return readsAs(numberText(k, decimals), u, perInch); };
    // Only a first guess, which the loops below correct by reading candidates back. For 72 twips
    // in cm it lies at about 127. Rounding up settles on 0.127, since 0.126 reads as 71; rounding
    // down goes on to 0.128, which still reads as 72, while 0.129 reads as 73.
    long long k = std::llround(std::ceil(twips * UnitsPerInch(u) / perInch * scale));
    if (roundUp) {
        while (reads(k) < twips) ++k;
        while (k > 1 && reads(k - 1) >= twips) --k;
    } else {
        while (reads(k + 1) <= twips) ++k;
        while (k > 0 && reads(k) > twips) --k;
    }
    return numberText(k, decimals);
}

QString LengthNumber(int twips, bool roundUp, Unit u, int perInch, int decimals) {
    return LocalNumber(pointNumber(twips, roundUp, u, perInch, decimals));
}

static QString withWord(const QString& number, Unit u) {
    const double v = number.toDouble();
    return LocalNumber(number) + u' ' + UnitWord(u, !(v > 0 && v <= 1));
}

QString LengthWords(int twips, bool roundUp, Unit u, int perInch, int decimals) {
    return withWord(pointNumber(twips, roundUp, u, perInch, decimals), u);
}

// The least end rounds up and the greatest down, so that either number, typed as shown, is still
// within the range.
QString LengthRangeText(int leastTwips, int mostTwips, Unit u, int perInch) {
    return Messages::tr("from %1 to %2")
        .arg(LengthNumber(leastTwips, true, u, perInch), LengthWords(mostTwips, false, u, perInch));
}

QString MostLengthWords(Unit u, int perInch) {
    // At 1440 to the inch, 22.75 inches read as 32760 twips, while 22.76 would read as 32774 and
    // pass the limit.
    return LengthWords(32767, false, u, perInch, u == Unit::Millimetre ? 1 : 2);
}

QString LengthName(int twips, Unit u, int perInch) {
    const double exact = twips * UnitsPerInch(u) / perInch;
    // Tries the fewest places first. 1417 twips are about 2.499 cm: "2" reads as 1133, then "2.5"
    // reads as 1417 and is taken.
    for (int d = 0; d <= finestPlaces(u); ++d) {
        const QString t = numberText(std::llround(exact * std::pow(10.0, d)), d);
        if (readsAs(t, u, perInch) == twips) return LocalNumber(t) + u' ' + UnitName(u);
    }
    // Reached when no rounded candidate reads back exactly. 3 twips in inches is such a case:
    // 0.002 reads as 2 and 0.003 as 4, so the name is "0.002 in".
    return LengthNumber(twips, false, u, perInch) + u' ' + UnitName(u);
}

} // namespace gp
