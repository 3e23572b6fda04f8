#include "n8editorengine.h"

#include "canvasqmlregistration.h"
#include "commonqml.h"
#include "kldevicemgr.h"
#include "klhttp.h"
#include "kltrack.h"
#include "labellog.h"
#include "n8settingcontroller.h"
#include "n8visitorsignin.h"
#include "n8windowhelper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <cmath>

namespace {

int rounded(double value)
{
    return int(std::lround(value));
}

}

N8EditorEngine::N8EditorEngine(QObject* parent)
    : QObject(parent)
{
}

N8EditorEngine::~N8EditorEngine()
{
    QQmlContext* context = m_engine.rootContext();
    if (m_helper) {
        context->setContextProperty(QStringLiteral("N8Chrome"), nullptr);
        m_helper = nullptr;
    }
    if (m_settings) {
        context->setContextProperty(QStringLiteral("N8Settings"), nullptr);
        context->setContextProperty(QStringLiteral("SettingModel"), nullptr);
        delete m_settings;
        m_settings = nullptr;
    }
    if (m_mainWindow) {
        m_mainWindow->disconnect();
        m_mainWindow->setPersistentSceneGraph(false);
        m_mainWindow->setPersistentOpenGLContext(false);
        m_mainWindow->hide();
        m_mainWindow->close();
    }
    m_mainWindow.clear();
    m_splash.clear();
}

QString N8EditorEngine::uiLocale(const QString& language)
{
    static const QList<QPair<const char*, const char*>> table = {
        {"zh", "zh-CN"}, {"de", "de-DE"}, {"fr", "fr-FR"}, {"es", "es-ES"},
        {"it", "it-IT"}, {"ja", "ja-JP"}, {"ru", "ru-RU"}, {"tr", "tr-TR"}};
    for (const auto& entry : table) {
        if (language.contains(QLatin1String(entry.first)))
            return QLatin1String(entry.second);
    }
    return QStringLiteral("en-US");
}

QString N8EditorEngine::trackingLanguage(const QString& language)
{
    return language.contains(QLatin1String("zh_CN")) ? QString::fromUtf8("中文") : QString::fromUtf8("英文");
}

void N8EditorEngine::setupLanguage(const QString& language)
{
    KLHttp::setI18nName(uiLocale(language));
    Kalvo::KLTrack::updateLanguage(trackingLanguage(language).toStdString());
}

void N8EditorEngine::_onLoginVisitor()
{
    N8VisitorSignIn::send(this);
}

bool N8EditorEngine::start(QCoreApplication* app, const QString& language)
{
    if (!app)
        return false;
    setupLanguage(language);
    _onLoginVisitor();
    m_deviceMgr = new KLDeviceMgr(this);
    registerCanvasQmlTypes();
    initLabelEditorResources();
    // The settings dialog's shared QML.
    ensureCommonQmlResources();
    m_engine.addImportPath(QStringLiteral("qrc:/n8"));
    m_engine.addImportPath(QStringLiteral("qrc:/ui/qml"));
    m_settings = new N8SettingController(this);
    m_engine.rootContext()->setContextProperty(QStringLiteral("N8Settings"), m_settings);
    m_engine.rootContext()->setContextProperty(QStringLiteral("SettingModel"), m_settings->settingModel());
    if (m_splashEnabled && !loadSplash(app))
        return false;
    return loadMainWindow(app);
}

bool N8EditorEngine::loadSplash(QCoreApplication* app)
{
    const QUrl url(QString::fromLatin1(kSplashUrl));
    connect(&m_engine, &QQmlApplicationEngine::objectCreated, app, [url](QObject* object, const QUrl& created) {
        if (!object && created == url) {
            qCCritical(lcLabel) << "Failed to load N8 LaunchLoadingDialog:" << url;
            QCoreApplication::exit(-1);
        }
    }, Qt::QueuedConnection);
    m_engine.load(url);
    if (m_engine.rootObjects().isEmpty()) {
        qCCritical(lcLabel) << "N8 LaunchLoadingDialog rootObjects is empty";
        return false;
    }
    m_splash = m_engine.rootObjects().first();
    return true;
}

bool N8EditorEngine::loadMainWindow(QCoreApplication* app)
{
    const QUrl url(QString::fromLatin1(kMainWindowUrl));
    connect(&m_engine, &QQmlApplicationEngine::objectCreated, app, [url](QObject* object, const QUrl& created) {
        if (!object && created == url) {
            qCCritical(lcLabel) << "Failed to load N8 MainWindow:" << url;
            QCoreApplication::exit(-1);
        }
    }, Qt::QueuedConnection);
    m_engine.load(url);
    const QList<QObject*> roots = m_engine.rootObjects();
    if (roots.isEmpty() || (roots.size() == 1 && roots.first() == m_splash)) {
        qCCritical(lcLabel) << "N8 MainWindow rootObjects is empty";
        return false;
    }
    for (QObject* root : roots) {
        if (root == m_splash)
            continue;
        if (auto* window = qobject_cast<QQuickWindow*>(root)) {
            attachMainWindow(window, app);
            return true;
        }
    }
    qCCritical(lcLabel) << "N8 MainWindow QQuickWindow not found";
    return false;
}

void N8EditorEngine::attachMainWindow(QQuickWindow* window, QCoreApplication* app)
{
    m_mainWindow = window;
    // The program ends once the window has closed: a close the window
    // refuses (it asks first when labels would be lost) keeps it running.
    connect(window, &QWindow::visibleChanged, app, [app](bool visible) {
        if (!visible)
            app->quit();
    });
    window->setColor(Qt::transparent);
    window->setPersistentSceneGraph(true);
    window->setPersistentOpenGLContext(true);
    m_helper = new N8WindowHelper(window, window);
    m_engine.rootContext()->setContextProperty(QStringLiteral("N8Chrome"), m_helper);
    applyLaunchGeometry(window);
    if (m_splashEnabled && m_splash) {
        connect(m_splash, SIGNAL(finished()), this, SLOT(onSplashFinished()));
        return;
    }
    if (m_autoShow)
        onSplashFinished();
}

N8EditorEngine::LaunchGeometry N8EditorEngine::launchGeometry(const QSize& screen, const QRect& available)
{
    const double scale = qMin(screen.width() / 1920.0, screen.height() / 1080.0);
    const int minW = qMax(1, qMin(rounded(900 * scale), available.width()));
    const int minH = qMax(1, qMin(rounded(600 * scale), available.height()));
    const int w = qMax(minW, qMin(rounded(1280 * scale), rounded(available.width() * 0.9)));
    const int h = qMax(minH, qMin(rounded(720 * scale), rounded(available.height() * 0.9)));
    LaunchGeometry geometry;
    geometry.minimum = QSize(minW, minH);
    geometry.size = QSize(w, h);
    geometry.position = QPoint(available.x() + (available.width() - w) / 2, available.y() + (available.height() - h) / 2);
    return geometry;
}

void N8EditorEngine::applyLaunchGeometry(QQuickWindow* window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const LaunchGeometry geometry = launchGeometry(screen->size(), screen->availableGeometry());
    window->setMinimumSize(geometry.minimum);
    window->resize(geometry.size);
    window->setProperty("_macRestoreW", geometry.size.width());
    window->setProperty("_macRestoreH", geometry.size.height());
    window->setPosition(geometry.position);
    qCInfo(lcLabel) << "N8 window geometry:" << "dpr=" << screen->devicePixelRatio() << "screen=" << screen->size()
                    << "avail=" << screen->availableGeometry() << "min=" << window->minimumSize()
                    << "size=" << window->size();
}

void N8EditorEngine::onSplashFinished()
{
    if (!m_mainWindow)
        return;
    // The editor opens maximised, as the cutting mode does.
    if (m_helper && !m_mainWindow->isVisible())
        m_helper->maximizeBeforeShow();
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
}
