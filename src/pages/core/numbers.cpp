/*
 * Range-checks 16-bit values, rounds doubles to whole numbers, and turns text into numbers and
 * back. CInt and CLng both round through roundHalfEven and test the range before they cast. Val
 * and StrictVal both skip blanks and call scanNumber, and differ in how they treat text that is no
 * number or goes on after one. The Str overloads share formatNumber and differ in their
 * significant digits.
 */
#include "pages/core/numbers.h"

#include "pages/core/runtime_error.h"

#include <cmath>
#include <cstdlib>

namespace gp {

// The arithmetic operators work in long long, so a result arrives here whole: 200 * 200 comes in
// as 40000 and throws instead of wrapping.
std::int16_t Integer::check(long long v) {
    if (v < -32768 || v > 32767) throw RuntimeError::Overflow();
    return static_cast<std::int16_t>(v);
}

Integer IntDiv(Integer a, Integer b) {
    if (b.value() == 0) throw RuntimeError::DivisionByZero();
    // The quotient can leave the range too: -32768 / -1 is 32768, which the constructor refuses.
    return Integer(static_cast<long long>(a.value()) / b.value());
}

// Nearest whole number, halves to the even neighbour, whatever rounding mode
// is set. v must be finite. v - floor(v) is exact below 2^52, and above it
// every double is whole already.
static double roundHalfEven(double v) {
    const double f = std::floor(v);
    const double d = v - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    // An exact half: 2.5 has the even floor 2 and keeps it, 3.5 goes up to 4, and -2.5 goes from
    // -3 to -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

Integer CInt(double v) {
    // NaN would pass both range comparisons below, so it has to be stopped here.
    if (!std::isfinite(v)) throw RuntimeError::Overflow();
    const double r = roundHalfEven(v);
    // The rounded value is what counts: 32767.4 passes as 32767, 32767.5 becomes 32768 and throws.
    if (r < -32768.0 || r > 32767.0) throw RuntimeError::Overflow();
    return Integer(static_cast<long long>(r));
}

std::int32_t CLng(double v) {
    if (!std::isfinite(v)) throw RuntimeError::Overflow();
    const double r = roundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) throw RuntimeError::Overflow();
    return static_cast<std::int32_t>(r);
}

double Int(double v) { return std::floor(v); }

Integer FloorI(double v) { return CInt(std::floor(v)); }

double Div(double a, double b) {
    if (b == 0.0) throw RuntimeError::DivisionByZero();
    return a / b;
}

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

int digitOf(QChar c) {
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    // Larger than either base, so the digit loop stops here.
    return 99;
}

// Reads a number at position i of s; returns false when none starts there.
// On success i is just past the number.
bool scanNumber(const QString& s, qsizetype& i, double& out) {
    const qsizetype n = s.size();
    if (i + 1 < n && s[i] == u'&') {
        const QChar k = s[i + 1].toUpper();
        int base = 0;
        qsizetype j = i + 2;
        if (k == u'H') base = 16;
        else if (k == u'O') base = 8;
        if (base == 0) return false;
        double v = 0;
        qsizetype start = j;
        while (j < n && digitOf(s[j]) < base) v = v * base + digitOf(s[j++]);
        if (j == start) return false;
        out = v;
        i = j;
        return true;
    }
    QByteArray text;
    qsizetype j = i;
    if (j < n && (s[j] == u'+' || s[j] == u'-')) text += char(s[j++].unicode());
    int digits = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps the cast to char exact.
    while (j < n && s[j].isDigit() && s[j].unicode() < 128) { text += char(s[j++].unicode()); ++digits; }
    if (j < n && s[j] == u'.') {
        text += '.';
        ++j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) { text += char(s[j++].unicode()); ++digits; }
    }
    if (digits == 0) return false;
    if (j < n && QString("eEdD").contains(s[j])) {
        qsizetype k = j + 1;
        // strtod knows no "d" exponent, so each accepted letter becomes "e".
        QByteArray exp = "e";
        if (k < n && (s[k] == u'+' || s[k] == u'-')) exp += char(s[k++].unicode());
        int expDigits = 0;
        while (k < n && s[k].isDigit() && s[k].unicode() < 128) { exp += char(s[k++].unicode()); ++expDigits; }
        // An exponent without digits is left unread: "2e" gives 2 with i at the "e", so Val
        // returns 2 and StrictVal throws.
        if (expDigits > 0) { text += exp; j = k; }
    }
    out = std::strtod(text.constData(), nullptr);
    i = j;
    return true;
}

} // namespace

double Val(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    double v = 0;
    return scanNumber(text, i, v) ? v : 0.0;
}

double StrictVal(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    double v = 0;
    if (!scanNumber(text, i, v)) throw RuntimeError::TypeMismatch();
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i != text.size()) throw RuntimeError::TypeMismatch();
    return v;
}

static QString formatNumber(double v, int digits) {
    // Negative zero also lands here and so gets no minus sign.
    if (v == 0.0) return QStringLiteral(" 0");
    QString t = QString::number(v, 'g', digits).toUpper();
    // "0.5" is written ".5", as the classic Str does.
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    return v > 0 ? QLatin1Char(' ') + t : t;
}

QString Str(double v) { return formatNumber(v, 15); }
// Seven digits hide the widening to double: a Single of 0.1 would show as .100000001490116 with
// fifteen.
QString Str(Single v) { return formatNumber(static_cast<double>(v), 7); }
QString Str(Integer v) { return formatNumber(v.value(), 15); }

} // namespace gp
