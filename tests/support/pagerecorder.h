#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Records, in order, what the program sends to one page's message object,
// without a web view: every sendToJs (the object's signal recvFromQt(method,
// payload)) and the page-bound signals sigQueryLocalDbLocalProject,
// sigCanvasDataIsEmpty and sigMachineChange (recorded under their own name,
// the arguments as text, joined by "\n"). Works with any object that has some
// of these signals; direct connections, so use it on the object's thread.
class PageRecorder : public QObject
{
public:
    struct Message
    {
        QString method;
        QString payload;
    };

    explicit PageRecorder(QObject* page);

    QList<Message> messages() const { return m_messages; }
    QStringList methods() const;
    // Payloads of every message with that method, oldest first.
    QStringList payloads(const QString& method) const;
    int count(const QString& method) const { return payloads(method).size(); }
    void clear() { m_messages.clear(); }

    // Waits (running the event loop) until a message with the method arrives.
    bool waitFor(const QString& method, int timeoutMs = 5000);

    int qt_metacall(QMetaObject::Call call, int id, void** args) override;

private:
    void record(int slot, void** args);

    QList<int> m_signals;   // signal index per recording slot
    QObject* m_page;
    QList<Message> m_messages;
};
