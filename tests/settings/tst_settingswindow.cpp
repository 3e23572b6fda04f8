#include "adaptertesthelpers.h"
#include "framefixture.h"
#include "testmain.h"
#include "webtest.h"

#include "applauncher.h"
#include "asciipeer.h"
#include "canvastoolbar.h"
#include "common.h"
#include "commonqml.h"
#include "devicemanager.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "kllanguagemanager.h"
#include "klpushbutton.h"
#include "klsetting.h"
#include "klsettingshost.h"
#include "klcanvascommon.h"
#include "klsubwinmanager.h"
#include "devicepushbutton.h"
#include "kldeviceselection.h"
#include "kluserinfoviewmgr.h"
#include "programentry.h"
#include "klwebcommon.h"
#include "kltoastex.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "toolbaritem.h"
#include "toolconfig.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLabel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <memory>

using namespace FrameFixture;

namespace {

bool widthFieldShows(const QString& unit)
{
    auto* bar = design()->findChild<CanvasToolBar*>();
    if (!bar || !bar->sizeItem() || !bar->sizeItem()->widthButton())
        return false;
    for (QLabel* label : bar->sizeItem()->widthButton()->findChildren<QLabel*>()) {
        if (label->text() == unit)
            return true;
    }
    return false;
}

// The scene rectangle of the popup that holds item (empty outside a popup).
QRectF popupRect(QQuickItem* item)
{
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    return item ? QRectF(item->mapToScene(QPointF(0, 0)), item->size()) : QRectF();
}

bool popupCentredOver(QQuickItem* inside, QQuickItem* dialog)
{
    const QRectF popup = popupRect(inside);
    const QRectF frame(dialog->mapToScene(QPointF(0, 0)), dialog->size());
    return !popup.isEmpty() && qAbs(popup.center().x() - frame.center().x()) <= 2
           && qAbs(popup.center().y() - frame.center().y()) <= 2;
}

QString popupPlace(QQuickItem* inside, QQuickItem* dialog)
{
    const QRectF popup = popupRect(inside);
    return QStringLiteral("popup at %1,%2 %3x%4 over a dialog of %5x%6")
        .arg(popup.x()).arg(popup.y()).arg(popup.width()).arg(popup.height())
        .arg(dialog->width()).arg(dialog->height());
}

// The screen shows the widget's own opaque pixels: nothing covers it.
bool shownOnScreen(QWidget* widget)
{
    const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    if (screen.size() != own.size() || own.isNull())
        return false;
    int opaque = 0;
    int same = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QRgb a = own.pixel(x, y);
            if (qAlpha(a) < 255)
                continue;
            ++opaque;
            const QRgb b = screen.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) < 24 && qAbs(qGreen(a) - qGreen(b)) < 24 && qAbs(qBlue(a) - qBlue(b)) < 24)
                ++same;
        }
    }
    return opaque > 0 && same > opaque * 9 / 10;
}

// The open question before a switch into the label editor, if any.
KLSwitchLangView* labelEditorPrompt()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String("labelEditorSwitchPrompt") && w->isVisible())
            return qobject_cast<KLSwitchLangView*>(w);
    }
    return nullptr;
}

} // namespace

// The settings dialog over the program's own window: opened by the user
// centre's entry, the unit reaching the design toolbar, an interface
// language applied by restart after the home page's close flow, and a
// machine language pack sent to a T7 peer.
class TestSettingsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openedFromTheUserCentreAndReused();
    void unknownRememberedModelKeepsTheDevice();
    void inchReachesTheDesignToolbar();
    void languageRestartsAfterTheCloseFlow();
    void laterKeepsTheLanguageForTheNextStart();
    void machineLanguagePackReachesTheMachine();
    void visitorMaterialReachesTheAccount();
    void connectedMachineIsTheSettingsMachine();
    void calibrationCardFollowsTheConnectedMachine_data();
    void calibrationCardFollowsTheConnectedMachine();
    void customMaterialCreatedAndDeleted();
    void saveAnswerThatDoesNotReadSaysTheMaterialMayBeKept_data();
    void saveAnswerThatDoesNotReadSaysTheMaterialMayBeKept();
    void accountDeletionPromptOverTheDialog();
    void matSizeSaysWhyWithoutAMachineFamily();
    void dialogCornersShowTheCardNotBlack();
    void restartPromptOverTheDialogShowsOnScreen();
    void everyRoadIntoTheLabelEditorAsks_data();
    void everyRoadIntoTheLabelEditorAsks();
    // Last: it builds the account window, which stays for the run.
    void passwordPageOnTheAccountWindow();
    // After all: the program ends with the question open.
    void programEndsWithTheLabelEditorQuestionOpen();

private:
    QQuickItem* dialogItem(const char* name) const;
    // Settings from the user centre, My materials, Add: the new material's
    // form with its first tool kind chosen.
    void openTheNewMaterialFormWithTheFirstTool(QQuickItem** save);

    KLSettingsHost* m_host = nullptr;   // the user centre's
    int m_restarts = 0;
};

void TestSettingsWindow::initTestCase()
{
    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    ensureCommonQmlResources();
    qApp->setQuitOnLastWindowClosed(false);
    AppLauncher::setRestartHandler([this] { ++m_restarts; });
    startFrame();
    QVERIFY(KLMainFrame::instance()->userInfoMgr());
    m_host = KLMainFrame::instance()->userInfoMgr()->settingsHost();
    QVERIFY(m_host);
    QCOMPARE(KLMainFrame::instance()->settingsHost(), m_host);
}

void TestSettingsWindow::cleanupTestCase()
{
    AppLauncher::setRestartHandler({});
}

// The question before the label editor stays open as the program ends: the
// window's end takes it along and uncovers nothing, and the test program
// leaves with no fault.
void TestSettingsWindow::programEndsWithTheLabelEditorQuestionOpen()
{
    m_host->askLabelEditorSwitch([] {}, [] {});
    QTRY_VERIFY(labelEditorPrompt());
    QVERIFY(labelEditorPrompt()->parentWidget());
    QVERIFY(window()->isAncestorOf(labelEditorPrompt()));
}

QQuickItem* TestSettingsWindow::dialogItem(const char* name) const
{
    if (!m_host->settingDialog() || !m_host->settingDialog()->rootObject())
        return nullptr;
    // popups live in the window's overlay, outside the root item
    return findItem(m_host->settingDialog()->quickView()->quickWindow()->contentItem(), QLatin1String(name));
}

void TestSettingsWindow::openTheNewMaterialFormWithTheFirstTool(QQuickItem** save)
{
    KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
    QTRY_VERIFY(dialogItem("settingNavigation"));
    QQuickItem* root = m_host->settingDialog()->rootObject();
    QMetaObject::invokeMethod(root, "navigate", Q_ARG(QVariant, 5));
    QTRY_VERIFY(!dialogItem("loadingSkeleton")->isVisible());
    QQuickItem* add = dialogItem("addMaterial");
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 1);
    QTRY_VERIFY((*save = dialogItem("saveMaterial")));
    QTRY_VERIFY(dialogItem("toolKind_cut_fine_blade"));
    QMetaObject::invokeMethod(dialogItem("toolKinds"), "toggle", Q_ARG(QVariant, 0));
}

void TestSettingsWindow::openedFromTheUserCentreAndReused()
{
    QFile::remove(KLMainWindow::unitFilePath());
    Common::Instance()->setMetric(true);
    // the user centre's settings entry (the pop-up's Settings)
    KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
    KLQuickWidget* dialog = m_host->settingDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), window()->contentFrame());
    QVERIFY(dialog->rootObject());
    // no unit file: centimetres
    QVERIFY(!Common::Instance()->getMetric());
    QCOMPARE(m_host->settingService()->unitIndex(), 0);

    QPointer<QQuickItem> firstPage = dialog->rootObject();
    m_host->settingShow();
    QCOMPARE(m_host->settingDialog(), dialog);
    QTRY_VERIFY(!firstPage || dialog->rootObject() != firstPage.data());

    // the page's close button closes it
    emit m_host->settingService()->closeSettingDialog();
    QTRY_VERIFY(!m_host->settingDialog());
}

void TestSettingsWindow::unknownRememberedModelKeepsTheDevice()
{
    Kalvo::KL_DEVICE_DATA current;
    current.typeName = "M712";
    current.series = "Crafter Notch Plus";
    Kalvo::KL_DEVICE_DATA other;
    other.typeName = "M916";
    other.series = "Flint Notch Mini";
    Common::Instance()->setDevicesData({current, other});
    Common::Instance()->setCurrentDeviceData(current);
    Common::Instance()->seralizeRecentUsedMachine("X999");
    m_host->settingShow();
    QCOMPARE(m_host->settingService()->curMachineSeries(), QString("Crafter Notch Plus"));
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, QString("M712"));
    // a known remembered model becomes current
    Common::Instance()->seralizeRecentUsedMachine("M916");
    m_host->settingShow();
    QCOMPARE(m_host->settingService()->curMachineSeries(), QString("Flint Notch Mini"));
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, QString("M916"));
    m_host->destroySettingDialog();
    Common::Instance()->setDevicesData({});
}

void TestSettingsWindow::inchReachesTheDesignToolbar()
{
    window()->showCanvasView();
    m_host->onSettingClicked();
    QQuickItem* unitBox = nullptr;
    QTRY_VERIFY((unitBox = dialogItem("unitBox")));
    const QString inch = QCoreApplication::translate("ToolBarItem", "cut_Inch");
    QVERIFY(!widthFieldShows(inch));
    choose(unitBox, 1);
    QTRY_VERIFY(widthFieldShows(inch));
    QFile file(KLMainWindow::unitFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    QString unit;
    in >> unit;
    QCOMPARE(unit, QString("inch"));
    QCOMPARE(unitBox->property("currentIndex").toInt(), 1);
    m_host->destroySettingDialog();
}

void TestSettingsWindow::languageRestartsAfterTheCloseFlow()
{
    QFile::remove(KLLanguageManager::savedChoicePath());
    design()->markDesignSaved();
    m_host->onSettingClicked();
    QQuickItem* languageBox = nullptr;
    QTRY_VERIFY((languageBox = dialogItem("languageBox")));
    m_restarts = 0;
    choose(languageBox, 3);
    QPointer<KLSwitchLangView> prompt = m_host->switchLangView();
    QVERIFY(prompt);
    QTRY_VERIFY(prompt->isVisible());
    prompt->findChild<QPushButton*>("btnRestart")->click();
    // the prompt and the dialog go, the home page closes and the program restarts
    QTRY_VERIFY(!prompt);
    QTRY_VERIFY(!m_host->settingDialog());
    QTRY_COMPARE_WITH_TIMEOUT(m_restarts, 1, 15000);
    QFile file(KLLanguageManager::savedChoicePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    QString code;
    in >> code;
    QCOMPARE(code, QString("de"));
    m_host->clearLanguageSwitch(false);
}

// "Later" in the restart question: nothing restarts, the page keeps the
// choice and the next start reads it.
void TestSettingsWindow::laterKeepsTheLanguageForTheNextStart()
{
    QFile::remove(KLLanguageManager::savedChoicePath());
    m_host->onSettingClicked();
    QQuickItem* languageBox = nullptr;
    QTRY_VERIFY((languageBox = dialogItem("languageBox")));
    m_restarts = 0;
    choose(languageBox, 6);
    QPointer<KLSwitchLangView> prompt = m_host->switchLangView();
    QVERIFY(prompt);
    QTRY_VERIFY(prompt->isVisible());
    QPushButton* later = prompt->findChild<QPushButton*>("btnCancel");
    QCOMPARE(later->text(), QApplication::translate("KLSwitchLangView", "cut_Cancel"));
    QTest::mouseClick(later, Qt::LeftButton);
    QTRY_VERIFY(!prompt);
    QTest::qWait(200);
    QCOMPARE(m_restarts, 0);
    QVERIFY(!m_host->isLanguageSwitchPending());
    QVERIFY(m_host->settingDialog());
    QTRY_COMPARE(languageBox->property("currentIndex").toInt(), 6);
    QFile file(KLLanguageManager::savedChoicePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    QString code;
    in >> code;
    QCOMPARE(code, QString("ja"));
    // the settings read it back as the chosen language
    int language = -1;
    int unit = -1;
    m_host->readUnitAndLanguage(language, unit);
    QCOMPARE(language, 6);
    m_host->destroySettingDialog();
}

void TestSettingsWindow::machineLanguagePackReachesTheMachine()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    QByteArray pack(30000, 'p');
    HttpTestServer::Reply packReply;
    packReply.body = pack;
    server.setReply("GET", "/packs/jp.bin", packReply);
    server.setJsonReply("GET", "/languagePackage/queryList",
                        QJsonObject{{"data", QJsonArray{QJsonObject{
                                                 {"langMachineCode", 8},
                                                 {"originName", "Japanese"},
                                                 {"packageFile", QJsonArray{QJsonObject{
                                                                     {"fileUrl", server.baseUrl() + "/packs/jp.bin"},
                                                                     {"sha256", QString::fromLatin1(QCryptographicHash::hash(pack, QCryptographicHash::Sha256).toHex())},
                                                                     {"fileSize", pack.size()}}}}}}}});

    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(peer.open());
    peer.setLcdText("System:Brightness=3,ShowLanguage=0,Lug2=2");
    QVERIFY(AdapterTest::linkTo(Kalvo::DeviceManager::instance(), peer.portPath()));
    Kalvo::KL_DEVICE_DATA device;
    device.typeName = "M814";
    device.series = "Nova Notch Max";
    device.connected = true;
    device.name = "M814-USB";
    Common::Instance()->setCurrentDeviceData(device);
    QSignalSpy listed(m_host->settingService(), &KLSetting::machineLanguageListChanged);
    m_host->updateDeviceSettings(device);
    QVERIFY(listed.wait(5000));

    m_host->onSettingClicked();
    QQuickItem* entry = nullptr;
    QTRY_VERIFY((entry = dialogItem("nav_6")) && entry->isVisible() && entry->height() > 0);
    QMetaObject::invokeMethod(m_host->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, 6));
    QQuickItem* languageBox = dialogItem("machineLanguageBox");
    QVERIFY(languageBox);
    const int japanese = m_host->settingService()->machineLanguageList().indexOf("cut_Japanese");
    QVERIFY(japanese >= 0);
    QSignalSpy results(m_host->settingService(), &KLSetting::setMachineLanguageResult);
    choose(languageBox, japanese);
    QTRY_VERIFY_WITH_TIMEOUT(peer.langComplete(), 20000);
    QCOMPARE(peer.langPack(), pack);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
    QVERIFY(results.at(0).at(0).toBool());
    QTRY_VERIFY(!dialogItem("globalLoading") || !dialogItem("globalLoading")->property("active").toBool());
}

void TestSettingsWindow::visitorMaterialReachesTheAccount()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    server.setJsonReply("POST", "/customMaterial/add", QJsonObject{{"ok", true}});
    server.setJsonReply("POST", "/customMaterial/queryList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    KLSetting* setting = m_host->settingService();
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
    setting->setLoggedIn(false);
    setting->initCustomMater(setting->_getMaterFile());
    auto* blade = KnifeConfig::fromJson(QJsonObject{{"knifeName", "cut_fine_blade"}, {"defaultCutPressure", 100},
                                                    {"minCutPressure", 10}, {"maxCutPressure", 400}},
                                        setting);
    setting->uploadCustomMaterials("Visitor felt", {blade}, 0, 0);
    QVERIFY(server.requests().isEmpty());

    // signed in: the hub tells the home page, which asks for the upload
    Kalvo::KLAccountManager::Instance()->setAccount(QStringLiteral("alice"));
    setting->setLoggedIn(true);
    emit KLMainFrame::instance()->sigLogin(QByteArray("{}"));
    QList<HttpTestServer::Request> adds;
    const auto collectAdds = [&] {
        adds.clear();
        for (const auto& request : server.requests()) {
            if (request.path == "/customMaterial/add")
                adds << request;
        }
        return !adds.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(collectAdds(), 10000);
    bool found = false;
    for (const auto& add : adds) {
        for (const QJsonValue& form : QJsonDocument::fromJson(add.body).object().value("dataList").toArray())
            found = found || form.toString().contains("Visitor felt");
    }
    QVERIFY(found);
    // The account's list lacks it: it is kept, in the visitor's file and the account's.
    const QString visitorFile = KLCanvasCommon::materialFilePath(QStringLiteral("customMater"), QString());
    const auto holds = [](const QString& path, const QString& name) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(name.toUtf8());
    };
    QTRY_VERIFY_WITH_TIMEOUT(holds(setting->_getMaterFile(), "Visitor felt"), 10000);
    QVERIFY(holds(visitorFile, "Visitor felt"));
    bool shown = false;
    for (const MATER_INFO& record : setting->customMaterList())
        shown = shown || record.localizedName == QLatin1String("Visitor felt");
    QVERIFY(shown);
    // Once the account's list holds it, the visitor's file lets it go.
    server.setJsonReply("POST", "/customMaterial/queryList",
                        QJsonObject{{"ok", true},
                                    {"data", QJsonArray{QJsonObject{{"id", 501}, {"localizedName", "Visitor felt"},
                                                                    {"materialTypeId", -29}}}}});
    setting->getCustomByHttp();
    QTRY_VERIFY_WITH_TIMEOUT(!holds(visitorFile, "Visitor felt"), 10000);
    QVERIFY(holds(setting->_getMaterFile(), "Visitor felt"));
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
}

// The connected machine is the settings' machine, whatever model was chosen
// last: its series shows and its record (link, firmware, serial) stays.
void TestSettingsWindow::connectedMachineIsTheSettingsMachine()
{
    Kalvo::KL_DEVICE_DATA t8;
    t8.typeName = "M916";
    t8.series = "Flint Notch Mini";
    Kalvo::KL_DEVICE_DATA t7;
    t7.typeName = "M814";
    t7.series = "Nova Notch Max";
    Common::Instance()->setDevicesData({t8, t7});
    Kalvo::KL_DEVICE_DATA connected = t7;
    connected.connected = true;
    connected.name = "M814-USB";
    connected.firmwareVersion = "V1.2.3";
    connected.sn = "SN0042";
    Common::Instance()->setCurrentDeviceData(connected);
    Common::Instance()->seralizeRecentUsedMachine("M916");
    m_host->settingShow();
    QCOMPARE(m_host->settingService()->curMachineSeries(), QString("Nova Notch Max"));
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, QString("M814"));
    QVERIFY(Common::Instance()->getCurrentDevice().connected);
    QCOMPARE(Common::Instance()->getCurrentDevice().sn, QString("SN0042"));
    // choosing the connected machine's model keeps its record
    QSignalSpy changes(m_host, &KLSettingsHost::sig_deviceChange);
    m_host->selectMachine(m_host->machineModels().indexOf("M814"));
    QCOMPARE(changes.size(), 1);
    const auto chosen = changes.at(0).at(0).value<Kalvo::KL_DEVICE_DATA>();
    QVERIFY(chosen.connected);
    QCOMPARE(chosen.firmwareVersion, QString("V1.2.3"));
    m_host->destroySettingDialog();
    Common::Instance()->setDevicesData({});
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

void TestSettingsWindow::calibrationCardFollowsTheConnectedMachine_data()
{
    QTest::addColumn<QString>("connected");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("title");
    QTest::newRow("T7 connected, T8 chosen last") << "M814" << "M916" << "Print-then-cut calibration";
    QTest::newRow("T8 connected, T7 chosen last") << "M916" << "M814" << "Blade pressure calibration";
}

// The calibration page offers the connected machine's calibration, not the
// one of the model chosen last: blade pressure for a T8 only.
void TestSettingsWindow::calibrationCardFollowsTheConnectedMachine()
{
    QFETCH(QString, connected);
    QFETCH(QString, remembered);
    QFETCH(QString, title);
    Kalvo::KL_DEVICE_DATA t8;
    t8.typeName = "M916";
    t8.series = "Flint Notch Mini";
    Kalvo::KL_DEVICE_DATA t7;
    t7.typeName = "M814";
    t7.series = "Nova Notch Max";
    Common::Instance()->setDevicesData({t8, t7});
    Kalvo::KL_DEVICE_DATA device = connected == t7.typeName ? t7 : t8;
    device.connected = true;
    device.name = device.typeName + "-USB";
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->seralizeRecentUsedMachine(remembered);

    m_host->settingShow();
    QQuickItem* entry = nullptr;
    QTRY_VERIFY((entry = dialogItem("nav_2")) && entry->isVisible() && entry->height() > 0);
    QMetaObject::invokeMethod(m_host->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, 2));
    QQuickItem* page = dialogItem("calibrationPage");
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    QQuickItem* shown = findItem(page, QStringLiteral("calibrationTitle"));
    QVERIFY(shown);
    QCOMPARE(shown->property("text").toString(), title);
    QVERIFY(shown->isVisible());

    m_host->destroySettingDialog();
    Common::Instance()->setDevicesData({});
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
}

void TestSettingsWindow::customMaterialCreatedAndDeleted()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    server.setJsonReply("POST", "/customMaterial/save", QJsonObject{{"ok", true}});
    server.setJsonReply("POST", "/customMaterial/delete", QJsonObject{{"ok", true}});
    server.setJsonReply("POST", "/material/queryAllList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    KLSetting* setting = m_host->settingService();
    Kalvo::KLAccountManager::Instance()->setAccount(QStringLiteral("bob"));
    setting->initCustomMater(setting->_getMaterFile());
    // the account's list on the server follows what it was sent
    QJsonArray serverList;
    server.setResponder("POST", "/customMaterial/queryList", [&serverList](const HttpTestServer::Request&) {
        HttpTestServer::Reply reply;
        reply.body = QJsonDocument(QJsonObject{{"ok", true}, {"data", serverList}}).toJson();
        return reply;
    });
    Kalvo::KLAccountManager::Instance()->setLoginState(true);
    setting->setLoggedIn(true);

    QQuickItem* save = nullptr;
    openTheNewMaterialFormWithTheFirstTool(&save);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* root = m_host->settingDialog()->rootObject();
    dialogItem("materialName")->setProperty("text", "Window felt");
    QTRY_VERIFY(save->property("canSave").toBool());
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 0);
    QList<HttpTestServer::Request> saves;
    const auto collectSaves = [&] {
        saves.clear();
        for (const auto& request : server.requests()) {
            if (request.path == "/customMaterial/save")
                saves << request;
        }
        return saves.size();
    };
    QTRY_COMPARE(collectSaves(), 1);
    QVERIFY(saves.at(0).body.contains("Window felt"));
    QCOMPARE(setting->customMaterList().first().localizedName, QString("Window felt"));
    QTRY_VERIFY(dialogItem("material_Window felt"));

    // delete it from its editor
    QQuickItem* row = dialogItem("material_Window felt");
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 2);
    QQuickItem* remove = nullptr;
    QTRY_VERIFY((remove = dialogItem("deleteMaterial")) && remove->isVisible());
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2)).toPoint());
    QQuickItem* confirm = nullptr;
    QTRY_VERIFY((confirm = dialogItem("promptConfirm")));
    // The confirmation sits over the middle of the dialog, not its corner.
    QTRY_VERIFY2(popupCentredOver(confirm, root), qPrintable(popupPlace(confirm, root)));
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2)).toPoint());
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 0);
    const auto deleted = [&] {
        for (const auto& request : server.requests()) {
            if (request.path == "/customMaterial/delete")
                return true;
        }
        return false;
    };
    QTRY_VERIFY(deleted());
    QTRY_VERIFY(!dialogItem("material_Window felt"));
    for (const MATER_INFO& record : setting->customMaterList())
        QVERIFY(record.localizedName != "Window felt");
    m_host->destroySettingDialog();
    setting->setLoggedIn(false);
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
}

void TestSettingsWindow::saveAnswerThatDoesNotReadSaysTheMaterialMayBeKept_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("word");
    QTest::newRow("cut off") << QByteArray(R"({"ok":true,"code":0,"data":{"cut off)") << "cut_SaveAnswerUnclear";
    QTest::newRow("no ok") << QByteArray(R"({"code":0})") << "cut_SaveAnswerUnclear";
    QTest::newRow("refused") << QByteArray(R"({"ok":false,"msg":"quota"})") << "cut_SaveFailed";
}

// A save whose answer does not read may have been kept by the service:
// the user is told it is saved here and to look before saving again, not
// that saving failed. A refusal that reads still says it failed.
void TestSettingsWindow::saveAnswerThatDoesNotReadSaysTheMaterialMayBeKept()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, word);
    HttpTestServer server;
    QVERIFY(server.listen());
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    HttpTestServer::Reply reply;
    reply.body = answer;
    server.setReply("POST", "/customMaterial/save", reply);
    server.setJsonReply("POST", "/material/queryAllList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    server.setJsonReply("POST", "/customMaterial/queryList", QJsonObject{{"ok", true}, {"data", QJsonArray()}});
    KLSetting* setting = m_host->settingService();
    Kalvo::KLAccountManager::Instance()->setAccount(QStringLiteral("bob"));
    setting->initCustomMater(setting->_getMaterFile());
    Kalvo::KLAccountManager::Instance()->setLoginState(true);
    setting->setLoggedIn(true);
    for (Kalvo::KLToastEx* old : window()->findChildren<Kalvo::KLToastEx*>())
        delete old;

    QQuickItem* save = nullptr;
    openTheNewMaterialFormWithTheFirstTool(&save);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* root = m_host->settingDialog()->rootObject();
    const QString name = QStringLiteral("Felt ") + QString::fromLatin1(QTest::currentDataTag());
    dialogItem("materialName")->setProperty("text", name);
    QTRY_VERIFY(save->property("canSave").toBool());
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 0);

    const QString expected = QCoreApplication::translate("KLSetting", word.toLatin1().constData());
    const auto shown = [] {
        QStringList texts;
        for (Kalvo::KLToastEx* toast : window()->findChildren<Kalvo::KLToastEx*>()) {
            for (QLabel* label : toast->findChildren<QLabel*>())
                texts << label->text();
        }
        return texts;
    };
    QTRY_VERIFY2(shown().contains(expected), qPrintable(shown().join(" | ")));
    if (word != QLatin1String("cut_SaveFailed"))
        QVERIFY(!shown().contains(QCoreApplication::translate("KLSetting", "cut_SaveFailed")));
    // kept on this computer either way
    bool kept = false;
    for (const MATER_INFO& record : setting->customMaterList())
        kept = kept || record.localizedName == name;
    QVERIFY(kept);
    m_host->destroySettingDialog();
    setting->setLoggedIn(false);
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
}

// The account page's deletion prompt opens over the middle of the dialog.
void TestSettingsWindow::accountDeletionPromptOverTheDialog()
{
    KLSetting* setting = m_host->settingService();
    Kalvo::KLAccountManager::Instance()->setLoginState(true);
    KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
    QTRY_VERIFY(dialogItem("settingNavigation"));
    QQuickItem* root = m_host->settingDialog()->rootObject();
    QMetaObject::invokeMethod(root, "navigate", Q_ARG(QVariant, 0));
    QQuickItem* button = nullptr;
    QTRY_VERIFY((button = dialogItem("deleteAccount")) && button->isVisible());
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QQuickItem* cancel = nullptr;
    QTRY_VERIFY((cancel = dialogItem("cancellationCancel")));
    QTRY_VERIFY2(popupCentredOver(cancel, root), qPrintable(popupPlace(cancel, root)));
    m_host->destroySettingDialog();
    setting->setLoggedIn(false);
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
}

// With no machine family known, the mat page offers no lone "Not set" but
// says that a machine model comes first, and says it again when pressed.
void TestSettingsWindow::matSizeSaysWhyWithoutAMachineFamily()
{
    Common* common = Common::Instance();
    const Kalvo::KL_DEVICE_DATA before = common->getCurrentDevice();
    // A model of a series that names no family, and no mat list from a server.
    Kalvo::KL_DEVICE_DATA unknown;
    unknown.typeName = "X1";
    unknown.series = "Unknown Series";
    common->setDevicesData({unknown});
    common->setBasePlateData({});
    common->setCurrentDeviceData(unknown);
    common->seralizeRecentUsedMachine("X1");
    KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
    QTRY_VERIFY(dialogItem("settingNavigation"));
    QQuickItem* root = m_host->settingDialog()->rootObject();
    QMetaObject::invokeMethod(root, "navigate", Q_ARG(QVariant, 3));
    QQuickItem* box = nullptr;
    QTRY_VERIFY((box = dialogItem("padSizeBox")) && box->isVisible());
    const QString why = QStringLiteral("No mat sizes are known for the current machine. Choose a machine model under General first.");
    QTRY_COMPARE(box->property("displayText").toString(), why);
    QCOMPARE(box->property("count").toInt(), 0);
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
    QQuickItem* toast = nullptr;
    QTRY_VERIFY((toast = dialogItem("dialogToast")) && toast->isVisible());
    QCOMPARE(toast->property("text").toString(), QStringLiteral("cut_NoMatSizes"));
    m_host->destroySettingDialog();

    // A machine of a family brings its mats; the box lists them.
    Kalvo::KL_DEVICE_DATA t8;
    t8.typeName = "M916";
    t8.series = "Flint Notch Mini";
    common->setDevicesData({t8});
    common->setBasePlateData({});
    common->setCurrentDeviceData(t8);
    common->seralizeRecentUsedMachine("M916");
    KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
    QTRY_VERIFY(dialogItem("settingNavigation"));
    QMetaObject::invokeMethod(m_host->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, 3));
    QTRY_VERIFY((box = dialogItem("padSizeBox")) && box->isVisible());
    QTRY_VERIFY(box->property("count").toInt() > 1);
    QVERIFY(box->property("displayText").toString() != why);
    m_host->destroySettingDialog();
    common->setDevicesData({});
    common->setCurrentDeviceData(before);
}

// On a display without a compositor the dialog's rounded corners show the
// white card around it, not black: read from the screen itself.
void TestSettingsWindow::dialogCornersShowTheCardNotBlack()
{
    window()->showNormal();
    window()->raise();
    KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
    QTRY_VERIFY(dialogItem("settingNavigation"));
    QQuickWidget* view = m_host->settingDialog()->quickView();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    const QList<QPoint> corners{{1, 1}, {view->width() - 2, 1}, {1, view->height() - 2},
                                {view->width() - 2, view->height() - 2}};
    const auto lightCorners = [&] {
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, origin.x(), origin.y(), view->width(), view->height())
                                .toImage();
        if (shot.size() != view->size())
            return false;
        for (const QPoint& corner : corners) {
            if (qGray(shot.pixel(corner)) < 200)
                return false;
        }
        // and the dialog itself is drawn: its title is dark text on white
        for (int x = 20; x < 120; ++x) {
            for (int y = 15; y < 45; ++y) {
                if (qGray(shot.pixel(x, y)) < 80)
                    return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lightCorners(), 10000);
    m_host->destroySettingDialog();
}

// A prompt raised over the open dialog (the restart question of a language
// choice) is what the screen shows, not hidden under the dialog.
void TestSettingsWindow::restartPromptOverTheDialogShowsOnScreen()
{
    QFile::remove(KLLanguageManager::savedChoicePath());
    window()->showNormal();
    window()->raise();
    m_host->onSettingClicked();
    QQuickItem* languageBox = nullptr;
    QTRY_VERIFY((languageBox = dialogItem("languageBox")));
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    choose(languageBox, 2);
    QPointer<KLSwitchLangView> prompt = m_host->switchLangView();
    QVERIFY(prompt);
    QTRY_VERIFY(prompt->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(shownOnScreen(prompt), 10000);
    prompt->findChild<QPushButton*>("btnClose")->click();
    QTRY_VERIFY(!prompt);
    m_host->destroySettingDialog();
}

enum LabelEditorRoad { SettingsMachineBox, MachinePicker, ConnectedMachine };

void TestSettingsWindow::everyRoadIntoTheLabelEditorAsks_data()
{
    QTest::addColumn<int>("road");
    QTest::newRow("the settings' machine box") << int(SettingsMachineBox);
    QTest::newRow("the first start's machine picker") << int(MachinePicker);
    QTest::newRow("an N8 reported by the user centre") << int(ConnectedMachine);
}

// Each road into the label editor asks before the restart: "no" changes
// nothing (no restart, the machine used last and the machine in use stay),
// "Restart" goes on to the restart into the label editor.
void TestSettingsWindow::everyRoadIntoTheLabelEditorAsks()
{
    QFETCH(int, road);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // the maker's machine list, which holds the label machine
    HttpTestServer server;
    QVERIFY(server.listen());
    config->setHost(QStringLiteral("api"), server.baseUrl());
    server.setJsonReply("POST", "/device/snprefix/list", QJsonObject{{"ok", true}, {"data", QJsonArray{
        QJsonObject{{"id", 1}, {"typeName", "M712"}, {"series", "Crafter Notch Plus"}},
        QJsonObject{{"id", 2}, {"typeName", "N8"}, {"series", "Label"}}}}});
    Common* common = Common::Instance();
    Kalvo::KL_DEVICE_DATA cutter;
    cutter.typeName = "M712";
    cutter.series = "Crafter Notch Plus";
    Kalvo::KL_DEVICE_DATA label;
    label.typeName = "N8";
    label.series = "Label";
    common->setDevicesData({cutter, label});
    common->setCurrentDeviceData(cutter);
    common->seralizeRecentUsedMachine("M712");

    QQuickItem* machineBox = nullptr;
    const auto takeTheRoad = [&] {
        switch (road) {
        case SettingsMachineBox:
            if (!m_host->settingDialog()) {
                KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
                QTRY_VERIFY((machineBox = dialogItem("machineBox")));
            }
            QTRY_COMPARE(machineBox->property("count").toInt(), 2);
            choose(machineBox, 1);
            break;
        case MachinePicker: {
            config->setBeginnerGuide(0);
            config->setShowDeviceSection(1);
            QVERIFY(window()->ensureDeviceSelection());
            KLDeviceSelection* picker = window()->deviceSelection();
            QTRY_COMPARE(picker->buttons().size(), 2);
            QTRY_VERIFY(picker->buttons().at(1)->isVisible());
            QCOMPARE(picker->buttons().at(1)->resolveDeviceData().typeName, QString("N8"));
            QTest::mouseClick(picker->buttons().at(1), Qt::LeftButton);
            QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
            break;
        }
        case ConnectedMachine:
            KLMainFrame::instance()->userInfoMgr()->forwardDeviceChange(label);
            break;
        }
    };

    m_restarts = 0;
    takeTheRoad();
    KLSwitchLangView* prompt = nullptr;
    QTRY_VERIFY((prompt = labelEditorPrompt()));
    QTRY_VERIFY_WITH_TIMEOUT(shownOnScreen(prompt), 10000);
    QPointer<KLSwitchLangView> guard(prompt);
    // a "no" to this question, not a "later"
    QCOMPARE(prompt->findChild<QPushButton*>("btnCancel")->text(), QString("Cancel"));
    QTest::mouseClick(prompt->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    QTRY_VERIFY(!guard);
    QTest::qWait(100);
    QCOMPARE(m_restarts, 0);
    QString recent;
    common->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QString("M712"));
    if (road == SettingsMachineBox) {
        QCOMPARE(common->getCurrentDevice().typeName, QString("M712"));
        QTRY_COMPARE(machineBox->property("displayText").toString(), QString("M712"));
    }
    if (road == MachinePicker) {
        // the picker comes back for another choice
        QTRY_VERIFY(window()->deviceSelection()->isVisible());
        QVERIFY(config->isShowDeviceSection());
    }

    takeTheRoad();
    QTRY_VERIFY((prompt = labelEditorPrompt()));
    QTest::mouseClick(prompt->findChild<QPushButton*>("btnRestart"), Qt::LeftButton);
    QTRY_COMPARE(m_restarts, 1);
    common->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QString("N8"));
    QVERIFY(!labelEditorPrompt());

    m_host->destroySettingDialog();
    config->setShowDeviceSection(0);
    common->setDevicesData({});
    common->setCurrentDeviceData(cutter);
    common->seralizeRecentUsedMachine("M712");
    config->setHost(QStringLiteral("api"), QString());
}

// The account page's password button opens the account window on its
// password page (page 2) over the main window.
void TestSettingsWindow::passwordPageOnTheAccountWindow()
{
    klSubWinManager* subWindows = klSubWinManager::instance();
    subWindows->initUserInfoView();   // as the design-mode start-up does
    auto* account = qobject_cast<QQuickWindow*>(subWindows->accountWindow());
    QVERIFY(account);
    account->hide();
    KLSetting* setting = m_host->settingService();
    Kalvo::KLAccountManager::Instance()->setLoginState(true);
    setting->setLoggedIn(true);
    KLMainFrame::instance()->userInfoMgr()->onSettingClickedProxy();
    QTRY_VERIFY(dialogItem("settingNavigation"));
    QMetaObject::invokeMethod(m_host->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, 0));
    QQuickItem* button = nullptr;
    QTRY_VERIFY((button = dialogItem("editPassword")) && button->isVisible());
    QTest::mouseClick(m_host->settingDialog()->quickView(), Qt::LeftButton, {},
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QTRY_VERIFY(account->isVisible());
    QCOMPARE(account->property("currentIndex").toInt(), 2);
    QVERIFY(window()->isVisible());
    account->hide();
    m_host->destroySettingDialog();
    setting->setLoggedIn(false);
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
}

FERROW_TEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
