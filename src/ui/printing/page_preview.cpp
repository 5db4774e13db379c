#include "ui/printing/page_preview.h"

#include "ui/forms/dialog_boxes.h"
#include "ui/printing/printer_choice.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace gp {

namespace {

PreviewHook previewHook;

QString inches(double v) { return QString::number(v, 'g', 4); }

QString whereItGoes(const SystemPrinter::HeldPage& page) {
    if (page.ToPdfFolder())
        return QStringLiteral("\"Print\" saves it as a PDF file in the folder \"%1\".")
            .arg(QDir::toNativeSeparators(PdfFolder()));
    if (page.PrinterName().isEmpty()) return page.NoPrinter();
    const QString to =
        QStringLiteral("\"Print\" sends it to the printer \"%1\", %2.").arg(page.PrinterName(), CopiesText(page.Copies()));
    return page.Trouble().isEmpty() ? to : to + QLatin1Char(' ') + page.Trouble();
}

QString paperOf(const SystemPrinter::HeldPage& page) {
    const QPageLayout& l = page.Layout();
    const QSizeF paper = l.fullRect(QPageLayout::Inch).size();
    const QSizeF area = l.paintRect(QPageLayout::Inch).size();
    return QStringLiteral("%1 paper, %2 x %3 in; printable area %4 x %5 in.")
        .arg(l.pageSize().name(), inches(paper.width()), inches(paper.height()), inches(area.width()),
             inches(area.height()));
}

// What a page looked at changes on the printer goes back, unless the page
// is sent after all.
class KeptSettings {
public:
    explicit KeptSettings(SystemPrinter& p) : printer_(p), before_(p.CurrentSettings()) {}
    ~KeptSettings() {
        if (!sent_) printer_.Restore(before_);
    }
    void Sent() { sent_ = true; }

private:
    SystemPrinter& printer_;
    Canvas::Settings before_;
    bool sent_ = false;
};

// Runs the command with the system printer keeping its page back: the page,
// or nothing when the command sent none.
std::optional<SystemPrinter::HeldPage> holdPage(SystemPrinter& printer, const std::function<void()>& print,
                                                bool toSave = false) {
    struct Holding {
        SystemPrinter& p;
        Holding(SystemPrinter& s, bool toSave) : p(s) {
            p.TakeHeldPage();
            p.HoldPages(true, toSave);
        }
        ~Holding() { p.HoldPages(false); }
    } holding(printer, toSave);
    print();
    return printer.TakeHeldPage();
}

} // namespace

PagePreview::PagePreview(QWidget* owner, const SystemPrinter::HeldPage& page, const SystemPrinter& printer)
    : QDialog(owner) {
    setObjectName(QStringLiteral("PagePreview"));
    setWindowTitle(QStringLiteral("Preview: ") + page.Title());
    view_ = MakePreviewView(this, page.Layout(), page.Resolution(), page.Title(),
                            [&printer, &page](QPaintDevice& d, int dpi) { printer.PaintHeld(page, d, dpi); });

    lblWhere = new QLabel(whereItGoes(page) + QLatin1Char(' ') + paperOf(page), this);
    lblWhere->setObjectName(QStringLiteral("lblWhere"));
    lblWhere->setWordWrap(true);

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdPrint = button("cmdPrint", QStringLiteral("&Print"));
    cmdSavePdf = button("cmdSavePdf", QStringLiteral("&Save as PDF..."));
    auto* zoomOut = button("cmdZoomOut", QStringLiteral("Zoom &Out"));
    auto* zoomIn = button("cmdZoomIn", QStringLiteral("Zoom &In"));
    auto* fitPage = button("cmdFitPage", QStringLiteral("&Whole Page"));
    auto* fitWidth = button("cmdFitWidth", QStringLiteral("Page &Width"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    cmdPrint->setDefault(true);

    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdSavePdf}) row->addWidget(b);
    row->addSpacing(16);
    for (QPushButton* b : {zoomOut, zoomIn, fitPage, fitWidth}) row->addWidget(b);
    row->addStretch(1);
    row->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWhere);
    layout->addWidget(view_->widget(), 1);
    layout->addLayout(row);

    QObject::connect(cmdPrint, &QPushButton::clicked, this, [this] { finish(Print); });
    QObject::connect(cmdSavePdf, &QPushButton::clicked, this, [this] { finish(SaveAsPdf); });
    QObject::connect(cmdClose, &QPushButton::clicked, this, [this] { finish(Closed); });
    QObject::connect(zoomIn, &QPushButton::clicked, this, [this] { view_->zoomIn(); });
    QObject::connect(zoomOut, &QPushButton::clicked, this, [this] { view_->zoomOut(); });
    QObject::connect(fitPage, &QPushButton::clicked, this, [this] { view_->fitInView(); });
    QObject::connect(fitWidth, &QPushButton::clicked, this, [this] { view_->fitToWidth(); });
    for (const auto& [keys, slot] : {std::pair{QKeySequence::ZoomIn, zoomIn}, std::pair{QKeySequence::ZoomOut, zoomOut}}) {
        auto* s = new QShortcut(keys, this);
        QObject::connect(s, &QShortcut::activated, slot, &QPushButton::click);
    }

    // Most of the screen's height, the page's shape across.
    const QRect screen = (owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QSizeF paper = page.Layout().fullRect().size();
    const int h = screen.height() * 85 / 100;
    resize(std::min(screen.width() * 9 / 10, std::max(640, int(h * paper.width() / paper.height()) + 60)), h);
    view_->fitInView();
}

PagePreview::~PagePreview() = default;

void PagePreview::finish(Choice c) {
    choice_ = c;
    if (c == Closed) reject();
    else accept();
}

void PreviewPage(QWidget* owner, const std::function<void()>& print) {
    SystemPrinter& printer = TheSystemPrinter();
    KeptSettings kept(printer);
    std::optional<SystemPrinter::HeldPage> page = holdPage(printer, print);
    if (!page) return;
    PagePreview::Choice choice;
    {
        PagePreview box(owner, *page, printer);
        RunModalBox(box, previewHook ? std::function<void()>([&box] { previewHook(box); }) : nullptr);
        choice = box.choice();
    }
    switch (choice) {
    case PagePreview::Print:
        kept.Sent();
        printer.SendHeld(std::move(*page));
        break;
    case PagePreview::SaveAsPdf:
        if (printer.SaveHeld(std::move(*page))) kept.Sent();
        break;
    case PagePreview::Closed: break;
    }
}

void SavePageAsPdf(const std::function<void()>& print) {
    SystemPrinter& printer = TheSystemPrinter();
    KeptSettings kept(printer);
    std::optional<SystemPrinter::HeldPage> page = holdPage(printer, print, true);
    if (page && printer.SaveHeld(std::move(*page))) kept.Sent();
}

void SetPreviewHook(PreviewHook hook) { previewHook = std::move(hook); }

} // namespace gp
