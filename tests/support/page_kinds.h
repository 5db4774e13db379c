#pragma once
// The pages the activities' windows print, by the names the table of
// activities gives them, printed as a user would: the window's fields
// filled in, its check box for the page set, its print button pressed.
#include "ui/menu/activities.h"

#include <QString>
#include <QStringList>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace support {

using Fields = std::map<QString, QString>;

struct PageOf {
    const gp::Activity* activity = nullptr;
    const gp::PageKind* kind = nullptr;
};
// Which window prints the page of that name; both nullptr when none does.
PageOf FindPage(const QString& name);

// Types each value into the window's text field of that name.
void Fill(gp::Form& f, const Fields& fields);

// A page as print_probe takes it: its name and the fields typed for it.
struct PageRun {
    std::string name;
    QStringList args;
};
// Every page the activities print, in the table's order, each with the
// fields given here for its name (none: its window's design values).
std::vector<PageRun> EveryPage(const std::map<QString, QStringList>& fields = {});
// How a test names one in its messages.
inline void PrintTo(const PageRun& r, std::ostream* os) { *os << r.name; }

// Opens the window that prints the named page, types the fields it has and
// sets its check box for the page; nullptr when no window prints one of
// that name.
gp::Form* PreparePage(const QString& name, const Fields& fields);

// Prints the named page through its window, typing the fields it has; false
// when no window prints one of that name or the window lacks the button (or
// the menu entry).
bool PrintPage(const QString& name, const Fields& fields);

} // namespace support
