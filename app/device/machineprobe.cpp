#include "machineprobe.h"

#include "asciiprotocol.h"
#include "deviceadaptert6.h"
#include "kldevicemanagerbase.h"
#include "logcategories.h"
#include <QDebug>
#include <QTimer>

namespace Kalvo {

namespace {
// An ASCII answer is a few dozen bytes; a link that sends more without one is
// read from its newest bytes only.
constexpr int kMaxAsciiBytes = 4096;
constexpr int kMaxAnswerMs = 60000;
constexpr int kMaxRounds = 10;
}

const QString MachineProbe::kT6 = QStringLiteral("T6");
const QString MachineProbe::kAscii = QStringLiteral("ASCII");

MachineProbe::MachineProbe(KLDeviceManagerBase* link, DeviceAdapterT6* t6, QObject* parent)
    : QObject(parent)
    , m_link(link)
    , m_t6(t6)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_step;
        ask();
    });
    if (link)
        connect(link, &KLDeviceManagerBase::sig_readData, this, &MachineProbe::onBytes);
    // The T6 adapter reads every frame on the link; its serial-number reply
    // is the T6 answer.
    if (t6)
        connect(t6, &DeviceAdapterT6::sig_transportSN, this, [this](const QString& serial) {
            if (m_running)
                finish(kT6, serial);
        });
}

void MachineProbe::setTimings(int answerMs, int rounds)
{
    m_answerMs = qBound(1, answerMs, kMaxAnswerMs);
    m_rounds = qBound(1, rounds, kMaxRounds);
}

void MachineProbe::start(const QStringList& order)
{
    stop();
    m_order.clear();
    for (const QString& protocol : order) {
        if ((protocol == kT6 || protocol == kAscii) && !m_order.contains(protocol))
            m_order << protocol;
    }
    if (m_order.isEmpty()) {
        emit unanswered();
        return;
    }
    m_running = true;
    m_step = 0;
    ask();
}

void MachineProbe::stop()
{
    m_running = false;
    m_timer->stop();
    m_ascii.clear();
}

void MachineProbe::ask()
{
    if (!m_running)
        return;
    if (m_step >= m_order.size() * m_rounds || !m_link) {
        qCInfo(lcDevice) << "no protocol was answered on the link";
        stop();
        emit unanswered();
        return;
    }
    const QString protocol = m_order.at(m_step % m_order.size());
    qCDebug(lcDevice) << "asking the machine in" << protocol;
    if (protocol == kT6) {
        if (m_t6)
            m_t6->getSNNumber(true);
    } else {
        m_link->sendData(QByteArrayLiteral("SSSGETSN;"), false);
    }
    m_timer->start(m_answerMs);
}

void MachineProbe::onBytes(const QByteArray& bytes)
{
    if (!m_running)
        return;
    m_ascii.append(bytes);
    if (m_ascii.size() > kMaxAsciiBytes)
        m_ascii = m_ascii.right(kMaxAsciiBytes);
    QByteArray frame;
    while (m_running && AsciiProtocol::takeFrame(m_ascii, &frame)) {
        const QString text = QString::fromLatin1(frame);
        const int at = text.indexOf(QLatin1String("SSSGETSN:"), 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        QString serial;
        AsciiProtocol::payload(text.mid(at), &serial);
        finish(kAscii, serial);
    }
}

void MachineProbe::finish(const QString& protocol, const QString& serial)
{
    stop();
    qCInfo(lcDevice) << "the machine answered in" << protocol;
    emit answered(protocol, serial);
}

}
