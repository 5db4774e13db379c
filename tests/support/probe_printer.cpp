// Pages that exercise the printer itself rather than one window.
#include "support/probe.h"

#include "pages/core/dialogs.h"
#include "pages/core/random.h"
#include "pages/core/runtime_error.h"
#include "ui/forms/event_boundary.h"
#include "ui/grids/frmTriangle.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/printer.h"
#include "ui/printing/sent_notice.h"
#include "ui/printing/service_wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

void printTriangles() { probe::Print("triangle"); }

// The rhombi-cube, then a triangle grid, as a user pressing both would.
probe::Register rhombiThenTriangle("rhombicube-then-triangle", [](const probe::Fields&) {
    probe::Print("rhombicube");
    printTriangles();
});

// A page under a title of its own.
probe::Register titled("titled", [](const probe::Fields& f) {
    gp::RunHandler([&] {
        gp::Canvas& p = gp::Printer();
        p.SetJobTitle(f.count("title") ? f.at("title") : QString());
        p.Line(gp::kStartGiven, 0, 0, 1440, 1440);
        p.EndDoc();
    });
});

// Lines that run far beyond the printable area on every side.
probe::Register beyond("beyond", [](const probe::Fields&) {
    gp::RunHandler([] {
        gp::Canvas& p = gp::Printer();
        const float w = p.ScaleWidth(), h = p.ScaleHeight();
        p.SetDrawWidth(20);
        p.Line(gp::kStartGiven, -3000, -3000, w + 3000, h + 3000);
        p.Line(gp::kStartGiven, w + 3000, -3000, -3000, h + 3000);
        p.Line(gp::kStartGiven, -3000, h / 2, w + 3000, h / 2);
        p.Line(gp::kStartGiven, w / 2, -3000, w / 2, h + 3000);
        p.EndDoc();
    });
});

// Fill cells of one-twip hatch lines: quadrilaterals whose lines fan out
// between two slanted edges, of several colours. With marked=1 each cell's
// run is bracketed as a fill cell.
probe::Register cells("cells", [](const probe::Fields& f) {
    const bool marked = f.count("marked") && f.at("marked") == "1";
    gp::RunHandler([&] {
        gp::Canvas& p = gp::Printer();
        p.SetDrawWidth(2);
        const gp::Color colours[] = {gp::RGB(200, 30, 30), gp::RGB(20, 120, 220), gp::RGB(0, 0, 0)};
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col) {
                const double x0 = 700 + col * 3500, y0 = 700 + row * 3500;
                const int span = 1500 + 300 * col;
                if (marked) p.BeginCell();
                for (int y = 0; y <= span; ++y) {
                    const double ya = y0 + y, yb = y0 + 200 + std::floor(y * (0.6 + 0.2 * row));
                    const double xa = x0 + std::floor(0.3 * y), xb = x0 + 2500 - std::floor(0.5 * y);
                    p.Line(gp::kStartGiven | gp::kColorGiven, float(xa), float(ya), float(xb), float(yb),
                           colours[(row + col) % 3]);
                }
                if (marked) p.EndCell();
            }
        // A run of two colours is no fill cell: it stays lines.
        if (marked) p.BeginCell();
        for (int y = 0; y <= 300; ++y)
            p.Line(gp::kStartGiven | gp::kColorGiven, 700, float(15000 + y), 3000, float(15000 + y),
                   y % 2 ? colours[0] : colours[1]);
        if (marked) p.EndCell();
        p.EndDoc();
    });
});

// A handler reads the page size and draws nothing; the queue is then
// stopped, and the next command prints: it must hear of the stop.
probe::Register stoppedAfterReading("stopped-after-reading", [](const probe::Fields&) {
    gp::RunHandler([] { std::printf("width %.1f\n", gp::Printer().ScaleWidth()); });
    QApplication::processEvents();
    const QString queue = qEnvironmentVariable("PRINTER");
    QProcess::execute(QStringLiteral("/usr/sbin/cupsdisable"), {queue});
    printTriangles();
    QProcess::execute(QStringLiteral("/usr/sbin/cupsenable"), {queue});
});

// The triangle page with no printer set up: the offer of a PDF file is
// answered as AnswerSaving says.
probe::Register pdfOffer("pdf-offer", [](const probe::Fields& f) {
    probe::AnswerSaving(f);
    printTriangles();
});

// Every page into the folder=... as PDF files: pages=N triangle pages, or
// the page=NAME of another probe page with the same fields.
probe::Register pdfFolder("pdf-folder", [](const probe::Fields& f) {
    gp::SetPdfFolder(f.at("folder"));
    const int pages = f.count("pages") ? f.at("pages").toInt() : 1;
    probe::LimitFileSize(f);
    for (int i = 0; i < pages; ++i) {
        if (f.count("page")) {
            if (!probe::Run(f.at("page"), f)) std::exit(2);
        }
        else printTriangles();
    }
});

// A print while the print service does not answer (the test stops it, or
// stop=PID is stopped once the page is begun, just before it is sent),
// from the triangle window the main menu opens. Once the window waits on
// the stopped service, the user presses Print It again (which must start
// nothing) and then does action=exit (the window's Exit button), close
// (its close box) or stay (nothing), as input events. Once the print has
// ended, the menu's button opens the window again; then go=PID lets the
// service go on, and the run waits wait=MS so that a question still under
// way could end. The lines written say when each came, in milliseconds
// from the window's showing.
probe::Register stalled("print-while-stalled", [](const probe::Fields& f) {
    const QString action = f.at("action");
    const pid_t stop = f.count("stop") ? pid_t(f.at("stop").toInt()) : 0;
    auto& menu = gp::Instance<gp::frmGrids>();
    menu.show();
    QTest::mouseClick(menu.ActivityButton("cmdTriangle"), Qt::LeftButton);
    auto& w = gp::Instance<gp::frmTriangle>();
    QPointer<gp::Form> window(&w);
    std::printf("opened: shown %d\n", w.isVisible());
    QElapsedTimer clock;
    clock.start();
    gp::SetMsgBoxHook([&](const QString& prompt, int, const QString&) {
        std::printf("MSGBOX after %lld ms: %s\n", clock.elapsed(), qPrintable(prompt));
        return int(gp::kOk);
    });
    // The questions asked before the stop are answered; the user acts in
    // the first wait after it (with stop=, the wait of the job's sending),
    // however long the machine takes to get there.
    bool stopped = stop == 0;
    std::function<void()> whenWaiting = [&] {
        // Stopped while the page is sent: the user acts once the job is on
        // its way, not in a question asked before it.
        if (!stopped || !gp::WaitingOffWindowThread() || (stop && !gp::WaitedWorkCommitted())) {
            QTimer::singleShot(5, whenWaiting);
            return;
        }
        std::printf("waiting after %lld ms\n", clock.elapsed());
        const QCursor* cursor = QGuiApplication::overrideCursor();
        std::printf("busy: %d\n", cursor && cursor->shape() == Qt::WaitCursor);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdPrintIt")), Qt::LeftButton);
        if (action == "exit") {
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
        } else if (action == "close") {
            // As the window system delivers a click on the close box.
            QCloseEvent close;
            QCoreApplication::sendEvent(w.windowHandle(), &close);
        }
        std::printf("answered after %lld ms: shown %d\n", clock.elapsed(), window && window->isVisible());
    };
    QTimer::singleShot(0, whenWaiting);
    if (stop) {
        gp::RunHandler([&] {
            gp::Canvas& p = gp::Printer();
            p.Line(gp::kStartGiven, 0, 0, 1440, 1440);
            kill(stop, SIGSTOP);
            stopped = true;
            p.EndDoc();
        });
    } else {
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdPrintIt")), Qt::LeftButton);
    }
    std::printf("ended after %lld ms\n", clock.elapsed());
    if (const QString notice = gp::SentNoticeOn(&menu); !notice.isEmpty())
        std::printf("MENU NOTICE: %s\n", qPrintable(notice));
    QTest::mouseClick(menu.ActivityButton("cmdTriangle"), Qt::LeftButton);
    std::printf("reopened after %lld ms: shown %d\n", clock.elapsed(),
                gp::Instance<gp::frmTriangle>().isVisible());
    if (f.count("go")) kill(pid_t(f.at("go").toInt()), SIGCONT);
    if (f.count("wait")) QTest::qWait(f.at("wait").toInt());
});

// What the Printer keeps from one page for the next (its width and font),
// written out as "KEPT width font size".
probe::Register keptState("kept", [](const probe::Fields&) {
    gp::Canvas& p = gp::Printer();
    std::printf("KEPT %d %s %g\n", p.DrawWidth(), qPrintable(p.FontName()), p.FontSize());
});

// Sets what the Printer keeps, as an earlier page would have left it:
// keep width=2 font=Georgia size=14.
probe::Register keepState("keep", [](const probe::Fields& f) {
    gp::Canvas& p = gp::Printer();
    if (f.count("width")) p.SetDrawWidth(f.at("width").toInt());
    if (f.count("font")) p.SetFontName(f.at("font"));
    if (f.count("size")) p.SetFontSize(f.at("size").toDouble());
});

// The time of day stands still at seconds=..., so the colours a page
// draws from it come out alike in every run.
probe::Register stillClock("clock", [](const probe::Fields& f) {
    const gp::Single at = f.at("seconds").toFloat();
    gp::SetTimerHook([at] { return at; });
});

} // namespace
