#pragma once
// The controls a window places on its client area, positions and sizes in
// twips within it, and its menu bar.
#include "pages/core/color.h"

#include <QString>
#include <initializer_list>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace gp {

class Controls {
public:
    // Controls go on `client`; the menu bar, when one is asked for, above
    // it in `layout`, the window's.
    Controls(QWidget* client, QVBoxLayout* layout) : client_(client), layout_(layout) {}

    QPushButton* AddButton(const QString& name, const QString& caption, int l, int t, int w, int h);
    QLabel* AddLabel(const QString& name, const QString& caption, int l, int t, int w, int h);
    QLineEdit* AddTextBox(const QString& name, const QString& text, int l, int t, int w, int h);
    QCheckBox* AddCheckBox(const QString& name, const QString& caption, int l, int t, int w, int h);
    QGroupBox* AddFrame(const QString& name, const QString& caption, int l, int t, int w, int h);
    QRadioButton* AddOption(QGroupBox* frame, const QString& name, const QString& caption, int l, int t, int w, int h);
    QMenu* AddMenu(const QString& name, const QString& caption);
    QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption);
    // A menu bar entry that acts when clicked, with no drop-down under it.
    QAction* AddMenuCommand(const QString& name, const QString& caption);
    // Decorations: a filled rectangle and a straight line, under the controls.
    QWidget* AddShape(const QString& name, int l, int t, int w, int h, Color fill);
    QWidget* AddLineControl(const QString& name, int x1, int y1, int x2, int y2, Color color = 0);

    void TabOrder(std::initializer_list<QWidget*> widgets);
    // Ties a label to the field it names: a screen reader reads the label's
    // caption as the field's name, and an "&" in it gives the field an Alt key.
    void NameField(QLabel* label, QWidget* field);
    // The name a screen reader reads for a control no label names.
    void NameControl(QWidget* control, const QString& name);

private:
    QMenuBar* menuBar();
    QWidget* client_;
    QVBoxLayout* layout_;
    QMenuBar* menuBar_ = nullptr;
};

} // namespace gp
