// The point-plotting window's drawing files against names that are not
// plain drawing files, saves into names that belong to others, and saves
// running at the same time.
#include "pages/core/dialogs.h"
#include "pages/core/recording_canvas.h"
#include "pages/core/runtime_error.h"
#include "pages/stringart/String2File.h"
#include "support/files.h"
#include "support/scoped.h"
#include "ui/stringart/frmString2.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <optional>
#include <csignal>
#include <sys/wait.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace gp;

namespace {

constexpr int kAreaW = 13890, kAreaH = 8985;
constexpr auto kPatience = std::chrono::seconds(5);

// Ends the test program with a message when the guarded code has not
// returned in time: a handler that blocks would otherwise hang the run, and
// waiting on it in a destructor would hang it as well.
class Watchdog {
public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

private:
    void Watch() {
        std::unique_lock lock(m_);
        if (cv_.wait_for(lock, kPatience, [this] { return done_; })) return;
        std::fprintf(stderr, "%s did not return within %lld s\n", what_.c_str(),
                     static_cast<long long>(kPatience.count()));
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::string what_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

// While it lives the process acts as the user and group "nobody", so that
// file permissions apply although the tests run as root; the saved user id
// stays root, which is what lets it come back. Run by another user already,
// it changes nothing.
class AsNobody {
public:
    AsNobody() {
        if (geteuid() != 0) {
            ok_ = true;
            return;
        }
        groups_.resize(getgroups(0, nullptr));
        groups_.resize(getgroups(int(groups_.size()), groups_.data()));
        const gid_t nogroup = 65534;
        dropped_ = true;
        ok_ = setgroups(1, &nogroup) == 0 && setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0;
    }
    ~AsNobody() {
        if (!dropped_) return;
        const bool back = setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0 &&
                          setgroups(groups_.size(), groups_.data()) == 0;
        if (!back) {
            std::fprintf(stderr, "could not become root again\n");
            std::_Exit(1);
        }
    }
    bool ok() const { return ok_; }

private:
    std::vector<gid_t> groups_;
    bool dropped_ = false, ok_ = false;
};

struct Box {
    QString prompt;
    QString title;
};

using support::BytesOf;
using support::LstatOf;
using support::StatOf;
using support::WriteFile;

QByteArray fileOf(int nextPt, const std::vector<ArtPoint>& pts) {
    auto line = [](int v) { return (v < 0 ? QByteArray::number(v) : " " + QByteArray::number(v)) + " \r\n"; };
    QByteArray b = line(nextPt) + line(int(pts.size()));
    for (const ArtPoint& p : pts) b += line(p.x) + line(p.y);
    return b;
}

const QByteArray kOldDrawing = fileOf(4, {{1, 2}, {3, 4}, {5, 6}});

class String2Files : public ::testing::Test {
protected:
    void SetUp() override {
        SetMsgBoxHook([this](const QString& p, int, const QString& t) {
            boxes.push_back({p, t});
            return int(kYes);
        });
        SetInputBoxHook([this](const QString&, const QString&, const QString&, int, int) { return typed; });
        form.SetScreen(&screen);
        form.Form_Activate();
        form.mnuTriangle1_Click();
        screen.clear();
        ASSERT_TRUE(dir.isValid());
        // Others may look into the folder, for the tests run as another user.
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
    }
    void TearDown() override {
        SetMsgBoxHook(nullptr);
        SetInputBoxHook(nullptr);
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    std::vector<ArtPoint> points() const {
        std::vector<ArtPoint> out;
        for (int i = 1; i <= form.art.NumPts.value(); ++i) out.push_back({form.art.PtX[i].value(), form.art.PtY[i].value()});
        return out;
    }
    void save(const QString& name, const std::string& what) {
        typed = name;
        boxes.clear();
        Watchdog guard("Save onto " + what);
        form.mnuSave_Click();
    }
    bool saved() const { return boxes.size() == 1 && boxes[0].title == QStringLiteral("Saved"); }
    // Said so, and why, in one box: not as if the user had cancelled.
    bool refused() const {
        return boxes.size() == 1 && boxes[0].prompt.startsWith(QStringLiteral("File: ") + typed + " could not be saved: ") &&
               boxes[0].prompt.size() > typed.size() + 30 && !boxes[0].prompt.contains("Path/File");
    }

    frmString2 form;
    RecordingCanvas screen{kAreaW, kAreaH};
    std::vector<Box> boxes;
    QString typed;
    QTemporaryDir dir;
};

// ---- Open -------------------------------------------------------------------

TEST_F(String2Files, OpenRefusesWhatIsNoDrawingFileAtOnce) {
    struct Case {
        const char* what;
        std::function<QString()> make;  // gives the name to open
    } cases[] = {
        {"/dev/zero", [] { return QStringLiteral("/dev/zero"); }},
        {"a FIFO",
         [&] {
             const QString p = file("fifo");
             EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0644), 0);
             return p;
         }},
        {"a link to a FIFO",
         [&] {
             const QString p = file("to-fifo");
             EXPECT_TRUE(QFile::link(file("fifo"), p));
             return p;
         }},
        {"a folder",
         [&] {
             EXPECT_TRUE(QDir(dir.path()).mkdir("folder"));
             return file("folder");
         }},
        {"a 100 MB file",
         [&] {
             // A drawing at its head, so that only the size is wrong with it.
             const QString p = file("huge");
             WriteFile(p, fileOf(6, Triangle1Points()));
             EXPECT_TRUE(QFile::resize(p, 100 << 20));
             return p;
         }},
    };
    const auto checkRow = [&](const Case& c) {
        form.mnuTriangle2_Click();
        const auto before = points();
        const int next = form.art.NextPt.value();
        screen.clear();
        boxes.clear();
        typed = c.make();
        {
            Watchdog guard(std::string("Open of ") + c.what);
            form.mnuOpen_Click();
        }
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Are You sure?"));
        EXPECT_EQ(boxes[1].prompt, QStringLiteral("Open has been cancelled."));
        EXPECT_TRUE(boxes[1].title.isEmpty());
        EXPECT_EQ(points(), before);
        EXPECT_EQ(form.art.NextPt.value(), next);
        EXPECT_TRUE(screen.calls().empty());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checkRow(c);
    }
    EXPECT_TRUE(S_ISFIFO(StatOf(file("fifo")).st_mode));

    // The window goes on working: a save and an open straight after.
    form.mnuCube_Click();
    const auto cube = points();
    save(file("after"), "a new name");
    EXPECT_TRUE(saved());
    form.mnuTriangle1_Click();
    typed = file("after");
    boxes.clear();
    form.mnuOpen_Click();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(points(), cube);
}

// ---- Save -------------------------------------------------------------------

// What a save leaves under a name that is already something else.
TEST_F(String2Files, SaveRefusesNonFilesAndKeepsWhatItReplaces) {
    const QByteArray drawing = fileOf(6, Triangle1Points());
    const bool root = geteuid() == 0;
    struct Case {
        const char* what;
        std::function<QString()> make;  // gives the name, or "" where it cannot be made
        bool saves;
        std::function<void(const QString&)> check;
    } cases[] = {
        {"a FIFO",
         [&] {
             const QString p = file("fifo");
             EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
             return p;
         },
         false, [](const QString& p) { EXPECT_TRUE(S_ISFIFO(LstatOf(p).st_mode)); }},
        {"a device node",
         [&] {
             // The null device's numbers, under a name of the test's own.
             const QString p = file("null");
             return mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? p : QString();
         },
         false,
         [](const QString& p) {
             const struct stat st = LstatOf(p);
             EXPECT_TRUE(S_ISCHR(st.st_mode));
             EXPECT_EQ(st.st_rdev, makedev(1, 3));
         }},
        {"a hard link",
         [&] {
             WriteFile(file("first"), kOldDrawing);
             EXPECT_EQ(link(QFile::encodeName(file("first")).constData(),
                            QFile::encodeName(file("second")).constData()),
                       0);
             return file("second");
         },
         true,
         // Split: the named link takes the new drawing, the other keeps the old.
         [&](const QString& p) {
             EXPECT_EQ(BytesOf(p), drawing);
             EXPECT_EQ(BytesOf(file("first")), kOldDrawing);
             EXPECT_EQ(StatOf(p).st_nlink, 1u);
             EXPECT_EQ(StatOf(file("first")).st_nlink, 1u);
         }},
        {"a symbolic link",
         [&] {
             WriteFile(file("target"), kOldDrawing);
             EXPECT_TRUE(QFile::link(file("target"), file("link")));
             return file("link");
         },
         true,
         [&](const QString& p) {
             EXPECT_TRUE(S_ISLNK(LstatOf(p).st_mode));
             EXPECT_EQ(BytesOf(file("target")), drawing);
         }},
        // Root may write a file of mode 444; anyone else may not.
        {"a file of mode 444, owned by nobody",
         [&] {
             const QString p = file("r444");
             WriteFile(p, kOldDrawing);
             if (root) {
                 EXPECT_EQ(chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
             }
             EXPECT_EQ(chmod(QFile::encodeName(p).constData(), 0444), 0);
             return p;
         },
         root,
         [&](const QString& p) {
             const struct stat st = StatOf(p);
             EXPECT_EQ(st.st_mode & 07777, 0444u);
             EXPECT_EQ(st.st_uid, root ? 65534u : geteuid());
             EXPECT_EQ(st.st_gid, root ? 65534u : getegid());
             EXPECT_EQ(BytesOf(p), root ? drawing : kOldDrawing);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = c.make();
        if (name.isEmpty()) {
            std::printf("not tried here: save onto %s (cannot be made by this user)\n", c.what);
            continue;
        }
        const QStringList beside = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                              QDir::NoDotAndDotDot);
        form.mnuTriangle1_Click();
        save(name, c.what);
        EXPECT_TRUE(c.saves ? saved() : refused()) << (boxes.empty() ? "" : boxes[0].prompt.toStdString());
        c.check(name);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  beside)
            << "nothing left beside it";
        EXPECT_EQ(points(), Triangle1Points());
    }
}

// The permission cases, saved by a user that permissions apply to.
TEST_F(String2Files, SaveHonoursPermissionsAndWritesInPlaceInALockedFolder) {
    const QByteArray drawing = fileOf(6, Triangle1Points());
    QDir(dir.path()).mkdir("open");
    QDir(dir.path()).mkdir("locked");
    const QString open = file("open"), locked = file("locked");
    WriteFile(open + "/readonly", kOldDrawing);
    WriteFile(locked + "/writable", kOldDrawing);
    chmod(QFile::encodeName(open + "/readonly").constData(), 0444);
    chmod(QFile::encodeName(locked + "/writable").constData(), 0666);
    chmod(QFile::encodeName(open).constData(), 0777);
    chmod(QFile::encodeName(locked).constData(), 0555);
    const ino_t inPlace = StatOf(locked + "/writable").st_ino;

    struct Case {
        const char* what;
        QString name;
        bool saves;
        QByteArray after;  // empty: no file
    } cases[] = {
        // The folder would let a new file take its place; the file says no.
        {"a read-only file in a writable folder", open + "/readonly", false, kOldDrawing},
        {"a writable file in a read-only folder", locked + "/writable", true, drawing},
        {"a new name in a read-only folder", locked + "/new", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            AsNobody other;
            if (!other.ok()) GTEST_SKIP() << "cannot act as the user nobody here";
            save(c.name, c.what);
        }
        EXPECT_TRUE(c.saves ? saved() : refused()) << (boxes.empty() ? "" : boxes[0].prompt.toStdString());
        if (c.name == locked + "/new") {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].prompt, "File: " + c.name + " could not be saved: Permission denied.");
        }
        EXPECT_EQ(QFile::exists(c.name), !c.after.isEmpty());
        EXPECT_EQ(BytesOf(c.name), c.after);
    }
    EXPECT_EQ(StatOf(locked + "/writable").st_ino, inPlace) << "written in place, not replaced";
    EXPECT_EQ(StatOf(locked + "/writable").st_mode & 07777, 0666u);
    EXPECT_EQ(StatOf(open + "/readonly").st_mode & 07777, 0444u);
    EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"writable"}));
    EXPECT_EQ(QDir(open).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"readonly"}));
}

// In a folder that takes no new file the drawing is written over the old
// one in place: the old drawing stays whole until the new one has room,
// and a new drawing of any length replaces it exactly.
TEST_F(String2Files, SaveInPlaceKeepsTheOldDrawingUntilTheNewOneHasRoom) {
    const QByteArray drawing = fileOf(6, Triangle1Points());
    std::vector<ArtPoint> many;
    for (int i = 0; i < 200; ++i) many.push_back({-32768 + 300 * i, 32767 - 7 * i});
    const QByteArray longer = fileOf(201, many);
    QDir(dir.path()).mkdir("locked");
    const QString locked = file("locked"), name = locked + "/Shape1";
    struct Case {
        const char* what;
        QByteArray old;
        long long limit;  // the most bytes a file may grow to; 0: no limit
        bool saves;
    } cases[] = {
        {"a disk too full for the new drawing beside the old", kOldDrawing, kOldDrawing.size() + drawing.size() - 1,
         false},
        {"a disk with just room for both", kOldDrawing, kOldDrawing.size() + drawing.size(), true},
        {"an old drawing longer than the new", longer, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chmod(QFile::encodeName(locked).constData(), 0777);
        WriteFile(name, c.old);
        chmod(QFile::encodeName(name).constData(), 0666);
        chmod(QFile::encodeName(locked).constData(), 0555);
        const ino_t inode = StatOf(name).st_ino;
        {
            AsNobody other;
            if (!other.ok()) GTEST_SKIP() << "cannot act as the user nobody here";
            std::optional<support::ScopedFileSizeLimit> full;
            if (c.limit) full.emplace(c.limit);
            save(name, c.what);
        }
        EXPECT_TRUE(c.saves ? saved() : refused()) << (boxes.empty() ? "" : boxes[0].prompt.toStdString());
        EXPECT_EQ(BytesOf(name), c.saves ? drawing : c.old);
        EXPECT_EQ(StatOf(name).st_ino, inode);
        EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"Shape1"}));
    }
}

// A pipe swapped in for the file again and again while saves run in place:
// no save waits on it, and the file always holds one whole drawing.
TEST_F(String2Files, SaveInPlaceRefusesAPipeSwappedInWithoutWaiting) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user: one swaps names in a folder the saver may not write";
    const QByteArray drawing = fileOf(6, Triangle1Points());
    QDir(dir.path()).mkdir("locked");
    const QString locked = file("locked"), name = locked + "/Shape1", other = locked + "/other";
    chmod(QFile::encodeName(locked).constData(), 0755);
    WriteFile(name, kOldDrawing);
    chmod(QFile::encodeName(name).constData(), 0666);
    ASSERT_EQ(mkfifo(QFile::encodeName(other).constData(), 0666), 0);
    const QByteArray a = QFile::encodeName(name), b = QFile::encodeName(other);
    const pid_t swapper = fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        // Ends with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (;;) renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE);
    }
    // What the one of the two names that is the file holds.
    auto fileContent = [&] {
        for (;;)
            for (const QByteArray& n : {a, b}) {
                // Without waiting on the pipe, as the save itself.
                const int fd = open(n.constData(), O_RDONLY | O_NONBLOCK);
                QFile f;
                struct stat st {};
                if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                    return f.readAll();
                if (fd >= 0) close(fd);
            }
    };
    int saves = 0, refusals = 0, broken = 0;
    {
        AsNobody user;
        if (!user.ok()) {
            kill(swapper, SIGKILL);
            waitpid(swapper, nullptr, 0);
            GTEST_SKIP() << "cannot act as the user nobody here";
        }
        for (int i = 0; i < 300; ++i) {
            save(name, "a name swapped for a pipe");
            saves += saved();
            refusals += refused();
            const QByteArray now = fileContent();
            broken += now != kOldDrawing && now != drawing;
        }
    }
    kill(swapper, SIGKILL);
    waitpid(swapper, nullptr, 0);
    std::printf("%d saves, %d refusals\n", saves, refusals);
    EXPECT_EQ(saves + refusals, 300);
    EXPECT_EQ(broken, 0);
    EXPECT_GT(refusals, 0) << "the pipe was met";
    const bool fileFirst = S_ISREG(LstatOf(name).st_mode);
    EXPECT_TRUE(S_ISFIFO(LstatOf(fileFirst ? other : name).st_mode));
    EXPECT_EQ(BytesOf(fileFirst ? name : other), saves ? drawing : kOldDrawing);
}

// Two windows saving different drawings under one name at the same moment,
// round after round, while a third reads the file.
TEST(String2FilesAtOnce, TwoSavesLeaveOneWholeDrawingAndReportTruly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Shape1");
    // Of very different lengths, so that a file mixed of the two shows.
    DrawingFileContent big, small;
    big.nextPt = 201;
    big.numPts = 200;
    for (int i = 0; i < 200; ++i) {
        big.xs.push_back(-32768 + 300 * i);
        big.ys.push_back(32767 - 7 * i);
    }
    small.nextPt = 4;
    small.numPts = 3;
    small.xs = {1, 2, 3};
    small.ys = {4, 5, 6};
    auto same = [](const DrawingFileContent& a, const DrawingFileContent& b) {
        return a.nextPt == b.nextPt && a.numPts == b.numPts && a.xs == b.xs && a.ys == b.ys;
    };
    WriteDrawingFile(path, small);

    constexpr int kRounds = 1000;
    std::barrier start(2);
    std::atomic<int> failedSaves{0}, badReads{0}, reads{0};
    std::atomic<bool> stop{false};
    std::mutex m;
    std::vector<std::string> errors;
    auto saver = [&](const DrawingFileContent& d) {
        for (int i = 0; i < kRounds; ++i) {
            start.arrive_and_wait();
            try {
                WriteDrawingFile(path, d);
            } catch (const RuntimeError& e) {
                ++failedSaves;
                std::lock_guard lock(m);
                if (errors.size() < 5) errors.push_back(e.message().toStdString());
            }
        }
    };
    std::thread reader([&] {
        while (!stop) {
            try {
                const DrawingFileContent d = ReadDrawingFile(path, 200);
                if (!same(d, big) && !same(d, small)) ++badReads;
            } catch (const RuntimeError&) {
                ++badReads;
            }
            ++reads;
        }
    });
    std::thread a(saver, big), b(saver, small);
    a.join();
    b.join();
    stop = true;
    reader.join();

    EXPECT_EQ(failedSaves, 0) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(badReads, 0) << "of " << reads << " reads";
    EXPECT_GT(reads, 0);
    const DrawingFileContent last = ReadDrawingFile(path, 200);
    EXPECT_TRUE(same(last, big) || same(last, small));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Shape1"}))
        << "no work file left behind";
}

} // namespace
