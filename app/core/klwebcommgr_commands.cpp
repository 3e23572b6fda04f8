// The page command dispatch: each command a page sends reaches its manager.
#include "klloginmgr.h"
#include "klwebcommgr.h"
#include "kldevicemgr.h"

#include "cglobalnotifycenter.h"
#include "commonmanager.h"
#include "klbeginner.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "applauncher.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "klmainwindow.h"
#include "kltitlemgr.h"
#include "kluserinfoviewmgr.h"
#include "view_mainwindow.h"

#include "jsonfieldreaders.h"
#include "jsonparseresult.h"

#include "common.h"
#include "devicemanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "kltrack.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "qaesencryption.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>
#include <QTimer>
#include <QUrl>

namespace {

const QString kMainPage = QStringLiteral("MainPage");

// Payload limits in characters. The pages' JSON descriptions are small; the
// texts they hand over for enciphering may hold a whole server reply.
constexpr int kMaxJsonPayload = 4 * 1024 * 1024;
constexpr int kMaxTextPayload = 16 * 1024 * 1024;
// What one "log" command may put into the log.
constexpr int kMaxLogKey = 256;
constexpr int kMaxLogData = 4096;
// "drawText" with "distort" lets the canvas tab show before it starts.
constexpr int kDistortDelayMs = 100;

enum class Payload { None, Text, Json };

struct PageCommand
{
    const QString& payload;
    QJsonObject json;                 // the payload's object for Json commands, else empty
    QPointer<KLWebCommon> web;        // null once the page is gone
    bool& makeStarted;

    int toInt(const char* key) const { return jsonWholeInt(json.value(QLatin1String(key))); }
    bool toBool(const char* key) const { return json.value(QLatin1String(key)).toBool(false); }
    QString toText(const char* key) const { return json.value(QLatin1String(key)).toString(); }
};

using Handler = void (*)(PageCommand&);

struct CommandEntry
{
    Handler handler = nullptr;
    Payload payload = Payload::None;
};

KLMainFrame* frame()
{
    return KLMainFrame::instance();
}

KLMainWindow* window()
{
    return frame()->mainWindow();
}

KLCanvasMgr* canvas()
{
    return frame()->canvasMgr();
}

KLCanvasCommon* loader()
{
    KLMainWindow* w = window();
    return w ? w->canvasCommon() : nullptr;
}

void sendToMainPage(const QString& method, const QString& payload)
{
    frame()->sendToPage(kMainPage, method, payload);
}

QString indented(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString popupKey(const QString& page)
{
    return KLMainFrame::webPageUrl() + QStringLiteral("?page=") + page;
}

// A text for one log line: control characters (line breaks included) become
// spaces, and it is cut at limit characters.
QString loggable(const QString& text, int limit)
{
    QString out = text.left(limit);
    for (QChar& ch : out) {
        if (ch.category() == QChar::Other_Control)
            ch = QLatin1Char(' ');
    }
    if (text.size() > limit)
        out += QStringLiteral("...(%1 characters)").arg(text.size());
    return out;
}

QAESEncryption requestCipher()
{
    return QAESEncryption(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
}

// True when bytes end in a whole PKCS7 padding (1 to 16 equal bytes, each
// holding the count).
bool hasPkcs7Padding(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() % 16 != 0)
        return false;
    const int count = static_cast<unsigned char>(bytes.at(bytes.size() - 1));
    if (count < 1 || count > 16)
        return false;
    for (int i = bytes.size() - count; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes.at(i)) != count)
            return false;
    }
    return true;
}

// Texts the main page hands over for the server's enciphered interface:
// AES-128-CBC with PKCS7 under the shared request key, as Base64.
QString encipherForPage(const QString& text)
{
    const QByteArray cipher =
        requestCipher().encode(text.toUtf8(), KLKeySettings::requestKey(), KLKeySettings::requestIv());
    return QString::fromLatin1(cipher.toBase64());
}

// The plain text of a Base64 cipher text; empty for text that is not
// Base64, not whole blocks, not padded or not UTF-8.
QString decipherForPage(const QString& base64)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % 16 != 0)
        return QString();
    const QByteArray plain =
        requestCipher().decode(decoded.decoded, KLKeySettings::requestKey(), KLKeySettings::requestIv());
    if (!hasPkcs7Padding(plain))
        return QString();
    const QByteArray text = QAESEncryption::RemovePadding(plain, QAESEncryption::PKCS7);
    QTextCodec::ConverterState state;
    const QString result = QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return QString();
    return result;
}

// Views, windows and pages.

void showLoginView(PageCommand& c)
{
    if (c.toInt("type") == 1)
        frame()->showLoginView();
    else
        frame()->leaveLoginView();
}

// The account window on a page: "id" as text or number.
void showViewByType(PageCommand& c)
{
    KLLoginMgr* login = frame()->loginMgr();
    if (!login)
        return;
    const QJsonValue id = c.json.value(QStringLiteral("id"));
    const QString page = id.isDouble() ? QString::number(jsonWholeInt(id)) : id.toString().left(16);
    login->showAccountWindow(page, c.toBool("isEmail"));
}

void showUserInfoView(PageCommand& c)
{
    if (c.toInt("type") == 1)
        frame()->showUserInfo();
    else
        frame()->hideUserInfo();
}

void showMsgBox(PageCommand& c)
{
    KLMainWindow* w = window();
    if (!w)
        return;
    const int type = c.toInt("type");
    if (type == 1 || type == 2)
        w->showMsgBox(c.payload);
    else
        w->hideMsgBoxMask();
}

void showWebView(PageCommand& c)
{
    KLMainWindow* w = window();
    if (!w)
        return;
    bool created = false;
    int offset = 0;
    // A page object made now is registered with the hub by the window.
    w->showWebPopup(c.toInt("x"), c.toInt("y"), c.toInt("width"), c.toInt("height"), c.toText("styleSheet"),
                    c.toInt("webWidth"), c.toInt("webHeight"), popupKey(c.toText("page")), c.toText("id"),
                    c.toText("data"), c.toText("rx"), c.toText("ry"), &created, nullptr, c.toBool("isToast"),
                    &offset);
}

void hideWebView(PageCommand& c)
{
    if (KLMainWindow* w = window())
        w->hideWebPopup(popupKey(c.toText("page")));
}

void resizeSettingView(PageCommand& c)
{
    if (KLMainWindow* w = window()) {
        w->resizeWebPopup(popupKey(c.toText("page")), c.toInt("width"), c.toInt("height"), c.toInt("webWidth"),
                          c.toInt("webHeight"));
    }
}

void setMainWindowDraggable(PageCommand& c)
{
    if (KLMainWindow* w = window())
        w->setWebPopupRect(c.toInt("x"), c.toInt("y"), c.toInt("width"), c.toInt("height"));
}

void resizeWeb(PageCommand& c)
{
    if (KLMainWindow* w = window())
        w->setWebPanelWidth(c.payload);
}

void showMainPage(PageCommand&)
{
    if (KLMainWindow* w = window())
        w->showMainPage();
}

void showManualView(PageCommand& c)
{
    KLMainWindow* w = window();
    if (!w)
        return;
    if (canvas())
        w->addTab(KLMainWindow::Page_Manual);
    if (c.toInt("type") == 1)
        w->showManualView();
    else
        w->hidePageStack();
}

void hideAiPanel(PageCommand&)
{
    if (KLMainWindow* w = window())
        w->closeAiImagePreview();
}

void showTitle(PageCommand& c)
{
    if (KLTitleMgr* titles = frame()->titleMgr())
        titles->showTitle(c.payload);
}

void hideTitle(PageCommand&)
{
    if (KLTitleMgr* titles = frame()->titleMgr())
        titles->hideTitle();
}

// The maker's legal pages for the interface language, in the system browser.
void openAgreementPage(const char* path)
{
    const QString site = Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("site/admin")).trimmed();
    if (site.isEmpty()) {
        qCWarning(lcApp) << "no address set for the agreement pages (site/admin)";
        return;
    }
    const QUrl url(site + QString::fromLatin1(path).arg(QString::fromUtf8(KLHttp::getLang())));
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void openUserAgreement(PageCommand&)
{
    openAgreementPage("/agreement/user_agreement_%1");
}

void openPrivacyPolicy(PageCommand&)
{
    openAgreementPage("/agreement/privacy_policy_%1");
}

void keyboardEvents(PageCommand& c)
{
    const bool debug = Kalvo::KLConfigManager::instance()->debugH5();
    qCDebug(lcApp) << "showDebugView" << debug;
    if (debug && c.web)
        KLWebEngine::install()->showDebugView(c.web.data());
}

// Canvas, projects and making.

void makeBtnClick(PageCommand& c)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->onMakeBtnClick(ProjectJsonInfo());
    c.makeStarted = true;
}

void makeBtnMouseEvent(PageCommand& c)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->showMakeToolTips(c.payload);
}

void onMakeView(PageCommand& c)
{
    KLMainWindow* w = window();
    if (canvas() && w)
        w->onMakeView(c.payload, c.web.data());
}

void newCanvas(PageCommand& c)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->newCanvas(c.payload);
}

// The save entries: the canvas manager's own save command runner.
void saveCommand(const QString& method, const QString& payload)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->runSavePageCommand(method, payload);
}

void saveCanvas(PageCommand& c)
{
    saveCommand(QStringLiteral("saveCanvas"), c.payload);
    // A self-update waiting for the save goes on.
    if (KLUserInfoViewMgr* users = frame()->userInfoMgr())
        users->triggerUpdate();
}

void showSaveProjectView(PageCommand& c)
{
    saveCommand(QStringLiteral("showSaveProjectView"), c.payload);
}

void replaceCanvas(PageCommand& c)
{
    const bool fresh = c.payload == QLatin1String("1");
    if (KLCanvasMgr* mgr = canvas())
        mgr->replaceCanvas(fresh, !fresh && c.makeStarted);
}

void editProject(PageCommand& c)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->addMaterialToCanvas(c.toText("fileKey"), c.toText("id"), c.toText("name"), c.toInt("type"),
                                 c.toBool("isEncrypt"));
    c.makeStarted = false;
}

void makeProject(PageCommand& c)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->makeProject(c.toText("fileKey"), c.toText("id"), c.toText("name"), c.toInt("type"),
                         c.toText("reportInfo"), c.toBool("isEncrypt"));
    c.makeStarted = true;
}

void resetProjectId(PageCommand& c)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->updateProjectId(c.payload);
}

void drawText(PageCommand& c)
{
    KLCanvasMgr* mgr = canvas();
    if (!mgr)
        return;
    if (c.payload != QLatin1String("distort")) {
        mgr->drawtextAAA(true);
        return;
    }
    if (KLMainWindow* w = window()) {
        w->addTab(KLMainWindow::Page_Canvas);
        w->showCanvasView();
    }
    QTimer::singleShot(kDistortDelayMs, mgr, [mgr] {
        mgr->drawtextAAA(false);
        KLMainWindow* w = window();
        if (View_MainWindow* design = w ? w->getViewMainWindow() : nullptr)
            design->setUpDistort();
    });
}

void showDefaultCanvasProject(PageCommand&)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->continueLastDesign();
}

void setQuitGuide(PageCommand&)
{
    if (KLCanvasMgr* mgr = canvas())
        mgr->loadCurrCanvasProject();
}

void canvasDataIsEmpty(PageCommand& c)
{
    KLMainWindow* w = window();
    if (c.web && w)
        emit c.web->sigCanvasDataIsEmpty(w->isCanvasEmpty());
}

void canvasNeedSave(PageCommand& c)
{
    KLMainWindow* w = window();
    if (!w)
        return;
    const bool needSave = c.toBool("needSave");
    if (KLCanvasCommon* l = w->canvasCommon())
        l->setCanvasNeedSave(needSave);
    if (!needSave)
        w->clearDirty();
}

void importSVG(PageCommand&)
{
    if (KLCanvasCommon* l = loader())
        l->loadSVGFile();
}

void uploadPhrase(PageCommand&)
{
    if (KLCanvasCommon* l = loader())
        l->showUploadPhraseWindows();
}

void uploadProject(PageCommand&)
{
    if (KLCanvasCommon* l = loader())
        l->showUploadProjectWindows();
}

void deleteProject(PageCommand& c)
{
    if (KLCanvasCommon* l = loader())
        l->deleteLocalProject(c.toText("id"));
}

void queryLocalDbLocalProject(PageCommand& c)
{
    if (!c.web)
        return;
    QList<LocalProjectInfo> rows;
    if (KLCanvasMgr* mgr = canvas())
        mgr->queryLocalProjects(rows);
    QJsonArray data;
    for (const LocalProjectInfo& row : qAsConst(rows)) {
        data.append(QJsonObject{
            {QStringLiteral("id"), row.projectId},
            {QStringLiteral("imageBytes"), QStringLiteral("data:image/png;base64,") + row.imageFileData},
            {QStringLiteral("localName"), row.localName},
            {QStringLiteral("projectName"), row.projectName},
            {QStringLiteral("fileKey"), row.jsonFilePath},
            {QStringLiteral("updateTime"), row.updateTime},
            {QStringLiteral("isEncrypt"), row.isEncrypt},
        });
    }
    emit c.web->sigQueryLocalDbLocalProject(indented(QJsonObject{{QStringLiteral("data"), data}}));
}

void removeCanvasTab(PageCommand& c)
{
    if (c.payload == QLatin1String("1")) {
        // A confirmed interface-language change restarts instead of quitting.
        KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost();
        if (host && host->isLanguageSwitchPending())
            AppLauncher::requestRestart();
        else
            QCoreApplication::quit();
    } else if (c.payload == QLatin1String("0")) {
        if (KLMainWindow* w = window())
            w->closeCanvas();
    }
}

void uploadCustom(PageCommand&)
{
    if (KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost())
        host->uploadCustomMaterials();
}

// Type 1 opens the settings dialog, any other type (or no payload) closes it.
void showSettingView(PageCommand& c)
{
    KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost();
    if (!host)
        return;
    if (c.toInt("type") == 1)
        host->onSettingClicked();
    else
        host->destroySettingDialog();
}

void existenceNotSaved(PageCommand&)
{
    Kalvo::KLConfigManager::instance()->setExistenceProject(0);
}

// Settings, devices, guide, tracking and messages.

void getConfigValue(PageCommand& c)
{
    const QString key = c.toText("key");
    const QVariant value = key.isEmpty() ? QVariant() : Kalvo::KLConfigManager::instance()->value(key);
    if (c.web)
        c.web->sendToJs(QStringLiteral("onGetConfigValue"), indented(QJsonObject{{key, value.toString()}}));
}

void setConfigValue(PageCommand& c)
{
    const QString key = c.toText("key");
    if (!key.isEmpty())
        Kalvo::KLConfigManager::instance()->setValue(key, QVariant(c.toText("value")));
}

void getDevicesData(PageCommand& c)
{
    if (!c.web)
        return;
    QJsonArray data;
    const QList<Kalvo::KL_DEVICE_DATA> devices = Common::Instance()->getDevicesData();
    for (const Kalvo::KL_DEVICE_DATA& device : devices) {
        data.append(QJsonObject{
            {QStringLiteral("id"), device.id},
            {QStringLiteral("localName"), device.typeName},
            {QStringLiteral("maker"), device.maker},
            {QStringLiteral("serieId"), device.id},
            {QStringLiteral("series"), device.series},
            {QStringLiteral("sn"), device.sn},
            {QStringLiteral("type"), device.typeName},
            // USB ids are unsigned 16-bit numbers.
            {QStringLiteral("pid"), int(quint16(device.productId))},
            {QStringLiteral("vid"), int(quint16(device.vendorId))},
            {QStringLiteral("address"), device.address},
            {QStringLiteral("firmwareVer"), device.firmwareVersion},
            {QStringLiteral("imgFileUrl"), device.imageUrl},
        });
    }
    c.web->sendToJs(QStringLiteral("onGetDevicesData"), indented(QJsonObject{{QStringLiteral("data"), data}}));
}

void skipGuide(PageCommand& c)
{
    qCDebug(lcApp) << "guide skipped";
    KLCanvasMgr* mgr = canvas();
    if (mgr)
        mgr->slot_closePadSettingWidget();
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->setGuideOverlay(false);
    Common::Instance()->setGuideing(false);
    if (c.web)
        c.web->setGuide(false, false);
    emit CGlobalNotifyCenter::instance()->sig_hideDeviceConnect();
    sendToMainPage(QStringLiteral("stopGuideToMainPage"), QString());
    if (mgr)
        mgr->backToCanvas();
    if (Kalvo::KLConfigManager::instance()->isBeginnerGuide())
        KLMainFrame::instance()->queryLastestFirmwareVersion();
    if (KLMainWindow* w = window()) {
        w->setTitleBarEnabled(true);
        w->resetCanvasTabPage();
    }
    Kalvo::KLConfigManager::instance()->setBeginnerGuide(0);
    Kalvo::KLBeginner::release();
    Common* common = Common::Instance();
    if (common->currentMachineIsT6())
        Kalvo::DeviceManager::instance()->requestPaperEjectionRightNow();
    else if (common->currentMachineIsT7())
        Kalvo::DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
}

void logLine(PageCommand& c)
{
    qCDebug(lcApp).noquote() << loggable(c.toText("key"), kMaxLogKey) + QStringLiteral(": ")
                              + loggable(c.toText("data"), kMaxLogData);
}

void registerCommonProperties(PageCommand& c)
{
    Kalvo::KLTrack::registerCommonProperties(c.payload.toUtf8().toStdString());
}

void trackEvent(PageCommand& c)
{
    const std::string id = c.toText("id").toUtf8().toStdString();
    const QString data = c.toText("data");
    if (data.isEmpty())
        Kalvo::KLTrack::trackEvent(id);
    else
        Kalvo::KLTrack::trackEvent(id, data.toUtf8().toStdString());
    Kalvo::KLTrack::flush();
}

void encryptRequest(PageCommand& c)
{
    sendToMainPage(QStringLiteral("enRequest"), encipherForPage(c.payload));
}

void decryptResponse(PageCommand& c)
{
    sendToMainPage(QStringLiteral("deRespone"), decipherForPage(c.payload));
}

void showDeviceConnectionView(PageCommand&)
{
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
        devices->showDeviceConnectionView(false, false, false);
}

// Commands of managers not made yet are known and end here.
void waitsForManager(PageCommand&) {}

// The user centre's commands.
KLUserInfoViewMgr* users()
{
    return frame()->userInfoMgr();
}

void showAboutView(PageCommand& c)
{
    if (KLUserInfoViewMgr* u = users()) {
        if (c.toInt("type") == 1)
            u->showAboutView(false, false);
        else
            u->cancelUpdate();
    }
}

void onLoginBtnMouseLeave(PageCommand&)
{
    if (KLUserInfoViewMgr* u = users())
        u->placeUserInfoWindow();
}

void openHelpCenter(PageCommand&)
{
    if (KLUserInfoViewMgr* u = users())
        u->openHelpCenter();
}

void exitLoginSuccess(PageCommand&)
{
    if (KLUserInfoViewMgr* u = users())
        u->logout();
}

void deleteLocal(PageCommand& c)
{
    if (KLUserInfoViewMgr* u = users())
        u->deleteLocal(c.toInt("delId"));
}

const QHash<QString, CommandEntry>& commandTable()
{
    static const QHash<QString, CommandEntry> table = {
        {QStringLiteral("showLoginView"), {showLoginView, Payload::Json}},
        {QStringLiteral("showUserInfoView"), {showUserInfoView, Payload::Json}},
        {QStringLiteral("showDeviceConnectionView"), {showDeviceConnectionView, Payload::None}},
        {QStringLiteral("showMsgBox"), {showMsgBox, Payload::Json}},
        {QStringLiteral("showWebView"), {showWebView, Payload::Json}},
        {QStringLiteral("hideWebView"), {hideWebView, Payload::Json}},
        {QStringLiteral("resizeSettingView"), {resizeSettingView, Payload::Json}},
        {QStringLiteral("setMainWindowDraggable"), {setMainWindowDraggable, Payload::Json}},
        // The frame keeps no update window to place a drag strip on.
        {QStringLiteral("setUpdateWinddowDraggable"), {waitsForManager, Payload::Json}},
        {QStringLiteral("resizeWeb"), {resizeWeb, Payload::Text}},
        {QStringLiteral("showMainPage"), {showMainPage, Payload::None}},
        {QStringLiteral("showManualView"), {showManualView, Payload::Json}},
        {QStringLiteral("hideAiPanel"), {hideAiPanel, Payload::None}},
        {QStringLiteral("showTitle"), {showTitle, Payload::Text}},
        {QStringLiteral("hideTitle"), {hideTitle, Payload::None}},
        {QStringLiteral("showAboutView"), {showAboutView, Payload::Json}},
        {QStringLiteral("showSettingView"), {showSettingView, Payload::Json}},
        {QStringLiteral("showViewByType"), {showViewByType, Payload::Json}},
        {QStringLiteral("onLoginBtnMouseLeave"), {onLoginBtnMouseLeave, Payload::None}},
        {QStringLiteral("openHelpCenter"), {openHelpCenter, Payload::None}},
        {QStringLiteral("openUserAgreement"), {openUserAgreement, Payload::None}},
        {QStringLiteral("openPrivacyPolicy"), {openPrivacyPolicy, Payload::None}},
        {QStringLiteral("KeyboardEvents"), {keyboardEvents, Payload::None}},

        {QStringLiteral("makeBtnClick"), {makeBtnClick, Payload::None}},
        {QStringLiteral("makeBtnMouseEvent"), {makeBtnMouseEvent, Payload::Text}},
        {QStringLiteral("onMakeView"), {onMakeView, Payload::Text}},
        {QStringLiteral("getSaveStatue"), {onMakeView, Payload::Text}},
        {QStringLiteral("newCanvas"), {newCanvas, Payload::Text}},
        {QStringLiteral("saveCanvas"), {saveCanvas, Payload::Text}},
        {QStringLiteral("showSaveProjectView"), {showSaveProjectView, Payload::None}},
        {QStringLiteral("replaceCanvas"), {replaceCanvas, Payload::Text}},
        {QStringLiteral("editProject"), {editProject, Payload::Json}},
        {QStringLiteral("makeProject"), {makeProject, Payload::Json}},
        {QStringLiteral("resetProjectId"), {resetProjectId, Payload::Text}},
        {QStringLiteral("drawText"), {drawText, Payload::Text}},
        {QStringLiteral("showDefaultCanvasProject"), {showDefaultCanvasProject, Payload::None}},
        {QStringLiteral("setQuitGuide"), {setQuitGuide, Payload::None}},
        {QStringLiteral("canvasDataIsEmpty"), {canvasDataIsEmpty, Payload::None}},
        {QStringLiteral("canvasNeedSave"), {canvasNeedSave, Payload::Json}},
        {QStringLiteral("importSVG"), {importSVG, Payload::None}},
        {QStringLiteral("uploadPhrase"), {uploadPhrase, Payload::None}},
        {QStringLiteral("uploadProject"), {uploadProject, Payload::None}},
        {QStringLiteral("deleteProject"), {deleteProject, Payload::Json}},
        {QStringLiteral("queryLocalDbLocalProject"), {queryLocalDbLocalProject, Payload::None}},
        {QStringLiteral("removeCanvasTab"), {removeCanvasTab, Payload::Text}},
        {QStringLiteral("existenceNotSaved"), {existenceNotSaved, Payload::None}},

        {QStringLiteral("getConfigValue"), {getConfigValue, Payload::Json}},
        {QStringLiteral("setConfigValue"), {setConfigValue, Payload::Json}},
        {QStringLiteral("getDevicesData"), {getDevicesData, Payload::None}},
        {QStringLiteral("exitLoginSuccess"), {exitLoginSuccess, Payload::None}},
        {QStringLiteral("deleteLocal"), {deleteLocal, Payload::Json}},
        {QStringLiteral("uploadCustom"), {uploadCustom, Payload::None}},
        {QStringLiteral("skipGuide"), {skipGuide, Payload::None}},
        {QStringLiteral("log"), {logLine, Payload::Json}},
        {QStringLiteral("registerCommonProperties"), {registerCommonProperties, Payload::Text}},
        {QStringLiteral("trackEvent"), {trackEvent, Payload::Json}},
        {QStringLiteral("encryptRequest"), {encryptRequest, Payload::Text}},
        {QStringLiteral("decryptResponse"), {decryptResponse, Payload::Text}},
    };
    return table;
}

}

void KLWebComMgr::_recvFromJs(const QString& method, const QString& payload, QPointer<KLWebCommon> web)
{
    if (method == QLatin1String("heartbeat")) {
        if (web)
            answerHeartbeat(web.data());
        return;
    }
    const auto found = commandTable().constFind(method);
    if (found == commandTable().constEnd())
        return;
    const CommandEntry& entry = found.value();
    const int limit = entry.payload == Payload::Json ? kMaxJsonPayload : kMaxTextPayload;
    if (payload.size() > limit) {
        qCWarning(lcApp) << "page command" << method << "refused: payload of" << payload.size() << "characters";
        return;
    }
    PageCommand command{payload, QJsonObject(), web, m_makeStarted};
    if (entry.payload == Payload::Json)
        command.json = parseJsonObject(payload).object;
    entry.handler(command);
}
