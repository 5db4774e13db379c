#pragma once
// The pages the activities' windows print, by the names the table of
// activities gives them, printed as a user would: the window's fields
// filled in, its check box for the page set, its print button pressed.
#include "app/activities.h"

#include <QString>
#include <map>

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

// Prints the named page through its window, typing the fields it has; false
// when no window prints one of that name or the window lacks the button.
bool PrintPage(const QString& name, const Fields& fields);

} // namespace support
