// Prints one page through the program's own windows on the system's default
// printer, as a user pressing the window's print button would. Used by the
// end-to-end printing tests, which run it against a private print queue:
//   print_probe PAGE [field=value ...] [-- PAGE [field=value ...] ...]
// Message boxes are answered OK and written to standard output as
// "MSGBOX: text" and "MSGBOX TITLE: title"; the exit code is 1 when any box
// was shown. The field strokes=apart prints that page's strokes each as
// drawn, unmerged. After each page comes "TOOK PAGE N ms", the time it took.
#include "support/probe.h"

#include "pages/core/dialogs.h"
#include "pages/core/segment_merge.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/sent_notice.h"
#include "ui/forms/program_style.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace probe {

std::map<QString, PageFn>& Pages() {
    static std::map<QString, PageFn> pages;
    return pages;
}

void LimitFileSize(const Fields& f) {
    if (!f.count("fsize")) return;
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t n = f.at("fsize").toULongLong();
    const rlimit limit{n, n};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::perror("setrlimit");
}

void AnswerSaving(const Fields& f) {
    const QString answer = f.count("answer") ? f.at("answer") : QString();
    const QString replace = f.count("replace") ? f.at("replace") : QString();
    const QString path = f.count("path") ? f.at("path") : QString();
    gp::SetMsgBoxHook([answer, replace](const QString& prompt, int buttons, const QString&) {
        std::printf("MSGBOX: %s\n", qPrintable(prompt));
        if ((buttons & 7) != gp::kYesNo) return int(gp::kOk);
        const QString& a = prompt.contains(QLatin1String("already exists")) ? replace : answer;
        return int(a == "yes" ? gp::kYes : gp::kNo);
    });
    auto shown = std::make_shared<int>(0);
    gp::SetSaveFileBoxHook([path, shown](const QString&, const QString& suggested, const QString& suffix) {
        std::printf("FILEBOX: %s (%s)\n", qPrintable(suggested), qPrintable(suffix));
        return (*shown)++ == 0 ? path : QString();
    });
    LimitFileSize(f);
}

Mode& CurrentMode() {
    static Mode mode;
    return mode;
}

void Press(gp::Form& f, const char* button) {
    const Mode& mode = CurrentMode();
    if (mode.shown) {
        f.setWindowModality(Qt::ApplicationModal);
        f.show();
    }
    const QString name = QString::fromLatin1(button);
    const QString entry = mode.via == Via::Preview  ? QStringLiteral("mnuPreview") + name.mid(3)
                          : mode.via == Via::SavePdf ? QStringLiteral("mnuPdf") + name.mid(3)
                          : name.startsWith(QLatin1String("mnu")) ? name
                                                                 : QString();
    if (!entry.isEmpty()) {
        auto* a = f.findChild<QAction*>(entry);
        if (!a) {
            std::fprintf(stderr, "no menu entry %s\n", qPrintable(entry));
            std::exit(2);
        }
        a->trigger();
    } else {
        auto* b = f.findChild<QPushButton*>(name);
        if (!b) {
            std::fprintf(stderr, "no button %s\n", button);
            std::exit(2);
        }
        b->click();
    }
    if (mode.shown) {
        if (const QString notice = gp::SentNoticeOn(&f); !notice.isEmpty())
            std::printf("NOTICE: %s\n", qPrintable(notice));
        if (const gp::PrintStrip* strip = gp::PrintStripOf(&f))
            std::printf("STRIP: %s\n", qPrintable(QString(strip->text()).remove(QLatin1Char('&'))));
        f.hide();
    }
}

bool Run(const QString& page, const Fields& fields) {
    if (const auto it = Pages().find(page); it != Pages().end()) {
        it->second(fields);
        return true;
    }
    if (!support::FindPage(page).kind) return false;
    Print(qPrintable(page), fields);
    return true;
}

void Print(const char* page, const Fields& fields) {
    gp::Form* w = support::PreparePage(QString::fromLatin1(page), fields);
    if (!w) {
        std::fprintf(stderr, "unknown page %s\n", page);
        std::exit(2);
    }
    Press(*w, support::FindPage(QString::fromLatin1(page)).kind->button);
}

} // namespace probe

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gp::UseProgramStyle();
    if (argc < 2) {
        std::fprintf(stderr, "usage: print_probe PAGE [field=value ...]\n");
        return 2;
    }
    int boxes = 0;
    gp::SetMsgBoxHook([&](const QString& prompt, int, const QString& title) {
        ++boxes;
        std::printf("MSGBOX: %s\nMSGBOX TITLE: %s\n", qPrintable(prompt), qPrintable(title));
        return static_cast<int>(gp::kOk);
    });
    // A job of several copies is printed whole unless a "copies" says otherwise.
    probe::Run(QStringLiteral("copies"), probe::Fields{});
    // Pages follow each other in one run, split by "--": what one leaves
    // behind (an unfinished page, a window's values) meets the next.
    std::vector<std::pair<QString, probe::Fields>> runs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--")) continue;
        if (i == 1 || QString::fromLocal8Bit(argv[i - 1]) == QLatin1String("--")) {
            runs.emplace_back(arg, probe::Fields{});
            continue;
        }
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        if (eq > 0) runs.back().second[arg.left(eq)] = arg.mid(eq + 1);
    }
    for (const auto& [page, fields] : runs) {
        const auto strokes = fields.find(QStringLiteral("strokes"));
        gp::SetStrokeMerging(strokes == fields.end() || strokes->second != QLatin1String("apart"));
        QElapsedTimer took;
        took.start();
        if (!probe::Run(page, fields)) {
            std::fprintf(stderr, "unknown page %s\n", qPrintable(page));
            return 2;
        }
        std::printf("TOOK %s %lld ms\n", qPrintable(page), took.elapsed());
    }
    std::fflush(stdout);
    return boxes == 0 ? 0 : 1;
}
