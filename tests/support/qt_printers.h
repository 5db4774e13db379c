#pragma once
// Qt's strings in a failure message as their text, not as the bytes of
// each QChar. Every unit of the gtest programs includes this first (from
// CMakeLists.txt): a unit printing QString another way would break the
// one-definition rule for gtest's printer of it.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << ::testing::PrintToString(s.toStdString()); }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) *os << (i ? ", " : " ") << ::testing::PrintToString(list[i].toStdString());
    *os << (list.isEmpty() ? "}" : " }");
}
