// Prints one page through the program's own windows on the system's default
// printer, as a user pressing the window's print button would. Used by the
// end-to-end printing tests, which run it against a private print queue:
//   print_probe PAGE [field=value ...] [-- PAGE [field=value ...] ...]
// Message boxes are answered OK and written to standard output as
// "MSGBOX: text"; the exit code is 1 when any box was shown. The field
// strokes=apart prints that page's strokes each as drawn, unmerged.
#include "probe.h"

#include "platform/dialogs.h"
#include "platform/segment_merge.h"

#include <QApplication>
#include <cstdio>
#include <utility>
#include <vector>

namespace probe {

std::map<QString, PageFn>& Pages() {
    static std::map<QString, PageFn> pages;
    return pages;
}

void Fill(gp::Form& f, const Fields& fields) {
    for (const auto& [name, value] : fields)
        if (auto* e = f.findChild<QLineEdit*>(name)) e->setText(value);
}

void Press(gp::Form& f, const char* button) {
    auto* b = f.findChild<QPushButton*>(QString::fromLatin1(button));
    if (!b) {
        std::fprintf(stderr, "no button %s\n", button);
        std::exit(2);
    }
    b->click();
}

} // namespace probe

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: print_probe PAGE [field=value ...]\n");
        return 2;
    }
    int boxes = 0;
    gp::SetMsgBoxHook([&](const QString& prompt, int, const QString&) {
        ++boxes;
        std::printf("MSGBOX: %s\n", qPrintable(prompt));
        return static_cast<int>(gp::kOk);
    });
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
        const auto it = probe::Pages().find(page);
        if (it == probe::Pages().end()) {
            std::fprintf(stderr, "unknown page %s\n", qPrintable(page));
            return 2;
        }
        const auto strokes = fields.find(QStringLiteral("strokes"));
        gp::SetStrokeMerging(strokes == fields.end() || strokes->second != QLatin1String("apart"));
        it->second(fields);
    }
    std::fflush(stdout);
    return boxes == 0 ? 0 : 1;
}
