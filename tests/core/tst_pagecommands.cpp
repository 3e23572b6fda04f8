// The page command dispatch on a real root frame: its canvas manager and main
// window (whose home page loads: xvfb), local projects in real SQLite files,
// the request cipher checked against libcrypto.

#include "cglobalnotifycenter.h"
#include "commonmanager.h"
#include "cprojectsqliteoperator.h"
#include "klbeginner.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsavedialog.h"
#include "klwebcommgr.h"
#include "localprojectdb.h"
#include "localrows.h"
#include "opensslaes.h"
#include "pagerecorder.h"
#include "qmlregistration.h"
#include "sentmessages.h"
#include "testmain.h"
#include "webtest.h"

#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klkeysettings.h"
#include "klwebcommon.h"
#include "klwebengine.h"

#include <QLoggingCategory>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWebEngineView>
#include <memory>

using namespace WebTest;

namespace {

struct Command
{
    QString method;
    QString payload;
};

Command cmd(const QString& method, const QString& payload = QString())
{
    return Command{method, payload};
}

QString json(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject objectOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

KLMainFrame* frame()
{
    return KLMainFrame::instance();
}

KLMainWindow* window()
{
    return frame()->mainWindow();
}

KLCanvasCommon* loader()
{
    return window()->canvasCommon();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A local row in the signed-in account's database.
bool insertLocalRow(const QString& name, const QString& file, const QString& time, bool encrypted)
{
    if (!FileUtil::isDirExist(LocalProjectDb::accountFolder()) && !FileUtil::createDir(LocalProjectDb::accountFolder()))
        return false;
    return insertLocalProjectRow(LocalProjectDb::databasePath(), name, file, time, encrypted);
}

// Log lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) { s_lines << text; }
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

QStringList LogCapture::s_lines;

}

Q_DECLARE_METATYPE(QList<Command>)

class TestPageCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void makeStartedFlagDecidesHowTheKeptProjectReopens_data();
    void makeStartedFlagDecidesHowTheKeptProjectReopens();
    void messageBoxShowsOnlyForTypesOneAndTwo_data();
    void messageBoxShowsOnlyForTypesOneAndTwo();
    void localProjectsComeFromTheDatabaseRows_data();
    void localProjectsComeFromTheDatabaseRows();
    void skipGuideStepsRunInOrder_data();
    void skipGuideStepsRunInOrder();
    void enciphersUnderTheRequestKeyAndBack_data();
    void enciphersUnderTheRequestKeyAndBack();
    void undecipherableTextIsAnsweredEmpty_data();
    void undecipherableTextIsAnsweredEmpty();
    void unknownCommandChangesNothing_data();
    void unknownCommandChangesNothing();
    void saveCommandRunsTheSaveOnce_data();
    void saveCommandRunsTheSaveOnce();
    void configValueAnswersOneMemberNamedByTheKey_data();
    void configValueAnswersOneMemberNamedByTheKey();
    void machineListAnswersOneObjectPerMachine();
    void canvasNeedSaveReachesTheLoader_data();
    void canvasNeedSaveReachesTheLoader();
    void webViewCommandsAddressThePopupByPageName();
    void logLineHoldsNoControlCharactersAndIsBounded_data();
    void logLineHoldsNoControlCharactersAndIsBounded();
    void oversizedOrDeepPayloadsAreRefused_data();
    void oversizedOrDeepPayloadsAreRefused();
    void repliesToAGonePageAreSkipped_data();
    void repliesToAGonePageAreSkipped();

private:
    void run(const QList<Command>& commands, QPointer<KLWebCommon> page = nullptr)
    {
        for (const Command& c : commands)
            m_hub->_recvFromJs(c.method, c.payload, page);
    }
    void send(const QString& method, const QString& payload, QPointer<KLWebCommon> page = nullptr)
    {
        m_hub->_recvFromJs(method, payload, page);
    }

    std::unique_ptr<KLWebComMgr> m_hub;
    std::unique_ptr<KLWebCommon> m_page;
    std::unique_ptr<QSignalSpy> m_sent;
};

void TestPageCommands::initTestCase()
{
    // Some checks read the program's category lines, off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("ferrow.app.debug=true"));
    useBuiltWebFolder();
    qApp->setQuitOnLastWindowClosed(false);
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    Kalvo::registerQmlTypes();
    frame()->init(nullptr, QStringLiteral("Plotvane_en_US"), false);
    QVERIFY(frame()->canvasMgr());
    QVERIFY(window());
    QVERIFY(loader());
}

void TestPageCommands::init()
{
    // A hub of the test's own: its make-started flag starts false.
    m_hub = std::make_unique<KLWebComMgr>();
    m_page = std::make_unique<KLWebCommon>();
    m_sent = std::make_unique<QSignalSpy>(frame(), &KLMainFrame::sig_sendToPage);
}

void TestPageCommands::cleanup()
{
    m_sent.reset();
    m_page.reset();
    m_hub.reset();
    Common::Instance()->setQuitGuide(false);
}

// A kept project request is replayed by "replaceCanvas": as a make request
// exactly when the last project command was a make command.
void TestPageCommands::makeStartedFlagDecidesHowTheKeptProjectReopens_data()
{
    const QString edit = json({{"fileKey", "cloud/edit"}, {"id", "11"}, {"name", "Edited"}, {"type", 1}});
    const QString make = json({{"fileKey", "cloud/make"}, {"id", "12"}, {"name", "Made"}, {"type", 1},
                               {"reportInfo", "{}"}});
    QTest::addColumn<QList<Command>>("commands");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("replay");   // "edit", "make" or "none"

    QTest::newRow("at start") << QList<Command>{} << "0" << false << "edit";
    QTest::newRow("make button") << QList<Command>{cmd("makeBtnClick")} << "0" << true << "make";
    QTest::newRow("make project") << QList<Command>{cmd("makeProject", make)} << "0" << true << "make";
    QTest::newRow("edit project") << QList<Command>{cmd("editProject", edit)} << "0" << false << "edit";
    QTest::newRow("make, then edit") << QList<Command>{cmd("makeBtnClick"), cmd("editProject", edit)} << "0"
                                     << false << "edit";
    QTest::newRow("edit, then make project")
        << QList<Command>{cmd("editProject", edit), cmd("makeProject", make)} << "0" << true << "make";
    QTest::newRow("a replay leaves the flag") << QList<Command>{cmd("makeBtnClick"), cmd("replaceCanvas", "0")}
                                              << "0" << true << "make";
    QTest::newRow("any text but 1 reads the flag") << QList<Command>{cmd("makeBtnClick")} << "yes" << true
                                                   << "make";
    QTest::newRow("1 starts afresh whatever the flag") << QList<Command>{cmd("makeBtnClick")} << "1" << true
                                                       << "none";
    QTest::newRow("a payload that is no object still sets it")
        << QList<Command>{cmd("makeProject", "[1, 2]")} << "0" << true << "make";
}

void TestPageCommands::makeStartedFlagDecidesHowTheKeptProjectReopens()
{
    QFETCH(QList<Command>, commands);
    QFETCH(QString, replace);
    QFETCH(bool, started);
    QFETCH(QString, replay);

    // While quitting the guide every project request waits for the page's consent.
    Common::Instance()->setQuitGuide(true);
    loader()->editProject(QStringLiteral("cloud/kept"), QStringLiteral("10"), QStringLiteral("Kept"),
                          ProjectTypeOwnNames);
    run(commands);
    QCOMPARE(m_hub->makeStarted(), started);
    QVERIFY(!loader()->pendingOpen().isEmpty());

    Common::Instance()->setQuitGuide(false);
    send(QStringLiteral("replaceCanvas"), replace);
    QCOMPARE(m_hub->makeStarted(), started);
    if (replay == QLatin1String("none")) {
        QVERIFY(!loader()->pendingOpen().isEmpty());
        return;
    }
    QVERIFY(loader()->pendingOpen().isEmpty());
    QCOMPARE(loader()->isEditProject(), replay == QLatin1String("edit"));
}

void TestPageCommands::messageBoxShowsOnlyForTypesOneAndTwo_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("shown");
    QTest::newRow("type 1") << R"({"type":1,"contentText":"one"})" << true;
    QTest::newRow("type 2") << R"({"type":2,"contentText":"two"})" << true;
    QTest::newRow("type 0") << R"({"type":0})" << false;
    QTest::newRow("type 3") << R"({"type":3})" << false;
    QTest::newRow("no type") << R"({"contentText":"none"})" << false;
    QTest::newRow("type as text") << R"({"type":"1"})" << false;
    QTest::newRow("type as fraction") << R"({"type":1.5})" << false;
    QTest::newRow("not an object") << "1" << false;
}

void TestPageCommands::messageBoxShowsOnlyForTypesOneAndTwo()
{
    QFETCH(QString, payload);
    QFETCH(bool, shown);
    const QString before = QStringLiteral(R"({"type":1,"contentText":"before"})");
    window()->showMsgBox(before);
    window()->showMsgBox(before);   // the box exists now; this one shows it at once
    QVERIFY(window()->msgBoxMask());
    QVERIFY(!window()->msgBoxMask()->isHidden());

    send(QStringLiteral("showMsgBox"), payload);
    QCOMPARE(window()->lastMsgBoxJson(), shown ? payload : before);
    QCOMPARE(window()->msgBoxMask()->isHidden(), !shown);
    window()->hideMsgBoxMask();
}

void TestPageCommands::localProjectsComeFromTheDatabaseRows_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QList<QStringList>>("rows");   // name, file, time, encrypted ("1"/"0")
    QTest::addColumn<QStringList>("names");         // expected order
    QTest::newRow("no database") << "nobody@example.com" << QList<QStringList>{} << QStringList{};
    QTest::newRow("one row") << "one@example.com"
                             << QList<QStringList>{{"Box", "/p/box.json", "2024-05-01 10:00:00.000", "1"}}
                             << QStringList{"Box"};
    QTest::newRow("newest first, plain and enciphered")
        << "two@example.com"
        << QList<QStringList>{{"Old", "/p/old.json", "2023-01-01 08:00:00.000", "0"},
                              {"New \"quoted\" ü", "/p/new.json", "2024-06-01 09:30:00.000", "1"}}
        << QStringList{"New \"quoted\" ü", "Old"};
}

void TestPageCommands::localProjectsComeFromTheDatabaseRows()
{
    QFETCH(QString, account);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, names);
    Kalvo::KLAccountManager::Instance()->setAccount(account);
    for (const QStringList& row : rows)
        QVERIFY(insertLocalRow(row.at(0), row.at(1), row.at(2), row.at(3) == QLatin1String("1")));

    QSignalSpy replies(m_page.get(), &KLWebCommon::sigQueryLocalDbLocalProject);
    send(QStringLiteral("queryLocalDbLocalProject"), QString(), m_page.get());
    QCOMPARE(replies.count(), 1);
    const QJsonArray data = objectOf(replies.at(0).at(0).toString()).value("data").toArray();
    QCOMPARE(data.size(), names.size());
    for (int i = 0; i < data.size(); ++i) {
        const QJsonObject project = data.at(i).toObject();
        const QString name = names.at(i);
        QStringList row;
        for (const QStringList& candidate : rows) {
            if (candidate.at(0) == name)
                row = candidate;
        }
        QCOMPARE(project.value("projectName").toString(), name);
        QCOMPARE(project.value("localName").toString(), name);
        QCOMPARE(project.value("fileKey").toString(), row.at(1));
        QCOMPARE(project.value("updateTime").toString(), row.at(2));
        QCOMPARE(project.value("isEncrypt"), QJsonValue(row.at(3) == QLatin1String("1")));
        QCOMPARE(project.value("imageBytes").toString(), QStringLiteral("data:image/png;base64,iVBORw0KGgo="));
        QVERIFY(!project.value("id").toString().isEmpty());
        QCOMPARE(project.keys().size(), 7);
    }
    Kalvo::KLAccountManager::Instance()->setAccount(QString());
}

// Each step of the guide skip is seen by a listener; the state the later
// steps change is still unchanged when the earlier ones run.
void TestPageCommands::skipGuideStepsRunInOrder_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("guiding");        // Common's guide flag at that step
    QTest::addColumn<bool>("titleBar");       // the window's title bar enabled at that step
    QTest::addColumn<bool>("guideSetting");   // the beginner-guide setting at that step
    QTest::newRow("overlay off") << "overlay" << 0 << true << false << true;
    QTest::newRow("page guide off") << "page guide" << 1 << false << false << true;
    QTest::newRow("device connection hidden") << "hide device" << 2 << false << false << true;
    QTest::newRow("main page told") << "stop guide" << 3 << false << false << true;
}

void TestPageCommands::skipGuideStepsRunInOrder()
{
    QFETCH(QString, step);
    QFETCH(int, position);
    QFETCH(bool, guiding);
    QFETCH(bool, titleBar);
    QFETCH(bool, guideSetting);

    KLWebCommon* global = CommonManager::globalWebCommon();
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setBeginnerGuide(1);
    Common::Instance()->setGuideing(true);
    global->setGuideOverlay(true);
    m_page->setGuide(true, true);
    window()->setTitleBarEnabled(false);
    QPointer<Kalvo::KLBeginner> overlay = Kalvo::KLBeginner::instance();

    struct Seen
    {
        QString step;
        bool guiding;
        bool titleBar;
        bool guideSetting;
    };
    QList<Seen> seen;
    auto note = [&](const QString& name) {
        seen.append(Seen{name, Common::Instance()->getGuideing(), window()->titleBarEnabled(),
                         config->isBeginnerGuide()});
    };
    QObject context;
    connect(global, &KLWebCommon::guideOverlayChanged, &context, [&] { note("overlay"); });
    connect(m_page.get(), &KLWebCommon::guideChanged, &context, [&] { note("page guide"); });
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideDeviceConnect, &context,
            [&] { note("hide device"); });
    connect(frame(), &KLMainFrame::sig_sendToPage, &context, [&](const QString& page, const QString& method) {
        if (page == QLatin1String("MainPage") && method == QLatin1String("stopGuideToMainPage"))
            note("stop guide");
    });

    send(QStringLiteral("skipGuide"), QString(), m_page.get());

    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.at(position).step, step);
    QCOMPARE(seen.at(position).guiding, guiding);
    QCOMPARE(seen.at(position).titleBar, titleBar);
    QCOMPARE(seen.at(position).guideSetting, guideSetting);
    // After the last step.
    QVERIFY(!global->guideOverlay());
    QVERIFY(!m_page->guide());
    QVERIFY(!m_page->guideFlag2());
    QVERIFY(!Common::Instance()->getGuideing());
    QVERIFY(window()->titleBarEnabled());
    QVERIFY(!config->isBeginnerGuide());
    QTRY_VERIFY(!overlay);
}

void TestPageCommands::enciphersUnderTheRequestKeyAndBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");   // empty: the built-in default
    QTest::newRow("ascii") << R"({"account":"a@b.c","pwd":"x"})" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one whole block") << "0123456789abcdef" << "";
    QTest::newRow("unicode") << QStringLiteral("标题 ü 😀") << "";
    QTest::newRow("long") << QString(5000, QLatin1Char('z')) << "";
    QTest::newRow("key from the setting") << "hello" << "Zq8#kd02LmXy71aB";
}

void TestPageCommands::enciphersUnderTheRequestKeyAndBack()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QSettings keys(KLKeySettings::filePath(), QSettings::IniFormat);
    if (key.isEmpty())
        keys.remove(QStringLiteral("cipher/requestKey"));
    else
        keys.setValue(QStringLiteral("cipher/requestKey"), key);
    keys.sync();
    QCOMPARE(KLKeySettings::requestKey(), key.isEmpty() ? QByteArray("m2dj8fkwoq5hzy&p") : key.toLatin1());

    send(QStringLiteral("encryptRequest"), text, m_page.get());
    const QStringList enciphered = sentPayloads(*m_sent, QStringLiteral("enRequest"));
    QCOMPARE(enciphered.size(), 1);
    const QByteArray cipher = QByteArray::fromBase64(enciphered.at(0).toLatin1());
    QCOMPARE(cipher.size() % 16, 0);
    QCOMPARE(evp(cipher, KLKeySettings::requestKey(), KLKeySettings::requestIv(), false), text.toUtf8());

    send(QStringLiteral("decryptResponse"), enciphered.at(0), m_page.get());
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("deRespone")), QStringList{text});
    keys.remove(QStringLiteral("cipher/requestKey"));
}

void TestPageCommands::undecipherableTextIsAnsweredEmpty_data()
{
    const QByteArray key = KLKeySettings::requestKey();
    const QByteArray iv = KLKeySettings::requestIv();
    // Two blocks, 13 bytes of padding; changing the first block's last byte
    // turns the padding count into 0x20.
    QByteArray badPadding = evp("0123456789abcdefXYZ", key, iv, true);
    badPadding[15] = char(badPadding.at(15) ^ (0x0d ^ 0x20));
    QTest::addColumn<QString>("text");
    QTest::newRow("not base64") << "%%% not base64 %%%";
    QTest::newRow("empty") << "";
    QTest::newRow("not whole blocks") << QString::fromLatin1(QByteArray(15, 'a').toBase64());
    QTest::newRow("bad padding") << QString::fromLatin1(badPadding.toBase64());
    // One block with no padding of its own: the first block of a longer
    // cipher text deciphers to its plain block alone.
    QTest::newRow("no padding") << QString::fromLatin1(evp("0123456789abcdef", key, iv, true).left(16).toBase64());
    QTest::newRow("padding count not repeated")
        << QString::fromLatin1(evp("0123456789abcd\x05\x03", key, iv, true).left(16).toBase64());
    QTest::newRow("not utf-8") << QString::fromLatin1(evp("\xff\xfe\xfd", key, iv, true).toBase64());
}

void TestPageCommands::undecipherableTextIsAnsweredEmpty()
{
    QFETCH(QString, text);
    send(QStringLiteral("decryptResponse"), text, m_page.get());
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("deRespone")), QStringList{QString()});
}

void TestPageCommands::unknownCommandChangesNothing_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("other case") << "makebtnclick";
    QTest::newRow("capitalised") << "MakeBtnClick";
    QTest::newRow("trailing space") << "editProject ";
    QTest::newRow("empty") << "";
    QTest::newRow("a reply name") << "onGetConfigValue";
    QTest::newRow("near a known name") << "setConfigValues";
}

void TestPageCommands::unknownCommandChangesNothing()
{
    QFETCH(QString, method);
    send(QStringLiteral("makeBtnClick"), QString());
    QVERIFY(m_hub->makeStarted());
    const QByteArray config = readFile(Kalvo::KLConfigManager::instance()->filePath());
    m_sent->clear();
    PageRecorder page(m_page.get());
    const QVariantMap pending = loader()->pendingOpen();

    send(method, json({{"key", "unknownKey"}, {"value", "1"}, {"type", 1}, {"fileKey", "x"}}), m_page.get());
    QVERIFY(m_hub->makeStarted());
    QCOMPARE(m_sent->count(), 0);
    QCOMPARE(page.messages().size(), 0);
    QCOMPARE(readFile(Kalvo::KLConfigManager::instance()->filePath()), config);
    QCOMPARE(loader()->pendingOpen(), pending);
}

// The save entry opens the dialog once, whichever way the command arrives.
void TestPageCommands::saveCommandRunsTheSaveOnce_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    QTest::newRow("upper bar") << "showSaveProjectView" << R"({"type":1})";
    QTest::newRow("page asks") << "saveCanvas" << "1";
}

void TestPageCommands::saveCommandRunsTheSaveOnce()
{
    QFETCH(QString, method);
    QFETCH(QString, payload);
    KLCanvasMgr* canvas = frame()->canvasMgr();
    QVERIFY(canvas->projectName().isEmpty());

    send(method, payload, m_page.get());
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("showCanvas")).size(), 1);
    QPointer<KLSaveDialog> dialog = canvas->saveDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isHidden());
    emit dialog->closeMainWindow();

    // Through the process-wide page object: only a hub routes it to the save,
    // and only the frame's hub is alive now.
    m_hub.reset();
    m_sent->clear();
    CommonManager::globalWebCommon()->sendMsg(method, payload);
    QCOMPARE(sentPayloads(*m_sent, QStringLiteral("showCanvas")).size(), frame()->webComMgr() ? 1 : 0);
    if (KLSaveDialog* again = canvas->saveDialog())
        emit again->closeMainWindow();
}

void TestPageCommands::configValueAnswersOneMemberNamedByTheKey_data()
{
    QTest::addColumn<QString>("stored");   // set first through "setConfigValue" unless empty
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answer");
    QTest::newRow("a stored text") << "on" << "pageFlag" << "on";
    QTest::newRow("unicode value") << "标题" << "pageTitle" << "标题";
    QTest::newRow("never stored") << "" << "neverStored" << "";
    QTest::newRow("no key") << "" << "" << "";
}

void TestPageCommands::configValueAnswersOneMemberNamedByTheKey()
{
    QFETCH(QString, stored);
    QFETCH(QString, key);
    QFETCH(QString, answer);
    if (!stored.isEmpty())
        send(QStringLiteral("setConfigValue"), json({{"key", key}, {"value", stored}}));
    PageRecorder page(m_page.get());
    send(QStringLiteral("getConfigValue"), json({{"key", key}}), m_page.get());
    const QStringList replies = page.payloads(QStringLiteral("onGetConfigValue"));
    QCOMPARE(replies.size(), 1);
    const QJsonObject reply = objectOf(replies.at(0));
    QCOMPARE(reply.keys(), QStringList{key});
    QCOMPARE(reply.value(key), QJsonValue(answer));
}

void TestPageCommands::machineListAnswersOneObjectPerMachine()
{
    Kalvo::KL_DEVICE_DATA first;
    first.id = 4;
    first.typeName = QStringLiteral("M916");
    first.series = QStringLiteral("Notch Mini");
    first.maker = QStringLiteral("kalv");
    first.sn = QStringLiteral("SN1");
    first.vendorId = qint16(0x8086);   // above 0x7fff: still a positive id
    first.productId = qint16(0x0483);
    first.address = QStringLiteral("AA:BB");
    first.firmwareVersion = QStringLiteral("1.2.3");
    first.imageUrl = QStringLiteral("https://img/m916.png");
    Kalvo::KL_DEVICE_DATA second;
    second.id = 9;
    second.typeName = QStringLiteral("T8X");
    Common::Instance()->setDevicesData({first, second});

    PageRecorder page(m_page.get());
    send(QStringLiteral("getDevicesData"), QString(), m_page.get());
    const QStringList replies = page.payloads(QStringLiteral("onGetDevicesData"));
    QCOMPARE(replies.size(), 1);
    const QJsonArray data = objectOf(replies.at(0)).value("data").toArray();
    QCOMPARE(data.size(), 2);
    const QJsonObject expected{{"id", 4},           {"localName", "M916"}, {"maker", "kalv"},
                               {"serieId", 4},      {"series", "Notch Mini"}, {"sn", "SN1"},
                               {"type", "M916"},    {"pid", 0x0483},       {"vid", 0x8086},
                               {"address", "AA:BB"}, {"firmwareVer", "1.2.3"},
                               {"imgFileUrl", "https://img/m916.png"}};
    QCOMPARE(data.at(0).toObject(), expected);
    QCOMPARE(data.at(1).toObject().value("type").toString(), QStringLiteral("T8X"));
    Common::Instance()->setDevicesData({});
}

void TestPageCommands::canvasNeedSaveReachesTheLoader_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("needSave");
    QTest::newRow("true") << R"({"needSave":true})" << true;
    QTest::newRow("false") << R"({"needSave":false})" << false;
    QTest::newRow("missing") << R"({})" << false;
    QTest::newRow("a text is no bool") << R"({"needSave":"true"})" << false;
}

void TestPageCommands::canvasNeedSaveReachesTheLoader()
{
    QFETCH(QString, payload);
    QFETCH(bool, needSave);
    loader()->setCanvasNeedSave(!needSave);
    send(QStringLiteral("canvasNeedSave"), payload);
    QCOMPARE(loader()->canvasNeedSave(), needSave);
}

void TestPageCommands::webViewCommandsAddressThePopupByPageName()
{
    const QString key = KLMainFrame::webPageUrl() + QStringLiteral("?page=CommandView");
    send(QStringLiteral("showWebView"),
         json({{"page", "CommandView"}, {"x", 30}, {"y", 40}, {"width", 400}, {"height", 300}, {"webWidth", 360},
               {"webHeight", 200}, {"id", "open"}, {"data", "{}"}, {"isToast", false}}));
    KLWebCommon* page = KLWebEngine::install()->getWebCommon(key);
    QVERIFY(page);
    QWebEngineView* view = KLWebEngine::install()->getWebEngineView(page);
    QVERIFY(view);
    QPointer<QWidget> container = view->parentWidget();
    QVERIFY(container);
    QCOMPARE(container->geometry(), QRect(30, 40, 400, 300));
    QCOMPARE(view->geometry(), QRect(20, 50, 360, 200));
    QTRY_VERIFY_WITH_TIMEOUT(!container->isHidden(), 20000);

    send(QStringLiteral("resizeSettingView"),
         json({{"page", "CommandView"}, {"width", 500}, {"height", 420}, {"webWidth", 480}, {"webHeight", 400}}));
    QCOMPARE(container->size(), QSize(500, 420));
    QCOMPARE(view->size(), QSize(480, 400));

    send(QStringLiteral("hideWebView"), json({{"page", "OtherView"}}));
    QVERIFY(!container->isHidden());
    send(QStringLiteral("hideWebView"), json({{"page", "CommandView"}}));
    QVERIFY(container->isHidden());
    window()->closeWebPopup(key);
}

void TestPageCommands::logLineHoldsNoControlCharactersAndIsBounded_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("line");   // empty: only the bounds are checked
    QTest::newRow("plain") << "click" << "make button" << "click: make button";
    QTest::newRow("line breaks") << "a\nb" << "c\r\nd" << "a b: c  d";
    QTest::newRow("terminal escapes") << "k" << "\x1b[31mred\x7f\u0085" << "k:  [31mred  ";
    QTest::newRow("huge data") << "k" << QString(1000000, QLatin1Char('x')) << "";
    QTest::newRow("huge key") << QString(100000, QLatin1Char('y')) << "d" << "";
}

void TestPageCommands::logLineHoldsNoControlCharactersAndIsBounded()
{
    QFETCH(QString, key);
    QFETCH(QString, data);
    QFETCH(QString, line);
    QStringList lines;
    {
        LogCapture capture;
        send(QStringLiteral("log"), json({{"key", key}, {"data", data}}));
        lines = capture.lines();
    }
    QCOMPARE(lines.size(), 1);
    if (!line.isEmpty())
        QCOMPARE(lines.at(0), line);
    QVERIFY(lines.at(0).size() < 5000);
    for (const QChar ch : lines.at(0))
        QVERIFY(ch.category() != QChar::Other_Control);
}

void TestPageCommands::oversizedOrDeepPayloadsAreRefused_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("payload");
    const QString big = QString(5 * 1024 * 1024, QLatin1Char('v'));
    QTest::newRow("oversized config value") << "setConfigValue" << json({{"key", "bigValue"}, {"value", big}});
    QTest::newRow("deep nesting") << "setConfigValue"
                                  << R"({"key":"deepValue","value":"v","x":)" + QString(200000, QLatin1Char('['));
    QTest::newRow("oversized project") << "makeProject" << json({{"fileKey", big}});
    QTest::newRow("oversized text") << "encryptRequest" << QString(17 * 1024 * 1024, QLatin1Char('t'));
}

void TestPageCommands::oversizedOrDeepPayloadsAreRefused()
{
    QFETCH(QString, method);
    QFETCH(QString, payload);
    const QByteArray config = readFile(Kalvo::KLConfigManager::instance()->filePath());
    send(method, payload, m_page.get());
    QCOMPARE(readFile(Kalvo::KLConfigManager::instance()->filePath()), config);
    QVERIFY(!m_hub->makeStarted());
    QCOMPARE(m_sent->count(), 0);
}

void TestPageCommands::repliesToAGonePageAreSkipped_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("config value") << "getConfigValue";
    QTest::newRow("machines") << "getDevicesData";
    QTest::newRow("local projects") << "queryLocalDbLocalProject";
    QTest::newRow("canvas empty") << "canvasDataIsEmpty";
    QTest::newRow("skip guide") << "skipGuide";
    QTest::newRow("heartbeat") << "heartbeat";
}

void TestPageCommands::repliesToAGonePageAreSkipped()
{
    QFETCH(QString, method);
    QPointer<KLWebCommon> page = m_page.get();
    m_page.reset();
    QVERIFY(!page);
    // Nothing is left to answer; the command must not reach through the null page.
    send(method, json({{"key", "pageFlag"}}), page);
    QVERIFY(!page);
}

FERROW_TEST_MAIN(TestPageCommands)
#include "tst_pagecommands.moc"
