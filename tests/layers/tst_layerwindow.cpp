// The layer panel in the real window, driven as a user would: rows of an
// opened design, a child picked through its group, a rename typed into the
// row and a delete from the tool row; shapes picked on the canvas marked in
// the rows, welded from the panel's merge menu, and one hidden by its eye;
// a big design's bottom row scrolled into view, picked and hidden; a big
// design's colour page, and a row of it deleted from the panel.
#include "framefixture.h"
#include "testmain.h"
#include "webtest.h"

#include "editorview.h"
#include "itemlabel.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "qmlregistration.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"
#include "view_mainwindow.h"

#include "common.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace FrameFixture;

namespace {

QStringList rowIds(LayerCtrlFrame* panel)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : panel->layerRows())
        ids << row->itemId();
    return ids;
}

// A point of the element's box (fractions of its width and height) on the
// canvas view.
QPoint onScreen(CSVGDocument* doc, const QString& id, double fx, double fy)
{
    auto* shape = static_cast<CSVGElementShape*>(doc->GetElementById(id.toStdWString()));
    const QRectF box = doc->GetViewTransform().mapRect(shape->GetRotatedBoundRect());
    return QPointF(box.left() + fx * box.width(), box.top() + fy * box.height()).toPoint();
}

// Squares of 15 units in rows of 50; with two colours every third is red,
// the others blue, else none has a fill of its own.
QByteArray gridOfSquares(int count, bool twoColours)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">";
    for (int i = 0; i < count; ++i) {
        const QString fill = !twoColours    ? QString()
                             : i % 3 == 0 ? QStringLiteral(" fill=\"#ff0000\"")
                                          : QStringLiteral(" fill=\"#0000ff\"");
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"15\" height=\"15\"%3/>")
                   .arg(i % 50 * 20)
                   .arg(i / 50 * 20)
                   .arg(fill)
                   .toUtf8();
    }
    return svg + "</svg>";
}

QStringList selectedIds(CSVGDocument* doc)
{
    QStringList ids;
    for (CSVGElement* element : doc->GetSelectedList())
        ids << QString::fromStdWString(element->GetId());
    return ids;
}

}

class TestLayerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WebTest::useBuiltWebFolder();
        Kalvo::registerQmlTypes();
        qApp->setQuitOnLastWindowClosed(false);
        Common::Instance()->setMachineFamily(QStringLiteral("Layer window series"), QStringLiteral("T6"));
        Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        device.series = QStringLiteral("Layer window series");
        Common::Instance()->setCurrentDeviceData(device);
        startFrame();
    }

    void pickRenameAndDeleteThroughTheRows()
    {
        QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                           "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\"/>"
                           "<g><rect x=\"100\" y=\"40\" width=\"60\" height=\"60\"/>"
                           "<rect x=\"200\" y=\"40\" width=\"60\" height=\"60\"/></g></svg>"));
        window()->showCanvasView();
        LayerCtrlFrame* panel = design()->layerPanel();
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        CSVGDocument* doc = design()->editorView()->document();

        // The tutorial button closes with its icon and comes back with the canvas guide.
        QTest::mouseClick(panel->newHandCloseButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->newHandButton()->isHidden());
        emit canvas()->sig_showCanvasGuide();
        QVERIFY(panel->newHandButton()->isVisible());

        // The opened file is one group around the file's elements.
        const QList<ELEMENT_DATA> shown = design()->getShownElementDataList();
        QCOMPARE(shown.size(), 1);
        const ELEMENT_DATA file = shown.first();
        QCOMPARE(file.children.size(), 2);
        const QString fileId = file.attributes.value(QStringLiteral("id"));
        const QString rectId = file.children.at(0).attributes.value(QStringLiteral("id"));
        const QString groupId = file.children.at(1).attributes.value(QStringLiteral("id"));
        QCOMPARE(file.children.at(1).children.size(), 2);
        const QString firstChild = file.children.at(1).children.at(0).attributes.value(QStringLiteral("id"));
        const QString secondChild = file.children.at(1).children.at(1).attributes.value(QStringLiteral("id"));
        // Top element first at every level.
        QTRY_COMPARE(rowIds(panel), QStringList({fileId, groupId, secondChild, firstChild, rectId}));

        // The group's arrow closes and opens it, selecting the group.
        LayerCtrlFrameItem* groupRow = panel->item(groupId);
        QVERIFY(groupRow);
        QVERIFY(panel->item(firstChild));
        QTest::mouseClick(groupRow->openButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->item(firstChild) && panel->item(firstChild)->isHidden());
        QTRY_COMPARE(selectedIds(doc), QStringList({groupId}));
        QTest::mouseClick(groupRow->openButton(), Qt::LeftButton);
        LayerCtrlFrameItem* child = panel->item(firstChild);
        QVERIFY(child);
        QTRY_VERIFY(child->isVisible());

        // A click on the child row selects the child on the canvas.
        QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, QPoint(8, child->height() / 2));
        QTRY_COMPARE(selectedIds(doc), QStringList({firstChild}));
        QCOMPARE(child->property("checked").toString(), QStringLiteral("true"));

        // Double-click the name, type a new one and press Return.
        ItemLabel* label = child->nameLabel();
        QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, label->height() / 2));
        QLineEdit* editor = label->editor();
        QTRY_VERIFY(editor->isVisible());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Window pane"));
        QTest::keyClick(editor, Qt::Key_Return);
        CSVGElement* element = doc->GetElementById(firstChild.toStdWString());
        QVERIFY(element);
        QTRY_COMPARE(QString::fromStdWString(element->GetAttribute(L"name")), QStringLiteral("Window pane"));
        QCOMPARE(child->itemName(), QStringLiteral("Window pane"));

        // The tool row's delete removes it from canvas and tree.
        QTRY_COMPARE(selectedIds(doc), QStringList({firstChild}));
        KLPushButton* remove = panel->toolButton(QStringLiteral("delete"));
        QTRY_VERIFY(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_VERIFY(!doc->GetElementById(firstChild.toStdWString()));
        QTRY_VERIFY(!rowIds(panel).contains(firstChild));
        QVERIFY(rowIds(panel).contains(secondChild));
    }

    void canvasPicksWeldAndAnEyeThroughThePanel()
    {
        QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                           "<rect x=\"20\" y=\"20\" width=\"60\" height=\"60\"/>"
                           "<rect x=\"150\" y=\"20\" width=\"60\" height=\"60\"/>"
                           "<rect x=\"250\" y=\"180\" width=\"60\" height=\"60\"/></svg>"));
        window()->showCanvasView();
        LayerCtrlFrame* panel = design()->layerPanel();
        QTRY_VERIFY(panel->isVisible());
        EditorView* view = design()->editorView();
        CSVGDocument* doc = view->document();

        // The file opens as one group: pick its row and ungroup it from the tool row.
        const ELEMENT_DATA file = design()->getShownElementDataList().first();
        const QString fileId = file.attributes.value(QStringLiteral("id"));
        QStringList shapes;
        for (const ELEMENT_DATA& child : file.children)
            shapes << child.attributes.value(QStringLiteral("id"));
        QCOMPARE(shapes.size(), 3);
        LayerCtrlFrameItem* fileRow = panel->item(fileId);
        QTest::mouseClick(fileRow, Qt::LeftButton, Qt::NoModifier, QPoint(8, fileRow->height() / 2));
        QTRY_COMPARE(selectedIds(doc), QStringList({fileId}));
        KLPushButton* ungroup = panel->toolButton(QStringLiteral("ungroup"));
        QTRY_VERIFY(ungroup->isVisible() && ungroup->isEnabled());
        QTest::mouseClick(ungroup, Qt::LeftButton);
        QTRY_COMPARE(rowIds(panel).size(), 3);

        // Two shapes picked on the canvas show as selected rows.
        // Right of the third shape the canvas is empty.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onScreen(doc, shapes.at(2), 3, 0.5));
        QTRY_VERIFY(selectedIds(doc).isEmpty());
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onScreen(doc, shapes.at(0), 0.5, 0.5));
        QTRY_COMPARE(selectedIds(doc), QStringList({shapes.at(0)}));
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, onScreen(doc, shapes.at(1), 0.5, 0.5));
        QTRY_COMPARE(selectedIds(doc).size(), 2);
        QTRY_COMPARE(panel->item(shapes.at(0))->property("checked").toString(), QStringLiteral("true"));
        QTRY_COMPARE(panel->item(shapes.at(1))->property("checked").toString(), QStringLiteral("true"));
        QCOMPARE(panel->item(shapes.at(2))->property("checked").toString(), QStringLiteral("false"));

        // Weld from the merge menu: the two rows become one.
        KLPushButton* merge = panel->toolButton(QStringLiteral("merge"));
        QTRY_VERIFY(merge->isEnabled());
        QTest::mouseClick(merge, Qt::LeftButton);
        QTRY_VERIFY(panel->mergeMenu()->isVisible());
        KLPushButton* weld = panel->mergeMenuRow(QStringLiteral("weld"));
        QTRY_VERIFY(weld->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(panel->mergeMenu()));
        QTest::mouseClick(weld, Qt::LeftButton, Qt::NoModifier, QPoint(5, weld->height() / 2));
        QTRY_VERIFY(!panel->mergeMenu()->isVisible());
        QTRY_COMPARE(rowIds(panel).size(), 2);
        QVERIFY(!rowIds(panel).contains(shapes.at(0)));
        QVERIFY(!rowIds(panel).contains(shapes.at(1)));
        QVERIFY(rowIds(panel).contains(shapes.at(2)));

        // The other row's eye hides its element on the canvas.
        LayerCtrlFrameItem* other = panel->item(shapes.at(2));
        QTest::mouseMove(other, QPoint(8, other->height() / 2));
        QTRY_VERIFY(other->visibleButton()->isVisible());
        QTest::mouseClick(other->visibleButton(), Qt::LeftButton);
        CSVGElement* hiddenShape = doc->GetElementById(shapes.at(2).toStdWString());
        QTRY_COMPARE(QString::fromStdWString(hiddenShape->GetAttribute(L"visibility")), QStringLiteral("hidden"));
        QVERIFY(!other->isItemVisible());
    }

    void bigDesignScrollsPicksAndHidesARow()
    {
        constexpr int kShapes = 1500;
        QVERIFY(openDesign(gridOfSquares(kShapes, false)));
        window()->showCanvasView();
        LayerCtrlFrame* panel = design()->layerPanel();
        QTRY_VERIFY(panel->isVisible());
        CSVGDocument* doc = design()->editorView()->document();
        const ELEMENT_DATA file = design()->getShownElementDataList().first();
        QCOMPARE(file.children.size(), kShapes);
        QTRY_COMPARE(panel->layerRows().size(), kShapes + 1);

        // Only the rows in view (and a screen around) are made.
        QTRY_VERIFY(panel->layerRows().first()->hasParts());
        int made = 0;
        for (LayerCtrlFrameItem* row : panel->layerRows())
            made += row->hasParts() ? 1 : 0;
        QVERIFY(made < kShapes / 4);

        // The bottom row, the file's first shape, scrolled into view.
        const QString firstId = file.children.first().attributes.value(QStringLiteral("id"));
        LayerCtrlFrameItem* bottom = panel->item(firstId);
        QCOMPARE(panel->layerRows().last(), bottom);
        QVERIFY(!bottom->hasParts());
        QScrollBar* bar = panel->layerScrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTRY_VERIFY(bottom->hasParts());
        const auto where = [bar, bottom, panel] {
            return QString("bar %1/%2 page %3, viewport %4, row at %5 of %6, seen %7, hbar %8")
                .arg(bar->value()).arg(bar->maximum()).arg(bar->pageStep())
                .arg(panel->layerScrollArea()->viewport()->height())
                .arg(bottom->y()).arg(bottom->parentWidget()->height())
                .arg(bottom->visibleRegion().boundingRect().height())
                .arg(panel->layerScrollArea()->horizontalScrollBar()->isVisible());
        };
        const QString atSet = where();
        QTRY_VERIFY2(bottom->visibleRegion().boundingRect().height() == bottom->height(),
                     qPrintable(atSet + " | " + where()));
        QCOMPARE(bottom->nameLabel()->name(), bottom->itemName());
        QVERIFY(bottom->isItemVisible());

        // Picked in the panel, it is picked on the canvas.
        QTest::mouseClick(bottom, Qt::LeftButton, Qt::NoModifier, QPoint(8, bottom->height() / 2));
        QTRY_COMPARE(selectedIds(doc), QStringList({firstId}));
        QCOMPARE(bottom->property("checked").toString(), QStringLiteral("true"));

        // Its eye hides the shape on the canvas.
        QTRY_VERIFY(bottom->visibleButton()->isVisible());
        QTest::mouseClick(bottom->visibleButton(), Qt::LeftButton);
        CSVGElement* shape = doc->GetElementById(firstId.toStdWString());
        QTRY_COMPARE(QString::fromStdWString(shape->GetAttribute(L"visibility")), QStringLiteral("hidden"));
        QVERIFY(!bottom->isItemVisible());
    }

    void bigDesignColourPageAndADelete()
    {
        constexpr int kShapes = 1500;
        QVERIFY(openDesign(gridOfSquares(kShapes, true)));
        window()->showCanvasView();
        LayerCtrlFrame* panel = design()->layerPanel();
        QTRY_VERIFY(panel->isVisible());
        CSVGDocument* doc = design()->editorView()->document();
        QTRY_COMPARE(panel->layerRows().size(), kShapes + 1);
        const ELEMENT_DATA file = design()->getShownElementDataList().first();

        // The colour tab lists every shape under the head of its colour.
        QTest::mouseClick(panel->colorSyncTab(), Qt::LeftButton);
        QTRY_COMPARE(panel->currentPage(), 1);
        QCOMPARE(panel->colorItemMap().keys(), QStringList({"#0000FF", "#FF0000"}));
        QCOMPARE(panel->colorItemMap().value(QStringLiteral("#FF0000")).size(), 1 + kShapes / 3);
        QCOMPARE(panel->colorRows().size(), kShapes + 2);
        // The page is built again after each update the document sends: the
        // head is looked up each time.
        QTRY_VERIFY(panel->colorRows().first()->hasParts());
        QTRY_VERIFY(panel->colorRows().first()->visibleRegion().boundingRect().height()
                    == panel->colorRows().first()->height());
        QCOMPARE(panel->colorRows().first()->nameLabel()->name(), QStringLiteral("#FF0000"));

        // Back on the layer page, the top shape's row picked and deleted
        // from the tool row; the other rows stay as they were.
        QTest::mouseClick(panel->layersTab(), Qt::LeftButton);
        QTRY_COMPARE(panel->currentPage(), 0);
        const QString topId = file.children.last().attributes.value(QStringLiteral("id"));
        const QString nextId = file.children.at(kShapes - 2).attributes.value(QStringLiteral("id"));
        QTRY_VERIFY(panel->item(topId)->isVisible());
        LayerCtrlFrameItem* top = panel->item(topId);
        QPointer<LayerCtrlFrameItem> next(panel->item(nextId));
        QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(8, top->height() / 2));
        QTRY_COMPARE(selectedIds(doc), QStringList({topId}));
        KLPushButton* remove = panel->toolButton(QStringLiteral("delete"));
        QTRY_VERIFY(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_VERIFY(!doc->GetElementById(topId.toStdWString()));
        QTRY_VERIFY(!panel->item(topId));
        QCOMPARE(panel->layerRows().size(), kShapes);
        QCOMPARE(panel->layerRows().at(1)->itemId(), nextId);
        QVERIFY(next && panel->item(nextId) == next);
        QCOMPARE(next->property("checked").toString(), QStringLiteral("false"));

        // The colour page follows.
        QTest::mouseClick(panel->colorSyncTab(), Qt::LeftButton);
        QTRY_COMPARE(panel->currentPage(), 1);
        QCOMPARE(panel->colorRows().size(), kShapes + 1);
        QStringList colourIds;
        for (LayerCtrlFrameItem* row : panel->colorRows())
            colourIds << row->itemId();
        QVERIFY(!colourIds.contains(topId));
        QVERIFY(colourIds.contains(nextId));
        QTest::mouseClick(panel->layersTab(), Qt::LeftButton);
    }
};

FERROW_TEST_MAIN(TestLayerWindow)
#include "tst_layerwindow.moc"
