#pragma once
// A window of the program and what its windows are made of.
#include "client_area.h"
#include "event_boundary.h"
#include "looks.h"
#include "program_end.h"
#include "runtime_error.h"
#include "timer_control.h"
#include "window_canvas.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QShortcut;

namespace gp {

// A window of the program: a fixed client area in twips, with controls
// placed in twips, its own canvas and the classic event handlers.
class Form : public QWidget {
public:
    Form(const QString& caption, int clientWidthTwips, int clientHeightTwips, Color background);
    ~Form() override;

    WindowCanvas& canvas() { return client_->canvas(); }
    ClientArea* client() { return client_; }
    // Where the window draws: its own canvas unless a test gave another
    // (nullptr gives the window's own back).
    Canvas& Screen() { return screen_ ? *screen_ : canvas(); }
    void SetScreen(Canvas* c) { screen_ = c; }

    // Shows the window modally over the program and runs Form_Activate.
    // While it is shown, Escape presses its button named cmdExit.
    void ShowModal();
    // Hides the window; it stays loaded with its values.
    void Hide() { hide(); }
    // Unloads the window, as its close box does (Form_QueryUnload first).
    void Unload() { close(); }

    virtual void Form_Activate() {}
    // Return true to cancel the close.
    virtual bool Form_QueryUnload() { return false; }
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, Single /*x*/, Single /*y*/) {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, Single /*x*/, Single /*y*/) {}
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}

    // Called by the instance registry so an unloaded window is forgotten.
    void SetOnUnload(std::function<void()> f) { onUnload_ = std::move(f); }

protected:
    // Control factories; positions and sizes in twips within the client area.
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
    // A print command of the window, for its Page menu: the command's
    // button without "cmd" (the entries' names follow it), the page it
    // prints, and what its button runs.
    struct PageCommand {
        const char* button;
        QString page;
        std::function<void()> print;
    };
    // The Page menu on the window's menu bar: for every print command
    // "Preview PAGE..." (mnuPreviewBUTTON) and "Save PAGE as PDF..."
    // (mnuPdfBUTTON). AddPageItems puts the same entries on another menu.
    QMenu* AddPageMenu(const std::vector<PageCommand>& commands);
    void AddPageItems(QMenu* menu, const std::vector<PageCommand>& commands);
    // Decorations: a filled rectangle and a straight line, under the controls.
    QWidget* AddShape(const QString& name, int l, int t, int w, int h, Color fill);
    QWidget* AddLineControl(const QString& name, int x1, int y1, int x2, int y2, Color color = 0);

    // Runs a handler through the run-time error boundary.
    void OnClick(QAbstractButton* b, std::function<void()> handler);
    void OnClick(QAction* a, std::function<void()> handler);
    void OnChange(QLineEdit* e, std::function<void()> handler);
    // Leaving a field (the focus moves elsewhere in the program).
    void OnLostFocus(QWidget* w, std::function<void()> handler);
    // A mouse button pressed on a control, with the classic arguments:
    // button 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt;
    // x and y in twips within the control.
    void OnMouseDown(QWidget* w, std::function<void(int button, int shift, Single x, Single y)> handler);
    // A click (press and release) on a control that is not a button, such as a label.
    void OnControlClick(QWidget* w, std::function<void()> handler);
    void TabOrder(std::initializer_list<QWidget*> widgets);
    // Ties a label to the field it names: a screen reader reads the label's
    // caption as the field's name, and an "&" in it gives the field an Alt key.
    void NameField(QLabel* label, QWidget* field);
    // The name a screen reader reads for a control no label names.
    void NameControl(QWidget* control, const QString& name);
    // Makes the client area the window's drawing area, named for a screen
    // reader; `describe` tells what it shows at the moment it is asked.
    void SetDrawingArea(const QString& name, std::function<QString()> describe);

    void closeEvent(QCloseEvent*) override;
    void hideEvent(QHideEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void place(QWidget* w, int l, int t, int wd, int h);
    QMenuBar* menuBar();
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_;
    Canvas* screen_ = nullptr;
    QShortcut* escape_ = nullptr;
    std::function<void()> onUnload_;
};

// The default instance of a window kind: created on first use, forgotten
// when unloaded so the next use loads it afresh from its design values.
template <class F>
F& Instance() {
    static QPointer<F> inst;
    if (!inst) {
        F* made = new F();
        made->SetOnUnload([] { inst.clear(); });
        inst = made;
        return *made;
    }
    return *inst;
}

template <class F>
void ShowModal() { Instance<F>().ShowModal(); }

} // namespace gp
