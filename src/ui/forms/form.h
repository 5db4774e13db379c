#pragma once
// A window of the program.
#include "ui/forms/client_area.h"
#include "ui/forms/control_events.h"
#include "ui/forms/controls.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QShortcut;

namespace gp {

class PrintStrip;

// A window of the program: a fixed client area in twips, with controls
// placed in twips, its own canvas and the classic event handlers.
class Form : public QWidget, protected Controls, protected ControlEvents {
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
    // Asked before the window unloads; true cancels the close. No window
    // cancels: those that answer run their own Exit first, so that the
    // close box leaves them as Exit does before they unload.
    virtual bool Form_QueryUnload() { return false; }
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, Single /*x*/, Single /*y*/) {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, Single /*x*/, Single /*y*/) {}
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}

    // Called by the instance registry so an unloaded window is forgotten.
    void SetOnUnload(const std::function<void()>& f) { onUnload_ = f; }

protected:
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
    // The strip under the client area that says where the window's pages
    // print and where the last one went; the Page menu adds it.
    void AddPrintStrip();
    // Makes the client area the window's drawing area, named for a screen
    // reader; `describe` tells what it shows at the moment it is asked.
    void SetDrawingArea(const QString& name, const std::function<QString()>& describe);

    void closeEvent(QCloseEvent*) override;
    void hideEvent(QHideEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    Form(const QString& caption, ClientArea* client, Color background);
    ClientArea* client_;
    Canvas* screen_ = nullptr;
    PrintStrip* strip_ = nullptr;
    QShortcut* escape_ = nullptr;
    bool fitted_ = false;  // its texts fitted to their controls
    std::function<void()> onUnload_;
    bool unloading_ = false;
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
