// The program in the teacher's language: the language the desktop asks for
// or the one chosen, every text of every window, box and page in its words
// from the catalogue, numbers written as the language writes them, every
// text within its control, and the pages drawn as in English.
#include "pages/core/dialogs.h"
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "pages/core/recording_canvas.h"
#include "support/between_tests.h"
#include "support/page_kinds.h"
#include "support/print_queue.h"
#include "support/scoped.h"
#include "support/settle.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/language.h"
#include "ui/menu/activities.h"
#include "ui/menu/frmGrids.h"
#include "ui/printing/page_preview.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_choice_box.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace gp;

namespace {

// ---- The catalogues -------------------------------------------------------

struct Entry {
    QString source, translation;
    QRegularExpression shown;  // the source as a shown text reads, its %1... anything
};

// Blanks, line breaks and the "&" of an Alt key left out: a caption broken
// into lines on a button, or named for a screen reader, is still its text.
QString Bare(QString s) { return s.remove(QRegularExpression(QStringLiteral("[\\s&]+"))); }

// Every text of the language's catalogue in the repository, the one the
// build compiles into the program.
const std::vector<Entry>& Catalogue(const std::string& lang) {
    static std::map<std::string, std::vector<Entry>> all;
    std::vector<Entry>& entries = all[lang];
    if (!entries.empty()) return entries;
    // English has no catalogue of its own: its texts are every catalogue's sources.
    QFile file(QStringLiteral(GRIDPAGES_SOURCE_DIR "/translations/gridpages_%1.ts")
                   .arg(QString::fromStdString(lang == "en" ? "de" : lang)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    Entry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
            e.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            e.translation = lang == "en" ? e.source : xml.readElementText();
            QString pattern = QRegularExpression::escape(Bare(e.source));
            pattern.replace(QRegularExpression(QStringLiteral("\\\\%[1-9]")), QStringLiteral(".*"));
            e.shown = QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern),
                                         QRegularExpression::DotMatchesEverythingOption);
            entries.push_back(e);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(entries.size(), 100u) << file.fileName().toStdString();
    return entries;
}

// Texts that are the same in every language: the program's and the
// languages' own names, and what holds no words.
bool SameInEveryLanguage(const QString& text) {
    if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) return true;
    if (text == kProgramTitle) return true;
    for (const Language& l : Languages())
        if (text == QString::fromUtf8(l.name)) return true;
    return false;
}

// What is wrong with a text shown in `lang` where English shows `english`:
// nothing ("") when the catalogue has it and it is in the language's words.
QString Fault(const std::string& lang, const QString& english, const QString& shown) {
    if (SameInEveryLanguage(english)) return {};
    // The buttons of Qt's own boxes, in Qt's words.
    if (english == QLatin1String("OK") || english == QLatin1String("Cancel")) {
        const QString qts = QCoreApplication::translate("QPlatformTheme", qPrintable(english));
        return shown == qts ? QString() : QStringLiteral("\"%1\" is not Qt's \"%2\"").arg(shown, qts);
    }
    const std::vector<Entry>& cat = Catalogue(lang);
    const QString bare = Bare(english);
    bool catalogued = false, translatedElsewhere = false;
    for (const Entry& e : cat) {
        // A source all placeholders ("%1, %2") would fit any text.
        if (QString(e.source).remove(QRegularExpression(QStringLiteral("%[1-9]"))).count(QRegularExpression(
                QStringLiteral("[A-Za-z]"))) < 2)
            continue;
        if (!e.shown.match(bare).hasMatch()) continue;
        catalogued = true;
        if (e.translation != e.source) translatedElsewhere = true;
    }
    if (!catalogued) return QStringLiteral("no catalogue has \"%1\"").arg(english);
    if (lang == "en") return shown == english ? QString() : QStringLiteral("English shows \"%1\"").arg(shown);
    if (shown == english && translatedElsewhere) return QStringLiteral("\"%1\" is left in English").arg(english);
    // An English part of a text made of several, such as a field's name in a
    // message: a source of two words or more, shown as it is.
    const QString words = QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    for (const Entry& e : cat) {
        if (e.source.contains(QLatin1Char('%')) || e.translation == e.source || e.translation.contains(e.source) ||
            !e.source.simplified().contains(QLatin1Char(' ')))
            continue;
        const QRegularExpression part(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(e.source.simplified())));
        if (words.contains(part)) return QStringLiteral("\"%1\" holds the English \"%2\"").arg(shown, e.source);
    }
    return {};
}

// ---- What the windows show ------------------------------------------------

struct Shown {
    std::string where;
    QString text;
};
using Texts = std::vector<Shown>;

void AddMenuTexts(Texts& out, const std::string& where, QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        out.push_back({where + " > " + a->objectName().toStdString(), a->text()});
        if (a->menu()) AddMenuTexts(out, where + " > " + a->objectName().toStdString(), a->menu());
    }
}

// Every text a window shows: its caption, each control's caption, tool tip
// and name for a screen reader, and every entry of its menus. Typed values
// are the user's, not the program's words.
Texts TextsOf(QWidget* window, const std::string& name) {
    Texts out;
    out.push_back({name + " caption", window->windowTitle()});
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const std::string where = name + " " + w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
        if (auto* l = qobject_cast<QLabel*>(w)) out.push_back({where, l->text()});
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolButton*>(w))
            out.push_back({where, b->text()});
        else if (auto* g = qobject_cast<QGroupBox*>(w)) out.push_back({where, g->title()});
        if (!w->toolTip().isEmpty()) out.push_back({where + " tool tip", w->toolTip()});
        if (!w->accessibleName().isEmpty()) out.push_back({where + " name", w->accessibleName()});
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* a : bar->actions()) {
            out.push_back({name + " menu " + a->objectName().toStdString(), a->text()});
            if (a->menu()) AddMenuTexts(out, name + " menu " + a->objectName().toStdString(), a->menu());
        }
    return out;
}

// The windows of the table of activities and the boxes they open, by
// name, each given to `look` while it shows.
void EveryWindow(const std::function<void(QWidget&, const std::string&)>& look) {
    // The boxes a preview's page raises are answered at once.
    SetMsgBoxHook([](const QString&, int, const QString&) { return int(kNo); });
    SetInputBoxHook([](const QString&, const QString&, const QString&, int, int) { return QString(); });
    frmGrids menu;
    menu.show();
    support::Settle();
    look(menu, "frmGrids");
    SetPrinterChoiceBoxHook([&](PrinterChoiceBox& box) { look(box, "PrinterChoiceBox"); });
    RunHandler([&] { menu.mnuChoosePrinter_Click(); });
    for (const Activity& a : Activities()) {
        Form& f = a.open();
        f.ShowModal();
        support::Settle();
        look(f, a.window);
        // Each page's preview, from the window's Page menu.
        SetPreviewHook([&](PagePreview& p) { look(p, std::string(a.window) + " preview"); });
        for (QAction* item : f.findChildren<QAction*>(QRegularExpression(QStringLiteral("^mnuPreview"))))
            item->trigger();
        SetPreviewHook(nullptr);
        f.Unload();
    }
    SetPrinterChoiceBoxHook(nullptr);
    SetMsgBoxHook(nullptr);
    SetInputBoxHook(nullptr);
}

struct Box {
    QString prompt, title;
};

// The boxes the windows raise: every refusal of "3pt", of nothing and of a
// length or number too small in each field, for each page its window
// prints, and each entry of their menus that asks or tells something.
// Files asked for are not given.
std::vector<Box> EveryMessage() {
    std::vector<Box> boxes;
    SetMsgBoxHook([&](const QString& p, int, const QString& t) {
        boxes.push_back({p, t});
        return int(kNo);
    });
    SetInputBoxHook([&](const QString& p, const QString& t, const QString&, int, int) {
        boxes.push_back({p, t});
        return QString();
    });
    SetSaveFileBoxHook([&](const QString& t, const QString&, const QString&) {
        boxes.push_back({QString(), t});
        return QString();
    });
    SetLanguageSettingsPath(QStringLiteral("/dev/null/gridpages/language.conf"));
    RecordingCanvas page;
    SetPrinter(&page);
    for (const Activity& a : Activities()) {
        for (const PageKind& k : a.pages) {
            Form* f = support::PreparePage(QString::fromLatin1(k.name), {});
            if (!f) continue;
            std::map<QString, QString> design;
            for (QLineEdit* e : f->findChildren<QLineEdit*>()) design[e->objectName()] = e->text();
            for (const auto& [field, text] : design)
                for (const QString typed : {QStringLiteral("3pt"), QString(), QStringLiteral("0.01")}) {
                    for (const auto& [other, value] : design) f->findChild<QLineEdit*>(other)->setText(value);
                    f->findChild<QLineEdit*>(field)->setText(typed);
                    support::PrintPage(QString::fromLatin1(k.name), {});
                }
            f->Unload();
        }
        // The menus' own commands, but those that leave the window or
        // start an animation.
        Form& f = a.open();
        static const QRegularExpression leaves(QStringLiteral("^mnu(Exit|End|Preview|Runner|Squares|Triangles)"));
        for (QAction* item : f.findChildren<QAction*>())
            if (item->objectName().startsWith(QLatin1String("mnu")) && !item->menu() &&
                !leaves.match(item->objectName()).hasMatch())
                RunHandler([item] { item->trigger(); });
        f.Unload();
    }
    frmGrids menu;
    RunHandler([&] { menu.mnuAbout_Click(); });
    // Where no file can be: the choice is not kept, and the box says so.
    RunHandler([&] { menu.mnuLanguage_Click(QStringLiteral("de")); });
    SetPrinter(nullptr);
    return boxes;
}

class Walk : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override {
        SetMsgBoxHook(nullptr);
        SetInputBoxHook(nullptr);
        SetSaveFileBoxHook(nullptr);
    }
};

// Each language's texts and its boxes, with English's to hold them to.
struct Walked {
    Texts texts;
    std::vector<Box> boxes;
};
Walked WalkIn(const std::string& lang) {
    support::UnloadAllWindows();
    UseLanguage(QString::fromStdString(lang));
    Walked w;
    EveryWindow([&](QWidget& window, const std::string& name) {
        for (Shown& s : TextsOf(&window, name)) w.texts.push_back(std::move(s));
    });
    w.boxes = EveryMessage();
    support::UnloadAllWindows();
    return w;
}

} // namespace

// Every text of every window, box and message in the language's words: one
// the catalogue has, and not left in English where the catalogue has other
// words for it. The English walk shows that the catalogue has every text.
TEST_P(Walk, EveryTextOfEveryWindowAndMessageIsInTheLanguage) {
    const std::string lang = GetParam();
    const Walked english = WalkIn("en");
    const Walked shown = WalkIn(lang);
    ASSERT_EQ(shown.texts.size(), english.texts.size());
    ASSERT_GT(english.texts.size(), 200u);
    for (size_t i = 0; i < english.texts.size(); ++i) {
        ASSERT_EQ(shown.texts[i].where, english.texts[i].where);
        const QString fault = Fault(lang, english.texts[i].text, shown.texts[i].text);
        EXPECT_TRUE(fault.isEmpty()) << english.texts[i].where << ": " << fault.toStdString();
    }
    ASSERT_EQ(shown.boxes.size(), english.boxes.size());
    ASSERT_GT(english.boxes.size(), 50u);
    for (size_t i = 0; i < english.boxes.size(); ++i) {
        for (const auto& [en, in] : {std::pair{english.boxes[i].prompt, shown.boxes[i].prompt},
                                      std::pair{english.boxes[i].title, shown.boxes[i].title}}) {
            const QString fault = Fault(lang, en, in);
            EXPECT_TRUE(fault.isEmpty()) << "box " << i << ": " << fault.toStdString();
        }
    }
}

// The Language menu ticks the choice kept; a choice is kept for the next
// start, ticked from then on, and the box says when it takes effect, in the
// language in force until then.
TEST(LanguageMenu, TheChoiceIsTickedKeptForTheNextStartAndSaidSo) {
    for (const char* lang : {"en", "de"}) {
        SCOPED_TRACE(lang);
        const QTemporaryDir dir;
        SetLanguageSettingsPath(dir.filePath(QStringLiteral("gridpages/language.conf")));
        UseLanguage(QString::fromLatin1(lang));
        std::vector<Box> boxes;
        SetMsgBoxHook([&](const QString& p, int, const QString& t) {
            boxes.push_back({p, t});
            return int(kOk);
        });
        {
            frmGrids menu;
            EXPECT_TRUE(menu.mnuLanguageSystem->isChecked());
            QAction* french = menu.findChild<QAction*>(QStringLiteral("mnuLanguage_fr"));
            ASSERT_NE(french, nullptr);
            EXPECT_EQ(french->text(), QStringLiteral("Fran\u00e7ais"));
            EXPECT_FALSE(french->isChecked());
            french->trigger();
            EXPECT_EQ(ChosenLanguage(), QStringLiteral("fr"));
            EXPECT_TRUE(french->isChecked());
            EXPECT_FALSE(menu.mnuLanguageSystem->isChecked());
        }
        ASSERT_EQ(boxes.size(), 1u);
        const QString prompt = QStringLiteral("Grid Pages speaks the language chosen when it is started again.");
        for (const auto& [english, shown] : {std::pair{prompt, boxes[0].prompt}, std::pair{QStringLiteral("Language"), boxes[0].title}}) {
            const QString fault = Fault(lang, english, shown);
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        }
        // Until the next start the windows speak as before.
        EXPECT_EQ(LanguageInForce(), QString::fromLatin1(lang));
        frmGrids next;
        EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuLanguage_fr"))->isChecked());
        EXPECT_FALSE(next.mnuLanguageSystem->isChecked());
        next.mnuLanguageSystem->trigger();
        EXPECT_EQ(ChosenLanguage(), QString());
        SetMsgBoxHook(nullptr);
        SetLanguageSettingsPath(QString());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Walk, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return info.param; });

namespace {

// Where a control's text is cut off or runs out of it: "" when it fits,
// measured with the control's font as the style lays it out.
QString CutOff(QWidget* w) {
    const QFontMetrics m(w->font());
    const QSize room = w->size();
    auto said = [w](const QString& text, int need, int has) {
        return QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
            .arg(w->objectName(), text)
            .arg(need)
            .arg(has);
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return {};
        const int flags = (l->wordWrap() ? Qt::TextWordWrap : 0) | int(l->alignment());
        const QRect need = m.boundingRect(QRect(QPoint(0, 0), room), flags, l->text());
        if (need.width() > room.width()) return said(l->text(), need.width(), room.width());
        if (need.height() > room.height()) return said(l->text(), need.height(), room.height()) + " down";
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        const QStringList lines = b->text().split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const int need = m.horizontalAdvance(QString(line).remove(QLatin1Char('&')));
            if (need > room.width() - 4) return said(line, need, room.width() - 4);
        }
        if (int(lines.size()) * m.height() > room.height() - 2)
            return said(b->text(), int(lines.size()) * m.height(), room.height() - 2) + " down";
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect text = b->style()->subElementRect(
            qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, b);
        const int need = m.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        if (need > text.width()) return said(b->text(), need, text.width());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const int need = m.horizontalAdvance(QString(g->title()).remove(QLatin1Char('&')));
        if (need > room.width() - 8) return said(g->title(), need, room.width() - 8);
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        // Every menu in sight on the bar, none pushed into its overflow.
        for (QAction* a : bar->actions())
            if (!bar->rect().contains(bar->actionGeometry(a)) || bar->actionGeometry(a).isEmpty())
                return QStringLiteral("the menu \"%1\" is off the bar").arg(a->text());
    }
    return {};
}

struct Placed {
    std::string where;
    QRect geometry;
    QString cut;
};

std::vector<Placed> PlacesIn(const std::string& lang) {
    support::UnloadAllWindows();
    UseLanguage(QString::fromStdString(lang));
    std::vector<Placed> out;
    EveryWindow([&](QWidget& window, const std::string& name) {
        if (!dynamic_cast<Form*>(&window)) return;  // the boxes lay themselves out
        out.push_back({name, QRect(QPoint(), window.size()), {}});
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->isVisible() && !w->objectName().isEmpty())
                out.push_back({name + " " + w->objectName().toStdString(), w->geometry(), CutOff(w)});
    });
    support::UnloadAllWindows();
    return out;
}

class Fit : public ::testing::TestWithParam<std::string> {};

} // namespace

// In each language every text stays inside its control, with the control's
// font and wrapping, and every window and control keeps its designed place
// and size, so none comes to cover another.
TEST_P(Fit, EveryTextStaysInItsControlAndEveryControlInItsPlace) {
    const std::vector<Placed> english = PlacesIn("en");
    const std::vector<Placed> shown = PlacesIn(GetParam());
    ASSERT_EQ(shown.size(), english.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        ASSERT_EQ(shown[i].where, english[i].where);
        EXPECT_EQ(shown[i].geometry, english[i].geometry) << shown[i].where;
        EXPECT_TRUE(shown[i].cut.isEmpty()) << shown[i].where << ": " << shown[i].cut.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Fit, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return info.param; });

namespace {

// The multiplication table with cells typed with a decimal comma, printed
// as the teacher prints it, in `lang`.
void PrintTable(const char* lang) {
    support::UnloadAllWindows();
    UseLanguage(QString::fromLatin1(lang));
    ASSERT_TRUE(support::PrintPage(QStringLiteral("table"), {{"txtWidth", "2,5 cm"}, {"txtHigh", "2,5 cm"}}));
    support::UnloadAllWindows();
}

bool SameLine(const RecordingCanvas::Call& a, const RecordingCanvas::Call& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.color == b.color && a.width == b.width &&
           a.style == b.style;
}

QString Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// A page printed in German: its title, its file name and the texts on it in
// German, with the number in the title written with a comma; its lines are
// the English page's, line for line.
TEST(PrintedInGerman, TheTablesTitleFileNameAndTextsAreGermanAndItsLinesTheEnglishOnes) {
    RecordingCanvas english, german;
    SetPrinter(&english);
    PrintTable("en");
    SetPrinter(&german);
    PrintTable("de");
    SetPrinter(nullptr);
    ASSERT_EQ(english.pagesSent(), 1);
    ASSERT_EQ(german.pagesSent(), 1);

    const auto lines = english.of(RecordingCanvas::Kind::Line), deLines = german.of(RecordingCanvas::Kind::Line);
    ASSERT_GT(lines.size(), 10u);
    ASSERT_EQ(deLines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) ASSERT_TRUE(SameLine(lines[i], deLines[i])) << "line " << i;

    const auto texts = english.of(RecordingCanvas::Kind::Text), deTexts = german.of(RecordingCanvas::Kind::Text);
    ASSERT_EQ(deTexts.size(), texts.size());
    int worded = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString fault = Fault("de", texts[i].text, deTexts[i].text);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        if (deTexts[i].text != texts[i].text) ++worded;
    }
    EXPECT_GE(worded, 1) << "no text on the page is in German";

    const QString title = english.of(RecordingCanvas::Kind::EndDoc)[0].text;
    const QString deTitle = german.of(RecordingCanvas::Kind::EndDoc)[0].text;
    EXPECT_EQ(title, QStringLiteral("Multiplication table, 2.5 x 2.5 cm"));
    EXPECT_NE(deTitle, title);
    EXPECT_TRUE(deTitle.contains(QStringLiteral("2,5 x 2,5 cm"))) << deTitle.toStdString();
    const QString fault = Fault("de", title, deTitle);
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();

    // Saved in the PDF folder: named after its German title, and the same
    // title and words in the file.
    QTemporaryDir folder;
    e2e::PrintQueue::Shared().UseInThisProcess(QStringLiteral("letter"));
    SetPdfFolder(folder.path());
    PrintTable("de");
    SetPdfFolder(QString());
    const QString file = folder.filePath(deTitle + QStringLiteral(" 1.pdf"));
    ASSERT_TRUE(QFileInfo::exists(file)) << QDir(folder.path()).entryList(QDir::Files).join(", ").toStdString();
    EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {file}).contains(QRegularExpression(
        QStringLiteral("Title:\\s+%1\n").arg(QRegularExpression::escape(deTitle)))));
    const QString words = Output(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    for (const auto& t : deTexts)
        if (t.text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
            EXPECT_TRUE(words.contains(t.text.trimmed())) << t.text.toStdString() << " not in " << words.toStdString();
}
