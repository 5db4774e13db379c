#pragma once
// Numbers and lengths as people type them: a decimal point or comma, simple
// fractions, and for lengths a unit. Text that is not wholly a number is
// not one: nothing after the number is dropped.
#include <QString>
#include <optional>

namespace gp {

enum class Unit { Inch, Centimetre, Millimetre };

struct Length {
    double inches = 0;       // the inch value the text stands for
    Unit unit = Unit::Inch;  // as typed; a plain number is inches
    // The whole part of the length at `perInch` twips to the inch, as an
    // inch value typed as such reads.
    double twips(int perInch = 1440) const;
};

// "1.5", "1,5", "1/2", "1 1/2", "-3", "2e3", "4.2D+00", and as Val reads
// them "&H3C" (60) and "&O17" (15), with blanks around: the value;
// nothing for anything else (an empty text, "12abc", "1,000.5", "1/0").
std::optional<double> ReadNumber(const QString& text);
// A number with an optional unit after it: in, inch, inches, " (also the
// typographic marks), cm, mm, in any case, with or without a blank between.
// A cm or mm length gives the inch value nearest its exact one, so 2.54 cm
// reads as 1 inch does.
std::optional<Length> ReadLength(const QString& text);

// What was typed, as messages quote it: "an empty field", or the text in
// quotes (cut short when long).
QString Quoted(const QString& typed);
// A length field's refusal of text that is no length: "The <what> must be a
// length such as ..., not "<typed>"."
QString NotALength(const QString& what, const QString& typed);
// The same for a plain number field; `example` is a number that field takes.
QString NotANumber(const QString& what, const QString& typed, const QString& example);
// "The <what> must be <kind>, not "<typed>".", where kind says what to type:
// "a whole number of points such as 2".
QString MustBe(const QString& what, const QString& kind, const QString& typed);
// The length typed in a field, or nothing after a message box (titled
// `title`) saying that the text is no length.
std::optional<Length> ReadLengthField(const QString& text, const QString& what, const QString& title);

// The unit's word: "inch" or "inches" (plural), "cm", "mm".
QString UnitWord(Unit u, bool plural = true);
// Its short name for titles: "in", "cm", "mm", in the language in force.
QString UnitName(Unit u);
// The same as ReadLength reads it in every language, for typed text.
QString UnitSuffix(Unit u);
// How many of the unit make an inch: 1, 2.54, 25.4.
double UnitsPerInch(Unit u);

// The least (roundUp) or greatest number of the unit, to `decimals`
// places, that reads as at least or at most `twips` at `perInch`: "0.127".
// Negative decimals: the unit's finest step (three places, two for mm).
QString LengthNumber(int twips, bool roundUp, Unit u, int perInch = 1440, int decimals = -1);
// The same with its unit word: "0.05 inch", "2 inches", "0.127 cm".
QString LengthWords(int twips, bool roundUp, Unit u, int perInch = 1440, int decimals = -1);
// The lengths from `leastTwips` to `mostTwips` as typed text reads them:
// "from 0.05 to 22.755 inches", "from 0.127 to 57.799 cm".
QString LengthRangeText(int leastTwips, int mostTwips, Unit u, int perInch = 1440);
// The largest length that 16 bits of twips hold, to two places (one for
// mm): "22.75 inches", "57.79 cm".
QString MostLengthWords(Unit u, int perInch = 1440);
// A length of `twips` for titles, in the fewest places that read back as
// exactly that many twips: "1.5 in", "2.5 cm".
QString LengthName(int twips, Unit u, int perInch = 1440);

} // namespace gp
