// The editor view: the zoom widget (steps, limits, the percent text, its
// place in the corner), the wheel path, scrolling and the caret blink.

#include "testmain.h"

#include "editfixtures.h"
#include "editorview.h"
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace editfixtures;

namespace {

QPushButton* zoomButton(EditorView& view, const char* name)
{
    return view.scaleWidget()->findChild<QPushButton*>(QString::fromLatin1(name));
}

void release(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestEditorView : public QObject
{
    Q_OBJECT

private slots:
    void zoomWidgetShape();
    void zoomButtonSteps_data();
    void zoomButtonSteps();
    void zoomScaleText_data();
    void zoomScaleText();
    void scaleWidgetPinned_data();
    void scaleWidgetPinned();
};

void TestEditorView::zoomWidgetShape()
{
    EditorView view;
    QFrame* frame = view.scaleWidget();
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("SCALE_WIDGET"));
    QCOMPARE(frame->size(), QSize(120, 36));
    QCOMPARE(frame->parentWidget(), &view);
    const auto buttons = frame->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(0)->objectName(), QStringLiteral("ZOOMOUT_PB"));
    QCOMPARE(buttons.at(1)->objectName(), QStringLiteral("SCALE_PB"));
    QCOMPARE(buttons.at(2)->objectName(), QStringLiteral("ZOOMIN_PB"));
    QCOMPARE(view.scaleButton()->text(), QStringLiteral("100%"));
    QCOMPARE(view.scaleButton()->property("scale").toInt(), 100);
    QCOMPARE(view.scaleButton()->font().pixelSize(), 20);
}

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
    QCOMPARE(view.scaleButton()->property("scale").toInt(), start);
    const float before = doc->GetScale();

    QSignalSpy toolbar(doc, &CSVGDocument::sig_toolBarChange);
    QSignalSpy zoomed(doc, &CSVGDocument::sig_ZoomScale);
    release(zoomButton(view, button.toLatin1().constData()));

    QCOMPARE(view.scaleButton()->property("scale").toInt(), expected);
    QCOMPARE(view.scaleButton()->text(), QStringLiteral("%1%").arg(expected));
    QCOMPARE(qRound(doc->GetScale() * 100), expected);
    QCOMPARE(zoomed.count(), zooms ? 1 : 0);
    // A step that zooms asks for the toolbar state; a step at a limit stops early.
    QCOMPARE(toolbar.count(), zooms ? 1 : 0);
    if (!zooms)
        QCOMPARE(doc->GetScale(), before);
}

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
    QVERIFY(qAbs(view.scaleButton()->property("scale").toFloat() - property) < 0.01f);
    QCOMPARE(shown.count(), 1);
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
    view.resize(size);
    QTRY_COMPARE(view.size(), size);
    const QRect g = view.scaleWidget()->geometry();
    QCOMPARE(g.left(), 35);
    QCOMPARE(view.height() - g.bottom() - 1, 15);
    QCOMPARE(g.size(), QSize(120, 36));
    // The document draws at the view's size.
    QCOMPARE(view.document()->GetViewWidth(), size.width());
    QCOMPARE(view.document()->GetViewHeight(), size.height());
}

FERROW_TEST_MAIN(TestEditorView)
#include "tst_editorview.moc"
