// The program as a user meets it against the service host (started as a
// program, its lines put into platform.ini), through the real window: a
// sign-in in the account window, the user centre's profile and Settings, a
// custom material kept through sign-in and sign-out, an AI picture added to
// the design as cut lines, a picture saved to the cloud library and added
// to a design from it, a material of the user's own made in Settings and cut
// with its pressure on a T7 the peer host plays, the captcha page with the
// host's loader, and a restart that restores the session.
#include "framefixture.h"
#include "machineconnection.h"
#include "roadtesthelpers.h"
#include "servicehostprocess.h"
#include "testenv.h"
#include "testmain.h"
#include "webtest.h"

#include "aichatcontroller.h"
#include "common.h"
#include "devicemanager.h"
#include "kldevicemgr.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "applauncher.h"
#include "ccaptchawidget.h"
#include "commonqml.h"
#include "filedialoganswer.h"
#include "imagedetailitem.h"
#include "imagefilterpageview.h"
#include "klaccountmanager.h"
#include "klcommondialog.h"
#include "klloginmgr.h"
#include "klsetting.h"
#include "klsettingshost.h"
#include "klsubwinmanager.h"
#include "kluserinfoviewmgr.h"
#include "programentry.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "subbridge.h"
#include "uploadpageview.h"
#include "uploadpagewindow.h"
#include "windowtabbutton.h"

#include <QFileDialog>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;

namespace {

const char* const kAccount = "ann@example.com";
const char* const kPassword = "secret12";
const char* const kMaterial = "Felt of mine";
const char* const kCutMaterial = "Board of mine";

// Waits for the home page's button, then clicks it once.
bool clickHome(const QString& action)
{
    const QString selector = QStringLiteral("[data-action=\"%1\"]").arg(action);
    const QString shown = QStringLiteral("(function () { var n = document.querySelector(%1);"
                                         " return !!n && n.offsetParent !== null; })()").arg(quoted(selector));
    QElapsedTimer timer;
    timer.start();
    // not while the page (re)loads: a click then is lost with the old page
    while (KLWebEngine::install()->getLoadStatue() || !homePage() || !js(homePage(), shown).toBool()) {
        if (timer.elapsed() > 15000)
            return false;
        QTest::qWait(50);
    }
    return click(homePage(), selector);
}

// The home tab clicked, and its page switch (100 ms after the click) run,
// so that it cannot undo the next page asked for.
void goHome()
{
    QTest::mouseClick(window()->tabButton(0), Qt::LeftButton);
    QTest::qWait(300);
}

QQuickWindow* accountWindow()
{
    return qobject_cast<QQuickWindow*>(klSubWinManager::instance()->accountWindow());
}

WindowTabButton* accountTab()
{
    return window()->tabButton(6);
}

KLSettingsHost* settingsHost()
{
    return frame()->userInfoMgr()->settingsHost();
}

QQuickItem* dialogItem(const char* name)
{
    KLQuickWidget* dialog = settingsHost()->settingDialog();
    if (!dialog || !dialog->rootObject())
        return nullptr;
    // popups live in the window's overlay, outside the root item
    return findVisible(dialog->quickView()->quickWindow()->contentItem(), QLatin1String(name));
}

bool clickDialogItem(const char* name)
{
    QQuickItem* item = dialogItem(name);
    if (!item)
        return false;
    QTest::mouseClick(settingsHost()->settingDialog()->quickView(), Qt::LeftButton, {}, centreOf(item));
    return true;
}

int shownCount()
{
    return design()->getShownElementDataList().size();
}

// Answers the modal dialogs of the upload road as they come: the file
// dialog with the file, the first upload's question with the cloud.
class DialogAnswers : public QObject
{
public:
    explicit DialogAnswers(const QString& file)
        : m_file(file)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::answer);
        m_timer.start();
    }
    int filesGiven = 0;
    int cloudChosen = 0;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (acceptFileDialogWith(files, m_file))
                ++filesGiven;
            return;
        }
        if (auto* question = qobject_cast<Kalvo::KLCommonDialog*>(modal)) {
            const QList<QRadioButton*> radios = question->findChildren<QRadioButton*>();
            auto* confirm = question->findChild<QPushButton*>(QStringLiteral("FIRST_BTN_SMALL"));
            if (radios.size() < 2 || !confirm)
                return;
            radios.at(1)->click();
            confirm->click();
            ++cloudChosen;
        }
    }
    QString m_file;
    QTimer m_timer;
};

}

class TestServiceHostRoads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void signInThroughTheAccountWindow();
    void userCentreShowsTheProfileAndOpensSettings();
    void customMaterialKeptThroughSignInAndOut();
    void aiPictureAddedAsCutLines();
    void aiCutLinesAreCutOnTheMachine();
    void cloudPictureSavedAndAddedToADesign();
    void ownMaterialCutsWithItsPressure();
    void captchaPageTakesTheHostsLoader();
    void restartRestoresTheSession();
    // Run only as the restarted copy (FERROW_ROADS_RESTARTED set).
    void restartedCopyIsSignedIn();

private:
    static bool isRestartedCopy() { return !qEnvironmentVariableIsEmpty("FERROW_ROADS_RESTARTED"); }
    void signInAgain();
    void signOut();
    bool clickInUserCentre(const QString& entry);
    // The pop-up is out of its loading state and the entry not dimmed.
    static bool popupTakesClicks(QQuickWindow* popup, const QString& entry);
    void openSettingsFromTheUserCentre();
    // Settings opened from the user centre at its materials page, and its
    // form for a new material, its tool kinds shown.
    void openTheNewMaterialForm();
    QString hostLines(const QString& part);
    QStringList materialsShown();
    int answered(const QString& line);

    ServiceHostProcess m_host;
    QTranslator m_english;
};

void TestServiceHostRoads::initTestCase()
{
    if (!isRestartedCopy()) {
        QVERIFY2(m_host.start({QStringLiteral("--user"), QStringLiteral("%1:%2:Ann").arg(kAccount, kPassword)}),
                 m_host.errors().constData());
        // what the README asks of a user: the printed lines into platform.ini
        m_host.writePlatformIni();
    }
    useBuiltWebFolder();
    // the installed pages (the captcha page among them) of the build
    QSettings paths(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    paths.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_WEBRES_DIR "/.."));
    paths.sync();
    QVERIFY(m_english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    qApp->installTranslator(&m_english);
    qApp->setQuitOnLastWindowClosed(false);
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    ensureCommonQmlResources();
    QString machineType;
    QVERIFY(AppLauncher::prepare(qApp, nullptr, QStringLiteral("Plotvane_en_US"), machineType));
    QTRY_VERIFY_WITH_TIMEOUT(window() && window()->isVisible(), 30000);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QTRY_VERIFY_WITH_TIMEOUT(homePage(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!!document.querySelector('[data-action=\"new\"]')")).toBool(),
                             20000);
    window()->resize(1400, 1000);
}

void TestServiceHostRoads::cleanupTestCase()
{
    m_host.stop();
}

int TestServiceHostRoads::answered(const QString& line)
{
    return m_host.lines().count(line);
}

// The account window from the "Log in" tab (or as the first start shows
// it): the password sign-in page, the typed account and password, "Log in".
void TestServiceHostRoads::signInAgain()
{
    QQuickWindow* account = accountWindow();
    QVERIFY(account);
    if (!account->isVisible())
        QTest::mouseClick(accountTab(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(account->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(account));
    const auto clickItem = [account](const char* name) {
        QQuickItem* item = findVisible(account->contentItem(), QLatin1String(name));
        if (!item)
            return false;
        QTest::mouseClick(account, Qt::LeftButton, Qt::NoModifier, centreOf(item));
        return true;
    };
    const auto page = [account] { return account->property("currentIndex").toInt(); };
    if (page() != 1) {
        QTRY_VERIFY(findVisible(account->contentItem(), QStringLiteral("home_1")));
        QVERIFY(clickItem("home_1"));
        QTRY_COMPARE(page(), 1);
    }
    auto* login = account->findChild<QObject*>(QStringLiteral("loginPage"));
    QVERIFY(login);
    auto* accountInput = login->findChild<QQuickItem*>(QStringLiteral("loginAccount"))->findChild<QQuickItem*>("input");
    auto* passwordInput = login->findChild<QQuickItem*>(QStringLiteral("loginPassword"))->findChild<QQuickItem*>("input");
    const auto type = [account](QQuickItem* input, const QString& text) {
        QTest::mouseClick(account, Qt::LeftButton, Qt::NoModifier, centreOf(input));
        // under load another window can take the activation back: keys
        // reach the field only while its window is active and it has focus
        account->requestActivate();
        QTRY_VERIFY(account->isActive());
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        input->setProperty("text", QString());
        for (const QChar c : text)
            QTest::keyClick(account, c.toLatin1());
        QTRY_COMPARE(input->property("text").toString(), text);
    };
    type(accountInput, QString::fromLatin1(kAccount));
    type(passwordInput, QString::fromLatin1(kPassword));
    QVERIFY(clickItem("loginButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!account->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(accountTab()->title(), QStringLiteral("Ann"), 15000);
    QVERIFY(Kalvo::KLAccountManager::Instance()->getLoginState());
}

void TestServiceHostRoads::signInThroughTheAccountWindow()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    const int before = answered(QStringLiteral("POST /logister/api/login 200"));
    signInAgain();
    QCOMPARE(answered(QStringLiteral("POST /logister/api/login 200")), before + 1);
    QTRY_VERIFY(answered(QStringLiteral("GET /user/getInfo 200")) >= 1);
    QCOMPARE(frame()->loginMgr()->loginAccount(), QString::fromLatin1(kAccount));
}

// Shows the user centre as the pointer on the account tab does, and clicks
// its entry once the pointer rests on it (the pop-up goes when the pointer
// leaves it). False when the entry never showed.
bool TestServiceHostRoads::popupTakesClicks(QQuickWindow* popup, const QString& entry)
{
    QQuickItem* panel = findItem(popup->contentItem(), QStringLiteral("userInfo"));
    if (!panel || panel->property("userLoaded").toBool())
        return false;
    const bool dimmable = entry == QLatin1String("menuSettings") || entry == QLatin1String("menuLogout");
    return !dimmable || !klSubWinManager::instance()->subBridge()->logoutDisabled();
}

bool TestServiceHostRoads::clickInUserCentre(const QString& entry)
{
    WindowTabButton* tab = accountTab();
    auto* popup = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->userInfoWindow());
    if (!popup)
        return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000) {
        if (!popup->isVisible()) {
            QCursor::setPos(tab->mapToGlobal(QPoint(5, 5)));
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(tab->mapToGlobal(QPoint(5, 5))));
            QCoreApplication::sendEvent(tab, &enter);
        }
        QQuickItem* item = popup->isExposed() ? findVisible(popup->contentItem(), entry) : nullptr;
        // As a user waits: while the pop-up shows "Loading" (its user
        // information asked for, after a sign-out too) a click goes to the
        // loading layer, and Settings and Log out take none while dimmed.
        if (item && !popupTakesClicks(popup, entry))
            item = nullptr;
        if (item) {
            QCursor::setPos(popup->mapToGlobal(centreOf(item)));
            QTest::mouseMove(popup, centreOf(item));
            if (popup->isVisible()) {
                QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, centreOf(item));
                return true;
            }
        }
        QTest::qWait(50);
    }
    return false;
}

void TestServiceHostRoads::openSettingsFromTheUserCentre()
{
    QVERIFY(clickInUserCentre(QStringLiteral("menuSettings")));
    QTRY_VERIFY_WITH_TIMEOUT(settingsHost()->settingDialog() && settingsHost()->settingDialog()->isVisible(), 10000);
    QTRY_VERIFY(dialogItem("settingNavigation"));
}

void TestServiceHostRoads::openTheNewMaterialForm()
{
    openSettingsFromTheUserCentre();
    if (QTest::currentTestFailed())
        return;
    QMetaObject::invokeMethod(settingsHost()->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, 5));
    QTRY_VERIFY_WITH_TIMEOUT(dialogItem("loadingSkeleton") == nullptr, 15000);
    QQuickItem* root = settingsHost()->settingDialog()->rootObject();
    QTRY_VERIFY(dialogItem("addMaterial"));
    QVERIFY(clickDialogItem("addMaterial"));
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 1);
    QTRY_VERIFY(dialogItem("toolKinds"));
}

QString TestServiceHostRoads::hostLines(const QString& part)
{
    return m_host.lines().filter(part).join(QLatin1Char('\n'));
}

void TestServiceHostRoads::userCentreShowsTheProfileAndOpensSettings()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QVERIFY(Kalvo::KLAccountManager::Instance()->getLoginState());
    WindowTabButton* tab = accountTab();
    QCursor::setPos(tab->mapToGlobal(QPoint(5, 5)));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(tab->mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(tab, &enter);
    auto* popup = qobject_cast<QQuickWindow*>(klSubWinManager::instance()->userInfoWindow());
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    // the pointer rests on the pop-up while it is read
    QCursor::setPos(popup->mapToGlobal(QPoint(popup->width() / 2, popup->height() / 2)));
    // the profile the service keeps: the name and the avatar it drew
    QQuickItem* name = nullptr;
    QTRY_VERIFY((name = findVisible(popup->contentItem(), QStringLiteral("userName"))));
    QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Ann"));
    QTRY_VERIFY_WITH_TIMEOUT(!Kalvo::KLAccountManager::Instance()->getAccountAvatarFileLocalPath().isEmpty(), 10000);
    QVERIFY(!QImage(Kalvo::KLAccountManager::Instance()->getAccountAvatarFileLocalPath()).isNull());

    openSettingsFromTheUserCentre();
    if (QTest::currentTestFailed())
        return;
    QMetaObject::invokeMethod(settingsHost()->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, 0));
    QQuickItem* nick = nullptr;
    QTRY_VERIFY((nick = dialogItem("nickTextbox")));
    QTRY_COMPARE(nick->property("savedName").toString(), QStringLiteral("Ann"));
    KLSetting* setting = settingsHost()->settingService();
    QCOMPARE(setting->account(), QString::fromLatin1(kAccount));
    QVERIFY(setting->avatarFileUrl().startsWith(m_host.baseUrl()));
    settingsHost()->destroySettingDialog();
}

QStringList TestServiceHostRoads::materialsShown()
{
    openSettingsFromTheUserCentre();
    if (!settingsHost()->settingDialog())
        return QStringList();
    QMetaObject::invokeMethod(settingsHost()->settingDialog()->rootObject(), "navigate", Q_ARG(QVariant, 5));
    QElapsedTimer timer;
    timer.start();
    while (dialogItem("loadingSkeleton") && timer.elapsed() < 15000)
        QTest::qWait(20);
    QStringList names;
    for (const MATER_INFO& record : settingsHost()->settingService()->customMaterList())
        names << record.localizedName;
    if (!dialogItem((QStringLiteral("material_") + QLatin1String(kMaterial)).toUtf8().constData()))
        names.removeAll(QLatin1String(kMaterial));
    return names;
}

void TestServiceHostRoads::signOut()
{
    QVERIFY(clickInUserCentre(QStringLiteral("menuLogout")));
    QTRY_COMPARE_WITH_TIMEOUT(accountTab()->title(), KLMainWindow::tr("cut_LoginNow"), 10000);
    QVERIFY(!Kalvo::KLAccountManager::Instance()->getLoginState());
    if (accountWindow()->isVisible())
        accountWindow()->hide();
}

void TestServiceHostRoads::customMaterialKeptThroughSignInAndOut()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    signOut();
    // made as a visitor, in the settings' material page
    openTheNewMaterialForm();
    if (QTest::currentTestFailed())
        return;
    QQuickItem* root = settingsHost()->settingDialog()->rootObject();
    QQuickItem* save = nullptr;
    QTRY_VERIFY((save = dialogItem("saveMaterial")));
    QMetaObject::invokeMethod(dialogItem("toolKinds"), "toggle", Q_ARG(QVariant, 0));
    dialogItem("materialName")->setProperty("text", QString::fromLatin1(kMaterial));
    QTRY_VERIFY(save->property("canSave").toBool());
    QVERIFY(clickDialogItem("saveMaterial"));
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 0);
    QTRY_VERIFY(dialogItem((QStringLiteral("material_") + QLatin1String(kMaterial)).toUtf8().constData()));
    settingsHost()->destroySettingDialog();

    // signed in, the account keeps it
    signInAgain();
    QTRY_VERIFY2_WITH_TIMEOUT(answered(QStringLiteral("POST /customMaterial/add 200")) >= 1,
                              qPrintable(hostLines(QStringLiteral("/customMaterial"))), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(materialsShown().contains(QLatin1String(kMaterial)), 15000);
    settingsHost()->destroySettingDialog();

    // signed out and in again: still there
    signOut();
    signInAgain();
    QTRY_VERIFY_WITH_TIMEOUT(materialsShown().contains(QLatin1String(kMaterial)), 15000);
    settingsHost()->destroySettingDialog();
}

// Signed in, a material of the user's own with the fine blade, its pressure
// raised, is made in Settings; on the make steps it stands under "My
// materials", and the T7 the peer host plays cuts the mat with that pressure
// and no other, to "Every mat is cut.".
void TestServiceHostRoads::ownMaterialCutsWithItsPressure()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QVERIFY(Kalvo::KLAccountManager::Instance()->getLoginState());
    openTheNewMaterialForm();
    if (QTest::currentTestFailed())
        return;
    QQuickItem* root = settingsHost()->settingDialog()->rootObject();
    QMetaObject::invokeMethod(dialogItem("toolKinds"), "toggle", Q_ARG(QVariant, 0));
    dialogItem("materialName")->setProperty("text", QString::fromLatin1(kCutMaterial));
    // the blade's pressure three steps up
    QTRY_VERIFY(dialogItem("plusButton"));
    for (int step = 0; step < 3; ++step)
        QVERIFY(clickDialogItem("plusButton"));
    QQuickItem* save = dialogItem("saveMaterial");
    QTRY_VERIFY(save && save->property("canSave").toBool());
    const int saves = answered(QStringLiteral("POST /customMaterial/save 200"));
    QVERIFY(clickDialogItem("saveMaterial"));
    QTRY_VERIFY2_WITH_TIMEOUT(answered(QStringLiteral("POST /customMaterial/save 200")) > saves,
                              qPrintable(hostLines(QStringLiteral("/customMaterial"))), 15000);
    QTRY_COMPARE(root->property("currentPageIndex").toInt(), 0);
    MATER_INFO own;
    for (const MATER_INFO& record : settingsHost()->settingService()->customMaterList()) {
        if (record.localizedName == QLatin1String(kCutMaterial))
            own = record;
    }
    QVERIFY(own.id != -1);
    QVERIFY(!own.supportKnifeConfigList.isEmpty());
    const MATER_KNIFECONFIG_INFO blade = own.supportKnifeConfigList.first();
    QCOMPARE(blade.cutPressureOffset, 15);
    const QString pressure = QStringLiteral("got SP%1;").arg(blade.defaultCutPressure + blade.cutPressureOffset);
    settingsHost()->destroySettingDialog();

    // a T7 played by the peer host on the one listed port
    RoadTest::PeerHost peer;
    QVERIFY(peer.start(QStringLiteral("t7")));
    MachineConnection::connect(peer.port(), QStringLiteral("T7"), QStringLiteral("Road series T7"),
                               QStringLiteral("T7"), 15000);
    if (QTest::currentTestFailed())
        return;

    // one shape with the basic cut in place of the design, made on a General mat
    Common::Instance()->setBasePlateData({UserPathTest::generalMat()});
    Common::Instance()->setDefaultPlateData(0);
    UserPathTest::openUngrouped("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" "
                                "viewBox=\"0 0 600 400\"><rect x=\"20\" y=\"20\" width=\"160\" height=\"90\" "
                                "fill=\"#FF0000\" ctype=\"_ct_jc\"/></svg>",
                                1);
    if (QTest::currentTestFailed())
        return;
    UserPathTest::makeOnHomePage();
    MakePageWindow* page = window()->makePage();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->materSetMap().size() == 1 && !page->isApplying(), 10000);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->isCutting(), 10000);

    // the make steps list the user's own first, under its heading
    const QString own_ = QStringLiteral("[data-action=\"material\"][title=\"%1\"]").arg(QLatin1String(kCutMaterial));
    QTRY_VERIFY_WITH_TIMEOUT(js(homePage(), QStringLiteral("!!document.querySelector(%1)").arg(quoted(own_))).toBool(),
                             15000);
    QCOMPARE(js(homePage(), QStringLiteral("document.querySelector('.material-type').textContent")).toString(),
             QStringLiteral("My materials"));
    QVERIFY(click(homePage(), own_));
    QTRY_COMPARE_WITH_TIMEOUT(RoadTest::note(), QStringLiteral("The mat is checked. Press Start."), 15000);
    QCOMPARE(peer.count(QStringLiteral("packet ")), 0);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_COMPARE_WITH_TIMEOUT(RoadTest::note(), QStringLiteral("Every mat is cut."), 30000);
    // the machine was given the material's own pressure, and only that one
    QVERIFY2(peer.count(QStringLiteral("got SP")) >= 1, qPrintable(peer.lines().join('\n')));
    QCOMPARE(peer.count(QStringLiteral("got SP")), peer.count(pressure));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!page->isVisible());
    MachineConnection::disconnect();
}

void TestServiceHostRoads::aiPictureAddedAsCutLines()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    goHome();
    QVERIFY(clickHome(QStringLiteral("new")));
    QTRY_COMPARE_WITH_TIMEOUT(window()->currentPage(), int(KLMainWindow::Page_Canvas), 10000);
    QTRY_VERIFY(design()->isVisible());
    QVERIFY(clickHome(QStringLiteral("ai")));
    QQuickWidget* panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((panel = window()->aiChatPanel()) && panel->isVisible(), 10000);
    AIChatController* controller = window()->aiChatController();
    // the first style of the service's catalogue: cut lines
    QTRY_COMPARE_WITH_TIMEOUT(controller->selectImgStyleId(), qint64(11), 15000);

    QQuickItem* prompt = nullptr;
    QTRY_VERIFY((prompt = findVisible(panel->rootObject(), QStringLiteral("aiPrompt"))));
    window()->activateWindow();
    QTRY_VERIFY(window()->isActiveWindow());
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, centreOf(prompt));
    QTRY_VERIFY(prompt->hasActiveFocus());
    QTest::keyClicks(panel, QStringLiteral("a star"));
    QTRY_COMPARE(prompt->property("text").toString(), QStringLiteral("a star"));
    QQuickItem* send = findVisible(panel->rootObject(), QStringLiteral("aiSendButton"));
    QVERIFY(send);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, centreOf(send));
    QTRY_VERIFY_WITH_TIMEOUT(!controller->generationInFlight(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(controller->downloadsInFlight() == 0, 20000);
    QCOMPARE(answered(QStringLiteral("POST /ai/preset/style/textToImage 200")), 1);

    QQuickItem* add = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((add = findVisible(panel->rootObject(), QStringLiteral("aiAddButton"))), 20000);
    const int before = shownCount();
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, centreOf(add));
    QTRY_VERIFY_WITH_TIMEOUT(shownCount() > before, 20000);
    // named for its kind: cut lines
    const QString cut = AIChatController::tr("cut_base");
    bool named = false;
    for (const ELEMENT_DATA& element : design()->getShownElementDataList())
        named = named || element.attributes.value(QStringLiteral("name")) == cut;
    QVERIFY2(named, qPrintable(cut));
}

// The AI picture of cut lines (the last road's) made on a T7 machine on a
// pseudo-terminal: Make, the mat, Next, a material, Start, to "Every mat is
// cut."; the machine gets the outlines as blade moves over their extent.
void TestServiceHostRoads::aiCutLinesAreCutOnTheMachine()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QRectF outline;
    for (const ELEMENT_DATA& element : design()->getShownElementDataList()) {
        if (element.attributes.value(QStringLiteral("name")) == AIChatController::tr("cut_base"))
            outline = element.path.boundingRect();
    }
    QVERIFY2(!outline.isEmpty(), "no AI picture of cut lines on the design");

    // a T7 played by the peer host on the one listed port
    RoadTest::PeerHost peer;
    QVERIFY(peer.start(QStringLiteral("t7")));
    frame()->deviceMgr()->stopLastConnectionLoop();
    // the machine the roads after this one find again
    const Kalvo::KL_DEVICE_DATA machineBefore = Common::Instance()->getCurrentDevice();
    const QList<Kalvo::KL_DEVICE_DATA> machinesBefore = Common::Instance()->getDevicesData();
    MachineConnection::connect(peer.port(), QStringLiteral("N7"), QStringLiteral("Road Notch"), QStringLiteral("T7"));
    if (QTest::currentTestFailed())
        return;
    Common::Instance()->setBasePlateData({UserPathTest::generalMat()});
    Common::Instance()->setDefaultPlateData(0);

    const QString note = QStringLiteral("document.querySelector('.make-note').textContent");
    QTRY_VERIFY(design()->isVisible());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"make\"]")));
    MakePageWindow* page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((page = window()->makePage()) && page->isVisible(), 10000);
    QTRY_VERIFY(!page->materSetMap().isEmpty() && !page->isApplying());
    // the card names what it cuts
    QCOMPARE(page->materSetMap().value(1)->cutTypeNames(), QStringList{MaterSetWidget::tr("cut_base")});
    QVERIFY(!page->materSetMap().value(1)->isNothingToCut());
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->isCutting() && UserPathTest::offered(QStringLiteral("material")), 10000);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_COMPARE_WITH_TIMEOUT(js(homePage(), note).toString(), QStringLiteral("The mat is checked. Press Start."),
                              15000);
    QVERIFY(!page->nothingToCutWarning());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    // the job the machine accepted, as the peer host prints it
    QByteArray job;
    QVERIFY2(QTest::qWaitFor([&peer, &job] { return (job = peer.job()).endsWith("!PG;"); }, 20000),
             job.right(200).constData());

    // the job holds blade moves over the outlines' extent (plotter units)
    QVERIFY(job.startsWith("IN;"));
    QVERIFY(!page->nothingToCutWarning());
    const QRegularExpression move(QStringLiteral("(?:PU|PD)(-?\\d+),(-?\\d+)"));
    auto it = move.globalMatch(QString::fromLatin1(job));
    int count = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const double x = m.captured(1).toDouble();
        const double y = m.captured(2).toDouble();
        left = count == 0 ? x : qMin(left, x);
        right = count == 0 ? x : qMax(right, x);
        top = count == 0 ? y : qMin(top, y);
        bottom = count == 0 ? y : qMax(bottom, y);
        ++count;
    }
    QVERIFY2(count > 20, job.left(400).constData());
    // the moves span the outline, its sides in the outline's proportion
    const QRectF moves(QPointF(left, top), QPointF(right, bottom));
    QVERIFY2(moves.width() > 0 && moves.height() > 0, job.left(400).constData());
    const double side = qMax(moves.width(), moves.height()) / qMax(outline.width(), outline.height());
    const double across = qMin(moves.width(), moves.height()) / qMin(outline.width(), outline.height());
    QVERIFY2(qAbs(side / across - 1) < 0.1,
             qPrintable(QStringLiteral("%1x%2 for %3x%4").arg(moves.width()).arg(moves.height())
                            .arg(outline.width()).arg(outline.height())));

    // the peer host reports the job's progress by itself, to its end
    QTRY_COMPARE_WITH_TIMEOUT(js(homePage(), note).toString(), QStringLiteral("Every mat is cut."), 15000);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!page->isVisible());
    MachineConnection::disconnect();
    Common::Instance()->setDevicesData(machinesBefore);
    Common::Instance()->setCurrentDeviceData(machineBefore);
}

void TestServiceHostRoads::cloudPictureSavedAndAddedToADesign()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    const QString svg = TestEnv::root() + QStringLiteral("/rose.svg");
    {
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\" viewBox=\"0 0 100 80\">"
                   "<path d=\"M10 40 C10 10 50 10 50 40 C50 10 90 10 90 40 L50 75 Z\" fill=\"#d03050\"/></svg>");
    }
    goHome();
    QVERIFY(clickHome(QStringLiteral("upload")));
    UploadPageWindow* upload = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((upload = window()->uploadWindow()) && upload->isVisible(), 10000);
    auto* choose = upload->libraryPage()->uploadBox()->findChild<QPushButton*>();
    QVERIFY(choose);
    const int before = shownCount();
    DialogAnswers answers(svg);
    QTest::mouseClick(choose, Qt::LeftButton);
    // saved to the cloud, it goes into the design
    QTRY_VERIFY_WITH_TIMEOUT(answered(QStringLiteral("POST /user/image/upload 200")) == 1, 20000);
    QCOMPARE(answers.filesGiven, 1);
    QTRY_VERIFY_WITH_TIMEOUT(shownCount() > before, 20000);

    // the cloud library lists it, and it is added to the design from there
    goHome();
    QVERIFY(clickHome(QStringLiteral("upload")));
    QTRY_VERIFY_WITH_TIMEOUT(upload->isVisible(), 10000);
    ImageFilterPageView* library = upload->libraryPage();
    library->setCurrentTab(1);
    QTRY_VERIFY_WITH_TIMEOUT(!library->cloudCards().isEmpty(), 15000);
    ImageDetailItem* card = library->cloudCards().first();
    QCOMPARE(card->imageInfo().name, QStringLiteral("rose"));
    const int again = shownCount();
    QTRY_VERIFY(card->isVisible());
    QTest::mouseClick(card->addButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(shownCount() > again, 20000);
    QVERIFY(m_host.lines().join('\n').contains(QRegularExpression(QStringLiteral("GET /cos/user-images/\\d+/\\d+\\.svg 200"))));
}

void TestServiceHostRoads::captchaPageTakesTheHostsLoader()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    CCaptchaWidget* dialog = new CCaptchaWidget(KLLoginMgr::captchaPageUrl(QString::fromLatin1(SubBridge::kCaptchaPage)));
    dialog->setCallScript(QStringLiteral("showCaptcha()"));
    QSignalSpy code(dialog, &CCaptchaWidget::captchaCodeGet);
    dialog->show();
    // the host's panel shows; a person presses its button
    QTRY_VERIFY_WITH_TIMEOUT(js(dialog->webView(), QStringLiteral("!!document.getElementById('hostCaptchaPass')")).toBool(),
                             20000);
    QVERIFY(click(dialog->webView(), QStringLiteral("#hostCaptchaPass")));
    QTRY_COMPARE_WITH_TIMEOUT(code.size(), 1, 10000);
    const QString validate = code.first().at(0).toString();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(validate).hasMatch());
    // the value passes the service's check, and a code goes out
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    bridge->setCaptchaValidate(validate);
    QSignalSpy status(bridge, &SubBridge::registeredStatusChanged);
    bridge->processAfterCodeGet({{"bizType", 1}, {"type", 2}, {"account", "captcha@example.com"}, {"smsCode", ""}});
    QVERIFY(status.wait(10000));
    QCOMPARE(bridge->registeredStatus(), 0);
    QVERIFY(m_host.waitForLine(QRegularExpression(QStringLiteral("^note: verification code for captcha@example.com"))).hasMatch());
    delete dialog;
}

void TestServiceHostRoads::restartRestoresTheSession()
{
    if (isRestartedCopy())
        QSKIP("restarted copy");
    QVERIFY(Kalvo::KLAccountManager::Instance()->getLoginState());
    const int signIns = answered(QStringLiteral("POST /logister/api/login 200"));
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FERROW_TEST_ROOT"), TestEnv::root());
    env.insert(QStringLiteral("FERROW_ROADS_RESTARTED"), QStringLiteral("1"));
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    // The single-instance guard of this process stays held: only the
    // program's code runs in the copy, not its entry.
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("restartedCopyIsSignedIn")});
    QVERIFY(copy.waitForFinished(180000));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
    // the copy signed in again with the remembered record
    QTRY_COMPARE(answered(QStringLiteral("POST /logister/api/login 200")), signIns + 1);
}

void TestServiceHostRoads::restartedCopyIsSignedIn()
{
    if (!isRestartedCopy())
        QSKIP("run by restartRestoresTheSession");
    QTRY_COMPARE_WITH_TIMEOUT(accountTab()->title(), QStringLiteral("Ann"), 30000);
    QVERIFY(Kalvo::KLAccountManager::Instance()->getLoginState());
    QCOMPARE(frame()->loginMgr()->loginAccount(), QString::fromLatin1(kAccount));
    // a restored session asks for no sign-in
    QVERIFY(!accountWindow() || !accountWindow()->isVisible());
}

FERROW_TEST_MAIN(TestServiceHostRoads)
#include "tst_servicehostroads.moc"
