// Which language the program speaks: the desktop's from its variables, or
// the one kept from the Language menu; and what a language changes besides
// the words (numbers in messages and titles, Qt's own dialogs).
#include "pages/core/lengths.h"
#include "pages/core/messages.h"
#include "ui/forms/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace gp;

namespace {

const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The locale variables as a case sets them, and back as they were after.
class DesktopVariables {
public:
    explicit DesktopVariables(const std::map<std::string, const char*>& set) {
        for (const char* v : kVariables) {
            if (qEnvironmentVariableIsSet(v)) before_[v] = qgetenv(v);
            const auto it = set.find(v);
            if (it != set.end()) qputenv(v, it->second);
            else qunsetenv(v);
        }
    }
    ~DesktopVariables() {
        for (const char* v : kVariables) {
            const auto it = before_.find(v);
            if (it != before_.end()) qputenv(v, it->second);
            else qunsetenv(v);
        }
    }

private:
    std::map<std::string, QByteArray> before_;
};

} // namespace

TEST(Language, TheDesktopsIsReadFromItsVariablesInTheirOrder) {
    struct Case {
        std::map<std::string, const char*> set;
        const char* speaks;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        // Each variable before those after it.
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        // A language we have no words for in LC_ALL is English, not LANG's.
        {{{"LC_ALL", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        // LANGUAGE lists them by preference: the first we have.
        {{{"LANGUAGE", "it:es:de"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {{{"LANGUAGE", "pt_BR:it"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "de_AT"}, {"LC_ALL", "es_ES.UTF-8"}}, "de"},
        {{{"LANG", ""}, {"LC_MESSAGES", "de"}}, "de"},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const auto& [k, v] : c.set) what += k + "=" + v + " ";
        SCOPED_TRACE(what);
        const DesktopVariables vars(c.set);
        EXPECT_EQ(DesktopLanguage().toStdString(), c.speaks);
    }
}

// The choice is read back at once, from what the file holds now: a choice
// rewritten within one tick of the clock to the same size is not taken for
// the one before.
TEST(Language, TheChoiceKeptIsTheOneReadBackAndRulesOverTheDesktop) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gridpages/language.conf"));
    SetLanguageSettingsPath(path);
    const DesktopVariables vars(std::map<std::string, const char*>{{"LANG", "fr_FR.UTF-8"}});
    EXPECT_EQ(ChosenLanguage(), QString());
    EXPECT_EQ(StartLanguage(), QStringLiteral("fr"));
    for (const char* code : {"de", "es", "en", "", "de"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(SetChosenLanguage(QString::fromLatin1(code)));
        EXPECT_EQ(ChosenLanguage(), QString::fromLatin1(code));
        EXPECT_EQ(StartLanguage(), *code ? QString::fromLatin1(code) : QStringLiteral("fr"));
    }
    // What is no language of ours, or no settings file, is the desktop's.
    for (const QByteArray& bytes : {QByteArray("[General]\nlanguage=it\n"), QByteArray("\xff\xfe\x00garbage", 10),
                                    QByteArray("[General]\nlanguage=\n")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        EXPECT_EQ(ChosenLanguage(), QString());
        EXPECT_EQ(StartLanguage(), QStringLiteral("fr"));
    }
    // A folder where the file would be: kept nowhere, said so.
    SetLanguageSettingsPath(dir.path());
    EXPECT_FALSE(SetChosenLanguage(QStringLiteral("de")));
    SetLanguageSettingsPath(QString());
}

// Numbers in messages and titles with the language's decimal sign, and
// typed numbers read with either sign in every language; Qt's own dialogs
// in the language too.
TEST(Language, NumbersAreWrittenTheLanguagesWayAndReadEitherWay) {
    struct Case {
        const char* lang;
        QString range, name, cancel;
    };
    const Case cases[] = {
        {"en", "from 0.127 to 57.799 cm", "2.5 cm", "Cancel"},
        {"de", "von 0,127 bis 57,799 cm", "2,5 cm", "Abbrechen"},
        {"fr", "de 0,127 à 57,799 cm", "2,5 cm", "Annuler"},
        {"es", "de 0,127 a 57,799 cm", "2,5 cm", "Cancelar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        UseLanguage(QString::fromLatin1(c.lang));
        EXPECT_EQ(LanguageInForce(), QString::fromLatin1(c.lang));
        EXPECT_EQ(LengthRangeText(72, 32767, Unit::Centimetre), c.range);
        EXPECT_EQ(LengthName(1417, Unit::Centimetre), c.name);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel);
        for (const char* typed : {"2.5 cm", "2,5 cm", "1 1/2"}) {
            SCOPED_TRACE(typed);
            ASSERT_TRUE(ReadLength(QString::fromLatin1(typed)).has_value());
        }
        EXPECT_DOUBLE_EQ(ReadLength(QStringLiteral("2,5 cm"))->inches, ReadLength(QStringLiteral("2.5 cm"))->inches);
    }
    // A language we have no words for is English.
    UseLanguage(QStringLiteral("it"));
    EXPECT_EQ(LanguageInForce(), QStringLiteral("en"));
    EXPECT_EQ(LengthName(1417, Unit::Centimetre), QStringLiteral("2.5 cm"));
}
