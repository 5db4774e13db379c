/*
 * Finds a page by name in the table of activities and prints it through the window that owns it.
 * PrintPage relies on PreparePage to open the window, type the fields and set the page's check
 * box, then works the print control.
 */
#include "support/page_kinds.h"

#include "ui/forms/form.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>

#include <algorithm>

namespace support {

PageOf FindPage(const QString& name) {
    for (const gp::Activity& a : gp::Activities())
        for (const gp::PageKind& k : a.pages)
            if (name == QLatin1String(k.name)) return {&a, &k};
    return {};
}

std::vector<PageRun> EveryPage(const std::map<QString, QStringList>& fields) {
    std::vector<PageRun> all;
    // A page name given twice is left out the second time, as a button's is
    // (ActivityTable.EveryNameIsItsRowsOwn names it).
    for (const gp::Activity& a : gp::Activities())
        for (const gp::PageKind& k : a.pages) {
            if (std::any_of(all.begin(), all.end(), [&](const PageRun& r) { return r.name == k.name; })) continue;
            const auto it = fields.find(QString::fromLatin1(k.name));
            all.push_back({k.name, QStringList{QString::fromLatin1(k.name)} + (it == fields.end() ? QStringList() : it->second)});
        }
    return all;
}

// A name the window has no text field for is passed over in silence.
void Fill(gp::Form& f, const Fields& fields) {
    for (const auto& [name, value] : fields)
        if (auto* e = f.findChild<QLineEdit*>(name)) e->setText(value);
}

gp::Form* PreparePage(const QString& name, const Fields& fields) {
    const PageOf page = FindPage(name);
    if (!page.kind) return nullptr;
    gp::Form& w = page.activity->open();
    Fill(w, fields);
    // The boxes of the window's other pages are cleared too, so that one left set by an earlier
    // page does not stay.
    for (const gp::PageKind& k : page.activity->pages)
        if (k.checkBox)
            if (auto* c = w.findChild<QAbstractButton*>(QLatin1String(k.checkBox))) c->setChecked(&k == page.kind);
    return &w;
}

bool PrintPage(const QString& name, const Fields& fields) {
    gp::Form* w = PreparePage(name, fields);
    if (!w) return false;
    // The kind cannot be nullptr here: PreparePage found the same name.
    const QLatin1String button(FindPage(name).kind->button);
    // Menu entries are QAction objects, which a search for buttons would miss.
    if (button.startsWith(QLatin1String("mnu"))) {
        auto* a = w->findChild<QAction*>(button);
        if (!a) return false;
        a->trigger();
        return true;
    }
    auto* b = w->findChild<QAbstractButton*>(button);
    if (!b) return false;
    b->click();
    return true;
}

} // namespace support
