/*
 * Tests two QML hosts with events sent through QtTest: a popup that closes itself when a press
 * lands outside it, and a widget that centres a scene over a window. initTestCase writes two small
 * scenes to a temporary folder and shows a background window that stays for the whole run;
 * showPopup and showHost build a fresh host for the tests that need one. Closed hosts are
 * destroyed by a deferred delete, so tests hold them in a QPointer and call flushDeletes before
 * asking whether they are gone. The last tests read the QML text tables by language code.
 */
#include "cglobalnotifycenter.h"
#include "commonqml.h"
#include "fixtures.h"
#include "qmlhostpopup.h"
#include "qmlhostwidget.h"
#include "klqmltexttables.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

namespace {

// A red 100 x 80 scene; its left half takes presses, its right half does
// not. With acceptEsc the scene takes the Esc key itself.
QString sceneText(bool acceptEsc)
{
    // The %1 line becomes the Esc handler or stays blank. The MouseArea ends at x 50 of the
    // scene's 100, so a press at scene x 10 raises presses while one at x 90 is taken by no item.
    return QStringLiteral(
               "import QtQuick 2.15\n"
               "Rectangle {\n"
               "    width: 100; height: 80; color: \"#ff0000\"; focus: true\n"
               "    property int presses: 0\n"
               "    %1\n"
               "    MouseArea { x: 0; y: 0; width: 50; height: 80; onPressed: parent.presses++ }\n"
               "}\n")
        .arg(acceptEsc ? QStringLiteral("Keys.onEscapePressed: event.accepted = true") : QString());
}

// A plain window that remembers the presses it received.
class PressTarget : public QWidget
{
public:
    // Grows by one per press and is set back to 0 in cleanup, so a test can compare it with an
    // absolute count.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        event->accept();
    }
};

// Sends a press to whatever widget of the window lies under the window point.
void pressAt(QWidget* window, const QPoint& point)
{
    // childAt returns null where no child lies, and the window itself then takes the press. QTest
    // sends the event to the widget it is given, so the target is looked up here and the point
    // mapped to it: window point (260, 200) becomes (10, 40) in a view that starts at (250, 160).
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, point));
}

// deleteLater only posts a DeferredDelete event that waits for the event loop. Sending these
// events here destroys the objects at once, so a QPointer can be checked on the next line.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

// The two QML hosts: the self-closing popup window and the frame that lays a
// scene over the main window.
class TestQmlHosts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void popupTakesTheSizeOfItsScene();
    void popupClosesOnlyOnPressesOutside_data();
    void popupClosesOnlyOnPressesOutside();
    void popupFilterFollowsShowAndHide();

    void hostRootObjectIsNullBeforeASource();
    void hostLooks_data();
    void hostLooks();
    void hostClosesOnPressesOutsideTheScene_data();
    void hostClosesOnPressesOutsideTheScene();
    void hostClosesOnEscUnlessTheSceneTakesIt_data();
    void hostClosesOnEscUnlessTheSceneTakesIt();
    void hostFollowsTheMainWindowSize();

    void textTablesReadALanguage_data();
    void textTablesReadALanguage();
    void textTablesReadEachTableOnce();

private:
    QUrl sceneUrl(bool acceptEsc) const
    {
        return QUrl::fromLocalFile(acceptEsc ? m_escScene : m_scene);
    }
    // A popup at (200, 150) over a window that covers the screen's corner.
    KLQuickPopup* showPopup()
    {
        // The popup has no parent that would destroy it. A test either makes it close and delete
        // itself or deletes it by hand before returning.
        auto* popup = new KLQuickPopup;
        popup->setSource(sceneUrl(false));
        popup->move(200, 150);
        popup->show();
        return popup;
    }
    // A host over a 600 x 400 white window, shown.
    KLQuickWidget* showHost(bool dim, bool borderless, bool acceptEsc = false)
    {
        // Replacing the window destroys the previous one together with its host, which is its
        // child. The returned pointer is good until the host is closed and flushed, or until
        // cleanup resets m_window.
        m_window = std::make_unique<QWidget>();
        QPalette palette = m_window->palette();
        // hostLooks computes its expected colours from a white ground under the host.
        palette.setColor(QPalette::Window, Qt::white);
        m_window->setPalette(palette);
        m_window->setAutoFillBackground(true);
        m_window->setGeometry(0, 0, 600, 400);
        auto* host = new KLQuickWidget(m_window.get(), dim, borderless);
        host->setSource(sceneUrl(acceptEsc));
        host->setGeometry(0, 0, 600, 400);
        m_window->show();
        host->show();
        // Key presses need an active window to find the focused widget. If activation fails, a
        // warning is logged and the test goes on.
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("the host's window did not become active");
        return host;
    }

    QTemporaryDir m_dir;
    QString m_scene;
    QString m_escScene;
    std::unique_ptr<PressTarget> m_background;
    std::unique_ptr<QWidget> m_window;
};

void TestQmlHosts::initTestCase()
{
    // The backend has to be chosen before the first QQuickWindow exists. The software renderer
    // works without OpenGL.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // QSignalSpy can store a signal's argument only if its type is known to the meta-type system;
    // hostRootObjectIsNullBeforeASource reads the status back from its spies.
    qRegisterMetaType<QQuickWidget::Status>();
    // A failed check in initTestCase makes QtTest skip the test functions, so none of them runs
    // without the style sheet or the scenes.
    QFile styleSheet(QStringLiteral(":/ui_style/cut.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    QVERIFY(m_dir.isValid());
    m_scene = Fixtures::writeText(m_dir.path(), QStringLiteral("scene.qml"), sceneText(false));
    m_escScene = Fixtures::writeText(m_dir.path(), QStringLiteral("escscene.qml"), sceneText(true));
    QVERIFY(!m_scene.isEmpty() && !m_escScene.isEmpty());

    m_background = std::make_unique<PressTarget>();
    // This area contains the points pressed in the popup rows, the farthest being (600, 500).
    m_background->setGeometry(0, 0, 800, 600);
    m_background->show();
}

void TestQmlHosts::cleanup()
{
    // Destroying the window takes a host that is still open with it. The flush comes last and
    // finishes deletions a test has left pending.
    m_window.reset();
    m_background->presses = 0;
    flushDeletes();
}

void TestQmlHosts::popupTakesTheSizeOfItsScene()
{
    // showPopup sets a source and a position but no size, so the size compared here has to come
    // from the scene.
    QPointer<KLQuickPopup> popup = showPopup();
    QCOMPARE(popup->size(), QSize(100, 80));
    QVERIFY(popup->windowFlags() & Qt::Tool);
    QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(popup->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(popup->mapToGlobal(QPoint(0, 0)), QPoint(200, 150));
    delete popup.data();
}

void TestQmlHosts::popupClosesOnlyOnPressesOutside_data()
{
    QTest::addColumn<QPoint>("global");
    QTest::addColumn<bool>("closes");
    // the popup covers x 200..299 and y 150..229
    QTest::newRow("top-left corner") << QPoint(200, 150) << false;
    // The last pixel inside is 200 + 100 - 1 = 299 across and 150 + 80 - 1 = 229 down. The rows at
    // x 199, x 300 and y 230 lie one pixel beyond it, which catches an edge counted wrongly by
    // one.
    QTest::newRow("bottom-right corner") << QPoint(299, 229) << false;
    QTest::newRow("right edge") << QPoint(299, 190) << false;
    QTest::newRow("middle") << QPoint(250, 190) << false;
    QTest::newRow("left of it") << QPoint(199, 150) << true;
    QTest::newRow("right of it") << QPoint(300, 229) << true;
    QTest::newRow("below it") << QPoint(250, 230) << true;
    QTest::newRow("far away") << QPoint(600, 500) << true;
}

void TestQmlHosts::popupClosesOnlyOnPressesOutside()
{
    QFETCH(QPoint, global);
    QFETCH(bool, closes);
    QPointer<KLQuickPopup> popup = showPopup();
    QVERIFY(popup->isFilterInstalled());

    bool hiddenWhenReported = false;
    bool aliveWhenReported = false;
    // The lambda runs during the emission, so the flags catch the popup's state at that moment:
    // already hidden, but not yet destroyed, so a receiver can still use it.
    connect(popup.data(), &KLQuickPopup::sig_clsoe, this, [&] {
        hiddenWhenReported = !popup->isVisible();
        aliveWhenReported = !popup.isNull();
    });
    QSignalSpy closed(popup.data(), &KLQuickPopup::sig_clsoe);

    // The press goes straight to the background widget, even for points inside the popup. The
    // popup learns of it through its event filter, and between the rows only the global position
    // differs.
    QTest::mousePress(m_background.get(), Qt::LeftButton, Qt::NoModifier, m_background->mapFromGlobal(global));
    // the press still reaches the widget it was meant for
    QCOMPARE(m_background->presses, 1);
    QCOMPARE(closed.count(), closes ? 1 : 0);
    if (!closes) {
        QVERIFY(popup->isVisible());
        QVERIFY(popup->isFilterInstalled());
        delete popup.data();
        return;
    }
    QVERIFY(hiddenWhenReported);
    QVERIFY(aliveWhenReported);
    // The filter has to go at the time of closing, not with the object: until flushDeletes runs,
    // the popup still exists and would otherwise report the next press as well.
    QVERIFY(!popup->isFilterInstalled());
    // a second press outside finds no filter and no popup to report
    QTest::mousePress(m_background.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(closed.count(), 1);
    flushDeletes();
    QVERIFY(popup.isNull());
}

void TestQmlHosts::popupFilterFollowsShowAndHide()
{
    QPointer<KLQuickPopup> popup = showPopup();
    QSignalSpy closed(popup.data(), &KLQuickPopup::sig_clsoe);
    // Showing a visible popup again and raising it must not pile up filters; the single hide below
    // has to be enough to remove it.
    popup->show();
    popup->raise();
    QVERIFY(popup->isFilterInstalled());

    popup->hide();
    QVERIFY(!popup->isFilterInstalled());
    // hidden: an outside press does nothing
    QTest::mousePress(m_background.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(closed.count(), 0);
    QVERIFY(!popup.isNull());

    // Hiding is not closing: the popup survives it, and showing it again installs the filter anew,
    // so the next press outside closes it as usual.
    popup->show();
    QVERIFY(popup->isFilterInstalled());
    QTest::mousePress(m_background.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(closed.count(), 1);
    QVERIFY(popup->isHidden());
    flushDeletes();
    QVERIFY(popup.isNull());
}

void TestQmlHosts::hostRootObjectIsNullBeforeASource()
{
    // Declared before parent so that it is destroyed after it. Locals go in reverse order, and the
    // hosts, as children of parent, are gone before the object their scene refers to.
    QObject context;
    QWidget parent;
    auto* host = new KLQuickWidget(&parent, true, false);
    QVERIFY(!host->rootObject());
    QVERIFY(host->engine());
    QVERIFY(host->testAttribute(Qt::WA_DeleteOnClose));

    // A local file is loaded inside setSource, so the spy has to exist before that call, and the
    // outcome can be checked right after it without waiting.
    QSignalSpy status(host, &KLQuickWidget::statusChanged);
    context.setObjectName(QStringLiteral("fromTheCaller"));
    // Set before the source, because the binding on pageOwner is evaluated while the scene is
    // being created.
    host->setContextProperty(QStringLiteral("pageOwner"), &context);
    const QString path = Fixtures::writeText(m_dir.path(), QStringLiteral("context.qml"),
        QStringLiteral("import QtQuick 2.15\nItem { width: 10; height: 10; property string name: pageOwner.objectName }\n"));
    host->setSource(QUrl::fromLocalFile(path));
    QVERIFY(host->rootObject());
    QCOMPARE(host->rootObject()->property("name").toString(), QStringLiteral("fromTheCaller"));
    QVERIFY(!status.isEmpty());
    // The last status is the one that counts; others may have been reported before it.
    QCOMPARE(status.last().at(0).value<QQuickWidget::Status>(), QQuickWidget::Ready);

    // a source that does not exist: the error status arrives, no root item
    auto* broken = new KLQuickWidget(&parent, false, true);
    QSignalSpy brokenStatus(broken, &KLQuickWidget::statusChanged);
    broken->setSource(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing.qml"))));
    QVERIFY(!broken->rootObject());
    QVERIFY(!brokenStatus.isEmpty());
    QCOMPARE(brokenStatus.last().at(0).value<QQuickWidget::Status>(), QQuickWidget::Error);
}

void TestQmlHosts::hostLooks_data()
{
    QTest::addColumn<bool>("dim");
    QTest::addColumn<bool>("borderless");
    QTest::addColumn<QColor>("veil");
    QTest::addColumn<QColor>("margin");

    // white under 50/255 black
    const QColor dimmed(205, 205, 205);
    const QColor white(255, 255, 255);
    // The card puts a white margin around the scene, so white is expected beside the scene
    // although the veil is dimmed. Without the card the veil reaches up to the scene's edge.
    QTest::newRow("dim card") << true << false << dimmed << white;
    QTest::newRow("dim borderless") << true << true << dimmed << dimmed;
    // With no dimming the white window shows through, so card and borderless expect the same
    // colours.
    QTest::newRow("clear card") << false << false << white << white;
    QTest::newRow("clear borderless") << false << true << white << white;
}

void TestQmlHosts::hostLooks()
{
    QFETCH(bool, dim);
    QFETCH(bool, borderless);
    QFETCH(QColor, veil);
    QFETCH(QColor, margin);

    KLQuickWidget* host = showHost(dim, borderless);
    QCOMPARE(host->objectName(), dim ? QStringLiteral("LOADING_MASK_BG") : QString());
    QQuickWidget* view = host->quickView();
    QCOMPARE(view->size(), QSize(100, 80));
    // The expected corner follows from (600 - 100) / 2 = 250 and (400 - 80) / 2 = 160.
    const QPoint viewTopLeft = view->mapTo(m_window.get(), QPoint(0, 0));
    // the scene is centred in the window
    QCOMPARE(viewTopLeft, QPoint(250, 160));

    const QImage image = m_window->grab().toImage();
    // Blending may round either way, so each channel may be off by 2: for 205, the values 203 to
    // 207 pass.
    auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
    };
    const QColor corner = image.pixelColor(5, 5);
    QVERIFY2(near(corner, veil), qPrintable(corner.name()));
    // 3 pixels left of the scene, mid-height: the card's margin or the veil
    const QColor beside = image.pixelColor(viewTopLeft + QPoint(-3, 40));
    QVERIFY2(near(beside, margin), qPrintable(beside.name()));
    const QColor scene = image.pixelColor(viewTopLeft + QPoint(50, 40));
    QVERIFY2(near(scene, QColor(255, 0, 0)), qPrintable(scene.name()));
}

void TestQmlHosts::hostClosesOnPressesOutsideTheScene_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("scenePresses");

    // the scene covers x 250..349, y 160..239; its card's margin is 6 pixels wide
    const QPoint veil(20, 20);
    // The margin spans x 244..249, so 246 lies within it. The two scene points are at scene x 10,
    // inside the MouseArea, and scene x 90, outside it.
    const QPoint cardMargin(246, 200);
    const QPoint acceptingScene(260, 200);
    const QPoint quietScene(340, 200);
    QTest::newRow("veil") << true << veil << true << 0;
    QTest::newRow("card margin") << true << cardMargin << true << 0;
    QTest::newRow("scene takes it") << true << acceptingScene << false << 1;
    // A press inside the scene keeps the host open even if no item takes it: the place decides,
    // not whether the press was accepted.
    QTest::newRow("scene ignores it") << true << quietScene << false << 0;
    QTest::newRow("no flag, veil") << false << veil << false << 0;
    QTest::newRow("no flag, card margin") << false << cardMargin << false << 0;
}

void TestQmlHosts::hostClosesOnPressesOutsideTheScene()
{
    QFETCH(bool, flag);
    QFETCH(QPoint, point);
    QFETCH(bool, closes);
    QFETCH(int, scenePresses);

    QPointer<KLQuickWidget> host = showHost(true, false);
    host->setCloseOnOutsideClick(flag);
    // Fetched before the press, which may close the host. Its counter is read before flushDeletes,
    // while a closed host and its scene still exist.
    QPointer<QQuickItem> root = host->rootObject();
    pressAt(m_window.get(), point);
    QCOMPARE(root->property("presses").toInt(), scenePresses);
    flushDeletes();
    QCOMPARE(host.isNull(), closes);
}

void TestQmlHosts::hostClosesOnEscUnlessTheSceneTakesIt_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("sceneTakesEsc");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("esc") << true << false << int(Qt::Key_Escape) << true;
    QTest::newRow("scene takes esc") << true << true << int(Qt::Key_Escape) << false;
    QTest::newRow("other key") << true << false << int(Qt::Key_A) << false;
    QTest::newRow("no flag") << false << false << int(Qt::Key_Escape) << false;
}

void TestQmlHosts::hostClosesOnEscUnlessTheSceneTakesIt()
{
    QFETCH(bool, flag);
    QFETCH(bool, sceneTakesEsc);
    QFETCH(int, key);
    QFETCH(bool, closes);

    QPointer<KLQuickWidget> host = showHost(true, false, sceneTakesEsc);
    host->setCloseOnOutsideClick(flag);
    QQuickWidget* view = host->quickView();
    // The view needs the widget focus and the scene's root has focus: true, so the key reaches the
    // scene first and can be accepted there.
    view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view, Qt::Key(key));
    flushDeletes();
    QCOMPARE(host.isNull(), closes);
}

void TestQmlHosts::hostFollowsTheMainWindowSize()
{
    QPointer<KLQuickWidget> host = showHost(false, true);
    // The window itself stays at 600 x 400, so a geometry of 640 x 480 can only come from the
    // signal.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(640, 480));
    QCOMPARE(host->geometry(), QRect(0, 0, 640, 480));
    // The host has WA_DeleteOnClose, so closing it schedules its deletion, which flushDeletes
    // carries out.
    host->close();
    flushDeletes();
    QVERIFY(host.isNull());
    // the connection ended with the host
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(300, 200));
}

void TestQmlHosts::textTablesReadALanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("apply");   // empty: no table
    QTest::newRow("English") << "en" << "Apply";
    QTest::newRow("Chinese") << "zh" << QString::fromUtf8("应用");
    QTest::newRow("language without a table") << "pt" << "";
    // Codes have to match a table exactly: zh_CN does not fall back to zh.
    QTest::newRow("region: not the language's table") << "zh_CN" << "";
    QTest::newRow("a path") << "../../Common/qmldir" << "";
    // Put into a path as it stands, this code would lead to the zh table, which exists; no table
    // may come back all the same.
    QTest::newRow("a path of a table") << "en/../zh" << "";
    QTest::newRow("empty") << "" << "";
}

void TestQmlHosts::textTablesReadALanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, apply);
    ensureCommonQmlResources();
    const QVariant table = KLQmlTextTables().read(code);
    QCOMPARE(table.isValid(), !apply.isEmpty());
    if (!apply.isEmpty())
        QCOMPARE(table.toMap().value(QStringLiteral("cut_Apply")).toString(), apply);
}

void TestQmlHosts::textTablesReadEachTableOnce()
{
    ensureCommonQmlResources();
    KLQmlTextTables tables;
    // Brings the table in, whatever earlier tests have read, so that the count taken next is a
    // steady base.
    tables.read(QStringLiteral("en"));
    const int reads = KLQmlTextTables::resourceReads();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tables.read(QStringLiteral("en")).toMap().value(QStringLiteral("cut_Cancel")).toString(),
                 QStringLiteral("Cancel"));
    // A new object reads "en" here without raising the count: the total below has room for one
    // more read, the first look for "ko". What was read is therefore shared between objects.
    QCOMPARE(KLQmlTextTables().read(QStringLiteral("en")).toMap().size(), tables.read("en").toMap().size());
    // A language without a table is looked for once too.
    QVERIFY(!tables.read(QStringLiteral("ko")).isValid());
    QVERIFY(!tables.read(QStringLiteral("ko")).isValid());
    QCOMPARE(KLQmlTextTables::resourceReads(), reads + 1);
}

FERROW_TEST_MAIN(TestQmlHosts)
#include "tst_qmlhosts.moc"
