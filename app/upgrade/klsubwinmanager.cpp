#include "klsubwinmanager.h"

#include "blueupgrade.h"
#include <QWidget>

klSubWinManager* klSubWinManager::instance()
{
    static klSubWinManager* manager = new klSubWinManager;
    return manager;
}

klSubWinManager::klSubWinManager()
    : m_upgradeModel(new BlueUpgrade(this))
{
    connect(m_upgradeModel, &BlueUpgrade::sig_showBleUpgrade, this, &klSubWinManager::showBleUpgrade);
    connect(m_upgradeModel, &BlueUpgrade::sig_showMachineLangUpgrade, this, &klSubWinManager::sig_showMachineLangUpgrade);
}

void klSubWinManager::checkFirmwareUpgrade()
{
    emit sig_firmwareCheckStarting();
    if (m_upgradeModel)
        m_upgradeModel->checkUpgradeVersion();
}

void klSubWinManager::closeBleUpgrade()
{
    if (m_upgradeWindow) {
        m_upgradeWindow->close();
        m_upgradeWindow.clear();
    }
    emit sig_showMachineLangUpgrade();
}

void klSubWinManager::setUpgradeWindowFactory(const WindowFactory& factory)
{
    m_windowFactory = factory;
}

void klSubWinManager::showBleUpgrade()
{
    if (!m_windowFactory || !m_upgradeModel)
        return;
    m_upgradeWindow = m_windowFactory(m_upgradeModel);
}
