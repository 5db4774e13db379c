#include "support/page_kinds.h"

#include "platform/form.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace support {

PageOf FindPage(const QString& name) {
    for (const gp::Activity& a : gp::Activities())
        for (const gp::PageKind& k : a.pages)
            if (name == QLatin1String(k.name)) return {&a, &k};
    return {};
}

void Fill(gp::Form& f, const Fields& fields) {
    for (const auto& [name, value] : fields)
        if (auto* e = f.findChild<QLineEdit*>(name)) e->setText(value);
}

bool PrintPage(const QString& name, const Fields& fields) {
    const PageOf page = FindPage(name);
    if (!page.kind) return false;
    gp::Form& w = page.activity->open();
    Fill(w, fields);
    for (const gp::PageKind& k : page.activity->pages)
        if (k.checkBox)
            if (auto* c = w.findChild<QAbstractButton*>(QLatin1String(k.checkBox))) c->setChecked(&k == page.kind);
    auto* b = w.findChild<QAbstractButton*>(QLatin1String(page.kind->button));
    if (!b) return false;
    b->click();
    return true;
}

} // namespace support
