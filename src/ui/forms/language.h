#pragma once
// The language the program speaks: the desktop's, or the one chosen on the
// main menu and kept for the next start.
#include <QString>
#include <vector>

namespace gp {

// A language the program has words for: its code ("de") and its name in
// itself ("Deutsch"). English is the words in the code.
struct Language {
    const char* code;
    const char* name;
};
const std::vector<Language>& Languages();

// The language the desktop asks for, from LANGUAGE (a list, the first the
// program has), LC_ALL, LC_MESSAGES and LANG in that order: "de", "fr",
// "es", else "en".
QString DesktopLanguage();

// The choice kept in the settings file: a language's code, or "" for the
// desktop's. What cannot be read or is no language of ours is "".
QString ChosenLanguage();
// Keeps `code` ("" for the desktop's) for the next start. False when the
// settings file could not be written.
bool SetChosenLanguage(const QString& code);
// The settings file: the user's own unless tests name another (an empty
// path gives the user's own back).
QString LanguageSettingsPath();
void SetLanguageSettingsPath(const QString& path);
QString ReadLanguageChoice(const QString& path);
bool WriteLanguageChoice(const QString& path, const QString& code);

// The chosen language, or the desktop's when none is chosen.
QString StartLanguage();
// Puts `code` in force: the program's catalogue and Qt's own for its
// dialogs, and the decimal sign numbers are written with in messages and
// titles. English, or a code the program has no words for, removes them.
void UseLanguage(const QString& code);
// The language in force: "en" until another is used.
QString LanguageInForce();

} // namespace gp
