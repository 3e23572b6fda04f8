// The property toolbar in the real window, driven as a user would: a click
// on the canvas, a cut type from the toolbar's menu, a typed rotation and an
// undo; a text bent in the curvature popup and straightened by Cancel; an
// offset outline applied from the offset panel and undone; a text typed on
// the canvas and left with Escape. Clicks reach the
// tracking library, read back from the loopback tracking server.
#include "canvasfixture.h"
#include "testmain.h"
#include "webtest.h"

#include "canvastoolbar.h"
#include "itemlabel.h"
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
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
#include "httptestserver.h"
#include "kltrack.h"
#include "offestoolwidget.h"
#include "qmlhostpopup.h"
#include "svgelementtext.h"
#include "toolbartesthelpers.h"
#include "uploadbody.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace FrameFixture;
using ToolBarTest::centreOf;
using ToolBarTest::findItem;

namespace {


}

class TestToolBarWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Usage events go to the loopback tracking server.
        QVERIFY(m_track.listen());
        m_track.setJsonReply("POST", "/sa", QJsonObject{{"ok", true}});
        QSettings platform(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/platform.ini",
                           QSettings::IniFormat);
        platform.setValue("host/tracking", m_track.baseUrl());
        platform.sync();
        Kalvo::KLTrack::init("", false, m_track.baseUrl().toStdString(), "1.9.0");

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
        // Click the shape on the canvas.
        CanvasDesign shown;
        showAndSelectOnlyElement("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\">"
                                 "<rect x=\"40\" y=\"40\" width=\"120\" height=\"80\"/></svg>",
                                 &shown);
        if (QTest::currentTestFailed())
            return;
        const auto [view, doc, bar, rect] = shown;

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

    void textBendsLiveInTheCurvaturePopupAndCancelStraightensIt()
    {
        CanvasDesign shown;
        showAndSelectOnlyElement("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                                 "<text x=\"40\" y=\"120\" font-size=\"48\">Curving line</text></svg>",
                                 &shown);
        if (QTest::currentTestFailed())
            return;
        CanvasToolBar* bar = shown.bar;
        CSVGElement* text = shown.element;
        const auto onScreen = [&shown](CSVGElement* element) { return shown.onScreen(element); };
        const QRectF straight = onScreen(text);
        QVERIFY(straight.height() > 5);
        ToolBarItem* item = bar->textItem();
        QTRY_VERIFY(item->curveButton()->isEnabled() && item->curveButton()->isVisible());
        m_track.clearRequests();
        QTest::mouseClick(item->curveButton(), Qt::LeftButton);
        QTRY_VERIFY(item->curvePopup() && item->curvePopup()->isVisible());
        KLQuickPopup* popup = item->curvePopup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QQuickItem* root = popup->rootObject();
        QCOMPARE(root->property("curveValue").toInt(), 0);

        // Drag the slider to the right: the text bends while the popup is up.
        QQuickItem* slider = findItem(root, QStringLiteral("curveSlider"));
        QVERIFY(slider);
        const QPoint from = centreOf(slider);
        QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(popup, from + QPoint(i * 7, 0), 15);
        QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, from + QPoint(70, 0));
        QTRY_VERIFY(root->property("curveValue").toInt() > 30);
        QTRY_VERIFY(onScreen(text).height() > straight.height() * 1.3);
        QVERIFY(popup->isVisible());

        // Cancel: the text is straight again and the popup goes.
        QQuickItem* cancel = findItem(root, QStringLiteral("cancelButton"));
        QTRY_VERIFY(cancel->isEnabled());
        QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, centreOf(cancel));
        QTRY_VERIFY(!item->curvePopup());
        QTRY_VERIFY(qAbs(onScreen(text).height() - straight.height()) < 1.0);

        // The toolbar's click and the page's Cancel reached the tracking server.
        const QStringList names = trackedClicks();
        QVERIFY2(names.contains(QStringLiteral("Curve")), qPrintable(names.join(',')));
        QVERIFY2(names.contains(QStringLiteral("text_curve_off")), qPrintable(names.join(',')));
    }

    void escapeEndsTheTextEditLeavingTheTextSelectedWithItsValuesAndName()
    {
        CanvasDesign shown;
        showAndSelectOnlyElement("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
                                 "<text x=\"40\" y=\"120\" font-size=\"48\">Hello</text></svg>",
                                 &shown);
        if (QTest::currentTestFailed())
            return;
        const auto [view, doc, bar, text] = shown;
        ToolBarItem* item = bar->textItem();
        LayerCtrlFrame* panel = design()->layerPanel();
        QVERIFY(panel);
        const QString id = QString::fromStdWString(text->GetId());
        QTRY_VERIFY(item->fontSizeButton()->value() > 0);
        const double size = item->fontSizeButton()->value();
        const QString font = item->fontButton()->text();
        QVERIFY(font != QLatin1String("-"));
        const auto framed = [doc] {
            QList<CSVGElement*> out;
            for (ElementAdornment* adornment : doc->GetAdornmentCache())
                out << (adornment->caret() ? nullptr : adornment->element());
            return out;
        };
        const QList<CSVGElement*> framedWhenClicked = framed();

        // Double-click into the text and type over it: the toolbar has
        // nothing to show while the caret is in the text.
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, shown.onScreen(text).center().toPoint());
        QTRY_VERIFY(text->IsEditing());
        QTest::keyClicks(view, QStringLiteral("Hi"));
        QTRY_COMPARE(QString::fromStdWString(text->GetText()), QStringLiteral("Hi"));
        QTRY_COMPARE(item->fontButton()->text(), QStringLiteral("-"));

        // Escape: the edit ends, the text stays selected, the toolbar shows
        // its font and size again and its row its new name.
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!text->IsEditing());
        QCOMPARE(doc->GetSelectedList(), QList<CSVGElement*>({text}));
        // framed as a click frames it: no caret, no second frame (size tip)
        QCOMPARE(framed(), framedWhenClicked);
        QTRY_COMPARE(item->fontButton()->text(), font);
        QCOMPARE(item->fontSizeButton()->value(), size);
        QVERIFY(item->isEnabled());
        QTRY_VERIFY(panel->item(id));
        QTRY_COMPARE(panel->item(id)->itemName(), QStringLiteral("Hi"));
        QCOMPARE(panel->item(id)->nameLabel()->name(), QStringLiteral("Hi"));
        QTRY_COMPARE(panel->item(id)->property("checked").toString(), QStringLiteral("true"));
    }

    void offsetOutlineFromThePanelIsOneUndoStep()
    {
        CanvasDesign shown;
        showAndSelectOnlyElement("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\">"
                                 "<rect x=\"60\" y=\"60\" width=\"100\" height=\"80\"/></svg>",
                                 &shown);
        if (QTest::currentTestFailed())
            return;
        const auto [view, doc, bar, rect] = shown;
        CSVGElement* parent = rect->GetParent();
        const int children = parent->GetChildren().size();
        KLPushButton* offset = bar->offsetItem()->offsetButton();
        QTRY_VERIFY(offset->isEnabled());
        QTest::mouseClick(offset, Qt::LeftButton);
        offestoolWidget* panel = offestoolWidget::getInstance();
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(panel->parentWidget(), static_cast<QWidget*>(window()));

        QLineEdit* field = panel->distanceEdit();
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("0.5"));
        QTest::keyClick(field, Qt::Key_Return);
        // The preview of 0.5 cm: the one of the opening distance is there
        // before it, and apply takes the preview that has arrived.
        const double outlineWidth = 100 + 2 * 0.5 * 28.35;
        const auto previewWidth = [doc] {
            const QList<CSVGElement*> previews = doc->GetOffsetPreviews().values();
            auto* preview = previews.size() == 1 ? dynamic_cast<CSVGElementShape*>(previews.first()) : nullptr;
            return preview ? preview->GetRotatedBoundRect().width() : 0.0;
        };
        QTRY_VERIFY2(qAbs(previewWidth() - outlineWidth) < 1.0, qPrintable(QString::number(previewWidth())));
        QTest::mouseClick(panel->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());

        // The outline is in the design, just below the shape, 0.5 cm around it.
        QTRY_COMPARE(parent->GetChildren().size(), children + 1);
        const auto kids = parent->GetChildren();
        int shapeAt = -1;
        for (int i = 0; i < int(kids.size()); ++i) {
            if (kids[i] == rect)
                shapeAt = i;
        }
        QVERIFY(shapeAt > 0);
        CSVGElement* outline = kids[shapeAt - 1];
        QCOMPARE(outline->GetTagName(), std::wstring(L"path"));
        const QRectF box = static_cast<CSVGElementShape*>(outline)->GetRotatedBoundRect();
        QVERIFY2(qAbs(box.width() - outlineWidth) < 1.0, qPrintable(QString::number(box.width())));

        // One Ctrl+Z takes it away again.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(parent->GetChildren().size(), children);
    }

private:
    // element_name of the "PCElementClick" events the tracking server received.
    QStringList trackedClicks()
    {
        QStringList names;
        const bool both = QTest::qWaitFor(
            [&] {
                names.clear();
                for (const HttpTestServer::Request& request : m_track.requests()) {
                    if (!request.path.startsWith(QLatin1String("/sa")))
                        continue;
                    const QJsonArray records = QJsonDocument::fromJson(decodeUploadBody(request.body)).array();
                    for (const QJsonValue& record : records) {
                        const QJsonObject object = record.toObject();
                        if (object.value(QStringLiteral("event")).toString() == QLatin1String("PCElementClick"))
                            names << object.value(QStringLiteral("properties")).toObject().value(
                                QStringLiteral("element_name")).toString();
                    }
                }
                return names.size() >= 2;
            },
            10000);
        Q_UNUSED(both)   // the caller names what is missing
        return names;
    }

    HttpTestServer m_track;
};

FERROW_TEST_MAIN(TestToolBarWindow)
#include "tst_toolbarwindow.moc"
