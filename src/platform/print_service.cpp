/*
 * Asks CUPS which queues exist and which is the default, and tells whether this computer has a
 * print service to use. The last question first looks for a print server elsewhere and only then
 * for a scheduler program on disk.
 */
#include "print_service.h"

#include <QFileInfo>

#include <cups/cups.h>

#include <algorithm>

namespace gp {

namespace {
QStringList schedulerPlaces = {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("/usr/local/sbin/cupsd"),
                               QStringLiteral("/sbin/cupsd")};

// An instance is a named set of options on a queue: queue "lab" with instance "draft" gives
// "lab/draft".
QString destName(const cups_dest_t& d) {
    QString name = QString::fromLocal8Bit(d.name);
    if (d.instance) name += QLatin1Char('/') + QString::fromLocal8Bit(d.instance);
    return name;
}
} // namespace

PrintQueues ListPrintQueues() {
    PrintQueues q;
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cupsLastError();
    // Tells an empty list from a service that did not answer: finding no queue is reported as "not
    // found", which still counts as an answer.
    q.answered = n > 0 || status <= IPP_STATUS_OK_EVENTS_COMPLETE || status == IPP_STATUS_ERROR_NOT_FOUND;
    for (int i = 0; i < n; ++i) {
        q.names << destName(dests[i]);
        if (dests[i].is_default) q.systemDefault = destName(dests[i]);
    }
    cupsFreeDests(n, dests);
    std::sort(q.names.begin(), q.names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return q;
}

QString SystemDefaultPrinter() {
    // A null name asks for the default destination; the result is an empty string when there is
    // none.
    cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!d) return {};
    const QString name = destName(*d);
    cupsFreeDests(1, d);
    return name;
}

QString RemotePrintServer() {
    const QString server = QString::fromLocal8Bit(cupsServer());
    const QString host = server.section(QLatin1Char(':'), 0, 0);
    // A server beginning with a slash is a local socket; the loopback names are local too. Others
    // are returned whole, so "office:631" keeps its port.
    const bool local = server.startsWith(QLatin1Char('/')) || host == QLatin1String("localhost") ||
                       host.startsWith(QLatin1String("127.")) || server == QLatin1String("::1");
    return local ? QString() : server;
}

bool PrintServiceInstalled() {
    // A print server elsewhere serves this computer without a scheduler here.
    if (!RemotePrintServer().isEmpty()) return true;
    return std::any_of(schedulerPlaces.begin(), schedulerPlaces.end(),
                       [](const QString& p) { return QFileInfo(p).isExecutable(); });
}

void SetSchedulerPlaces(const QStringList& programs) { schedulerPlaces = programs; }

} // namespace gp
