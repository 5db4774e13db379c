#pragma once
// The context the program's messages are translated in.
#include <QCoreApplication>
#include <QString>

namespace gp {

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The decimal sign messages and titles write numbers with: the language's
// own ("2,5 cm"), a point until a language says otherwise.
QChar DecimalSign();
void SetDecimalSign(QChar sign);
// A number written with a point ("0.127"), with the language's sign.
QString LocalNumber(QString number);

} // namespace gp
