#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Output {
    int exitCode = -1;
    QByteArray out, err;
};

Output run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    Output o;
    if (!p.waitForStarted(30000) || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << " did not run to its end";
        return o;
    }
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}

const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Every file the program installs, relative to the prefix.
QSet<QString> expectedFiles() {
    QSet<QString> files = {"bin/gridpages", "share/applications/gridpages.desktop",
                           "share/icons/hicolor/scalable/apps/gridpages.svg", "share/man/man1/gridpages.1.gz"};
    for (int s : kIconSizes) files << QString("share/icons/hicolor/%1x%1/apps/gridpages.png").arg(s);
    return files;
}

// cmake --install and cpack both write into the build tree (its install
// manifest), so test processes running side by side take turns.
class BuildTreeLock {
public:
    BuildTreeLock() : lock_(QStringLiteral(GRIDPAGES_BUILD_DIR "/install-tests.lock")) {
        lock_.setStaleLockTime(0);
        locked_ = lock_.tryLock(300000);
    }
    bool locked() const { return locked_; }

private:
    QLockFile lock_;
    bool locked_ = false;
};

QMap<QString, QString> desktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith('[')) inEntry = line == "[Desktop Entry]";
        const qsizetype eq = line.indexOf('=');
        if (inEntry && eq > 0) keys[line.left(eq)] = line.mid(eq + 1);
    }
    return keys;
}

} // namespace

TEST(InstalledTree, HoldsTheProgramItsDesktopEntryIconsAndManualPage) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    {
        BuildTreeLock lock;
        ASSERT_TRUE(lock.locked());
        const Output o = run(CMAKE_PROGRAM, {"--install", GRIDPAGES_BUILD_DIR, "--prefix", prefix.path()});
        ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    }
    const QDir root(prefix.path());
    QSet<QString> found;
    for (const char* dir : {"bin", "share"}) {
        QDirIterator it(root.filePath(dir), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) found << root.relativeFilePath(it.next());
    }
    EXPECT_EQ(found, expectedFiles());

    // The installed program runs.
    const Output version = run(root.filePath("bin/gridpages"), {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "gridpages " GRIDPAGES_VERSION_EXPECTED "\n");

    // The desktop entry starts that program with that icon, under Education and Math.
    const QString desktop = root.filePath("share/applications/gridpages.desktop");
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    EXPECT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing (package desktop-file-utils)";
    if (!validator.isEmpty()) {
        const Output v = run(validator, {desktop});
        EXPECT_EQ(v.exitCode, 0) << v.out.toStdString() << v.err.toStdString();
        EXPECT_EQ(v.out + v.err, "") << "warnings or hints";
    }
    const QMap<QString, QString> entry = desktopEntry(desktop);
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Name"), "Grid Pages");
    EXPECT_EQ(entry.value("Exec").section(' ', 0, 0), "gridpages");
    EXPECT_EQ(entry.value("Icon"), "gridpages");
    EXPECT_EQ(entry.value("Terminal"), "false");
    const QStringList categories = entry.value("Categories").split(';', Qt::SkipEmptyParts);
    EXPECT_TRUE(categories.contains("Education")) << entry.value("Categories").toStdString();
    EXPECT_TRUE(categories.contains("Math")) << entry.value("Categories").toStdString();

    // Each PNG is a picture of its own size; the scalable one is an SVG drawing.
    const auto checkRow = [&](int s) {
        const QImage icon(root.filePath(QString("share/icons/hicolor/%1x%1/apps/gridpages.png").arg(s)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(s, s));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_GT(icon.pixelColor(s / 2, s / 2).alpha(), 0) << "the middle is drawn";
        EXPECT_EQ(icon.pixelColor(0, s - 1).alpha(), 0) << "the corners are clear";
    };
    for (int s : kIconSizes) {
        SCOPED_TRACE(s);
        checkRow(s);
    }
    QFile svg(root.filePath("share/icons/hicolor/scalable/apps/gridpages.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int lines = 0;
    QString rootElement;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (rootElement.isEmpty()) rootElement = xml.name().toString();
        lines += xml.name() == QLatin1String("line");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(rootElement, "svg");
    EXPECT_GT(lines, 0) << "the grid is drawn";

    // The manual page, section 1, of this version, with the one option.
    const Output man = run("gzip", {"-dc", root.filePath("share/man/man1/gridpages.1.gz")});
    ASSERT_EQ(man.exitCode, 0) << man.err.toStdString();
    const QString page = QString::fromUtf8(man.out);
    EXPECT_TRUE(page.startsWith(".TH GRIDPAGES 1 ")) << page.left(80).toStdString();
    EXPECT_TRUE(page.contains("\"gridpages " GRIDPAGES_VERSION_EXPECTED "\""));
    for (const char* text : {".SH NAME", ".SH SYNOPSIS", ".SH OPTIONS", "\\-\\-pdf", "\\-\\-help", "\\-\\-version",
                             "lpstat \\-d", "lpoptions \\-d"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_FALSE(page.contains('@')) << "a placeholder was left unfilled";
}

TEST(DebianPackage, InstallsTheSameTreeAndDependsOnWhatTheProgramNeeds) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    {
        BuildTreeLock lock;
        ASSERT_TRUE(lock.locked());
        const Output o = run(CPACK_PROGRAM, {"-G", "DEB", "-B", out.path(), "--config",
                                             GRIDPAGES_BUILD_DIR "/CPackConfig.cmake"});
        ASSERT_EQ(o.exitCode, 0) << o.out.toStdString() << o.err.toStdString();
    }
    const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << debs.join(' ').toStdString();
    const QString deb = QDir(out.path()).filePath(debs.first());

    const Output list = run("dpkg-deb", {"-c", deb});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    QSet<QString> files;
    for (const QString& line : QString::fromUtf8(list.out).split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith('-')) continue;  // directories and links
        QString path = line.section(' ', -1);
        EXPECT_TRUE(path.startsWith("./usr/")) << path.toStdString();
        files << path.mid(6);
    }
    EXPECT_EQ(files, expectedFiles()) << "the package holds exactly the installed tree under /usr";

    const Output fields = run("dpkg-deb", {"-f", deb, "Package", "Version", "Depends"});
    ASSERT_EQ(fields.exitCode, 0) << fields.err.toStdString();
    const QString control = QString::fromUtf8(fields.out);
    EXPECT_TRUE(control.contains("Package: gridpages\n"));
    EXPECT_TRUE(control.contains("Version: " GRIDPAGES_VERSION_EXPECTED "\n"));
    const QString depends = control.section("Depends: ", 1).section('\n', 0, 0);
    QStringList names;
    for (const QString& d : depends.split(',', Qt::SkipEmptyParts)) names << d.trimmed().section(' ', 0, 0);
    for (const char* needed : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libcups2",
                               "fonts-liberation"})
        EXPECT_TRUE(names.contains(needed)) << needed << " missing from: " << depends.toStdString();
    for (const QString& n : names)
        EXPECT_FALSE(n.endsWith("-dev") || n.contains("gtest") || n.contains("benchmark")) << n.toStdString();
}
