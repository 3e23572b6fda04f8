// A menu row's tooltip stands beside the menu, so it covers none of the
// other rows (the merge menu's rows explain themselves this way).
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "testmain.h"

#include <QApplication>

namespace {

// Matches the class by name through the meta-object, so the tooltip's header isn't needed. Null
// means none is up yet, which lets the caller poll with QTRY_VERIFY.
QWidget* shownTooltip()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("KLToolTipWidget") && top->isVisible())
            return top;
    }
    return nullptr;
}

}

class TestMenuTooltip : public QObject
{
    Q_OBJECT
private slots:
    void rowTooltipLeavesTheOtherRowsFree_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("coversTheMenu");
        QTest::newRow("menu row") << true << false;
        // The counter-case: with the flag off the tooltip must overlap the rows, which proves that
        // the overlap check below can tell the two placements apart.
        QTest::newRow("plain button") << false << true;
    }

    void rowTooltipLeavesTheOtherRowsFree()
    {
        QFETCH(bool, beside);
        QFETCH(bool, coversTheMenu);
        Kalvo::KLToolMenu menu;
        QList<KLPushButton*> rows;
        for (const char* text : {"Weld", "Unite", "Subtract", "Intersect"}) {
            auto* row = new KLPushButton(&menu, 14);
            row->setText(QString::fromLatin1(text));
            row->setFixedHeight(30);
            row->setToolTipInfo(QStringLiteral("What this row does, in a few words"), QString::fromLatin1(text),
                                QString());
            row->setToolTipBesideWindow(beside);
            menu.addActionWidget(row);
            rows << row;
        }
        menu.move(300, 200);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(rows.first(), &enter);
        QTRY_VERIFY(shownTooltip());
        const QRect tip = shownTooltip()->frameGeometry();
        // Spans the second row's top left to the last row's bottom right in screen coordinates,
        // the same system as frameGeometry(). The hovered first row is left out, since only the
        // others must stay free.
        const QRect others(rows.at(1)->mapToGlobal(QPoint(0, 0)),
                           rows.last()->mapToGlobal(QPoint(rows.last()->width(), rows.last()->height())));
        QCOMPARE(tip.intersects(others), coversTheMenu);
        // Left open, this tooltip could be the one shownTooltip() finds in the next data row.
        shownTooltip()->close();
    }
};

FERROW_TEST_MAIN(TestMenuTooltip)
#include "tst_menutooltip.moc"
