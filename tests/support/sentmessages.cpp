/*
 * Filters recorded emissions by page and method, skipping those with fewer than three arguments.
 */
#include "sentmessages.h"

QStringList sentPayloads(const QSignalSpy& spy, const QString& method, const QString& page)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        if (args.size() >= 3 && args.at(0).toString() == page && args.at(1).toString() == method)
            out << args.at(2).toString();
    }
    return out;
}
