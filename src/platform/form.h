#pragma once
#include "canvas.h"
#include "paint_ops.h"
#include "runtime_error.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QCheckBox;
class QPainter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QAbstractButton;
class QAction;
class QShortcut;

namespace gp {

class Form;

// A window's client area as a Canvas. What is drawn goes into an image that
// the window shows when it paints, so covering or repainting it loses
// nothing. One painter stays open on the image while a handler draws and
// the window is asked for one repaint; the painter ends when the window
// paints, when the image is read, or when the handler returns.
class WindowCanvas : public Canvas {
public:
    WindowCanvas(QWidget* surface, int widthTwips, int heightTwips, Color background);
    ~WindowCanvas() override;

    Single ScaleWidth() override { return CSng(w_); }
    Single ScaleHeight() override { return CSng(h_); }
    Single TextWidth(const QString& s) override;
    Single TextHeight(const QString& s) override;

    // Hatch lines between these two are held back and, when they overlap
    // into one solid area of one colour, drawn as that area's outline.
    void BeginCell() override;
    void EndCell() override;
    // How many cells went out as one area so far.
    int CellsAsAreas() const { return cellsAsAreas_; }

    // Ends any open painter first, so the image holds everything drawn.
    const QImage& image() const;
    // Whether anything has been drawn since the window was made.
    bool HasImage() const { return !image_.isNull(); }
    Color BackColor() const { return back_; }

    // Ends the painters of every window canvas (the handler has returned).
    static void EndAllPainting();

protected:
    void DrawSegment(QPointF a, QPointF b, Color c) override;
    void DrawDot(QPointF p, Color c) override;
    void DrawText(QPointF topLeft, const QString& s) override;
    void DoCls() override;

private:
    struct Segment {
        QPointF a, b;
        Color color;
        PenState pen;
    };
    QPainter& painter();
    void endPainting() const;
    void makeImage() const;
    void paintLine(const Segment& s);
    void flushCell();
    bool cellIsSolid() const;
    void paintCellArea();

    QWidget* surface_;
    int w_, h_;
    Color back_;
    double k_;  // pixels per twip, read once
    // Made on first use: windows that only print never need one.
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    // The pen the open painter holds for segments, when one is set.
    mutable bool penSet_ = false;
    Color penColor_ = 0;
    PenState penState_;
    bool inCell_ = false;
    std::vector<Segment> cell_;
    int cellsAsAreas_ = 0;
};

// The client area widget: paints the canvas image under the controls and
// passes mouse and key events to its form.
class ClientArea : public QWidget {
public:
    ClientArea(Form* form, int widthTwips, int heightTwips, Color background);
    WindowCanvas& canvas() { return canvas_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Form* form_;
    WindowCanvas canvas_;
};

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

// A timer of a window: ticks every Interval milliseconds while enabled; an
// interval of 0 never ticks. Each tick runs through the run-time error
// boundary.
class TimerControl {
public:
    TimerControl(QWidget* owner, std::function<void()> tick);
    ~TimerControl();
    void SetInterval(int ms);  // 0 to 65535
    int Interval() const { return interval_; }
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }

private:
    void apply();
    class QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

// Look of controls.
void SetBackground(QWidget* w, Color c);
void SetFont(QWidget* w, const QString& family, double points, bool bold = false);
void SetButtonFace(QPushButton* b, Color c);
// Breaks a button's caption into lines that fit its width, as classic
// buttons wrap their captions.
void WrapCaption(QPushButton* b);
// Steps a label's font down until its caption fits the label, rather than
// be cut off where the system's fonts run wider than the window was laid
// out for.
void ShrinkToFit(QLabel* l, double smallestPoints = 6);

// Whether the program is ending: no handler runs any more.
bool ProgramEnding();
// Ends the program at once: every window closes and no handler runs.
void EndProgram();
// Tests replace what EndProgram does after it marks the end.
void SetEndProgramHook(std::function<void()> hook);
void ResetProgramEnding();

// The default instance of a window kind: created on first use, forgotten
// when unloaded so the next use loads it afresh from its design values.
template <class F>
F& Instance() {
    static QPointer<F> inst;
    if (!inst) {
        inst = new F();
        inst->SetOnUnload([] { inst.clear(); });
    }
    return *inst;
}

template <class F>
void ShowModal() { Instance<F>().ShowModal(); }

} // namespace gp
