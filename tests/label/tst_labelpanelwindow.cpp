/*
 * Loads the QML property panel into a real, active window and works it with keys, mouse clicks and
 * calls to its QML functions. init() builds a new view and a new CanvasText for each test and
 * hands the text to the panel as its "item"; cleanup() destroys them again. The tests then compare
 * both ends: what the fields and pickers show, and what the text element holds. Changes that
 * arrive through focus, bindings or opening popups are awaited with the QTRY macros.
 */
#include "testmain.h"

#include "canvasqmlregistration.h"
#include "canvastext.h"
#include "colorhistorymanager.h"
#include "common.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <memory>

namespace {

// Searches depth first through the visual children, starting with the item itself, and returns the
// first match. A null item gives null, so a failed search can be passed on.
QQuickItem* find(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* c : item->childItems()) {
        if (QQuickItem* found = find(c, name))
            return found;
    }
    return nullptr;
}

// Follows QObject ownership instead of visual parents, which is how the picker popups are reached:
// a popup is not an item among the panel's visual children.
QObject* findObject(QObject* root, const QString& name)
{
    return root->findChild<QObject*>(name);
}

}

// The property panel in a real window with a real text element.
class TestLabelPanelWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedSizesAreBoundAndCleaned();
    void emptySizeShowsTheItemsSizeAgain();
    void sizeChoiceDuringAnEditKeepsIt();
    void outlineWidthIsRemembered();
    void onePickerSessionAddsOneColour();
    void settingsCardWithNothingSelected();
    void pickersStartWithoutAnItemOrPaper();

private:
    QQuickItem* style() const { return find(m_panel, "textStylePanel"); }
    QQuickItem* sizeField() const { return find(m_panel, "sizeField"); }
    void typeInto(QQuickItem* field, const QString& keys);

    // The view owns the panel, and the text is created under its content item, so the two raw
    // pointers below are valid only as long as this view.
    std::unique_ptr<QQuickView> m_view;
    QQuickItem* m_panel = nullptr;
    CanvasText* m_text = nullptr;
};

// The types and resources have to be in place before init() loads the panel from its qrc address.
void TestLabelPanelWindow::initTestCase()
{
    registerCanvasQmlTypes();
    initLabelEditorResources();
    Common::Instance()->seralizeRecentUsedColorHistory(QString());
}

void TestLabelPanelWindow::init()
{
    m_view = std::make_unique<QQuickView>();
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(300, 900);
    m_view->setSource(QUrl("qrc:/qml/canvas/PropertyPanel.qml"));
    // A qrc source loads at once, so the status is final here; on failure the first QML error
    // becomes the test's message.
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_panel = m_view->rootObject();
    // The text stands directly in the window, without a paper around it.
    m_text = new CanvasText(m_view->contentItem());
    m_panel->setProperty("item", QVariant::fromValue<QObject*>(m_text));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->requestActivate();
    // Key events and active focus need an active window, not just a visible one.
    QVERIFY(QTest::qWaitForWindowActive(static_cast<QWindow*>(m_view.get())));
}

void TestLabelPanelWindow::cleanup()
{
    m_view.reset();
    m_text = nullptr;
}

// Clears the field with Ctrl+A and Backspace, then sends one key at a time, so the field's input
// rules apply as they do for a user. Empty keys leave the field empty. The characters must be
// Latin-1.
void TestLabelPanelWindow::typeInto(QQuickItem* field, const QString& keys)
{
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Backspace);
    for (const QChar c : keys)
        QTest::keyClick(m_view.get(), c.toLatin1());
}

// Typing 241 leaves 24, as the third digit is not taken; typing 007 leaves 7, without the zeros.
// The text element follows in both cases.
void TestLabelPanelWindow::typedSizesAreBoundAndCleaned()
{
    QQuickItem* field = sizeField();
    typeInto(field, "241");
    QCOMPARE(field->property("text").toString(), QStringLiteral("24"));
    QCOMPARE(m_text->fontSize(), 24);
    typeInto(field, "007");
    QCOMPARE(field->property("text").toString(), QStringLiteral("7"));
    QCOMPARE(m_text->fontSize(), 7);
}

void TestLabelPanelWindow::emptySizeShowsTheItemsSizeAgain()
{
    m_text->setFontSize(30);
    QQuickItem* field = sizeField();
    typeInto(field, "");
    // While the field has focus it may stay empty, and the text keeps its size of 30.
    QCOMPARE(field->property("text").toString(), QString());
    field->setFocus(false);
    // Moving the active focus away ends the entry, which brings the 30 back.
    m_panel->forceActiveFocus();
    QTRY_COMPARE(field->property("text").toString(), QStringLiteral("30"));
    QCOMPARE(m_text->fontSize(), 30);
}

void TestLabelPanelWindow::sizeChoiceDuringAnEditKeepsIt()
{
    m_text->beginTextEdit();
    QTRY_VERIFY(m_text->property("isEditing").toBool());
    // Parameters of a QML function without declared types are passed as QVariant, hence the Q_ARG
    // form used throughout.
    QMetaObject::invokeMethod(style(), "pickSize", Q_ARG(QVariant, 72));
    QCOMPARE(m_text->fontSize(), 72);
    QCOMPARE(sizeField()->property("text").toString(), QStringLiteral("72"));
    QVERIFY(m_text->property("isEditing").toBool());
}

// The first switch-on gives 50. After a change to 30, switching off sets 0, and switching on again
// must give 30, not 50.
void TestLabelPanelWindow::outlineWidthIsRemembered()
{
    QQuickItem* panel = style();
    QMetaObject::invokeMethod(panel, "setOutline", Q_ARG(QVariant, true));
    QCOMPARE(m_text->outlineWidth(), 50.0);
    m_text->setOutlineWidth(30);
    QMetaObject::invokeMethod(panel, "setOutline", Q_ARG(QVariant, false));
    QCOMPARE(m_text->outlineWidth(), 0.0);
    QMetaObject::invokeMethod(panel, "setOutline", Q_ARG(QVariant, true));
    QCOMPARE(m_text->outlineWidth(), 30.0);
}

void TestLabelPanelWindow::onePickerSessionAddsOneColour()
{
    auto* history = m_panel->property("history").value<ColorHistoryManager*>();
    QVERIFY(history);
    // The history may hold colours already, so the test counts from here.
    const int before = history->colors().size();
    QQuickItem* box = find(m_panel, "textColorBox");
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
    QObject* picker = findObject(m_panel, "colorPickerPopup");
    QVERIFY(picker);
    QTRY_VERIFY(picker->property("opened").toBool());
    // A drag across the saturation and value field: many colours, applied at once.
    QQuickItem* field = find(qobject_cast<QQuickItem*>(picker->property("contentItem").value<QObject*>()), "svField");
    QVERIFY(field);
    // Mouse events take window coordinates, so a point inside an item is mapped to the scene
    // first.
    const QPoint from = field->mapToScene(QPointF(5, 5)).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(m_view.get(), from + QPoint(i * 15, i * 9));
    // The release is at the last move's position, 10 * 15 and 10 * 9 from the start.
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, from + QPoint(150, 90));
    const QColor chosen = m_text->color();
    QVERIFY(chosen != QColor(Qt::black));
    QMetaObject::invokeMethod(picker, "close");
    QTRY_VERIFY(!picker->property("opened").toBool());
    // Ten moves changed the colour, but the history gains one entry, at its front, and only once
    // the picker has closed.
    QCOMPARE(history->colors().size(), before + 1);
    QCOMPARE(history->colors().first().value<QColor>().rgba(), chosen.rgba());

    // Opening and closing without a change adds nothing (not even the
    // item's own colour).
    m_text->setColor(QColor("#123456"));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
    QTRY_VERIFY(picker->property("opened").toBool());
    QMetaObject::invokeMethod(picker, "close");
    QTRY_VERIFY(!picker->property("opened").toBool());
    QCOMPARE(history->colors().size(), before + 1);
}

// Without an item the settings card takes the place of the text style and the caption.
void TestLabelPanelWindow::settingsCardWithNothingSelected()
{
    m_panel->setProperty("item", QVariant::fromValue<QObject*>(nullptr));
    QVERIFY(find(m_panel, "settingsCard")->isVisible());
    QVERIFY(!find(m_panel, "textStylePanel")->isVisible());
    QVERIFY(!find(m_panel, "itemCaption")->isVisible());
}

// The pickers' starting colours when the panel has no item (the text
// style's picker: black) or no paper (the paper colour: white).
void TestLabelPanelWindow::pickersStartWithoutAnItemOrPaper()
{
    m_panel->setProperty("item", QVariant::fromValue<QObject*>(nullptr));
    QVERIFY(m_panel->property("canvas").value<QObject*>() == nullptr);
    QQuickItem* segment = find(m_panel, "bgColorSegment");
    QVERIFY(segment && segment->isVisible());
    QObject* paperPicker = findObject(m_panel, "paperColorPicker");
    QVERIFY(paperPicker);
    // Red is neither starting colour, so finding white afterwards proves that opening the picker
    // set it.
    paperPicker->setProperty("color", QColor(Qt::red));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint());
    QTRY_VERIFY(paperPicker->property("opened").toBool());
    QCOMPARE(paperPicker->property("color").value<QColor>(), QColor(Qt::white));
    QMetaObject::invokeMethod(paperPicker, "close");
    QTRY_VERIFY(!paperPicker->property("opened").toBool());

    QQuickItem* styles = style();
    QVERIFY(styles);
    QVERIFY(styles->property("item").value<QObject*>() == nullptr);
    // Searched from the style panel, since the paper colour has a picker of its own.
    QObject* textPicker = findObject(styles, "colorPickerPopup");
    QVERIFY(textPicker);
    textPicker->setProperty("color", QColor(Qt::red));
    // The style panel is hidden without an item, so its boxes cannot be clicked; the function is
    // called directly, with a visible item as its second argument.
    QMetaObject::invokeMethod(styles, "openColor", Q_ARG(QVariant, QStringLiteral("outline")),
                              Q_ARG(QVariant, QVariant::fromValue<QObject*>(find(m_panel, "settingsCard"))));
    QTRY_VERIFY(textPicker->property("opened").toBool());
    QCOMPARE(textPicker->property("color").value<QColor>(), QColor(Qt::black));
    QMetaObject::invokeMethod(textPicker, "close");
    QTRY_VERIFY(!textPicker->property("opened").toBool());
}

FERROW_TEST_MAIN(TestLabelPanelWindow)
#include "tst_labelpanelwindow.moc"
