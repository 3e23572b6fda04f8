/*
 * Connects chosen signals of an object to slot numbers with no declared slots behind them, and
 * turns each emission into a text message. The constructor hands out the numbers, qt_metacall()
 * gets them back on emission, and record() reads the arguments through the signal's own metadata.
 */
#include "pagerecorder.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QTest>
#include <QVariant>

namespace {
const char* const kRecorded[] = {
    "recvFromQt", "sigQueryLocalDbLocalProject", "sigCanvasDataIsEmpty", "sigMachineChange",
};
}

PageRecorder::PageRecorder(QObject* page)
    : m_page(page)
{
    const QMetaObject* meta = page->metaObject();
    // The class has no Q_OBJECT, so its own slot numbers start right after QObject's methods.
    const int slotBase = QObject::staticMetaObject.methodCount();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        for (const char* name : kRecorded) {
            if (method.name() == name) {
                // The number uses the list's size before the append: the first match gets slotBase
                // + 0 and lands at m_signals[0].
                QMetaObject::connect(page, i, this, slotBase + m_signals.size(), Qt::DirectConnection);
                m_signals << i;
            }
        }
    }
}

int PageRecorder::qt_metacall(QMetaObject::Call call, int id, void** args)
{
    // QObject handles its own methods and subtracts their count, which leaves a zero-based
    // recording slot; a negative id means the call was already dealt with.
    id = QObject::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < m_signals.size())
        record(id, args);
    return id - m_signals.size();
}

void PageRecorder::record(int slot, void** args)
{
    const QMetaMethod signal = m_page->metaObject()->method(m_signals.at(slot));
    QStringList texts;
    // args[0] is reserved for the return value, so parameter 0 sits at args[1].
    for (int i = 0; i < signal.parameterCount(); ++i)
        texts << QVariant(signal.parameterType(i), args[i + 1]).toString();
    if (signal.name() == "recvFromQt" && texts.size() == 2)
        m_messages << Message{texts.at(0), texts.at(1)};
    else
        m_messages << Message{QString::fromLatin1(signal.name()), texts.join(QLatin1Char('\n'))};
}

QStringList PageRecorder::methods() const
{
    QStringList names;
    for (const Message& message : m_messages)
        names << message.method;
    return names;
}

QStringList PageRecorder::payloads(const QString& method) const
{
    QStringList list;
    for (const Message& message : m_messages) {
        if (message.method == method)
            list << message.payload;
    }
    return list;
}

bool PageRecorder::waitFor(const QString& method, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // A message recorded before the call counts as well, so call clear() first to wait for a new
    // one.
    while (count(method) == 0 && timer.elapsed() < timeoutMs)
        QTest::qWait(10);
    return count(method) > 0;
}
