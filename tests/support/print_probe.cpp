// Prints one page through the program's own windows on the system's default
// printer, as a user pressing the window's print button would. Used by the
// end-to-end printing tests, which run it against a private print queue:
//   print_probe PAGE [field=value ...]
// Message boxes are answered OK and written to standard output as
// "MSGBOX: text"; the exit code is 1 when any box was shown.
#include "probe.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <cstdio>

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
    probe::Fields fields;
    for (int i = 2; i < argc; ++i) {
        const QString kv = QString::fromLocal8Bit(argv[i]);
        const qsizetype eq = kv.indexOf(QLatin1Char('='));
        if (eq > 0) fields[kv.left(eq)] = kv.mid(eq + 1);
    }
    const auto it = probe::Pages().find(QString::fromLocal8Bit(argv[1]));
    if (it == probe::Pages().end()) {
        std::fprintf(stderr, "unknown page %s\n", argv[1]);
        return 2;
    }
    it->second(fields);
    std::fflush(stdout);
    return boxes == 0 ? 0 : 1;
}
