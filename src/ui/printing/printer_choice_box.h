#pragma once
#include "ui/printing/print_service.h"
#include "ui/printing/printer_choice.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QSpinBox;

namespace gp {

// The box that chooses the printer, among the print system's queues, and
// the number of copies of each page.
class PrinterChoiceBox : public QDialog {
public:
    PrinterChoiceBox(QWidget* owner, const PrintQueues& queues, const PrinterChoice& current);
    PrinterChoice choice() const;

    QComboBox* cboPrinter;
    QSpinBox* txtCopies;
    QLabel* lblNote;  // hidden unless the list may lack printers
};

// Asks for the printer and copies, starting on `current`; nothing on Cancel.
std::optional<PrinterChoice> AskPrinterChoice(const PrintQueues& queues, const PrinterChoice& current);

// Tests take the shown box in hand: the hook runs while it is up, and
// accepts or rejects it.
using PrinterChoiceBoxHook = std::function<void(PrinterChoiceBox&)>;
void SetPrinterChoiceBoxHook(PrinterChoiceBoxHook hook);

} // namespace gp
