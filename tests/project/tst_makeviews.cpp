/*
 * Drives the canvas manager's overlays, QML views and tooltip over one real main window shared by
 * all tests, checking widgets, model rows and signals. A test usually builds a JSON request with
 * viewJson(), opens it through openView(), then reads the result through root(), page() and
 * entries(). The manager is new for each test, but the window, the device family and the
 * configuration are singletons, so init() resets what tests change there and cleanup() clears the
 * content frame. Closing and deleting often finish a turn of the event loop later, so tests hold
 * QPointers and poll with the QTRY macros.
 */
#include "commonmanager.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klmaketooltips.h"
#include "klwarningwidget.h"
#include "klwebcommon.h"
#include "qmlhostwidget.h"
#include "qmlregistration.h"
#include "testmain.h"

#include "common.h"
#include "klconfigmanager.h"
#include "maskwidget.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// The main window holds a web view: the engine wants these before the application exists.
const bool kEnginePrepared = [] {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

// One row of the page's entries model copied into plain values, so a test can compare it whatever
// the model does next.
struct Entry
{
    // The mat's kind, not its position in the JSON: position 3 on T6 is kind 4, and position 2 on
    // T7 is kind 3.
    int kind = -1;
    QString title;
    bool lose = false;
    QString reason;
};

// One mat record of the view's JSON.
QJsonObject mat(int index, const QString& text, bool lose = false, const QString& reason = QString())
{
    // The index is a position in the family's list. The reason travels under the key content and
    // comes back from the page's model as the role reason.
    return QJsonObject{{QStringLiteral("index"), index},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("loseEfficacy"), lose},
                       {QStringLiteral("content"), reason}};
}

// Builds the whole request as compact UTF-8 text. The machine named here is independent of
// setFamily(), so a test can let the two differ.
QString viewJson(const QString& machine, const QJsonArray& mats, bool hasPrint = false, bool guide = false,
                 int width = 483, int height = 600)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("curMachine"), machine},
                                                       {QStringLiteral("data"), mats},
                                                       {QStringLiteral("hasprint"), hasPrint},
                                                       {QStringLiteral("isGuide"), guide},
                                                       {QStringLiteral("width"), width},
                                                       {QStringLiteral("height"), height},
                                                       {QStringLiteral("I18nName"), QStringLiteral("en_US")}})
                                 .toJson(QJsonDocument::Compact));
}

// Makes a device of the family the current one. The same series text goes into the family
// registration and into the device data, which is what ties the two together.
void setFamily(const QString& family)
{
    Common* common = Common::Instance();
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Views Series ") + family;
    common->setMachineFamily(device.series, family);
    common->setCurrentDeviceData(device);
}

// Looks the key up in the PlateSetting context, so expected titles follow whatever translation is
// loaded. Without one, translate() hands back the key itself.
QString title(const char* key)
{
    return QCoreApplication::translate("PlateSetting", key);
}

// Counts the show events of one widget.
class ShowCounter : public QObject
{
public:
    // Counts from the moment the filter is installed, so it has to be installed before the first
    // show that matters.
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // The base filter returns false, so the widget still receives the event and counting
        // changes nothing of its behaviour.
        return QObject::eventFilter(watched, event);
    }
};

// Encodes a plain red PNG into a data URL, so the image view can load a picture of known size
// without a file on disk.
QString pngDataUrl(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

}


// The canvas manager's views over the frame's main window: the mat setting
// and big image views on their QML root, the loading overlay, the warning
// and the Make tooltip.
class TestMakeViews : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, and init() and cleanup() around each test function, and around
    // each data row of those that have rows.
    void initTestCase();
    void init();
    void cleanup();

    void twoShowsMakeOneOverlay();
    void showRightAfterHideKeepsTheOverlay();
    void settingHideKeepsTheMask();
    void notDealWarningCoversTheFrame();

    void matPageOffersTheFamilysMats_data();
    void matPageOffersTheFamilysMats();
    void matPageIsAsTallAsItsContentAndScrollsBeyond();
    void aLongReasonWrapsInsideItsEntry();
    void alignmentStepOnlyOnT8WithPrint_data();
    void alignmentStepOnlyOnT8WithPrint();
    void alignmentStepLeadsToTheMatPage_data();
    void alignmentStepLeadsToTheMatPage();
    void cancelInAlignmentModeReturnsToTheAlignmentStep();
    void reopenedViewShowsTheNewMats();
    void confirmingReportsTheChosenKind();
    void everyBuiltInMatOfferedIsTheMatMadeOn_data();
    void everyBuiltInMatOfferedIsTheMatMadeOn();
    void closingEndsCalibrationOnlyAfterTheAlignmentStep_data();
    void closingEndsCalibrationOnlyAfterTheAlignmentStep();
    void positionReportForTheGuide();
    void bigImageShowsCutImagesUntilClosed();

    void enterAndLeaveWithinTheDelayNeverShow_data();
    void enterAndLeaveWithinTheDelayNeverShow();
    void enterShowsTheTooltipOnce();
    void leavingTheTooltipClosesItUnlessThePointerReturns();
    void showWhileClosingReplacesTheTooltip();

private:
    // The same window for the whole run: a size, position or child widget one test leaves behind
    // is still there for the next.
    KLMainWindow* window() const { return KLMainFrame::instance()->mainWindow(); }
    // Null while no view is open. page(), pageName(), pageItem() and entries() build on this and
    // then give null or empty results instead of failing.
    QQuickItem* root() const
    {
        return m_canvas->padSettingWidget() ? m_canvas->padSettingWidget()->rootObject() : nullptr;
    }
    // Read afresh on each call, because the loader replaces the page when the alignment step and
    // the mat page change places. A kept pointer would refer to the old page.
    QQuickItem* page() const
    {
        QQuickItem* r = root();
        return r ? qobject_cast<QQuickItem*>(r->property("page").value<QObject*>()) : nullptr;
    }
    // Keeps what follows the last slash of the loader's source, so a/b/PlateSetting.qml gives
    // PlateSetting.qml. Without a view or loader the name is empty.
    QString pageName() const
    {
        QObject* loader = root() ? root()->findChild<QObject*>(QStringLiteral("pageLoader")) : nullptr;
        const QString source = loader ? loader->property("source").toString() : QString();
        return source.section(QLatin1Char('/'), -1);
    }
    QList<Entry> entries() const;
    // The view opened with json, its queued start run.
    bool openView(const QString& json);
    // Searches the QObject children by objectName and gives null when nothing matches, which
    // click() turns into false.
    QQuickItem* pageItem(const QString& name) const
    {
        return page() ? page()->findChild<QQuickItem*>(name) : nullptr;
    }
    // Emits a page signal as its button's click would.
    static bool click(QQuickItem* button) { return button && QMetaObject::invokeMethod(button, "clicked"); }
    // Looks at direct children of the content frame and leaves hidden masks out, so a mask that is
    // hidden but not yet deleted does not count.
    QList<QWidget*> visibleMasks() const
    {
        QList<QWidget*> out;
        for (auto* mask : window()->contentFrame()->findChildren<Kalvo::MaskWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (mask->isVisible())
                out << mask;
        return out;
    }

    // Made anew in init() and released in cleanup(), so no overlay, view or tooltip pointer of one
    // manager reaches the next test.
    std::unique_ptr<KLCanvasMgr> m_canvas;
};

// Copies the mat page's rows in model order. The list is empty when no page is loaded or when the
// page has no entries model, as openView() relies on while it waits.
QList<Entry> TestMakeViews::entries() const
{
    QList<Entry> out;
    QQuickItem* p = page();
    auto* model = p ? qobject_cast<QAbstractItemModel*>(p->property("entries").value<QObject*>()) : nullptr;
    if (!model)
        return out;
    const QHash<int, QByteArray> roles = model->roleNames();
    // Turns a role name back into its number. The fallback is -1 because 0 would be
    // Qt::DisplayRole, a real role that could answer with unrelated data.
    auto role = [&roles](const char* name) { return roles.key(name, -1); };
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        Entry entry;
        entry.kind = model->data(index, role("kind")).toInt();
        entry.title = model->data(index, role("title")).toString();
        entry.lose = model->data(index, role("loseEfficacy")).toBool();
        entry.reason = model->data(index, role("reason")).toString();
        out << entry;
    }
    return out;
}

// Returns false when no root appears or nothing is shown within five seconds. If a view is already
// open, its old entries can end the wait at once, so a test that reopens with different mats has
// to poll for the new state itself.
bool TestMakeViews::openView(const QString& json)
{
    // The root has to exist as soon as the slot returns; what comes later is the page taking the
    // JSON.
    m_canvas->slot_showPadSetting(json);
    if (!root())
        return false;
    // the start is invoked queued: wait until a page has taken the JSON
    return QTest::qWaitFor([this] { return root() && (root()->property("showAlign").toBool() || !entries().isEmpty()); },
                           5000);
}

// The order matters: the scene graph backend has to be chosen before the first Qt Quick window
// exists, and the QML types registered before any QML that uses them is loaded.
void TestMakeViews::initTestCase()
{
    Q_UNUSED(kEnginePrepared)
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Lets a QSignalSpy store the step argument of sig_getMakeBtnPosition, which
    // positionReportForTheGuide() reads back.
    qRegisterMetaType<Kalvo::SkipStep>();
    Kalvo::registerQmlTypes();
    // Tests close views and tooltips all the time; a window closing must not be able to end the
    // application in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
    KLMainFrame::instance()->showMainWindow(true);
    QVERIFY(window());
    // Visibility and geometry checks mean little until the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // The size is fixed because expected positions are worked out from it, such as the origin
    // (400, 250) in positionReportForTheGuide().
    window()->resize(1200, 800);
}

// Guide, calibration, print-then-cut and the current family live in singletons that outlast the
// manager. Each test starts from all three switched off and family T6, whatever the one before has
// set.
void TestMakeViews::init()
{
    m_canvas = std::make_unique<KLCanvasMgr>();
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCalibrate(false);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(0);
    setFamily(QStringLiteral("T6"));
}

// Takes down what a test may have left, failed tests included, since the content frame is shared.
// The view, the overlay and the mask are reached through the manager, so they go before it is
// reset.
void TestMakeViews::cleanup()
{
    m_canvas->slot_closePadSettingWidget();
    if (QWidget* overlay = m_canvas->loadingWidget())
        delete overlay;
    // The overlay is a child of the mask while it is shown. Deleting it first and asking for the
    // mask afterwards avoids deleting the overlay twice.
    if (QWidget* mask = m_canvas->loadingMask())
        delete mask;
    m_canvas.reset();
    // Warnings are found through the frame, since the manager is already gone here.
    for (auto* warning : window()->contentFrame()->findChildren<KLWarningWidget*>())
        delete warning;
    // Objects given to deleteLater() are destroyed now rather than in the next test, where
    // searches of the frame would still find them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(visibleMasks().isEmpty());
}

// --- loading overlay and warning -----------------------------------------------------------------

void TestMakeViews::twoShowsMakeOneOverlay()
{
    m_canvas->slot_showLoading();
    // QPointers become null when their object is deleted, so the test can tell a kept overlay from
    // one that was made again.
    QPointer<QWidget> overlay = m_canvas->loadingWidget();
    QPointer<QWidget> mask = m_canvas->loadingMask();
    m_canvas->slot_showLoading();
    QVERIFY(overlay && mask);
    QCOMPARE(m_canvas->loadingWidget(), overlay.data());
    QCOMPARE(m_canvas->loadingMask(), mask.data());
    // Comparing the whole list proves two things at once: one mask is visible, and it is the mask
    // of the first show.
    QCOMPARE(visibleMasks(), QList<QWidget*>{mask.data()});
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->size(), QSize(116, 120));
    QCOMPARE(overlay->property("subViewType").toString(), QStringLiteral("canvas"));
    // The mask is a direct child of the frame, so a geometry equal to the frame's rect() covers
    // all of it.
    QCOMPARE(mask->geometry(), window()->contentFrame()->rect());
    QCOMPARE(overlay->findChild<QLabel*>(QStringLiteral("loadingText"))->text(),
             QCoreApplication::translate("KLCanvasMgr", "cut_Loading"));
    // A movie is valid only if its data was found and could be decoded, so this fails when the
    // animation resource is missing.
    QVERIFY(overlay->findChild<QLabel*>(QStringLiteral("loadingAnimation"))->movie()->isValid());

    // one hide takes both away; the overlay is kept for the next show
    m_canvas->slot_hideLoading();
    // The overlay is hidden before the slot returns, while its mask is deleted later and has to be
    // polled for.
    QVERIFY(!overlay->isVisible());
    QTRY_VERIFY(mask.isNull());
    QVERIFY(visibleMasks().isEmpty());
    QVERIFY(overlay);
    // a second hide finds nothing more to hide
    m_canvas->slot_hideLoading();
    QVERIFY(overlay && !overlay->isVisible());
    // The old mask is gone by now, so this show has to put the kept overlay on a new one.
    m_canvas->slot_showLoading();
    QCOMPARE(m_canvas->loadingWidget(), overlay.data());
    QVERIFY(overlay->isVisible());
    QCOMPARE(visibleMasks().size(), 1);
}

void TestMakeViews::showRightAfterHideKeepsTheOverlay()
{
    // a load that ends and another that starts in the same turn
    m_canvas->slot_showLoading();
    m_canvas->slot_hideLoading();
    m_canvas->slot_showLoading();
    // Taken after the second show, so mask is the new one and not the one on its way out.
    QPointer<QWidget> overlay = m_canvas->loadingWidget();
    QPointer<QWidget> mask = m_canvas->loadingMask();
    // the mask of the first show closes a turn later; the overlay stays up on its own mask
    QTRY_COMPARE(visibleMasks().size(), 1);
    // Lets the first mask close and be deleted completely. Had the overlay still been its child,
    // it would be destroyed along with it here.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(overlay);
    QVERIFY(mask);
    QVERIFY(overlay->isVisible());
    // This is what keeps the overlay alive: the second show has moved it to the new mask.
    QCOMPARE(overlay->parentWidget(), mask.data());
    QCOMPARE(visibleMasks(), QList<QWidget*>{mask.data()});
}

// The two hide slots differ in the loading mask. Both hide the overlay and the language mask, but
// slot_hideSettingLoading() leaves the loading mask up and slot_hideLoading() removes it.
void TestMakeViews::settingHideKeepsTheMask()
{
    m_canvas->showLangUpdateMask();
    m_canvas->slot_showLoading();
    QPointer<QWidget> mask = m_canvas->loadingMask();
    m_canvas->slot_hideSettingLoading();
    QVERIFY(!m_canvas->loadingWidget()->isVisible());
    QVERIFY(!m_canvas->langUpdateMask()->isVisible());
    // Removing the mask takes a turn of the event loop, so one has to pass before its being
    // visible proves anything.
    QCoreApplication::processEvents();
    QVERIFY(mask && mask->isVisible());
    // shown again on the same mask
    m_canvas->slot_showLoading();
    QCOMPARE(m_canvas->loadingMask(), mask.data());
    QCOMPARE(visibleMasks().size(), 1);

    m_canvas->showLangUpdateMask();
    m_canvas->slot_hideLoading();
    QVERIFY(!m_canvas->langUpdateMask()->isVisible());
    QTRY_VERIFY(mask.isNull());
    // Hiding does not delete the language mask and cleanup() does not look for it, so the test
    // removes it itself.
    delete m_canvas->langUpdateMask();
}

void TestMakeViews::notDealWarningCoversTheFrame()
{
    m_canvas->showNotDealTip(QStringLiteral("three elements are hidden"));
    // Searches at any depth below the frame, so a size of one also rules out a second warning
    // nested deeper.
    const auto warnings = window()->contentFrame()->findChildren<KLWarningWidget*>();
    QCOMPARE(warnings.size(), 1);
    KLWarningWidget* warning = warnings.first();
    QVERIFY(warning->isVisible());
    // The warning widget fills the frame, while the card inside it keeps a width of its own,
    // checked below.
    QCOMPARE(warning->geometry(), window()->contentFrame()->rect());
    QCOMPARE(warning->titleLabel()->text(), QCoreApplication::translate("KLCanvasMgr", "cut_NotDeal"));
    QCOMPARE(warning->contentLabel()->text(), QStringLiteral("three elements are hidden"));
    QCOMPARE(warning->card()->width(), 538);
}

// --- mat setting view ----------------------------------------------------------------------------------

void TestMakeViews::matPageOffersTheFamilysMats_data()
{
    // The last three columns run in parallel, one element for each entry shown. Positions 0, 1, 2,
    // 3 mean kinds 0, 1, 2, 4 on T6 and 0, 1, 3, 4 on T7; on T8 positions 0 to 4 equal the kinds.
    QTest::addColumn<QString>("json");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<bool>>("lost");

    // The leading blank is deliberate: the page trims the size before putting it in brackets, so
    // the title ends in (30.00x30.00cm).
    const QString s = QStringLiteral(" 30.00x30.00cm");
    const QString l = QStringLiteral(" 30.00x60.00cm");
    QTest::newRow("T6 by position")
        << viewJson("T6", {mat(0, QString()), mat(1, s), mat(2, l), mat(3, QString())}) << QList<int>{0, 1, 2, 4}
        << QStringList{title("cut_NoCushionPlate"), title("cut_OnShortPad") + " (" + s.trimmed() + ")",
                       title("cut_OnLongPad") + " (" + l.trimmed() + ")", title("cut_MultipleStyles")}
        << QList<bool>{false, false, false, false};
    // Position 2 is the card mat on T7. It comes with the text 5x8cm, yet its title is expected
    // without a size.
    QTest::newRow("T7 short is the mat, card has no size")
        << viewJson("T7", {mat(0, QString()), mat(1, s), mat(2, QStringLiteral(" 5x8cm")), mat(3, QString())})
        << QList<int>{0, 1, 3, 4}
        << QStringList{title("cut_NoCushionPlate"), title("cut_onMat") + " (" + s.trimmed() + ")", title("cut_OnCardMat"),
                       title("cut_MultipleStyles")}
        << QList<bool>{false, false, false, false};
    // Positions 0, 2 and 4 are unusable. The one at the end of the list disappears, while 0 and 2
    // stay visible and are marked as lost.
    QTest::newRow("last unusable entry dropped, others greyed")
        << viewJson("T8", {mat(0, QString(), true, "pens only"), mat(1, s), mat(2, l, true, "too long"),
                           mat(3, QString()), mat(4, QString(), true, "no")})
        << QList<int>{0, 1, 2, 3}
        << QStringList{title("cut_NoCushionPlate"), title("cut_OnShortPad") + " (" + s.trimmed() + ")",
                       title("cut_OnLongPad") + " (" + l.trimmed() + ")", title("cut_OnCardMat")}
        << QList<bool>{true, false, true, false};
    // The T6 list has positions 0 to 3, so 9 and -1 are dropped and the record with index 1 is
    // left.
    QTest::newRow("indexes outside the family dropped")
        << viewJson("T6", {mat(1, s), mat(9, s), mat(-1, s)}) << QList<int>{1}
        << QStringList{title("cut_OnShortPad") + " (" + s.trimmed() + ")"} << QList<bool>{false};
    // Position 7 does not exist on T7, which would leave an empty page. The family's full list is
    // shown instead, usable and without sizes, because no record supplied any.
    QTest::newRow("nothing left: the whole list")
        << viewJson("T7", {mat(7, s)}) << QList<int>{0, 1, 3, 4}
        << QStringList{title("cut_NoCushionPlate"), title("cut_onMat"), title("cut_OnCardMat"),
                       title("cut_MultipleStyles")}
        << QList<bool>{false, false, false, false};
    // Position 3 is the card mat on T8 but the multiple styles entry on T6 and T7, so kind 3 shows
    // which list was used. The text is a number, not a string, and adds nothing to the title.
    QTest::newRow("missing machine is T8")
        << QStringLiteral("{\"data\":[{\"index\":3,\"text\":0}]}") << QList<int>{3}
        << QStringList{title("cut_OnCardMat")} << QList<bool>{false};
    // Position 2 gives the long mat here, so an unknown machine is not read with the T7 list,
    // where position 2 is the card mat.
    QTest::newRow("unknown machine")
        << viewJson("T9", {mat(2, l)}) << QList<int>{2} << QStringList{title("cut_OnLongPad") + " (" + l.trimmed() + ")"}
        << QList<bool>{false};
    // The text breaks off inside the array, so nothing can be parsed and neither a machine nor any
    // mat is known.
    QTest::newRow("not JSON: T8's whole list")
        << QStringLiteral("{\"data\": [") << QList<int>{0, 1, 2, 3, 4}
        << QStringList{title("cut_NoCushionPlate"), title("cut_OnShortPad"), title("cut_OnLongPad"),
                       title("cut_OnCardMat"), title("cut_MultipleStyles")}
        << QList<bool>{false, false, false, false, false};
    // A null, a string, an index given as text and the index 1.5 are all dropped. The index 2 is
    // kept, without a size since its text is an object. The impossible width and height must not
    // keep the page from opening.
    QTest::newRow("malformed members")
        << QStringLiteral("{\"curMachine\":7,\"width\":1e300,\"height\":-5,\"data\":"
                          "[null,\"x\",{\"index\":\"1\"},{\"index\":1.5},{\"index\":2,\"text\":{\"a\":1}}]}")
        << QList<int>{2} << QStringList{title("cut_OnLongPad")} << QList<bool>{false};
}

// init() leaves T6 as the current device while the rows name other machines, so this also shows
// that the list follows curMachine in the JSON and not the device.
void TestMakeViews::matPageOffersTheFamilysMats()
{
    QFETCH(QString, json);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, titles);
    QFETCH(QList<bool>, lost);

    QVERIFY(openView(json));
    QCOMPARE(pageName(), QStringLiteral("PlateSetting.qml"));
    const QList<Entry> shown = entries();
    QList<int> shownKinds;
    QStringList shownTitles;
    QList<bool> shownLost;
    // Split into three lists so that a failure names the column that differs.
    for (const Entry& entry : shown) {
        shownKinds << entry.kind;
        shownTitles << entry.title;
        shownLost << entry.lose;
    }
    QCOMPARE(shownKinds, kinds);
    QCOMPARE(shownTitles, titles);
    QCOMPARE(shownLost, lost);
    // nothing chosen: OK disabled; unusable entries cannot be chosen
    QQuickItem* ok = qobject_cast<QQuickItem*>(root()->property("oktn").value<QObject*>());
    QVERIFY(ok);
    QVERIFY(!ok->isEnabled());
    for (const Entry& entry : shown) {
        QVariant chosen;
        // Functions written in QML take and return QVariant, so the argument and the result have
        // to be declared as QVariant or the call is not found.
        QVERIFY(QMetaObject::invokeMethod(page(), "choose", Q_RETURN_ARG(QVariant, chosen), Q_ARG(QVariant, entry.kind)));
        QCOMPARE(chosen.toBool(), !entry.lose);
    }
}

// The window's room is the page's most height: three mats leave no empty
// lower half under the buttons, and five in a small room scroll.
void TestMakeViews::matPageIsAsTallAsItsContentAndScrollsBeyond()
{
    setFamily(QStringLiteral("T7"));
    QVERIFY(openView(viewJson("T7", {mat(0, QString()), mat(1, QStringLiteral("30x30")), mat(2, QString())},
                              false, false, 450, 650)));
    QQuickItem* ok = pageItem(QStringLiteral("okButton"));
    QVERIFY(ok);
    // The height settles only after the layout has run, hence the polling before the distance is
    // measured.
    QTRY_VERIFY(page()->height() < 650);
    // Maps the bottom edge of the OK button into page coordinates. A page 500 high with that edge
    // at 460 leaves 40, within the 48 allowed.
    const qreal below = page()->height() - ok->mapToItem(page(), QPointF(0, ok->height())).y();
    QVERIFY2(below <= 48, qPrintable(QString::number(below)));
    // With everything in view there is nothing to scroll, so dragging has to be off.
    QVERIFY(!pageItem(QStringLiteral("scroller"))->property("interactive").toBool());

    setFamily(QStringLiteral("T8"));
    QVERIFY(openView(viewJson("T8", {mat(0, QString()), mat(1, QString()), mat(2, QString()), mat(3, QString()),
                                     mat(4, QString())},
                              false, false, 450, 420)));
    // The previous view is still open when this one is requested, so the height is polled until
    // the new content has reached the limit of 420.
    QTRY_COMPARE(page()->height(), 420.0);
    QVERIFY(pageItem(QStringLiteral("scroller"))->property("interactive").toBool());
}

void TestMakeViews::aLongReasonWrapsInsideItsEntry()
{
    setFamily(QStringLiteral("T7"));
    const QString reason = QStringLiteral("This mat cannot make: shapes without a cut type, Perforation, Engraving");
    QVERIFY(openView(viewJson("T7", {mat(0, QString(), true, reason), mat(1, QString())}, false, false, 450, 650)));
    // the entries are the repeater's: found through the item tree
    std::function<QQuickItem*(QQuickItem*)> find = [&find](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == QLatin1String("reason"))
            return item;
        // Walks the visual tree depth first. findChild() follows QObject parents instead, which
        // need not lead to items a repeater has made.
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = find(child))
                return found;
        }
        return nullptr;
    };
    QQuickItem* text = nullptr;
    // The assignment sits inside the macro on purpose: the search is repeated until the item
    // exists, and text keeps the last result.
    QTRY_VERIFY((text = find(page())));
    QTRY_VERIFY(text->isVisible());
    QCOMPARE(text->property("text").toString(), reason);
    // Depends on the nesting in the QML: the entry is three parents above the reason text. Another
    // container in between changes the number of steps.
    QQuickItem* entry = text->parentItem()->parentItem()->parentItem();
    // Uses contentWidth because text that does not wrap is painted beyond its item's own width,
    // and width alone would miss that.
    const QRectF box = text->mapRectToItem(entry, QRectF(0, 0, text->property("contentWidth").toReal(), text->height()));
    QVERIFY2(box.right() <= entry->width(), qPrintable(QString::number(box.right())));
    QVERIFY(box.bottom() <= entry->height());
}

void TestMakeViews::alignmentStepOnlyOnT8WithPrint_data()
{
    // The alignment step needs three things together: family T8, print-then-cut switched on, and a
    // design with print. The first row has all three and each other row takes one away.
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("printThenCut");
    QTest::addColumn<bool>("hasPrint");
    QTest::addColumn<bool>("alignment");
    QTest::newRow("T8, on, print") << "T8" << true << true << true;
    QTest::newRow("T7, on, print") << "T7" << true << true << false;
    QTest::newRow("T6, on, print") << "T6" << true << true << false;
    QTest::newRow("T8, off, print") << "T8" << false << true << false;
    QTest::newRow("T8, on, no print") << "T8" << true << false << false;
}

void TestMakeViews::alignmentStepOnlyOnT8WithPrint()
{
    QFETCH(QString, family);
    QFETCH(bool, printThenCut);
    QFETCH(bool, hasPrint);
    QFETCH(bool, alignment);
    setFamily(family);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(printThenCut ? 1 : 0);

    QVERIFY(openView(viewJson(family, {mat(0, QString()), mat(1, "a")}, hasPrint)));
    QTRY_COMPARE(pageName(), alignment ? QStringLiteral("AlignSetting.qml") : QStringLiteral("PlateSetting.qml"));
    QCOMPARE(root()->property("showAlign").toBool(), alignment);
    // The manager's own answer has to agree with the QML property, since other code asks the
    // manager and not the view.
    QCOMPARE(m_canvas->isAlignSetShown(), alignment);
    QVERIFY(m_canvas->padSettingWidget()->isVisible());
    QCOMPARE(m_canvas->padSettingWidget()->parentWidget(), window()->contentFrame());
    // The view's parent is the content frame, but its size is compared with the whole window.
    QCOMPARE(m_canvas->padSettingWidget()->geometry(), QRect(QPoint(0, 0), window()->size()));
}

void TestMakeViews::alignmentStepLeadsToTheMatPage_data()
{
    // The kinds column is the difference between the two ways on: both start from the same three
    // mats, and creating the frame drops position 0.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("skipped");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("elementTitle");
    // alignment mode looks the mats up by kind and offers only Short and Long
    QTest::newRow("create the frame") << "createButton" << false << QList<int>{1, 2} << "with_guide_frame"
                                      << QStringLiteral("创建辅助框");
    // skipped: the plain mat page, mats by position
    QTest::newRow("skip") << "skipButton" << true << QList<int>{0, 1, 2} << "without_guide_frame"
                          << QStringLiteral("不需要辅助框");
}

void TestMakeViews::alignmentStepLeadsToTheMatPage()
{
    QFETCH(QString, button);
    QFETCH(bool, skipped);
    QFETCH(QList<int>, kinds);
    QFETCH(QString, element);
    QFETCH(QString, elementTitle);
    setFamily(QStringLiteral("T8"));
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(1);
    QVERIFY(openView(viewJson("T8", {mat(0, "a"), mat(1, "b"), mat(2, "c")}, true)));
    QTRY_COMPARE(pageName(), QStringLiteral("AlignSetting.qml"));
    // The signal is declared in QML and has no C++ member to point at, so it is named by text.
    // Both spies have to exist before the click to record it.
    QSignalSpy skip(root(), SIGNAL(skipAlign()));
    QSignalSpy reported(CommonManager::globalWebCommon(), &KLWebCommon::sig_reportEvent);

    QVERIFY(click(pageItem(button)));
    // the click is reported as a usage event of the alignment page
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.first().at(0).toString(), QStringLiteral("PCElementClick"));
    const QJsonObject pageProps = reported.first().at(1).toJsonObject();
    const QJsonObject elementProps = reported.first().at(2).toJsonObject();
    QCOMPARE(pageProps.value("page_code").toString(), QStringLiteral("ferpc00054"));
    // The reported name ends in a zero width space, which does not show in a log. The comparison
    // fails if it is left out.
    QCOMPARE(pageProps.value("page_name").toString(), QStringLiteral("print_cut_counter_support") + QChar(0x200B));
    QCOMPARE(pageProps.value("page_title").toString(), QStringLiteral("打印后切割对位辅助"));
    QCOMPARE(elementProps.value("element_type").toString(), QStringLiteral("button"));
    QCOMPARE(elementProps.value("element_name").toString(), element);
    QCOMPARE(elementProps.value("element_title").toString(), elementTitle);
    QTRY_COMPARE(pageName(), QStringLiteral("PlateSetting.qml"));
    QCOMPARE(skip.count(), skipped ? 1 : 0);
    // Creating the frame leaves showAlign true on the mat page as well, so the property tells the
    // mode and not which page is loaded.
    QCOMPARE(root()->property("showAlign").toBool(), !skipped);
    // skipping turns print-then-cut off for later requests
    QCOMPARE(Kalvo::KLConfigManager::instance()->isPrinterThenCut(), !skipped);
    QList<int> shown;
    for (const Entry& entry : entries())
        shown << entry.kind;
    QCOMPARE(shown, kinds);
}

void TestMakeViews::cancelInAlignmentModeReturnsToTheAlignmentStep()
{
    setFamily(QStringLiteral("T8"));
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(1);
    QVERIFY(openView(viewJson("T8", {mat(1, "b"), mat(2, "c")}, true)));
    QTRY_COMPARE(pageName(), QStringLiteral("AlignSetting.qml"));
    QVERIFY(click(pageItem(QStringLiteral("createButton"))));
    QTRY_COMPARE(pageName(), QStringLiteral("PlateSetting.qml"));

    QSignalSpy closed(root(), SIGNAL(closePadSettingWidget()));
    QVERIFY(click(pageItem(QStringLiteral("cancelButton"))));
    QTRY_COMPARE(pageName(), QStringLiteral("AlignSetting.qml"));
    // In alignment mode cancel is a step back: the page changes, the close signal is not sent and
    // the view stays.
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_canvas->padSettingWidget());

    // outside the alignment flow cancel closes the view
    QVERIFY(click(pageItem(QStringLiteral("skipButton"))));
    QTRY_COMPARE(pageName(), QStringLiteral("PlateSetting.qml"));
    // Held as a QPointer because the manager lets go of the view at once while the widget itself
    // is deleted later.
    QPointer<KLQuickWidget> host = m_canvas->padSettingWidget();
    QVERIFY(click(pageItem(QStringLiteral("cancelButton"))));
    // The same spy has watched since before the first cancel, so the count of one belongs to this
    // second click alone.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_canvas->padSettingWidget());
    QTRY_VERIFY(host.isNull());
}

void TestMakeViews::reopenedViewShowsTheNewMats()
{
    QVERIFY(openView(viewJson("T6", {mat(0, QString()), mat(1, "a")})));
    QCOMPARE(entries().size(), 2);
    KLQuickWidget* host = m_canvas->padSettingWidget();

    // a second request while the view is open: the same view, the new mats
    m_canvas->slot_showPadSetting(viewJson("T6", {mat(1, "b", true, "too small"), mat(2, "c"), mat(3, QString())}));
    // The same widget address shows that the open view took the new request instead of being
    // replaced.
    QCOMPARE(m_canvas->padSettingWidget(), host);
    // Going from two entries to three is what tells the new mats from the old, so the size is
    // polled before the rows are read.
    QTRY_COMPARE(entries().size(), 3);
    QCOMPARE(entries().at(0).kind, 1);
    QVERIFY(entries().at(0).lose);
    QCOMPARE(entries().at(0).reason, QStringLiteral("too small"));
    // Position 3 on T6 is kind 4, so the new records went through the same mapping as the first
    // ones.
    QCOMPARE(entries().at(2).kind, 4);
}

void TestMakeViews::confirmingReportsTheChosenKind()
{
    QVERIFY(openView(viewJson("T6", {mat(0, QString()), mat(1, "a"), mat(2, "b")})));
    // Connected before anything is chosen, so the single count below also shows that choosing and
    // switching confirm nothing by themselves.
    QSignalSpy confirmed(root(), SIGNAL(confirmed(int, bool)));
    QQuickItem* ok = qobject_cast<QQuickItem*>(root()->property("oktn").value<QObject*>());
    QVariant chosen;
    QVERIFY(QMetaObject::invokeMethod(page(), "choose", Q_RETURN_ARG(QVariant, chosen), Q_ARG(QVariant, 2)));
    QVERIFY(chosen.toBool());
    // The counterpart of matPageOffersTheFamilysMats(), where OK is disabled as long as nothing is
    // chosen.
    QVERIFY(ok->isEnabled());
    QCOMPARE(qobject_cast<QQuickItem*>(root()->property("currentItem").value<QObject*>())->property("kind").toInt(), 2);
    QQuickItem* record = pageItem(QStringLiteral("recordSwitch"));
    QVERIFY(record);
    // The two calls together stand for one flip by the user: toggle changes the switch and toggled
    // announces it. confirmed then has to carry true as its second argument.
    QVERIFY(QMetaObject::invokeMethod(record, "toggle"));
    QVERIFY(QMetaObject::invokeMethod(record, "toggled"));
    QVERIFY(click(ok));
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.first().at(0).toInt(), 2);
    QCOMPARE(confirmed.first().at(1).toBool(), true);
    QCOMPARE(root()->property("selectIndex").toInt(), 2);

    // the close button asks the manager to close the view
    QPointer<KLQuickWidget> host = m_canvas->padSettingWidget();
    QQuickItem* close = pageItem(QStringLiteral("closeButton"));
    QVERIFY(close);
    // Emits the page's own signal directly; of the button the test checks just that it exists.
    QVERIFY(QMetaObject::invokeMethod(page(), "closePadSettingWidget"));
    QVERIFY(!m_canvas->padSettingWidget());
    QTRY_VERIFY(host.isNull());
}

void TestMakeViews::everyBuiltInMatOfferedIsTheMatMadeOn_data()
{
    // T6 offers a single built-in mat, while T7 and T8 also offer cutting without a mat and T8
    // adds the long one. The unit comes from the translation, so the titles hold in any language.
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("titles");
    const QString cm = QCoreApplication::translate("KLCanvasMgr", "cut_cm");
    const QString s = QStringLiteral(" (30.50x30.50") + cm + ")";
    QTest::newRow("T6") << "T6" << QStringList{title("cut_OnShortPad") + s};
    QTest::newRow("T7") << "T7" << QStringList{title("cut_NoCushionPlate"), title("cut_onMat") + s};
    QTest::newRow("T8") << "T8"
                        << QStringList{title("cut_NoCushionPlate"), title("cut_OnShortPad") + s,
                                       title("cut_OnLongPad") + QStringLiteral(" (30.50x61.00") + cm + ")"};
}

// Without the maker's mat list each family's own mats are offered under
// their own names, and the one confirmed is the mat the design is made on.
void TestMakeViews::everyBuiltInMatOfferedIsTheMatMadeOn()
{
    QFETCH(QString, family);
    QFETCH(QStringList, titles);
    setFamily(family);
    Common* common = Common::Instance();
    common->setMetric(false);
    const QList<STRUCT_BASE_PLATE_DATA> plates = Common::builtInBasePlates(family);
    common->setBasePlateData(plates);
    // Marks each built-in plate as usable, so none can be greyed out or dropped for that reason.
    QMap<int, bool> usable;
    for (int i = 0; i < plates.size(); ++i)
        usable.insert(i, true);
    // The request comes from the manager's own function instead of viewJson(), so the test covers
    // the whole way from the plate data to the page.
    const QString json = QString::fromUtf8(
        QJsonDocument(KLCanvasMgr::materialSetViewData(usable, {}, false)).toJson(QJsonDocument::Compact));
    QStringList shown;
    QVERIFY(openView(json));
    const QList<Entry> offered = entries();
    for (const Entry& entry : offered)
        shown << entry.title;
    QCOMPARE(shown, titles);
    for (const Entry& entry : offered) {
        // Each round ends by closing the view, so each mat is confirmed on a page with no earlier
        // choice. The first round reuses the view opened above, with the same JSON.
        QVERIFY(openView(json));
        QSignalSpy confirmed(root(), SIGNAL(confirmed(int, bool)));
        QVariant chosen;
        QVERIFY(QMetaObject::invokeMethod(page(), "choose", Q_RETURN_ARG(QVariant, chosen), Q_ARG(QVariant, entry.kind)));
        QVERIFY(chosen.toBool());
        QVERIFY(click(qobject_cast<QQuickItem*>(root()->property("oktn").value<QObject*>())));
        QCOMPARE(confirmed.count(), 1);
        // the mat the confirmed kind is made on
        const int mat = KLCanvasMgr::matOfKind(plates, confirmed.first().at(0).toInt());
        // A negative index means no plate fits the kind. Checking it first keeps at() below inside
        // the list.
        QVERIFY2(mat >= 0, qPrintable(entry.title));
        // The way back has to give the same kind: matOfKind() goes from kind to plate and
        // matPageKind() from plate to kind.
        QCOMPARE(KLCanvasMgr::matPageKind(plates.at(mat)), entry.kind);
        m_canvas->slot_closePadSettingWidget();
    }
}

void TestMakeViews::closingEndsCalibrationOnlyAfterTheAlignmentStep_data()
{
    // Print-then-cut is on and the design has print in both rows, so the family alone decides
    // whether the alignment step comes up.
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("calibrationEnds");
    QTest::newRow("after the alignment step") << "T8" << true;
    QTest::newRow("plain mat page") << "T7" << false;
}

void TestMakeViews::closingEndsCalibrationOnlyAfterTheAlignmentStep()
{
    QFETCH(QString, family);
    QFETCH(bool, calibrationEnds);
    setFamily(family);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(1);
    QVERIFY(openView(viewJson(family, {mat(1, "a")}, true)));
    // Set while the view is open, so a false value later can be put down to the view's end.
    Common::Instance()->setCalibrate(true);
    QPointer<KLQuickWidget> host = m_canvas->padSettingWidget();
    m_canvas->slot_closePadSettingWidget();
    QVERIFY(!m_canvas->padSettingWidget());
    // a plain view opened before the old one is gone changes nothing of its end
    QVERIFY(openView(viewJson(family, {mat(1, "a")}, false)));
    // The manager now reports no alignment step, although the view just closed may have had one.
    // The end of that view must go by its own mode and not by this newer state.
    QVERIFY(!m_canvas->isAlignSetShown());
    QTRY_VERIFY(host.isNull());
    // After the T8 view calibration is off; after the T7 view it is still on.
    QCOMPARE(Common::Instance()->getCalibrate(), !calibrationEnds);
    // the plain view's own end leaves calibration as it is
    Common::Instance()->setCalibrate(true);
    host = m_canvas->padSettingWidget();
    m_canvas->slot_closePadSettingWidget();
    QTRY_VERIFY(host.isNull());
    QVERIFY(Common::Instance()->getCalibrate());
}

void TestMakeViews::positionReportForTheGuide()
{
    // Connected before the view opens, because the guide's reports are sent without any action by
    // the test.
    QSignalSpy positions(m_canvas.get(), &KLCanvasMgr::sig_getMakeBtnPosition);
    // the guide preselects the Short mat, which becomes the current item
    QVERIFY(openView(viewJson("T6", {mat(0, QString()), mat(1, "a"), mat(2, "b")}, false, true, 400, 300)));
    // Two reports are due, the current mat first and the OK button second, and the checks below
    // depend on that order.
    QTRY_COMPARE(positions.count(), 2);
    auto* current = qobject_cast<QQuickItem*>(root()->property("currentItem").value<QObject*>());
    auto* ok = qobject_cast<QQuickItem*>(root()->property("oktn").value<QObject*>());
    QVERIFY(current && ok);
    QCOMPARE(current->property("kind").toInt(), 1);
    // main window 1200 x 800, view 400 x 300: the origin is (400, 250)
    QCOMPARE(window()->size(), QSize(1200, 800));
    // The rectangle is the item grown by 5 on each side and moved by the view's origin. An item at
    // (20, 30) of size 100 x 40 gives the position (415, 275) and the size 110 x 50.
    auto expected = [](QQuickItem* item) {
        const QPoint scene = item->mapToScene(QPointF(0, 0)).toPoint();
        return QRect(QPoint(400, 250) + scene - QPoint(5, 5),
                     QSize(int(item->width()) + 10, int(item->height()) + 10));
    };
    QCOMPARE(positions.at(0).at(0).value<Kalvo::SkipStep>(), Kalvo::SKIP_CURRENT_MAT_ITEM);
    QCOMPARE(positions.at(0).at(1).toRect(), expected(current));
    QCOMPARE(positions.at(1).at(0).value<Kalvo::SkipStep>(), Kalvo::SKIP_MAT_CONFIRM);
    QCOMPARE(positions.at(1).at(1).toRect(), expected(ok));
}

void TestMakeViews::bigImageShowsCutImagesUntilClosed()
{
    m_canvas->slot_showBigImg();
    QVERIFY(m_canvas->isBigImageShown());
    QPointer<KLQuickWidget> host = m_canvas->padSettingWidget();
    QVERIFY(host);
    // The big image uses the same host widget as the mat view and is reached through the same
    // padSettingWidget().
    QVERIFY(host->closeOnOutsideClick());
    QCOMPARE(host->geometry(), window()->contentFrame()->rect());
    QTRY_COMPARE(pageName(), QStringLiteral("BigImageView.qml"));

    const QString image = pngDataUrl(200, 100);
    emit m_canvas->sig_updateCutImage(image);
    QTRY_COMPARE(page()->property("imageUrl").toString(), image);
    auto* picture = page()->findChild<QQuickItem*>(QStringLiteral("bigImage"));
    QVERIFY(picture);
    // The 200 x 100 picture is scaled up by 2.4 with its proportions kept, so 480 wide means 240
    // high.
    QTRY_COMPARE(picture->property("paintedWidth").toReal(), 480.0);
    QCOMPARE(picture->property("paintedHeight").toReal(), 240.0);

    // Esc closes it; later cut images reach no view
    QTest::keyClick(host.data(), Qt::Key_Escape);
    QTRY_VERIFY(host.isNull());
    QVERIFY(!m_canvas->isBigImageShown());
    QVERIFY(!m_canvas->padSettingWidget());
    // There is nothing to compare here; the point is that the signal can still be sent once the
    // view is gone.
    emit m_canvas->sig_updateCutImage(image);

    // with the preview up, a mat view that shows itself is closed again
    m_canvas->slot_showPadSetting(viewJson("T6", {}));
    QPointer<KLQuickWidget> mats = m_canvas->padSettingWidget();
    m_canvas->slot_showBigImg();
    // A request for the big image does not replace a mat view that is already open.
    QCOMPARE(m_canvas->padSettingWidget(), mats.data());
    // Hiding and showing again produces the show event that makes the view notice the preview and
    // close.
    mats->hide();
    mats->show();
    QTRY_VERIFY(mats.isNull());
    // no preview is left, so the next mat view stays
    QVERIFY(!m_canvas->isBigImageShown());
    m_canvas->slot_showPadSetting(viewJson("T6", {}));
    mats = m_canvas->padSettingWidget();
    // Serves as a delay that keeps the event loop running: the timer renames the manager and the
    // spy waits for it. It works because the name is new, as setting the same name again would
    // emit nothing.
    QSignalSpy marker(m_canvas.get(), &QObject::objectNameChanged);
    QTimer::singleShot(50, m_canvas.get(), [this] { m_canvas->setObjectName(QStringLiteral("later")); });
    QVERIFY(marker.wait(5000));
    QVERIFY(mats && mats->isVisible());
}

// --- Make tooltip -------------------------------------------------------------------------------------

void TestMakeViews::enterAndLeaveWithinTheDelayNeverShow_data()
{
    // Both events have to end the tooltip: anything other than mouseEnter counts as leaving.
    QTest::addColumn<QString>("hideEvent");
    QTest::newRow("leave") << "mouseLeave";
    QTest::newRow("anything else") << "mouseMove";
}

void TestMakeViews::enterAndLeaveWithinTheDelayNeverShow()
{
    QFETCH(QString, hideEvent);
    // the show delay is far longer than the hide delay: the hide wins
    m_canvas->setMakeToolTipDelays(200, 10, 1000);
    // The delays are for showing, for hiding after the button is left, and for closing after the
    // pointer has left the tooltip itself, in milliseconds.
    m_canvas->showMakeToolTips(QStringLiteral("mouseEnter"));
    QPointer<KLMakeToolTips> tip = m_canvas->makeToolTips();
    QVERIFY(tip);
    ShowCounter counter;
    // The tooltip object already exists while its show is pending, so the counter is in place
    // before a show could happen.
    tip->installEventFilter(&counter);
    m_canvas->showMakeToolTips(hideEvent);
    QVERIFY(tip->isClosing());
    QTRY_VERIFY(tip.isNull());
    // the delayed show comes too and finds nothing to show
    QSignalSpy marker(m_canvas.get(), &QObject::objectNameChanged);
    // 300 ms is longer than the show delay of 200, so the pending show has run out by the time the
    // counter is read.
    QTimer::singleShot(300, m_canvas.get(), [this] { m_canvas->setObjectName(QStringLiteral("later")); });
    QVERIFY(marker.wait(5000));
    QCOMPARE(counter.shows, 0);
    QVERIFY(!m_canvas->makeToolTips());
}

void TestMakeViews::enterShowsTheTooltipOnce()
{
    m_canvas->setMakeToolTipDelays(20, 20, 1000);
    window()->move(100, 50);
    m_canvas->showMakeToolTips(QStringLiteral("mouseEnter"));
    QPointer<KLMakeToolTips> tip = m_canvas->makeToolTips();
    QVERIFY(tip);
    // The object is made by the first request, but it appears only once the show delay of 20 ms is
    // over.
    QVERIFY(!tip->isVisible());
    // a second enter finds it and makes no other
    m_canvas->showMakeToolTips(QStringLiteral("mouseEnter"));
    QCOMPARE(m_canvas->makeToolTips(), tip.data());
    QTRY_VERIFY(tip->isVisible());
    QVERIFY(tip->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(tip->windowFlags() & Qt::Tool);
    QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
    // placed by the form's width, 160
    const QRect frame = window()->geometry();
    // With the window at (100, 50) and 1200 wide, x is 100 + 1200 - 160 - 34 = 1106 and y is 50 +
    // 73 = 123.
    QCOMPARE(tip->pos(), QPoint(frame.x() + frame.width() - 160 - 34, frame.y() + 73));
    QCOMPARE(window()->findChildren<KLMakeToolTips*>().size(), 1);

    // the help button without a user-information manager changes nothing
    QTest::mouseClick(tip->helpButton(), Qt::LeftButton);
    QVERIFY(tip && tip->isVisible());
    // The tooltip is a child of the main window and cleanup() does not remove it, so the test
    // does. The search for tooltips above would otherwise find it in a later test.
    delete tip.data();
}

void TestMakeViews::leavingTheTooltipClosesItUnlessThePointerReturns()
{
    m_canvas->setMakeToolTipDelays(0, 0, 100);
    m_canvas->showMakeToolTips(QStringLiteral("mouseEnter"));
    QPointer<KLMakeToolTips> tip = m_canvas->makeToolTips();
    // The delays of 0 still pass through the event loop, so the tooltip has to be waited for.
    QTRY_VERIFY(tip && tip->isVisible());

    // the pointer moves from the button onto the tooltip: requests are ignored meanwhile
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers before it returns, so the hover state can be checked at once and no
    // real pointer is needed.
    QCoreApplication::sendEvent(tip, &enter);
    QVERIFY(tip->isHovering());
    m_canvas->showMakeToolTips(QStringLiteral("mouseLeave"));
    QVERIFY(!tip->isClosing());

    // leaves and comes back before the close is due: it stays
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tip, &leave);
    // Leaving the tooltip marks it as closing straight away, while the close itself waits for the
    // third delay, here 100 ms.
    QVERIFY(tip->isClosing());
    QCoreApplication::sendEvent(tip, &enter);
    QVERIFY(!tip->isClosing());
    QSignalSpy marker(m_canvas.get(), &QObject::objectNameChanged);
    // Waits 300 ms, well past the close delay of 100, so a close that had not been cancelled would
    // have happened by now.
    QTimer::singleShot(300, m_canvas.get(), [this] { m_canvas->setObjectName(QStringLiteral("later")); });
    QVERIFY(marker.wait(5000));
    QVERIFY(tip && tip->isVisible());

    // leaves for good: closed and deleted after the delay
    QCoreApplication::sendEvent(tip, &leave);
    // Still on screen, because the delay has only just begun.
    QVERIFY(tip->isVisible());
    QTRY_VERIFY(tip.isNull());
}

void TestMakeViews::showWhileClosingReplacesTheTooltip()
{
    // The hide delay of a second keeps the first tooltip in its closing state long enough for the
    // next enter to meet it there.
    m_canvas->setMakeToolTipDelays(0, 1000, 1000);
    m_canvas->showMakeToolTips(QStringLiteral("mouseEnter"));
    QPointer<KLMakeToolTips> first = m_canvas->makeToolTips();
    QTRY_VERIFY(first && first->isVisible());
    m_canvas->showMakeToolTips(QStringLiteral("mouseLeave"));
    QVERIFY(first->isClosing());

    m_canvas->showMakeToolTips(QStringLiteral("mouseEnter"));
    // Checked without running the event loop: the closing tooltip is deleted inside the call and
    // not left to its timer.
    QVERIFY(first.isNull());
    QPointer<KLMakeToolTips> second = m_canvas->makeToolTips();
    QVERIFY(second);
    // The replacement starts with a clean state and does not take over the close that was pending
    // for the first.
    QVERIFY(!second->isClosing());
    QTRY_VERIFY(second->isVisible());
    delete second.data();
}

// The test class is declared in a source file, so the moc output has to be included after it for
// its slots to be found and run.
FERROW_TEST_MAIN(TestMakeViews)
#include "tst_makeviews.moc"
