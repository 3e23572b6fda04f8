#pragma once

#include <QSignalSpy>
#include <QString>
#include <QStringList>

// Payloads of the messages with that method to that page, oldest first,
// from a QSignalSpy on a (page, method, payload) signal such as the root
// frame's sig_sendToPage.
QStringList sentPayloads(const QSignalSpy& spy, const QString& method,
                         const QString& page = QStringLiteral("MainPage"));
