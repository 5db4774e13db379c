#pragma once
// The line under a window's client area that says where its next print
// goes ("To: letter, 30 copies") and shows, for a moment, where a page went.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QString>

class QTimer;

namespace gp {

class PrintStrip : public QAbstractButton {
    Q_DECLARE_TR_FUNCTIONS(PrintStrip)

public:
    // A strip that chooses opens Printer and Copies... when clicked or with
    // its Alt key; one that does not only shows notices.
    PrintStrip(QWidget* window, bool chooses);

    // Names the printer and copies in force now.
    void Refresh();
    // Shows `text` in the strip for `ms` milliseconds, in place of where
    // pages print.
    void ShowNotice(const QString& text, int ms);
    // The notice shown now; empty when none is.
    QString Notice() const { return notice_; }
    // What the strip shows now.
    QString Shown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    bool chooses_;
    QString notice_;
    QTimer* timer_;
};

// Every shown strip names the printer and copies in force now.
void RefreshPrintStrips();

// The strip of a window, or nullptr when it has none.
PrintStrip* PrintStripOf(QWidget* window);

} // namespace gp
