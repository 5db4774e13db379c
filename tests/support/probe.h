#pragma once
// Pages that print_probe can print. Every page the table of activities
// names prints as a user would print it (support/page_kinds.h); a page
// registered here under a name of its own, or under a table page's name
// to drive its window further, runs its function instead.
#include "support/page_kinds.h"
#include "ui/forms/form.h"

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
// Clicks the window's button of that name, or triggers its menu entry
// (a name that starts with "mnu"). In the preview and PDF modes the
// window's Page menu entry for that command is triggered instead.
void Press(gp::Form& f, const char* button);
// Prints a page of the table of activities by its name.
void Print(const char* page, const Fields& fields = {});
// Runs the page of that name, registered here or in the table; false when
// there is none.
bool Run(const QString& page, const Fields& fields);

// fsize=N limits the files the probe writes to N bytes, as a full disk
// would: a write beyond it fails (with "File too large").
void LimitFileSize(const Fields& f);
// The boxes of saving a PDF file answered: the offer of one with answer=yes
// or no, the file box with path=... (once; after that it is cancelled), and
// the question about replacing a file with replace=yes or no; and fsize as
// LimitFileSize takes it.
void AnswerSaving(const Fields& f);

// How Press prints, set by the pseudo-pages "direct", "preview" and
// "savepdf"; "shown" shows each window first, so that it can show where
// its page went.
enum class Via { Button, Preview, SavePdf };
struct Mode {
    Via via = Via::Button;
    bool shown = false;
};
Mode& CurrentMode();

} // namespace probe
