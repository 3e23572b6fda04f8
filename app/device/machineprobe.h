#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class DeviceAdapterT6;
class QTimer;

namespace Kalvo {

class KLDeviceManagerBase;

// Finds which protocol the machine on a freshly opened link speaks: it asks
// for the serial number in each protocol in turn (the T6 frames, the ASCII
// words of the T7 and T8) and reports the first that is answered. An answer
// to an earlier question still counts while the probe runs.
class MachineProbe : public QObject
{
    Q_OBJECT
public:
    static const QString kT6;      // "T6": the enciphered frames
    static const QString kAscii;   // "ASCII": the T7 and T8 words

    MachineProbe(KLDeviceManagerBase* link, DeviceAdapterT6* t6, QObject* parent = nullptr);

    // Asks in the protocols of `order` (kT6, kAscii), the whole order
    // `rounds` times, waiting `answerMs` for each.
    void start(const QStringList& order);
    void stop();
    bool isRunning() const { return m_running; }
    void setTimings(int answerMs, int rounds);
    int answerMs() const { return m_answerMs; }
    int rounds() const { return m_rounds; }

signals:
    // The protocol that answered, and the serial number the machine gave
    // (empty or garbled as it came).
    void answered(QString protocol, QString serial);
    // No protocol was answered.
    void unanswered();

private:
    void ask();
    void onBytes(const QByteArray& bytes);
    void finish(const QString& protocol, const QString& serial);

    QPointer<KLDeviceManagerBase> m_link;
    QPointer<DeviceAdapterT6> m_t6;
    QTimer* m_timer = nullptr;
    QStringList m_order;
    QByteArray m_ascii;            // received text not yet read, bounded
    bool m_running = false;
    int m_step = 0;
    int m_answerMs = 1500;
    int m_rounds = 2;
};

}
