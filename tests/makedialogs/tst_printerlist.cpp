// The printer list under the printer dialog's combo box, its rows and the
// connection tips panel.

#include "testmain.h"

#include "connectprintertipsview.h"
#include "foundprinterview.h"
#include "printerlistitemview.h"

#include "klmainframe.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Numbering starts at zero, so names(3) gives "Printer 0" to "Printer 2" and the name "Printer 1"
// sits in row 1. A count of 0 gives an empty list.
QStringList names(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Printer %1").arg(i);
    return list;
}

// Collects the row widgets in list order. An item whose widget is not a PrinterListItemView adds a
// null entry instead of being skipped, so the size of the result equals the item count of the
// list.
QList<PrinterListItemView*> rows(FoundPrinterView& view)
{
    QList<PrinterListItemView*> result;
    auto* list = view.findChild<QListWidget*>(QStringLiteral("listWidget"));
    for (int i = 0; i < list->count(); ++i)
        result << qobject_cast<PrinterListItemView*>(list->itemWidget(list->item(i)));
    return result;
}

// Pages are compared by object name, so the tests do not depend on their order in the stack.
QString currentPage(FoundPrinterView& view)
{
    return view.findChild<QStackedWidget*>(QStringLiteral("stkMain"))->currentWidget()->objectName();
}

}

class TestPrinterList : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void heightFollowsPrinterCount_data();
    void heightFollowsPrinterCount();
    void marksOnlyTheRowOfTheRealName_data();
    void marksOnlyTheRowOfTheRealName();
    void longNameIsElidedAndReportedInFull_data();
    void longNameIsElidedAndReportedInFull();
    void searchingAndSearchAgain();
    void reportsClosingOncePerDeactivation();
    void tipsPanelDeletesItselfOnOutsideClick();
};

// Qt Test runs this after each test function and each data row. The language lives in a shared
// instance, so without the reset the Chinese rows would change the texts and heights seen by later
// tests.
void TestPrinterList::cleanup()
{
    KLMainFrame::instance()->switchLanguage(QStringLiteral("Plotvane_en_US"));
}

void TestPrinterList::heightFollowsPrinterCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("page");
    // With no printers the height depends on the language: 171 in English, 153 in Chinese.
    QTest::newRow("none, English") << 0 << "Plotvane_en_US" << 171 << "pageNotFound";
    QTest::newRow("none, Chinese") << 0 << "Plotvane_zh_CN" << 153 << "pageNotFound";
    // The filled heights fit 32 + 32 * rows: one row gives 64, four give 160, five give 192. From
    // five rows on the height stays at 192.
    QTest::newRow("one") << 1 << "Plotvane_en_US" << 64 << "pagePrinterList";
    QTest::newRow("four") << 4 << "Plotvane_en_US" << 160 << "pagePrinterList";
    QTest::newRow("five") << 5 << "Plotvane_en_US" << 192 << "pagePrinterList";
    QTest::newRow("twelve scroll") << 12 << "Plotvane_zh_CN" << 192 << "pagePrinterList";
    QTest::newRow("a server's thousands") << 3000 << "Plotvane_en_US" << 192 << "pagePrinterList";
}

void TestPrinterList::heightFollowsPrinterCount()
{
    QFETCH(int, count);
    QFETCH(QString, language);
    QFETCH(int, height);
    QFETCH(QString, page);
    KLMainFrame::instance()->switchLanguage(language);
    FoundPrinterView view;
    // A new view starts on the searching page before any call is made.
    QCOMPARE(currentPage(view), QStringLiteral("pageSearching"));
    view.showSearching();
    QCOMPARE(view.size(), QSize(280, 90));
    view.setPrinters(names(count), QString());
    QCOMPARE(view.size(), QSize(280, height));
    QCOMPARE(currentPage(view), page);
    // The list holds at most 256 rows, so 3000 names are expected to give 256 and 12 names give
    // 12. The height is the same 192 for both.
    const int shown = qMin(count, 256);
    QCOMPARE(rows(view).size(), shown);
    // A second fill replaces the rows.
    view.setPrinters(names(count), QString());
    // If the second fill appended instead, four printers would give eight rows here.
    QCOMPARE(rows(view).size(), shown);
}

void TestPrinterList::marksOnlyTheRowOfTheRealName_data()
{
    QTest::addColumn<QString>("realName");
    QTest::addColumn<int>("marked");
    QTest::newRow("second") << "Printer 1" << 1;
    // The value -1 never equals a row index, so the loop in the test then expects every row to be
    // unmarked.
    QTest::newRow("empty name marks none") << "" << -1;
    QTest::newRow("unknown name marks none") << "Printer 9" << -1;
    QTest::newRow("prefix is not the name") << "Printer" << -1;
}

void TestPrinterList::marksOnlyTheRowOfTheRealName()
{
    QFETCH(QString, realName);
    QFETCH(int, marked);
    FoundPrinterView view;
    view.setPrinters(names(3), realName);
    const QList<PrinterListItemView*> list = rows(view);
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list[i]->isChecked(), i == marked);
        // The view is never shown in this test, so isVisible() would be false for every mark.
        // isHidden() tells whether the mark itself was hidden explicitly.
        QCOMPARE(list[i]->findChild<QLabel*>(QStringLiteral("labChecked"))->isHidden(), i != marked);
    }
}

void TestPrinterList::longNameIsElidedAndReportedInFull_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << "Office" << false;
    QTest::newRow("long") << "HP_LaserJet_Pro_MFP_M428fdw_on_the_second_floor_next_to_the_kitchen" << true;
}

void TestPrinterList::longNameIsElidedAndReportedInFull()
{
    QFETCH(QString, name);
    QFETCH(bool, elided);
    FoundPrinterView view;
    // The name under test goes second, behind "Other", so a row lookup or click that always took
    // the first row would fail.
    view.setPrinters({QStringLiteral("Other"), name}, QString());
    view.show();
    // The window must be on screen with its final layout before the elided text and the row
    // rectangle are read.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PrinterListItemView* row = rows(view).at(1);
    auto* label = row->findChild<QLabel*>(QStringLiteral("labPrinterName"));
    QCOMPARE(row->realName(), name);
    QCOMPARE(row->displayName(), label->text());
    QCOMPARE(label->text() != name, elided);
    // 0x2026 is the single ellipsis character, not three dots.
    QCOMPARE(label->text().endsWith(QChar(0x2026)), elided);
    // The tooltip carries the full name just when the label cannot show it; a short name leaves it
    // empty.
    QCOMPARE(label->toolTip(), elided ? name : QString());

    QSignalSpy chosen(&view, &FoundPrinterView::sig_selectOneItem);
    auto* list = view.findChild<QListWidget*>(QStringLiteral("listWidget"));
    // The click goes to the viewport because visualItemRect() returns viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(chosen.count(), 1);
    // The signal carries the shown text first and the full name second. For the long name the two
    // differ, so swapped arguments would be noticed.
    QCOMPARE(chosen.at(0).at(0).toString(), label->text());
    QCOMPARE(chosen.at(0).at(1).toString(), name);
}

void TestPrinterList::searchingAndSearchAgain()
{
    FoundPrinterView view;
    // An empty list leads to pageNotFound, so the later change to pageSearching is a real change
    // of page.
    view.setPrinters({}, QString());
    QSignalSpy research(&view, &FoundPrinterView::sig_research);
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("btnResearch")), Qt::LeftButton);
    QCOMPARE(research.count(), 1);
    view.showSearching();
    QCOMPARE(currentPage(view), QStringLiteral("pageSearching"));
}

void TestPrinterList::reportsClosingOncePerDeactivation()
{
    // A second window is needed to take the activation away from the list.
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.show();
    // The guarded pointer becomes null if the view is deleted, which lets the test check below
    // that it is still alive.
    QPointer<FoundPrinterView> view = new FoundPrinterView;
    view->setPrinters(names(2), QString());
    QSignalSpy closing(view.data(), &FoundPrinterView::sig_closeWindow);
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QCOMPARE(closing.count(), 0);
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QTRY_COMPARE(closing.count(), 1);
    // The list stays until its owner removes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Pending deleteLater() calls have just been carried out, so a live pointer shows that the
    // view did not schedule its own deletion.
    QVERIFY(view);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // The second deactivation raises the total from 1 to 2: the view reports again after it was
    // reactivated, and once each time.
    QTRY_COMPARE(closing.count(), 2);
    delete view;
}

void TestPrinterList::tipsPanelDeletesItselfOnOutsideClick()
{
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.show();
    QPointer<ConnectPrinterTipsView> tips = new ConnectPrinterTipsView;
    tips->show();
    tips->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tips));
    QCOMPARE(tips->findChildren<QLabel*>().size(), 1 + 3 * 2);   // title, three pictures and captions
    QVERIFY(!tips->findChild<QFrame*>()->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Showing and activating the panel must not schedule its deletion; the pending deletions were
    // flushed just before.
    QVERIFY(tips);
    elsewhere.activateWindow();
    // The deletion may need a turn of the event loop, so the check is repeated until the guarded
    // pointer is null.
    QTRY_VERIFY(!tips);
}

FERROW_TEST_MAIN(TestPrinterList)
#include "tst_printerlist.moc"
