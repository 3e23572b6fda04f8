// A user's path on a shown mat card, with real clicks in a real window: the
// mat kinds the elements do not fit are greyed out and cannot be picked, and
// a larger mat size lays the elements out again in longer rows.

#include "matercardtesthelpers.h"
#include "matersetwidget.h"
#include "testmain.h"

#include <QAbstractItemView>
#include <QComboBox>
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

private:
    QTranslator m_translator;
};

void TestMaterSetUser::initTestCase()
{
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

FERROW_TEST_MAIN(TestMaterSetUser)
#include "tst_matersetuser.moc"
