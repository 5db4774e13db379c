#pragma once
// A private CUPS scheduler for the printing tests, and what they need to read
// the jobs it captures. Nothing here touches the machine's own printers.
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace e2e {

// A stroked straight segment of a page, in points from the top-left corner
// of the paper, y downwards.
struct Segment {
    double x1, y1, x2, y2;
    double width;  // in points
    bool dashed;
    QColor color;  // the stroke colour
    double length() const;
};

struct Job {
    QString pdfPath;
    int pages = 0;
    QSizeF paperPoints;  // as the PDF's page box gives it
    QString text;        // pdftotext's reading of the page
    QString title;       // the job's name in the queue
    std::vector<Segment> segments;
    QByteArray content;  // the pages' drawing operators, uncompressed
    // The queue it went to, and the job's attributes as the queue keeps
    // them (0 and empty when not read; a job that asks for no copies is one).
    QString queue;
    int id = 0;
    int copies = 0;
    QString printScaling;
    QString media;
};

struct ProbeRun {
    int exitCode = -1;
    QString output;             // what print_probe wrote, "MSGBOX: ..." lines among it
    std::vector<Job> jobs;      // the jobs the queue received during the run, in order
    QStringList messages() const;  // the message boxes shown
    QStringList titles() const;    // their titles, where the probe writes them
};

class PrintQueue {
public:
    // The scheduler of this test process, started on first use with the
    // queues "letter" (Letter paper, printable 8 x 10.5 in, 600 dpi), "a4",
    // "fitting": Letter, through the filter pdftopdf, and set to fit
    // each page to the printable area unless the job says otherwise; and
    // "shrinking": Letter, its filter printing every page 2 % smaller
    // across and 1 % smaller down (ghostscript), as a printer that is not
    // true to size.
    static PrintQueue& Shared();

    // Runs print_probe PAGE args... with `queue` as the default printer
    // (an empty queue name: no default printer at all), and the settings
    // folder `config` (empty: none at all), and the environment's NAME=value
    // entries `env` on top. The run's jobs are those of every queue.
    ProbeRun Run(const QString& queue, const QStringList& probeArgs, const QString& config = {},
                 const QStringList& env = {});
    // Prints a file with lp, asking for nothing: the job the queue made of it.
    Job PrintFile(const QString& queue, const QString& path);
    // The same against a scheduler that does not answer.
    static ProbeRun RunWithoutScheduler(const QStringList& probeArgs);
    // Several print_probe runs at the same time, one for each argument list.
    std::vector<ProbeRun> RunAtOnce(const QString& queue, const std::vector<QStringList>& probeArgs);
    // A run against the scheduler stopped (SIGSTOP), as a hung service that
    // takes connections and answers nothing: stopped before the run when
    // stallFirst, else left to the probe (its pid() passed on); either way
    // it goes on once the run has ended.
    ProbeRun RunStalled(const QString& queue, const QStringList& probeArgs, bool stallFirst,
                        const QString& config = {});

    // The scheduler's process.
    qint64 pid() const;

    // This test process asks this scheduler, with `queue` its default
    // printer (for pages printed in-process, to a PDF folder or a queue).
    void UseInThisProcess(const QString& queue);

    // Administrative commands on a queue (cupsdisable, cupsenable, cupsreject, cupsaccept).
    void Admin(const QString& command, const QString& queue);
    // lpadmin with these arguments, on this scheduler; with the device
    // capture:FOLDER, a queue's jobs are kept among those of the queue
    // whose CaptureFolder it is.
    void Lpadmin(const QStringList& args);
    QString CaptureFolder(const QString& queue) const { return dir_ + QStringLiteral("/out-") + queue; }

    QString socket() const { return dir_ + QStringLiteral("/cups.sock"); }
    ~PrintQueue();

private:
    PrintQueue();
    static ProbeRun runProbe(const QStringList& env, const QStringList& args);
    QStringList probeEnv(const QString& queue) const;
    std::vector<QString> jobFiles() const;  // of every queue
    std::vector<Job> newJobs(const std::vector<QString>& before) const;
    void readAttributes(Job& job) const;
    void waitIdle() const;
    QString dir_;
};

// Reads a captured job: page count, paper size, text and stroked segments.
Job ReadJob(const QString& pdfPath);

// The job's first page as pdftoppm renders it at `dpi`, without smoothing,
// so every dot is paper or exactly the colour drawn there: in grey, or in
// colour.
enum class Render { Grey, Colour };
QImage RenderPage(const QString& pdfPath, int dpi, Render mode = Render::Grey);

} // namespace e2e
