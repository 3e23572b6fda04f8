/*
 * Tests the guide bubble on its own, then the mask that dims a window, leaves a hole at a focus
 * area and places the bubble beside it. Bubble tests compare sizes and sample pixels of a grabbed
 * image; mask tests go through Scene, which lays the shared mask over a small window and sends
 * mouse events to that window. Two things outlive a single test: the mask returned by instance()
 * and the language name held by KLHttp. Scene therefore detaches the mask when it ends, and
 * cleanup() resets the language.
 */
#include "klbubblewidget.h"
#include "klhttp.h"
#include "klmaskwidgetbase.h"
#include "testmain.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>

// Makes QMargins usable as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(QMargins)

using namespace Kalvo;

namespace {

// Gives the text width that setBubbleContent is expected to reserve: one line at 16 pixels, plus
// 5. It starts from a plain label's font so that the family matches the bubble's, and it has to
// follow any change of the bubble's font size.
int contentWidth(const QString& text)
{
    QLabel probe;
    QFont font = probe.font();
    font.setPixelSize(16);
    return QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, text).width() + 5;
}

// Returns 0 where the widget paints nothing and 255 where it paints opaquely, which is how the
// tests tell the pointer from the empty strip beside it.
int alphaAt(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(x, y).alpha();
}

// A window with two buttons, covered by the guide mask.
struct Scene
{
    // The white, filled background makes dimming predictable: black at alpha 100 turns 255 into
    // 155. The mask covers the window's whole rectangle from (0, 0), so window and mask
    // coordinates are the same. The window is shown here because click() needs its native handle.
    Scene()
    {
        window.resize(600, 400);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::white);
        window.setPalette(pal);
        inside = new QPushButton(QStringLiteral("inside"), &window);
        inside->setGeometry(100, 100, 120, 40);
        outside = new QPushButton(QStringLiteral("outside"), &window);
        outside->setGeometry(300, 100, 120, 40);
        window.show();
        mask = KLMaskWidgetBase::instance();
        mask->setMainWidget(&window);
        mask->setGeometry(window.rect());
    }
    // This body runs before the window member is destroyed. The mask has to be detached by then,
    // since a parent deletes its children and the shared instance would go with the window.
    ~Scene()
    {
        mask->setMainWidget(nullptr);
        mask->hide();
    }
    // Sends events to the native window, not to a button, so that Qt's own hit testing decides
    // whether mask or button receives them. The move comes first because the mask switches between
    // catching and passing the mouse as the pointer moves.
    void click(const QPoint& at)
    {
        QTest::mouseMove(window.windowHandle(), at);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    }
    KLBubbleWidget* bubble() const { return mask->findChild<KLBubbleWidget*>(); }

    QWidget window;
    QPushButton* inside = nullptr;
    QPushButton* outside = nullptr;
    KLMaskWidgetBase* mask = nullptr;
};

}

class TestGuideMask : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, also after a failure, so a
    // language set for direction 4 cannot leak into later tests.
    void cleanup() { KLHttp::setI18nName(QString()); }

    void bubbleSizeFollowsContent_data();
    void bubbleSizeFollowsContent();
    void bubbleWithoutDirectionKeepsStyleMarginsAndDrawsNoPointer();
    void bubblePointerSide_data();
    void bubblePointerSide();
    void bubbleDirectionFourDependsOnLanguage_data();
    void bubbleDirectionFourDependsOnLanguage();
    void secondContentReplacesFirst();
    void changeContentHidesButtonAndShrinks();
    void nextStepWithoutButtonDoesNothing();
    void nextButtonEmitsSignal();

    void clicksPassOnlyInsideFocusArea();
    void passThroughOffBlocksFocusArea();
    void emptyFocusAreaBlocksEverything();
    void paintsDimmedHole();
    void bubblePlacement_data();
    void bubblePlacement();
    void hiddenBubbleIsStillMoved();
    void secondFocusAreaKeepsOneSkipButton();
    void instanceSurvivesLosingItsMainWidget();
};

void TestGuideMask::bubbleSizeFollowsContent_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QMargins>("margins");

    // Margins are left, top, right, bottom. One side gets 44 and the others 30, and the side has
    // to be read from the table, not from the pointer's direction: 6 and 7 both point up, yet 6
    // has its 44 at the bottom and 7 at the top.
    QTest::newRow("pointer up, button") << "" << "abc" << true << 6 << QMargins(30, 30, 30, 44);
    QTest::newRow("pointer left") << "" << "Click the mat" << false << 5 << QMargins(30, 30, 44, 30);
    QTest::newRow("pointer right, title") << "Step" << "Cut" << false << 1 << QMargins(44, 30, 30, 30);
    QTest::newRow("pointer down") << "" << "Here" << true << 2 << QMargins(30, 44, 30, 30);
    QTest::newRow("pointer down right") << "" << "Next" << false << 4 << QMargins(30, 30, 30, 44);
    QTest::newRow("pointer up right") << "" << "Go" << true << 7 << QMargins(30, 44, 30, 30);
}

void TestGuideMask::bubbleSizeFollowsContent()
{
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(bool, next);
    QFETCH(int, direction);
    QFETCH(QMargins, margins);

    KLBubbleWidget bubble;
    bubble.setBubbleContent(title, content, next, KLBubbleWidget::ArrowDirection(direction));
    const int height = (title.isEmpty() ? 0 : 26) + 23 + (next ? 38 : 0);
    QCOMPARE(bubble.size(), QSize(contentWidth(content) + margins.left() + margins.right(),
                                  margins.top() + height + margins.bottom()));
    // Equal minimum and maximum sizes mean the bubble is fixed and cannot be stretched by a layout
    // or the user.
    QCOMPARE(bubble.minimumSize(), bubble.maximumSize());
}

void TestGuideMask::bubbleWithoutDirectionKeepsStyleMarginsAndDrawsNoPointer()
{
    KLBubbleWidget bubble;
    bubble.setBubbleContent(QString(), QStringLiteral("Plain"), false, KLBubbleWidget::ArrowNone);
    const QMargins m = bubble.layout()->contentsMargins();
    // With no direction the margins come from the current style, so they are queried here instead
    // of written as numbers.
    const int styleMargin = bubble.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &bubble);
    QCOMPARE(m.left(), styleMargin);
    QCOMPARE(bubble.height(), m.top() + 23 + m.bottom());
    bubble.show();
    // Nothing is drawn above the body's top edge at y 14.
    const QImage shot = bubble.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < bubble.width(); ++x)
        QCOMPARE(shot.pixelColor(x, 5).alpha(), 0);
}

// Points just outside the body (inside the pointer) and where no pointer is.
void TestGuideMask::bubblePointerSide_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("top");   // pointer above the body, else below
    QTest::addColumn<QString>("where");
    QTest::newRow("6 up from the middle") << 6 << true << "middle";
    QTest::newRow("7 up near the right") << 7 << true << "right";
    QTest::newRow("2 down from the middle") << 2 << false << "middle";
}

void TestGuideMask::bubblePointerSide()
{
    QFETCH(int, direction);
    QFETCH(bool, top);
    QFETCH(QString, where);

    KLBubbleWidget bubble;
    bubble.setBubbleContent(QString(), QStringLiteral("A rather long line of text"), false,
                            KLBubbleWidget::ArrowDirection(direction));
    bubble.show();
    const int w = bubble.width();
    const int h = bubble.height();
    // 6 pixels from the edge lies within the 14 pixel strip that holds the pointer, outside the
    // body. The tip is expected at the middle or 39 pixels from the right edge; x = 20 and the
    // opposite edge must stay transparent.
    const int y = top ? 6 : h - 6;
    const int tipX = where == "middle" ? w / 2 : w - 39;
    QCOMPARE(alphaAt(bubble, tipX, y), 255);
    QCOMPARE(alphaAt(bubble, 20, y), 0);
    QCOMPARE(alphaAt(bubble, tipX, top ? h - 6 : 6), 0);
}

void TestGuideMask::bubbleDirectionFourDependsOnLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tipFromRight");
    QTest::newRow("zh_CN") << "zh_CN" << 64;
    QTest::newRow("en") << "en" << 84;
    // The language name is matched with regard to case, so this row falls back to the position
    // used for other languages.
    QTest::newRow("ZH is not zh") << "ZH" << 84;
}

void TestGuideMask::bubbleDirectionFourDependsOnLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, tipFromRight);
    KLHttp::setI18nName(language);
    KLBubbleWidget bubble;
    bubble.setBubbleContent(QString(), QStringLiteral("Confirm the mat here"), false,
                            KLBubbleWidget::ArrowBottomRight);
    bubble.show();
    const int w = bubble.width();
    const int y = bubble.height() - 5;
    QCOMPARE(alphaAt(bubble, w - tipFromRight, y), 255);
    // Also checks the position belonging to the other kind of language, so a pointer drawn in both
    // places or wide enough to cover both would fail.
    const int other = tipFromRight == 64 ? 84 : 64;
    QCOMPARE(alphaAt(bubble, w - other, y), 0);
}

// No event loop runs between the two calls, so the first title, text and button must have left the
// child tree by the time the second call returns; a widget merely queued with deleteLater() would
// still be found. The height is then 30 + 23 + 44 = 97, with nothing left over from the title or
// button.
void TestGuideMask::secondContentReplacesFirst()
{
    KLBubbleWidget bubble;
    bubble.setBubbleContent(QStringLiteral("First"), QStringLiteral("one"), true, KLBubbleWidget::ArrowTop);
    bubble.setBubbleContent(QString(), QStringLiteral("two"), false, KLBubbleWidget::ArrowTop);
    const QList<QLabel*> labels = bubble.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->text(), QStringLiteral("two"));
    QVERIFY(bubble.findChildren<QPushButton*>().isEmpty());
    QVERIFY(bubble.findChildren<QLayout*>().size() >= 1);
    QCOMPARE(bubble.height(), 30 + 23 + 44);
}

void TestGuideMask::changeContentHidesButtonAndShrinks()
{
    KLBubbleWidget bubble;
    bubble.setBubbleContent(QString(), QStringLiteral("abc"), true, KLBubbleWidget::ArrowTop);
    const int before = bubble.height();
    bubble.changeBubbleContent(QStringLiteral("abc"), false, KLBubbleWidget::ArrowTop);
    QCOMPARE(bubble.height(), before - 38);
    // The button is hidden but still exists, which lets the next call with true show it again.
    QVERIFY(bubble.findChild<QPushButton*>()->isHidden());
    // The new width leaves out the 5 pixels setBubbleContent adds.
    QCOMPARE(bubble.width(), contentWidth(QStringLiteral("abc")) - 5 + 60);
    bubble.changeBubbleContent(QStringLiteral("abc"), true, KLBubbleWidget::ArrowLeft);
    QCOMPARE(bubble.layout()->contentsMargins(), QMargins(30, 30, 44, 30));
    QCOMPARE(bubble.height(), 30 + 23 + 38 + 30);
    // Direction 4 leaves the margins as they are.
    bubble.changeBubbleContent(QStringLiteral("abc"), true, KLBubbleWidget::ArrowBottomRight);
    QCOMPARE(bubble.layout()->contentsMargins(), QMargins(30, 30, 44, 30));
}

// setNextStep only switches a button that setBubbleContent has made. Without one it creates
// nothing and leaves the size alone.
void TestGuideMask::nextStepWithoutButtonDoesNothing()
{
    KLBubbleWidget bubble;
    bubble.setBubbleContent(QString(), QStringLiteral("abc"), false, KLBubbleWidget::ArrowTop);
    const QSize before = bubble.size();
    bubble.setNextStep(true);
    QVERIFY(bubble.findChildren<QPushButton*>().isEmpty());
    QCOMPARE(bubble.size(), before);
}

void TestGuideMask::nextButtonEmitsSignal()
{
    KLBubbleWidget bubble;
    bubble.setBubbleContent(QString(), QStringLiteral("abc"), true, KLBubbleWidget::ArrowTop);
    QSignalSpy next(&bubble, &KLBubbleWidget::sig_clickNextStep);
    auto* button = bubble.findChild<QPushButton*>();
    QCOMPARE(button->text(), QStringLiteral("cut_Next"));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    button->click();
    QCOMPARE(next.count(), 1);
    // Hiding the step keeps the button object, so the pointer fetched earlier is still valid here.
    bubble.setNextStep(false);
    QVERIFY(button->isHidden());
}

void TestGuideMask::clicksPassOnlyInsideFocusArea()
{
    Scene scene;
    scene.mask->setFocusArea(scene.inside->geometry(), 10, true, true, KLBubbleWidget::ArrowTop, QString(),
                             QStringLiteral("Press here"), false);
    QVERIFY(scene.mask->isVisible());
    QSignalSpy insideClicks(scene.inside, &QPushButton::clicked);
    QSignalSpy outsideClicks(scene.outside, &QPushButton::clicked);

    // The move in click() enters the focus rectangle, the mask becomes transparent for mouse
    // events, and the press reaches the button underneath.
    scene.click(scene.inside->geometry().center());
    QCOMPARE(insideClicks.count(), 1);
    scene.click(scene.outside->geometry().center());
    QCOMPARE(outsideClicks.count(), 0);
    // The first move outside makes the mask catch the mouse again.
    QTest::mouseMove(scene.window.windowHandle(), scene.inside->geometry().center());
    QVERIFY(scene.mask->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseMove(scene.window.windowHandle(), QPoint(50, 300));
    QVERIFY(!scene.mask->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Edges of the focus rectangle count as inside.
    QTest::mouseMove(scene.window.windowHandle(), scene.inside->geometry().bottomRight());
    QVERIFY(scene.mask->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestGuideMask::passThroughOffBlocksFocusArea()
{
    Scene scene;
    // The third argument controls passing clicks through. With false the button can be seen in the
    // hole, but the same click as in the previous test stops at the mask.
    scene.mask->setFocusArea(scene.inside->geometry(), 16, false, true, KLBubbleWidget::ArrowTop, QString(),
                             QStringLiteral("Look"), true);
    QSignalSpy insideClicks(scene.inside, &QPushButton::clicked);
    scene.click(scene.inside->geometry().center());
    QCOMPARE(insideClicks.count(), 0);
}

void TestGuideMask::emptyFocusAreaBlocksEverything()
{
    Scene scene;
    // An empty QRect contains no point, not even its own origin (0, 0), so no click gets through
    // although passing is on. The painting agrees: there is no hole, and (0, 0) is dimmed like the
    // far corner.
    scene.mask->setFocusArea(QRect(0, 0, 0, 0), 0, true, false, KLBubbleWidget::ArrowNone, QString(), QString(),
                             false);
    QSignalSpy insideClicks(scene.inside, &QPushButton::clicked);
    scene.click(QPoint(0, 0));
    scene.click(scene.inside->geometry().center());
    QCOMPARE(insideClicks.count(), 0);
    const QImage shot = scene.window.grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0).red(), 255 - 100);
    QCOMPARE(shot.pixelColor(590, 390).red(), 255 - 100);
}

void TestGuideMask::paintsDimmedHole()
{
    Scene scene;
    const QRect hole(20, 200, 200, 100);
    scene.mask->setFocusArea(hole, 25, true, false, KLBubbleWidget::ArrowNone, QString(), QString(), false);
    const QImage shot = scene.window.grab().toImage();
    QCOMPARE(shot.pixelColor(hole.center()), QColor(Qt::white));
    // Black at alpha 100 over white outside the hole; the rounded corner is dimmed too.
    QCOMPARE(shot.pixelColor(hole.left() - 5, hole.center().y()).red(), 255 - 100);
    // Radius 25 puts the corner's centre at (45, 225). The point (22, 202) is 23 away on both
    // axes, about 32.5 in all, so it lies outside the curve and is dimmed. At half height the same
    // x is inside the hole.
    QCOMPARE(shot.pixelColor(hole.left() + 2, hole.top() + 2).red(), 255 - 100);
    QCOMPARE(shot.pixelColor(hole.left() + 2, hole.center().y()), QColor(Qt::white));
}

// Rectangle (301, 100, 200, 50): right edge 500, bottom edge 149, centre
// (400, 124); the bubble is 200 x 100.
void TestGuideMask::bubblePlacement_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QPoint>("expected");
    // The gap between rectangle and bubble is 30 pixels. Here x is 301 - 200 - 30 = 71, and y
    // centres the bubble's height of 100 on 124, giving 74.
    QTest::newRow("1 left of it") << 1 << "" << QPoint(301 - 200 - 30, 124 - 50);
    QTest::newRow("2 above") << 2 << "" << QPoint(400 - 100, 100 - 100 - 30);
    // A negative y is expected as it stands: the bubble is not pushed back into the window when
    // there is too little room above.
    QTest::newRow("3 above") << 3 << "" << QPoint(300, -30);
    QTest::newRow("4 above, zh") << 4 << "zh_CN" << QPoint(301 - 100 - 40, -30);
    QTest::newRow("4 above, other") << 4 << "en_US" << QPoint(301 + 200 - 200, -30);
    QTest::newRow("5 right of it") << 5 << "" << QPoint(530, 74);
    QTest::newRow("6 below") << 6 << "" << QPoint(300, 179);
    // Direction 7 puts the bubble's right side 20 pixels past the rectangle's: 320 + 200 = 520
    // against 500.
    QTest::newRow("7 below, right-aligned") << 7 << "" << QPoint(320, 179);
}

void TestGuideMask::bubblePlacement()
{
    QFETCH(int, direction);
    QFETCH(QString, language);
    QFETCH(QPoint, expected);
    KLHttp::setI18nName(language);
    Scene scene;
    KLBubbleWidget* bubble = scene.bubble();
    QVERIFY(bubble);
    // A fixed size takes fonts out of the expected positions, and the move to (7, 7) ensures that
    // the position checked later was really set by the mask.
    bubble->setFixedSize(200, 100);
    bubble->move(7, 7);
    scene.mask->setBubbleLocation(KLBubbleWidget::ArrowDirection(direction), QRect(301, 100, 200, 50));
    QCOMPARE(bubble->pos(), expected);
    QCOMPARE(bubble->size(), QSize(200, 100));
    // ArrowNone and the out-of-range value 8 must leave the bubble where the previous call put it.
    scene.mask->setBubbleLocation(KLBubbleWidget::ArrowNone, QRect(0, 0, 10, 10));
    scene.mask->setBubbleLocation(KLBubbleWidget::ArrowDirection(8), QRect(0, 0, 10, 10));
    QCOMPARE(bubble->pos(), expected);
}

void TestGuideMask::hiddenBubbleIsStillMoved()
{
    Scene scene;
    KLBubbleWidget* bubble = scene.bubble();
    scene.mask->setFocusArea(QRect(100, 100, 120, 40), 0, true, false, KLBubbleWidget::ArrowTop, QString(),
                             QString(), false);
    QVERIFY(bubble->isHidden());
    // The rectangle's last row is 100 + 40 - 1 = 139, and the bubble belongs 30 below it, at 169.
    // Being hidden must not skip the move, or the bubble would appear at an old place when shown
    // later.
    QCOMPARE(bubble->y(), 139 + 30);
}

void TestGuideMask::secondFocusAreaKeepsOneSkipButton()
{
    Scene scene;
    scene.mask->setFocusArea(QRect(10, 10, 50, 50), 0, true, true, KLBubbleWidget::ArrowTop, QString(),
                             QStringLiteral("one"), false);
    scene.mask->setFocusArea(QRect(10, 10, 50, 50), 0, true, true, KLBubbleWidget::ArrowTop, QString(),
                             QStringLiteral("two"), false);
    // Searching direct children only leaves out buttons inside the bubble, so the count covers the
    // mask's own skip button and would reach 2 if each call added another.
    const QList<QPushButton*> skips = scene.mask->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(skips.size(), 1);
    QPushButton* skip = skips.first();
    QCOMPARE(skip->text(), QStringLiteral("cut_skip"));
    QCOMPARE(scene.bubble()->findChild<QLabel*>()->text(), QStringLiteral("two"));
    QSignalSpy skipped(scene.mask, &KLMaskWidgetBase::skipClick);
    skip->click();
    QCOMPARE(skipped.count(), 1);
    scene.mask->setSkipButton(false, QPoint(300, 300));
    QVERIFY(skip->isHidden());
    scene.mask->setSkipButton(true, QPoint(300, 300));
    QVERIFY(!skip->isHidden());
    // The button's x has to be from 72 to 99, so the point (300, 300) passed in is not used as its
    // position.
    QVERIFY(skip->x() >= 72 && skip->y() >= 72 && skip->x() < 100);
}

void TestGuideMask::instanceSurvivesLosingItsMainWidget()
{
    // QPointer turns null when the object is deleted, which makes the loss testable. Destroying
    // the host deletes the mask as its child, and instance() has to notice that and build a new
    // one. Code that keeps a raw pointer to the mask would be left dangling after its main widget
    // goes.
    QPointer<KLMaskWidgetBase> first = KLMaskWidgetBase::instance();
    QCOMPARE(KLMaskWidgetBase::instance(), first.data());
    {
        QWidget host;
        first->setMainWidget(&host);
        QCOMPARE(first->parentWidget(), &host);
    }
    QVERIFY(first.isNull());
    KLMaskWidgetBase* second = KLMaskWidgetBase::instance();
    QVERIFY(second);
    // The new mask has no main widget yet, so setFocusArea must also work without one; the mask
    // then shows as a window of its own and is hidden again below.
    second->setFocusArea(QRect(0, 0, 10, 10), 0, true, false, KLBubbleWidget::ArrowNone, QString(), QString(),
                         false);
    QVERIFY(second->isVisible());
    second->hide();
}

// As the Q_OBJECT class is defined in this .cpp file, its moc output has to be included below the
// class.
FERROW_TEST_MAIN(TestGuideMask)
#include "tst_guidemask.moc"
