// The print service when it is slow, silent, loses a reply, or has queues
// of its own kinds (classes, queues with no paper, queues that ask for a
// login), met through the real program and the private scheduler.
#include "support/files.h"
#include "support/print_queue.h"
#include "support/service_proxy.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A settings folder for the probe, its printer choice written as given.
class Settings {
public:
    explicit Settings(const QByteArray& conf) {
        EXPECT_TRUE(QDir(dir_.path()).mkpath("gridpages"));
        support::WriteFile(dir_.filePath("gridpages/gridpages.conf"), conf);
    }
    static Settings Choosing(const QString& printer) {
        return Settings("[printer]\nname=" + printer.toUtf8() + "\ncopies=1\n");
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// The milliseconds the probe says a page took, or -1.
long long took(const QString& output, const QString& page, int nth = 0) {
    const QRegularExpression re("TOOK " + QRegularExpression::escape(page) + " (\\d+) ms");
    auto it = re.globalMatch(output);
    for (int i = 0; it.hasNext(); ++i) {
        const QRegularExpressionMatch m = it.next();
        if (i == nth) return m.captured(1).toLongLong();
    }
    return -1;
}

bool wholePdf(const QString& path) { return e2e::ReadJob(path).pages == 1; }

// Queues added for one test, gone after it.
class ExtraQueues {
public:
    explicit ExtraQueues(e2e::PrintQueue& q) : q_(q) {}
    ~ExtraQueues() {
        for (const QString& name : added_) q_.Lpadmin({"-x", name});
    }
    void add(const QString& name, const QStringList& args) {
        q_.Lpadmin(QStringList{"-p", name} + args);
        if (!added_.contains(name)) added_ << name;
    }
    // A class of the queues given.
    void addClass(const QString& name, const QStringList& members) {
        for (const QString& m : members) q_.Lpadmin({"-p", m, "-c", name});
        q_.Admin("cupsenable", name);
        q_.Admin("cupsaccept", name);
        added_ << name;
    }

private:
    e2e::PrintQueue& q_;
    QStringList added_;
};

} // namespace

// With a printer chosen and the service stopped, every command that makes
// a page answers within seconds: Print It with the offer of a PDF file,
// the preview with the page, Save as PDF with the file, the PDF folder at
// once; and the printer box says the service does not answer.
TEST(SilentService, WithAPrinterChosenEachCommandAnswersWithinSeconds) {
    auto& q = e2e::PrintQueue::Shared();
    const Settings settings = Settings::Choosing("letter");
    QTemporaryDir files;
    const QString saved = files.filePath("saved.pdf");
    const QString folder = files.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const e2e::ProbeRun r = q.RunStalled("a4",
                                         {"triangle", "--", "preview", "answer=close", "--", "triangle", "--",
                                          "savepdf", "path=" + saved, "--", "triangle", "--", "direct", "--",
                                          "pdf-folder", "folder=" + folder, "--", "choose", "cancel=1"},
                                         true, settings.path());
    const std::string out = r.output.toStdString();
    // Print It: the offer of a PDF file, saying why.
    ASSERT_FALSE(r.messages().isEmpty()) << out;
    EXPECT_TRUE(r.messages()[0].contains("the print service (CUPS) is not answering")) << out;
    EXPECT_TRUE(r.messages()[0].endsWith("Save the page as a PDF file instead?")) << out;
    const long long printIt = took(r.output, "triangle", 0), preview = took(r.output, "triangle", 1),
                    save = took(r.output, "triangle", 2), pdfFolder = took(r.output, "pdf-folder"),
                    choose = took(r.output, "choose");
    EXPECT_GT(printIt, 0) << out;
    EXPECT_LE(printIt, 10000) << out;
    // The preview: the page shown, on the locale's paper.
    EXPECT_TRUE(r.output.contains("PREVIEW: 1 page(s)")) << out;
    EXPECT_GT(preview, 0) << out;
    EXPECT_LE(preview, 10000) << out;
    // Save as PDF: the file written.
    EXPECT_TRUE(r.output.contains("FILEBOX: ")) << out;
    EXPECT_TRUE(wholePdf(saved)) << out;
    EXPECT_GT(save, 0) << out;
    EXPECT_LE(save, 10000) << out;
    // The PDF folder: the page there within two seconds.
    EXPECT_EQ(QDir(folder).entryList({"*.pdf"}, QDir::Files).size(), 1) << out;
    EXPECT_GE(pdfFolder, 0) << out;
    EXPECT_LE(pdfFolder, 2000) << out;
    // The printer box: its note, the chosen printer still chosen.
    EXPECT_TRUE(r.output.contains("NOTE: The print service does not answer")) << out;
    EXPECT_TRUE(r.output.contains("| letter (not set up), 1")) << out;
    EXPECT_GT(choose, 0) << out;
    EXPECT_LE(choose, 10000) << out;
    EXPECT_TRUE(r.jobs.empty()) << out;
}

// A Print-Job whose reply is lost (the connection cut off) or garbled after
// the whole job reached the service: the queue has it once, and the program
// says it was sent, or that it is not known, never to try again.
TEST(SilentService, AJobWhoseReplyIsLostIsQueuedOnceAndNeverToldToBeSentAgain) {
    auto& q = e2e::PrintQueue::Shared();
    const struct { const char* what; e2e::ServiceProxy::Reply reply; } cases[] = {
        {"the reply swallowed", e2e::ServiceProxy::Reply::Swallowed},
        {"the reply garbled", e2e::ServiceProxy::Reply::Garbled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ServiceProxy proxy(q.socket(), c.reply);
        const e2e::ProbeRun r = q.Run("letter", {"shown", "--", "triangle"}, {}, {"CUPS_SERVER=" + proxy.socket()});
        const std::string out = r.output.toStdString();
            EXPECT_EQ(proxy.jobsPassed(), 1) << out;
        ASSERT_EQ(r.jobs.size(), 1u) << out;
        EXPECT_EQ(r.jobs[0].queue, "letter");
        EXPECT_FALSE(r.output.contains("try again")) << out;
        const bool sent = r.output.contains("NOTICE: Sent to the printer \"letter\", 1 copy.");
        const bool notKnown = r.messages() == QStringList{"It is not known whether the page reached the printer "
                                                          "\"letter\": look at the printer before printing again."};
        EXPECT_TRUE(sent != notKnown) << out;
        if (sent) {
            EXPECT_TRUE(r.messages().isEmpty()) << out;
        }
    }
}

// A class of two Letter printers, and a queue with no paper of its own (a
// raw queue): the page goes out on Letter under a Letter locale, as the
// class's printers or the locale say, and the raw queue takes the locale's
// paper elsewhere too; never a fixed A4.
TEST(SilentService, AClassOrAQueueWithNoPaperPrintsOnItsPrintersOrTheLocalesPaper) {
    auto& q = e2e::PrintQueue::Shared();
    ExtraQueues extra(q);
    extra.addClass("letters", {"letter", "fitting"});
    extra.add("rawq", {"-v", "capture:" + q.CaptureFolder("letter"), "-E"});
    const struct { const char* queue; const char* locale; const char* media; double width, height; } cases[] = {
        {"letters", "en_US.UTF-8", "letter", 612, 792},
        {"letters", "de_DE.UTF-8", "letter", 612, 792},
        {"rawq", "en_US.UTF-8", "letter", 612, 792},
        {"rawq", "en_CA.UTF-8", "letter", 612, 792},
        {"rawq", "de_DE.UTF-8", "a4", 595, 842},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + " under " + c.locale);
        const Settings settings = Settings::Choosing(c.queue);
        const e2e::ProbeRun r =
            q.Run("a4", {"triangle"}, settings.path(), {"LC_ALL=", QStringLiteral("LC_PAPER=") + c.locale});
        const std::string out = r.output.toStdString();
        EXPECT_TRUE(r.messages().isEmpty()) << out;
        ASSERT_EQ(r.jobs.size(), 1u) << out;
        EXPECT_TRUE(r.jobs[0].media.contains(c.media, Qt::CaseInsensitive)) << r.jobs[0].media.toStdString();
        EXPECT_NEAR(r.jobs[0].paperPoints.width(), c.width, 0.5);
        EXPECT_NEAR(r.jobs[0].paperPoints.height(), c.height, 0.5);
    }
}

// Each fault named for what it is, in the program's own words: a queue
// that asks for a login, an instance nobody set up (refused like a queue
// that is gone), a settings file that cannot be read (said once, and the
// page goes to the default printer), no default printer with printers to
// choose from.
TEST(SilentService, EachFaultIsSaidForWhatItIs) {
    auto& q = e2e::PrintQueue::Shared();
    ExtraQueues extra(q);
    extra.add("AuthQ", {"-v", "capture:" + q.CaptureFolder("letter"), "-E", "-o", "printer-op-policy=login"});
    const struct {
        const char* what;
        QByteArray settings;
        const char* defaultQueue;
        QStringList says;
        size_t jobs;
    } cases[] = {
        {"a queue that asks for a login", "[printer]\nname=AuthQ\n", "letter",
         {"The printer \"AuthQ\" asks for a user name and password, which this program cannot give: print to another "
          "printer or ask whoever runs it."},
         0},
        {"an instance nobody set up", "[printer]\nname=a4/inst\n", "letter",
         {"The printer \"a4/inst\" chosen under \"Printer\" on the main menu is not set up on this computer any more. "
          "Choose another printer there, and try again."},
         0},
        {"settings that cannot be read", "[printer]\nname=\x01\x02\ncopies=many\n", "letter",
         {"The printer and copies chosen before could not be read from \"%1\", so pages print on the system's "
          "default printer, 1 copy, until others are chosen under \"Printer\" > \"Printer and Copies...\" on the "
          "main menu."},
         1},
        {"no default printer, printers set up", "", "",
         {"There is no default printer set up. To print, choose a printer under \"Printer\" > \"Printer and "
          "Copies...\" on the main menu. Save the page as a PDF file instead?"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Settings settings(c.settings);
        // Two pages: a message said once is not said again.
        const e2e::ProbeRun r = q.Run(c.defaultQueue, {"triangle", "--", "triangle"}, settings.path());
        const std::string out = r.output.toStdString();
        QStringList says = c.says;
        for (QString& s : says)
            if (s.contains(QLatin1String("%1"))) s = s.arg(settings.path() + "/gridpages/gridpages.conf");
        const QStringList shown = r.messages();
        if (c.jobs) {
            EXPECT_EQ(shown, says) << out;
            ASSERT_EQ(r.jobs.size(), 2u) << out;
            EXPECT_EQ(r.jobs[0].queue, c.defaultQueue);
        } else {
            EXPECT_EQ(shown, says + says) << out;
            EXPECT_TRUE(r.jobs.empty()) << out;
        }
        EXPECT_FALSE(r.output.contains("Forbidden")) << out;
        EXPECT_FALSE(r.output.contains("Unauthorized")) << out;
    }
}
