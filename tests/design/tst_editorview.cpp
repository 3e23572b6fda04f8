// The editor view: the zoom widget (steps, limits, the percent text, its
// place in the corner), the wheel path, scrolling, the caret blink, a
// paint that covers every pixel and the painting of a drag.

#include "testmain.h"

#include "editfixtures.h"
#include "editorview.h"
#include "klconfigmanager.h"
#include "svgelementundomanager.h"
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace editfixtures;

namespace {

// Finds a button by object name inside the scale widget. findChild gives null for an unknown name,
// so callers must pass one of the names that zoomWidgetShape() checks.
QPushButton* zoomButton(EditorView& view, const char* name)
{
    return view.scaleWidget()->findChild<QPushButton*>(QString::fromLatin1(name));
}

// The view reads the application's modifiers, as the last key event left them.
void holdModifiers(QWidget* widget, Qt::KeyboardModifiers modifiers)
{
    // Sends a press with no matching release, so the modifiers stay held for the whole application
    // until the next call. A test that holds some must end with a call passing Qt::NoModifier.
    QTest::keyPress(widget, Qt::Key_Shift, modifiers);
}

// Builds a wheel event with an empty pixel delta and a vertical angle delta only, then delivers it
// directly, so the view has handled it when this returns. A delta of 120 is one notch of an
// ordinary wheel, and a negative one turns towards the user.
void sendWheel(QWidget* widget, QPoint at, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A move is caused by no button, so its button is NoButton while buttons still tells what is held.
// For a release, buttons is the state afterwards, so the caller passes Qt::NoButton.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QImage painted(QWidget& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting each image from the same black keeps
    // comparisons between two of them meaningful.
    image.fill(Qt::black);
    view.render(&image);
    return image;
}

void release(QPushButton* button)
{
    // The click is a press and a release at the button's centre, and the button reports its click
    // on the release.
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot with a _data partner runs once
// per row of it, and each run builds its own view, so no zoom or document carries over. Modifiers
// and configuration values are application-wide and do carry over, so tests that change them put
// them back.
class TestEditorView : public QObject
{
    Q_OBJECT

private slots:
    void zoomWidgetShape();
    void zoomWidgetHover();
    void newDesignShowsItsOwnZoom();
    void zoomButtonSteps_data();
    void zoomButtonSteps();
    void zoomScaleText_data();
    void zoomScaleText();
    void scaleWidgetPinned_data();
    void scaleWidgetPinned();
    void wheel_data();
    void wheel();
    void menuZoomClamps_data();
    void menuZoomClamps();
    void moveViewShowsGridAndRulers();
    void paintsEveryPixel_data();
    void paintsEveryPixel();
    void documentSignalsRelayed();
    void dropsOnlyInDesignToolMode_data();
    void dropsOnlyInDesignToolMode();
    void pressOnTextStartsCaret();
    void dragShowsWhatAFreshPaintShows();
};

void TestEditorView::zoomWidgetShape()
{
    EditorView view;
    QFrame* frame = view.scaleWidget();
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("SCALE_WIDGET"));
    QCOMPARE(frame->height(), 36);
    QVERIFY(frame->width() >= 120);
    QCOMPARE(frame->parentWidget(), &view);
    // Direct children come back in the order they were added to the frame, so the indexes below
    // also fix the order: zoom out, percent field, zoom in.
    const auto buttons = frame->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0)->objectName(), QStringLiteral("ZOOMOUT_PB"));
    QCOMPARE(buttons.at(1)->objectName(), QStringLiteral("SCALE_PB"));
    QCOMPARE(buttons.at(2)->objectName(), QStringLiteral("ZOOMIN_PB"));
    QCOMPARE(view.scaleButton()->text(), QStringLiteral("100%"));
    QCOMPARE(view.scaleButton()->property("scale").toInt(), 100);
    QCOMPARE(view.scaleButton()->font().pixelSize(), 20);

    // Every value the field shows fits in it, laid out as on screen.
    view.resize(900, 700);
    view.show();
    // Style and layout settle only once the window is shown, so the widths below are measured
    // after exposure.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPushButton* field = view.scaleButton();
    const QFontMetrics metrics(field->font());
    for (const QString& text : {QStringLiteral("100%"), QStringLiteral("600%"), QStringLiteral("1000%")}) {
        QStyleOptionButton option;
        option.initFrom(field);
        option.text = text;
        // The style is asked for the area it leaves for the text once borders and padding are
        // taken off. Comparing with the full button width would let a clipped text pass.
        const QRect content = field->style()->subElementRect(QStyle::SE_PushButtonContents, &option, field);
        QVERIFY2(metrics.horizontalAdvance(text) <= content.width(), qPrintable(text));
    }
}

// A new design starts at the document's zoom (100%), and the field says so
// whatever the design before it was zoomed to.
void TestEditorView::newDesignShowsItsOwnZoom()
{
    EditorView view;
    view.resize(900, 700);
    view.show();
    // Any zoom other than 100% will do here: it makes a stale field visible after NewCanvas().
    view.ZoomTo(0.79f);
    QCOMPARE(view.scaleButton()->text(), QStringLiteral("79%"));
    view.NewCanvas();
    QCOMPARE(view.document()->GetScale(), 1.0f);
    QCOMPARE(view.scaleButton()->text(), QStringLiteral("100%"));
    QCOMPARE(view.scaleButton()->property("scale").toInt(), 100);
}

void TestEditorView::zoomWidgetHover()
{
    EditorView view;
    const auto buttons = view.scaleWidget()->findChildren<QPushButton*>();
    QEvent enter(QEvent::Enter);
    // The event goes to the frame and not to the buttons, so this checks that entering the frame
    // anywhere marks all its buttons as hovered.
    QApplication::sendEvent(view.scaleWidget(), &enter);
    for (QPushButton* button : buttons)
        QCOMPARE(button->property("hover").toBool(), true);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.scaleWidget(), &leave);
    for (QPushButton* button : buttons) {
        // A property that was never set also converts to false, so validity is checked first to
        // prove that leaving wrote the value.
        QVERIFY(button->property("hover").isValid());
        QCOMPARE(button->property("hover").toBool(), false);
    }
}

// The buttons step by 30 percentage points and are held between 30 and 600. From 50 a step out
// would give 20 and stops at 30; from 590 a step in would give 620 and stops at 600. Rows that
// start on a limit expect no zoom at all.
void TestEditorView::zoomButtonSteps_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("zooms");

    QTest::newRow("out from 100") << "ZOOMOUT_PB" << 100 << 70 << true;
    QTest::newRow("out from 50 to the floor") << "ZOOMOUT_PB" << 50 << 30 << true;
    QTest::newRow("out at 30 stays") << "ZOOMOUT_PB" << 30 << 30 << false;
    QTest::newRow("in from 100") << "ZOOMIN_PB" << 100 << 130 << true;
    QTest::newRow("in from 590 to the ceiling") << "ZOOMIN_PB" << 590 << 600 << true;
    QTest::newRow("in at 600 stays") << "ZOOMIN_PB" << 600 << 600 << false;
}

void TestEditorView::zoomButtonSteps()
{
    QFETCH(QString, button);
    QFETCH(int, start);
    QFETCH(int, expected);
    QFETCH(bool, zooms);

    EditorView view;
    view.resize(900, 700);
    view.show();
    CSVGDocument* doc = view.document();
    // Start the document and the widget at the same zoom.
    if (start != 100)
        view.ZoomTo(start / 100.0f);
    // Guards the starting point: a wrong start would make the expected step meaningless.
    QCOMPARE(view.scaleButton()->property("scale").toInt(), start);
    const float before = doc->GetScale();

    // The spies are created after the initial ZoomTo(), so they count only what the click causes.
    QSignalSpy toolbar(doc, &CSVGDocument::sig_toolBarChange);
    QSignalSpy zoomed(doc, &CSVGDocument::sig_ZoomScale);
    release(zoomButton(view, button.toLatin1().constData()));

    QCOMPARE(view.scaleButton()->property("scale").toInt(), expected);
    QCOMPARE(view.scaleButton()->text(), QStringLiteral("%1%").arg(expected));
    // The scale is a float, and a value such as 0.7 times 100 may land just beside 70, so it is
    // rounded before the comparison.
    QCOMPARE(qRound(doc->GetScale() * 100), expected);
    QCOMPARE(zoomed.count(), zooms ? 1 : 0);
    // A step that zooms asks for the toolbar state; a step at a limit stops early.
    QCOMPARE(toolbar.count(), zooms ? 1 : 0);
    if (!zooms)
        QCOMPARE(doc->GetScale(), before);
}

// The text drops the fraction while the property keeps it. A scale of 1.255 gives 125.5, shown as
// 125% where rounding would give 126%; 0.6999 gives 69.99, shown as 69% and not 70%.
void TestEditorView::zoomScaleText_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("property");

    QTest::newRow("truncated, not rounded") << 1.255f << "125%" << 125.5f;
    QTest::newRow("whole") << 0.3f << "30%" << 30.0f;
    QTest::newRow("just under a step") << 0.6999f << "69%" << 69.99f;
    QTest::newRow("top") << 6.0f << "600%" << 600.0f;
}

void TestEditorView::zoomScaleText()
{
    QFETCH(float, scale);
    QFETCH(QString, text);
    QFETCH(float, property);

    EditorView view;
    QSignalSpy shown(&view, &EditorView::sig_canvasScale);
    view.slot_zoomScale(scale);
    QCOMPARE(view.scaleButton()->text(), text);
    // The multiplication by 100 is done in floating point, so the property is compared within a
    // small tolerance.
    QVERIFY(qAbs(view.scaleButton()->property("scale").toFloat() - property) < 0.01f);
    QCOMPARE(shown.count(), 1);
    // The signal carries the scale as it was passed in, 1.255 for example, and not the percentage.
    QCOMPARE(shown.at(0).at(0).toFloat(), scale);
}

void TestEditorView::scaleWidgetPinned_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("usual") << QSize(1200, 800);
    QTest::newRow("small") << QSize(300, 200);
    QTest::newRow("tall") << QSize(400, 1600);
}

void TestEditorView::scaleWidgetPinned()
{
    QFETCH(QSize, size);
    EditorView view;
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The view is resized after it has been shown, so the widget has to follow a change of size
    // and not just be placed once.
    view.resize(size);
    // A window system may apply a resize later, so the size is polled before any geometry is read.
    QTRY_COMPARE(view.size(), size);
    const QRect g = view.scaleWidget()->geometry();
    QCOMPARE(g.left(), 35);
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the extra 1. In a view 800 high, a 36 high widget starts at 749 and has its bottom at 784,
    // and 800 - 784 - 1 is 15.
    QCOMPARE(view.height() - g.bottom() - 1, 15);
    QCOMPARE(g.height(), 36);
    QCOMPARE(g.size(), view.scaleWidget()->size());
    // The document draws at the view's size.
    QCOMPARE(view.document()->GetViewWidth(), size.width());
    QCOMPARE(view.document()->GetViewHeight(), size.height());
}

void TestEditorView::wheel_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("zooms");
    QTest::addColumn<bool>("moves");

    QTest::newRow("plain scrolls") << int(Qt::NoModifier) << false << true;
    QTest::newRow("ctrl zooms") << int(Qt::ControlModifier) << true << false;
    QTest::newRow("alt does nothing") << int(Qt::AltModifier) << false << false;
    QTest::newRow("ctrl+alt does nothing") << int(Qt::ControlModifier | Qt::AltModifier) << false << false;
}

void TestEditorView::wheel()
{
    QFETCH(int, modifiers);
    QFETCH(bool, zooms);
    QFETCH(bool, moves);

    EditorView view;
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    CSVGDocument* doc = view.document();
    // Start zoomed in, so the plain wheel has room to scroll.
    view.ZoomTo(2.0f);
    const QTransform before = doc->GetViewTransform();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    holdModifiers(&view, mods);
    // Makes sure the held modifiers reached the application state, which the view reads, before
    // the wheel is sent.
    QCOMPARE(QApplication::keyboardModifiers(), mods);
    QSignalSpy toolbar(doc, &CSVGDocument::sig_toolBarChange);

    sendWheel(&view, QPoint(400, 300), -120, mods);

    QCOMPARE(doc->GetScale() != 2.0f, zooms);
    const QTransform after = doc->GetViewTransform();
    // A zoom changes the transform too, so a changed transform counts as a scroll only when the
    // scale stayed the same.
    QCOMPARE(!zooms && after != before, moves);
    // A zoom changes no tool state: only a scroll sends it again.
    QCOMPARE(toolbar.count(), moves ? 1 : 0);
    if (zooms)
        QCOMPARE(view.scaleButton()->text(), QStringLiteral("%1%").arg(int(100.0f * doc->GetScale())));
    // The held modifiers outlive this view, so they are cleared for the tests that follow.
    holdModifiers(&view, Qt::NoModifier);
}

// The menu steps by 0.1, a third of a button step, within the same limits. From 0.35 a step out
// would give 0.25 and stops at 0.3; from 5.95 a step in would give 6.05 and stops at 6.0.
void TestEditorView::menuZoomClamps_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<float>("expected");

    QTest::newRow("out near the floor") << 0.35f << false << 0.3f;
    QTest::newRow("in near the ceiling") << 5.95f << true << 6.0f;
    QTest::newRow("in one step") << 1.0f << true << 1.1f;
    QTest::newRow("out one step") << 1.0f << false << 0.9f;
}

void TestEditorView::menuZoomClamps()
{
    QFETCH(float, start);
    QFETCH(bool, in);
    QFETCH(float, expected);

    EditorView view;
    view.resize(900, 700);
    view.ZoomTo(start);
    QCOMPARE(view.GetScale(), start);
    QSignalSpy toolbar(view.document(), &CSVGDocument::sig_toolBarChange);
    if (in)
        view.ZoomIn();
    else
        view.ZoomOut();
    QVERIFY2(qAbs(view.GetScale() - expected) < 1e-4f, qPrintable(QString::number(view.GetScale())));
    // The text is built from the actual scale and not from the expected one, because it truncates:
    // a result a hair under 0.9 is within the tolerance above but reads 89%.
    QCOMPARE(view.scaleButton()->text(), QStringLiteral("%1%").arg(int(100.0f * view.GetScale())));
    // Zooming from the menus does not ask for the toolbar state.
    QCOMPARE(toolbar.count(), 0);
}

void TestEditorView::moveViewShowsGridAndRulers()
{
    EditorView view;
    view.resize(900, 700);
    CSVGDocument* doc = view.document();
    view.ZoomTo(3.0f);
    view.ToggleShowGrid();
    view.ToggleShowRuler();
    // Confirms that the toggles switched both off. Otherwise the checks after MoveView() would
    // pass without it having done anything.
    QVERIFY(!doc->IsShowGrid());
    QVERIFY(!doc->IsShowRuler());
    const QPointF before = doc->GetViewOffset();

    view.MoveView(30, 40, true);

    QVERIFY(doc->IsShowGrid());
    QVERIFY(doc->IsShowRuler());
    // The view moves the opposite way of the bar.
    QCOMPARE(doc->GetViewOffset(), before - QPointF(30, 40));
}

void TestEditorView::paintsEveryPixel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("zoom");
    QTest::newRow("a common view") << QSize(900, 700) << 1.0f;
    QTest::newRow("zoomed in") << QSize(640, 480) << 3.0f;
    // The width is what matters in this row. A height of 40 keeps it to 332,000 pixels, fewer than
    // the 630,000 of the common view.
    QTest::newRow("wider than the canvas layers") << QSize(8300, 40) << 1.0f;
}

void TestEditorView::paintsEveryPixel()
{
    QFETCH(QSize, size);
    QFETCH(float, zoom);
    EditorView view;
    view.resize(size);
    view.ZoomTo(zoom);
    QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
    // No background is filled before the view paints: a pixel it left
    // would keep the colour the image had.
    const QColor unpainted(255, 0, 255);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(unpainted);
    view.render(&image);
    int left = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Each pixel is one 32-bit value. The marker colour is fully opaque, so its premultiplied
        // form equals its plain one and the two can be compared directly.
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            left += row[x] == unpainted.rgba() ? 1 : 0;
    }
    QCOMPARE(left, 0);
}

// The test emits the document's signals itself, so only the connections made by the view are
// exercised. Spy counts add up over the whole test, so each later check includes the earlier
// emissions.
void TestEditorView::documentSignalsRelayed()
{
    EditorView view;
    CSVGDocument* doc = view.document();
    QSignalSpy moved(&view, &EditorView::sig_canvasMove);
    QSignalSpy fonts(&view, &EditorView::sig_loadCanvasFont);
    QSignalSpy loaded(&view, &EditorView::sig_loadElementSuccess);
    QSignalSpy autoType(&view, &EditorView::sig_autoCTypeSuccess);
    QSignalSpy toolbar(doc, &CSVGDocument::sig_toolBarChange);

    emit doc->sig_canvasMove(3, -4);
    emit doc->sig_loadCanvasFont({QStringLiteral("12")});
    emit doc->sig_loadElementSuccess(false);
    emit doc->sig_autoCTypeSuccess();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 3);
    QCOMPARE(moved.at(0).at(1).toInt(), -4);
    QCOMPARE(fonts.count(), 1);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    QCOMPARE(autoType.count(), 1);
    // None of the four signals emitted so far may ask for the toolbar state.
    QCOMPARE(toolbar.count(), 0);

    // A finished SVG import repaints, asks for the toolbar state and reports.
    emit doc->sig_loadSVGSuccess(true);
    QCOMPARE(toolbar.count(), 1);
    // The import is reported through the same view signal as an element load, so this count goes
    // from 1 to 2.
    QCOMPARE(loaded.count(), 2);
    QCOMPARE(loaded.at(1).at(0).toBool(), true);

    // The document's own update request is the refresh after an edit.
    emit doc->sig_update();
    QCOMPARE(toolbar.count(), 2);
}

void TestEditorView::dropsOnlyInDesignToolMode_data()
{
    QTest::addColumn<bool>("designTool");
    QTest::newRow("design tool") << true;
    QTest::newRow("ordinary") << false;
}

void TestEditorView::dropsOnlyInDesignToolMode()
{
    QFETCH(bool, designTool);
    // The setting is in place before the view is built, because the check follows construction at
    // once. The configuration object is shared by the whole process, so the test ends by setting
    // it to false.
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), designTool);
    EditorView view;
    QCOMPARE(view.acceptDrops(), designTool);
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
}

void TestEditorView::pressOnTextStartsCaret()
{
    EditorView view;
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    CSVGDocument* doc = view.document();
    CSVGElementText* text = addText(*doc, L"t", L"Hello", 100, 200);
    doc->UpdateElementBound(text, true);
    edit(*doc, text);
    QVERIFY(doc->IsCaretActive());
    // An id of -1 means that no blink timer runs. Starting an edit makes the caret active but does
    // not start the blink; the press below does.
    QCOMPARE(view.caretTimerId(), -1);

    // A press inside the text under edit keeps its caret and starts the blink.
    const QRectF box = doc->GetViewTransform().mapRect(text->GetRotatedBoundRect());
    // Clears modifiers an earlier test may have left held, so that the press counts as a plain
    // one.
    holdModifiers(&view, Qt::NoModifier);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, box.center().toPoint());
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, box.center().toPoint());
    QVERIFY(view.caretTimerId() != -1);
    // This has to come straight after the press, before the first blink can hide the caret.
    QVERIFY(doc->IsCaretVisible());
    // The blink toggles the caret once the quiet time after the press is over.
    QTRY_VERIFY_WITH_TIMEOUT(!doc->IsCaretVisible(), 3000);
}

// Dragging squares that lie beside and across tile edges shows, at each
// step, after the release, the undo and the redo, what a paint of every
// tile afresh shows.
void TestEditorView::dragShowsWhatAFreshPaintShows()
{
    EditorView view;
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    CSVGDocument* doc = view.document();
    const wchar_t* const fills[] = {L"#e0301e", L"#1e90e0", L"#30b040", L"#8040c0"};
    // Lays out three rows of ten squares, 8 wide at a pitch of 9, which leaves a gap of 1. Square
    // 12, for example, is in column 2 of row 1, at 258, 279. Together they span 240 to 329 by 270
    // to 296, and neighbours in a row differ in colour, so a misplaced strip shows up.
    for (int i = 0; i < 30; ++i)
        addSquare(*doc, doc->GetSvgRoot(), QStringLiteral("s%1").arg(i).toStdWString(), 240.0f + (i % 10) * 9,
                  270.0f + (i / 10) * 9, 8, fills[i % 4]);
    doc->SelectAll();
    // Dropping the cached layer images first forces the next paint to draw everything again, which
    // gives the reference image for the current state of the document.
    const auto fresh = [&view, doc] {
        doc->ClearLayerImageCache();
        return painted(view);
    };
    const QImage before = fresh();
    // The point is given in document coordinates, within the area the squares cover, and mapped to
    // the view, where mouse events are expected.
    const QPoint press = doc->GetViewTransform().map(QPointF(266, 274)).toPoint();
    sendMouse(&view, QEvent::MouseButtonPress, press, Qt::LeftButton);
    // The image itself is not needed. The paint brings the view up to date after the press, so the
    // first move starts from a drawn state, as on screen.
    painted(view);
    QPoint at = press;
    // The steps are relative to the last position: the offsets from the press are (3, 1), (8, 5),
    // (6, 11) and (15, 8). The third turns back to the left and the fourth back up, so areas just
    // uncovered are covered again.
    for (const QPoint& step : {QPoint(3, 1), QPoint(5, 4), QPoint(-2, 6), QPoint(9, -3)}) {
        at += step;
        sendMouse(&view, QEvent::MouseMove, at, Qt::LeftButton);
        // Taken before fresh() runs, because that clears the cache and with it the incremental
        // result under test.
        const QImage shown = painted(view);
        QVERIFY(shown == fresh());
    }
    // Proves that the drag moved something. If nothing moved, all the comparisons in the loop
    // would hold trivially.
    QVERIFY(painted(view) != before);
    sendMouse(&view, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QVERIFY(painted(view) == fresh());
    doc->GetUndoManager()->undo();
    QVERIFY(painted(view) == fresh());
    doc->GetUndoManager()->redo();
    QVERIFY(painted(view) == fresh());
}

FERROW_TEST_MAIN(TestEditorView)
#include "tst_editorview.moc"
