/*
 * Drives plate cards with hand-made mouse and drag events and reads the outcome from their
 * signals, overlay and pictures. Most drag tests build a CardPair, take the drag data from one
 * card's createDragMimeData() and pass it through dragEnter(), dragMove() and drop() to the other,
 * with signal spies attached beforehand. The machine family and the metric flag live in shared
 * state outside the cards, so init() sets both again before every test and data row. The last
 * tests leave dragging aside and look at the pictures and at how often the thumbnail is drawn.
 */
#include "maketesthelpers.h"
#include "platepushbutton.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>

using namespace MakeTest;

// The plate card: starting a drag, refusing foreign drags, the "index" data,
// the card halves, the drag picture, card-mat pictures and redraw bursts.
class TestPlateCard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void clickSelectsWithPlateIndex();
    void dragStartsAtStartDistance_data();
    void dragStartsAtStartDistance();
    void refusesForeignDrags_data();
    void refusesForeignDrags();
    void readsDraggedIndex_data();
    void readsDraggedIndex();
    void reportsCardHalf_data();
    void reportsCardHalf();
    void dropReportsIndexAndHidesOverlay();
    void dragPictureSwapsOnlyExactBlue();
    void cardPictureByFamilyAndWidth_data();
    void cardPictureByFamilyAndWidth();
    void burstOfChangesDrawsOnce();
};

namespace {

// Sets the point from which a later moveTo() is measured. sendEvent() delivers synchronously, so
// the card has handled the press when this returns.
void press(QWidget* widget, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void moveTo(QWidget* widget, const QPoint& at, Qt::MouseButtons buttons)
{
    // A move has no button of its own, hence Qt::NoButton; the buttons held during it travel in
    // the separate buttons argument.
    QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Drag events go straight to the card's handlers: the application would
// route moves and drops to the drag manager's target of a real drag.
bool deliver(QObject* card, QDropEvent* event)
{
    // The parameter is a QObject because event() is public there but protected in QWidget. The
    // call is virtual, so the card's own handling still runs.
    card->event(event);
    return event->isAccepted();
}

// Sends a drag move to the card; returns whether it was accepted.
bool dragMove(PlatePushButton* card, QMimeData* mime, const QPoint& at)
{
    QDragMoveEvent event(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as ignored, so that a true result can come only from the card accepting it.
    // The two helpers below do the same.
    event.ignore();
    return deliver(card, &event);
}

bool dragEnter(PlatePushButton* card, QMimeData* mime)
{
    QDragEnterEvent event(QPoint(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    return deliver(card, &event);
}

bool drop(PlatePushButton* card, QMimeData* mime)
{
    QDropEvent event(QPointF(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    return deliver(card, &event);
}

// Two cards under one parent, as in a grid.
struct CardPair
{
    // Must stay the first member: members are initialised in order of declaration, and both cards
    // take this widget as their parent. It also deletes them, so the raw pointers need no cleanup.
    QWidget parent;
    PlatePushButton* first = new PlatePushButton(&parent);
    PlatePushButton* second = new PlatePushButton(&parent);
    CardPair()
    {
        first->setPlateIndex(1);
        second->setPlateIndex(2);
        // Cards with drops switched off do not start a drag either, as the "drops off" row of
        // dragStartsAtStartDistance() shows.
        first->setAcceptDrops(true);
        second->setAcceptDrops(true);
    }
};
}

void TestPlateCard::initTestCase()
{
    registerSharedMetaTypes();
}

void TestPlateCard::init()
{
    // QtTest calls init() before every data row too, so a row that changes the family or the
    // metric flag does not affect the next one.
    useMachineFamily(QStringLiteral("T6"));
    Common::Instance()->setMetric(false);
}

void TestPlateCard::clickSelectsWithPlateIndex()
{
    PlatePushButton card;
    card.setPlateIndex(4);
    QCOMPARE(card.size(), QSize(184, 184));
    QCOMPARE(card.iconSize(), QSize(150, 160));
    QVERIFY(card.isCheckable());
    QSignalSpy select(&card, &PlatePushButton::sig_selectIndex);
    QTest::mouseClick(&card, Qt::LeftButton);
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), 4);
}

void TestPlateCard::dragStartsAtStartDistance_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("buttonHeld");
    QTest::addColumn<bool>("acceptDrops");
    QTest::addColumn<bool>("dragged");
    // Read from the application instead of written as a number, so the rows sit right at the limit
    // whatever the platform sets.
    const int d = QApplication::startDragDistance();
    QTest::newRow("short of the distance") << d - 1 << true << true << false;
    QTest::newRow("at the distance") << d << true << true << true;
    QTest::newRow("no button") << d + 5 << false << true << false;
    QTest::newRow("drops off") << d + 5 << true << false << false;
}

void TestPlateCard::dragStartsAtStartDistance()
{
    QFETCH(int, distance);
    QFETCH(bool, buttonHeld);
    QFETCH(bool, acceptDrops);
    QFETCH(bool, dragged);
    CardPair pair;
    pair.first->setAcceptDrops(acceptDrops);
    // The parent has to be shown, since isVisible() on the overlay is true only when its ancestors
    // are visible as well.
    pair.parent.show();
    // The move that follows splits the distance over both axes: for 9 it goes 9 / 2 = 4 right and
    // 9 - 4 = 5 down, again 9 in Manhattan length. The subtraction keeps odd distances exact.
    press(pair.first, QPoint(20, 20));
    // Half the distance each way: the Manhattan length counts.
    moveTo(pair.first, QPoint(20 + distance / 2, 20 + distance - distance / 2), buttonHeld ? Qt::LeftButton : Qt::NoButton);
    // The overlay is created when a drag starts, so a null pointer means that none has started on
    // this card.
    QCOMPARE(pair.first->overlay() != nullptr, dragged);
    if (dragged) {
        QVERIFY(pair.first->overlay()->isVisible());
        QCOMPARE(pair.first->overlay()->geometry(), QRect(0, 0, 184, 184));
    }
}

void TestPlateCard::refusesForeignDrags_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("card of the grid") << "sibling" << true;
    QTest::newRow("other format") << "text" << false;
    QTest::newRow("format without key") << "bare" << false;
    QTest::newRow("card of another grid") << "stranger" << false;
    // What a drop from another process brings: every format of a card's
    // drag data copied into drag data of its own.
    QTest::newRow("copied from a card of the grid") << "copy" << false;
}

void TestPlateCard::refusesForeignDrags()
{
    QFETCH(QString, source);
    QFETCH(bool, accepted);
    CardPair pair;
    // A second pair with its own parent. Its second card also has index 2, so the index cannot
    // tell a stranger from a sibling; only the grid differs.
    CardPair other;
    QScopedPointer<QMimeData> mime;
    if (source == "sibling") {
        mime.reset(pair.second->createDragMimeData());
    } else if (source == "stranger") {
        mime.reset(other.second->createDragMimeData());
    } else if (source == "copy") {
        // The copy carries the same formats and bytes as a sibling's data and must still be
        // refused, so matching content is not enough for the card. The original is deleted at the
        // end of this block, after its data has been copied.
        QScopedPointer<QMimeData> original(pair.second->createDragMimeData());
        mime.reset(new QMimeData);
        for (const QString& format : original->formats())
            mime->setData(format, original->data(format));
    } else if (source == "bare") {
        // Has the card format with the value a real drag gives it, and a valid index, but was not
        // made by a card.
        mime.reset(new QMimeData);
        mime->setData(QLatin1String(PlatePushButton::kMimeType), PlatePushButton::kMimeType);
        mime->setData(QStringLiteral("index"), "2");
    } else {
        mime.reset(new QMimeData);
        mime->setText(QStringLiteral("2"));
        mime->setData(QStringLiteral("index"), "2");
    }
    // Spies record only what is emitted after they are attached, so both come before the first
    // event.
    QSignalSpy over(pair.first, &PlatePushButton::sig_curIndex);
    QSignalSpy dropped(pair.first, &PlatePushButton::sig_dropOver);
    QCOMPARE(dragEnter(pair.first, mime.data()), accepted);
    QCOMPARE(dragMove(pair.first, mime.data(), QPoint(10, 10)), accepted);
    QCOMPARE(drop(pair.first, mime.data()), accepted);
    // Three events were delivered, but a single sig_curIndex is expected, and reportsCardHalf()
    // gets one from a move alone. Entering and dropping therefore add none.
    QCOMPARE(over.count(), accepted ? 1 : 0);
    QCOMPARE(dropped.count(), accepted ? 1 : 0);
}

void TestPlateCard::readsDraggedIndex_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<int>("fromIndex");
    QTest::newRow("number") << QByteArray("7") << 7;
    QTest::newRow("not a number") << QByteArray("seven") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // Too large for an int, so the conversion fails and gives 0, the same result as for text or
    // for no data at all.
    QTest::newRow("huge") << QByteArray("99999999999999999999") << 0;
}

void TestPlateCard::readsDraggedIndex()
{
    QFETCH(QByteArray, index);
    QFETCH(int, fromIndex);
    CardPair pair;
    QScopedPointer<QMimeData> mime(pair.second->createDragMimeData());
    QCOMPARE(mime->data(QStringLiteral("index")), QByteArray("2"));
    QCOMPARE(mime->data(QLatin1String(PlatePushButton::kMimeType)), QByteArray(PlatePushButton::kMimeType));
    // Overwrites the index inside data that a card made. The drag is still accepted as a
    // sibling's, and only the number varies.
    mime->setData(QStringLiteral("index"), index);
    QSignalSpy over(pair.first, &PlatePushButton::sig_curIndex);
    QSignalSpy dropped(pair.first, &PlatePushButton::sig_dropOver);
    // The result is not checked here, but at(0) further down needs one emission of each signal; a
    // refused event would leave the spies empty.
    dragMove(pair.first, mime.data(), QPoint(10, 10));
    drop(pair.first, mime.data());
    // Arguments of sig_curIndex in order: the index of the card under the pointer, the dragged
    // index, and whether the pointer is over the left half.
    QCOMPARE(over.at(0).at(0).toInt(), 1);
    QCOMPARE(over.at(0).at(1).toInt(), fromIndex);
    QCOMPARE(dropped.at(0).at(0).toInt(), fromIndex);
}

void TestPlateCard::reportsCardHalf_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("left");
    QTest::newRow("left edge") << 0 << true;
    // The card is 184 pixels wide, so its middle is 92. That column still counts as left, 93 is
    // the first on the right, and 183 is the last column of the card.
    QTest::newRow("middle counts left") << 92 << true;
    QTest::newRow("one past the middle") << 93 << false;
    QTest::newRow("right edge") << 183 << false;
}

void TestPlateCard::reportsCardHalf()
{
    QFETCH(int, x);
    QFETCH(bool, left);
    CardPair pair;
    QScopedPointer<QMimeData> mime(pair.second->createDragMimeData());
    QSignalSpy over(pair.first, &PlatePushButton::sig_curIndex);
    dragMove(pair.first, mime.data(), QPoint(x, 50));
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.at(0).at(2).toBool(), left);
}

void TestPlateCard::dropReportsIndexAndHidesOverlay()
{
    CardPair pair;
    pair.parent.show();
    press(pair.first, QPoint(20, 20));
    // 40 pixels each way makes a Manhattan length of 80, meant to lie well past the start
    // distance.
    moveTo(pair.first, QPoint(60, 60), Qt::LeftButton);
    QVERIFY(pair.first->overlay() && pair.first->overlay()->isVisible());
    // Drag data from the very card it is dropped on; a card accepts its own data as it does a
    // sibling's.
    QScopedPointer<QMimeData> mime(pair.first->createDragMimeData());
    // A drop on the dragged card itself hides its cover.
    QVERIFY(drop(pair.first, mime.data()));
    QVERIFY(!pair.first->overlay()->isVisible());
    // A second drag on the same card must bring the hidden overlay back. This time hideOverlay()
    // puts it away instead of a drop.
    press(pair.first, QPoint(20, 20));
    moveTo(pair.first, QPoint(60, 60), Qt::LeftButton);
    QVERIFY(pair.first->overlay()->isVisible());
    pair.first->hideOverlay();
    QVERIFY(!pair.first->overlay()->isVisible());
    pair.second->hideOverlay(); // no overlay yet: nothing happens
    QVERIFY(!pair.second->overlay());
}

void TestPlateCard::dragPictureSwapsOnlyExactBlue()
{
    QImage source(40, 40, QImage::Format_ARGB32);
    // The whole picture gets the one blue that is swapped. The pixel at (20, 20) differs from it
    // by a single step in the blue channel and must come through unchanged, so a near match does
    // not count.
    source.fill(QColor(222, 241, 254));
    source.setPixelColor(20, 20, QColor(222, 241, 253));
    source.setPixelColor(21, 20, QColor(10, 20, 30));
    const QImage picture = PlatePushButton::dragPicture(QPixmap::fromImage(source)).toImage();
    QCOMPARE(picture.size(), QSize(40, 40));
    const QColor swapped = picture.pixelColor(10, 10);
    QCOMPARE(swapped.alpha(), 230);
    // The swapped colour is partly transparent, and premultiplied storage can round its channels,
    // so each may be off by one. The opaque pixels below have no such loss and are compared
    // exactly.
    QVERIFY2(qAbs(swapped.red() - 0xb9) <= 1 && qAbs(swapped.green() - 0xd7) <= 1 && qAbs(swapped.blue() - 0xec) <= 1,
             qPrintable(swapped.name()));
    QCOMPARE(picture.pixelColor(20, 20), QColor(222, 241, 253));
    QCOMPARE(picture.pixelColor(21, 20), QColor(10, 20, 30));
    // Rounded corners: the very corner stays transparent.
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
}

void TestPlateCard::cardPictureByFamilyAndWidth_data()
{
    addCardPictureRows();
}

void TestPlateCard::cardPictureByFamilyAndWidth()
{
    QFETCH(QString, family);
    QFETCH(bool, inch);
    QFETCH(double, width);
    QFETCH(QString, path);
    useMachineFamily(family);
    Common::Instance()->setMetric(inch);
    PlatePushButton card;
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("Card"), 12, 15);
    plate.sizeRecord.cardType = QStringLiteral("Single");
    card.setPlateInfo(1, plate, size(width, 6.4), STRUCT_PAPER_DATA(), {}, QStringLiteral("CardBasePlate"), false);
    // An empty path stands for a combination without a picture, where the card's pixmap has to be
    // null.
    if (path.isEmpty()) {
        QVERIFY(card.cardPixmap().isNull());
        return;
    }
    const QImage expected = Common::Instance()->get(path).toImage();
    // Without this check, a picture that failed to load could equal a card pixmap that is null
    // too, and the comparison would prove nothing.
    QVERIFY(!expected.isNull());
    QCOMPARE(card.cardPixmap().toImage(), expected);
    // A General mat keeps the picture the card had.
    card.setPlateInfo(1, mat(QStringLiteral("General"), 30, 30), size(8.91, 6), STRUCT_PAPER_DATA(), {},
                      QStringLiteral("GeneralBasePlate"), false);
    QCOMPARE(card.cardPixmap().toImage(), expected);
}

void TestPlateCard::burstOfChangesDrawsOnce()
{
    PlatePushButton card;
    card.setPlateInfo(1, mat(QStringLiteral("General"), 30, 30), size(20, 20), STRUCT_PAPER_DATA(), {},
                      QStringLiteral("GeneralBasePlate"), false);
    // Setting the plate only marks the thumbnail as out of date; drawing waits for a paint.
    QCOMPARE(card.thumbnailDraws(), 0);
    for (int i = 0; i < 3; ++i)
        card.setElementData(elementMap({element(0, QRectF(10 * i, 10, 50, 50))}));
    // The three changes before this paint share one drawing.
    card.grab();
    QCOMPARE(card.thumbnailDraws(), 1);
    // Nothing has changed since the last paint, so the existing thumbnail is used again and the
    // count stays at 1.
    card.grab();
    QCOMPARE(card.thumbnailDraws(), 1);
    // Clearing the elements counts as a change like any other, so the next paint draws a second
    // time.
    card.setElementData({});
    card.grab();
    QCOMPARE(card.thumbnailDraws(), 2);
}

FERROW_TEST_MAIN(TestPlateCard)
#include "tst_platecard.moc"
