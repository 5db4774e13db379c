#pragma once
// The activities the main menu opens: one row each, from which the menu
// builds its buttons and the tests take every window they walk through.
#include <QString>
#include <vector>

namespace gp {

class Form;

// Given as a page's length field when no typed length sizes the page (a
// fixed sheet, a drawing of plotted points).
inline constexpr const char kNoLength[] = "";

// A page a window prints: the name it goes by, the button that prints it
// (or the menu entry, a name that starts with "mnu"),
// the text box of the length that sizes it (kNoLength when none does) and,
// where one window prints two pages with one button, the check box that
// chooses this one (ticked for it, cleared for the window's others).
struct PageKind {
    const char* name;
    const char* button;
    const char* lengthField = nullptr;  // left out: a test fails, naming the page
    const char* checkBox = nullptr;
};

struct Activity {
    const char* button;   // the menu button's name
    const char* caption;  // an "&" in it gives the button its Alt key
    int left, top, width, height;  // on the menu, in twips
    const char* font;
    double fontSize;      // bold, on a yellow face
    const char* window;   // the name of the window the button opens
    Form& (*open)();      // that window, loaded if it was not
    std::vector<PageKind> pages;
};

// In the menu's Tab order, which starts at its Exit button.
const std::vector<Activity>& Activities();
// The row of that menu button; nullptr when there is none.
const Activity* FindActivity(const char* button);
// The row's caption in the language in force.
QString ActivityCaption(const Activity& a);
// Adds a row after the others, as if it were in the table; a menu built
// afterwards shows its button. For test builds that try a window of their own.
void AddActivity(Activity row);

} // namespace gp
