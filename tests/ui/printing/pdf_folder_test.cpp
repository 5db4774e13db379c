// The file box for a PDF starts where the last PDF went, after a restart
// too, and at home when that folder is gone.
#include "pages/core/dialogs.h"
#include "ui/printing/page_preview.h"
#include "ui/printing/pdf_folder.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_choice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gp;

namespace {

// Saves a page titled "Square grid, 1 in" as a PDF, answering the file box
// with `answer` (empty: Cancel); where the box started.
QString saveAnswering(const QString& answer) {
    QString suggested;
    SetSaveFileBoxHook([&](const QString&, const QString& s, const QString&) {
        suggested = s;
        return answer;
    });
    SavePageAsPdf([] {
        Canvas& p = Printer();
        p.SetJobTitle(QStringLiteral("Square grid, 1 in"));
        p.Line(kStartGiven, 0, 0, 1440, 1440);
        p.EndDoc();
    });
    SetSaveFileBoxHook(nullptr);
    return suggested;
}

} // namespace

TEST(PdfFolder, TheBoxStartsInTheLastFolderAcrossARestartAndAtHomeOnceItIsGone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetPrinterSettingsPath(dir.filePath(QStringLiteral("config/gridpages.conf")));
    const QString home = QDir(QDir::homePath()).filePath(QStringLiteral("Square grid, 1 in.pdf"));
    const QString sheets = dir.filePath(QStringLiteral("sheets"));
    ASSERT_TRUE(QDir().mkpath(sheets));

    EXPECT_EQ(saveAnswering(QString()), home) << "nothing saved yet";
    EXPECT_EQ(saveAnswering(QString()), home) << "a cancelled box keeps no folder";
    EXPECT_EQ(saveAnswering(sheets + QStringLiteral("/week 1.pdf")), home);
    ASSERT_TRUE(QFileInfo::exists(sheets + QStringLiteral("/week 1.pdf")));
    EXPECT_EQ(saveAnswering(QString()), sheets + QStringLiteral("/Square grid, 1 in.pdf"));

    // A restart reads the settings afresh.
    SetPrinterSettingsPath(dir.filePath(QStringLiteral("config/gridpages.conf")));
    EXPECT_TRUE(QFileInfo::exists(PdfFolderSettingsPath()));
    EXPECT_EQ(saveAnswering(QString()), sheets + QStringLiteral("/Square grid, 1 in.pdf"));

    ASSERT_TRUE(QDir(sheets).removeRecursively());
    EXPECT_EQ(saveAnswering(QString()), home) << "the folder is gone";
    SetPrinterSettingsPath(QString());
}

// What is in the settings file in place of a folder gives the home folder.
TEST(PdfFolder, ASettingThatIsNoFolderGivesTheHomeFolder) {
    QTemporaryDir dir;
    SetPrinterSettingsPath(dir.filePath(QStringLiteral("gridpages.conf")));
    QFile notAFolder(dir.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    for (const QByteArray& content : {QByteArray("[pdf]\nfolder=relative/place\n"),
                                      QByteArray("[pdf]\nfolder=") + QFile::encodeName(notAFolder.fileName()) + "\n",
                                      QByteArray("\x00\xff garbage [[", 14)}) {
        SCOPED_TRACE(content.toStdString());
        QFile f(PdfFolderSettingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        EXPECT_EQ(PdfStartFolder(), QDir::homePath());
    }
    SetPrinterSettingsPath(QString());
}
