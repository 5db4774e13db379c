// What the program has loaded once its main menu is up: nothing of the
// print system until a page is printed.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

TEST(StartUp, TheMenuComesUpWithoutThePrintSystemLoaded) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(GRIDPAGES_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The menu is shown and its fonts are loaded well within this.
    QByteArray maps;
    for (int i = 0; i < 100 && !maps.contains("libQt6Widgets"); ++i) {
        QThread::msleep(100);
        QFile f(QStringLiteral("/proc/%1/maps").arg(p.processId()));
        if (f.open(QIODevice::ReadOnly)) maps = f.readAll();
    }
    QThread::msleep(500);
    QFile f(QStringLiteral("/proc/%1/maps").arg(p.processId()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    maps = f.readAll();
    p.kill();
    p.waitForFinished(5000);
    EXPECT_TRUE(maps.contains("libQt6Widgets")) << "the program is up";
    EXPECT_TRUE(maps.contains(".ttf")) << "the menu's fonts are loaded";
    EXPECT_FALSE(maps.contains("libcups"));
    EXPECT_FALSE(maps.contains("libgnutls"));
    EXPECT_FALSE(maps.contains("libQt6PrintSupport"));
}

// At the moment the menu first paints: its fonts and nothing it does not
// show, neither the print system nor the image readers (the menu has no
// picture to read).
TEST(StartUp, AtTheFirstPaintOnlyWhatTheMenuShowsIsLoaded) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("FIRST_PAINT_MAPS"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(MENU_STARTUP), {});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0);
    const QByteArray maps = p.readAllStandardOutput();
    EXPECT_TRUE(maps.contains("libQt6Widgets"));
    EXPECT_TRUE(maps.contains(".ttf")) << "the menu's fonts";
    for (const char* unwanted : {"libcups", "libgnutls", "libQt6PrintSupport", "gridpages-preview", "/imageformats/",
                                 "libjpeg", "libQt6Svg"})
        EXPECT_FALSE(maps.contains(unwanted)) << unwanted;
}
