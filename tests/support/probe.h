#pragma once
// Pages that print_probe can print. Every page the table of activities
// names prints as a user would print it (support/page_kinds.h); a page
// registered here under a name of its own, or under a table page's name
// to drive its window further, runs its function instead.
#include "platform/form.h"
#include "support/page_kinds.h"

#include <QString>
#include <functional>
#include <map>

namespace probe {

using Fields = support::Fields;
using PageFn = std::function<void(const Fields&)>;

std::map<QString, PageFn>& Pages();

struct Register {
    Register(const char* name, PageFn fn) { Pages()[QString::fromLatin1(name)] = std::move(fn); }
};

using support::Fill;
// Clicks the window's button of that name.
void Press(gp::Form& f, const char* button);
// Prints a page of the table of activities by its name.
void Print(const char* page, const Fields& fields = {});
// Runs the page of that name, registered here or in the table; false when
// there is none.
bool Run(const QString& page, const Fields& fields);

} // namespace probe
