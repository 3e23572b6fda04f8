// The calibration page's components in a real window (xvfb): the button's
// width and hover, the tab bar's current tab, the square picker opening above
// itself and its first pick, its list kept inside the window, the round
// button's picture, a cut text's tip, the step card's number.
#include "calibrationresources.h"
#include "quickitems.h"
#include "testmain.h"

#include "commonqml.h"
#include "qmlregistration.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

namespace {

// Shared page for the slots that use m_view. The objectName values are the keys that item() looks
// up, so renaming one breaks the tests that ask for it. The y offsets keep the controls apart, so
// a click at one centre does not land on a neighbour. The 60 px given to the prompt is narrower
// than its text, which forces the cut that cutTextShowsItsTip() relies on.
const char* const kPage = R"(
import QtQuick 2.12
import "qrc:/calication"
import "qrc:/ui/qml/Common"
Item {
    Component.onCompleted: I18n.loadLocale("en")
    width: 800
    height: 700
    CaliButton { objectName: "short"; title: "Go" }
    CaliButton { objectName: "long"; y: 40; title: "A rather long title for a small calibration button" }
    CaliButton { objectName: "off"; y: 80; title: "Off"; enabled: false }
    CaliTabBar { id: tabBar; objectName: "tabs"; y: 130 }
    function addTab(title) { tabBar.model.append({"tabText": title}) }
    Round { objectName: "round"; y: 170; source: "qrc:/images/machineCalibration/close.png" }
    PromptText { objectName: "prompt"; y: 210; width: 60; text: "A long text that does not fit" }
    StepCard { objectName: "card"; x: 620; y: 240; step: 2; desc: "Put the mat in" }
    // Room below as well: the list opens above by choice, not for lack of room.
    SelectField { objectName: "select"; y: 300 }
}
)";

}

// Qt Test runs the slots in the order of their declaration, and they share one window, so state
// carries over: appended tabs, the picked square and the pointer's place persist. A slot that
// needs an untouched control has to come before whatever changes it.
class TestCalicationComponents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonWidthFollowsItsTitle();
    void buttonHoverAndDisabled();
    void tabBarMarksTheCurrentTab();
    void squarePickerOpensAbove();
    void squarePickerListStaysInTheWindow_data();
    void squarePickerListStaysInTheWindow();
    void roundButtonPicture();
    void cutTextShowsItsTip();
    void stepCardNumber();

private:
    // Searches the whole tree below the root by objectName and gives null when nothing matches.
    // The callers use the result unchecked, so the name has to exist in kPage.
    QQuickItem* item(const char* name) const
    {
        return m_view->rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    // Scene coordinates equal window coordinates here, which is what the QTest mouse functions
    // expect when given a window.
    QPoint centreOf(QQuickItem* it) const
    {
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }

    std::unique_ptr<QQuickView> m_view;
};

void TestCalicationComponents::initTestCase()
{
    // Resources and types have to be registered before the page text is loaded, because its
    // imports point at qrc:/ paths and would not resolve otherwise.
    ensureCalibrationResources();
    ensureCommonQmlResources();
    Kalvo::registerQmlTypes();
    m_view = std::make_unique<QQuickView>();
    QQmlComponent component(m_view->engine());
    // The page comes from the string; the URL is a base for relative paths and a name in error
    // messages.
    component.setData(kPage, QUrl(QStringLiteral("qrc:/calication/componentsharness.qml")));
    QObject* root = component.create();
    QVERIFY2(root, qPrintable(component.errorString()));
    m_view->setContent(QUrl(), &component, root);
    m_view->resize(800, 700);
    m_view->show();
    // Mouse and hover events need a window that is really on screen, so the slots must not start
    // before it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestCalicationComponents::buttonWidthFollowsItsTitle()
{
    // 136 is the width a short title gets: "Go" plus the 60 px of margin checked below stays under
    // it.
    QCOMPARE(item("short")->width(), 136.0);
    QCOMPARE(item("short")->height(), 36.0);
    QQuickItem* wide = item("long");
    QVERIFY(wide->width() > 136);
    // The label has no objectName to ask for, so it is recognised by its text. Children without a
    // text property yield an empty string and are passed over.
    QQuickItem* label = nullptr;
    for (QQuickItem* child : wide->findChildren<QQuickItem*>()) {
        if (child->property("text").toString().startsWith(QLatin1String("A rather")))
            label = child;
    }
    QVERIFY(label);
    // Compared with the label's own implicit width, not a fixed number, because the text's width
    // depends on the fonts installed.
    QCOMPARE(wide->width(), label->implicitWidth() + 60);
}

void TestCalicationComponents::buttonHoverAndDisabled()
{
    QQuickItem* button = item("short");
    // The resting colour holds only while the pointer is elsewhere, so this check must come before
    // the move.
    QCOMPARE(button->property("color").value<QColor>(), QColor("#F7F7F7"));
    QTest::mouseMove(m_view.get(), centreOf(button));
    QTRY_COMPARE(button->property("color").value<QColor>(), QColor("#DEE0E0"));
    QSignalSpy clicked(button, SIGNAL(clicked()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(button));
    QCOMPARE(clicked.count(), 1);

    QQuickItem* off = item("off");
    QSignalSpy offClicked(off, SIGNAL(clicked()));
    // Watches pressed as well as clicked, so a disabled button that reacts to the press alone
    // would also fail.
    QSignalSpy offPressed(off, SIGNAL(pressed()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(off));
    QCOMPARE(offClicked.count(), 0);
    QCOMPARE(offPressed.count(), 0);
}

void TestCalicationComponents::tabBarMarksTheCurrentTab()
{
    QQuickItem* tabs = item("tabs");
    // The tabs go into the shared page's model and stay there. Adding tabs in an earlier slot
    // would upset the count of two expected below.
    for (const char* title : {"Custom", "Vinyl"}) {
        QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "addTab",
                                          Q_ARG(QVariant, QString::fromLatin1(title))));
    }
    QList<QQuickItem*> underlines;
    // The assignment sits inside the macro so that each retry searches again; a list fetched once
    // would miss delegates created later.
    QTRY_COMPARE((underlines = itemsNamed(tabs, QStringLiteral("underline"))).size(), 2);
    // The first tab is current without a click; its underline is 20 px wide and the other one has
    // no width.
    QTRY_COMPARE(underlines.at(0)->width(), 20.0);
    QCOMPARE(underlines.at(1)->width(), 0.0);
    QSignalSpy changed(tabs, SIGNAL(tabChanged(int)));
    // The second underline has zero width and so no area to hit; its parent is clicked instead.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(underlines.at(1)->parentItem()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 1);
    QTRY_COMPARE(underlines.at(1)->width(), 20.0);
    QTRY_COMPARE(underlines.at(0)->width(), 0.0);
}

void TestCalicationComponents::squarePickerOpensAbove()
{
    QQuickItem* select = item("select");
    QCOMPARE(select->size(), QSizeF(614, 36));
    QCOMPARE(select->property("count").toInt(), 9);
    QCOMPARE(select->property("displayText").toString(), QStringLiteral("Choose the square that cut best"));
    // The select property stays false until a square is picked; until then displayText holds the
    // prompt, in English because the page loads the "en" locale.
    QVERIFY(!select->property("select").toBool());
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(select));
    QTRY_VERIFY(select->property("popupVisible").toBool());
    QObject* popup = select->property("popup").value<QObject*>();
    QVERIFY(popup);
    // The popup's y is relative to the box, so a negative value means above it.
    QVERIFY(popup->property("y").toReal() < 0);
    QCOMPARE(popup->property("height").toReal(), 274.0);
    // The third row, 40 px each, from the list's top.
    const QPointF top = select->mapToScene(QPointF(0, popup->property("y").toReal()));
    // 100 px down lies in the third row, which spans 80 to 120, and 20 px from either edge of it.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(int(top.x()) + 100, int(top.y()) + 100));
    QTRY_VERIFY(select->property("select").toBool());
    QCOMPARE(select->property("displayText").toString(), QStringLiteral("3"));
    // Closes the list explicitly, so it does not cover the page for the slots that follow.
    QVERIFY(QMetaObject::invokeMethod(select, "closePopup"));
    QTRY_VERIFY(!select->property("popupVisible").toBool());
}

// The box is 36 px high. With a 300 px window and top 130 there are 130 px above and 300 - 166 =
// 134 below, so the list opens below with 134 - 12 = 122. With top 140 there are 140 above and 124
// below, so it opens above with 140 - 12 = 128. The expected heights thus leave 12 px of the room
// unused.
void TestCalicationComponents::squarePickerListStaysInTheWindow_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("top");        // the box's top in the window
    QTest::addColumn<bool>("below");     // the list opens below the box
    QTest::addColumn<qreal>("height");   // the list's height
    // the list's whole 274 px fit below only
    QTest::newRow("at the window's top") << 700 << 4 << true << 274.0;
    // neither side holds the whole list: it opens where there is more room,
    // as tall as that room
    QTest::newRow("little room either side") << 300 << 130 << true << 122.0;
    QTest::newRow("a little more room above") << 300 << 140 << false << 128.0;
}

// The square list opens where the window has room for it, never past the
// window's edge, and its rows are picked there.
void TestCalicationComponents::squarePickerListStaysInTheWindow()
{
    QFETCH(int, windowHeight);
    QFETCH(int, top);
    QFETCH(bool, below);
    QFETCH(qreal, height);
    // Each row needs its own window height, so a separate view is built instead of resizing the
    // shared one. It is declared before the component, which uses its engine and must go first.
    QQuickView view;
    QQmlComponent component(view.engine());
    component.setData(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/calication\"\n"
                                     "Item { width: 700; height: %1\n"
                                     "    SelectField { objectName: \"select\"; x: 40; y: %2 } }")
                          .arg(windowHeight)
                          .arg(top)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/calication/selectharness.qml")));
    QObject* root = component.create();
    QVERIFY2(root, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, root);
    view.resize(700, windowHeight);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* select = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("select"));
    QVERIFY(select);
    const QPoint centre = select->mapToScene(QPointF(select->width() / 2, select->height() / 2)).toPoint();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(select->property("popupVisible").toBool());
    QObject* popup = select->property("popup").value<QObject*>();
    QVERIFY(popup);
    const qreal y = popup->property("y").toReal();
    // A y of at least the box's height puts the list below; a smaller one counts as above.
    QCOMPARE(y >= select->height(), below);
    QCOMPARE(popup->property("height").toReal(), height);
    const QPointF listTop = select->mapToScene(QPointF(0, y));
    // Checks both window edges in scene coordinates, which catches a list of the right height
    // placed wrongly.
    QVERIFY2(listTop.y() >= 0 && listTop.y() + height <= windowHeight,
             qPrintable(QStringLiteral("%1 + %2").arg(listTop.y()).arg(height)));
    // The second row, 40 px each, from the list's top.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(int(listTop.x()) + 100, int(listTop.y()) + 60));
    QTRY_VERIFY(select->property("select").toBool());
    QCOMPARE(select->property("displayText").toString(), QStringLiteral("2"));
}

void TestCalicationComponents::roundButtonPicture()
{
    QQuickItem* round = item("round");
    QCOMPARE(round->width(), 28.0);
    // Half of the 28 px width, which makes the square item a circle.
    QCOMPARE(round->property("radius").toReal(), 14.0);
    QQuickItem* picture = round->childItems().first();
    // The picture takes 0.8 of the button, 22.4 px, and has to stay the first child for this
    // lookup.
    QCOMPARE(picture->width(), 28 * 0.8);
    QSignalSpy clicked(round, SIGNAL(clicked()));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(round));
    QCOMPARE(clicked.count(), 1);
}

void TestCalicationComponents::cutTextShowsItsTip()
{
    QQuickItem* prompt = item("prompt");
    QVERIFY(prompt->property("truncated").toBool());
    QVERIFY(!prompt->property("tipVisible").toBool());
    QTest::mouseMove(m_view.get(), centreOf(prompt));
    // The tip may appear with a delay after the pointer arrives, hence the wait of up to three
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(prompt->property("tipVisible").toBool(), 3000);
    QTest::mouseMove(m_view.get(), QPoint(700, 650));
    QTRY_VERIFY(!prompt->property("tipVisible").toBool());
}

void TestCalicationComponents::stepCardNumber()
{
    QQuickItem* card = item("card");
    QQuickItem* number = card->findChild<QQuickItem*>(QStringLiteral("stepNumber"));
    QVERIFY(number);
    QCOMPARE(number->width(), 24.0);
    // The number is read from the first child of the stepNumber item, as text, and comes from
    // step: 2 in kPage.
    QCOMPARE(number->childItems().first()->property("text").toString(), QStringLiteral("2"));
    QCOMPARE(card->implicitWidth(), 178.0 + 82);
}

FERROW_TEST_MAIN(TestCalicationComponents)
#include "tst_calicationcomponents.moc"
