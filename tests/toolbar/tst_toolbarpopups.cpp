// The text-curvature and distortion pages in their popups, driven by keys
// and the mouse, and the toolbar item that opens them, feeds them and turns
// their messages into its signals. Real windows: run under xvfb.
#include "toolbaritem.h"

#include "commonmanager.h"
#include "klpushbutton.h"
#include "klwebcommon.h"
#include "qmlhostpopup.h"
#include "qmlregistration.h"
#include "testmain.h"
#include "uisignalmanager.h"
#include "toolbarresources.h"
#include "toolbartesthelpers.h"

#include <QFile>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using ToolBarTest::centreOf;
using ToolBarTest::findItem;
using ToolBarTest::showAt;

namespace {

// Messages logged while a page loads, kept by the handler below.
QStringList g_logged;
// The handler that was installed before keepMessage. It is set only while textsComeWithoutWarnings
// is capturing, and it is null the rest of the time.
QtMessageHandler g_testHandler = nullptr;

// Stores the text of a message, then passes it on to the previous handler, so the test's normal
// log output is not lost while messages are being collected.
void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_logged << message;
    if (g_testHandler)
        g_testHandler(type, context, message);
}

const char* const kCurvePage = "qrc:/ui/qml/MakePage/TextCurvePopup.qml";
const char* const kDistortPage = "qrc:/ui/qml/MakePage/ElementDistortion/ElementDistortionPopup.qml";

// A page in its own popup, loaded and shown.
struct Page {
    // A QPointer, because several tests delete the popup themselves to watch the page go. It then
    // reads null, and the delete in the destructor does nothing.
    QPointer<KLQuickPopup> popup;
    // Null unless the page loaded and its window was exposed. Tests check it first with
    // QVERIFY(page.root), since the helpers below use it without a check.
    QQuickItem* root = nullptr;

    explicit Page(const char* url)
    {
        // Comes before setSource, because both page addresses are qrc: paths and need their
        // resources in place when the load starts.
        ensureToolBarResources();
        popup = new KLQuickPopup();
        popup->setSource(QUrl(QString::fromLatin1(url)));
        // A page that fails to load leaves root null, so the calling test stops at its first check
        // instead of working on a missing item.
        if (popup->status() != QQuickWidget::Ready)
            return;
        root = popup->rootObject();
        popup->move(200, 150);
        popup->show();
        if (!QTest::qWaitForWindowExposed(popup))
            root = nullptr;
        // Activation is only a request to the window system, so tests that type wait for active
        // focus with QTRY_VERIFY before relying on it.
        popup->activateWindow();
    }
    ~Page() { delete popup.data(); }

    QQuickItem* item(const char* name) const { return findItem(root, QLatin1String(name)); }

    // Gives the page the keyboard (a click on the card's empty corner).
    void focusPage()
    {
        // The click lands near the corner, away from the fields. Forcing focus onto the root then
        // takes it from any text field, so plus and minus arrive as page keys and not as typed
        // text.
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(14, 14));
        root->forceActiveFocus();
        QTRY_VERIFY(root->hasActiveFocus());
    }

    // Mouse events go to the popup widget, not to the item, so the whole path through the Qt Quick
    // scene is tested, including whether another item covers the target. The name must exist in
    // the page.
    void click(const char* name) { QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, centreOf(item(name))); }
};

// Collects the first argument of each recorded applyCurvature in order of sending and drops the
// preview flag. Typing -10 digit by digit gives {-1, -10}, for instance.
QList<int> curvatures(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    return values;
}

// Unwraps the newest message. An object built in QML can arrive as a QJSValue inside the variant,
// which toMap() alone would not convert, so that case goes through toVariant() first. The spy must
// hold at least one signal, because last() on an empty list is invalid.
QVariantMap lastMessage(const QSignalSpy& spy)
{
    const QVariant data = spy.last().at(0);
    return data.canConvert<QJSValue>() ? data.value<QJSValue>().toVariant().toMap() : data.toMap();
}

// Builds the full map expected from the distortion page. Maps are compared whole, so a missing,
// extra or differently spelled key fails the test. The distorted flag tells whether the page was
// loaded with a kind, not whether one is chosen now: it stays true even in the message that
// removes the distortion.
QVariantMap message(int type, int value, bool preview, bool distorted = false)
{
    return QVariantMap{{QStringLiteral("distortType"), type}, {QStringLiteral("distortValue"), value},
                       {QStringLiteral("bDdistort"), distorted}, {QStringLiteral("bApply"), false},
                       {QStringLiteral("bPreView"), preview}};
}

// Starts the curvature page as the toolbar does: values in, nothing sent.
void loadCurve(QQuickItem* root, int value)
{
    // Raised before the values are written and lowered after the last one, so that setting
    // curveValue is not taken for a user's change and sent as a preview. Keep the writes between
    // the two lines.
    root->setProperty("suppressApply", true);
    root->setProperty("curveValue", value);
    // The value that cancelling, or closing without an answer, sends back. Loading 10 and then
    // previewing 60 therefore ends with 10 being sent on cancel.
    root->setProperty("originalValue", value);
    root->setProperty("i18n", QStringLiteral("en"));
    root->setProperty("suppressApply", false);
}

// Fills the distortion page with its starting kind and strength, where kind -1 stands for no
// distortion. Nothing is suppressed here, so tests create their spies after this call and count
// only what follows.
void loadDistort(QQuickItem* root, int kind, int strength)
{
    root->setProperty("curveValue", strength);
    root->setProperty("originalValue", strength);
    root->setProperty("originalNumber", kind);
    root->setProperty("selectedNumber", kind);
    root->setProperty("i18n", QStringLiteral("en"));
    // True for each kind but -1. The page repeats this in the bDdistort field of its messages:
    // loading kind 4 gives true, loading -1 gives false.
    root->setProperty("m_bDistort", kind != -1);
}

}

// Tests of a single page write to its root and spy on the QML signals; tests of the toolbar item
// click its buttons and spy on the item's own C++ signals. Each test builds its own windows, but
// the locale of UISignalManager is shared by them all, so a test that depends on it has to set it
// first.
class TestToolBarPopups : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The QML types must be registered before the first page that uses
    // them is loaded.
    void initTestCase()
    {
        Kalvo::registerQmlTypes();
        qRegisterMetaType<QVariantMap>("QVariantMap");
    }

    // --- the curvature page ------------------------------------------------------------------

    void curvatureLoadsWithoutSendingAndShowsTheValue()
    {
        Page page(kCurvePage);
        QVERIFY(page.root);
        // Unlike in most tests, the spy is created before loadCurve, because here the loading
        // itself must stay silent.
        QSignalSpy applied(page.root, SIGNAL(applyCurvature(int, bool)));
        loadCurve(page.root, -35);
        QCOMPARE(applied.count(), 0);
        QCOMPARE(page.item("curveField")->property("text").toString(), QStringLiteral("-35"));
        QCOMPARE(page.item("curveSlider")->property("value").toInt(), -35);
        // The model index after a plain load. The slider test shows it changing to 2 once the user
        // has dragged.
        QCOMPARE(page.root->property("currentModel").toInt(), 1);
        QVERIFY(!page.item("cancelButton")->isEnabled());   // nothing changed yet
        // Texts from the English table of the common folder.
        QCOMPARE(page.item("applyButton")->property("text").toString(), QStringLiteral("Apply"));
        QCOMPARE(page.item("cancelButton")->property("text").toString(), QStringLiteral("Cancel"));
    }

    void textsComeWithoutWarnings()
    {
        g_logged.clear();
        g_testHandler = qInstallMessageHandler(keepMessage);
        {
            // The inner scope destroys both pages while the handler is still installed, so
            // warnings given during their teardown are caught as well.
            Page curve(kCurvePage);
            Page distort(kDistortPage);
            QVERIFY(curve.root && distort.root);
            // Switching to another locale and back while both pages are alive makes their texts
            // update twice, which brings out warnings that a first load would not show.
            UISignalManager::instance()->setLocale(QStringLiteral("zh"));
            UISignalManager::instance()->setLocale(QStringLiteral("en"));
            // The page's own language wins over the program's: the locale is en at this point, yet
            // the button must turn Chinese. The region code zh_CN has to find the same texts as
            // zh.
            curve.root->setProperty("i18n", QStringLiteral("zh_CN"));
            QCOMPARE(curve.item("applyButton")->property("text").toString(), QString::fromUtf8("应用"));
        }
        // The previous handler goes back in place before the checks below, so their failure
        // messages are reported in the normal way and not added to the list.
        qInstallMessageHandler(g_testHandler);
        g_testHandler = nullptr;
        // Only messages that contain these words count as failures. Other warnings are tolerated,
        // but the whole log is printed when a check fails.
        QVERIFY2(g_logged.filter(QStringLiteral("XMLHttpRequest")).isEmpty(), qPrintable(g_logged.join('\n')));
        QVERIFY2(g_logged.filter(QStringLiteral("I18n")).isEmpty(), qPrintable(g_logged.join('\n')));
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");   // of UISignalManager, "" to keep it
        QTest::addColumn<QString>("i18n");     // written by the toolbar, "" to leave it
        QTest::addColumn<QString>("apply");
        QTest::newRow("program language") << "zh" << "" << QString::fromUtf8("应用");
        QTest::newRow("page language") << "" << "en" << "Apply";
        // A locale without texts of its own must still give readable English, not keys or empty
        // buttons.
        QTest::newRow("language without a table") << "pt" << "" << "Apply";
        QTest::newRow("region of a known language") << "" << "zh_CN" << QString::fromUtf8("应用");
        // A value shaped like a relative path must not be followed as one: the button keeps its
        // English text, with the program locale still at de.
        QTest::newRow("not a language code") << "" << "../../Common/qmldir" << "Apply";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, i18n);
        QFETCH(QString, apply);
        UISignalManager::instance()->setLocale(QStringLiteral("de"));   // a change, whatever comes next
        Page page(kCurvePage);
        QVERIFY(page.root);
        // Both languages are set only after the page has loaded, so the texts must follow a change
        // while the page is open, not just at its start.
        if (!locale.isEmpty())
            UISignalManager::instance()->setLocale(locale);
        if (!i18n.isEmpty())
            page.root->setProperty("i18n", i18n);
        QCOMPARE(page.item("applyButton")->property("text").toString(), apply);
        // A key the table lacks reads as the key.
        QQmlExpression lookup(qmlContext(page.root), page.root, QStringLiteral("I18n.tr(\"cut_noSuchKey\")"));
        QCOMPARE(lookup.evaluate().toString(), QStringLiteral("cut_noSuchKey"));
    }

    void typingALoneMinusWaitsForTheDigits()
    {
        Page page(kCurvePage);
        QVERIFY(page.root);
        loadCurve(page.root, 20);
        QSignalSpy applied(page.root, SIGNAL(applyCurvature(int, bool)));
        QQuickItem* field = page.item("curveField");
        page.click("curveField");
        QTRY_VERIFY(field->hasActiveFocus());
        // With the old text selected, the minus replaces 20. Without this it would be inserted
        // into the existing digits and the text would never be a lone minus.
        QMetaObject::invokeMethod(field, "selectAll");
        QTest::keyClick(page.popup, Qt::Key_Minus);
        // A lone minus is not yet a number, so nothing may be sent. The field must also keep it,
        // since rewriting the text from the current value here would make negative numbers
        // impossible to type.
        QCOMPARE(applied.count(), 0);
        QCOMPARE(field->property("text").toString(), QStringLiteral("-"));
        QTest::keyClick(page.popup, Qt::Key_1);
        QTest::keyClick(page.popup, Qt::Key_0);
        // Each digit that completes a valid number sends its own preview: first -1, then -10.
        QCOMPARE(curvatures(applied), (QList<int>{-1, -10}));
        QVERIFY(applied.last().at(1).toBool());   // previews
        // Past the range: clamped, and the text says so.
        QTest::keyClick(page.popup, Qt::Key_0);
        QCOMPARE(page.root->property("curveValue").toInt(), -100);
        QCOMPARE(field->property("text").toString(), QStringLiteral("-100"));
    }

    // The range runs from -100 to 100. Two rows step inside it, 10 to 11 and 10 to 9, and two
    // press against its ends, where the value has to stay. The keys are stored as int and cast
    // back to Qt::Key when used.
    void plusAndMinusStepWithinTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("plus") << 10 << int(Qt::Key_Plus) << 11;
        QTest::newRow("minus") << 10 << int(Qt::Key_Minus) << 9;
        QTest::newRow("plus at the top") << 100 << int(Qt::Key_Plus) << 100;
        QTest::newRow("minus at the bottom") << -100 << int(Qt::Key_Minus) << -100;
    }

    void plusAndMinusStepWithinTheRange()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, result);
        Page page(kCurvePage);
        QVERIFY(page.root);
        loadCurve(page.root, start);
        // Focus must be on the page and not in the text field, where a minus would be typed as
        // text instead of stepping the value.
        page.focusPage();
        QSignalSpy applied(page.root, SIGNAL(applyCurvature(int, bool)));
        QTest::keyClick(page.popup, Qt::Key(key));
        QCOMPARE(page.root->property("curveValue").toInt(), result);
        // A step that changes nothing sends nothing: plus at 100 leaves 100 and gives no signal,
        // while 10 to 11 gives exactly one.
        QCOMPARE(applied.count(), start == result ? 0 : 1);
    }

    void sliderDragPreviewsThrottledAndTheFinalValue()
    {
        Page page(kCurvePage);
        QVERIFY(page.root);
        loadCurve(page.root, 0);
        QQuickItem* slider = page.item("curveSlider");
        QSignalSpy applied(page.root, SIGNAL(applyCurvature(int, bool)));
        // The drag begins in the middle of the slider, in scene coordinates, which are also the
        // popup widget's coordinates.
        const QPointF start = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2));
        QTest::mousePress(page.popup, Qt::LeftButton, Qt::NoModifier, start.toPoint());
        const int moves = 40;
        for (int i = 1; i <= moves; ++i) {
            // Forty moves of 2 pixels, each after a 10 ms wait, cover 80 pixels in at least 400
            // ms. That is long enough for a throttled page to send several previews and still far
            // fewer than the moves.
            QTest::mouseMove(page.popup, (start + QPointF(i * 2, 0)).toPoint(), 10);
        }
        QTest::mouseRelease(page.popup, Qt::LeftButton, Qt::NoModifier, (start + QPointF(moves * 2, 0)).toPoint());
        const int final = page.root->property("curveValue").toInt();
        // Only a lower bound is checked, since the exact value depends on the width of the slider.
        QVERIFY(final > 10);
        QCOMPARE(page.item("curveField")->property("text").toString(), QString::number(final));
        // At least two signals show that previews arrive in the course of the drag; fewer than 20
        // for 40 moves shows that they are throttled.
        QVERIFY2(applied.count() >= 2 && applied.count() < moves / 2, qPrintable(QString::number(applied.count())));
        // Throttling may drop values on the way but not the last one, or the element would end up
        // different from what the slider and the field show.
        QCOMPARE(applied.last().at(0).toInt(), final);
        QCOMPARE(page.root->property("currentModel").toInt(), 2);
    }

    void cancelRestoresOnceAndClosing()
    {
        Page page(kCurvePage);
        QVERIFY(page.root);
        loadCurve(page.root, 10);
        // Written before the spy exists, so the preview of 60 is not counted. The change away from
        // 10 is also what enables the cancel button.
        page.root->setProperty("curveValue", 60);
        QSignalSpy applied(page.root, SIGNAL(applyCurvature(int, bool)));
        QSignalSpy hidden(page.root, SIGNAL(hide()));
        QSignalSpy reported(CommonManager::globalWebCommon(), &KLWebCommon::sig_reportEvent);
        QTRY_VERIFY(page.item("cancelButton")->isEnabled());
        page.click("cancelButton");
        // Cancelling sends the original value exactly once, flagged as a preview, because it only
        // takes back earlier previews and makes nothing final.
        QCOMPARE(curvatures(applied), QList<int>{10});
        QVERIFY(applied.first().at(1).toBool());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(reported.count(), 1);
        // The report carries the event name first, then an object describing the page, then one
        // describing the element.
        QCOMPARE(reported.first().at(0).toString(), QStringLiteral("PCElementClick"));
        QCOMPARE(reported.first().at(2).toJsonObject().value(QStringLiteral("element_name")).toString(),
                 QStringLiteral("text_curve_off"));
        QCOMPARE(reported.first().at(1).toJsonObject().value(QStringLiteral("page_code")).toString(),
                 QStringLiteral("ferpc00006"));
        // The page goes: nothing more is sent.
        QObject* root = page.root;
        // A second spy counts only what comes after the click. Cancelling has already restored 10,
        // so destroying the page must not restore it again.
        QSignalSpy late(root, SIGNAL(applyCurvature(int, bool)));
        delete page.popup.data();
        QCOMPARE(late.count(), 0);
    }

    void applyKeepsTheValue()
    {
        Page page(kCurvePage);
        QVERIFY(page.root);
        loadCurve(page.root, 10);
        page.root->setProperty("curveValue", -45);
        QSignalSpy applied(page.root, SIGNAL(applyCurvature(int, bool)));
        QSignalSpy hidden(page.root, SIGNAL(hide()));
        page.click("applyButton");
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.first().at(0).toInt(), -45);
        // The false flag sets this message apart from a preview: -45 is now the chosen value.
        QVERIFY(!applied.first().at(1).toBool());
        QCOMPARE(hidden.count(), 1);
        // Closing without an answer sends the original value, as the next test shows. Once
        // applied, the page sets this flag; a restore at that point would overwrite -45 with 10.
        QVERIFY(page.root->property("skipRestoreOnClose").toBool());
    }

    void closingWithoutAnswerRestores()
    {
        Page page(kCurvePage);
        QVERIFY(page.root);
        loadCurve(page.root, 10);
        page.root->setProperty("curveValue", 30);
        QSignalSpy applied(page.root, SIGNAL(applyCurvature(int, bool)));
        // Destroying the popup with a value previewed but neither applied nor cancelled makes the
        // page send its original 10 from its own teardown, and the spy still receives it.
        delete page.popup.data();
        QCOMPARE(curvatures(applied), QList<int>{10});
    }

    // --- the distortion page -----------------------------------------------------------------

    void kindChoiceSendsItsStrengthAndASecondClickRemovesIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("strength");
        QTest::newRow("kind 1") << 1 << 30;
        QTest::newRow("kind 3") << 3 << 40;
        QTest::newRow("kind 9") << 9 << 40;
    }

    void kindChoiceSendsItsStrengthAndASecondClickRemovesIt()
    {
        QFETCH(int, kind);
        QFETCH(int, strength);
        Page page(kDistortPage);
        QVERIFY(page.root);
        loadDistort(page.root, -1, 0);
        QSignalSpy sent(page.root, SIGNAL(applyDistortionParam(QVariant)));
        // The tiles are found by object name, the prefix followed by the kind: kind 3 is
        // distortItem3.
        const QByteArray tile = "distortItem" + QByteArray::number(kind);
        page.click(tile.constData());
        QCOMPARE(sent.count(), 1);
        QCOMPARE(lastMessage(sent), message(kind, strength, true));
        QCOMPARE(page.root->property("selectedNumber").toInt(), kind);
        QCOMPARE(page.item("strengthField")->property("text").toString(), QString::number(strength));
        QVERIFY(page.item("strengthSlider")->isEnabled());
        // Clicking the chosen tile again takes the choice back. The page then sends kind -1 with
        // strength 0 and the preview flag off, and the slider returns to 0.
        page.click(tile.constData());
        QCOMPARE(sent.count(), 2);
        QCOMPARE(lastMessage(sent), message(-1, 0, false));
        QCOMPARE(page.item("strengthSlider")->property("value").toInt(), 0);
        QVERIFY(!page.root->property("m_bPreview").toBool());
    }

    void strengthControlsAreOffWithoutAKind()
    {
        Page page(kDistortPage);
        QVERIFY(page.root);
        loadDistort(page.root, -1, 0);
        QVERIFY(!page.item("strengthField")->isEnabled());
        QVERIFY(!page.item("strengthSlider")->isEnabled());
        QVERIFY(!page.item("unwarpButton")->isEnabled());
        QSignalSpy sent(page.root, SIGNAL(applyDistortionParam(QVariant)));
        // The page really has the keyboard here, so the silence below means that the keys were
        // ignored for want of a kind, not that they went elsewhere.
        page.focusPage();
        QTest::keyClick(page.popup, Qt::Key_Plus);
        QTest::keyClick(page.popup, Qt::Key_Minus);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(page.root->property("curveValue").toInt(), 0);
    }

    void strengthKeysAndFieldSendPreviews()
    {
        Page page(kDistortPage);
        QVERIFY(page.root);
        loadDistort(page.root, 4, 40);
        QSignalSpy sent(page.root, SIGNAL(applyDistortionParam(QVariant)));
        page.focusPage();
        QTest::keyClick(page.popup, Qt::Key_Plus);
        // The strength steps from 40 to 41. The last flag is true because the page was loaded with
        // kind 4.
        QCOMPARE(lastMessage(sent), message(4, 41, true, true));
        QQuickItem* field = page.item("strengthField");
        page.click("strengthField");
        QTRY_VERIFY(field->hasActiveFocus());
        QMetaObject::invokeMethod(field, "selectAll");
        // The two digits are typed one after the other and may each send a preview, so only the
        // last message is compared, not the count.
        QTest::keyClicks(page.popup, QStringLiteral("75"));
        QCOMPARE(lastMessage(sent), message(4, 75, true, true));
        QCOMPARE(page.item("strengthSlider")->property("value").toInt(), 75);
    }

    void unwarpRemovesTheDistortionAndDisablesItself()
    {
        Page page(kDistortPage);
        QVERIFY(page.root);
        loadDistort(page.root, 5, 60);
        QSignalSpy sent(page.root, SIGNAL(applyDistortionParam(QVariant)));
        QSignalSpy reported(CommonManager::globalWebCommon(), &KLWebCommon::sig_reportEvent);
        QTRY_VERIFY(page.item("unwarpButton")->isEnabled());
        page.click("unwarpButton");
        QCOMPARE(sent.count(), 1);
        // Kind -1 with strength 0 removes the distortion, as a second click on a tile does, but
        // here the preview flag is true. The last flag still reports the kind the page was loaded
        // with.
        QCOMPARE(lastMessage(sent), message(-1, 0, true, true));
        // Checked without waiting: the button must be off as soon as the click is handled, since
        // there is nothing left to remove.
        QVERIFY(!page.item("unwarpButton")->isEnabled());
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().at(2).toJsonObject().value(QStringLiteral("element_name")).toString(),
                 QStringLiteral("warp_off"));
    }

    void unwarpButtonShowsItsTextBesideItsImage()
    {
        Page page(kDistortPage);
        QVERIFY(page.root);
        loadDistort(page.root, 5, 60);
        QQuickItem* button = page.item("unwarpButton");
        QTRY_VERIFY(button->isEnabled());
        QQuickItem* text = findItem(button, QStringLiteral("buttonText"));
        QQuickItem* image = nullptr;
        // Looks among the siblings of the text for the image. Hidden images with the same name are
        // passed over, so the geometry below is that of the one the user sees.
        for (QQuickItem* child : text->parentItem()->childItems()) {
            if (child->objectName() == QLatin1String("buttonImage") && child->isVisible())
                image = child;
        }
        QVERIFY(image);
        // Text, image and button have different parents, so their positions can be compared only
        // after mapping to the scene.
        auto sceneRect = [](QQuickItem* item) {
            return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
        };
        const QRectF box = sceneRect(button);
        const QRectF words = sceneRect(text);
        const QRectF picture = sceneRect(image);
        QVERIFY2(box.width() <= 128, qPrintable(QString::number(box.width())));
        QVERIFY(words.width() > 0);
        // Text, then the image, side by side within the button.
        QVERIFY2(words.right() <= picture.left() + 0.5,
                 qPrintable(QStringLiteral("text ends %1, image starts %2").arg(words.right()).arg(picture.left())));
        QVERIFY(words.left() >= box.left() - 0.5 && picture.right() <= box.right() + 0.5);
        // contentWidth is the width the words take up when laid out. Were it larger than the item,
        // the text would run past its box towards the image even though the boxes themselves do
        // not overlap.
        QVERIFY(text->property("contentWidth").toReal() <= words.width() + 0.5);
    }

    void closeButtonMarksThePreviewAndHides()
    {
        Page page(kDistortPage);
        QVERIFY(page.root);
        loadDistort(page.root, -1, 0);
        QSignalSpy hidden(page.root, SIGNAL(hide()));
        page.click("closeButton");
        QCOMPARE(hidden.count(), 1);
        // Closing sets the preview mark even when no kind was chosen.
        QVERIFY(page.root->property("m_bPreview").toBool());
    }

    // The target is 60 by 20 in a scene of 320 by 200. At y 4 there are only 4 pixels above it, so
    // the tip goes below. At x 4 the preferred left side has no room either, so the tip falls back
    // to the top, where y 90 leaves enough.
    void toolTipTakesTheSideWithRoom_data()
    {
        QTest::addColumn<int>("targetX");
        QTest::addColumn<int>("targetY");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("placement");
        QTest::newRow("room above") << 120 << 150 << "auto" << "top";
        QTest::newRow("near the top") << 120 << 4 << "auto" << "bottom";
        QTest::newRow("preferred side with room") << 200 << 90 << "left" << "left";
        QTest::newRow("preferred side without room") << 4 << 90 << "left" << "top";
    }

    void toolTipTakesTheSideWithRoom()
    {
        QFETCH(int, targetX);
        QFETCH(int, targetY);
        QFETCH(QString, preferred);
        QFETCH(QString, placement);
        ensureToolBarResources();
        QTemporaryDir dir;
        QFile scene(dir.filePath(QStringLiteral("scene.qml")));
        QVERIFY(scene.open(QIODevice::WriteOnly));
        scene.write(QStringLiteral("import QtQuick 2.15\n"
                                   "import \"qrc:/ui/qml/MakePage/ElementDistortion\"\n"
                                   "Item { width: 320; height: 200\n"
                                   "  Rectangle { id: target; x: %1; y: %2; width: 60; height: 20 }\n"
                                   "  ElementToolTip { objectName: \"tip\"; targetItem: target; delay: 10;\n"
                                   "    text: \"Remove warp\"; preferredPlacement: \"%3\"; active: true } }\n")
                        .arg(targetX)
                        .arg(targetY)
                        .arg(preferred)
                        .toUtf8());
        // Closing flushes the text to disk; the view reads the file by its path and could
        // otherwise find it empty or cut short.
        scene.close();
        QQuickWidget view;
        view.setSource(QUrl::fromLocalFile(scene.fileName()));
        QCOMPARE(view.status(), QQuickWidget::Ready);
        view.show();
        QQuickItem* tip = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("tip"));
        QVERIFY(tip);
        // The tip appears after its delay of 10 ms, so its visibility is awaited. Hiding, at the
        // end, has no delay and is checked at once.
        QTRY_VERIFY(tip->isVisible());
        QCOMPARE(tip->property("placement").toString(), placement);
        const QRectF bubble(tip->property("bubbleX").toReal(), tip->property("bubbleY").toReal(),
                            tip->property("bubbleWidth").toReal(), tip->property("bubbleHeight").toReal());
        const QRectF target(targetX, targetY, 60, 20);
        // Whatever the side, the bubble must not cover its target and must lie fully within the
        // scene.
        QVERIFY(!bubble.intersects(target));
        QVERIFY(QRectF(0, 0, 320, 200).contains(bubble));
        tip->setProperty("active", false);
        QVERIFY(!tip->isVisible());
    }

    // --- the toolbar item's popups -----------------------------------------------------------

    void curveButtonOpensThePopupWithTheTextsCurvature()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        QVERIFY(showAt(&item, QPoint(100, 100)));
        // The button holds the value that the popup is opened with, so it has to be set before the
        // click.
        item.curveButton()->setTextCurvature(-35);
        QSignalSpy curvature(&item, &ToolBarItem::sig_elementCurvature);
        QSignalSpy active(&item, &ToolBarItem::sig_activeCurvature);
        QSignalSpy reported(CommonManager::globalWebCommon(), &KLWebCommon::sig_reportEvent);
        QTest::mouseClick(item.curveButton(), Qt::LeftButton);
        QTRY_VERIFY(item.curvePopup() && item.curvePopup()->isVisible());
        QQuickItem* root = item.curvePopup()->rootObject();
        QCOMPARE(root->property("curveValue").toInt(), -35);
        QCOMPARE(root->property("originalValue").toInt(), -35);
        // Feeding the page must not come back as a change: opening the popup sends no curvature,
        // only the notice that curvature editing is active.
        QCOMPARE(curvature.count(), 0);
        QCOMPARE(active.count(), 1);
        QVERIFY(active.first().at(0).toBool());
        // Centred under the button, 10 pixels below it.
        const QRect button(item.curveButton()->mapToGlobal(QPoint(0, 0)), item.curveButton()->size());
        QCOMPARE(item.curvePopup()->pos(),
                 QPoint(button.center().x() - item.curvePopup()->width() / 2, button.bottom() + 10));
        Q_UNUSED(reported)
    }

    void clickAwayRestoresTheStartingCurvature()
    {
        // A window of its own, placed apart from the toolbar and its popup, to receive the click
        // that counts as clicking away.
        QWidget canvas;
        QVERIFY(showAt(&canvas, QRect(700, 500, 200, 200)));
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        QVERIFY(showAt(&item, QPoint(100, 100)));
        item.curveButton()->setTextCurvature(10);
        QTest::mouseClick(item.curveButton(), Qt::LeftButton);
        QTRY_VERIFY(item.curvePopup() && item.curvePopup()->isVisible());
        QQuickItem* root = item.curvePopup()->rootObject();
        QSignalSpy curvature(&item, &ToolBarItem::sig_elementCurvature);
        QSignalSpy active(&item, &ToolBarItem::sig_activeCurvature);
        root->setProperty("curveValue", 50);
        QCOMPARE(curvature.count(), 1);

        QTest::mouseClick(&canvas, Qt::LeftButton);
        QTRY_VERIFY(!item.curvePopup());
        // The restore, the closing, and the page's own answer to the reset value.
        QCOMPARE(curvature.count(), 3);
        QCOMPARE(curvature.at(1), (QList<QVariant>{10, true}));
        QCOMPARE(curvature.at(2), (QList<QVariant>{10, true}));
        // The spy was created after the popup opened, so the single signal is the one for closing,
        // with false.
        QCOMPARE(active.count(), 1);
        QVERIFY(!active.first().at(0).toBool());
    }

    // Cancelling gives back the starting 10 as a preview, while applying sends the edited 70 as
    // final.
    void cancelAndApplyCloseThroughTheItem_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("preview");
        QTest::newRow("cancel") << QByteArray("cancelButton") << 10 << true;
        QTest::newRow("apply") << QByteArray("applyButton") << 70 << false;
    }

    void cancelAndApplyCloseThroughTheItem()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, value);
        QFETCH(bool, preview);
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        QVERIFY(showAt(&item, QPoint(100, 100)));
        item.curveButton()->setTextCurvature(10);
        QTest::mouseClick(item.curveButton(), Qt::LeftButton);
        QTRY_VERIFY(item.curvePopup() && item.curvePopup()->isVisible());
        QQuickItem* root = item.curvePopup()->rootObject();
        // Set before the spies are created, so the preview of 70 is not counted and the signal
        // from the button stands alone.
        root->setProperty("curveValue", 70);
        QSignalSpy curvature(&item, &ToolBarItem::sig_elementCurvature);
        QSignalSpy active(&item, &ToolBarItem::sig_activeCurvature);
        QQuickItem* target = findItem(root, QString::fromLatin1(button));
        QTRY_VERIFY(target->isEnabled());
        QTest::mouseClick(item.curvePopup(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QTRY_VERIFY(!item.curvePopup());
        // One signal only: the item relays the page's answer and must add no restore of its own,
        // which after applying would undo the 70.
        QCOMPARE(curvature.count(), 1);
        QCOMPARE(curvature.first(), (QList<QVariant>{value, preview}));
        QCOMPARE(active.count(), 1);
        QVERIFY(!active.first().at(0).toBool());

        // A second click builds a new popup.
        QTest::mouseClick(item.curveButton(), Qt::LeftButton);
        QTRY_VERIFY(item.curvePopup() && item.curvePopup()->isVisible());
    }

    void textWithLineBreaksClosesTheCurvaturePopup()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        QVERIFY(showAt(&item, QPoint(100, 100)));
        QTest::mouseClick(item.curveButton(), Qt::LeftButton);
        QTRY_VERIFY(item.curvePopup() && item.curvePopup()->isVisible());
        item.updateTextOptions({{-101, QStringLiteral("0")}, {-102, QStringLiteral("0")}}, true);
        QVERIFY(!item.curveButton()->isVisible());
        // The popup is hidden but still exists, which is why it can be asked here. The next test
        // relies on that to show the same one again.
        QVERIFY(!item.curvePopup()->isVisible());
    }

    void hiddenPopupShowsAgainWithTheTextsNewCurvature()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        QVERIFY(showAt(&item, QPoint(100, 100)));
        item.curveButton()->setTextCurvature(10);
        QTest::mouseClick(item.curveButton(), Qt::LeftButton);
        QTRY_VERIFY(item.curvePopup() && item.curvePopup()->isVisible());
        // A QPointer turns null if the item deletes the popup, so the checks below would fail
        // cleanly instead of touching a destroyed object.
        QPointer<KLQuickPopup> first = item.curvePopup();
        QQuickItem* root = first->rootObject();
        // A text with line breaks hides the popup; a single line shows the button again.
        item.updateTextOptions({{-101, QStringLiteral("0")}, {-102, QStringLiteral("0")}}, true);
        QVERIFY(!first->isVisible());
        item.updateTextOptions({{-101, QStringLiteral("1")}, {-102, QStringLiteral("1")}}, true);
        // The text's curvature changes while the popup is hidden. The loaded page still holds 10
        // and has to be given the new value when it is shown again.
        item.curveButton()->setTextCurvature(-20);
        QSignalSpy curvature(&item, &ToolBarItem::sig_elementCurvature);
        QSignalSpy active(&item, &ToolBarItem::sig_activeCurvature);
        QTest::mouseClick(item.curveButton(), Qt::LeftButton);
        QTRY_VERIFY(first && first->isVisible());
        QCOMPARE(item.curvePopup(), first.data());   // the loaded page again, not a new one
        QCOMPARE(first->rootObject(), root);
        QCOMPARE(root->property("curveValue").toInt(), -20);
        // The starting value must be renewed too, or cancelling would bring back the 10 of the
        // earlier session.
        QCOMPARE(root->property("originalValue").toInt(), -20);
        QCOMPARE(curvature.count(), 0);
        QCOMPARE(active.count(), 1);
        QVERIFY(active.first().at(0).toBool());
    }

    void itemGoingTakesItsPopupsSilently()
    {
        QPointer<KLQuickPopup> popup;
        {
            auto* bar = new QWidget;
            auto* item = new ToolBarItem(bar, ToolBarItem::KindText, QString());
            bar->move(100, 100);
            bar->show();
            QVERIFY(QTest::qWaitForWindowExposed(bar));
            item->curveButton()->setTextCurvature(5);
            QTest::mouseClick(item->curveButton(), Qt::LeftButton);
            QTRY_VERIFY(item->curvePopup() && item->curvePopup()->isVisible());
            popup = item->curvePopup();
            popup->rootObject()->setProperty("curveValue", 60);   // the page would restore 5
            int relayed = 0;
            connect(item, &ToolBarItem::sig_elementCurvature, bar, [&relayed] { ++relayed; });
            // Deleting the parent destroys the item and with it the popup. The page has 60
            // previewed over 5 and would send a restore, but nothing may be relayed from an item
            // that is being destroyed.
            delete bar;
            QCOMPARE(relayed, 0);
        }
        QVERIFY(!popup);
    }

    void warpButtonFeedsThePopupAndClosingMakesTheChoiceFinal()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindWarp, QString());
        QVERIFY(showAt(&item, QPoint(100, 100)));
        item.warpButton()->setDistortNumber(-1);
        item.warpButton()->setCurveValue(0);
        QSignalSpy distortion(&item, &ToolBarItem::sig_elementDistortion);
        QTest::mouseClick(item.warpButton(), Qt::LeftButton);
        QTRY_VERIFY(item.distortPopup() && item.distortPopup()->isVisible());
        QQuickItem* root = item.distortPopup()->rootObject();
        QCOMPARE(root->property("originalNumber").toInt(), -1);
        QCOMPARE(root->property("selectedNumber").toInt(), -1);
        QCOMPARE(root->property("m_bDistort").toBool(), false);
        // A click on the button puts the popup right below it, left edges aligned. The set-up
        // request tested further down uses a different place.
        QCOMPARE(item.distortPopup()->pos(), item.warpButton()->mapToGlobal(QPoint(0, item.warpButton()->height())));

        // Clicks the centre of a named item in the popup, mapped to scene coordinates as
        // Page::click does.
        auto click = [&](const char* name) {
            QQuickItem* target = findItem(root, QLatin1String(name));
            QTest::mouseClick(item.distortPopup(), Qt::LeftButton, Qt::NoModifier,
                              target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        };
        click("distortItem4");
        QCOMPARE(distortion.count(), 1);
        QCOMPARE(distortion.first().at(0).toMap().value(QStringLiteral("distortValue")).toInt(), 40);
        click("closeButton");
        QTRY_VERIFY(!item.distortPopup());
        // The first message was the preview from the tile; closing adds a second with the same
        // kind and strength.
        QCOMPARE(distortion.count(), 2);
        // The closing message has bPreView off and bClose on, and no bApply field, so it differs
        // in shape from what the page itself sends.
        QCOMPARE(distortion.last().at(0).toMap(),
                 (QVariantMap{{QStringLiteral("distortType"), 4}, {QStringLiteral("distortValue"), 40},
                              {QStringLiteral("bDdistort"), false}, {QStringLiteral("bPreView"), false},
                              {QStringLiteral("bClose"), true}}));
    }

    void clickAwayFromAnUntouchedDistortionSendsNothing()
    {
        QWidget canvas;
        QVERIFY(showAt(&canvas, QRect(700, 500, 200, 200)));
        ToolBarItem item(nullptr, ToolBarItem::KindWarp, QString());
        QVERIFY(showAt(&item, QPoint(100, 100)));
        item.warpButton()->setDistortNumber(6);
        item.warpButton()->setCurveValue(55);
        QSignalSpy distortion(&item, &ToolBarItem::sig_elementDistortion);
        QTest::mouseClick(item.warpButton(), Qt::LeftButton);
        QTRY_VERIFY(item.distortPopup() && item.distortPopup()->isVisible());
        QCOMPARE(item.distortPopup()->rootObject()->property("m_bDistort").toBool(), true);
        QCOMPARE(item.distortPopup()->rootObject()->property("curveValue").toInt(), 55);
        QTest::mouseClick(&canvas, Qt::LeftButton);
        QTRY_VERIFY(!item.distortPopup());
        // Kind 6 at strength 55 was only looked at. A closing message here would make the element
        // count as changed although the user chose nothing.
        QCOMPARE(distortion.count(), 0);
    }

    void setUpRequestReloadsAndPlacesThePopup()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindWarp, QString());
        QVERIFY(showAt(&item, QPoint(300, 100)));
        item.warpButton()->setDistortNumber(2);
        item.warpButton()->setCurveValue(25);
        item.showDistortionPopup();
        QTRY_VERIFY(item.distortPopup() && item.distortPopup()->isVisible());
        KLQuickPopup* popup = item.distortPopup();
        QQuickItem* first = popup->rootObject();
        QCOMPARE(first->property("selectedNumber").toInt(), 2);
        const QPoint corner = item.warpButton()->mapToGlobal(QPoint(0, item.warpButton()->height()));
        // On request the popup is shifted left by a third of its width, rounded down: a popup 400
        // wide starts 133 pixels left of the button's edge.
        QCOMPARE(popup->pos(), QPoint(corner.x() - popup->width() / 3, corner.y()));

        // A second request reloads the page with the button's current values.
        item.warpButton()->setDistortNumber(7);
        item.warpButton()->setCurveValue(65);
        QSignalSpy distortion(&item, &ToolBarItem::sig_elementDistortion);
        item.showDistortionPopup();
        // Waits for a new root object in the same popup. The old root goes with the reload, so
        // from here on its pointer serves only for comparison and must not be dereferenced.
        QTRY_VERIFY(popup->rootObject() && popup->rootObject() != first);
        QCOMPARE(popup->rootObject()->property("selectedNumber").toInt(), 7);
        QCOMPARE(popup->rootObject()->property("curveValue").toInt(), 65);
        QCOMPARE(item.distortPopup(), popup);
        // The new page's messages still reach the item.
        QQuickItem* tile = findItem(popup->rootObject(), QStringLiteral("distortItem1"));
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
                          tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
        // Connections to the old root ended with it, so the item has to connect to the new one
        // after each reload. This click shows that it did.
        QTRY_COMPARE(distortion.count(), 1);
    }
};

// Supplies the program's entry point. The include after it brings in the moc output, which a
// Q_OBJECT class declared in a source file needs.
FERROW_TEST_MAIN(TestToolBarPopups)
#include "tst_toolbarpopups.moc"
