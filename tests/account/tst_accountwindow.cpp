// The QML sub-window host: the account window opened on a page and its
// status handling and local checks, the user-centre pop-up with its hide
// rules and page logic, the forwarders to the bridge, the upgrade window's
// reuse, and the provider sign-in against a stand-in provider page.
#include "accounttest.h"
#include "commonmanager.h"
#include "klsubwinmanager.h"
#include "programentry.h"
#include "providersignin.h"
#include "qmlregistration.h"
#include "quickitems.h"
#include "subbridge.h"
#include "testmain.h"
#include "uisignalmanager.h"
#include "webtest.h"

#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klloginmgr.h"
#include "klwebcommon.h"
#include "recentloginrecord.h"

#include <QCursor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTranslator>
#include <memory>

using namespace AccountTest;

namespace {

// Markup a hostile service puts in its words: a picture from another host,
// a local picture, a link, bold and huge letters.
QString hostileMarkup(const HttpTestServer& other)
{
    // Both helpers below call this with the same server, so the text must come out the same each
    // time: the path is fixed and the file is simply written again.
    const QString picture = QDir::temp().filePath(QStringLiteral("local-picture.png"));
    // The picture has to exist on disk; with a missing file, markup that was rendered would draw
    // nothing and the difference would not show.
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(picture);
    // The two-argument arg() fills both %1 and the %2 in one pass, so a percent sign inside either
    // address is not taken for a place marker.
    return QStringLiteral("<img src=\"%1/leak-img.png?secret=1\"><img src=\"%2\">"
                          "<a href=\"%1/link\">open</a> <b>bold</b> <font size=7>big</font>")
        .arg(other.baseUrl(), QUrl::fromLocalFile(picture).toString());
}

// The words of a hostile service: its markup, control characters (BEL, ESC,
// U+0001, DEL), a right-to-left override before the last words, and more
// than the 300 characters shown.
QString hostileWords(const HttpTestServer& other)
{
    // The blank before the control characters and the one after them both survive the clean-up,
    // which is why shownWords() has two blanks in front of "refused".
    return hostileMarkup(other) + QStringLiteral(" \x07\x1b\x01\x7f refused \u202Eturned around ")
        + QString(400, QLatin1Char('x'));
}

// What shows of them: the markup as text, the controls and the override
// gone, 300 characters.
QString shownWords(const HttpTestServer& other)
{
    // The cut comes after the removal, so dropped characters do not count towards the 300. The 400
    // x's alone are longer than that, so the result has exactly 300 characters whatever the length
    // of the temporary path.
    return (hostileMarkup(other) + QStringLiteral("  refused turned around ") + QString(400, QLatin1Char('x')))
        .left(300);
}

}

// Stand-in of the calibration page's bridge: what the host calls by name.
class CaliStandIn : public QObject
{
    Q_OBJECT
public:
    // These three fields record what arrived. The lists keep each call in order, so a test sees a
    // doubled call as well as a wrong value.
    QString locale;
    QList<bool> inMake;
    QList<bool> canNext;
    // The result shows which argument went where: tool 3 and material 7 give 307, while swapped
    // arguments would give 703.
    Q_INVOKABLE int load_cutPress(int tool, int material) { return tool * 100 + material; }
    // Q_INVOKABLE puts a method into the meta-object. Without it a call by name finds nothing, and
    // the compiler would not notice.
    Q_INVOKABLE void setCurrentLocale(QString value) { locale = value; }
    Q_INVOKABLE void setInMake(bool value) { inMake << value; }
    Q_INVOKABLE void setCanNext(bool value) { canNext << value; }
signals:
    void recvFromCali(QString id, QString data);
    void qmlHeightChanged(int height);
};

// Qt Test runs the private slots in the order they are declared, with init() before each test and
// before each data row. The windows and the bridge belong to the one klSubWinManager and live
// through the whole run, so a page keeps its texts, errors and countdowns from one test to the
// next unless a test resets them. The server alone is new for each.
class TestAccountWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void bothContextNames();
    void openOnPageAndRaiseOnly();
    void statusHandling_data();
    void statusHandling();
    void tooManyAttemptsOnTheSignInPageIsSaidOnce();
    void codeSentOnHelpPage();
    void localRefusals_data();
    void localRefusals();
    void countryPickerFollowsTheSystem();
    void signInThroughTheWindow();
    void toastsInsideClearOfTheHeader();
    void closeWorksWhileASlowSignInWaits();
    void helpWithoutAccountSaysWhatToDo();
    void helpTipFollowsTheMode_data();
    void helpTipFollowsTheMode();
    void codeStepErrorsStayBehind();
    void resetSaysItIsDone();
    void noticeFillsTheSignInPage();
    void helpKeepsTypedInput();
    void pageChangeResets();
    void popupHideRules();
    void popupPage_data();
    void popupPage();
    // Must stay ahead of emitToUserPage(): that test sends deviceNotConnected to the same pop-up
    // page, after which the payload no longer has the type 0 expected here first.
    void firmwarePayloadBeforeSignals();
    void parallelGets();
    void emitToUserPage_data();
    void emitToUserPage();
    void forwarders();
    void calibrationBridgeByName();
    void oneUpgradeWindow();
    void providerAnswers_data();
    void providerAnswers();
    void providerThroughPage();
    void agreementWithoutAddressSaysSo_data();
    void agreementWithoutAddressSaysSo();
    void onlyADragMovesTheWindow();
    void refusalIsShownAsPlainWords_data();
    void refusalIsShownAsPlainWords();
    void savedSignInNoticeIsShownAsPlainWords();
    void userCentreNameIsShownAsPlainWords();

private:
    klSubWinManager* host() const { return klSubWinManager::instance(); }
    SubBridge* bridge() const { return host()->subBridge(); }
    // Null when the host has no such window. initTestCase() checks this once, and the tests then
    // use the pointer without asking again.
    QQuickWindow* account() const { return qobject_cast<QQuickWindow*>(host()->accountWindow()); }
    // Searches the whole object tree below the window and gives the first object of that name.
    // Names that occur in several fields, such as "input", have to be looked up from their own
    // field instead.
    QObject* find(const char* name) const { return account()->findChild<QObject*>(QLatin1String(name)); }
    QObject* page(const char* name) const { return find(name); }
    int currentIndex() const { return account()->property("currentIndex").toInt(); }
    // The root object of the pop-up's QML, on which the tests read properties and call functions;
    // null if the view is missing or its QML did not load.
    QObject* popup() const
    {
        auto* view = qobject_cast<QQuickView*>(host()->userInfoWindow());
        return view ? view->rootObject() : nullptr;
    }
    // Brings the window up on the given page from a hidden state and returns once both the window
    // and the page index have settled.
    void openAt(int index, bool isEmail = false);
    // Clicks a shown item of the account window (or of one of its pages) by
    // object name.
    bool click(const char* name, QObject* scope = nullptr)
    {
        // Without a scope the search starts at the window's content. A scope narrows it to one
        // page, needed for "helpLink", which is looked up within the page under test.
        auto* root = scope ? qobject_cast<QQuickItem*>(scope) : account()->contentItem();
        QQuickItem* item = findItem(root, QLatin1String(name));
        // In Qt Quick an item counts as visible only if its parents are too, so an item on a page
        // that is not shown gives false here and fails the caller's QVERIFY.
        if (!item || !item->isVisible())
            return false;
        // The click goes to the window at the item's centre, not to the item itself, so whatever
        // lies on top there receives it, as with a real pointer.
        QTest::mouseClick(account(), Qt::LeftButton, {}, centreOf(item));
        // True says that the click was sent, not that the item acted on it; callers check the
        // effect themselves.
        return true;
    }
    // The first argument of each recorded signal, in the order of emission. Comparing the whole
    // list catches a missing, an extra and a reordered toast at once.
    QStringList toasts(const QSignalSpy& spy) const
    {
        QStringList texts;
        for (const QList<QVariant>& call : spy)
            texts << call.at(0).toString();
        return texts;
    }

    // Replaced in init(), so replies and recorded requests never carry over from one test to
    // another.
    std::unique_ptr<HttpTestServer> m_server;
};

void TestAccountWindow::initTestCase()
{
    // Static because installTranslator() does not take ownership and a QTranslator takes itself
    // out of the application when destroyed. As a plain local it would be gone after this
    // function, and the English texts compared below would not appear.
    static QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    // The types and the translator singleton have to be known to QML before initUserInfoView()
    // loads pages that use them.
    Kalvo::registerQmlTypes();
    registerTranslatorSingleton();
    UISignalManager::instance()->setLocale("en");
    host()->initUserInfoView();
    // Checked here so that a page that failed to load stops the run at this point; a failure in
    // initTestCase() skips the tests.
    QVERIFY(account());
    QVERIFY(popup());
}

void TestAccountWindow::init()
{
    // Tests that empty the host settings or set replies of their own do not disturb the next one:
    // the new server starts blank and useServer() is called for it again.
    m_server.reset(new HttpTestServer);
    QVERIFY(m_server->listen());
    useServer(*m_server);
    // Set here for all tests, so each test adds only the paths it is about.
    m_server->setJsonReply("*", "/logister/api/verify/getTime", QJsonObject{{"data", "0"}});
    // (as the sign-in manager does once a sign-in is through: no overlay stays)
    host()->hideAccountWindow();
}

void TestAccountWindow::openAt(int index, bool isEmail)
{
    // showAccountPage() on a visible window raises it and leaves the page as it is, so without
    // this hide a test would stay on the page of the one before.
    account()->hide();
    host()->showAccountPage(index, isEmail);
    QTRY_VERIFY(account()->isVisible());
    QTRY_COMPARE(currentIndex(), index);
}

// "SubBridge" and "UserBridge" are the one bridge.
void TestAccountWindow::bothContextNames()
{
    QQmlContext* context = host()->qmlEngine()->rootContext();
    // Written under one name and read back under the other, then through the C++ getter: all three
    // agree only if both names lead to the same object.
    QQmlExpression write(context, nullptr, QStringLiteral("SubBridge.errorMsg = 'through SubBridge'"));
    write.evaluate();
    QQmlExpression read(context, nullptr, QStringLiteral("UserBridge.errorMsg"));
    QCOMPARE(read.evaluate().toString(), QStringLiteral("through SubBridge"));
    QCOMPARE(bridge()->errorMsg(), QStringLiteral("through SubBridge"));
}

// A request while the window shows only raises it.
void TestAccountWindow::openOnPageAndRaiseOnly()
{
    // The spy exists before the window opens, so the one jumpPage of the opening is counted and
    // the second request must add none.
    QSignalSpy jump(bridge(), &SubBridge::jumpPage);
    openAt(1);
    QCOMPARE(jump.count(), 1);
    host()->showAccountPage(3, false);
    // A change that must not happen cannot be waited for, so the event loop gets 200 ms in which a
    // late page change would show.
    QTest::qWait(200);
    QCOMPARE(currentIndex(), 1);
    QCOMPARE(jump.count(), 1);
    QSignalSpy hide(bridge(), &SubBridge::sig_hideLoading);
    // The call returns the window it has hidden and also emits sig_hideLoading once, which takes
    // down a loading overlay still showing.
    QCOMPARE(host()->hideAccountWindow(), host()->accountWindow());
    QVERIFY(!account()->isVisible());
    QCOMPARE(hide.count(), 1);
}

void TestAccountWindow::statusHandling_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected");   // toasts in order
    QTest::addColumn<bool>("countdown");         // the code field's countdown runs
    const QString sent = "Verification code has been sent.";
    // Status 0 on a page with a code field gives the same toast twice; on the help page it comes
    // once, see codeSentOnHelpPage().
    QTest::newRow("code sent on registration") << 3 << 0 << QStringList{sent, sent} << true;
    QTest::newRow("code sent on reset") << 2 << 0 << QStringList{sent, sent} << true;
    // Status 7 and 5045 share one general text, while 5049 has its own. In none of the rows does
    // the server's own message appear.
    QTest::newRow("captcha refused") << 3 << 7 << QStringList{"Failed to access. Please try again later."} << false;
    QTest::newRow("code check refused 5045") << 2 << 5045 << QStringList{"Failed to access. Please try again later."} << false;
    QTest::newRow("too often") << 3 << 5049
        << QStringList{"You have made too many attempts. Please try again later."} << false;
}

void TestAccountWindow::statusHandling()
{
    QFETCH(int, pageIndex);
    QFETCH(int, status);
    QFETCH(QStringList, expected);
    QFETCH(bool, countdown);
    openAt(pageIndex);
    QObject* flow = page(pageIndex == 3 ? "registerPage" : "resetPage");
    QObject* codeField = flow->findChild<QObject*>("field2");
    QVERIFY(codeField);
    // The field keeps its countdown between rows. The first row leaves it running on page 3, and
    // the captcha row on that page, which expects it to stand still, would fail without this stop.
    QMetaObject::invokeMethod(codeField, "stopCountdown");
    flow->setProperty("codeError", QString());
    // Made after the page is open, so toasts of the opening itself do not get into the list.
    QSignalSpy toast(bridge(), &SubBridge::sig_showToast);
    // Set before the status, because setting the status is what makes the window react. The text
    // is chosen so that it would stand out if it reached a toast.
    bridge()->setErrorMsg("server says no");
    bridge()->setRegisteredStatus(status);
    // Compared without waiting: the toasts have to be out by the time setRegisteredStatus()
    // returns.
    QCOMPARE(toasts(toast), expected);
    QCOMPARE(codeField->property("counting").toBool(), countdown);
    // A status the window keeps to itself leaves the page's errors alone.
    if (status == 7 || status == 5045)
        QCOMPARE(flow->property("codeError").toString(), QString());
    // Said once: the window's toast, not again under the code field.
    if (status == 5049)
        QCOMPARE(flow->property("codeError").toString(), QString());
}

void TestAccountWindow::tooManyAttemptsOnTheSignInPageIsSaidOnce()
{
    openAt(1);
    QObject* login = page("loginPage");
    // Emptied first, so that the empty text checked at the end means that this status wrote
    // nothing, not that an older error was lucky enough to be absent.
    login->setProperty("errorText", QString());
    QSignalSpy toast(bridge(), &SubBridge::sig_showToast);
    bridge()->setErrorMsg("server says no");
    bridge()->setRegisteredStatus(5049);
    QCOMPARE(toasts(toast), QStringList{"You have made too many attempts. Please try again later."});
    QCOMPARE(login->property("errorText").toString(), QString());
}

// On the help page a sent code is told once and starts the help page's
// countdown, not the code field's; another status stops it.
void TestAccountWindow::codeSentOnHelpPage()
{
    openAt(3);
    QObject* flow = page("registerPage");
    QObject* codeField = flow->findChild<QObject*>("field2");
    // A countdown left by an earlier test would make the check that the code field is not counting
    // fail for the wrong reason.
    QMetaObject::invokeMethod(codeField, "stopCountdown");
    flow->setProperty("accountText", "me@example.com");
    // QML functions take their arguments as QVariant when called through the meta-object. The page
    // is handed over so that the help page knows which flow it serves and where to go back to.
    QMetaObject::invokeMethod(account(), "openHelp", Q_ARG(QVariant, QVariant::fromValue(flow)));
    QTRY_COMPARE(currentIndex(), 5);
    QObject* help = page("helpPage");
    // Starts from 0, so the 60 seen after status 0 must have been set by that status.
    help->setProperty("countdown", 0);
    QSignalSpy toast(bridge(), &SubBridge::sig_showToast);
    bridge()->setRegisteredStatus(0);
    QCOMPARE(toasts(toast), QStringList{"Verification code has been sent."});
    QCOMPARE(help->property("countdown").toInt(), 60);
    QVERIFY(!codeField->property("counting").toBool());
    bridge()->setRegisteredStatus(5048);
    QCOMPARE(help->property("countdown").toInt(), 0);
}

void TestAccountWindow::localRefusals_data()
{
    QTest::addColumn<QString>("areaCode");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("captcha");
    // Together these rows pin the rule for 86: 13812345678 passes, 12812345678 has the same eleven
    // digits but a 2 in second place, and 1381234 has a good start but only seven digits.
    QTest::newRow("mainland mobile") << "86" << "13812345678" << true;
    QTest::newRow("second digit 2") << "86" << "12812345678" << false;
    QTest::newRow("too short for 86") << "86" << "1381234" << false;
    // Outside 86 the same page lets a ten-digit number through that does not begin with 1.
    QTest::newRow("elsewhere any number") << "44" << "7700900123" << true;
    QTest::newRow("blank") << "44" << "   " << false;
}

// Phone numbers are checked by area code before a captcha opens; passwords
// by length and blanks before anything is sent.
void TestAccountWindow::localRefusals()
{
    QFETCH(QString, areaCode);
    QFETCH(QString, number);
    QFETCH(bool, captcha);
    openAt(3);
    QObject* flow = page("registerPage");
    flow->setProperty("emailMode", false);
    // The code goes to the bridge and reaches the page from there. It is waited for because
    // sendCode checks the number against the area code the page holds at that moment.
    bridge()->setSmsCode(areaCode);
    QTRY_COMPARE(flow->property("smscode").toString(), areaCode);
    flow->setProperty("accountText", number);
    QSignalSpy opened(bridge(), &SubBridge::sig_showVerificationCodeView);
    QMetaObject::invokeMethod(flow, "sendCode");
    // The captcha request is counted right after the call, so the check has to decide at once,
    // without asking the server.
    QCOMPARE(opened.count(), captcha ? 1 : 0);
    // A blank number opens no captcha either, but it is left out here because it is not held to
    // the wording for an invalid number.
    if (!captcha && !number.trimmed().isEmpty())
        QCOMPARE(flow->property("accountError").toString(), QStringLiteral("Enter a valid phone number"));

    // The password step.
    QMetaObject::invokeMethod(flow, "onCheckCode");
    // Calling onCheckCode directly moves the page on without a code having been checked, so no
    // reply for that step is needed.
    QVERIFY(flow->property("passwordStep").toBool());
    m_server->setJsonReply("POST", "/logister/api/register", QJsonObject{{"code", 1}});
    // Each refused password breaks one rule: "abc de1" has a good length but a blank, 21 letters
    // are one too many, "abcde" is one too few. "abc!23" has exactly six characters, one of them a
    // symbol, and passes.
    const QList<QPair<QString, bool>> passwords{{"abc de1", false}, {QString(21, 'a'), false}, {"abcde", false},
                                                {"abc!23", true}};
    for (const auto& entry : passwords) {
        // Requests of the round before must go, or the count of one for an accepted password and
        // of none for a refused one would be wrong.
        m_server->clearRequests();
        // In the password step the same two fields hold the new password and its repetition. Both
        // get the same text, so a mismatch cannot be the cause of a refusal in this loop.
        flow->setProperty("accountText", entry.first);
        flow->setProperty("codeText", entry.first);
        QMetaObject::invokeMethod(flow, "confirm");
        if (entry.second) {
            QTRY_COMPARE(requestsTo(*m_server, "/logister/api/register").size(), 1);
            QCOMPARE(plainBody(requestsTo(*m_server, "/logister/api/register").first()).value("password"), entry.first);
        } else {
            // Gives a request that should not have been sent 50 ms to arrive. The password is
            // printed on failure, since the loop would not tell which one it was.
            QTest::qWait(50);
            QVERIFY2(requestsTo(*m_server, "/logister/api/register").isEmpty(), qPrintable(entry.first));
            QCOMPARE(flow->property("passwordError").toString(),
                     QStringLiteral("Use 6 to 20 letters, digits or symbols, no spaces"));
        }
    }
    // Both are valid by themselves and differ in the last character, so only the comparison of the
    // two can refuse them.
    flow->setProperty("accountText", "abc!23");
    flow->setProperty("codeText", "abc!24");
    QMetaObject::invokeMethod(flow, "confirm");
    QCOMPARE(flow->property("passwordError").toString(), QStringLiteral("The passwords do not match"));
}

// The picker takes the system's country (this program runs with the
// language en_GB); a language text without one reads as "ZH".
void TestAccountWindow::countryPickerFollowsTheSystem()
{
    QCOMPARE(bridge()->currentCountry(), QStringLiteral("en_GB"));
    QSignalSpy chosen(bridge(), &SubBridge::getSmsCode);
    // The matching country stands second in its group. A picker that simply took the first entry
    // would answer 86 instead of 44.
    const QJsonArray groups{QJsonObject{{"sms", QJsonArray{QJsonObject{{"code", "zh"}, {"areaCode", "86"}},
                                                           QJsonObject{{"code", "GB"}, {"areaCode", "44"}}}}}};
    // Goes in as an answer to the named request would: the list is encrypted and travels as text
    // under "dataKey", so decrypting and parsing are covered too.
    bridge()->onReceivedHttpResults("requestCountryCodes",
                                    QJsonDocument(QJsonObject{{"dataKey", Encrypt::aesEncrypt(compact(groups))}}).toJson());
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("44"));
    // the rules read "-" as well as "_", and pass over a script part
    QQmlEngine* engine = host()->qmlEngine();
    // A small QML object made from text gives C++ a way to call the function in the JavaScript
    // file. The address passed with it is what component errors are reported under.
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.15\nimport \"qrc:/login/AccountRules.js\" as Rules\n"
                      "QtObject { function of(t) { return Rules.countryOf(t) } }", QUrl("qrc:/test/rules.qml"));
    std::unique_ptr<QObject> rules(component.create());
    QVERIFY2(rules, qPrintable(component.errorString()));
    // Traced by the rule: "zh_Hans_CN" skips Hans and gives CN, "es-419" keeps the numeric region,
    // and "en" and the empty text have no country part and fall back to ZH.
    const QList<QPair<QString, QString>> cases{{"en-GB", "GB"}, {"de_DE", "DE"}, {"zh_Hans_CN", "CN"},
                                               {"es-419", "419"}, {"en", "ZH"}, {"", "ZH"}};
    for (const auto& c : cases) {
        // A QML function gives its result back as QVariant, so the return argument must have this
        // type for the call to match.
        QVariant country;
        QMetaObject::invokeMethod(rules.get(), "of", Q_RETURN_ARG(QVariant, country), Q_ARG(QVariant, c.first));
        QCOMPARE(country.toString(), c.second);
    }
}

// The sign-in page as a user meets it, clicks and keys through the real
// window over the loopback server: a refusal without a code is a refusal
// (no "code sent"), a refused password says so, and without an account
// service the window says that none is set up.
void TestAccountWindow::signInThroughTheWindow()
{
    openAt(1);
    // Clicks and keys need a window that is really on screen; before it is exposed they may go
    // nowhere.
    QVERIFY(QTest::qWaitForWindowExposed(account()));
    QObject* login = page("loginPage");
    // Both fields have an inner item called "input", so each is found by way of its own field.
    auto* accountInput = login->findChild<QQuickItem*>("loginAccount")->findChild<QQuickItem*>("input");
    auto* passwordInput = login->findChild<QQuickItem*>("loginPassword")->findChild<QQuickItem*>("input");
    // Types as a user would: click the field, make sure window and field have the focus, then send
    // one key per character. The text is added to what the field already holds, and only Latin-1
    // characters can be typed this way.
    const auto type = [this](QQuickItem* input, const QString& text) {
        QTest::mouseClick(account(), Qt::LeftButton, {}, centreOf(input));
        account()->requestActivate();
        QTRY_VERIFY(account()->isActive());
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        for (const QChar c : text)
            QTest::keyClick(account(), c.toLatin1());
    };
    // Emptied because the page may still hold an account or password, and typing would add to it.
    login->setProperty("account", QString());
    login->setProperty("password", QString());
    type(accountInput, "ann@example.com");
    type(passwordInput, "secret-1");
    QTRY_COMPARE(login->property("password").toString(), QStringLiteral("secret-1"));
    QQuickItem* loginError = findItem(account()->contentItem(), "loginError");
    QVERIFY(loginError);

    // a reply with no code
    m_server->setJsonReply("POST", "/logister/api/login", QJsonObject{{"message", ""}});
    QSignalSpy shown(bridge(), &SubBridge::sig_showToast);
    QVERIFY(click("loginButton"));
    QTRY_VERIFY_WITH_TIMEOUT(loginError->isVisible(), 10000);
    QCOMPARE(loginError->property("text").toString(), QStringLiteral("The account service's answer could not be read. Try again later."));
    // Status 0 means "code sent" elsewhere on this bridge, and a missing number in JSON reads as 0
    // by default. A reply without a code must therefore be told apart from one with code 0.
    QVERIFY(!toasts(shown).contains(QStringLiteral("Verification code has been sent.")));
    // The account typed is an e-mail address, and for that the page sends the type "2".
    QCOMPARE(plainBody(requestsTo(*m_server, "/logister/api/login").last()).value("authType"), QStringLiteral("2"));

    // a refused password
    m_server->setJsonReply("POST", "/logister/api/login", QJsonObject{{"code", 5051}, {"message", "locked"}});
    // Changing the password makes the old error go away. Waiting for that ensures the next visible
    // error belongs to the next attempt.
    type(passwordInput, "x");
    QTRY_VERIFY(!loginError->isVisible());
    QVERIFY(click("loginButton"));
    // Code 5051 is shown in the window's own words; the "locked" sent with it does not appear.
    QTRY_COMPARE_WITH_TIMEOUT(loginError->property("text").toString(), QStringLiteral("Incorrect account or password"), 10000);

    // no account service set up
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // With all three hosts empty there is no address left to send a sign-in to. init() points the
    // settings at a server again before the next test.
    for (const char* name : {"api", "apiNoSsl", "account"})
        config->setHost(QLatin1String(name), QString());
    // Leaves the list empty, so the last check of this test shows that nothing at all was sent
    // once the hosts were gone.
    m_server->clearRequests();
    type(passwordInput, "y");
    QSignalSpy inside(bridge(), &SubBridge::accountToast);
    QVERIFY(click("loginButton"));
    const QString word = QStringLiteral("No account service is set up. Ferrow works on this computer without an account.");
    QTRY_COMPARE(loginError->property("text").toString(), word);
    QVERIFY(loginError->isVisible());
    // said once, under the field
    QCOMPARE(inside.count(), 0);
    // No answer will ever come in this case, so an overlay put up for the request would stay for
    // good if it were not taken down.
    QVERIFY(!find("loadingOverlay")->property("visible").toBool());
    QVERIFY(m_server->requests().isEmpty());
}

// A toast of the bridge shows inside the account window while it is open,
// clear of its header and close button; with the window closed it goes to
// the main window.
void TestAccountWindow::toastsInsideClearOfTheHeader()
{
    openAt(1);
    QVERIFY(QTest::qWaitForWindowExposed(account()));
    bridge()->showToast("A notice of some length for the window", 4);
    QQuickItem* toast = findItem(account()->contentItem(), "accountToast");
    QVERIFY(toast);
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(toast->property("text").toString(), QStringLiteral("A notice of some length for the window"));
    // The toast and the header items have different parents. Mapped to the scene, their rectangles
    // share the window's coordinates and can be compared.
    const QRectF toastRect = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
    const QRectF windowRect(0, 0, account()->width(), account()->height());
    QVERIFY(windowRect.contains(toastRect));
    for (const char* name : {"closeButton", "backButton", "logo", "title"}) {
        QQuickItem* item = findItem(account()->contentItem(), name);
        QVERIFY2(item, name);
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QVERIFY2(!toastRect.intersects(rect), name);
    }
    // Beyond merely missing the header, the toast has to lie wholly in the lower half of the
    // window.
    QVERIFY(toastRect.top() > account()->height() / 2);
    // it goes by itself
    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 5000);
    host()->hideAccountWindow();
    // The host remembers the last toast it showed inside the account window. If the text is
    // unchanged after the next toast, that one was not shown here.
    const QString before = host()->lastAccountToast();
    bridge()->showToast("Over the main window", 2);
    QCOMPARE(host()->lastAccountToast(), before);
}

// A slow service covers the window with "Loading", but its close button
// still closes it; the answer that comes late signs nobody in.
void TestAccountWindow::closeWorksWhileASlowSignInWaits()
{
    HttpTestServer::Reply slow;
    // A complete, valid answer: it would sign the user in if the closed window still accepted it,
    // so the missing signal means the answer was dropped.
    slow.body = QJsonDocument(tokensReply("refresh-late", "token-late")).toJson();
    slow.delayMs = 2000;
    m_server->setReply("POST", "/logister/api/login", slow);
    openAt(1);
    QVERIFY(QTest::qWaitForWindowExposed(account()));
    QObject* login = page("loginPage");
    login->setProperty("account", QStringLiteral("ann@example.com"));
    login->setProperty("password", QStringLiteral("secret-1"));
    QSignalSpy signedIn(bridge(), &SubBridge::sig_login);
    QVERIFY(click("loginButton"));
    QQuickItem* overlay = findItem(account()->contentItem(), "loadingOverlay");
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isVisible());
    // The request has to have reached the server before the window closes; otherwise the test
    // could pass because nothing was ever sent.
    QTRY_COMPARE(requestsTo(*m_server, "/logister/api/login").size(), 1);
    // where the header's close button is, under the overlay
    QQuickItem* close = findItem(account()->contentItem(), "closeButton");
    QVERIFY(close);
    // Sent to the place, not to the button, so it tests that a click there closes the window while
    // the overlay lies over it.
    QTest::mouseClick(account(), Qt::LeftButton, {}, centreOf(close));
    QTRY_VERIFY(!account()->isVisible());
    QVERIFY(!overlay->isVisible());
    // Waits 3500 ms, the 2000 of the delay and 1500 to spare, so the late answer has come in
    // before its silence is judged. wait() returns false when no signal arrived.
    QVERIFY(!signedIn.wait(slow.delayMs + 1500));
}

// "Didn't receive the code?" with nothing typed says what to type first.
void TestAccountWindow::helpWithoutAccountSaysWhatToDo()
{
    openAt(3);
    QObject* flow = page("registerPage");
    // The page may still hold an address from an earlier test, and with one the link would lead to
    // the help page.
    flow->setProperty("accountText", QString());
    QVERIFY(click("helpLink", flow));
    QTRY_COMPARE(host()->lastAccountToast(), QStringLiteral("Enter your email address or phone number first."));
    // Still on the registration page: the link gives the hint and does not change the page.
    QCOMPARE(currentIndex(), 3);
}

void TestAccountWindow::helpTipFollowsTheMode_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("tip");
    QTest::newRow("e-mail") << true << "ann@example.com" << "Check your spam folder, or request the code again.";
    QTest::newRow("phone") << false << "7700900123"
                           << "Check that the number is right and that your phone can receive text messages, or request the code again.";
}

// The code help speaks of the spam folder for an e-mail address only.
void TestAccountWindow::helpTipFollowsTheMode()
{
    QFETCH(bool, email);
    QFETCH(QString, account);
    QFETCH(QString, tip);
    openAt(3);
    QObject* flow = page("registerPage");
    // Set before the link is clicked, since the tip depends on the mode of the page from which
    // help is opened.
    flow->setProperty("emailMode", email);
    flow->setProperty("accountText", account);
    QVERIFY(click("helpLink", flow));
    QTRY_COMPARE(currentIndex(), 5);
    // The fetched column is also called account and hides the method of that name, hence this->.
    QQuickItem* shown = findItem(this->account()->contentItem(), "tip");
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->property("text").toString(), tip);
}

// An error under the account field stays with the code step.
void TestAccountWindow::codeStepErrorsStayBehind()
{
    openAt(2, true);
    QObject* flow = page("resetPage");
    flow->setProperty("accountText", "ann@example");
    // This status puts its error under the account field, which gives the test a visible error to
    // carry into the next step.
    bridge()->setRegisteredStatus(5046);
    QQuickItem* accountError = findItem(account()->contentItem(), "accountError");
    QVERIFY(accountError);
    QTRY_VERIFY(accountError->isVisible());
    // Emitted by hand in place of an accepted code, so the page goes on to its password step
    // without a request.
    emit bridge()->checkCodeSuccess();
    QTRY_VERIFY(flow->property("passwordStep").toBool());
    QVERIFY(!accountError->isVisible());
    QCOMPARE(flow->property("accountError").toString(), QString());
    QQuickItem* codeError = findItem(account()->contentItem(), "codeError");
    // Neither field may show an error now: both are used again for the new password, and an old
    // message would seem to be about that.
    QVERIFY(!codeError->isVisible());
}

// A password reset that the service accepts says so on the sign-in page.
void TestAccountWindow::resetSaysItIsDone()
{
    openAt(2, true);
    m_server->setJsonReply("POST", "/logister/api/resetPassword", QJsonObject{{"code", 0}, {"data", "done"}});
    // Called on the bridge directly, so the page's own checks play no part. The window has to move
    // to the sign-in page because of the service's answer alone.
    bridge()->resetPassword({{"account", "ann@example.com"}, {"password", "new-secret-1"}});
    QTRY_COMPARE(currentIndex(), 1);
    QCOMPARE(host()->lastAccountToast(), QStringLiteral("Your password has been reset. Log in with the new password."));
    QVERIFY(findItem(account()->contentItem(), "accountToast")->isVisible());
}

// The manager's notice (a saved sign-in that could not be used) opens the
// sign-in page with the account and the reason; a password change of an
// e-mail account opens the reset page in e-mail mode with the address.
void TestAccountWindow::noticeFillsTheSignInPage()
{
    // Opens on a page that neither notice leads to, so reaching pages 1 and 2 shows that the
    // notices themselves changed the page.
    openAt(0);
    emit bridge()->accountNotice(1, "ann@example.com", "Your saved sign-in was not accepted. Log in again.");
    QTRY_COMPARE(currentIndex(), 1);
    QObject* login = page("loginPage");
    QCOMPARE(login->property("account").toString(), QStringLiteral("ann@example.com"));
    QQuickItem* loginError = findItem(account()->contentItem(), "loginError");
    QVERIFY(loginError->isVisible());
    QCOMPARE(loginError->property("text").toString(), QStringLiteral("Your saved sign-in was not accepted. Log in again."));
    // No reason is given this time; the page number and the address are enough to prepare the
    // reset page.
    emit bridge()->accountNotice(2, "ann@example.com", QString());
    QTRY_COMPARE(currentIndex(), 2);
    QObject* reset = page("resetPage");
    QVERIFY(reset->property("emailMode").toBool());
    QCOMPARE(reset->property("accountText").toString(), QStringLiteral("ann@example.com"));
}

// The help page and back keep what was typed.
void TestAccountWindow::helpKeepsTypedInput()
{
    openAt(3);
    QObject* flow = page("registerPage");
    flow->setProperty("accountText", "me@example.com");
    flow->setProperty("codeText", "1234");
    QMetaObject::invokeMethod(account(), "openHelp", Q_ARG(QVariant, QVariant::fromValue(flow)));
    QTRY_COMPARE(currentIndex(), 5);
    QObject* help = page("helpPage");
    // Leaves through the help page's own cancel, which must return to the page that opened it,
    // without the reset an ordinary page change brings.
    QMetaObject::invokeMethod(help, "cancel");
    QTRY_COMPARE(currentIndex(), 3);
    QCOMPARE(flow->property("accountText").toString(), QStringLiteral("me@example.com"));
    QCOMPARE(flow->property("codeText").toString(), QStringLiteral("1234"));
}

// A page change resets the page; the history leads back.
void TestAccountWindow::pageChangeResets()
{
    openAt(1);
    QObject* login = page("loginPage");
    // One typed value and one old error, so that both kinds of leftover are covered when the page
    // is left and entered again.
    login->setProperty("password", "typed");
    login->setProperty("errorText", "old error");
    QMetaObject::invokeMethod(login, "signUp");
    QTRY_COMPARE(currentIndex(), 3);
    QObject* flow = page("registerPage");
    flow->setProperty("accountText", "x@y.zz");
    // goBack follows the window's history, here from registration to the sign-in page, and the
    // page it returns to must be empty again.
    QMetaObject::invokeMethod(account(), "goBack");
    QTRY_COMPARE(currentIndex(), 1);
    QCOMPARE(login->property("password").toString(), QString());
    QCOMPARE(login->property("errorText").toString(), QString());
    QMetaObject::invokeMethod(login, "signUp");
    QTRY_COMPARE(currentIndex(), 3);
    QCOMPARE(flow->property("accountText").toString(), QString());
    // The mode is reset as well: registration starts with e-mail, even after tests that switched
    // it to phone numbers.
    QCOMPARE(flow->property("emailMode").toBool(), true);
    // A refused sign-in shows on the sign-in page.
    host()->hideAccountWindow();
    openAt(1);
    bridge()->setErrorMsg("locked");
    bridge()->setRegisteredStatus(5051);
    QCOMPARE(login->property("errorText").toString(), QStringLiteral("Incorrect account or password"));
}

void TestAccountWindow::popupHideRules()
{
    // The rules depend on the real pointer, so the test moves it. The pop-up is put at 300,300 and
    // the pointer at 10,10, well outside, before anything is shown.
    QWindow* view = host()->userInfoWindow();
    view->setPosition(300, 300);
    QCursor::setPos(10, 10);
    host()->showUserInfo();
    QTRY_VERIFY(view->isVisible());
    // A hide asked for, then shown again before it fires: it stays.
    host()->hideUserInfoLater();
    QTest::qWait(50);
    host()->showUserInfo();
    // Waits past the delay of the first hide request with 150 ms to spare. The second
    // showUserInfo() must have called that request off, or the pop-up would be gone by now.
    QTest::qWait(klSubWinManager::kUserInfoHideMs + 150);
    QVERIFY(view->isVisible());
    // The pointer over it: the timer leaves it.
    QCursor::setPos(view->geometry().center());
    // Moving the pointer may take a moment to come through, and the timer looks at where it is
    // when it fires.
    QTRY_VERIFY(view->geometry().contains(QCursor::pos()));
    host()->hideUserInfoLater();
    QTest::qWait(klSubWinManager::kUserInfoHideMs + 150);
    QVERIFY(view->isVisible());
    // Away from it: it goes.
    QCursor::setPos(5, 5);
    host()->hideUserInfoLater();
    QTRY_VERIFY(!view->isVisible());
    // The menu's actions put it away.
    host()->showUserInfo();
    QTRY_VERIFY(view->isVisible());
    // Checked at once afterwards: the action hides the pop-up itself and does not go through the
    // timer.
    bridge()->openAbout();
    QVERIFY(!view->isVisible());
}

void TestAccountWindow::popupPage_data()
{
    QTest::addColumn<bool>("visitor");
    QTest::addColumn<QString>("avatar");
    QTest::addColumn<bool>("login");
    QTest::addColumn<QString>("head");
    const QString fallback = "qrc:/images/userinfo/default_avatar.png";
    // The visitor row has a usable avatar on purpose: signed out, the page must show the default
    // picture all the same.
    QTest::newRow("visitor shown signed out") << true << "http://a/b.png" << false << fallback;
    QTest::newRow("empty avatar") << false << "" << true << fallback;
    QTest::newRow("avatar") << false << "http://a/b.png" << true << "http://a/b.png";
}

void TestAccountWindow::popupPage()
{
    QFETCH(bool, visitor);
    QFETCH(QString, avatar);
    QFETCH(bool, login);
    QFETCH(QString, head);
    m_server->setJsonReply("GET", "/user/getInfo",
                           QJsonObject{{"ok", true}, {"data", QJsonObject{{"name", "Nick"}, {"avatarFileUrl", avatar}}}});
    // Set before the page loads its data, because the visitor state decides whether the answer
    // counts as signed in.
    bridge()->setVisitor(visitor);
    QObject* panel = popup();
    // Raised by hand so that its fall back to false tells that getUserInfo has finished; without
    // it the wait could end before the answer is in.
    panel->setProperty("userLoaded", true);
    QMetaObject::invokeMethod(panel, "getUserInfo");
    QTRY_VERIFY(!panel->property("userLoaded").toBool());
    QCOMPARE(panel->property("login").toBool(), login);
    QCOMPARE(panel->property("head").toString(), head);
    QCOMPARE(panel->property("username").toString(), login ? QStringLiteral("Nick") : QStringLiteral("Log in / Sign up"));
    if (login) {
        // The frame's relogin reaches the page.
        emit bridge()->relogin();
        QCOMPARE(panel->property("login").toBool(), false);
    }
    // Settings and logout do nothing while disabled.
    bridge()->setLogoutDisabled(true);
    QSignalSpy hideUser(bridge(), &SubBridge::sig_hideUser);
    QObject* settings = panel->findChild<QObject*>("menuSettings");
    QMetaObject::invokeMethod(settings, "clicked");
    QCOMPARE(hideUser.count(), 0);
    // The disabled entry is also drawn faint, so the user can see that a click will do nothing.
    QCOMPARE(settings->property("opacity").toDouble(), 0.3);
    bridge()->setLogoutDisabled(false);
    // The same click now works, which shows that the setting stopped it before and not a missing
    // connection.
    QMetaObject::invokeMethod(settings, "clicked");
    QCOMPARE(hideUser.count(), 1);
    // The bridge is shared, so the visitor state is put back for the tests that follow.
    bridge()->setVisitor(true);
}

// Before any firmware signal the entry sends type 0; each signal then sets it.
void TestAccountWindow::firmwarePayloadBeforeSignals()
{
    QObject* panel = popup();
    QVariant payload;
    QMetaObject::invokeMethod(panel, "firmwarePayload", Q_RETURN_ARG(QVariant, payload));
    // The payload is JSON text. Comparing parsed objects keeps the test independent of spacing and
    // key order.
    QCOMPARE(QJsonDocument::fromJson(payload.toString().toUtf8()).object(), (QJsonObject{{"type", 0}}));
    host()->emitToUserPage("existNewFirmwareVersion",
                           R"({"filePath":"/tmp/f.bin","forceVersion":true,"newVersion":"2.0.0"})");
    // After a new version is announced the payload changes to type 3 and carries the version under
    // "data".
    QMetaObject::invokeMethod(panel, "firmwarePayload", Q_RETURN_ARG(QVariant, payload));
    const QJsonObject three = QJsonDocument::fromJson(payload.toString().toUtf8()).object();
    QCOMPARE(three.value("type").toInt(), 3);
    QCOMPARE(three.value("data").toObject().value("existNewFirmwareVersion").toString(), QStringLiteral("2.0.0"));
    host()->emitToUserPage("existNewFirmwareVersion", "not json");
    // A payload that cannot be parsed is ignored, and the version known so far stays.
    QCOMPARE(panel->property("existNewFirmwareVersion").toString(), QStringLiteral("2.0.0"));
    host()->emitToUserPage("deviceNotConnected", QVariant());
    QMetaObject::invokeMethod(panel, "firmwarePayload", Q_RETURN_ARG(QVariant, payload));
    // The signal for a missing device replaces the earlier state: type 1, and the version data is
    // no longer sent along.
    QCOMPARE(QJsonDocument::fromJson(payload.toString().toUtf8()).object(), (QJsonObject{{"type", 1}}));
}

// Two GETs of one path in flight: each promise gets its own answer.
void TestAccountWindow::parallelGets()
{
    int served = 0;
    m_server->setResponder("GET", "/user/getInfo", [&served](const HttpTestServer::Request&) {
        HttpTestServer::Reply reply;
        ++served;
        // The first request is answered 300 ms late and the second at once, so the answers arrive
        // in reverse. If answers were matched by path or by arrival, the two numbers would be
        // swapped or one promise would stay open.
        reply.delayMs = served == 1 ? 300 : 0;
        reply.body = QJsonDocument(QJsonObject{{"ok", true}, {"data", QJsonObject{{"n", served}}}}).toJson();
        return reply;
    });
    QQmlEngine* engine = host()->qmlEngine();
    QJSValue results = engine->newArray(2);
    engine->globalObject().setProperty("results", results);
    QQmlComponent component(engine);
    // The import of the resource root makes Http known to this text. Each promise writes to its
    // own slot of the array.
    component.setData("import QtQuick 2.15\nimport \"qrc:/\"\nQtObject { function run(out) {"
                      " Http.get('/user/getInfo').then(function (r) { out[0] = r.data.n });"
                      " Http.get('/user/getInfo').then(function (r) { out[1] = r.data.n }); } }",
                      QUrl("qrc:/test/parallel.qml"));
    std::unique_ptr<QObject> runner(component.create());
    QVERIFY2(runner, qPrintable(component.errorString()));
    // A QJSValue refers to the script array and does not copy it, so what the promises write later
    // can be read here.
    QJSValue out = engine->newArray(2);
    QMetaObject::invokeMethod(runner.get(), "run", Q_ARG(QVariant, QVariant::fromValue(out)));
    // Both slots are undefined until their promise is done, so asking for numbers waits for both
    // answers.
    QTRY_VERIFY(out.property(0).isNumber() && out.property(1).isNumber());
    QCOMPARE(out.property(0).toInt(), 1);
    QCOMPARE(out.property(1).toInt(), 2);
}

void TestAccountWindow::emitToUserPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("checkVersion");
    QTest::addColumn<int>("deviceNotConnected");
    QTest::newRow("with a value") << "checkVersion" << "1" << 1 << 0;
    // An empty value asks for the form of the signal without an argument. checkVersion has none,
    // so nothing is emitted.
    QTest::newRow("empty value, no such form") << "checkVersion" << "" << 0 << 0;
    QTest::newRow("without value") << "deviceNotConnected" << "" << 0 << 1;
    // An unknown name must pass without effect on the other signals.
    QTest::newRow("unknown") << "noSuchSignal" << "x" << 0 << 0;
}

void TestAccountWindow::emitToUserPage()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(int, checkVersion);
    QFETCH(int, deviceNotConnected);
    QSignalSpy version(bridge(), &SubBridge::checkVersion);
    QSignalSpy device(bridge(), &SubBridge::deviceNotConnected);
    // The signal is looked up by name at run time, so renaming one in the bridge breaks this call
    // without a compiler error.
    host()->emitToUserPage(name, value);
    QCOMPARE(version.count(), checkVersion);
    QCOMPARE(device.count(), deviceNotConnected);
    if (checkVersion)
        QCOMPARE(version.first().first().toString(), value);
}

void TestAccountWindow::forwarders()
{
    host()->setCurrentLocale("de_DE");
    QCOMPARE(bridge()->currentLocale(), QStringLiteral("de_DE"));
    host()->setLogoutDisabled(true);
    QVERIFY(bridge()->logoutDisabled());
    host()->setLogoutDisabled(false);
    // Only a general mat moves the page's pad index; calibration without its
    // bridge answers 0.
    KLWebCommon* global = CommonManager::globalWebCommon();
    // Starts at 0, so that the 2 expected for the general mat is a real change.
    global->changeSelectPadIndex(0);
    STRUCT_BASE_PLATE_DATA card;
    // Both mats have the size "long"; the type alone makes the difference between index 0 and
    // index 2.
    card.plateType = "Card";
    card.sizeName = "long";
    host()->setCalibrationPlateSize(card);
    QCOMPARE(global->selectPadIndex(), 0);
    STRUCT_BASE_PLATE_DATA general;
    general.plateType = "General";
    general.sizeName = "long";
    host()->setCalibrationPlateSize(general);
    QCOMPARE(global->selectPadIndex(), 2);
    // No bridge is set at this point, so the call has to fall back to 0.
    QCOMPARE(host()->loadCutPress(1, 2), 0);
}

void TestAccountWindow::calibrationBridgeByName()
{
    // Lives on the stack, so the host must let go of it before the function ends;
    // setCaliBridge(nullptr) below does that.
    CaliStandIn cali;
    host()->setCaliBridge(&cali);
    QCOMPARE(host()->loadCutPress(3, 7), 307);
    host()->setCurrentLocale("fr_FR");
    QCOMPARE(cali.locale, QStringLiteral("fr_FR"));
    // One call on the host reaches two methods of the bridge, setInMake and setCanNext, each once
    // and with true.
    host()->setCalibrationInMake(true);
    QCOMPARE(cali.inMake, QList<bool>{true});
    QCOMPARE(cali.canNext, QList<bool>{true});
    QSignalSpy relayed(host(), &klSubWinManager::recvFromCali);
    emit cali.recvFromCali("makeUnload", "x");
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first().at(0).toString(), QStringLiteral("makeUnload"));
    host()->setCaliBridge(nullptr);
    QCOMPARE(host()->loadCutPress(3, 7), 0);
    emit cali.recvFromCali("makeUnload", "x");
    // Clearing the bridge also ends the relaying: the second signal leaves the count at 1.
    QCOMPARE(relayed.count(), 1);
}

// A second request while the upgrade window is open reuses it; closing
// without a window still goes on to the language step.
void TestAccountWindow::oneUpgradeWindow()
{
    QWidget frame;
    frame.resize(600, 400);
    frame.show();
    int made = 0;
    // The factory counts how many windows are asked for. It holds references to two locals, so it
    // is taken out again at the end, before they go.
    UpgradeHost::setWindowFactory([&frame, &made](BlueUpgrade*) -> QWidget* {
        ++made;
        auto* window = new QWidget(&frame);
        // Closing destroys the window, so the host must notice and report none; a kept pointer
        // would lead to a deleted object.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    });
    QSignalSpy lang(host(), &klSubWinManager::sig_showMachineLangUpgrade);
    // Two requests in a row; the second finds the first window open, so the count stays at one.
    emit host()->upgradeModel()->sig_showBleUpgrade();
    emit host()->upgradeModel()->sig_showBleUpgrade();
    QCOMPARE(made, 1);
    host()->closeBleUpgrade();
    QCOMPARE(lang.count(), 1);
    QVERIFY(!host()->upgradeWindow());
    host()->closeBleUpgrade();
    QCOMPARE(lang.count(), 2);
    UpgradeHost::setWindowFactory(nullptr);
}

void TestAccountWindow::providerAnswers_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<QString>("address");   // %S state, %T token
    QTest::addColumn<int>("answer");
    // The answers are kept as plain int so they fit a data column, and the result is converted the
    // same way when compared.
    const int token = int(ProviderSignIn::Answer::Token), none = int(ProviderSignIn::Answer::NoToken),
              other = int(ProviderSignIn::Answer::NotOurs), error = int(ProviderSignIn::Answer::Error);
    QTest::newRow("exact redirect") << 6 << "https://cb.example.com/done#access_token=abc&state=%S" << token;
    // A wrong or missing state at the right address gives NoToken, not NotOurs: the redirect is
    // recognised, but its token is not taken.
    QTest::newRow("wrong state") << 6 << "https://cb.example.com/done#access_token=abc&state=other" << none;
    QTest::newRow("no state") << 6 << "https://cb.example.com/done#access_token=abc" << none;
    // The address begins with the redirect address, so comparing beginnings would accept it. The
    // same holds for the host in the next row.
    QTest::newRow("longer path") << 6 << "https://cb.example.com/done.evil#access_token=abc&state=%S" << other;
    QTest::newRow("other host") << 6 << "https://cb.example.com.evil/done#access_token=abc&state=%S" << other;
    QTest::newRow("plain http") << 6 << "http://cb.example.com/done#access_token=abc&state=%S" << other;
    QTest::newRow("no token") << 6 << "https://cb.example.com/done#state=%S" << none;
    QTest::newRow("error") << 6 << "https://cb.example.com/done#error=access_denied&state=%S" << error;
    // For login type 8 the answer carries an ID token. It is accepted when the nonce inside
    // matches that of this attempt; %X in the next row is a token made for another nonce.
    QTest::newRow("id token with nonce") << 8 << "https://cb.example.com/done#id_token=%T&state=%S" << token;
    QTest::newRow("id token other nonce") << 8 << "https://cb.example.com/done#id_token=%X&state=%S" << none;
}

void TestAccountWindow::providerAnswers()
{
    QFETCH(int, loginType);
    QFETCH(QString, address);
    QFETCH(int, answer);
    const QString name = ProviderSignIn::providerName(loginType);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // Address, client and redirect are set before the ProviderSignIn is made; the redirect is the
    // one the rows are measured against.
    config->setLayerValue("provider/" + name + "/authUrl", "https://id.example.com/auth");
    config->setLayerValue("provider/" + name + "/clientId", "client-1");
    config->setLayerValue("provider/" + name + "/redirectUrl", "https://cb.example.com/done");
    ProviderSignIn signIn(loginType);
    // Builds the three dot-separated parts of a JWT. The middle one is the JSON with the nonce in
    // URL-safe Base64 without padding, as the format demands.
    const auto jwt = [](const QString& nonce) {
        return "e30." + QJsonDocument(QJsonObject{{"nonce", nonce}}).toJson(QJsonDocument::Compact)
                            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) + ".sig";
    };
    QString url = address;
    // State and nonce exist only once the attempt does, which is why the rows hold place markers
    // that are filled in here.
    url.replace("%S", signIn.state()).replace("%T", jwt(signIn.nonce())).replace("%X", jwt("someone-else"));
    QString token;
    QCOMPARE(int(signIn.check(QUrl(url), &token)), answer);
    // Every attempt has its own state and nonce.
    ProviderSignIn second(loginType);
    QVERIFY(second.state() != signIn.state());
    QVERIFY(second.nonce() != signIn.nonce());
    // The state must be in the address sent to the provider, since the provider hands that value
    // back and check() compares it.
    QCOMPARE(QUrlQuery(signIn.authorizationUrl()).queryItemValue("state"), signIn.state());
}

void TestAccountWindow::agreementWithoutAddressSaysSo_data()
{
    QTest::addColumn<bool>("privacy");
    QTest::newRow("user agreement") << false;
    QTest::newRow("privacy policy") << true;
}

// With no address for the legal pages the link says why nothing opens.
void TestAccountWindow::agreementWithoutAddressSaysSo()
{
    QFETCH(bool, privacy);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    // An empty site address is the case under test: there is nothing to build the address of a
    // legal page from.
    Kalvo::KLConfigManager::instance()->setLayerValue("site/admin", QString());
    QSignalSpy toast(bridge(), &SubBridge::sig_showToast);
    if (privacy)
        bridge()->openPrivacyPolicy();
    else
        bridge()->openUserAgreement();
    // Taken out before the comparison, because a failing QCOMPARE returns from the function at
    // once.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(toasts(toast), QStringList{"The agreement pages are not available in this version yet"});
}

// A click on the window's background starts no window move (one the window
// manager would keep up after the release); a press that moves does.
void TestAccountWindow::onlyADragMovesTheWindow()
{
    openAt(1);
    QVERIFY(QTest::qWaitForWindowExposed(account()));
    QObject* area = account()->findChild<QObject*>(QStringLiteral("moveArea"));
    QVERIFY(area);
    // A point 8 pixels from the left edge at half height, on the background beside the pages'
    // controls.
    const QPoint margin(8, account()->height() / 2);
    QTest::mouseClick(account(), Qt::LeftButton, {}, margin);
    QCOMPARE(area->property("movesStarted").toInt(), 0);
    QTest::mousePress(account(), Qt::LeftButton, {}, margin);
    // Built by hand to say exactly what a drag looks like: no button changed in this event, but
    // the left one is held down.
    QMouseEvent move(QEvent::MouseMove, margin + QPoint(0, 20), account()->mapToGlobal(margin + QPoint(0, 20)),
                     Qt::NoButton, Qt::LeftButton, {});
    QGuiApplication::sendEvent(account(), &move);
    QTest::mouseRelease(account(), Qt::LeftButton, {}, margin + QPoint(0, 20));
    // The click before added nothing, so the one move counted comes from the 20 pixels dragged
    // with the button down.
    QCOMPARE(area->property("movesStarted").toInt(), 1);
}

// The stand-in provider page redirects: the first time with an error (the
// page loads again), then with a token that signs in.
void TestAccountWindow::providerThroughPage()
{
    const QString base = m_server->baseUrl();
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // These are the settings of login type 6, which is started below. They point at the test's own
    // server, whose address differs from test to test.
    config->setLayerValue("provider/facebook/authUrl", base + "/auth");
    config->setLayerValue("provider/facebook/clientId", "client-1");
    config->setLayerValue("provider/facebook/redirectUrl", base + "/done");
    int visits = 0;
    m_server->setResponder("GET", "/auth", [&visits](const HttpTestServer::Request&) {
        HttpTestServer::Reply reply;
        ++visits;
        // The first visit ends in an error, the second in a token, so a sign-in can succeed only
        // if the page is loaded again.
        const QByteArray fragment = visits == 1 ? "error=denied" : "access_token=fb-token";
        // The script does what a provider does: it reads the redirect address and the state from
        // the query and sends both back, with the answer behind the "#". Without the returned
        // state the token would not be taken.
        reply.body = "<html><body><script>var q = new URLSearchParams(location.search);"
                     " location.replace(q.get('redirect_uri') + '#" + fragment + "&state=' + q.get('state'));"
                     "</script></body></html>";
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("text/html"));
        return reply;
    });
    m_server->setJsonReply("GET", "/done", QJsonObject{});
    m_server->setJsonReply("POST", "/logister/api/login", tokensReply("r-fb", "t-fb"));
    QSignalSpy login(bridge(), &SubBridge::sig_login);
    bridge()->startProviderSignIn(6);
    QVERIFY(bridge()->providerWindow());
    // Up to 20 seconds, since a web page has to start, load twice and follow two redirects before
    // the sign-in request goes out.
    QVERIFY(login.wait(20000));
    QCOMPARE(visits, 2);
    QCOMPARE(bridge()->loginType(), 6);
    // The token from the address has to arrive in the request to the account service unchanged.
    QCOMPARE(plainBody(requestsTo(*m_server, "/logister/api/login").first()).value("accessToken"),
             QStringLiteral("fb-token"));
    QTRY_VERIFY(!bridge()->providerWindow());
}

void TestAccountWindow::refusalIsShownAsPlainWords_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("shape");   // %1: the words
    // The two shapes of a refusal: by HTTP status, and by "ok" false in an ordinary 200 answer.
    // Both must lead to the same shown words.
    QTest::newRow("401 with a message") << 401 << R"({"code":401,"message":%1})";
    QTest::newRow("ok false with a message") << 200 << R"({"ok":false,"message":%1})";
}

// A refusal's words show on the sign-in page as the plain words they are:
// markup shown as text (nothing fetched from the other host, no local
// picture drawn), control and direction characters gone, 300 characters.
void TestAccountWindow::refusalIsShownAsPlainWords()
{
    QFETCH(int, httpStatus);
    QFETCH(QString, shape);
    HttpTestServer other;
    QVERIFY(other.listen());
    // The picture's address has an answer ready, so a fetch would go through and be recorded.
    other.setReply("*", "/leak-img.png", HttpTestServer::Reply{});
    HttpTestServer::Reply refusal;
    refusal.status = httpStatus;
    // Writes the words as an array with one element and strips the brackets, which leaves a quoted
    // and escaped JSON string: ["a"] becomes "a". It can then be put into the shape as it is.
    const QByteArray words = QJsonDocument(QJsonArray{hostileWords(other)}).toJson(QJsonDocument::Compact);
    refusal.body = shape.arg(QString::fromUtf8(words.mid(1, words.size() - 2))).toUtf8();
    // A body that is not valid JSON would lead to another error text; this catches a mistake in
    // the test's own data first.
    QVERIFY(QJsonDocument::fromJson(refusal.body).isObject());
    m_server->setReply("POST", "/logister/api/login", refusal);
    openAt(1);
    QVERIFY(QTest::qWaitForWindowExposed(account()));
    QObject* login = page("loginPage");
    login->setProperty("account", QStringLiteral("ann@example.com"));
    login->setProperty("password", QStringLiteral("secret-1"));
    QQuickItem* loginError = findItem(account()->contentItem(), "loginError");
    QVERIFY(loginError);
    QSignalSpy fetched(&other, &HttpTestServer::requestReceived);
    QVERIFY(click("loginButton"));
    QTRY_VERIFY_WITH_TIMEOUT(loginError->isVisible(), 10000);
    QCOMPARE(loginError->property("text").toString(), shownWords(other));
    QCOMPARE(loginError->property("textFormat").toInt(), 0);   // Text.PlainText
    // drawn: nothing of its markup is fetched
    QVERIFY(!account()->grabWindow().isNull());
    QVERIFY(!fetched.wait(1500));
    // The spy sees requests from the click onwards; the server's own list also covers any that
    // came before.
    QVERIFY(other.requests().isEmpty());
}

// The notice of a saved sign-in the service could not serve (503, its
// message with markup) shows on the sign-in page as plain words.
void TestAccountWindow::savedSignInNoticeIsShownAsPlainWords()
{
    HttpTestServer other;
    QVERIFY(other.listen());
    HttpTestServer::Reply down;
    down.status = 503;
    down.body = QJsonDocument(QJsonObject{{"ok", false}, {"code", 503}, {"message", hostileWords(other)}}).toJson();
    m_server->setReply("POST", "/logister/api/login", down);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setValue("userAlreadyLogged", 0);
    // Retries follow each other after 50 ms, so the manager gives up and sends its notice well
    // within the 30 seconds allowed.
    config->setValue("signInRetryMs", 50);
    RecentLoginRecord record;
    record.account = "ann@example.com";
    record.password = "secret";
    record.token = "old-token";
    record.loginType = 2;
    // The record is what tryAutoLogin() starts from, so it has to be stored before the manager
    // runs.
    QVERIFY(record.write());
    // Runs on any way out, including a failed check, so no later test finds the record or the
    // short retry. It is declared before the manager and therefore runs after the manager is
    // destroyed.
    auto cleanup = qScopeGuard([config] {
        config->setValue("signInRetryMs", QVariant());
        RecentLoginRecord::clear();
    });
    std::unique_ptr<KLLoginMgr> mgr(new KLLoginMgr);
    // Connected before the attempt starts; a notice sent earlier would not reach the bridge or the
    // page.
    host()->connectLoginMgr(mgr.get());
    QSignalSpy notice(bridge(), &SubBridge::accountNotice);
    QSignalSpy fetched(&other, &HttpTestServer::requestReceived);
    mgr->tryAutoLogin();
    QTRY_COMPARE_WITH_TIMEOUT(notice.count(), 1, 30000);
    // The limit of 300 characters applies to the service's words, not to the whole sentence they
    // are put into, so the notice itself is longer.
    const QString expected = KLLoginMgr::tr("cut_SavedSignInNotAnswered").arg(shownWords(other));
    QCOMPARE(notice.first().at(2).toString(), expected);
    // The manager keeps the same cleaned text that it sent out, so reading it later gives nothing
    // else.
    QCOMPARE(mgr->lastNotice(), expected);
    // the page the notice filled, as the window shows it
    account()->show();
    QVERIFY(QTest::qWaitForWindowExposed(account()));
    QTRY_COMPARE(currentIndex(), 1);
    QQuickItem* loginError = findItem(account()->contentItem(), "loginError");
    QVERIFY(loginError);
    QTRY_VERIFY(loginError->isVisible());
    QCOMPARE(loginError->property("text").toString(), expected);
    QCOMPARE(loginError->property("textFormat").toInt(), 0);   // Text.PlainText
    QVERIFY(!account()->grabWindow().isNull());
    QVERIFY(!fetched.wait(1500));
    QVERIFY(other.requests().isEmpty());
    host()->hideAccountWindow();
}

// The account's name in the user-centre pop-up is plain words: its markup
// shown as text and nothing fetched for it, controls gone, 300 characters.
void TestAccountWindow::userCentreNameIsShownAsPlainWords()
{
    HttpTestServer other;
    QVERIFY(other.listen());
    // The override and the control character stand between "Nick" and a blank. Both vanish and the
    // one blank stays, as the expected text below has it.
    const QString name = QStringLiteral("<img src=\"%1/leak-img.png?secret=1\">Nick\u202E\x07 <b>bold</b> ")
                             .arg(other.baseUrl()) + QString(400, QLatin1Char('N'));
    const QString shown = (QStringLiteral("<img src=\"%1/leak-img.png?secret=1\">Nick <b>bold</b> ")
                               .arg(other.baseUrl()) + QString(400, QLatin1Char('N'))).left(300);
    m_server->setJsonReply("GET", "/user/getInfo", QJsonObject{{"ok", true}, {"data", QJsonObject{{"name", name}}}});
    // As a visitor the pop-up would show "Log in / Sign up" in place of any name.
    bridge()->setVisitor(false);
    // The pop-up and the visitor state are shared with other tests, so they are put back even when
    // a check fails halfway.
    auto restore = qScopeGuard([this] {
        host()->userInfoWindow()->hide();
        bridge()->setVisitor(true);
    });
    QSignalSpy fetched(&other, &HttpTestServer::requestReceived);
    QObject* panel = popup();
    // Set to false so that its change to true shows that the answer requested by showing the
    // pop-up has been taken in.
    panel->setProperty("login", false);
    host()->showUserInfo();
    auto* view = qobject_cast<QQuickView*>(host()->userInfoWindow());
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(panel->property("login").toBool());
    QCOMPARE(panel->property("username").toString(), shown);
    QQuickItem* userName = findItem(view->rootObject(), "userName");
    QVERIFY(userName);
    // The property of the page and the text of the item that draws it are checked separately,
    // since a binding between them could still change the text.
    QCOMPARE(userName->property("text").toString(), shown);
    QCOMPARE(userName->property("textFormat").toInt(), 0);   // Text.PlainText
    QVERIFY(!view->grabWindow().isNull());
    QVERIFY(!fetched.wait(1500));
    QVERIFY(other.requests().isEmpty());
}

// Both classes with Q_OBJECT are defined in this .cpp, so the generated .moc has to be included
// after them; without it their meta-objects would be missing when the program is linked.
FERROW_TEST_MAIN(TestAccountWindow)
#include "tst_accountwindow.moc"
