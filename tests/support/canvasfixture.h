#pragma once

// The design window's canvas page in the whole window (see framefixture.h):
// a design of one element shown with its toolbar and selected by a click,
// as the window tests begin. Header only.

#include "framefixture.h"

#include "canvastoolbar.h"
#include "editorview.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementshape.h"

namespace FrameFixture {

struct CanvasDesign
{
    EditorView* view = nullptr;
    CSVGDocument* doc = nullptr;
    CanvasToolBar* bar = nullptr;
    CSVGElement* element = nullptr;   // the design's only element

    // An element's turned bounds on the canvas, in the view's coordinates.
    QRectF onScreen(CSVGElement* shown) const
    {
        return doc->GetViewTransform().mapRect(static_cast<CSVGElementShape*>(shown)->GetRotatedBoundRect());
    }
};

// Opens svg (one element), shows the canvas page with its toolbar and
// selects the element with a click on it. Fails the running test where a
// step does not happen: check QTest::currentTestFailed() after the call.
inline void showAndSelectOnlyElement(const QByteArray& svg, CanvasDesign* out)
{
    QVERIFY(openDesign(svg));
    window()->showCanvasView();
    out->view = design()->editorView();
    QTRY_VERIFY(out->view->isVisible());
    out->bar = design()->findChild<CanvasToolBar*>();
    QVERIFY(out->bar);
    QTRY_VERIFY(out->bar->isVisible());
    out->doc = out->view->document();
    const QList<ELEMENT_DATA> shown = design()->getShownElementDataList();
    QCOMPARE(shown.size(), 1);
    out->element = out->doc->GetElementById(shown.first().attributes.value(QStringLiteral("id")).toStdWString());
    QVERIFY(out->element);
    QTest::mouseClick(out->view, Qt::LeftButton, Qt::NoModifier, out->onScreen(out->element).center().toPoint());
    QTRY_COMPARE(out->doc->GetSelectedList().size(), 1);
}

}
