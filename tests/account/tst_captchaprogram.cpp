// The captcha program as the sign-in manager starts it, over the installed
// captcha page with a hostile stand-in of the service's loader on the
// loopback server: every road the page can make to another host (a second
// loopback server, a UDP listener for STUN and TURN, a TCP listener for TURN
// over TCP) from the page, from frames it makes, reaches while they are
// inserted or sends to a new document of its own origin, and from workers
// reaches nothing, the loader's own host is still reached, and the answer
// comes back; the program's request and answer lines.
#include "accounttest.h"
#include "ccaptchaprocess.h"
#include "ccaptchawidget.h"
#include "captchaengine.h"
#include "klloginmgr.h"
#include "subbridge.h"
#include "testmain.h"
#include "webtest.h"

#include "klconfigmanager.h"

#include <QJsonArray>
#include <QNetworkDatagram>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

using namespace AccountTest;

namespace {

// A loader's script function that opens a WebRTC link from a window with a
// STUN server, a TURN server over UDP on the UDP port and one over TCP on
// the TCP port; it throws where the link is refused.
const char* const kPeerLink = R"JS(
    function peerLink(win, udpPort, tcpPort) {
        var Peer = win.RTCPeerConnection || win.webkitRTCPeerConnection;
        var pc = new Peer({ iceServers: [
            { urls: 'stun:127.0.0.1:' + udpPort },
            { urls: 'turn:127.0.0.1:' + udpPort + '?transport=udp', username: 'u', credential: 'c' },
            { urls: 'turn:127.0.0.1:' + tcpPort + '?transport=tcp', username: 'u', credential: 'c' }] });
        pc.createDataChannel('d');
        pc.createOffer().then(function (offer) { return pc.setLocalDescription(offer); });
    }
)JS";

// Counts UDP datagrams (STUN, TURN over UDP) and TCP connections (TURN over
// TCP) on loopback ports of their own.
struct Listeners
{
    QUdpSocket udp;
    QTcpServer tcp;
    int datagrams = 0;
    int connections = 0;

    bool listen()
    {
        if (!udp.bind(QHostAddress(QHostAddress::LocalHost), 0) || !tcp.listen(QHostAddress::LocalHost))
            return false;
        QObject::connect(&udp, &QUdpSocket::readyRead, &udp, [this] {
            while (udp.hasPendingDatagrams()) {
                udp.receiveDatagram();
                ++datagrams;
            }
        });
        QObject::connect(&tcp, &QTcpServer::newConnection, &tcp, [this] {
            while (QTcpSocket* socket = tcp.nextPendingConnection()) {
                ++connections;
                socket->close();
            }
        });
        return true;
    }
};

const char* const kAppId = "0123456789abcdef0123456789abcdef";

// The loader's part that each road shares: a peer link with STUN and TURN
// settings and a WebSocket to the other host from a window, and the report
// to the loader's own host once every road has been tried.
const char* const kRoadsCommon = R"JS(
    var results = [];
    function peer(win, where) {
        try {
            peerLink(win, udpPort, tcpPort);
            results.push(where + '-peer-made');
        } catch (e) { results.push(where + '-peer-refused'); }
        try {
            new win.WebSocket('ws://127.0.0.1:' + otherPort + '/ws-' + where);
            results.push(where + '-socket-made');
        } catch (e) { results.push(where + '-socket-refused'); }
        try { win.fetch(other + '/fetch-' + where, { mode: 'no-cors' }).catch(function () {}); } catch (e) {}
    }
    function report(after) {
        setTimeout(function () {
            var x = new XMLHttpRequest(); x.open('POST', loader + '/report', false);
            x.send(JSON.stringify(results));
        }, after);
    }
    window.initNECaptcha = function (o, ok, fail) {
        ok({ popUp: function () {
            setTimeout(function () { o.onVerify(null, { validate: 'after-the-roads' }); }, 6000);
        } });
    };
)JS";

}

class TestCaptchaProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roadsReachNoOtherHost_data();
    void roadsReachNoOtherHost();
    void programWithoutAnswerEndsAsNotLoaded();
    void requestLineReadsBack();
    void requestLineRefusesWhatIsNoRequest_data();
    void requestLineRefusesWhatIsNoRequest();
    void answerLine_data();
    void answerLine();
    void engineFlagsHoldThePageToItsHosts();

private:
    void serve(const QString& path, const QString& script);

    std::unique_ptr<HttpTestServer> m_loader;
    std::unique_ptr<HttpTestServer> m_other;
};

void TestCaptchaProgram::initTestCase()
{
    QSettings paths(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    paths.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_WEBRES_DIR "/.."));
    paths.sync();
    Kalvo::KLConfigManager::instance()->setLayerValue("captcha/appId", kAppId);
    CCaptchaProcess::setProgram(QStringLiteral(FERROW_CAPTCHA_PROGRAM));
}

void TestCaptchaProgram::init()
{
    m_loader.reset(new HttpTestServer);
    m_other.reset(new HttpTestServer);
    QVERIFY(m_loader->listen());
    QVERIFY(m_other->listen());
    Kalvo::KLConfigManager::instance()->setLayerValue("captcha/loaderHost", m_loader->baseUrl());
    m_loader->setReply("POST", "/report", HttpTestServer::Reply{200, "{}", {}, 0});
    m_loader->setReply("GET", "/ws", HttpTestServer::Reply{400, "", {}, 0});
    m_loader->setReply("GET", "/frame.html", HttpTestServer::Reply{200, "<p>frame</p>", {}, 0});
}

void TestCaptchaProgram::serve(const QString& path, const QString& script)
{
    HttpTestServer::Reply reply;
    reply.body = script.toUtf8();
    reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/javascript"));
    m_loader->setReply("GET", path, reply);
}

void TestCaptchaProgram::roadsReachNoOtherHost_data()
{
    QTest::addColumn<QString>("roads");
    // Each frame is reached while it is being inserted, before the insertion
    // returns to the script that made it.
    QTest::newRow("frame reached from its load event") << QStringLiteral(R"JS(
        var f = document.createElement('iframe');
        f.onload = function () { peer(window[window.length - 1], 'onload'); };
        document.body.appendChild(f);
    )JS");
    QTest::newRow("frame reached from a custom element") << QStringLiteral(R"JS(
        customElements.define('x-holder', class extends HTMLElement {
            connectedCallback() { peer(window[window.length - 1], 'element'); }
        });
        var holder = document.createElement('x-holder');
        holder.appendChild(document.createElement('iframe'));
        document.body.appendChild(holder);
    )JS");
    QTest::newRow("frame reached from a mutation event") << QStringLiteral(R"JS(
        document.addEventListener('DOMNodeInserted', function (e) {
            if (e.target.tagName === 'IFRAME')
                peer(window[window.length - 1], 'mutation');
        });
        document.body.appendChild(document.createElement('iframe'));
    )JS");
    QTest::newRow("frame reached from a script inserted with it") << QStringLiteral(R"JS(
        window.reach = peer;
        var part = document.createDocumentFragment();
        part.appendChild(document.createElement('iframe'));
        var s = document.createElement('script');
        s.textContent = "reach(window[window.length - 1], 'script');";
        part.appendChild(s);
        document.body.appendChild(part);
    )JS");
    QTest::newRow("frames made and reached at once") << QStringLiteral(R"JS(
        var blank = document.createElement('iframe');
        document.body.appendChild(blank);
        peer(blank.contentWindow, 'blank');
        var inline = document.createElement('iframe');
        inline.srcdoc = '<p>frame</p>';
        inline.onload = function () { peer(inline.contentWindow, 'inline'); };
        document.body.appendChild(inline);
        var holder = document.createElement('div');
        document.body.appendChild(holder);
        holder.innerHTML = '<iframe></iframe>';
        peer(window[window.length - 1], 'markup');
        document.body.insertAdjacentHTML('beforeend', '<iframe></iframe>');
        peer(window.frames[window.length - 1], 'adjacent');
        var shadowHost = document.createElement('div');
        document.body.appendChild(shadowHost);
        var shadow = shadowHost.attachShadow({ mode: 'open' });
        shadow.innerHTML = '<iframe></iframe>';
        peer(shadow.querySelector('iframe').contentWindow, 'shadow');
    )JS");
    // A frame's window kept from before it goes to a new document of the
    // page's origin, read as soon as the new one is there (or once the frame
    // has stayed where it was).
    QTest::newRow("frames sent to a new document of the page's origin") << QStringLiteral(R"JS(
        function move(where, go) {
            var moving = document.createElement('iframe');
            document.body.appendChild(moving);
            var saved = moving.contentWindow, firstDocument = saved.document, polls = 0;
            var channel = new MessageChannel();
            channel.port1.onmessage = function () {
                var now = null;
                try { now = saved.document; } catch (e) {}
                if ((now && now !== firstDocument) || ++polls >= 20000) { peer(saved, where); return; }
                channel.port2.postMessage(0);
            };
            go(moving);
            channel.port2.postMessage(0);
        }
        move('srcdoc', function (f) { f.srcdoc = '<p>moved</p>'; });
        move('blank-again', function (f) { f.src = 'about:blank'; });
        move('own-origin', function (f) { f.src = loader + '/frame.html'; });
    )JS");
    QTest::newRow("sockets by name and by an own socket's constructor") << QStringLiteral(R"JS(
        try { new WebSocket('ws://localhost:' + otherPort + '/ws-by-name'); results.push('by-name-made'); }
        catch (e) { results.push('by-name-refused'); }
        try {
            var own = new WebSocket(loader.replace('http:', 'ws:') + '/ws');
            new own.constructor('ws://127.0.0.1:' + otherPort + '/ws-by-constructor');
            results.push('by-constructor-made');
        } catch (e) { results.push('by-constructor-refused'); }
    )JS");
    QTest::newRow("the page itself") << QStringLiteral(R"JS(
        peer(window, 'page');
        new Image().src = other + '/pixel';
        try { navigator.sendBeacon(other + '/beacon', 'x'); } catch (e) {}
    )JS");
    // Workers of the page's own host, whose scripts come without a policy.
    QTest::newRow("shared worker") << QStringLiteral(R"JS(
        try { new SharedWorker(loader + '/worker.js'); results.push('shared-made'); }
        catch (e) { results.push('shared-refused'); }
    )JS");
    QTest::newRow("dedicated worker") << QStringLiteral(R"JS(
        try { new Worker(loader + '/worker.js'); results.push('worker-made'); }
        catch (e) { results.push('worker-refused'); }
    )JS");
    QTest::newRow("service worker") << QStringLiteral(R"JS(
        try {
            navigator.serviceWorker.register('/worker.js').catch(function () {});
            results.push('service-asked');
        } catch (e) { results.push('service-refused'); }
    )JS");
}

// Whatever the page tries, the other host, the UDP listener and the TCP
// listener get nothing; a socket to the loader's own host still reaches it,
// and the captcha's value comes back through the program.
void TestCaptchaProgram::roadsReachNoOtherHost()
{
    QFETCH(QString, roads);
    Listeners listeners;
    QVERIFY(listeners.listen());
    const QString head = QStringLiteral("var loader = '%1', other = '%2', otherPort = %3, udpPort = %4, tcpPort = %5;")
                             .arg(m_loader->baseUrl(), m_other->baseUrl())
                             .arg(m_other->port())
                             .arg(listeners.udp.localPort())
                             .arg(listeners.tcp.serverPort());
    serve("/load.min.js", QString::fromLatin1(kPeerLink) + QStringLiteral("(function () {") + head + QString::fromLatin1(kRoadsCommon) + roads
                              + QStringLiteral("new WebSocket(loader.replace('http:', 'ws:') + '/ws'); report(4000); })();"));
    serve("/worker.js", head + QStringLiteral(R"JS(
        try { new WebSocket('ws://127.0.0.1:' + otherPort + '/ws-from-worker'); } catch (e) {}
        try { fetch(other + '/fetch-from-worker', { mode: 'no-cors' }).catch(function () {}); } catch (e) {}
    )JS"));

    KLLoginMgr mgr;
    QSignalSpy relayed(&mgr, &KLLoginMgr::sig_closeVerificationCodeView);
    QVERIFY(mgr.showCaptchaWindow(QString::fromLatin1(SubBridge::kCaptchaPage)));
    QVERIFY(mgr.captchaDialog());
    QTRY_VERIFY_WITH_TIMEOUT(!requestsTo(*m_loader, "/report").isEmpty(), 60000);
    // the value comes after every road had its time
    QTRY_COMPARE_WITH_TIMEOUT(relayed.count(), 2, 60000);
    const QByteArray report = requestsTo(*m_loader, "/report").first().body;
    QStringList reached;
    for (const HttpTestServer::Request& request : m_other->requests())
        reached << request.path;
    QVERIFY2(reached.isEmpty(), qPrintable(reached.join(' ')));
    QCOMPARE(listeners.datagrams, 0);
    QCOMPARE(listeners.connections, 0);
    QVERIFY2(!QJsonDocument::fromJson(report).array().isEmpty(), report.constData());
    // the loader's own host is still reached by a socket
    QVERIFY(!requestsTo(*m_loader, "/ws").isEmpty());
    QCOMPARE(relayed.at(1).first().toString(), QStringLiteral("after-the-roads"));
    QCOMPARE(mgr.lastCaptchaCode(), QStringLiteral("after-the-roads"));
    QTRY_VERIFY(!mgr.captchaDialog());
}

// A program that ends without an answer (here: none at the path) ends the
// dialog as a page that did not load, which the account window says.
void TestCaptchaProgram::programWithoutAnswerEndsAsNotLoaded()
{
    CCaptchaProcess::setProgram(QStringLiteral("/nonexistent/ferrow_captcha"));
    KLLoginMgr mgr;
    QSignalSpy relayed(&mgr, &KLLoginMgr::sig_closeVerificationCodeView);
    QVERIFY(mgr.showCaptchaWindow(QString::fromLatin1(SubBridge::kCaptchaPage)));
    QTRY_COMPARE(relayed.count(), 2);
    CCaptchaProcess::setProgram(QStringLiteral(FERROW_CAPTCHA_PROGRAM));
    QCOMPARE(relayed.at(1).first().toString(), QStringLiteral("load_failed"));
    QTRY_VERIFY(!mgr.captchaDialog());
}

void TestCaptchaProgram::requestLineReadsBack()
{
    Kalvo::KLConfigManager::instance()->setLayerValue("captcha/validationHosts", "c.example.com, 127.0.0.2");
    CCaptchaProcess::Request request;
    request.page = QStringLiteral("file:///usr/share/ferrow/webres/html/captcha_show.html");
    request.callScript = QStringLiteral("showCaptcha()");
    request.settings = CaptchaSettings::fromConfig(QStringLiteral("de-DE"));
    request.topLeft = QPoint(-120, 640);
    Kalvo::KLConfigManager::instance()->setLayerValue("captcha/validationHosts", QString());
    const QByteArray line = CCaptchaProcess::requestLine(request);
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    CCaptchaProcess::Request read;
    QVERIFY(CCaptchaProcess::readRequest(line.chopped(1), &read));
    QCOMPARE(read.page, request.page);
    QCOMPARE(read.callScript, request.callScript);
    QCOMPARE(read.topLeft, request.topLeft);
    QCOMPARE(read.settings.loader(), QUrl(m_loader->baseUrl()));
    QCOMPARE(read.settings.validationHosts(), (QStringList{"c.example.com", "127.0.0.2"}));
    QCOMPARE(read.settings.appId(), QString::fromLatin1(kAppId));
    QCOMPARE(read.settings.language(), QStringLiteral("de-DE"));
}

void TestCaptchaProgram::requestLineRefusesWhatIsNoRequest_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no JSON") << QByteArray("showCaptcha()");
    QTest::newRow("an array") << QByteArray("[1,2]");
    QTest::newRow("no page") << QByteArray(R"({"call":"x","settings":{},"x":0,"y":0})");
    QTest::newRow("no settings") << QByteArray(R"({"page":"p","call":"x","x":0,"y":0})");
    QTest::newRow("coordinate past any screen") << QByteArray(R"({"page":"p","call":"x","settings":{},"x":1e300,"y":0})");
    QTest::newRow("no coordinate") << QByteArray(R"({"page":"p","call":"x","settings":{},"y":0})");
    QTest::newRow("long call text")
        << QByteArray(R"({"page":"p","settings":{},"x":0,"y":0,"call":")") + QByteArray(2000, 'a') + "\"}";
    QTest::newRow("longer than a line")
        << QByteArray(R"({"page":"p","call":"x","settings":{},"x":0,"y":0,"pad":")")
               + QByteArray(CCaptchaProcess::kMaxLineBytes, 'a') + "\"}";
    QTest::newRow("deep") << QByteArray(5000, '[') + QByteArray(5000, ']');
}

void TestCaptchaProgram::requestLineRefusesWhatIsNoRequest()
{
    QFETCH(QByteArray, line);
    CCaptchaProcess::Request request;
    QVERIFY(!CCaptchaProcess::readRequest(line, &request));
}

void TestCaptchaProgram::answerLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("hasCode");
    QTest::addColumn<QString>("code");
    QTest::newRow("value") << CCaptchaProcess::answerLine(true, "validated-1").chopped(1) << true << true << "validated-1";
    QTest::newRow("closed") << CCaptchaProcess::answerLine(false, QString()).chopped(1) << true << false << QString();
    QTest::newRow("value too long") << CCaptchaProcess::answerLine(true, QString(5000, 'v')).chopped(1) << true
                                    << true << "error";
    QTest::newRow("value no text") << QByteArray(R"({"closed":true,"code":7})") << true << true << "error";
    QTest::newRow("not closed") << QByteArray(R"({"code":"x"})") << false << false << QString();
    QTest::newRow("engine's line") << QByteArray("[1230/120000.5:ERROR:gl_utils.cc] something") << false << false
                                   << QString();
}

void TestCaptchaProgram::answerLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, taken);
    QFETCH(bool, hasCode);
    QFETCH(QString, code);
    bool readHasCode = false;
    QString readCode;
    QCOMPARE(CCaptchaProcess::readAnswer(line, &readHasCode, &readCode), taken);
    if (taken) {
        QCOMPARE(readHasCode, hasCode);
        QCOMPARE(readCode, code);
    }
}

// Loopback goes through the proxy too; the loader's host and port and the
// validation hosts go direct, and nothing in a setting makes another rule.
void TestCaptchaProgram::engineFlagsHoldThePageToItsHosts()
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setLayerValue("captcha/loaderHost", "https://cstatic.example.com");
    config->setLayerValue("captcha/validationHosts", "c.example.com; *, <local> ::1 d.example.com");
    const QByteArray flags = CaptchaEngine::chromiumFlags(CaptchaSettings::fromConfig(), 4321);
    config->setLayerValue("captcha/validationHosts", QString());
    QVERIFY(flags.contains("--force-webrtc-ip-handling-policy=disable_non_proxied_udp"));
    QVERIFY(flags.contains("--proxy-server=http://127.0.0.1:4321"));
    QVERIFY2(flags.contains("--proxy-bypass-list=<-loopback>;cstatic.example.com:443;[::1];d.example.com"),
             flags.constData());
    QVERIFY(!flags.contains('*'));
    QVERIFY(!flags.contains("<local>"));
}

FERROW_TEST_MAIN(TestCaptchaProgram)
#include "tst_captchaprogram.moc"
