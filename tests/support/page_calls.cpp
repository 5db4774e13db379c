// Writes what every page and window picture draws, at its window's design
// values and at two other inputs: each printed call as the recording canvas
// keeps it, a digest of each window's image, and the message boxes shown.
// Two builds that draw the same give the same text, so a change that must
// not alter any page is checked by diffing this program's output before and
// after it:   page_calls > before.txt ... page_calls > after.txt; diff
#include "pages/core/dialogs.h"
#include "pages/core/random.h"
#include "pages/core/recording_canvas.h"
#include "ui/explode/frmExplodeIt.h"
#include "ui/menu/activities.h"
#include "ui/printing/printer.h"
#include "ui/forms/program_style.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace gp;

namespace {

QTextStream out(stdout);

// A step of a case: "name=value" types into a field, "name" clicks a button
// or triggers a menu entry, "!name" toggles a check box or option, and
// "@activate" runs the window's activation, "@tick" one tick of a timer.
struct Case {
    const char* label;
    std::vector<const char*> steps;
};

struct Window {
    const char* name;
    std::vector<Case> cases;
};

// A window listed below with no cases of its own: its design values, with
// every page it prints.
std::vector<Case> designCase(const Activity& a) {
    Case c{"design", {"@activate"}};
    for (const PageKind& k : a.pages) c.steps.push_back(k.button);
    return {c};
}

QString callText(const RecordingCanvas::Call& c) {
    static const char* kinds[] = {"Line", "Dot", "Text", "Cls", "EndDoc", "Abort"};
    return QStringLiteral("%1 %2 %3 %4 %5 c=%6 w=%7 s=%8 f=%9/%10 o=%11 %12")
        .arg(QString::fromLatin1(kinds[static_cast<int>(c.kind)]))
        .arg(double(c.x1), 0, 'g', 9).arg(double(c.y1), 0, 'g', 9)
        .arg(double(c.x2), 0, 'g', 9).arg(double(c.y2), 0, 'g', 9)
        .arg(c.color).arg(c.width).arg(c.style)
        .arg(c.fontName).arg(c.fontSize).arg(c.orientation)
        .arg(c.text);
}

bool step(Form& w, const QString& s) {
    if (s == QLatin1String("@activate")) { w.Form_Activate(); return true; }
    if (s == QLatin1String("@tick")) {
        auto* e = dynamic_cast<frmExplodeIt*>(&w);
        if (!e) return false;
        e->Timer1_Timer();
        return true;
    }
    if (s.startsWith(QLatin1Char('!'))) {
        auto* b = w.findChild<QAbstractButton*>(s.mid(1));
        if (!b) return false;
        b->setChecked(!b->isChecked());
        return true;
    }
    const int eq = s.indexOf(QLatin1Char('='));
    if (eq > 0) {
        auto* e = w.findChild<QLineEdit*>(s.left(eq));
        if (!e) return false;
        e->setText(s.mid(eq + 1));
        return true;
    }
    if (auto* b = w.findChild<QAbstractButton*>(s)) { b->click(); return true; }
    if (auto* a = w.findChild<QAction*>(s)) { a->trigger(); return true; }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gp::UseProgramStyle();

    QStringList boxes;
    SetMsgBoxHook([&](const QString& p, int b, const QString& t) { 
        boxes << t + QStringLiteral(": ") + p;
        return int(b == kYesNo || b == kYesNoCancel ? kYes : kOk);
    });
    SetInputBoxHook([&](const QString& p, const QString&, const QString& d, int, int) {
        boxes << QStringLiteral("input: ") + p;
        return d;
    });

    // Cases for the activities' windows, by name; a window of the table of
    // activities that has none here is drawn at its design values.
    std::vector<Window> windows = {
        {"frmTriangle", {{"design", {"cmdPrintIt"}},
         {"1.5 45 1", {"txtLeng=1.5", "txtAngle=45", "txtThick=1", "cmdPrintIt"}},
         {"0.5 30 3", {"txtLeng=.5", "txtAngle=30", "txtThick=3", "cmdPrintIt"}}}},
        {"frmSquares", {{"design", {"cmdPrintIt"}},
         {"table", {"!chkMult", "cmdPrintIt"}},
         {"0.5x1 w3", {"txtWidth=.5", "txtHigh=1", "txtThick=3", "cmdPrintIt"}},
         {"puzzle", {"cmdStart"}}}},
        {"frmSquares2", {{"design", {"cmdPrintIt"}},
         {"0.75x0.5", {"txtWidth=.75", "txtHigh=.5", "txtThick=2", "cmdPrintIt"}},
         {"2x1", {"txtWidth=2", "txtHigh=1", "txtThick=1", "cmdPrintIt"}},
         {"puzzle", {"cmdStart"}}}},
        {"frmHexagon", {{"design", {"cmdPrintIt", "cmdTarget", "cmdHexInscribed"}},
         {"0.5 s.8", {"txtLeng=.5", "txtScale=.8", "txtThick=2", "cmdPrintIt", "cmdTarget", "cmdHexInscribed"}},
         {"1.25 s.6", {"txtLeng=1.25", "txtScale=.6", "txtThick=1", "cmdPrintIt", "cmdTarget", "cmdHexInscribed"}}}},
        {"frmParabola", {{"design", {"cmdGraph"}},
         {"a=2", {"txtWid=2", "txtThick=1", "cmdGraph"}},
         {"a=.25", {"txtWid=.25", "txtThick=3", "cmdGraph"}}}},
        {"frmHalfCube", {{"design", {"@activate", "cmdPrintIt"}},
         {"2", {"txtLeng=2", "@activate", "cmdPrintIt"}},
         {".5", {"txtLeng=.5", "@activate", "cmdPrintIt"}}}},
        {"frmOneSixthCube", {{"design", {"@activate", "cmdPrintIt"}},
         {"2", {"txtLeng=2", "@activate", "cmdPrintIt"}},
         {".5", {"txtLeng=.5", "@activate", "cmdPrintIt"}}}},
        {"frmRhombiCube", {{"design", {"@activate", "cmdPrintIt"}},
         {"2", {"txtLeng=2", "@activate", "cmdPrintIt"}},
         {".5", {"txtLeng=.5", "@activate", "cmdPrintIt"}}}},
        {"frmRhombiDodec", {{"design", {"@activate", "cmdPrintIt"}},
         {"2", {"txtLeng=2", "@activate", "cmdPrintIt"}},
         {".5", {"txtLeng=.5", "@activate", "cmdPrintIt"}}}},
        {"frmGreatDodeca", {{"design", {"@activate", "cmdPrintIt"}},
         {"2", {"txtLeng=2", "@activate", "cmdPrintIt"}},
         {".5", {"txtLeng=.5", "@activate", "cmdPrintIt"}}}},
        // A printed fill takes its colour from the clock, so the stick curves
        // are printed without one.
        {"frmStickCurves", {{"design", {"!optSame", "cmdDrawIt", "!optNoColor", "cmdPrintIt"}},
         {"double 60 .1", {"txtAngle=60", "txtTics=.1", "!chkDouble", "!optNoColor", "cmdDrawIt", "cmdPrintIt"}},
         {"120 .15 same", {"txtAngle=120", "txtTics=.15", "!optSame", "cmdDrawIt", "!optNoColor", "cmdPrintIt"}}}},
        {"frmString2", {{"design", {"@activate", "cmdPrintIt", "mnuOcta3", "cmdPrintIt"}},
         {"cube 8 colour", {"@activate", "txtTics=8", "!chkColorIt", "mnuCube", "cmdCycle", "cmdPrintIt"}},
         {"triangle1 20", {"@activate", "txtTics=20", "mnuTriangle1", "Command1", "mnuTetra1", "cmdPrintIt"}}}},
        {"frmExplodeIt", {{"design", {"@activate", "mnuRunner", "cmdBegin", "cmdQuit", "@tick", "@tick", "@tick"}},
         {"squares up", {"mnuSquares", "!optUp", "txtSteps=5", "cmdBegin", "cmdQuit", "@tick", "@tick", "@tick"}},
         {"triangles matrix", {"mnuTriangles", "!optMultiplier", "txtSteps=4", "cmdBegin", "cmdQuit", "@tick", "@tick", "@tick"}}}},
    };

    int bad = 0;
    for (const Activity& a : Activities()) {
        const bool listed = std::any_of(windows.begin(), windows.end(),
                                        [&](const Window& w) { return QLatin1String(w.name) == QLatin1String(a.window); });
        if (!listed) windows.push_back({a.window, designCase(a)});
    }
    for (const Window& win : windows) {
        const auto row = std::find_if(Activities().begin(), Activities().end(),
                                      [&](const Activity& a) { return QLatin1String(a.window) == QLatin1String(win.name); });
        if (row == Activities().end()) {
            std::fprintf(stderr, "page_calls: no activity opens %s\n", win.name);
            ++bad;
            continue;
        }
        for (const Case& c : win.cases) {
            RecordingCanvas page;
            SetPrinter(&page);
            Randomize(1);
            boxes.clear();
            Form& w = row->open();
            w.show();
            for (const char* s : c.steps) {
                if (!step(w, QString::fromLatin1(s))) {
                    std::fprintf(stderr, "page_calls: %s has no control for step %s\n", win.name, s);
                    ++bad;
                }
                QApplication::processEvents();
            }
            out << "== " << win.name << " / " << c.label << "\n";
            for (const auto& call : page.calls()) out << callText(call) << "\n";
            const QImage img = w.canvas().image().convertToFormat(QImage::Format_RGB32);
            out << "image " << img.width() << "x" << img.height() << " "
                << QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()),
                                            QCryptographicHash::Sha1).toHex() << "\n";
            for (const QString& b : boxes) out << "box " << b << "\n";
            out.flush();
            SetPrinter(nullptr);
            w.Unload();
            QApplication::processEvents();
        }
    }
    return bad ? 1 : 0;
}
