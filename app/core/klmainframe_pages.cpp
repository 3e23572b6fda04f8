// The root frame's main window (making, sizing, the size file), its routes to
// the embedded pages, the interface language and the small page requests.
#include "klmainframe.h"
#include "kluserinfoviewmgr.h"
#include "klloginmgr.h"
#include "klsubwinmanager.h"
#include "upgradewindow.h"

#include "commonmanager.h"
#include "klcanvasmgr.h"
#include "klmainwindow.h"

#include "common.h"
#include "fileutil.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klpath.h"
#include "kltrack.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "logcategories.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

const QSize kDefaultWindowSize(900, 600);
const QSize kReferenceScreen(1920, 1080);
// The share of the available screen area a first start's window takes.
constexpr double kFirstShare = 0.85;

QPointer<KLMainWindow> g_windowOfProcess;

// The main window has no parent; it goes while the application still exists.
void deleteMainWindow()
{
    delete g_windowOfProcess.data();
}

QString windowSizeDir()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/recently used/windowsize");
}

}

QSize KLMainFrame::firstWindowSize(const QSize& available)
{
    if (available.isEmpty())
        return kDefaultWindowSize;
    return QSize(std::max(kDefaultWindowSize.width(), int(available.width() * kFirstShare)),
                 std::max(kDefaultWindowSize.height(), int(available.height() * kFirstShare)));
}

KLMainFrame::WindowSizing KLMainFrame::windowSizing(const QSize& screen, const QSize& stored)
{
    const float widthFactor = std::max(1.0f, float(screen.width()) / float(kReferenceScreen.width()));
    const float heightFactor = std::max(1.0f, float(screen.height()) / float(kReferenceScreen.height()));
    WindowSizing sizing;
    sizing.minimum = QSize(int(std::lround(kDefaultWindowSize.width() * widthFactor)),
                           int(std::lround(kDefaultWindowSize.height() * heightFactor)));
    sizing.size = QSize(std::max(stored.width(), sizing.minimum.width()),
                        std::max(stored.height(), sizing.minimum.height()));
    if (sizing.size.width() >= screen.width() || sizing.size.height() >= screen.height())
        sizing.size = sizing.minimum;
    return sizing;
}

void KLMainFrame::showMainWindow(bool show)
{
    if (!m_mainWindow) {
        m_mainWindow = new KLMainWindow(nullptr);
        if (!g_windowOfProcess)
            qAddPostRoutine(deleteMainWindow);
        g_windowOfProcess = m_mainWindow;
        if (m_canvasMgr) {
            connect(m_mainWindow, &KLMainWindow::sig_selectDevice, m_canvasMgr,
                    &KLCanvasMgr::slot_deviceQT2WebChange);
            connect(m_canvasMgr, &KLCanvasMgr::sig_make, m_mainWindow, &KLMainWindow::slot_make);
        }
        connect(m_mainWindow, &KLMainWindow::sig_showUserInfo, this, &KLMainFrame::showUserInfo);
        connect(m_mainWindow, &KLMainWindow::sig_hideUserInfo, this, &KLMainFrame::hideUserInfo);
        UpgradeWindow::install(m_mainWindow->contentFrame());
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(0, 0);
    qCDebug(lcApp) << "primary screen size and scale:" << screenSize << (screen ? screen->devicePixelRatio() : 1.0);

    // Without a size file the window starts at a size that fits the screen.
    const QSize first = firstWindowSize(screen ? screen->availableSize() : QSize());
    int width = first.width();
    int height = first.height();
    loadMainWindowSize(width, height);
    const WindowSizing sizing = windowSizing(screenSize, QSize(width, height));
    m_mainWindow->setMinimumSize(sizing.minimum);
    qCDebug(lcApp) << "window size:" << sizing.size.width() << sizing.size.height();
    m_mainWindow->resize(sizing.size);
    qCDebug(lcApp) << "showMainWindow" << sizing.size.width() << sizing.size.height()
             << m_mainWindow->minimumSize();
    m_mainWindow->centerOnScreen(0, -40);

    if (!show) {
        m_mainWindow->hide();
        return;
    }
    m_mainWindow->show();
    m_mainWindow->activateWindow();
    if (m_mainWindow->x() < 0 || m_mainWindow->y() < 0)
        m_mainWindow->move(0, 0);
}

QString KLMainFrame::windowSizeFilePath()
{
    return windowSizeDir() + QStringLiteral("/last_used_windowsize_seralize.dat");
}

void KLMainFrame::loadMainWindowSize(int& width, int& height) const
{
    if (!FileUtil::isDirExist(windowSizeDir()))
        return;
    QFile file(windowSizeFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    qint32 storedWidth = 0;
    qint32 storedHeight = 0;
    in >> storedWidth >> storedHeight;
    // a cut-short file holds no size
    if (in.status() != QDataStream::Ok)
        return;
    width = storedWidth;
    height = storedHeight;
}

void KLMainFrame::saveMainWindowSize() const
{
    if (m_mainWindow)
        writeWindowSizeFile(m_mainWindow->lastNormalSize());
}

bool KLMainFrame::writeWindowSizeFile(const QSize& size)
{
    const QString dir = windowSizeDir();
    if (!FileUtil::isDirExist(dir) && !FileUtil::createDir(dir))
        return false;
    QSaveFile file(windowSizeFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << qint32(size.width()) << qint32(size.height());
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void KLMainFrame::saveSizeAndCloseWebViews()
{
    saveMainWindowSize();
    if (m_mainWindow)
        m_mainWindow->closePooledWebViews();
}

void KLMainFrame::sendToPage(const QString& page, const QString& method, const QString& payload)
{
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->sendToJs(method, payload);
    if (KLWebCommon* own = KLWebEngine::install()->getWebCommon(page))
        own->sendToJs(method, payload);
    emit sig_sendToPage(page, method, payload);
}

QString KLMainFrame::webPageUrl()
{
    if (Kalvo::KLConfigManager::instance()->isTest()) {
        const QString devServer = Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("web/devServer"));
        if (!devServer.isEmpty())
            return devServer;
    }
    return QUrl::fromLocalFile(Kalvo::KLPath::getAppWebRespath() + QStringLiteral("/mainpage/index.html")).toString();
}

void KLMainFrame::switchLanguage(const QString& languageBaseName)
{
    QString locale = languageBaseName;
    if (locale.startsWith(QLatin1String("Plotvane_")))
        locale = locale.mid(9);
    klSubWinManager::instance()->setCurrentLocale(locale);
    m_languageBaseName = languageBaseName;

    static const QList<QPair<QString, QString>> serverCodes = {
        {QStringLiteral("zh"), QStringLiteral("zh-CN")}, {QStringLiteral("de"), QStringLiteral("de-DE")},
        {QStringLiteral("fr"), QStringLiteral("fr-FR")}, {QStringLiteral("es"), QStringLiteral("es-ES")},
        {QStringLiteral("it"), QStringLiteral("it-IT")}, {QStringLiteral("ja"), QStringLiteral("ja-JP")},
        {QStringLiteral("ru"), QStringLiteral("ru-RU")}, {QStringLiteral("tr"), QStringLiteral("tr-TR")},
    };
    QString code = QStringLiteral("en-US");
    for (const auto& entry : serverCodes) {
        if (languageBaseName.contains(entry.first)) {
            code = entry.second;
            break;
        }
    }
    KLHttp::setI18nName(code);
    Kalvo::KLTrack::updateLanguage(languageBaseName.contains(QLatin1String("zh_CN")) ? "中文" : "英文");
    emit i18nNameChange();
}

QString KLMainFrame::currentLanguageStr() const
{
    Common* common = Common::Instance();
    return common->getLanguageStr(common->getLanguageType(m_languageBaseName));
}

void KLMainFrame::setProjectName(const QString& name)
{
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->setProjectName(name);
    if (KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon(QStringLiteral("MainPage")))
        mainPage->setProjectName(name);
    if (m_mainWindow && !name.isEmpty())
        m_mainWindow->setCanvasTabTitle(name);
}

void KLMainFrame::onLoginTokenChanged(const QString& token)
{
    KLHttp::setLoginTokenGlobal(token);
}

QString KLMainFrame::currentDeviceJson() const
{
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    QJsonObject json;
    json.insert(QStringLiteral("id"), device.id);
    json.insert(QStringLiteral("localName"), device.name);
    json.insert(QStringLiteral("maker"), device.maker);
    json.insert(QStringLiteral("name"), device.name);
    json.insert(QStringLiteral("serieId"), device.id);
    json.insert(QStringLiteral("series"), device.series);
    json.insert(QStringLiteral("type"), device.typeName);
    // the ids are 16-bit unsigned on the wire; ids above 0x7fff stay positive
    json.insert(QStringLiteral("pid"), int(quint16(device.productId)));
    json.insert(QStringLiteral("vid"), int(quint16(device.vendorId)));
    json.insert(QStringLiteral("address"), device.address);
    json.insert(QStringLiteral("deviceName"), device.name);
    json.insert(QStringLiteral("firmwareVer"), device.firmwareVersion);
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

void KLMainFrame::setSubGuide(const QString& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject steps = document.object();
    for (auto it = steps.begin(); it != steps.end(); ++it)
        m_subGuideSteps.insert(it.key().toInt(), it.value().toObject());
}

void KLMainFrame::startBeginnerGuide()
{
    if (!Kalvo::KLConfigManager::instance()->isBeginnerGuide())
        return;
    if (m_mainWindow)
        m_mainWindow->setTitleBarEnabled(false);
    if (KLWebCommon* mainPage = KLWebEngine::install()->getWebCommon(webPageUrl() + QStringLiteral("?page=MainPage")))
        mainPage->setGuide(true, false);
    Common::Instance()->setGuideing(true);
}

void KLMainFrame::showLoginView()
{
    if (m_loginMgr)
        m_loginMgr->tryAutoLogin();
}

void KLMainFrame::leaveLoginView()
{
    if (!m_loginMgr)
        return;
    if (m_loginMgr->isFirstRun() && m_mainWindow && Kalvo::KLConfigManager::instance()->isBeginnerGuide())
        m_mainWindow->rebindSelectDevice();
    m_loginMgr->accountWindowIfOpen();
}

void KLMainFrame::showUserInfo()
{
    if (!m_userInfoMgr)
        m_userInfoMgr = new KLUserInfoViewMgr(this);
    m_userInfoMgr->showUserInfoWindow();
}

void KLMainFrame::hideUserInfo()
{
    if (m_userInfoMgr)
        m_userInfoMgr->hideUserInfoWindow();
}
int KLMainFrame::showSubWindow(int tool, int material)
{
    return klSubWinManager::instance()->loadCutPress(tool, material);
}
