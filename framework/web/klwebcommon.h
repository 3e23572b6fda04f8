#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <utility>

// One page's message object: the two-way channel between an embedded page (or
// QML) and the program. A hosted page reaches it through its web channel as
// "webCommon"; QML sees the process-wide one as CommonManager and makes its own
// as WebCommon. Program code calls it on the GUI thread.
//
// Page script API (everything the channel publishes):
//   sendMsg(method, payload)        a command for the program (recvFromJs)
//   pageReady()                     the script is ready (jsInit)
//   addToCanvas(id, type, url, name) a resource for the canvas (sigAddToCanvas)
//   recvFromQt(method, payload)     messages from the program (sendToJs)
//   sigQueryLocalDbLocalProject, sigCanvasDataIsEmpty, sigMachineChange
//   the state properties below, each with its change signal.
// QML objects of the type WebCommon also send the QML pages' HTTP requests
// (isDesign, qmlgetHeaders, get, post, signalReceiveResults,
// signalHttpError); a hosted page's object refuses them.
class KLWebCommon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDesign READ isDesign CONSTANT)
    Q_PROPERTY(QString projectName READ projectName WRITE setProjectName NOTIFY projectNameChanged)
    Q_PROPERTY(int upperBarIndex READ upperBarIndex WRITE changeUpperBarIndex NOTIFY upperBarIndexChanged)
    Q_PROPERTY(QString titleText READ titleText WRITE setTitleText NOTIFY titleTextChanged)
    Q_PROPERTY(bool guideOverlay READ guideOverlay WRITE setGuideOverlay NOTIFY guideOverlayChanged)
    Q_PROPERTY(bool guide READ guide WRITE writeGuide NOTIFY guideChanged)
    Q_PROPERTY(bool canvasNeedSave READ canvasNeedSave WRITE setCanvasNeedSave NOTIFY canvasNeedSaveChanged)
    Q_PROPERTY(int selectPadIndex READ selectPadIndex WRITE changeSelectPadIndex NOTIFY selectPadIndexChanged)
    Q_PROPERTY(QString device READ device NOTIFY deviceChanged)
    Q_PROPERTY(QString i18nName READ i18nName NOTIFY i18nNameChanged)

public:
    Q_INVOKABLE explicit KLWebCommon(QObject* parent = nullptr);
    ~KLWebCommon() override;

    // Program -> page: the page receives recvFromQt(method, payload).
    void sendToJs(const QString& method, const QString& payload);

    // The object of a page hosted in a web view. Such a page's calls come in
    // inside the web engine's own message dispatch, where a nested event
    // loop (a modal dialog a command opens) holds every page: no message
    // passes, nothing is painted, the pages miss their heartbeats. Its
    // calls are passed on from the program's event loop instead, in order.
    void setHostedPage(bool hosted) { m_hostedPage = hosted; }

    // Delivers a message to the page registered under that name or key (its
    // sendToJs); nothing happens when no such page is open.
    Q_INVOKABLE void sendMsgToWeb(const QString& page, const QString& method, const QString& payload);

    // Page / QML -> program.
    Q_INVOKABLE void sendMsg(const QString& method, const QString& payload);
    Q_INVOKABLE void pageReady();
    Q_INVOKABLE void addToCanvas(const QString& id, int type, const QString& url, const QString& name);
    // Asks the main window for a page (6 the upload page), with its data.
    Q_INVOKABLE void showTargetPage(int pageType, const QString& data);
    // QML usage event: emits sig_reportEvent with both maps as JSON objects.
    Q_INVOKABLE void reportEvent(const QString& event, const QVariantMap& pageProps,
                                 const QVariantMap& elementProps);
    // QML tracking calls, forwarded as the page commands of the same names.
    Q_INVOKABLE void trackEvent(const QString& id, const QString& data = QString());
    Q_INVOKABLE void registerCommonProperties(const QString& text);
    // The make step the page shows (0 to 4), reported back after the
    // program's "updateMakeStep": emits updateMakeStep.
    Q_INVOKABLE void reportMakeStep(int step);
    // A property for the QML side (the hub forwards a page's sig_setProperty here).
    Q_INVOKABLE void dispatch(const QString& name, const QVariant& value);
    // The AI chat's chosen style (its style map), kept for whoever reads it.
    Q_INVOKABLE void setStyleData(const QVariantMap& style);
    QVariantMap styleData() const { return m_styleData; }

    // State the pages and the QML upper bar read.
    void setDevice(const QString& deviceJson);
    void setI18nName(const QString& code);
    void setGuide(bool guide, bool flag2);
    void setGuideOverlay(bool on);
    void setProjectName(const QString& name);
    void changeUpperBarIndex(int index);
    void setTitleText(const QString& text);
    void setCanvasNeedSave(bool needSave);
    void changeSelectPadIndex(int index);
    // The main page is in (or leaves) the blade-pressure calibration.
    void setcali(bool cali);
    bool cali() const { return m_cali; }

    // QML HTTP: the standard headers (no token: the request adds it only for
    // the program's service hosts over https or loopback), and GET and POST
    // of a path ("/..." on the API server, https base when ssl) whose answer
    // comes back under the request id.
    bool isDesign() const;
    Q_INVOKABLE QVariantMap qmlgetHeaders(const QString& contentType = QString(),
                                          const QString& contentDisposition = QString()) const;
    Q_INVOKABLE void get(const QString& requestId, const QString& path, const QVariantMap& params,
                         const QString& headersJson, bool ssl);
    Q_INVOKABLE void post(const QString& requestId, const QString& path, const QString& dataJson, bool ssl,
                          const QString& headersJson);
    // The largest answer a QML request takes.
    static constexpr qint64 kMaxQmlReplyBytes = 4LL * 1024 * 1024;

    QString projectName() const { return m_projectName; }
    int upperBarIndex() const { return m_upperBarIndex; }
    QString titleText() const { return m_titleText; }
    bool guideOverlay() const { return m_guideOverlay; }
    bool guide() const { return m_guide; }
    bool guideFlag2() const { return m_guideFlag2; }
    bool canvasNeedSave() const { return m_canvasNeedSave; }
    int selectPadIndex() const { return m_selectPadIndex; }
    QString device() const { return m_device; }
    QString i18nName() const { return m_i18nName; }

signals:
    // Page -> program.
    void recvFromJs(const QString& method, const QString& payload);
    void jsInit();
    void sigAddToCanvas(QString id, int type, QString url, QString name);
    void sig_openSetDialog(QString data, const int& pageIndex);
    void sig_setProperty(const QString& name, const QVariant& value);
    void sit_showTargetPage(const int& pageType, const QString& data);
    void sigSubGuide(const QString& json);
    void updateMakeStep(int step);
    void updateTopic(QString topic);
    void sigGetPhotoList(const QString& logoUrl, int operateTypeId, int type);
    void sigOpenSubject(const QString& id, const QString& name);
    void sig_reportEvent(QString event, QJsonObject common, QJsonObject props);
    void styleDataChanged();

    // Program -> page.
    void recvFromQt(QString id, QString data);
    void sigMachineChange(QString oldModel, QString newModel);
    void sigCanvasDataIsEmpty(bool empty);
    void sigQueryLocalDbLocalProject(QString json);

    void projectNameChanged();
    void upperBarIndexChanged();
    void titleTextChanged();
    void guideOverlayChanged();
    void guideChanged();
    void canvasNeedSaveChanged();
    void selectPadIndexChanged();
    void deviceChanged();
    void i18nNameChanged();
    void caliChanged(bool cali);

    // Answers of the QML requests.
    void signalReceiveResults(QString requestId, QString response);
    void signalHttpError(QString requestId, QString error);

private:
    QVariantMap m_styleData;
    void writeGuide(bool guide) { setGuide(guide, m_guideFlag2); }
    // Runs emitting now, or later for a hosted page.
    template<typename Emit>
    void passOn(Emit emitting)
    {
        if (m_hostedPage)
            QMetaObject::invokeMethod(this, std::move(emitting), Qt::QueuedConnection);
        else
            emitting();
    }

    bool m_hostedPage = false;

    QString m_projectName;
    int m_upperBarIndex = 0;
    QString m_titleText;
    bool m_guideOverlay = false;
    bool m_guide = false;
    bool m_guideFlag2 = false;
    bool m_canvasNeedSave = false;
    int m_selectPadIndex = 0;
    QString m_device;
    QString m_i18nName;
    bool m_cali = false;
};
