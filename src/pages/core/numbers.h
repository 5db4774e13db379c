#pragma once
#include <QString>
#include <concepts>
#include <cstdint>

namespace gp {

using Single = float;

// A signed 16-bit whole number whose +, -, * and negation raise "Overflow"
// when they leave -32768..32767. It reads as a double wherever a double is
// expected; a floating value becomes one only through CInt or FloorI.
class Integer {
public:
    constexpr Integer() = default;
    template <std::integral T>
    Integer(T v) : v_(check(static_cast<long long>(v))) {}
    Integer(double) = delete;
    Integer(float) = delete;

    constexpr operator double() const { return v_; }
    constexpr int value() const { return v_; }

    Integer operator-() const { return Integer(-static_cast<long long>(v_)); }
    Integer& operator+=(Integer o) { return *this = Integer(static_cast<long long>(v_) + o.v_); }
    Integer& operator-=(Integer o) { return *this = Integer(static_cast<long long>(v_) - o.v_); }
    Integer& operator*=(Integer o) { return *this = Integer(static_cast<long long>(v_) * o.v_); }

private:
    static std::int16_t check(long long v);
    std::int16_t v_ = 0;
};

template <class T>
concept IntegerOperand = std::same_as<T, Integer> || std::integral<T>;
template <class A, class B>
concept IntegerPair = IntegerOperand<A> && IntegerOperand<B> &&
                      (std::same_as<A, Integer> || std::same_as<B, Integer>);

template <class A, class B> requires IntegerPair<A, B>
Integer operator+(A a, B b) { return Integer(static_cast<long long>(Integer(a).value()) + Integer(b).value()); }
template <class A, class B> requires IntegerPair<A, B>
Integer operator-(A a, B b) { return Integer(static_cast<long long>(Integer(a).value()) - Integer(b).value()); }
template <class A, class B> requires IntegerPair<A, B>
Integer operator*(A a, B b) { return Integer(static_cast<long long>(Integer(a).value()) * Integer(b).value()); }

// Integer division truncating towards zero (the "\" operator).
Integer IntDiv(Integer a, Integer b);

// Nearest whole number, halves to the even neighbour, into 16 bits.
Integer CInt(double v);
// The same into 32 bits.
std::int32_t CLng(double v);
// Greatest whole number not above v (stays a floating value).
double Int(double v);
// Int(v) stored into 16 bits.
Integer FloorI(double v);
// Round to IEEE single precision.
inline Single CSng(double v) { return static_cast<Single>(v); }
// Floating division that raises "Division by zero" for a zero divisor.
double Div(double a, double b);

// The leading number of a text; 0 when there is none. Never fails.
double Val(const QString& text);
// The whole text as a number; "Type mismatch" when it is not one.
double StrictVal(const QString& text);
// Decimal text with a leading blank for 0 or more, a minus sign otherwise.
QString Str(double v);
QString Str(Single v);
QString Str(Integer v);
template <std::integral T>
QString Str(T v) { return Str(static_cast<double>(v)); }

} // namespace gp
