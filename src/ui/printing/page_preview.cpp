/*
 * Shows the page a print command would send, or saves it as a PDF file, without the command
 * knowing. The command runs while the system printer holds its page back; the held page is then
 * painted in a PagePreview, and sent only after that box has closed with "Print". KeptSettings
 * brackets the run and puts the printer's settings back unless the page was sent or saved. The box
 * only refers to the page, so the page has to outlive it.
 */
#include "ui/printing/page_preview.h"

#include "pages/core/messages.h"
#include "ui/forms/dialog_boxes.h"
#include "ui/forms/event_boundary.h"
#include "ui/forms/print_strip.h"
#include "ui/printing/printer_choice.h"

#include <QCheckBox>
#include <QDir>
#include <QPainter>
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

QString inches(double v) { return LocalNumber(QString::number(v, 'g', 4)); }

// The PDF folder is asked about first, as a page bound for it needs no printer; only then does a
// missing printer name count as having none.
QString whereItGoes(const SystemPrinter::HeldPage& page) {
    if (page.ToPdfFolder())
        return PagePreview::tr("\"Print\" saves it as a PDF file in the folder \"%1\".")
            .arg(QDir::toNativeSeparators(PdfFolder()));
    if (page.PrinterName().isEmpty()) return page.NoPrinter();
    const QString to =
        PagePreview::tr("\"Print\" sends it to the printer \"%1\", %2.").arg(page.PrinterName(), CopiesText(page.Copies()));
    return page.Trouble().isEmpty() ? to : to + QLatin1Char(' ') + page.Trouble();
}

QString paperOf(const SystemPrinter::HeldPage& page) {
    const QPageLayout& l = page.Layout();
    const QSizeF paper = l.fullRect(QPageLayout::Inch).size();
    const QSizeF area = l.paintRect(QPageLayout::Inch).size();
    return PagePreview::tr("%1 paper, %2 x %3 in; printable area %4 x %5 in.")
        .arg(l.pageSize().name(), inches(paper.width()), inches(paper.height()), inches(area.width()),
             inches(area.height()));
}

// What a page looked at changes on the printer goes back, unless the page
// is sent after all.
class KeptSettings {
public:
    // Has to be made before the print command runs, since the settings are read here. The
    // destructor puts them back on every way out, an exception from the command included.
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
            // Drops a page left over from an earlier run, which would otherwise pass for this
            // command's when it sends none.
            p.TakeHeldPage();
            p.HoldPages(true, toSave);
        }
        // Ends the holding even when the command throws; otherwise later print commands would be
        // held back too.
        ~Holding() { p.HoldPages(false); }
    } holding(printer, toSave);
    print();
    return printer.TakeHeldPage();
}

} // namespace

PagePreview::PagePreview(QWidget* owner, SystemPrinter::HeldPage& page, SystemPrinter& printer)
    : QDialog(owner), page_(page), printer_(printer) {
    setObjectName(QStringLiteral("PagePreview"));
    setWindowTitle(tr("Preview: %1").arg(page.Title()));
    // Made before the view, whose painting function reads its state.
    chkPrintableArea = new QCheckBox(tr("Show printable &area"), this);
    chkPrintableArea->setObjectName(QStringLiteral("chkPrintableArea"));
    view_ = MakePreviewView(this, page.Layout(), page.Resolution(), page.Title(),
                            [this](QPainter& painter, int dpi, double thinnest) {
                                printer_.PaintHeld(page_, painter, dpi, thinnest);
                                if (chkPrintableArea->isChecked()) {
                                    // Where the printer can print: the page's own
                                    // origin is that area's corner.
                                    const QSizeF area = page_.Layout().paintRect(QPageLayout::Point).size() * dpi / 72.0;
                                    // A pen of width 0 stays one pixel wide at any zoom.
                                    painter.setPen(QPen(QColor(0, 120, 215), 0, Qt::DashLine));
                                    painter.setBrush(Qt::NoBrush);
                                    // A clip still set on the painter could cut the outline off.
                                    painter.setClipping(false);
                                    painter.drawRect(QRectF(QPointF(0, 0), area));
                                }
                            });

    where_ = whereItGoes(page) + QLatin1Char(' ') + paperOf(page);
    // Only a page bound for a named printer gets this sentence.
    if (const Calibration c = page.Calibrated(); c.InUse() && !page.PrinterName().isEmpty())
        where_ += QLatin1Char(' ') + tr("The printer is calibrated: the page is drawn on the printable area made "
                                        "smaller by its factors and prints %1; a PDF file saved from here is as "
                                        "drawn.")
                                         .arg(CalibrationWords(c));
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (ScreenPixelsPerInch(screen) == 0)
        where_ += QLatin1Char(' ') + tr("The screen does not report its size, so \"Actual Size\" may not show "
                                        "the page at its true size.");
    lblWhere = new QLabel(where_, this);
    lblWhere->setObjectName(QStringLiteral("lblWhere"));
    lblWhere->setWordWrap(true);

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // With this off, a button does not become the default by getting the focus, so Enter keeps
        // meaning "Print".
        b->setAutoDefault(false);
        return b;
    };
    cmdPrint = button("cmdPrint", tr("&Print"));
    cmdSavePdf = button("cmdSavePdf", tr("&Save as PDF..."));
    auto* zoomOut = button("cmdZoomOut", tr("Zoom &Out"));
    auto* zoomIn = button("cmdZoomIn", tr("Zoom &In"));
    auto* fitPage = button("cmdFitPage", tr("&Whole Page"));
    auto* fitWidth = button("cmdFitWidth", tr("Page &Width"));
    cmdActualSize = button("cmdActualSize", tr("Actual Si&ze"));
    cmdClose = button("cmdClose", tr("&Close"));
    cmdPrint->setDefault(true);

    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdSavePdf}) row->addWidget(b);
    row->addSpacing(16);
    for (QPushButton* b : {zoomOut, zoomIn, fitPage, fitWidth, cmdActualSize}) row->addWidget(b);
    row->addSpacing(16);
    row->addWidget(chkPrintableArea);
    row->addStretch(1);
    row->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWhere);
    layout->addWidget(view_->widget(), 1);
    layout->addLayout(row);
    // Where a page saved from here went shows under the buttons.
    auto* strip = new PrintStrip(this, false);
    layout->addWidget(strip);

    QObject::connect(cmdPrint, &QPushButton::clicked, this, [this] { finish(Print); });
    QObject::connect(cmdSavePdf, &QPushButton::clicked, this, [this] { savePdf(); });
    QObject::connect(cmdClose, &QPushButton::clicked, this, [this] { finish(Closed); });
    QObject::connect(zoomIn, &QPushButton::clicked, this, [this] { view_->zoomIn(); });
    QObject::connect(zoomOut, &QPushButton::clicked, this, [this] { view_->zoomOut(); });
    QObject::connect(fitPage, &QPushButton::clicked, this, [this] { view_->fitInView(); });
    QObject::connect(fitWidth, &QPushButton::clicked, this, [this] { view_->fitToWidth(); });
    QObject::connect(cmdActualSize, &QPushButton::clicked, this, [this] { actualSize(); });
    QObject::connect(chkPrintableArea, &QCheckBox::toggled, this, [this] { view_->updatePreview(); });
    // The keys click the buttons, so both ways of zooming run the same code.
    for (const auto& [keys, slot] : {std::pair{QKeySequence::ZoomIn, zoomIn}, std::pair{QKeySequence::ZoomOut, zoomOut}}) {
        auto* s = new QShortcut(keys, this);
        QObject::connect(s, &QShortcut::activated, slot, &QPushButton::click);
    }

    // Most of the screen's height, the page's shape across.
    const QRect available = screen->availableGeometry();
    // Only the ratio of the sides is used, so the layout's unit does not matter.
    const QSizeF paper = page.Layout().fullRect().size();
    const int h = available.height() * 85 / 100;
    // On a screen with 1920 x 1040 available, h is 884; Letter paper gives 884 * 8.5 / 11 = 683,
    // and 60 more makes 743. The width is at least 640 for the row of buttons, but the limit of
    // nine tenths of the screen, here 1728, wins over that.
    resize(std::min(available.width() * 9 / 10, std::max(640, int(h * paper.width() / paper.height()) + 60)), h);
    layout->activate();  // the view's size, for its first zoom
    view_->fitInView();
}

PagePreview::~PagePreview() = default;

// 1920 pixels over a reported 508 mm, which is 20 in, give 96. A reported width of 16 mm would
// give 3048, beyond the limit, and so 0.
double PagePreview::ScreenPixelsPerInch(const QScreen* screen) {
    if (!screen) return 0;
    const QSizeF mm = screen->physicalSize();
    // Written as "not greater than zero" so that a size that is not a number is turned away too.
    if (!(mm.width() > 0) || !(mm.height() > 0)) return 0;
    const double ppi = screen->size().width() / (mm.width() / 25.4);
    // A size that gives no sensible resolution is no size.
    return ppi >= 20 && ppi <= 2000 ? ppi : 0;
}

// Without a believable size the system's nominal resolution stands in, which is why the label
// warns about it.
void PagePreview::actualSize() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double ppi = ScreenPixelsPerInch(s);
    view_->setPixelsPerInch(ppi > 0 ? ppi : s->logicalDotsPerInchY());
}

void PagePreview::savePdf() {
    // Saved from here, the preview stays open to print as well.
    RunHandler([this] {
        // The flag is set only when the saving reports success and is never cleared, so a later
        // save given up does not undo an earlier one.
        if (printer_.SaveHeld(page_)) saved_ = true;
    });
}

// Esc and the window's own close button do not pass through here; choice_ then keeps its initial
// Closed.
void PagePreview::finish(Choice c) {
    choice_ = c;
    if (c == Closed) reject();
    else accept();
}

void PreviewPage(QWidget* owner, const std::function<void()>& print) {
    SystemPrinter& printer = TheSystemPrinter();
    KeptSettings kept(printer);
    std::optional<SystemPrinter::HeldPage> page = holdPage(printer, print);
    // The command sent nothing, so there is nothing to show; kept still puts the settings back.
    if (!page) return;
    PagePreview::Choice choice;
    {
        // The inner block destroys the box, which refers to the page, before the page is moved
        // away below.
        PagePreview box(owner, *page, printer);
        RunModalBox(box, previewHook ? std::function<void()>([&box] { previewHook(box); }) : nullptr);
        choice = box.choice();
        // A saved page counts as sent: the settings stay as the command left them, even if the
        // preview is then closed without printing.
        if (box.saved()) kept.Sent();
    }
    if (choice == PagePreview::Print) {
        kept.Sent();
        printer.SendHeld(std::move(*page));
    }
}

void SavePageAsPdf(const std::function<void()>& print) {
    SystemPrinter& printer = TheSystemPrinter();
    KeptSettings kept(printer);
    std::optional<SystemPrinter::HeldPage> page = holdPage(printer, print, true);
    // No page, or a save given up, leaves Sent uncalled, and the settings go back.
    if (page && printer.SaveHeld(std::move(*page))) kept.Sent();
}

// An empty hook switches the hook off: PreviewPage then runs the box without one.
void SetPreviewHook(PreviewHook hook) { previewHook = std::move(hook); }

} // namespace gp
