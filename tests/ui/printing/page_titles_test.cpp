/*
 * Holds CleanTitle to titles free of control and direction marks and at most 255 UTF-8 bytes, and
 * FileNameFromTitle to 120 bytes with no path characters; both are called on plain strings, with
 * no printer or disk.
 */
#include "ui/printing/page_titles.h"

#include <gtest/gtest.h>

using namespace gp;

TEST(PageTitles, ControlAndDirectionMarksGoAndBlanksStayOne) {
    // Line breaks and tabs count as blanks, so a run such as "\r\n  " leaves one space and blanks
    // at the end go; other control characters vanish without leaving a space.
    const struct { QString typed, clean; } cases[] = {
        {"Parabola, y = 1x^2", "Parabola, y = 1x^2"},
        {QString("Parabola, y = 1") + QChar(0x7F) + "x^2", "Parabola, y = 1x^2"},
        {QString("a") + QChar(0x202E) + "fdp.exe", "afdp.exe"},
        {QString(QChar(0x2066)) + "b" + QChar(0x2069) + QChar(0x200F) + QChar(0x061C), "b"},
        {"line\none\ttwo\r\n  three ", "line one two three"},
        {QString("bell") + QChar(7) + QChar(0x9B) + QChar(0) + "end", "bellend"},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanTitle(c.typed), c.clean) << c.typed.toStdString();
}

// Cut with an ellipsis to what the print system takes, never inside a
// character, however long the typed text.
TEST(PageTitles, LongTitlesAreCutWholeCharactersToTheirBytes) {
    const QString ellipsis(QChar(0x2026));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // 4 bytes, two UTF-16 units
    const QString accented = QString("e") + QChar(0x0301);        // one character of two code points
    for (int length : {300, 1000, 32767}) {
        for (const QString& unit : {QString("a"), emoji, accented}) {
            QString typed = "Parabola, y = 1 ";
            while (typed.size() < length) typed += unit;
            const QString title = CleanTitle(typed);
            SCOPED_TRACE(::testing::Message() << length << " of " << unit.toStdString());
            EXPECT_LE(title.toUtf8().size(), 255);
            // The ellipsis takes 3 of the 255 bytes and the opening text 16, leaving 236: 59 emoji
            // fill them, 78 accented letters take 234. A much shorter title would mean too much
            // was cut.
            EXPECT_GT(title.toUtf8().size(), 240);
            EXPECT_TRUE(title.endsWith(ellipsis));
            const QString kept = title.chopped(1);
            EXPECT_TRUE(typed.startsWith(kept)) << "cut inside a character";
            // Half an emoji, or an e without its accent, would still pass as a prefix of the typed
            // text; an odd count of units gives it away.
            EXPECT_EQ((kept.size() - QString("Parabola, y = 1 ").size()) % unit.size(), 0) << "cut inside a character";
        }
    }
    EXPECT_EQ(CleanTitle(QString(255, 'a')), QString(255, 'a')) << "what fits is kept whole";
}

TEST(PageTitles, FileNamesKeepToTheShortestNameLimitAndTakeNoPathCharacters) {
    EXPECT_EQ(FileNameFromTitle("Squares, 0.5 in"), "Squares, 0.5 in");
    EXPECT_EQ(FileNameFromTitle("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    // Nothing is left of this title once cleaned, so a fixed name stands in.
    EXPECT_EQ(FileNameFromTitle(QString(" ") + QChar(0x202E) + QChar(0x7F) + " "), "Grid Pages");
    const QString name = FileNameFromTitle("Parabola, y = 1 " + QString(32751, 'a'));
    // The longest suffix tried below adds 11 bytes, 131 in all.
    EXPECT_LE(name.toUtf8().size(), 120);
    EXPECT_TRUE(name.startsWith("Parabola, y = 1 aaa"));
    EXPECT_TRUE(name.endsWith(QChar(0x2026)));
    // With a number and ".pdf" it fits 143 bytes, the shortest limit in common use.
    EXPECT_LE((name + " 123456.pdf").toUtf8().size(), 143);
}
