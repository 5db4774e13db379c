/*
 * Supplies Qt's accessibility layer with interfaces for three kinds of widget: windows, client
 * areas and marked decorations. InstallAccessibility registers factory with Qt, which calls it
 * with a class name and an object; a null result leaves the object to Qt's other handling. Roles
 * are worked out at each query, so a later change of modality or accessible name shows in the next
 * answer.
 */
#include "ui/forms/accessibility.h"

#include "ui/forms/client_area.h"
#include "ui/forms/form.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace gp {

namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
    // An activity window is shown modally over the menu: a dialog.
    QAccessible::Role role() const override {
        return widget()->windowModality() == Qt::NonModal ? QAccessible::Window : QAccessible::Dialog;
    }
};

class AreaAccessible : public QAccessibleWidget {
public:
    explicit AreaAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    // Where the window draws, a canvas; elsewhere only what holds the controls.
    QAccessible::Role role() const override {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Canvas;
    }
    QString text(QAccessible::Text t) const override {
        // The cast holds because factory makes this interface for a ClientArea alone.
        const auto* area = static_cast<const ClientArea*>(widget());
        if (t == QAccessible::Description && area->describe) return area->describe();
        return QAccessibleWidget::text(t);
    }
};

const char* const kDecoration = "gridpagesDecoration";

// Forms and client areas are plain QWidgets to Qt's meta-objects.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QFrame") && object->property(kDecoration).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    // Qt also tries the names of base classes, so widgets of other kinds can arrive here as
    // "QWidget"; the casts below sort them out.
    if (className != QLatin1String("QWidget")) return nullptr;
    if (auto* f = dynamic_cast<Form*>(object)) return new WindowAccessible(f);
    if (auto* c = dynamic_cast<ClientArea*>(object)) return new AreaAccessible(c);
    return nullptr;
}

} // namespace

void MarkDecoration(QWidget* w) { w->setProperty(kDecoration, true); }

void InstallAccessibility() {
    static bool done = false;
    if (done) return;
    QAccessible::installFactory(factory);
    done = true;
}

} // namespace gp
