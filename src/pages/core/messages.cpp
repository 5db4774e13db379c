/*
 * Keeps one decimal sign for the whole program and puts it into numbers written with a point.
 */
#include "pages/core/messages.h"

namespace gp {

namespace {
QChar sign = QLatin1Char('.');
}

QChar DecimalSign() { return sign; }

void SetDecimalSign(QChar s) { sign = s; }

QString LocalNumber(QString number) {
    if (sign != QLatin1Char('.')) number.replace(QLatin1Char('.'), sign);
    return number;
}

} // namespace gp
