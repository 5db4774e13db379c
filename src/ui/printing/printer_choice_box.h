#pragma once
#include "ui/printing/print_service.h"
#include "ui/printing/printer_choice.h"

#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace gp {

// The box that chooses the printer, among the print system's queues, and
// the number of copies of each page.
class PrinterChoiceBox : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PrinterChoiceBox)

public:
    PrinterChoiceBox(QWidget* owner, const PrintQueues& queues, const PrinterChoice& current);
    PrinterChoice choice() const;

    QComboBox* cboPrinter;
    QSpinBox* txtCopies;
    QLabel* lblNote;  // hidden unless the list may lack printers
    // The printer shown's calibration, and the buttons that make it and
    // put it back to none.
    QLabel* lblCalibration;
    QPushButton* cmdCalibrate;
    QPushButton* cmdReset;

private:
    // The printer shown, by its name (the system's default by its own).
    QString printerShown() const;
    void showCalibration();

    QString systemDefault_;
};

// Asks for the printer and copies, starting on `current`; nothing on Cancel.
std::optional<PrinterChoice> AskPrinterChoice(const PrintQueues& queues, const PrinterChoice& current);

// Where pages print now, the system's default printer named as the print
// service names it: "letter, 3 copies".
QString WherePagesPrint();

// Printer and Copies...: asks, puts the choice in force and keeps it (saying
// so when it cannot be kept), and every window's strip names it.
void ChoosePrinterAndCopies();

// Tests take the shown box in hand: the hook runs while it is up, and
// accepts or rejects it.
using PrinterChoiceBoxHook = std::function<void(PrinterChoiceBox&)>;
void SetPrinterChoiceBoxHook(PrinterChoiceBoxHook hook);

} // namespace gp
