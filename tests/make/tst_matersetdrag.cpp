// Mat cards dragged in a shown column with real mouse events: a card dropped
// on another reports itself to the target, which tells the page above or
// below; a card dropped on itself reports itself.

// The pointer's presses, moves and releases go through the window system,
// so a running drag sees them.
#define QTEST_QPA_MOUSE_HANDLING

#include "matercardtesthelpers.h"
#include "matersetwidget.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

using namespace matercardtest;

class TestMaterSetDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cardDroppedOnAnother_data();
    void cardDroppedOnAnother();
};

void TestMaterSetDrag::initTestCase()
{
    useFamily(QStringLiteral("T7"));
    Common::Instance()->setBasePlateData({plate(QStringLiteral("General"), 30, 30, {size(30, 30)})});
}

void TestMaterSetDrag::cardDroppedOnAnother_data()
{
    QTest::addColumn<bool>("ontoItself");
    QTest::addColumn<bool>("upperHalf");
    QTest::newRow("lower half of the next card") << false << false;
    QTest::newRow("upper half of the next card") << false << true;
    QTest::newRow("onto itself") << true << true;
}

void TestMaterSetDrag::cardDroppedOnAnother()
{
    QFETCH(bool, ontoItself);
    QFETCH(bool, upperHalf);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QList<MaterSetWidget*> cards;
    for (int index : {1, 2}) {
        auto* card = new MaterSetWidget(&window);
        layout->addWidget(card);
        card->setPlateData(plate(QStringLiteral("General"), 30, 30, {size(30, 30)}));
        card->initWin();
        card->setElementDatas(mapOf({elementCm(2, 2)}), false, true);
        card->setPlateIndex(index);
        cards << card;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* screenWindow = window.windowHandle();
    MaterSetWidget* source = cards[0];
    MaterSetWidget* target = ontoItself ? cards[0] : cards[1];
    QSignalSpy overSpy(target, &MaterSetWidget::sig_curIndex);
    QSignalSpy dropSpy(target, &MaterSetWidget::sig_dropOver);
    QSignalSpy otherDropSpy(ontoItself ? cards[1] : cards[0], &MaterSetWidget::sig_dropOver);

    const QPoint finalPoint(140, upperHalf ? target->height() / 4 : target->height() * 3 / 4);
    const QPoint passing(120, target->height() / 2 + (upperHalf ? 10 : -10));
    const auto inWindow = [&](const QPoint& onTarget) { return target->mapTo(&window, onTarget); };
    // Inside the drag's own event loop: over the target, then the drop.
    QTimer::singleShot(100, &window, [&] {
        QTest::mouseMove(screenWindow, inWindow(passing));
        QTimer::singleShot(100, &window, [&] {
            QTest::mouseMove(screenWindow, inWindow(finalPoint));
            QTimer::singleShot(100, &window,
                               [&] { QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, inWindow(finalPoint)); });
        });
    });
    QTest::mousePress(screenWindow, Qt::LeftButton, {}, source->mapTo(&window, QPoint(140, 20)));
    QTest::mouseMove(screenWindow, source->mapTo(&window, QPoint(140, 60)));

    QTRY_COMPARE(dropSpy.count(), 1);
    QCOMPARE(dropSpy.first().at(0).toInt(), 1);
    QVERIFY(overSpy.count() >= 1);
    QCOMPARE(overSpy.last().at(0).toInt(), target->getPlateIndex());
    QCOMPARE(overSpy.last().at(1).toBool(), upperHalf);
    QCOMPARE(target->dropAtTop(), upperHalf);
    QCOMPARE(otherDropSpy.count(), 0);
}

FERROW_TEST_MAIN(TestMaterSetDrag)
#include "tst_matersetdrag.moc"
