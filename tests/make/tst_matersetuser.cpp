// A user's path on shown mat cards, with real clicks and keys in a real
// window: the mat kinds the elements do not fit are greyed out and cannot be
// picked, and a larger mat size lays the elements out again in longer rows;
// hovering a card brings its picture up, its mirror switch mirrors it, and a
// roll length typed in inch grows the roll.

#include "matercardtesthelpers.h"
#include "matersetwidget.h"
#include "sharedmetatypes.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace matercardtest;

namespace {

// Opens the combo's list with a click and waits until it is shown.
QAbstractItemView* openList(QComboBox* combo)
{
    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return nullptr;
    return view;
}

QPoint rowCentre(QAbstractItemView* view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

bool rowShowsGrey(QAbstractItemView* view, int row)
{
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    const QImage image = view->viewport()->grab(rect).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) == QColor(192, 192, 192))
                return true;
        }
    }
    return false;
}

}

class TestMaterSetUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void greyedKindsAndALargerSize();
    void hoverMirrorAndRollLength();
    void clickOnTheSwitchChecksTheCard();

private:
    QTranslator m_translator;
};

void TestMaterSetUser::initTestCase()
{
    registerSharedMetaTypes();
    QVERIFY(installEnglish(m_translator));
    useFamily(QStringLiteral("T7"));
    Common::Instance()->setMetric(false);
}

void TestMaterSetUser::greyedKindsAndALargerSize()
{
    const QList<ADAPTER_SIZES_DATA> sizes{size(20, 20), size(30, 30), size(30, 60)};
    const STRUCT_BASE_PLATE_DATA general = plate(QStringLiteral("General"), 30, 60, sizes);
    Common::Instance()->setBasePlateData(
        {general, plate(QStringLiteral("Card"), 10, 15, {size(10, 15)}), plate(QStringLiteral("None"), 30, 125)});

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* card = new MaterSetWidget(&window);
    layout->addWidget(card);
    card->setPlateData(general);
    card->initWin();
    card->setPlateSize(size(20, 20));
    card->arrangeElements();
    // Six elements 4 x 16 cm, too long for the card mat: four to a row on the 20 cm mat.
    QList<ELEMENT_INFO> elements;
    for (int i = 0; i < 6; ++i)
        elements << elementCm(4, 16);
    card->setElementDatas(mapOf(elements), true, true);
    // In place of the make page: a new size lays the mat out again.
    QObject::connect(card, &MaterSetWidget::sig_plateSizeChange, card, [card] {
        card->arrangeElements();
        card->refresh(true);
    });
    card->setChecked(true);
    card->setCurrent(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(card->getElementDatas().value(3).topLeft.y(), card->getElementDatas().value(0).topLeft.y());
    QCOMPARE(card->getElementDatas().value(4).topLeft.y(), card->getElementDatas().value(0).topLeft.y() + 16 * kUnit + 8.505);

    QSignalSpy plateSpy(card, &MaterSetWidget::sig_plateChange);
    QComboBox* kinds = card->plateCombo();
    QCOMPARE(kinds->currentText(), cardText("cut_onMatGeneral"));
    QAbstractItemView* kindList = openList(kinds);
    QVERIFY(kindList);
    QCOMPARE(kindList->model()->index(1, 0).data().toString(), cardText("cut_OnCardMat"));
    QVERIFY(rowShowsGrey(kindList, 1));
    QVERIFY(!rowShowsGrey(kindList, 2));
    // A greyed row does not follow the pointer and a click on it picks nothing.
    QTest::mouseMove(kindList->viewport(), rowCentre(kindList, 1));
    QTest::mouseClick(kindList->viewport(), Qt::LeftButton, {}, rowCentre(kindList, 1));
    QCOMPARE(kindList->currentIndex().row(), 0);
    QTest::keyClick(kindList, Qt::Key_Escape);
    QTRY_VERIFY(!kindList->isVisible());
    QCOMPARE(kinds->currentIndex(), 0);
    QCOMPARE(plateSpy.count(), 0);

    QSignalSpy sizeSpy(card, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    QComboBox* sizesCombo = card->sizeCombo();
    QVERIFY(sizesCombo->isVisible());
    QCOMPARE(sizesCombo->count(), 3);
    QCOMPARE(sizesCombo->currentIndex(), 0);
    QAbstractItemView* sizeList = openList(sizesCombo);
    QVERIFY(sizeList);
    // The pointer onto the row (the list follows it), then a click there.
    QTest::mouseMove(sizeList->viewport(), rowCentre(sizeList, 2));
    QTRY_COMPARE(sizeList->currentIndex().row(), 2);
    QTest::mouseClick(sizeList->viewport(), Qt::LeftButton, {}, rowCentre(sizeList, 2));
    QTRY_COMPARE(sizeSpy.count(), 1);
    QTRY_VERIFY(!sizeList->isVisible());
    QCOMPARE(sizesCombo->currentIndex(), 2);
    QCOMPARE(card->getPlateSize().width, 30.0);
    // All six in one row on the 30 cm mat.
    const QMap<int, ELEMENT_INFO> placed = card->getElementDatas();
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(placed[i].topLeft.y(), placed[0].topLeft.y());
        QCOMPARE(placed[i].topLeft.x(), placed[0].topLeft.x() + i * (4 * kUnit + 8.505));
    }
}

namespace {

QColor previewPixel(MaterSetWidget* card, const QPoint& at)
{
    const QPixmap shown = card->previewLabel()->pixmap(Qt::ReturnByValue);
    return shown.isNull() ? QColor() : shown.toImage().pixelColor(at);
}

bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && MakeTest::colourDistance(a, b) <= 30;
}

}

void TestMaterSetUser::hoverMirrorAndRollLength()
{
    Common* common = Common::Instance();
    common->setMetric(true);
    STRUCT_BASE_PLATE_DATA general = plate(QStringLiteral("General"), 30, 30, {size(30, 30)});
    general.colour1 = QStringLiteral("#202020");
    general.colour2 = QStringLiteral("#3060A0");
    STRUCT_BASE_PLATE_DATA roll = plate(QStringLiteral("None"), 30, 125);
    roll.colour2 = QStringLiteral("#3060A0");
    common->setBasePlateData({roll, general});

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* matCard = new MaterSetWidget(&window);
    auto* rollCard = new MaterSetWidget(&window);
    layout->addWidget(matCard);
    layout->addWidget(rollCard);
    matCard->setPlateData(general);
    matCard->initWin();
    matCard->setPlateSize(size(30, 30));
    // A red square in the left third of the mat, a blue one far right.
    ELEMENT_INFO square = element(QRectF(100, 300, 150, 150));
    square.pathList.first().brush = QBrush(Qt::red);
    ELEMENT_INFO other = element(QRectF(700, 300, 50, 50));
    other.pathList.first().brush = QBrush(Qt::blue);
    matCard->setElementDatas(mapOf({square, other}), false, true);
    rollCard->setPlateData(roll);
    rollCard->initWin();
    rollCard->setPlateSize(size(30, 10));
    rollCard->setElementDatas(mapOf({elementCm(5, 10)}), false, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(1, 1));

    // The 30 x 30 cm mat fills the picture: x by 160 / 850.5, y by 170 / 850.5;
    // mirrored about the middle of both squares (x = 425).
    const QPoint squareAt(int(175 * 160 / 850.5), int(375 * 170 / 850.5));
    const QPoint mirroredAt(int(675 * 160 / 850.5), int(375 * 170 / 850.5));
    QTRY_VERIFY(qAbs(previewPixel(matCard, squareAt).alpha() - 102) <= 2);
    QTest::mouseMove(matCard, QPoint(140, 40));
    QTRY_VERIFY(matCard->isHovered());
    QTRY_COMPARE(previewPixel(matCard, squareAt), QColor(Qt::red));

    // The switch of a card that is not the current mat mirrors the card itself.
    QSignalSpy mirrored(matCard, &MaterSetWidget::sig_updateElementData);
    matCard->mirrorButton()->setFocus();
    QTest::keyClick(matCard->mirrorButton(), Qt::Key_Space);
    QCOMPARE(mirrored.count(), 1);
    QVERIFY(matCard->mirrorButton()->isChecked());
    QTRY_COMPARE(previewPixel(matCard, mirroredAt), QColor(Qt::red));
    QVERIFY(near(previewPixel(matCard, squareAt), QColor(0x30, 0x60, 0xA0)));

    // The roll: 10 cm long, then 20 inches typed.
    QTest::mouseClick(rollCard, Qt::LeftButton, {}, QPoint(140, 20));
    QVERIFY(rollCard->isChecked());
    QLineEdit* length = rollCard->lengthEdit();
    QTRY_VERIFY(length->isVisible());
    QCOMPARE(length->text(), QString::number(10 * 0.39375, 'f', 2));
    const QPoint lowOnTheRoll(80, 120);
    QTRY_VERIFY(previewPixel(rollCard, lowOnTheRoll).isValid());
    QCOMPARE(previewPixel(rollCard, lowOnTheRoll).alpha(), 0);
    QSignalSpy lengthSpy(rollCard, SIGNAL(sig_plateSizeChange(int, ADAPTER_SIZES_DATA, bool)));
    QTest::mouseClick(length, Qt::LeftButton);
    QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(length, QStringLiteral("20"));
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(lengthSpy.count(), 1);
    QVERIFY(qAbs(rollCard->getPlateSize().height - 20 / 0.39375) < 1e-3);
    QCOMPARE(length->text(), QStringLiteral("20.00"));
    QTRY_VERIFY(near(previewPixel(rollCard, lowOnTheRoll), QColor(0x30, 0x60, 0xA0)));
    common->setMetric(false);
}

void TestMaterSetUser::clickOnTheSwitchChecksTheCard()
{
    Common::Instance()->setBasePlateData({plate(QStringLiteral("General"), 30, 30, {size(30, 30)})});
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* card = new MaterSetWidget(&window);
    layout->addWidget(card);
    card->setPlateData(plate(QStringLiteral("General"), 30, 30, {size(30, 30)}));
    card->initWin();
    card->setElementDatas(mapOf({elementCm(2, 2)}), false, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy mirrorSpy(card, &MaterSetWidget::sig_mirror);
    QPushButton* mirror = card->mirrorButton();
    // The pointer onto the switch of the card as it is laid out now.
    const auto pointAtSwitch = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QPoint at = mirror->mapTo(card, mirror->rect().center());
        QTest::mouseMove(card, at);
        return at;
    };

    // Disabled while the card is unchecked: the click checks the card only.
    card->setChecked(true);
    card->setChecked(false);
    QVERIFY(!mirror->isEnabled());
    QPoint onSwitch = pointAtSwitch();
    QTest::mouseClick(card, Qt::LeftButton, {}, onSwitch);
    QVERIFY(card->isChecked());
    QVERIFY(mirror->isEnabled());
    QVERIFY(!mirror->isChecked());
    QCOMPARE(mirrorSpy.count(), 0);

    // Enabled beforehand: the same click also works the switch, once.
    card->setChecked(false);
    card->setOptEnabled(true);
    onSwitch = pointAtSwitch();
    QTRY_COMPARE(card->mapFromGlobal(QCursor::pos()), onSwitch);
    QTest::mouseClick(card, Qt::LeftButton, {}, onSwitch);
    QVERIFY(card->isChecked());
    QVERIFY(mirror->isChecked());
    QCOMPARE(mirrorSpy.count(), 1);
}

FERROW_TEST_MAIN(TestMaterSetUser)
#include "tst_matersetuser.moc"
