#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRect>
#include <QSize>

class KLDeviceMgr;
class N8SettingController;
class N8WindowHelper;
class QCoreApplication;

// The label editor mode's spine: the QML engine with the editor's documents,
// the main window with its helper, the settings controller, the machine
// connection manager, the UI locale and the visitor sign-in.
class N8EditorEngine : public QObject
{
    Q_OBJECT
public:
    explicit N8EditorEngine(QObject* parent = nullptr);
    ~N8EditorEngine() override;

    void setSplashEnabled(bool enabled) { m_splashEnabled = enabled; }
    void setAutoShow(bool autoShow) { m_autoShow = autoShow; }
    QQuickWindow* mainWindow() const { return m_mainWindow.data(); }
    QQmlApplicationEngine* qmlEngine() { return &m_engine; }
    N8SettingController* settingController() const { return m_settings; }
    N8WindowHelper* windowHelper() const { return m_helper; }

    bool start(QCoreApplication* app, const QString& language);

    // The UI locale and the tracking language for a catalogue base name.
    static QString uiLocale(const QString& language);
    static QString trackingLanguage(const QString& language);

    // The window's minimum size, size and top-left corner for a screen of
    // this full size and work area (design base 1920 x 1080).
    struct LaunchGeometry
    {
        QSize minimum;
        QSize size;
        QPoint position;
    };
    static LaunchGeometry launchGeometry(const QSize& screen, const QRect& available);

    static constexpr const char* kMainWindowUrl = "qrc:/qml/MainWindow.qml";
    static constexpr const char* kSplashUrl = "qrc:/qml/LaunchLoadingDialog/LaunchLoadingDialog.qml";

public slots:
    void onSplashFinished();
    void _onLoginVisitor();

private:
    void setupLanguage(const QString& language);
    bool loadSplash(QCoreApplication* app);
    bool loadMainWindow(QCoreApplication* app);
    void attachMainWindow(QQuickWindow* window, QCoreApplication* app);
    void applyLaunchGeometry(QQuickWindow* window);

    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_mainWindow;
    QPointer<QObject> m_splash;
    N8WindowHelper* m_helper = nullptr;
    N8SettingController* m_settings = nullptr;
    bool m_splashEnabled = true;
    bool m_autoShow = true;
    KLDeviceMgr* m_deviceMgr = nullptr;
};

// Declared beside the engine; nothing constructs it.
class N8CanvasViewModel : public QObject
{
    Q_OBJECT
public:
    explicit N8CanvasViewModel(QObject* parent = nullptr) : QObject(parent) {}
};
