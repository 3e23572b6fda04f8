// The layer panel in the real window, driven as a user would: rows of an
// opened design, a child picked through its group, a rename typed into the
// row and a delete from the tool row.
#include "framefixture.h"
#include "testmain.h"
#include "webtest.h"

#include "editorview.h"
#include "itemlabel.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klpushbutton.h"
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "qmlregistration.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "view_mainwindow.h"

#include "common.h"

#include <QLineEdit>
#include <QPushButton>

using namespace FrameFixture;

namespace {

QStringList rowIds(LayerCtrlFrame* panel)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : panel->layerRows())
        ids << row->itemId();
    return ids;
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
        QTest::mouseClick(groupRow->openButton(), Qt::LeftButton);
        QTRY_VERIFY(panel->item(firstChild)->isHidden());
        QTRY_COMPARE(selectedIds(doc), QStringList({groupId}));
        QTest::mouseClick(groupRow->openButton(), Qt::LeftButton);
        LayerCtrlFrameItem* child = panel->item(firstChild);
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
};

FERROW_TEST_MAIN(TestLayerWindow)
#include "tst_layerwindow.moc"
