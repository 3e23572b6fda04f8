#include "klbutton.h"
#include "kleventlineedit.h"
#include "kllineeditinputname.h"
#include "kllineeditsearch.h"
#include "kltooltip.h"
#include "testmain.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>

using namespace Kalvo;

namespace {

// Gives the name-limit key a text with its placeholder.
class LimitTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(sourceText, "cut_CProjectNameLimit") == 0)
            return QStringLiteral("At most %1 characters");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

KLButton* buttonWithTip(QWidget* edit, const QString& tip)
{
    for (KLButton* b : edit->findChildren<KLButton*>()) {
        if (b->toolTip() == tip)
            return b;
    }
    return nullptr;
}

QWidget* visibleRichTip()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("KLToolTipWidget") && w->isVisible())
            return w;
    }
    return nullptr;
}

}

class TestLineEdits : public QObject
{
    Q_OBJECT
private slots:
    void searchWaitsForSearchEnd();
    void searchButtonClickReportsText();
    void clearButtonFollowsText_data();
    void clearButtonFollowsText();
    void setEnabledReachesButtons_data();
    void setEnabledReachesButtons();
    void disabledSearchBoxLooksGrey();
    void nameLimitShowsTooltip();
    void eventLineEditReportsDoubleClickFirst();
    void eventLineEditReportsFocus();
};

void TestLineEdits::searchWaitsForSearchEnd()
{
    KLLineEditSearch search;
    search.show();
    QSignalSpy started(&search, &KLLineEditSearch::startSearch);
    QTest::keyClicks(&search, QStringLiteral("heart"));
    QTest::keyClick(&search, Qt::Key_Return);
    QCOMPARE(started.count(), 0);
    KLButton* go = buttonWithTip(&search, QStringLiteral("cut_CSearch"));
    QVERIFY(go);
    QVERIFY(!go->isEnabled());

    search.setSearchEnd();
    QVERIFY(go->isEnabled());
    QTest::keyClick(&search, Qt::Key_Return);
    QTest::keyClick(&search, Qt::Key_Return);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("heart"));
    QVERIFY(!go->isEnabled());
}

void TestLineEdits::searchButtonClickReportsText()
{
    KLLineEditSearch search;
    search.show();
    search.setSearchEnd();
    QSignalSpy started(&search, &KLLineEditSearch::startSearch);
    KLButton* go = buttonWithTip(&search, QStringLiteral("cut_CSearch"));
    QTest::mouseClick(go, Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QString());   // an empty text is searched as well
    QCOMPARE(go->size(), QSize(34, 34));
    QCOMPARE(search.height(), 34);
}

void TestLineEdits::clearButtonFollowsText_data()
{
    QTest::addColumn<bool>("nameInput");
    QTest::newRow("search box") << false;
    QTest::newRow("name input") << true;
}

void TestLineEdits::clearButtonFollowsText()
{
    QFETCH(bool, nameInput);
    QLineEdit* edit = nameInput ? static_cast<QLineEdit*>(new KLLineEditInputName)
                                : static_cast<QLineEdit*>(new KLLineEditSearch);
    QScopedPointer<QLineEdit> owner(edit);
    edit->show();
    KLButton* clear = buttonWithTip(edit, QStringLiteral("cut_CommClear"));
    QVERIFY(clear);
    QVERIFY(clear->isHidden());
    QTest::keyClick(edit, Qt::Key_A);
    QVERIFY(clear->isVisible());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(clear->isHidden());
    QTest::keyClicks(edit, QStringLiteral("mat"));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(edit->text(), QString());
    QVERIFY(clear->isHidden());
}

void TestLineEdits::setEnabledReachesButtons_data()
{
    clearButtonFollowsText_data();
}

void TestLineEdits::setEnabledReachesButtons()
{
    QFETCH(bool, nameInput);
    QScopedPointer<KLLineEditInputName> name(nameInput ? new KLLineEditInputName : nullptr);
    QScopedPointer<KLLineEditSearch> search(nameInput ? nullptr : new KLLineEditSearch);
    QLineEdit* edit = nameInput ? static_cast<QLineEdit*>(name.data()) : search.data();
    const QList<KLButton*> buttons = edit->findChildren<KLButton*>();
    QCOMPARE(buttons.size(), nameInput ? 1 : 2);
    if (nameInput)
        name->setEnabled(false);
    else
        search->setEnabled(false);
    QVERIFY(!edit->isEnabled());
    for (KLButton* b : buttons)
        QVERIFY(!b->isEnabled());
    if (nameInput)
        name->setEnabled(true);
    else
        search->setEnabled(true);   // also makes the search ready
    for (KLButton* b : buttons)
        QVERIFY(b->isEnabled());
    // Through a plain widget pointer only the line edit changes.
    static_cast<QWidget*>(edit)->setEnabled(false);
    QVERIFY(!edit->isEnabled());
    for (KLButton* b : buttons)
        QVERIFY(!b->testAttribute(Qt::WA_ForceDisabled));
}

void TestLineEdits::disabledSearchBoxLooksGrey()
{
    QWidget host;
    host.resize(300, 60);
    auto* search = new KLLineEditSearch(&host);
    search->setGeometry(10, 10, 260, 34);
    search->setText(QStringLiteral("rose"));
    host.show();
    search->setEnabled(false);
    const QImage shot = search->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.pixelColor(130, 0), QColor(0xF7, 0xF7, 0xF7));
    search->setEnabled(true);
    const QImage enabled = search->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(enabled.pixelColor(130, 0), QColor(0xEA, 0xEA, 0xEA));
}

void TestLineEdits::nameLimitShowsTooltip()
{
    LimitTranslator translator;
    QCoreApplication::installTranslator(&translator);
    KLLineEditInputName input;
    input.setMaxLength(240);
    input.setGeometry(100, 100, 300, 28);
    input.show();
    const QString full(240, QLatin1Char('n'));
    input.setText(full);
    input.end(false);
    QTest::keyClick(&input, Qt::Key_X);
    QCOMPARE(input.text(), full);
    QTRY_VERIFY(visibleRichTip());
    QPointer<QWidget> tip = visibleRichTip();
    QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("labContent"))->text(), QStringLiteral("At most 240 characters"));
    QCOMPARE(tip->pos(), input.mapToGlobal(QPoint(-8, input.height())));
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 6000);   // shown for 3000 ms
    QCoreApplication::removeTranslator(&translator);
}

void TestLineEdits::eventLineEditReportsDoubleClickFirst()
{
    KLEventLineEdit edit;
    edit.setText(QStringLiteral("blade pressure"));
    edit.show();
    QString selectedAtSignal = QStringLiteral("unset");
    connect(&edit, &KLEventLineEdit::doubleClick, [&] { selectedAtSignal = edit.selectedText(); });
    QSignalSpy doubled(&edit, &KLEventLineEdit::doubleClick);
    QTest::mouseDClick(&edit, Qt::LeftButton, {}, QPoint(15, edit.height() / 2));
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(selectedAtSignal, QString());
    QVERIFY(!edit.selectedText().isEmpty());
    QVERIFY(!edit.testAttribute(Qt::WA_MacShowFocusRect));
}

void TestLineEdits::eventLineEditReportsFocus()
{
    QWidget window;
    auto* edit = new KLEventLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QSignalSpy in(edit, &KLEventLineEdit::focusIn);
    QSignalSpy out(edit, &KLEventLineEdit::focusOut);
    edit->setFocus();
    QTRY_COMPARE(in.count(), 1);
    other->setFocus();
    QTRY_COMPARE(out.count(), 1);
}

FERROW_TEST_MAIN(TestLineEdits)
#include "tst_lineedits.moc"
