/*
 * Tests how KLFlowLayout puts items into rows, which sizes it reports, and how it keeps its item
 * list and the INDEX property of its widgets in step as items come, move and go. Most tests fill a
 * host with small fixed-size widgets, make one change and read back order, numbers or positions.
 * Placement is triggered by calling setGeometry directly, so it needs neither a visible window nor
 * an event loop. The last test compares a layout after a change with a freshly built one. One
 * further test covers the starting values of the two box layouts.
 */
#include "klflowlayout.h"
#include "klhboxlayout.h"
#include "klvboxlayout.h"
#include "testmain.h"

#include <QPointer>
#include <QProxyStyle>
#include <QSpacerItem>
#include <QWidget>

using Kalvo::KLFlowLayout;

namespace {

// A style with fixed answers for the layout spacing questions.
class SpacingStyle : public QProxyStyle
{
public:
    // Based on Fusion, so everything not overridden is the same on each platform. A metric of -1
    // is Qt's way of saying that there is no single spacing and that layoutSpacing should be asked
    // instead.
    SpacingStyle(int metric, int controlSpacing)
        : QProxyStyle(QStringLiteral("Fusion"))
        , m_metric(metric)
        , m_controlSpacing(controlSpacing)
    {
    }
    int pixelMetric(PixelMetric pm, const QStyleOption* option, const QWidget* widget) const override
    {
        // Both directions get the same answer, so one expected gap serves for horizontal and
        // vertical checks.
        if (pm == PM_LayoutHorizontalSpacing || pm == PM_LayoutVerticalSpacing)
            return m_metric;
        return QProxyStyle::pixelMetric(pm, option, widget);
    }
    // Ignores the control types and the direction, so the answer is the same whichever pair of
    // controls the layout asks about.
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation, const QStyleOption*,
                      const QWidget*) const override
    {
        return m_controlSpacing;
    }

private:
    int m_metric;
    int m_controlSpacing;
};

// A fixed size makes minimum, maximum and hint equal, so placement cannot stretch or shrink the
// widget. The parent owns it.
QWidget* box(QWidget* parent, int w, int h)
{
    auto* widget = new QWidget(parent);
    widget->setFixedSize(w, h);
    return widget;
}

// Reads the numbers in the order of the given list, not of the layout. A widget that was never
// numbered also reads as 0, since an unset property converts to 0; a lone 0 therefore proves
// little.
QList<int> indexes(const QList<QWidget*>& widgets)
{
    QList<int> out;
    for (QWidget* w : widgets)
        out << w->property("INDEX").toInt();
    return out;
}

// A host with a flow layout (margin and spacings 0) holding n 10x10 widgets.
struct Filled
{
    // The layout is built with the address of host, so host has to be declared before layout:
    // members are initialised in the order of their declaration. The host owns both the layout and
    // the widgets; the other two members merely point to them.
    explicit Filled(int n)
        : layout(new KLFlowLayout(&host, 0, 0, 0))
    {
        for (int i = 0; i < n; ++i) {
            widgets << box(&host, 10, 10);
            layout->addWidget(widgets.last());
        }
    }
    QWidget host;
    KLFlowLayout* layout;
    QList<QWidget*> widgets;
};

// An item without a widget, such as a stretch, shows up as a null entry, so list positions still
// match layout positions.
QList<QWidget*> order(const KLFlowLayout& layout)
{
    QList<QWidget*> out;
    for (int i = 0; i < layout.count(); ++i)
        out << layout.itemAt(i)->widget();
    return out;
}

}

class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void placesAndWraps_data();
    void placesAndWraps();
    void heightForWidthMatchesPlacement();
    void styleDecidesNegativeSpacing_data();
    void styleDecidesNegativeSpacing();
    void emptyLayoutSizes_data();
    void emptyLayoutSizes();
    void numbersWidgetsAsTheyAreAdded();
    void removeWidgetRenumbersAndHides();
    void removeWidgetsTakesOutASet_data();
    void removeWidgetsTakesOutASet();
    void insertToWidgetMovesLastToFront();
    void insertToWidgetOutsideListDoesNothing();
    void insertWidgetMoves_data();
    void insertWidgetMoves();
    void insertWidgetAdoptsNewWidget();
    void insertLayoutNumbersOnlyTheInsertedItem();
    void takeAtAndIndexOfAnswerOutsideTheList();
    void destructorLeavesWidgetsAlive();
    void boxLayoutsStartWithoutSpacingAndMargins();
    void sizesFollowEachChange_data();
    void sizesFollowEachChange();
};

// Items are widths (all 20 high); "-" marks a hidden widget. The container is
// `width` wide with margin 0 and spacings 10.
void TestFlowLayout::placesAndWraps_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("positions");

    // Each item starts one width and one gap after the last: 0, 30 + 10 = 40, 40 + 30 + 10 = 80.
    QTest::newRow("one row") << QStringList{"30", "30", "30"} << 200
                             << QList<QPoint>{{0, 0}, {40, 0}, {80, 0}};
    // The second item would start at 50 + 10 = 60 and end at 100. That equals the width and
    // already wraps, to y = 20 + 10 = 30; with a width of 101, in the next row, it stays.
    QTest::newRow("last pixel on the edge wraps") << QStringList{"50", "40"} << 100
                                                  << QList<QPoint>{{0, 0}, {0, 30}};
    QTest::newRow("one pixel to spare stays") << QStringList{"50", "40"} << 101
                                              << QList<QPoint>{{0, 0}, {60, 0}};
    // An item wider than the container stays at the start of its row when it is the first there,
    // so no empty row is put above it.
    QTest::newRow("wide first item overflows") << QStringList{"150", "30"} << 100
                                               << QList<QPoint>{{0, 0}, {0, 30}};
    // The third item starts at 50 + 10 = 60: the hidden one costs neither its width nor a second
    // gap. Its own entry in the list is a filler that is not compared.
    QTest::newRow("hidden widget takes no room") << QStringList{"50", "-", "30"} << 200
                                                 << QList<QPoint>{{0, 0}, {0, 0}, {60, 0}};
    QTest::newRow("three rows") << QStringList{"60", "60", "60"} << 100
                                << QList<QPoint>{{0, 0}, {0, 30}, {0, 60}};
}

void TestFlowLayout::placesAndWraps()
{
    QFETCH(QStringList, items);
    QFETCH(int, width);
    QFETCH(QList<QPoint>, positions);

    QWidget host;
    auto* layout = new KLFlowLayout(&host, 0, 10, 10);
    QList<QWidget*> widgets;
    for (const QString& item : items) {
        // The hidden widget is 30 wide, so if it were counted the next one would land at x = 100
        // instead of 60.
        QWidget* w = box(&host, item == "-" ? 30 : item.toInt(), 20);
        layout->addWidget(w);
        // The host is never shown, so no widget here is visible. What sets this one apart is the
        // explicit hide().
        if (item == "-")
            w->hide();
        widgets << w;
    }
    layout->setGeometry(QRect(0, 0, width, 500));
    for (int i = 0; i < widgets.size(); ++i) {
        if (items.at(i) == "-")
            continue;
        QCOMPARE(widgets.at(i)->pos(), positions.at(i));
    }
    // Hidden widgets keep their number.
    QCOMPARE(indexes(widgets).size(), items.size());
    for (int i = 0; i < widgets.size(); ++i)
        QCOMPARE(widgets.at(i)->property("INDEX").toInt(), i);
}

void TestFlowLayout::heightForWidthMatchesPlacement()
{
    QWidget host;
    // The arguments are margin, horizontal spacing and vertical spacing. The different values make
    // a mix-up of any two show in the heights below.
    auto* layout = new KLFlowLayout(&host, 5, 10, 8);
    for (int i = 0; i < 5; ++i)
        layout->addWidget(box(&host, 40, 20 + i));
    QVERIFY(layout->hasHeightForWidth());
    // Inner width 100: two per row (0, 50), rows of heights 21, 23, 24.
    QCOMPARE(layout->heightForWidth(110), 5 + 21 + 8 + 23 + 8 + 24 + 5);
    // Five widgets with four gaps need 5 * 40 + 4 * 10 = 240, which fits in one row; its height is
    // that of the tallest widget, 24.
    QCOMPARE(layout->heightForWidth(1000), 5 + 24 + 5);
    QCOMPARE(layout->expandingDirections(), Qt::Orientations(Qt::Horizontal));
}

void TestFlowLayout::styleDecidesNegativeSpacing_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("controlSpacing");
    QTest::addColumn<int>("expectedGap");
    // The two answers differ in each row, so the gap tells which one was used: 17 from the metric,
    // or 5 from layoutSpacing when the metric is -1.
    QTest::newRow("style metric answers") << 17 << 3 << 17;
    QTest::newRow("metric -1, push-button spacing") << -1 << 5 << 5;
}

void TestFlowLayout::styleDecidesNegativeSpacing()
{
    QFETCH(int, metric);
    QFETCH(int, controlSpacing);
    QFETCH(int, expectedGap);

    // setStyle does not take ownership, so the style is declared before the host and is destroyed
    // after it.
    SpacingStyle style(metric, controlSpacing);
    QWidget host;
    host.setStyle(&style);
    // Negative spacings hand the decision to the style.
    auto* layout = new KLFlowLayout(&host, 0, -1, -1);
    QWidget* a = box(&host, 30, 20);
    QWidget* b = box(&host, 30, 20);
    // A style set on a widget does not pass to its children, so both get it explicitly and answer
    // the same as the host.
    a->setStyle(&style);
    b->setStyle(&style);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->setGeometry(QRect(0, 0, 500, 100));
    QCOMPARE(b->x(), 30 + expectedGap);
    // The getter reports the bare metric, so it gives -1 in the second row even though the gap
    // actually used is 5.
    QCOMPARE(layout->horizontalSpacing(), metric);
    // At a width of 40 the second widget no longer fits beside the first, so the same gap now
    // appears vertically: y is 20 + 17 = 37 or 20 + 5 = 25.
    layout->setGeometry(QRect(0, 0, 40, 100));
    QCOMPARE(b->pos(), QPoint(0, 20 + expectedGap));
}

void TestFlowLayout::emptyLayoutSizes_data()
{
    QTest::addColumn<int>("margin");
    QTest::newRow("margin 0") << 0;
    QTest::newRow("margin 7") << 7;
}

void TestFlowLayout::emptyLayoutSizes()
{
    QFETCH(int, margin);
    KLFlowLayout layout(margin, 4, 4);
    QCOMPARE(layout.heightForWidth(300), 2 * margin);
    // The minimum starts from a default QSize, which is -1 x -1, and the margins are added to it.
    // With no items that gives -1 for margin 0 and 13 for margin 7.
    QCOMPARE(layout.minimumSize(), QSize(2 * margin - 1, 2 * margin - 1));
    QCOMPARE(layout.sizeHint(), layout.minimumSize());
}

void TestFlowLayout::numbersWidgetsAsTheyAreAdded()
{
    Filled f(3);
    KLFlowLayout* layout = f.layout;
    QList<QWidget*>& widgets = f.widgets;
    // The stretch is an item too, so the count rises to 4, but it has no widget to number and
    // leaves 0, 1, 2 as they were.
    layout->addStretch();
    QCOMPARE(layout->count(), 4);
    QCOMPARE(indexes(widgets), (QList<int>{0, 1, 2}));
    QCOMPARE(layout->indexOf(widgets.at(2)), 2);
}

void TestFlowLayout::removeWidgetRenumbersAndHides()
{
    Filled f(3);
    QWidget& host = f.host;
    KLFlowLayout* layout = f.layout;
    QList<QWidget*>& widgets = f.widgets;
    // With the host shown the widgets are visible, so the isHidden check below really shows the
    // effect of removeWidget.
    host.show();
    layout->removeWidget(widgets.at(0));
    QCOMPARE(layout->count(), 2);
    QCOMPARE(widgets.at(1)->property("INDEX").toInt(), 0);
    QCOMPARE(widgets.at(2)->property("INDEX").toInt(), 1);
    QVERIFY(widgets.at(0)->isHidden());
    // The removed widget keeps its old number, which widget 1 now has as well. INDEX therefore
    // means something only for widgets still in the layout.
    QCOMPARE(widgets.at(0)->property("INDEX").toInt(), 0);
    QCOMPARE(widgets.at(0)->parentWidget(), &host);
    // A widget that is not in the layout is ignored.
    layout->removeWidget(widgets.at(0));
    QCOMPARE(layout->count(), 2);
}

void TestFlowLayout::removeWidgetsTakesOutASet_data()
{
    QTest::addColumn<QList<int>>("taken");
    QTest::newRow("first and last") << QList<int>{0, 4};
    // Given in reverse on purpose of the table: the indexes end up in a set, so their order must
    // not matter.
    QTest::newRow("middle pair") << QList<int>{2, 1};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4};
    // -1: a widget of the host that is not in the layout.
    QTest::newRow("none of the layout's") << QList<int>{-1};
}

// The rest keep their order and are numbered from 0; the taken widgets are
// hidden and stay with their parent, as removeWidget leaves them.
void TestFlowLayout::removeWidgetsTakesOutASet()
{
    QFETCH(QList<int>, taken);
    Filled f(5);
    f.host.show();
    // A child of the same host that was never added to the layout. It is shown by hand, since a
    // child made after its host became visible stays invisible otherwise.
    QWidget* outsider = box(&f.host, 10, 10);
    outsider->show();
    QSet<QWidget*> set;
    for (int i : taken)
        set.insert(i < 0 ? outsider : f.widgets.at(i));
    f.layout->removeWidgets(set);

    QList<QWidget*> rest;
    for (int i = 0; i < f.widgets.size(); ++i) {
        if (!taken.contains(i))
            rest << f.widgets.at(i);
    }
    QCOMPARE(order(*f.layout), rest);
    // The expected numbers are 0, 1, 2 and so on without gaps, as many as there are widgets left;
    // when all were taken, both lists are empty.
    QCOMPARE(indexes(rest), [&] {
        QList<int> numbers;
        for (int i = 0; i < rest.size(); ++i)
            numbers << i;
        return numbers;
    }());
    for (int i : taken) {
        if (i < 0) {
            // removeWidgets must pass over a widget it does not hold, so this one is neither
            // hidden nor changed in any other way.
            QVERIFY(!outsider->isHidden());
            continue;
        }
        QVERIFY(f.widgets.at(i)->isHidden());
        QCOMPARE(f.widgets.at(i)->parentWidget(), &f.host);
    }
}

void TestFlowLayout::insertToWidgetMovesLastToFront()
{
    Filled f(4);
    KLFlowLayout* layout = f.layout;
    QList<QWidget*>& widgets = f.widgets;
    // The first argument is the position to take from, the second the position to put it at.
    layout->insertToWidget(layout->count() - 1, 0);
    QCOMPARE(order(*layout), (QList<QWidget*>{widgets[3], widgets[0], widgets[1], widgets[2]}));
    // Read in the original order: the first three widgets each moved up by one and the last became
    // 0.
    QCOMPARE(indexes(widgets), (QList<int>{1, 2, 3, 0}));
}

void TestFlowLayout::insertToWidgetOutsideListDoesNothing()
{
    Filled f(3);
    KLFlowLayout* layout = f.layout;
    const QList<QWidget*> before = order(*layout);
    // With three items the valid positions are 0 to 2. The calls try a source just past the end, a
    // target just past the end and a negative source.
    layout->insertToWidget(3, 0);
    layout->insertToWidget(0, 3);
    layout->insertToWidget(-1, 1);
    QCOMPARE(order(*layout), before);
}

// Five widgets a..e; the one at position `from` is inserted again at `to`.
void TestFlowLayout::insertWidgetMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("same place") << 2 << 2 << "abcde";
    QTest::newRow("right after itself") << 2 << 3 << "abcde";
    // The target counts positions before the widget is taken out. Removing c leaves abde and
    // shifts target 4 to 3, which puts c between d and e. For the same reason target 3 in the row
    // above changes nothing.
    QTest::newRow("two places on") << 2 << 4 << "abdce";
    QTest::newRow("to the front") << 2 << 0 << "cabde";
    // 99 is cut to the count, 5, which becomes 4 once c is out, so c goes last.
    QTest::newRow("past the end is clamped") << 2 << 99 << "abdec";
    QTest::newRow("negative is clamped") << 3 << -5 << "dabce";
    QTest::newRow("last to end") << 4 << 5 << "abcde";
}

void TestFlowLayout::insertWidgetMoves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);

    QWidget host;
    auto* layout = new KLFlowLayout(&host, 0, 0, 0);
    QList<QWidget*> widgets;
    for (QChar name : QStringLiteral("abcde")) {
        widgets << box(&host, 10, 10);
        widgets.last()->setObjectName(name);
        layout->addWidget(widgets.last());
    }
    // The widget is already in the layout, so the call moves it. If it were added a second time,
    // the letters collected below would contain it twice.
    layout->insertWidget(to, widgets.at(from));
    QString got;
    const QList<QWidget*> now = order(*layout);
    for (int i = 0; i < now.size(); ++i) {
        got += now.at(i)->objectName();
        QCOMPARE(now.at(i)->property("INDEX").toInt(), i);
    }
    QCOMPARE(got, expected);
}

void TestFlowLayout::insertWidgetAdoptsNewWidget()
{
    Filled f(2);
    QWidget& host = f.host;
    KLFlowLayout* layout = f.layout;
    QWidget* a = f.widgets.at(0);
    QWidget* b = f.widgets.at(1);
    auto* stranger = new QWidget;
    // The new widget has no parent yet; inserting it makes it a child of the host, which from then
    // on owns it.
    layout->insertWidget(1, stranger);
    QCOMPARE(stranger->parentWidget(), &host);
    QCOMPARE(order(*layout), (QList<QWidget*>{a, stranger, b}));
    QCOMPARE(indexes({a, stranger, b}), (QList<int>{0, 1, 2}));
    // A null widget is ignored and adds no empty item.
    layout->insertWidget(0, nullptr);
    QCOMPARE(layout->count(), 3);
}

void TestFlowLayout::insertLayoutNumbersOnlyTheInsertedItem()
{
    Filled f(2);
    QWidget& host = f.host;
    KLFlowLayout* layout = f.layout;
    QWidget* a = f.widgets.at(0);
    QWidget* b = f.widgets.at(1);
    QWidget* c = box(&host, 10, 10);
    // The layout takes over the item. insertLayout writes a number to the inserted widget alone,
    // so c and a both hold 0 until something numbers the whole list again.
    layout->insertLayout(0, new QWidgetItem(c));
    QCOMPARE(c->property("INDEX").toInt(), 0);
    QCOMPARE(a->property("INDEX").toInt(), 0);   // left as it was
    QCOMPARE(b->property("INDEX").toInt(), 1);

    QWidget* d = box(&host, 10, 10);
    // insertLayoutItem limits the position to the list, so 99 means the end, and it renumbers
    // everything. That also clears up the double 0 from before.
    layout->insertLayoutItem(99, new QWidgetItem(d));
    QCOMPARE(order(*layout), (QList<QWidget*>{c, a, b, d}));
    QCOMPARE(indexes({c, a, b, d}), (QList<int>{0, 1, 2, 3}));
    layout->insertLayoutItem(-4, new QSpacerItem(0, 0));
    QCOMPARE(layout->itemAt(0)->widget(), nullptr);
    // The spacer has no widget but still takes up position 0, so d moves from 3 to 4.
    QCOMPARE(d->property("INDEX").toInt(), 4);
}

void TestFlowLayout::takeAtAndIndexOfAnswerOutsideTheList()
{
    QWidget host;
    auto* layout = new KLFlowLayout(&host, 0, 0, 0);
    layout->addWidget(box(&host, 10, 10));
    // The layout holds one item, so 1 is the first position past the end. Each of these calls must
    // answer with null or -1, without changing the list.
    QCOMPARE(layout->itemAt(1), nullptr);
    QCOMPARE(layout->itemAt(-1), nullptr);
    QCOMPARE(layout->takeAt(1), nullptr);
    QCOMPARE(layout->takeAt(-1), nullptr);
    QCOMPARE(layout->indexOf(static_cast<QWidget*>(nullptr)), -1);
    QWidget other;
    QCOMPARE(layout->indexOf(&other), -1);
}

void TestFlowLayout::destructorLeavesWidgetsAlive()
{
    QWidget host;
    auto* layout = new KLFlowLayout(&host, 0, 0, 0);
    QPointer<QWidget> a = box(&host, 10, 10);
    layout->addWidget(a);
    // A layout deletes its items but not the widgets they wrap; the widget stays with its host and
    // can go into another layout.
    delete layout;
    QVERIFY(a);
    QCOMPARE(a->parentWidget(), &host);
}

void TestFlowLayout::boxLayoutsStartWithoutSpacingAndMargins()
{
    QWidget host;
    // Qt's own box layouts take spacing and margins from the style, so zeros have to be set by the
    // class itself. It is tried with a parent and, below, without one.
    auto* h = new Kalvo::KLHBoxLayout(&host);
    QCOMPARE(h->spacing(), 0);
    QCOMPARE(h->contentsMargins(), QMargins(0, 0, 0, 0));
    Kalvo::KLVBoxLayout v;
    QCOMPARE(v.spacing(), 0);
    QCOMPARE(v.contentsMargins(), QMargins(0, 0, 0, 0));
}

void TestFlowLayout::sizesFollowEachChange_data()
{
    QTest::addColumn<QString>("change");
    // The row name is also the value of the column, and the test picks its branch by that text. A
    // new entry here needs a branch of the same name there.
    for (const char* change : {"add", "insert item", "take", "remove widget", "move", "move widget", "hide",
                               "show", "resize", "margins", "spacing"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// The sizes a layout pass asks for, asked before and after one change, are
// those of a fresh layout of the same widgets in the same order.
void TestFlowLayout::sizesFollowEachChange()
{
    QFETCH(QString, change);
    QWidget host;
    auto* layout = new KLFlowLayout(&host, 3, 4, 2);
    QList<QWidget*> widgets;
    // The heights are deliberately not sorted, so that a new order changes the heights of the
    // rows. Before the change the rows at width 100 are 25, 19 and 16 high: 3 + 25 + 2 + 19 + 2 +
    // 16 + 3 = 70.
    const int heights[] = {25, 10, 22, 13, 19, 16};
    for (int i = 0; i < 6; ++i) {
        widgets << box(&host, 20 + 7 * i, heights[i]);
        layout->addWidget(widgets.last());
    }
    QWidget* hidden = box(&host, 90, 70);
    layout->addWidget(hidden);
    // Larger than the other widgets in both directions, it counts for nothing while hidden, so
    // showing it later has a clear effect on the sizes.
    hidden->hide();
    host.show();
    const int width = 100;
    // The sizes are asked before the change as well, so an answer the layout kept from here would
    // be caught as out of date at the end.
    const QSize minimumBefore = layout->minimumSize();
    const int heightBefore = layout->heightForWidth(width);
    QCOMPARE(layout->sizeHint(), minimumBefore);

    // The widest; a widget added to a shown host is shown at once here.
    QWidget* largest = widgets.last();
    if (change == QLatin1String("add")) {
        QWidget* widget = box(&host, 80, 60);
        layout->addWidget(widget);
        widget->show();
    } else if (change == QLatin1String("insert item")) {
        QWidget* widget = box(&host, 80, 60);
        widget->show();
        layout->insertLayout(0, new QWidgetItem(widget));
    } else if (change == QLatin1String("take")) {
        // takeAt hands the item to the caller, who has to delete it. The widget itself lives on as
        // a child of the host.
        delete layout->takeAt(layout->indexOf(largest));
    } else if (change == QLatin1String("remove widget")) {
        layout->removeWidget(largest);
    } else if (change == QLatin1String("move")) {
        // Moving leaves the minimum size alone, so the height has to show it. The widest widget
        // now shares the first row with the first one, and the rows become 25, 22 and 19 high: 3 +
        // 25 + 2 + 22 + 2 + 19 + 3 = 76 instead of 70.
        layout->insertToWidget(layout->indexOf(largest), 1);
    } else if (change == QLatin1String("move widget")) {
        layout->insertWidget(1, largest);
    } else if (change == QLatin1String("hide")) {
        largest->hide();
    } else if (change == QLatin1String("show")) {
        hidden->show();
    } else if (change == QLatin1String("resize")) {
        // 95 x 80 exceeds the other visible widgets in both directions, so the minimum size has to
        // grow.
        widgets.first()->setFixedSize(95, 80);
    } else if (change == QLatin1String("margins")) {
        layout->setContentsMargins(9, 9, 9, 9);
    } else if (change == QLatin1String("spacing")) {
        layout->setSpacing(12);
    }

    // The reference layout is built from the current values of the changed one, so changes of
    // margins and spacing carry over. The constructor takes a single margin; the next call copies
    // all four sides.
    KLFlowLayout fresh(layout->contentsMargins().left(), layout->horizontalSpacing(), layout->verticalSpacing());
    fresh.setContentsMargins(layout->contentsMargins());
    // New items are wrapped around the same widgets, in the same order and including the hidden
    // one. The widgets stay in the layout under test, which is asked again below. The reference
    // layout deletes its wrappers, not the widgets.
    for (int i = 0; i < layout->count(); ++i)
        fresh.addItem(new QWidgetItem(layout->itemAt(i)->widget()));
    const QSize minimumAfter = fresh.minimumSize();
    const int heightAfter = fresh.heightForWidth(width);
    // Each change moves at least one of the two.
    QVERIFY(minimumAfter != minimumBefore || heightAfter != heightBefore);
    QCOMPARE(layout->minimumSize(), minimumAfter);
    QCOMPARE(layout->sizeHint(), minimumAfter);
    QCOMPARE(layout->heightForWidth(width), heightAfter);
}

FERROW_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
