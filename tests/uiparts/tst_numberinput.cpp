#include "klnumberinput.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using Kalvo::KLNumberInput;

namespace {

// The input's field, minus and plus buttons, found by their place in the row.
struct Parts
{
    explicit Parts(KLNumberInput& input)
    {
        edit = input.findChild<QLineEdit*>();
        const QList<QPushButton*> buttons = input.findChildren<QPushButton*>();
        for (QPushButton* b : buttons)
            (b->styleSheet().contains(QLatin1String("number_reduce")) ? minus : plus) = b;
    }
    QLineEdit* edit = nullptr;
    QPushButton* minus = nullptr;
    QPushButton* plus = nullptr;
};

}

class TestNumberInput : public QObject
{
    Q_OBJECT
private slots:
    void startsAtOneSilently();
    void plusAndMinusStep();
    void typedValues_data();
    void typedValues();
    void ninetyNineDisablesPlus();
    void refusesLettersSignsAndThirdDigit();
    void setEnabledDisablesPartsNotWidget_data();
    void setEnabledDisablesPartsNotWidget();
};

void TestNumberInput::startsAtOneSilently()
{
    KLNumberInput input;
    Parts p(input);
    QVERIFY(p.edit && p.minus && p.plus);
    QCOMPARE(p.edit->text(), QStringLiteral("1"));
    QVERIFY(!p.minus->isEnabled());
    QVERIFY(p.plus->isEnabled());
    QCOMPARE(input.width(), 100);
    QCOMPARE(input.height(), 22);
    QCOMPARE(p.edit->maxLength(), 2);
    QCOMPARE(p.plus->cursor().shape(), Qt::PointingHandCursor);
    // Nothing was reported while building: a spy made now sees the first change only.
    QSignalSpy changed(&input, &KLNumberInput::sig_numberChanged);
    p.plus->click();
    QCOMPARE(changed.count(), 1);
}

void TestNumberInput::plusAndMinusStep()
{
    KLNumberInput input;
    Parts p(input);
    QSignalSpy changed(&input, &KLNumberInput::sig_numberChanged);
    p.plus->click();
    QCOMPARE(p.edit->text(), QStringLiteral("2"));
    QVERIFY(p.minus->isEnabled());
    QCOMPARE(changed.takeFirst().at(0).toInt(), 2);
    p.minus->click();
    QCOMPARE(p.edit->text(), QStringLiteral("1"));
    QVERIFY(!p.minus->isEnabled());
    QCOMPARE(changed.takeFirst().at(0).toInt(), 1);
    QVERIFY(changed.isEmpty());
}

// What the user types over the whole field, and what the field then shows,
// the buttons' states and the values reported.
void TestNumberInput::typedValues_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("zero shows one") << "0" << "1" << false << true << QList<int>{1};
    QTest::newRow("fifty") << "50" << "50" << true << true << QList<int>{5, 50};
    QTest::newRow("ninety-nine") << "99" << "99" << true << false << QList<int>{9, 99};
}

void TestNumberInput::typedValues()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, minus);
    QFETCH(bool, plus);
    QFETCH(QList<int>, reported);

    KLNumberInput input;
    Parts p(input);
    p.edit->selectAll();
    QSignalSpy changed(&input, &KLNumberInput::sig_numberChanged);
    QTest::keyClicks(p.edit, typed);
    QCOMPARE(p.edit->text(), shown);
    QList<int> got;
    for (const QList<QVariant>& args : changed)
        got << args.at(0).toInt();
    QCOMPARE(got, reported);
    QCOMPARE(p.minus->isEnabled(), minus);
    QCOMPARE(p.plus->isEnabled(), plus);
}

void TestNumberInput::ninetyNineDisablesPlus()
{
    KLNumberInput input;
    Parts p(input);
    p.edit->selectAll();
    QTest::keyClicks(p.edit, QStringLiteral("99"));
    QVERIFY(!p.plus->isEnabled());
    QSignalSpy changed(&input, &KLNumberInput::sig_numberChanged);
    p.minus->click();
    QCOMPARE(p.edit->text(), QStringLiteral("98"));
    QVERIFY(p.plus->isEnabled());
    QCOMPARE(changed.takeFirst().at(0).toInt(), 98);

    // Deleting the text shows 1 and reports it.
    p.edit->selectAll();
    QTest::keyClick(p.edit, Qt::Key_Backspace);
    QCOMPARE(p.edit->text(), QStringLiteral("1"));
    QVERIFY(!p.minus->isEnabled());
    QCOMPARE(changed.last().at(0).toInt(), 1);
}

void TestNumberInput::refusesLettersSignsAndThirdDigit()
{
    KLNumberInput input;
    Parts p(input);
    p.edit->selectAll();
    QTest::keyClicks(p.edit, QStringLiteral("a-+ "));
    QCOMPARE(p.edit->text(), QStringLiteral("1"));
    QTest::keyClick(p.edit, Qt::Key_End);
    QTest::keyClicks(p.edit, QStringLiteral("23"));
    QCOMPARE(p.edit->text(), QStringLiteral("12"));
    QVERIFY(!p.edit->testAttribute(Qt::WA_InputMethodEnabled));
}

void TestNumberInput::setEnabledDisablesPartsNotWidget_data()
{
    QTest::addColumn<int>("clicks");   // plus clicks before disabling
    QTest::addColumn<bool>("minusAfter");
    QTest::addColumn<bool>("plusAfter");
    QTest::newRow("at 1") << 0 << false << true;
    QTest::newRow("at 3") << 2 << true << true;
}

void TestNumberInput::setEnabledDisablesPartsNotWidget()
{
    QFETCH(int, clicks);
    QFETCH(bool, minusAfter);
    QFETCH(bool, plusAfter);
    KLNumberInput input;
    Parts p(input);
    for (int i = 0; i < clicks; ++i)
        p.plus->click();
    QSignalSpy enable(&input, &KLNumberInput::sig_enableUI);
    input.setEnabled(false);
    QCOMPARE(enable.count(), 1);
    QCOMPARE(enable.first().at(0).toBool(), false);
    QVERIFY(input.isEnabled());
    QVERIFY(!p.edit->isEnabled());
    QVERIFY(!p.minus->isEnabled());
    QVERIFY(!p.plus->isEnabled());
    input.setEnabled(true);
    QVERIFY(p.edit->isEnabled());
    QCOMPARE(p.minus->isEnabled(), minusAfter);
    QCOMPARE(p.plus->isEnabled(), plusAfter);
}

FERROW_TEST_MAIN(TestNumberInput)
#include "tst_numberinput.moc"
