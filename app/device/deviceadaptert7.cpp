// T7 adapter: the family's own requests and the language-pack upload.
#include "deviceadaptert7.h"

#include "kldevicemanagerbase.h"
#include "langupgradeworker.h"
#include "logcategories.h"
#include <QDebug>
#include <QMetaObject>
#include <QTimer>

namespace Kalvo {

DeviceAdapterT7::DeviceAdapterT7(KLDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterAscii(manager, &AsciiProtocol::t7FirmwareVersion, parent)
{
    m_pUpgradeSettleTimer = new QTimer(this);
    m_pUpgradeSettleTimer->setSingleShot(true);
    m_pUpgradeSettleTimer->setInterval(m_timings.upgradeSettle);
    connect(m_pUpgradeSettleTimer, &QTimer::timeout, this, &DeviceAdapterT7::onUpgradeSettled);
    m_reader.watch("UPGRADE");
}

DeviceAdapterT7::~DeviceAdapterT7()
{
    // A running upload must not outlive its adapter: end the worker and wait for its thread.
    if (m_pLangWorker)
        QMetaObject::invokeMethod(m_pLangWorker.data(), "disconnect", Qt::QueuedConnection);
    if (m_pLangThread) {
        m_pLangThread->quit();
        m_pLangThread->wait();
    }
}

void DeviceAdapterT7::setTimings(const AsciiTimings& timings)
{
    DeviceAdapterAscii::setTimings(timings);
    m_pUpgradeSettleTimer->setInterval(timings.upgradeSettle);
}

bool DeviceAdapterT7::makstrXYWL(int x, int y, int w, int l)
{
    m_scanX = x;
    m_scanY = y;
    m_scanW = w;
    m_scanL = l;
    return sendText(QStringLiteral("SSSDDDMAKSTRXYWL:%1,%2,%3,%4;").arg(x).arg(y).arg(w).arg(l));
}

bool DeviceAdapterT7::setOffest(int a, int b)
{
    return sendText(QStringLiteral("SSSDDDSETXYMRKZEROPOSOFT:%1,%2;").arg(a).arg(b));
}

bool DeviceAdapterT7::checkedT7Lcd(TYPE_MACHINE type, int value)
{
    QString text;
    switch (type) {
    case MACHINE_GET_LCD_INFO: text = QStringLiteral("SSSGETLCDSHOIFO;"); break;
    case MACHINE_SET_LCD_BRIGHTNESS: text = QStringLiteral("SSSDDDLCDSHOBRT:%1;").arg(value); break;
    case MACHINE_SET_LCD_LANGUAGE: text = QStringLiteral("SSSDDDLCDSHOLUG:%1;").arg(value); break;
    case MACHINE_SET_CUT_REPLACE_TYPE: text = QStringLiteral("SSSDDDCUTRPCTYP:%1;").arg(value); break;
    }
    return sendText(text);
}

bool DeviceAdapterT7::execCommand(TYPE_COMMAND command)
{
    if (command >= CMD_LCD_PAUSE_PRESS && command <= CMD_LCD_PAUSE_REPLACE_CUTTER)
        stopSingleRateTimer();
    return sendText(AsciiProtocol::t7CommandWord(command));
}

void DeviceAdapterT7::upgradeLang(const QString& path)
{
    if (!path.contains(QLatin1String(".bin"))) {
        qCWarning(lcDevice) << "the lang format is incorrect";
        return;
    }
    if (!m_pDeviceManager) {
        qCWarning(lcDevice) << "language pack: no device manager";
        return;
    }
    m_langUpgrading = true;
    if (m_pLangWorker)
        QMetaObject::invokeMethod(m_pLangWorker.data(), "stop", Qt::QueuedConnection);

    const int generation = ++m_langGeneration;
    QThread* thread = new QThread;
    LangUpgradeWorker* worker = new LangUpgradeWorker(path, m_pDeviceManager);
    m_pLangThread = thread;
    m_pLangWorker = worker;
    worker->moveToThread(thread);

    connect(thread, &QThread::started, worker, &LangUpgradeWorker::start);
    connect(worker, &LangUpgradeWorker::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(this, &DeviceAdapterT7::sig_requestNextChunk, worker, &LangUpgradeWorker::onDeviceAck,
            Qt::QueuedConnection);
    connect(worker, &LangUpgradeWorker::requestNextChunk, worker, &LangUpgradeWorker::sendNextChunk,
            Qt::QueuedConnection);
    // The device manager's stop and link-drop signals, when the manager has them.
    const QMetaObject* managerMeta = m_pDeviceManager->metaObject();
    if (managerMeta->indexOfSignal("sig_closeLangUpdate()") >= 0)
        connect(m_pDeviceManager.data(), SIGNAL(sig_closeLangUpdate()), worker, SLOT(stop()));
    if (managerMeta->indexOfSignal("sig_closeFromDisconnect()") >= 0)
        connect(m_pDeviceManager.data(), SIGNAL(sig_closeFromDisconnect()), worker, SLOT(disconnect()));
    // Whatever ends the worker also ends the upload mode, so later "0100"
    // replies acknowledge cut data again; an unopenable pack is a failed upload.
    connect(worker, &LangUpgradeWorker::finished, this, [this, generation] { langWorkerEnded(generation); });
    connect(worker, &LangUpgradeWorker::error, this, [this, generation](const QString& err) {
        qCWarning(lcDevice) << "language pack upload failed:" << err;
        if (generation == m_langGeneration)
            emit sig_upgradeLangStatu(false);
    });

    thread->start(QThread::InheritPriority);
}

void DeviceAdapterT7::langWorkerEnded(int generation)
{
    if (generation == m_langGeneration)
        m_langUpgrading = false;
}

}
