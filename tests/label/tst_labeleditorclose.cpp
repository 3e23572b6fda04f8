#include "testmain.h"

#include "labeleditorfixture.h"

#include <QQuickItem>
#include <QQuickWindow>

using LabelEditorFixture::find;

// Closing the label editor's window with labels on its paper: it asks first,
// as the switch to the cutting mode does, since this version cannot save
// labels. Confirming closes the window, so this is a program of its own.
class TestLabelEditorClose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void closingWithLabelsAsksFirst();

private:
    QQuickWindow* window() const { return LabelEditorFixture::window(); }
    QQuickItem* root() const { return window()->contentItem(); }
    void click(QQuickItem* item);
};

void TestLabelEditorClose::click(QQuickItem* item)
{
    QVERIFY(item);
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

void TestLabelEditorClose::initTestCase()
{
    LabelEditorFixture::start();
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTRY_VERIFY(LabelEditorFixture::paper());
}

void TestLabelEditorClose::cleanupTestCase()
{
    LabelEditorFixture::stop();
}

void TestLabelEditorClose::closingWithLabelsAsksFirst()
{
    CanvasPaper* paper = LabelEditorFixture::paper();
    paper->createShape(0, 100, 100);
    paper->createText(300, 300);
    const int count = paper->itemCount();
    QVERIFY(count >= 2);

    // The title bar's close button asks; Cancel keeps the window and its labels.
    click(find(root(), "closeButton"));
    QQuickItem* question = nullptr;
    QTRY_VERIFY((question = find(root(), "closePromptText")) && question->isVisible());
    QCOMPARE(question->property("text").toString(),
             QStringLiteral("The label editor closes, and the labels of its open tabs are lost: this version cannot save labels."));
    QQuickItem* title = find(root(), "closePromptTitle");
    QVERIFY(title && title->isVisible());
    QCOMPARE(title->property("text").toString(), QStringLiteral("Close the label editor"));
    QVERIFY(window()->isVisible());
    click(find(root(), "closePromptCancel"));
    QTRY_VERIFY(!question->isVisible());
    QVERIFY(window()->isVisible());
    QCOMPARE(paper->itemCount(), count);

    // A close event from outside (the window manager's) asks again;
    // confirming closes the window.
    QVERIFY(!window()->close());
    QTRY_VERIFY(question->isVisible());
    QVERIFY(window()->isVisible());
    QQuickItem* confirm = find(root(), "closePromptConfirm");
    QVERIFY(confirm);
    QCOMPARE(confirm->property("text").toString(), QStringLiteral("Close"));
    click(confirm);
    QTRY_VERIFY(!window()->isVisible());
}

FERROW_TEST_MAIN(TestLabelEditorClose)
#include "tst_labeleditorclose.moc"
