// The mirror tip: placement over the card's mirror button, closing on a
// focus change, the fixed text width with upward growth, one tip per card.

#include "testmain.h"

#include "makemirrortipframe.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class TestMirrorTip : public QObject
{
    Q_OBJECT

private slots:
    void placedAgainstTheCard_data();
    void placedAgainstTheCard();
    void closesOnAFocusChange();
    void longTextWrapsAndGrowsUpward();
    void oneTipAtATime();
};

void TestMirrorTip::placedAgainstTheCard_data()
{
    QTest::addColumn<int>("buttonX");
    QTest::addColumn<int>("tipX");
    // The button ends at 20 + 30 = 50 and the tip is 224 wide; 50 + 224 = 274 fits in the card's
    // 300, so the tip starts at the button's right edge.
    QTest::newRow("room on the right") << 20 << 50;      // button right edge
    // Here the button ends at 280, and 280 + 224 = 504 would leave the card, so the tip is moved
    // back to end at the card's edge, at x = 76.
    QTest::newRow("near the right edge") << 250 << 300 - 224;
}

void TestMirrorTip::placedAgainstTheCard()
{
    QFETCH(int, buttonX);
    QFETCH(int, tipX);
    QWidget card;
    card.resize(300, 400);
    auto* mirror = new QPushButton(&card);
    mirror->setGeometry(buttonX, 300, 30, 30);
    QPointer<MakeMirrorTipFrame> tip;
    MakeMirrorTipFrame::showTip(tip, &card, mirror);
    QVERIFY(tip);
    QCOMPARE(tip->width(), 224);
    QCOMPARE(tip->x(), tipX);
    QCOMPARE(tip->geometry().bottom() + 1, mirror->y());
    // The card itself is never shown, so isVisible() would be false; isVisibleTo() asks whether
    // the tip would show along with the card.
    QVERIFY(tip->isVisibleTo(&card));
}

void TestMirrorTip::closesOnAFocusChange()
{
    QWidget card;
    card.resize(300, 400);
    auto* edit = new QLineEdit(&card);
    auto* other = new QLineEdit(&card);
    auto* mirror = new QPushButton(&card);
    mirror->setGeometry(20, 300, 30, 30);
    card.show();
    // Keyboard focus only moves for real in an active window, and the tip depends on that change.
    QVERIFY(QTest::qWaitForWindowActive(&card));
    // The focus is set before the tip appears, so that the move to the other field is the change
    // that closes it.
    edit->setFocus();
    QPointer<MakeMirrorTipFrame> tip;
    MakeMirrorTipFrame::showTip(tip, &card, mirror);
    QVERIFY(tip->isVisible());
    other->setFocus();
    QTRY_VERIFY(tip.isNull());   // closed and deleted; the holder forgets it
}

void TestMirrorTip::longTextWrapsAndGrowsUpward()
{
    QWidget card;
    card.resize(300, 400);
    auto* mirror = new QPushButton(&card);
    mirror->setGeometry(20, 300, 30, 30);
    QPointer<MakeMirrorTipFrame> tip;
    MakeMirrorTipFrame::showTip(tip, &card, mirror);
    // The height with the tip's own text is the measure for the long one below.
    const int oneLine = tip->height();
    tip->close();
    QTRY_VERIFY(tip.isNull());

    // Made directly, to give it another text. It is declared after the card and so destroyed
    // first, which keeps the card from deleting a child on the stack.
    MakeMirrorTipFrame longTip(&card);
    longTip.setText(QString(QStringLiteral("mirror the mat for iron-on material ")).repeated(8));
    // Must come before placeOver(), which needs the final height to put the bottom edge on the
    // button.
    longTip.adjustSize();
    QCOMPARE(longTip.width(), 224);
    QVERIFY(longTip.height() > 2 * oneLine);
    longTip.placeOver(mirror, card.width());
    QCOMPARE(longTip.geometry().bottom() + 1, mirror->y());
    QVERIFY(longTip.y() < 300 - 2 * oneLine);
}

void TestMirrorTip::oneTipAtATime()
{
    QWidget card;
    card.resize(300, 400);
    auto* mirror = new QPushButton(&card);
    mirror->setGeometry(20, 300, 30, 30);
    QPointer<MakeMirrorTipFrame> tip;
    MakeMirrorTipFrame::showTip(tip, &card, mirror);
    MakeMirrorTipFrame* first = tip;
    MakeMirrorTipFrame::showTip(tip, &card, mirror);
    QCOMPARE(tip.data(), first);
    QCOMPARE(card.findChildren<MakeMirrorTipFrame*>().size(), 1);

    // With a tip open the toggle closes it; with none, as below, it opens one.
    MakeMirrorTipFrame::toggleTip(tip, &card, mirror);
    QTRY_VERIFY(tip.isNull());
    // The holder could be cleared while the tip still exists, so the card's children are checked
    // too.
    QTRY_COMPARE(card.findChildren<MakeMirrorTipFrame*>().size(), 0);
    MakeMirrorTipFrame::toggleTip(tip, &card, mirror);
    QVERIFY(tip);
    QCOMPARE(card.findChildren<MakeMirrorTipFrame*>().size(), 1);
}

FERROW_TEST_MAIN(TestMirrorTip)
#include "tst_mirrortip.moc"
