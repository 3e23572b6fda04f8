// The property toolbar in the real window, driven as a user would: a click
// on the canvas, a cut type from the toolbar's menu, a typed rotation and an
// undo.
#include "framefixture.h"
#include "testmain.h"
#include "webtest.h"

#include "canvastoolbar.h"
#include "editorview.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "qmlregistration.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"
#include "toolbaritem.h"
#include "view_mainwindow.h"

#include "common.h"

#include <QSignalSpy>

using namespace FrameFixture;

class TestToolBarWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WebTest::useBuiltWebFolder();
        Kalvo::registerQmlTypes();
        qApp->setQuitOnLastWindowClosed(false);
        Common::Instance()->setMachineFamily(QStringLiteral("Window series"), QStringLiteral("T6"));
        Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        device.series = QStringLiteral("Window series");
        Common::Instance()->setCurrentDeviceData(device);
        startFrame();
    }

    void penFromTheMenuThenATypedTurnThenUndo()
    {
        QVERIFY(openDesign("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\">"
                           "<rect x=\"40\" y=\"40\" width=\"120\" height=\"80\"/></svg>"));
        window()->showCanvasView();
        EditorView* view = design()->editorView();
        QTRY_VERIFY(view->isVisible());
        auto* bar = design()->findChild<CanvasToolBar*>();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());

        CSVGDocument* doc = view->document();
        const QList<ELEMENT_DATA> shown = design()->getShownElementDataList();
        QCOMPARE(shown.size(), 1);
        CSVGElement* rect = doc->GetElementById(shown.first().attributes.value(QStringLiteral("id")).toStdWString());
        QVERIFY(rect);

        // Click the shape on the canvas.
        const QRectF box = doc->GetViewTransform().mapRect(static_cast<CSVGElementShape*>(rect)->GetRotatedBoundRect());
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, box.center().toPoint());
        QTRY_COMPARE(doc->GetSelectedList().size(), 1);

        // Pick "Pen" in the cut-type menu.
        ToolBarItem* operate = bar->operateItem();
        QTRY_VERIFY(operate->cutTypeButton()->isEnabled());
        QTest::mouseClick(operate->cutTypeButton(), Qt::LeftButton);
        Kalvo::KLToolMenu* menu = operate->optMenu();
        QTRY_VERIFY(menu->isVisible());
        KLPushButton* pen = nullptr;
        for (QWidget* widget : menu->actions()) {
            if (widget->property("key").toString() == QLatin1String("pen"))
                pen = qobject_cast<KLPushButton*>(widget);
        }
        QVERIFY(pen);
        QTest::mouseClick(pen, Qt::LeftButton);
        QTRY_COMPARE(QString::fromStdWString(rect->GetAttribute(L"ctype")), QStringLiteral("_ct_hb"));
        QCOMPARE(QString::fromStdWString(rect->GetAttribute(L"fill-opacity")), QStringLiteral("0"));
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(pen->isChecked());
        QTRY_COMPARE(operate->cutTypeButton()->text(), pen->text());

        // Type 45 into the rotation field and press Return.
        KLPushButton* rotate = bar->layoutItem()->rotateButton();
        QTRY_VERIFY(rotate->isEnabled());
        const QRectF before = doc->GetViewTransform().mapRect(static_cast<CSVGElementShape*>(rect)->GetRotatedBoundRect());
        rotate->valueEdit()->setFocus();
        rotate->valueEdit()->selectAll();
        QTest::keyClicks(rotate->valueEdit(), QStringLiteral("45"));
        QTest::keyClick(rotate->valueEdit(), Qt::Key_Return);
        QTRY_VERIFY(qAbs(static_cast<CSVGElementShape*>(rect)->GetRotateAngle() - 45.0f) < 0.01f);
        const QRectF turned = doc->GetViewTransform().mapRect(static_cast<CSVGElementShape*>(rect)->GetRotatedBoundRect());
        QVERIFY(turned.width() > before.width() * 0.9 && turned.height() > before.height());

        // One undo turns it back.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(qAbs(static_cast<CSVGElementShape*>(rect)->GetRotateAngle()) < 0.01f);
        QCOMPARE(QString::fromStdWString(rect->GetAttribute(L"ctype")), QStringLiteral("_ct_hb"));
    }
};

FERROW_TEST_MAIN(TestToolBarWindow)
#include "tst_toolbarwindow.moc"
