/*
 * Installs the built program into a temporary prefix, and separately builds and unpacks its Debian
 * package, then compares both trees with one list of expected files. Other programs are started
 * through run(), which hands back exit code and output for the tests to judge. Both tests take
 * BuildTreeLock around the step that writes to the build tree and release it before inspecting the
 * result. They share checkEntries(), so the desktop and metainfo entries meet the same rules in
 * the prefix and in the package's usr.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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
    // -1 stands for a program that did not start, timed out or crashed, so a check for exit code 0
    // fails in those cases too.
    int exitCode = -1;
    QByteArray out, err;
};

// Runs a program to its end and collects its output. A start failure or timeout is recorded as a
// non-fatal failure, so the caller carries on with exit code -1 and empty output unless it asserts
// on the code itself.
Output run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    Output o;
    // Up to 30 s to start and 120 s to finish. QProcess goes on buffering both output channels
    // while it waits, so a talkative program does not block on a full pipe.
    if (!p.waitForStarted(30000) || !p.waitForFinished(120000)) {
        // The process is killed and waited for here because p is destroyed on return, and a
        // QProcess should not go away while its program still runs.
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << " did not run to its end";
        return o;
    }
    // After a crash exitCode() means nothing, so the exit status is looked at first.
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}

// Used twice: to build the list of expected files and to open each icon and measure it. A size
// added here must be installed as well.
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Every file the program installs, relative to the prefix.
QSet<QString> expectedFiles() {
    // Ten fixed paths, and one PNG for each of the nine icon sizes below, make 19 files. Both
    // tests compare for equality, so a newly installed file has to be added here.
    QSet<QString> files = {"bin/gridpages",
                           "lib/gridpages/gridpages-preview.so",
                           "share/man/de/man1/gridpages.1.gz",
                           "share/man/fr/man1/gridpages.1.gz",
                           "share/man/es/man1/gridpages.1.gz",
                           "share/applications/io.github.gridpages.desktop",
                           "share/metainfo/io.github.gridpages.metainfo.xml",
                           "share/doc/gridpages/copyright",
                           "share/icons/hicolor/scalable/apps/io.github.gridpages.svg",
                           "share/man/man1/gridpages.1.gz"};
    // Both %1 are filled by the one arg() call: 16 gives hicolor/16x16/apps.
    for (int s : kIconSizes) files << QString("share/icons/hicolor/%1x%1/apps/io.github.gridpages.png").arg(s);
    return files;
}

// cmake --install and cpack both write into the build tree (its install
// manifest), so test processes running side by side take turns.
class BuildTreeLock {
public:
    // The lock file's path is fixed in the build directory, so separate test processes contend for
    // the same one. The constructor reports no failure itself; callers must check locked() before
    // they touch the build tree.
    BuildTreeLock() : lock_(QStringLiteral(GRIDPAGES_BUILD_DIR "/install-tests.lock")) {
        // With 0 a lock does not become stale through age. Under QLockFile's default of 30 s, a
        // waiting process could take the lock from an install or packaging run that is merely
        // slow.
        lock_.setStaleLockTime(0);
        // Waits up to five minutes for the other holder. The QLockFile member gives the lock up
        // when this object is destroyed.
        locked_ = lock_.tryLock(300000);
    }
    bool locked() const { return locked_; }

private:
    QLockFile lock_;
    bool locked_ = false;
};

// Reads the keys of the [Desktop Entry] group and leaves out other groups, whose keys may have the
// same names. A file that cannot be opened gives an empty map, so the callers' comparisons with
// expected values fail.
QMap<QString, QString> desktopEntry(const QString& path) {
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inEntry = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Each group header switches reading on or off. A translated key such as Name[de] does not
        // start with a bracket, so it is not taken for a header and stays a key of its own, apart
        // from Name.
        if (line.startsWith('[')) inEntry = line == "[Desktop Entry]";
        const qsizetype eq = line.indexOf('=');
        // Splits at the first equals sign, so a value may contain more of them; a line without a
        // key before the sign is skipped.
        if (inEntry && eq > 0) keys[line.left(eq)] = line.mid(eq + 1);
    }
    return keys;
}

// The desktop entry and the software-centre entry of a tree under `prefix`
// (an installed prefix, or the package's usr): each passes its validator
// without a word, they share one id, and the entry names its screenshots
// (kept in the source tree), its release and its licences.
void checkEntries(const QString& prefix) {
    // The ASSERTs in this function end only the function itself; the test that called it goes on
    // with its next step.
    const QDir root(prefix);
    const QString desktop = root.filePath("share/applications/io.github.gridpages.desktop");
    const QString metainfo = root.filePath("share/metainfo/io.github.gridpages.metainfo.xml");
    const QString desktopValidator = QStandardPaths::findExecutable("desktop-file-validate");
    EXPECT_FALSE(desktopValidator.isEmpty()) << "desktop-file-validate is missing (package desktop-file-utils)";
    // A missing validator has already failed the test; the guard avoids starting a program with an
    // empty name and lets the remaining checks run.
    if (!desktopValidator.isEmpty()) {
        const Output v = run(desktopValidator, {desktop});
        EXPECT_EQ(v.exitCode, 0) << v.out.toStdString() << v.err.toStdString();
        // The validator can print warnings or hints and still exit with 0, so its output must be
        // empty as well.
        EXPECT_EQ(v.out + v.err, "") << "warnings or hints";
    }
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    EXPECT_FALSE(appstream.isEmpty()) << "appstreamcli is missing (package appstream)";
    if (!appstream.isEmpty()) {
        // --no-net keeps the result independent of the network. The screenshot addresses are
        // therefore not fetched; their form and the matching source files are checked further
        // down.
        const Output file = run(appstream, {"validate", "--no-net", "--pedantic", "--strict", metainfo});
        EXPECT_EQ(file.exitCode, 0) << file.out.toStdString() << file.err.toStdString();
        // The tree: the entry's desktop id is an installed desktop entry.
        const Output tree = run(appstream, {"validate-tree", "--no-net", "--strict", prefix});
        EXPECT_EQ(tree.exitCode, 0) << tree.out.toStdString() << tree.err.toStdString();
    }
    QFile f(metainfo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    // Holds the first text seen for each element name. Later ones, such as translations or a
    // nested element of the same name, do not replace it.
    QMap<QString, QString> first;
    QStringList images, releases, ratings;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        // Versions and rating types are attributes, so these two elements are not in the set below
        // and their text is not read; the loop walks on into their children.
        if (name == "release") releases << xml.attributes().value("version").toString();
        if (name == "content_rating") ratings << xml.attributes().value("type").toString();
        static const QSet<QString> read = {"id",      "launchable",  "name",  "metadata_license", "project_license",
                                           "summary", "description", "image"};
        if (!read.contains(name)) continue;
        // The description holds child elements, which readElementText() would treat as an error
        // without IncludeChildElements. The call also moves the reader to the element's end tag,
        // so those children do not come up in the loop. simplified() folds line breaks and
        // indentation into single spaces, so they do not pad the length checked below.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (name == "image") images << text;
        if (!first.contains(name)) first[name] = text;
    }
    // atEnd() also becomes true at a parse error, so this is what tells a broken document from one
    // read to its end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The id goes without the suffix and launchable with it: io.github.gridpages against
    // io.github.gridpages.desktop.
    EXPECT_EQ(first.value("id") + ".desktop", QFileInfo(desktop).fileName());
    EXPECT_EQ(first.value("launchable"), QFileInfo(desktop).fileName());
    EXPECT_EQ(first.value("name"), desktopEntry(desktop).value("Name"));
    EXPECT_EQ(first.value("metadata_license"), "CC0-1.0");
    EXPECT_EQ(first.value("project_license"), "MIT");
    EXPECT_FALSE(first.value("summary").isEmpty());
    EXPECT_GT(first.value("description").size(), 200);
    EXPECT_EQ(ratings, QStringList{"oars-1.1"});
    // Takes the first release in document order, so a new one belongs at the top of the list.
    // value(0) gives an empty string when there is none, which fails here instead of reading out
    // of range.
    EXPECT_EQ(releases.value(0), GRIDPAGES_VERSION_EXPECTED) << "the newest release is this version";
    ASSERT_GE(images.size(), 2) << "the main menu and a net";
    for (const QString& url : images) {
        EXPECT_TRUE(url.startsWith("https://")) << url.toStdString();
        // On the default branch: a tag named for a release may not exist.
        EXPECT_TRUE(url.contains("/gridpages/main/data/screenshots/")) << url.toStdString();
        // Only the part after the last slash is used, so the address and the file in the source
        // tree must have the same file name.
        const QImage shot(QStringLiteral(GRIDPAGES_SOURCE_DIR "/data/screenshots/") + QFileInfo(url).fileName());
        EXPECT_FALSE(shot.isNull()) << url.toStdString() << " is kept in data/screenshots";
        EXPECT_GE(shot.width(), 600) << url.toStdString();
    }
    QFile copyright(root.filePath("share/doc/gridpages/copyright"));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString c = QString::fromUtf8(copyright.readAll());
    EXPECT_TRUE(c.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_TRUE(c.contains("\nLicense: Expat\n")) << "the MIT licence, by its Debian name";
    EXPECT_TRUE(c.contains("Copyright: 2026 The Grid Pages developers"));
}

} // namespace

TEST(InstalledTree, HoldsTheProgramItsDesktopEntryIconsAndManualPage) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    {
        // The lock covers the install alone; the closing brace releases it, and the checks below
        // read only the temporary prefix.
        BuildTreeLock lock;
        ASSERT_TRUE(lock.locked());
        const Output o = run(CMAKE_PROGRAM, {"--install", GRIDPAGES_BUILD_DIR, "--prefix", prefix.path()});
        ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    }
    const QDir root(prefix.path());
    QSet<QString> found;
    for (const char* dir : {"bin", "lib", "share"}) {
        // Directories are not listed, only files, and hidden ones count too, so a stray dot file
        // makes the comparison fail.
        QDirIterator it(root.filePath(dir), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) found << root.relativeFilePath(it.next());
    }
    EXPECT_EQ(found, expectedFiles());

    // The installed program runs.
    const Output version = run(root.filePath("bin/gridpages"), {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "gridpages " GRIDPAGES_VERSION_EXPECTED "\n");

    // The desktop entry starts that program with that icon, under Education and Math.
    checkEntries(root.path());
    const QString desktop = root.filePath("share/applications/io.github.gridpages.desktop");
    const QMap<QString, QString> entry = desktopEntry(desktop);
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_EQ(entry.value("Name"), "Grid Pages");
    // Only the first word of Exec is compared, since arguments may follow the program's name.
    EXPECT_EQ(entry.value("Exec").section(' ', 0, 0), "gridpages");
    // One id for the entry, its icon and the windows' class, which docks
    // match a running window to its launcher by.
    EXPECT_EQ(entry.value("Icon"), "io.github.gridpages");
    EXPECT_EQ(entry.value("StartupWMClass") + ".desktop", QFileInfo(desktop).fileName());
    EXPECT_EQ(entry.value("Terminal"), "false");
    // The list may end in a semicolon, which would otherwise yield an empty last name. Splitting
    // makes the checks match whole names, not parts of longer ones.
    const QStringList categories = entry.value("Categories").split(';', Qt::SkipEmptyParts);
    EXPECT_TRUE(categories.contains("Education")) << entry.value("Categories").toStdString();
    EXPECT_TRUE(categories.contains("Math")) << entry.value("Categories").toStdString();

    // Each PNG is a picture of its own size; the scalable one is an SVG drawing.
    const auto checkRow = [&](int s) {
        const QImage icon(root.filePath(QString("share/icons/hicolor/%1x%1/apps/io.github.gridpages.png").arg(s)));
        // Ends only the lambda for this size, so the remaining icons are still checked.
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(s, s));
        EXPECT_TRUE(icon.hasAlphaChannel());
        // For the 16 pixel icon this is pixel (8, 8), and the corner below is (0, 15), the bottom
        // left.
        EXPECT_GT(icon.pixelColor(s / 2, s / 2).alpha(), 0) << "the middle is drawn";
        EXPECT_EQ(icon.pixelColor(0, s - 1).alpha(), 0) << "the corners are clear";
    };
    for (int s : kIconSizes) {
        SCOPED_TRACE(s);
        checkRow(s);
    }
    QFile svg(root.filePath("share/icons/hicolor/scalable/apps/io.github.gridpages.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int lines = 0;
    QString rootElement;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // The first start element of a document is its root, so later ones leave this alone.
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
    // These are matched against the page's roff source, where a hyphen is written as a backslash
    // and a minus; the doubled backslashes are C++ escapes for one.
    for (const char* text : {".SH NAME", ".SH SYNOPSIS", ".SH OPTIONS", "\\-\\-pdf", "\\-\\-help", "\\-\\-version",
                             "lpstat \\-d", "lpoptions \\-d"})
        EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_FALSE(page.contains('@')) << "a placeholder was left unfilled";
    // Every status main() ends with is listed: 0, 1 (no display) and 2.
    const QString exitStatus = page.section(".SH EXIT STATUS", 1).section(".SH ", 0, 0);
    // The newlines on both sides make the status the whole tag, so 1 does not match 10. The text
    // searched ends at the next section heading, and is empty if the EXIT STATUS heading is
    // absent, which fails every status.
    for (const char* status : {".TP\n0\n", ".TP\n1\n", ".TP\n2\n"})
        EXPECT_TRUE(exitStatus.contains(status)) << "exit status" << status << " in:" << exitStatus.toStdString();
    EXPECT_TRUE(exitStatus.contains("display")) << exitStatus.toStdString();
    // mandoc reads it without a word of complaint (its date among others).
    const QString mandoc = QStandardPaths::findExecutable("mandoc");
    ASSERT_FALSE(mandoc.isEmpty()) << "mandoc is missing (package mandoc)";
    const Output lint = run(mandoc, {"-Tlint", "-W", "all", root.filePath("share/man/man1/gridpages.1.gz")});
    EXPECT_EQ(lint.exitCode, 0) << lint.out.toStdString() << lint.err.toStdString();
    EXPECT_EQ(lint.out + lint.err, "");
}

TEST(DebianPackage, InstallsTheSameTreeAndDependsOnWhatTheProgramNeeds) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    {
        BuildTreeLock lock;
        ASSERT_TRUE(lock.locked());
        // -B puts the package into the temporary directory, so the count below sees only what this
        // run made.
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
        // Each line starts with a mode string as in a long listing, and a regular file's begins
        // with a dash.
        if (!line.startsWith('-')) continue;  // directories and links
        // The path is the last field on the line. This relies on installed paths having no spaces.
        QString path = line.section(' ', -1);
        EXPECT_TRUE(path.startsWith("./usr/")) << path.toStdString();
        // Drops the six characters of ./usr/, so ./usr/bin/gridpages becomes bin/gridpages and can
        // be compared with paths relative to a prefix.
        files << path.mid(6);
    }
    EXPECT_EQ(files, expectedFiles()) << "the package holds exactly the installed tree under /usr";
    QTemporaryDir unpacked;
    ASSERT_TRUE(unpacked.isValid());
    const Output x = run("dpkg-deb", {"-x", deb, unpacked.path()});
    ASSERT_EQ(x.exitCode, 0) << x.err.toStdString();
    checkEntries(QDir(unpacked.path()).filePath("usr"));

    // Asked for several fields, dpkg-deb prints each with its name in front, and the searches
    // below rely on those labels.
    const Output fields = run("dpkg-deb", {"-f", deb, "Package", "Version", "Depends", "Recommends"});
    ASSERT_EQ(fields.exitCode, 0) << fields.err.toStdString();
    const QString control = QString::fromUtf8(fields.out);
    EXPECT_TRUE(control.contains("Package: gridpages\n"));
    EXPECT_TRUE(control.contains("Version: " GRIDPAGES_VERSION_EXPECTED "\n"));
    const QString depends = control.section("Depends: ", 1).section('\n', 0, 0);
    QStringList names;
    // Keeps the bare package name: a version condition in brackets after it is cut off at the
    // first space.
    for (const QString& d : depends.split(',', Qt::SkipEmptyParts)) names << d.trimmed().section(' ', 0, 0);
    for (const char* needed : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libcups2",
                               "fonts-liberation"})
        EXPECT_TRUE(names.contains(needed)) << needed << " missing from: " << depends.toStdString();
    // Packages needed only to build or test the program must not become dependencies of the
    // installed one.
    for (const QString& n : names)
        EXPECT_FALSE(n.endsWith("-dev") || n.contains("gtest") || n.contains("benchmark")) << n.toStdString();
    // Wayland needs Qt's Wayland plugin, which X11 users can do without.
    const QString recommends = control.section("Recommends: ", 1).section('\n', 0, 0);
    EXPECT_TRUE(recommends.split(", ").contains("qt6-wayland")) << recommends.toStdString();
}
