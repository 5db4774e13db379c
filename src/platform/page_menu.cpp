// The Page menu of the windows that print.
#include "form.h"
#include "page_preview.h"

#include <QAction>
#include <QMenu>

namespace gp {

QMenu* Form::AddPageMenu(const std::vector<PageCommand>& commands) {
    QMenu* menu = AddMenu(QStringLiteral("mnuPage"), QStringLiteral("&Page"));
    AddPageItems(menu, commands);
    return menu;
}

// Appends to whatever the menu already holds: first the previews, then a separator and the PDF
// entries, both in the order of the commands. A command with button "Print" gets mnuPreviewPrint
// and mnuPdfPrint.
void Form::AddPageItems(QMenu* menu, const std::vector<PageCommand>& commands) {
    for (const PageCommand& c : commands) {
        QAction* a = AddMenuItem(menu, QStringLiteral("mnuPreview") + QString::fromLatin1(c.button),
                                 QStringLiteral("Preview %1...").arg(c.page));
        // The print function is captured by value, because the command list may be gone by the
        // time the entry is clicked.
        OnClick(a, [this, print = c.print] { PreviewPage(this, print); });
    }
    menu->addSeparator();
    for (const PageCommand& c : commands) {
        QAction* a = AddMenuItem(menu, QStringLiteral("mnuPdf") + QString::fromLatin1(c.button),
                                 QStringLiteral("Save %1 as PDF...").arg(c.page));
        OnClick(a, [print = c.print] { SavePageAsPdf(print); });
    }
}

} // namespace gp
