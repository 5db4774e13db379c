/*
 * Finds the language to speak and switches the program to it. A usable code in the settings file
 * wins over the desktop's environment variables, and each code from either source is checked
 * against the one list in Languages(). Storing a choice leaves the running program as it is: only
 * UseLanguage changes the language in force, and it keeps the translators, decimal sign and
 * translated-texts flag in step.
 */
#include "ui/forms/language.h"

#include "pages/core/messages.h"
#include "ui/forms/looks.h"
#include "ui/printing/settings_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace gp {

namespace {

const QString kLanguageKey = QStringLiteral("language");

QString customPath;
QString inForce = QStringLiteral("en");
// Qt takes no ownership of an installed translator, so these keep the catalogues alive while they
// are in use.
std::unique_ptr<QTranslator> ours, qts;

bool known(const QString& code) {
    for (const Language& l : Languages())
        if (code == QLatin1String(l.code)) return true;
    return false;
}

// "de_DE.UTF-8", "fr_CA@euro", "es": the language part.
QString languageOf(const QString& locale) {
    // "de_DE.UTF-8" is cut to "de_DE", then to "de"; "C" becomes "c", which is not in the list.
    QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

} // namespace

const std::vector<Language>& Languages() {
    static const std::vector<Language> all = {
        {"en", "English"}, {"de", "Deutsch"}, {"fr", "Fran\u00e7ais"}, {"es", "Espa\u00f1ol"}};
    return all;
}

QString DesktopLanguage() {
    // LANGUAGE lists languages in order of preference: the first we have.
    const QString list = qEnvironmentVariable("LANGUAGE");
    for (const QString& entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (known(languageOf(entry))) return languageOf(entry);
    // Unlike LANGUAGE, where unknown entries are passed over, the first of these that is set
    // decides alone: LC_ALL=it_IT with LANG=de_DE gives "en", not "de".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(var);
        if (value.isEmpty()) continue;
        const QString code = languageOf(value);
        return known(code) ? code : QStringLiteral("en");
    }
    return QStringLiteral("en");
}

QString LanguageSettingsPath() {
    if (!customPath.isEmpty()) return customPath;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("gridpages/language.conf"));
}

void SetLanguageSettingsPath(const QString& path) { customPath = path; }

QString ReadLanguageChoice(const QString& path) {
    // Read from the file's bytes: QSettings takes a file of the same size
    // rewritten within one tick of the clock for the one it read before.
    const std::optional<SettingsEntries> entries = ReadSettingsFile(path);
    if (!entries) return {};
    const auto it = entries->find(QStringLiteral("General/") + kLanguageKey);
    if (it == entries->end()) return {};
    const QString code = it->second.trimmed();
    // An unknown code reads as no choice, so StartLanguage falls back to the desktop's.
    return known(code) ? code : QString();
}

// The read-back checks the code as well as the write: "" compares equal, but "it" reads back as ""
// and gives false.
bool WriteLanguageChoice(const QString& path, const QString& code) {
    // Written beside it and put in its place at once, as the printer choice.
    return WriteSettingsFile(path, {{kLanguageKey, code}}) && ReadLanguageChoice(path) == code;
}

QString ChosenLanguage() { return ReadLanguageChoice(LanguageSettingsPath()); }

bool SetChosenLanguage(const QString& code) { return WriteLanguageChoice(LanguageSettingsPath(), code); }

QString StartLanguage() {
    const QString chosen = ChosenLanguage();
    return chosen.isEmpty() ? DesktopLanguage() : chosen;
}

void UseLanguage(const QString& code) {
    // Each switch starts by going back to plain English, so nothing of the previous language stays
    // when the early return below is taken.
    for (auto* t : {&ours, &qts})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    inForce = QStringLiteral("en");
    SetDecimalSign(QLatin1Char('.'));
    SetTextsTranslated(false);
    if (code == QLatin1String("en") || !known(code)) return;
    inForce = code;
    SetTextsTranslated(true);
    // For "de" this is a comma.
    SetDecimalSign(QLocale(code).decimalPoint().front());
    // Qt's own words first, so that ours win where both have one.
    qts = std::make_unique<QTranslator>();
    if (qts->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts.get());
    ours = std::make_unique<QTranslator>();
    // Qt searches the translator installed last first. A catalogue that fails to load is not
    // installed, yet the code stays in force.
    if (ours->load(QStringLiteral(":/i18n/gridpages_") + code))
        QCoreApplication::installTranslator(ours.get());
}

QString LanguageInForce() { return inForce; }

} // namespace gp
