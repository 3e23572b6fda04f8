// Layer rows offscreen: eye button, names, open arrow, renaming; the name
// label; and the row pictures drawn on the thread pool.
#include "itemlabel.h"
#include "klconfigmanager.h"
#include "klpushbutton.h"
#include "layerctrlframeitem.h"
#include "layertesthelpers.h"
#include "layerthumbnail.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using namespace LayerTest;

// Exercises layer rows, their name labels and their thumbnails by building real widgets, poking
// them with events or direct slot calls, and reading back properties, signals and pixels. Each
// test builds its own record through the shared helpers, and most row tests go through one factory
// that loads the record into a fresh row. Pictures are checked in two ways: by calling the
// renderer directly and probing single pixels, or by waiting until a row's icon label receives the
// result from the pool. Tests on behaviour with many cases take their inputs from a paired data
// function. The wide string types are declared here so that recorded signal arguments can be read
// back as values.
Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(QList<std::wstring>)

namespace {

// A row of the given record, laid out at a usable width.
LayerCtrlFrameItem* makeRow(QWidget* parent, const ELEMENT_DATA& record, LayerCtrlFrameItem* parentItem = nullptr,
                            const QString& id = QString())
{
    auto* row = new LayerCtrlFrameItem(parent, parentItem, LayerCtrlFrameItem::ElementRow);
    row->setObjectName(QStringLiteral("ITEM_WIDGET"));
    // An explicit id wins over the record's own one. That lets two rows share one record, as with
    // "m" and "m_child" in openArrowSelectsTheRow. The id is set before the record because
    // setElementData starts a new picture generation, and the renderer takes the id as well as the
    // record.
    row->setItemId(id.isEmpty() ? record.attributes.value(QStringLiteral("id")) : id);
    row->setElementData(record);
    // The type is taken from the record here, so a test that wants a different type has to set it
    // after this function returns.
    row->setElementType(record.type);
    row->setItemName(record.attributes.value(QStringLiteral("name")));
    row->setFixedWidth(300);
    return row;
}

QImage labelImage(LayerCtrlFrameItem* row)
{
    // A label without a pixmap yields a null image of size 0 x 0, so callers can poll this before
    // the first picture has arrived.
    return row->iconLabel()->pixmap(Qt::ReturnByValue).toImage();
}

// The data a path shares with its copies: a QPainterPath holds nothing but
// the pointer to it.
const void* pathData(const QPainterPath& path)
{
    // The cast below is meaningful only while a path is exactly one pointer wide. If the Qt class
    // gains a member, the build stops here instead of the sharing tests comparing unrelated bytes.
    static_assert(sizeof(QPainterPath) == sizeof(void*), "QPainterPath is one pointer");
    // Takes the path by const reference and calls nothing on it, so looking does not detach it.
    // Two equal results mean the paths still share their storage.
    return *reinterpret_cast<const void* const*>(&path);
}

QColor pixel(const QImage& image, int x, int y)
{
    // pixelColor gives the colour with alpha divided out, whatever the image format, so red, green
    // and blue can be compared without regard to a premultiplied format.
    return image.pixelColor(x, y);
}

}

// QtTest runs the private slots in the order they are declared, with initTestCase first. A slot
// named like a test plus "_data" supplies that test's rows, so the two names have to change
// together.
class TestLayerRow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eyeShowsOnHoverAndForHiddenElements();
    void namesComeFromTheRecord_data();
    void namesComeFromTheRecord();
    void openArrowFollowsTheKind_data();
    void openArrowFollowsTheKind();
    void openArrowSelectsTheRow();
    void closingHidesEveryDescendant();
    void renameReportsTheNewName();
    void renameInDesignToolMode_data();
    void renameInDesignToolMode();

    void labelElidesWithTooltip();
    void labelShowsLineFeedAsSpace();
    void labelRefusesForbiddenEditing();
    void returnWithoutChangeReportsEmptyText();
    void labelDestroyedWhileEditingReportsNothing();

    void pictureFitFactor_data();
    void pictureFitFactor();
    void lineIsGrownBeforeScaling();
    void pictureStyles_data();
    void pictureStyles();
    void flattenAndImagePictures();
    void rowShowsItsPictureWhenReady();
    void stalePictureNeverReplacesNewer();
    void pictureCopyHasPathsOfItsOwn_data();
    void pictureCopyHasPathsOfItsOwn();
    void warnBoxKeepsHundredths_data();
    void warnBoxKeepsHundredths();
};

void TestLayerRow::initTestCase()
{
    // QSignalSpy stores arguments as QVariant and needs their types known at run time. Without
    // these two calls the wide string arguments of sig_updateLayer could not be recorded in
    // renameReportsTheNewName.
    qRegisterMetaType<std::wstring>();
    qRegisterMetaType<QList<std::wstring>>();
}

void TestLayerRow::eyeShowsOnHoverAndForHiddenElements()
{
    QWidget host;
    LayerCtrlFrameItem* row = makeRow(&host, shape(QStringLiteral("a")));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // isHidden() reads the button's own flag, not whether it is on screen, so the result does not
    // depend on the parents being shown.
    QVERIFY(row->visibleButton()->isHidden());
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once, so the effect can be checked on the next line and no real
    // pointer is needed.
    QApplication::sendEvent(row, &enter);
    QVERIFY(!row->visibleButton()->isHidden());
    QCOMPARE(row->property("hover").toString(), QStringLiteral("true"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    QVERIFY(row->visibleButton()->isHidden());

    LayerCtrlFrameItem* hiddenRow = makeRow(&host, hidden(shape(QStringLiteral("h"))));
    // For a hidden element the eye has to stay without any hover. The leave event sent below would
    // take it away if the row looked only at the pointer.
    hiddenRow->setItemVisible(false);
    QVERIFY(!hiddenRow->visibleButton()->isHidden());
    QApplication::sendEvent(hiddenRow, &leave);
    QVERIFY(!hiddenRow->visibleButton()->isHidden());
    QVERIFY(!hiddenRow->isItemVisible());

    // The eye of a visible row flips it and reports the new state.
    QSignalSpy visible(row, &LayerCtrlFrameItem::sig_itemVisible);
    row->slot_visibleClicked();
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.at(0).at(1).toBool(), false);
}

void TestLayerRow::namesComeFromTheRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<QString>("nameAttribute");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("editable");
    QTest::newRow("path") << 72 << -1 << "Star" << "Star" << true;
    QTest::newRow("text with a name") << 85 << -1 << "Title" << "Title" << true;
    // The expected "H" is the first character of "Hello", which the test sets as the item name
    // before the record with the empty name attribute arrives.
    QTest::newRow("text without a name keeps one character") << 85 << -1 << "" << "H" << true;
    // The merge type overrides the name attribute here: the label shows a fixed text instead of
    // "Merge" and cannot be edited.
    QTest::newRow("print-then-cut row") << 72 << 7 << "Merge" << "cut_PrintThenCut" << false;
}

void TestLayerRow::namesComeFromTheRecord()
{
    QFETCH(int, type);
    QFETCH(int, mergeType);
    QFETCH(QString, nameAttribute);
    QFETCH(QString, shown);
    QFETCH(bool, editable);
    QWidget host;
    ELEMENT_DATA record = shape(QStringLiteral("n"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), qint16(type));
    record.mergeType = mergeType;
    LayerCtrlFrameItem* row = makeRow(&host, record);
    // This name is in place before updateElement, so the test sees what an update does to a row
    // that already has a name, and not only how a new row is filled.
    row->setItemName(QStringLiteral("Hello"));
    record.attributes.insert(QStringLiteral("name"), nameAttribute);
    row->updateElement(record);
    // The fixed text goes through the same translation context as the row class. With no catalogue
    // loaded, translate returns the key itself, so the comparison holds either way.
    const QString expected = shown == QLatin1String("cut_PrintThenCut")
                                 ? QCoreApplication::translate("LayerCtrlFrameItem", "cut_PrintThenCut")
                                 : shown;
    QCOMPARE(row->nameLabel()->name(), expected);
    QCOMPARE(row->nameLabel()->isEditable(), editable);
}

void TestLayerRow::openArrowFollowsTheKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<bool>("open");
    QTest::newRow("group") << 60 << -1 << true;
    QTest::newRow("distortion") << 98 << -1 << true;
    // For type 97 the merge type decides: 2 and 7 give an arrow, 1 and 8 do not. The other rows
    // carry merge type -1 and differ by element type alone.
    QTest::newRow("unify merge") << 97 << 2 << true;
    QTest::newRow("flatten merge") << 97 << 7 << true;
    QTest::newRow("merge type 1") << 97 << 1 << false;
    QTest::newRow("merge type 8") << 97 << 8 << false;
    QTest::newRow("path") << 72 << -1 << false;
}

void TestLayerRow::openArrowFollowsTheKind()
{
    QFETCH(int, type);
    QFETCH(int, mergeType);
    QFETCH(bool, open);
    QWidget host;
    // The container has no children, so the arrow is shown to depend on the kind of element and
    // not on whether there is anything to unfold.
    ELEMENT_DATA record = container(QStringLiteral("c"), qint16(type), mergeType, {});
    LayerCtrlFrameItem* row = makeRow(&host, record);
    QCOMPARE(row->openButton()->isEnabled(), open);
    QCOMPARE(row->openButton()->icon().isNull(), !open);
}

void TestLayerRow::openArrowSelectsTheRow()
{
    QWidget host;
    LayerCtrlFrameItem* groupRow = makeRow(&host, group(QStringLiteral("g"), {shape(QStringLiteral("x"))}));
    LayerCtrlFrameItem* child = makeRow(&host, shape(QStringLiteral("x")), groupRow);
    // The parent passed to makeRow is the child's view of the relation; this call gives the group
    // its side. The "child_true" check below relies on the group reaching its child.
    groupRow->appendChildItem(child);
    QSignalSpy clicked(groupRow, &LayerCtrlFrameItem::signalOnClickedItem);
    QSignalSpy opened(groupRow, &LayerCtrlFrameItem::sig_openChange);
    groupRow->slot_openClicked();
    QCOMPARE(opened.count(), 1);
    // A new row starts open, so the first click on the arrow reports false, meaning closed.
    QCOMPARE(opened.at(0).at(1).toBool(), false);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("g"));
    QCOMPARE(groupRow->property("checked").toString(), QStringLiteral("true"));
    // Selecting a row marks its children with a value of their own, distinct from the "true" of
    // the selected row. The property holds strings, not booleans.
    QCOMPARE(child->property("checked").toString(), QStringLiteral("child_true"));
    // A selected row is not selected again.
    groupRow->slot_openClicked();
    QCOMPARE(clicked.count(), 1);

    // The printed part of a flatten merge reports the merge.
    const ELEMENT_DATA merge = container(QStringLiteral("m"), 97, 7, {shape(QStringLiteral("m1"))});
    LayerCtrlFrameItem* mergeRow = makeRow(&host, merge);
    LayerCtrlFrameItem* printed = makeRow(&host, merge, mergeRow, QStringLiteral("m_child"));
    // makeRow has just given this row the merge's type 97, so it is changed afterwards. The row
    // still holds the merge's whole record, under the id "m_child", yet the click must report "m".
    printed->setElementType(72);
    QSignalSpy printedClicked(printed, &LayerCtrlFrameItem::signalOnClickedItem);
    printed->slot_openClicked();
    QCOMPARE(printedClicked.count(), 1);
    QCOMPARE(printedClicked.at(0).at(1).toString(), QStringLiteral("m"));
}

void TestLayerRow::closingHidesEveryDescendant()
{
    QWidget host;
    LayerCtrlFrameItem* top = makeRow(&host, group(QStringLiteral("g"), {}));
    LayerCtrlFrameItem* inner = makeRow(&host, group(QStringLiteral("h"), {}), top);
    LayerCtrlFrameItem* leaf = makeRow(&host, shape(QStringLiteral("x")), inner);
    top->appendChildItem(inner);
    inner->appendChildItem(leaf);
    host.show();
    // The inner group is closed before the outer one. When the outer one opens again, the leaf
    // must come back although the inner group was not toggled a second time.
    inner->toggleOpen();
    top->toggleOpen();
    QVERIFY(inner->isHidden() && leaf->isHidden());
    top->toggleOpen();
    QVERIFY(!inner->isHidden());
    QVERIFY(!leaf->isHidden());   // also under the closed child
}

void TestLayerRow::renameReportsTheNewName()
{
    QWidget host;
    LayerCtrlFrameItem* row = makeRow(&host, shape(QStringLiteral("r")));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy update(row, &LayerCtrlFrameItem::sig_updateLayer);
    QSignalSpy renamed(row, &LayerCtrlFrameItem::sig_updateLayerName);
    row->startRename();
    QLineEdit* editor = row->nameLabel()->editor();
    QVERIFY(!editor->isHidden());
    // setText replaces the whole old name, and Return commits it. One commit yields one
    // sig_updateLayer and one sig_updateLayerName, and also updates the name held by the row and
    // the one in its record.
    editor->setText(QStringLiteral("Fresh"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(update.count(), 1);
    // The arguments are a list of element ids, the attribute's key and its new value, so a rename
    // is reported as a change of the "name" attribute of element "r".
    QCOMPARE(update.at(0).at(0).value<QList<std::wstring>>(), QList<std::wstring>{L"r"});
    QCOMPARE(update.at(0).at(1).value<std::wstring>(), std::wstring(L"name"));
    QCOMPARE(update.at(0).at(2).value<std::wstring>(), std::wstring(L"Fresh"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(row->itemName(), QStringLiteral("Fresh"));
    QCOMPARE(row->elementData().attributes.value(QStringLiteral("name")), QStringLiteral("Fresh"));
}

void TestLayerRow::renameInDesignToolMode_data()
{
    QTest::addColumn<bool>("designTool");
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reported");
    // Three conditions must hold together for the report: the mode is on, the name contains a
    // dash, and the element has no merge type. Each of the other rows breaks exactly one of them.
    QTest::newRow("design tool, dash") << true << -1 << "A-1" << true;
    QTest::newRow("design tool, no dash") << true << -1 << "A1" << false;
    QTest::newRow("design tool, merge") << true << 2 << "A-1" << false;
    QTest::newRow("normal mode") << false << -1 << "A-1" << false;
}

void TestLayerRow::renameInDesignToolMode()
{
    QFETCH(bool, designTool);
    QFETCH(int, mergeType);
    QFETCH(QString, name);
    QFETCH(bool, reported);
    // The configuration object is shared by the whole process. Each data row writes the setting
    // before it builds its widgets, so no row depends on the one before it, and the last line puts
    // it back to false for later tests.
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), designTool);
    QWidget host;
    ELEMENT_DATA record = shape(QStringLiteral("d"));
    record.mergeType = mergeType;
    LayerCtrlFrameItem* row = makeRow(&host, record);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy changed(row, &LayerCtrlFrameItem::sig_changeLayerName);
    row->startRename();
    row->nameLabel()->editor()->setText(name);
    QTest::keyClick(row->nameLabel()->editor(), Qt::Key_Return);
    // Only sig_changeLayerName depends on the mode; the ordinary rename signals are not looked at
    // here.
    QCOMPARE(changed.count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(changed.at(0).at(0).toString(), name);
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
}

// --- the name label -----------------------------------------------------------------------------

void TestLayerRow::labelElidesWithTooltip()
{
    ItemLabel label(QString(), 0);
    label.resize(80, 25);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const QString longName = QStringLiteral("A very long element name that does not fit");
    label.setName(longName);
    // 0x2026 is the single ellipsis character, not three dots. The button's text is shortened to
    // fit 80 pixels, while the full name moves to the tooltip.
    QVERIFY(label.nameButton()->text().endsWith(QChar(0x2026)));
    QCOMPARE(label.nameButton()->toolTipInfo(), longName);
    label.setName(QStringLiteral("Ab"));
    QCOMPARE(label.nameButton()->text(), QStringLiteral("Ab"));
    // A name that fits must also clear the tooltip left by the long one before it, or the button
    // would keep showing the old name on hover.
    QVERIFY(label.nameButton()->toolTipInfo().isEmpty());
}

void TestLayerRow::labelShowsLineFeedAsSpace()
{
    ItemLabel label(QString(), 0);
    label.resize(300, 25);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.setName(QStringLiteral("two\nlines"));
    QCOMPARE(label.nameButton()->text(), QStringLiteral("two lines"));
    // Only the shown text is changed. The name keeps its line feed, so reading it back and storing
    // it loses nothing.
    QCOMPARE(label.name(), QStringLiteral("two\nlines"));
}

void TestLayerRow::labelRefusesForbiddenEditing()
{
    // Each pass has one reason to refuse: first an element row with editing switched off, then a
    // colour row with editing switched on. Either reason alone has to keep the editor closed and
    // the selection signal silent.
    for (const bool colourRow : {false, true}) {
        ItemLabel label(QStringLiteral("Name"), colourRow ? 1 : 0);
        label.resize(200, 25);
        label.setEditable(colourRow);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy select(&label, &ItemLabel::sig_selectItem);
        QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(label.editor()->isHidden());
        QVERIFY(!label.nameButton()->isHidden());
        QCOMPARE(select.count(), 0);
    }
    // An editable element row's label opens its editor and asks to select the row.
    ItemLabel label(QStringLiteral("Name"), 0);
    label.resize(200, 25);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy select(&label, &ItemLabel::sig_selectItem);
    QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(!label.editor()->isHidden());
    QCOMPARE(label.editor()->text(), QStringLiteral("Name"));
    // A double click also delivers ordinary press and release events, so the label may ask for
    // selection more than once. The test therefore fixes only the minimum.
    QVERIFY(select.count() >= 1);
}

void TestLayerRow::returnWithoutChangeReportsEmptyText()
{
    ItemLabel label(QStringLiteral("Same"), 0);
    label.resize(200, 25);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy changed(&label, &ItemLabel::sig_nameChange);
    label.startEdit();
    QTest::keyClick(label.editor(), Qt::Key_Return);
    // Ending an edit is reported even when nothing changed. The empty text tells a receiver that
    // there is no new name, so it must not be taken as a request to clear the name.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString());
    QVERIFY(label.editor()->isHidden());
    QCOMPARE(label.editor()->maxLength(), 250);
}

// The editor loses its focus while the label goes; that end of an edit
// belongs to no label any more and is not reported.
void TestLayerRow::labelDestroyedWhileEditingReportsNothing()
{
    auto* label = new ItemLabel(QStringLiteral("Old"), 0);
    label->resize(200, 25);
    label->show();
    // Waits for an active window, not just an exposed one, because keyboard focus is given only in
    // the active window and the next steps need the editor to hold it.
    QVERIFY(QTest::qWaitForWindowActive(label));
    label->startEdit();
    QTRY_VERIFY(label->editor()->hasFocus());
    QTest::keyClicks(label->editor(), QStringLiteral("New"));
    // The spy is attached after the typing, so it counts only what the deletion itself emits. The
    // text already differs from "Old", so a reported end of edit would carry a real change.
    QSignalSpy changed(label, &ItemLabel::sig_nameChange);
    QSignalSpy gone(label, &QObject::destroyed);
    delete label;
    // Confirms that the label was really destroyed while its signals were being watched, which
    // gives the zero below its meaning.
    QCOMPARE(gone.count(), 1);
    QCOMPARE(changed.count(), 0);
}

// --- pictures -----------------------------------------------------------------------------------

void TestLayerRow::pictureFitFactor_data()
{
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<double>("factor");
    // The longer side is fitted to 28: 28 / 10 = 2.8, 28 / 56 = 0.5 and 28 / 70 = 0.4. A small
    // square is the exception and stays at 1, and an empty box also gives 1 instead of dividing by
    // zero.
    QTest::newRow("square under 28 keeps its size") << QSizeF(10, 10) << 1.0;
    QTest::newRow("oblong under 28 grows") << QSizeF(10, 5) << 2.8;
    QTest::newRow("large square shrinks") << QSizeF(56, 56) << 0.5;
    QTest::newRow("large oblong shrinks by its longer side") << QSizeF(20, 70) << 0.4;
    QTest::newRow("empty box") << QSizeF(0, 0) << 1.0;
}

void TestLayerRow::pictureFitFactor()
{
    QFETCH(QSizeF, box);
    QFETCH(double, factor);
    // QCOMPARE compares doubles with a tolerance, so factors such as 2.8 and 0.4 need not match to
    // the last bit.
    QCOMPARE(layerthumbnail::fitFactor(box), factor);
}

void TestLayerRow::lineIsGrownBeforeScaling()
{
    // A horizontal 10-unit line: 10 added above and below make the box
    // 10 x 20, so the factor is 1.4 and the line spans x 7 to 21.
    ELEMENT_DATA line = shape(QStringLiteral("l"), QRectF(), QStringLiteral("_ct_jc"), 65);
    line.path = QPainterPath(QPointF(0, 0));
    line.path.lineTo(10, 0);
    line.attributes.insert(QStringLiteral("x1"), QStringLiteral("0"));
    line.attributes.insert(QStringLiteral("y1"), QStringLiteral("0"));
    line.attributes.insert(QStringLiteral("x2"), QStringLiteral("10"));
    line.attributes.insert(QStringLiteral("y2"), QStringLiteral("0"));
    const QImage picture = layerthumbnail::renderLayerThumbnailImage(line, QStringLiteral("l"));
    QCOMPARE(picture.size(), QSize(28, 28));
    QVERIFY(pixel(picture, 14, 14).alpha() > 100);
    // Columns 3 and 25 lie outside the span of 7 to 21. If the flat 10 x 0 box were scaled without
    // growing, the factor would be 2.8 and the line would run from 0 to 28, painting both columns.
    QCOMPARE(pixel(picture, 3, 14).alpha(), 0);
    QCOMPARE(pixel(picture, 25, 14).alpha(), 0);

    // A vertical path shape likewise, grown sideways.
    ELEMENT_DATA upright = shape(QStringLiteral("v"), QRectF());
    upright.path = QPainterPath(QPointF(0, 0));
    upright.path.lineTo(0, 10);
    // This shape carries no x1 to y2 attributes, only the path and this kind. The grown box is 20
    // x 10, the factor again 1.4, and the line runs from y 7 to 21, which leaves row 3 empty.
    upright.lineKind = 1;
    const QImage tall = layerthumbnail::renderLayerThumbnailImage(upright, QStringLiteral("v"));
    QVERIFY(pixel(tall, 14, 14).alpha() > 100);
    QCOMPARE(pixel(tall, 14, 3).alpha(), 0);
}

void TestLayerRow::pictureStyles_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("centreAlpha");   // -1: any above 200
    QTest::newRow("plain cut filled") << "_ct_jc" << false << -1;
    // 77 of 255 is about 30 percent opacity, applied to a fill that is otherwise nearly or fully
    // opaque. The test allows a difference of 2 for rounding.
    QTest::newRow("hidden plain cut faded") << "_ct_jc" << true << 77;
    QTest::newRow("hole not filled") << "_ct_ck" << false << 0;
    QTest::newRow("pen not filled") << "_ct_hb" << false << 0;
}

void TestLayerRow::pictureStyles()
{
    QFETCH(QString, ctype);
    QFETCH(bool, hidden);
    QFETCH(int, centreAlpha);
    // A 10 x 5 box becomes 28 x 14, centred: rows 7 to 21.
    ELEMENT_DATA record = shape(QStringLiteral("s"), QRectF(0, 0, 10, 5), ctype);
    // The fetched flag hides the helper function of the same name, so the helper has to be called
    // with its namespace.
    if (hidden)
        record = LayerTest::hidden(record);
    const QImage picture = layerthumbnail::renderLayerThumbnailImage(record, QStringLiteral("s"));
    const QColor centre = pixel(picture, 14, 14);
    if (centreAlpha < 0) {
        QVERIFY(centre.alpha() > 200);
        QCOMPARE(centre.blue(), 255);
    } else {
        QVERIFY2(qAbs(centre.alpha() - centreAlpha) <= 2, qPrintable(QString::number(centre.alpha())));
    }
    QCOMPARE(pixel(picture, 14, 2).alpha(), 0);   // above the scaled box
    // The outline at the top edge: black for cut types, faded when hidden.
    const QColor edge = pixel(picture, 14, 7);
    // The hole type is left out because its outline is dashed: column 14 may fall into a gap. The
    // scan along the whole edge further down covers that case.
    if (ctype != QLatin1String("_ct_ck"))
        QVERIFY(edge.alpha() > 0);
    if (ctype == QLatin1String("_ct_jc") && !hidden)
        QVERIFY(edge.red() < 60 && edge.green() < 60);
    if (ctype == QLatin1String("_ct_ck")) {
        // Dashes: some pixels of the top edge are empty.
        int gaps = 0;
        int dashes = 0;
        // Columns 0 and 27 are skipped to stay clear of the corners. Pixels with an alpha from 30
        // to 100 count as neither gap nor dash, so smoothed dash ends do not decide the result.
        for (int x = 1; x < 27; ++x) {
            gaps += pixel(picture, x, 7).alpha() < 30 ? 1 : 0;
            dashes += pixel(picture, x, 7).alpha() > 100 ? 1 : 0;
        }
        QVERIFY(gaps > 0);
        QVERIFY(dashes > 0);
    }
}

void TestLayerRow::flattenAndImagePictures()
{
    const ELEMENT_DATA merge = container(QStringLiteral("m"), 97, 7,
                                         {shape(QStringLiteral("m1"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"))});
    // The id chooses the picture of a flatten merge: its own id gives the fixed icon, while
    // "m_child" draws the leaves. The record is the same in both calls.
    const QImage own = layerthumbnail::renderLayerThumbnailImage(merge, QStringLiteral("m"));
    QCOMPARE(own, QImage(QStringLiteral(":/images/Layer_icon/flat.png")));
    const QImage printed = layerthumbnail::renderLayerThumbnailImage(merge, QStringLiteral("m_child"));
    QCOMPARE(printed.size(), QSize(28, 28));
    QVERIFY(pixel(printed, 14, 14).alpha() > 200);   // the leaf's fill

    ELEMENT_DATA image = shape(QStringLiteral("i"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_pc"), 64);
    image.sourceImage = QImage(10, 10, QImage::Format_ARGB32);
    image.sourceImage.fill(Qt::red);
    const QImage drawn = layerthumbnail::renderLayerThumbnailImage(image, QStringLiteral("i"));
    QCOMPARE(pixel(drawn, 14, 14), QColor(Qt::red));
    // A 10 x 10 picture keeps factor 1 and sits centred from 9 to 19, so (3, 3) is outside it.
    QCOMPARE(pixel(drawn, 3, 3).alpha(), 0);
    // A transform moves the picture: 5 units right is 5 pixels at factor 1.
    image.attributes.insert(QStringLiteral("transform"), QStringLiteral("translate(5,0)"));
    // Moved by 5, the picture covers columns 14 to 24. Column 11 was inside before and is now
    // empty, and column 21 was outside and is now red. The shift would vanish if the picture were
    // centred again after the transform.
    const QImage moved = layerthumbnail::renderLayerThumbnailImage(image, QStringLiteral("i"));
    QCOMPARE(pixel(moved, 11, 14).alpha(), 0);
    QCOMPARE(pixel(moved, 21, 14), QColor(Qt::red));
}

void TestLayerRow::rowShowsItsPictureWhenReady()
{
    QWidget host;
    LayerCtrlFrameItem* row = makeRow(&host, shape(QStringLiteral("p"), QRectF(0, 0, 10, 5)));
    // The picture is drawn on a pool thread and reaches the label through the event loop. QTRY
    // keeps that loop running and reads the label afresh on each attempt.
    QTRY_COMPARE(labelImage(row).size(), QSize(28, 28));
    QTRY_COMPARE(pixel(labelImage(row), 14, 14).blue(), 255);
}

void TestLayerRow::stalePictureNeverReplacesNewer()
{
    QWidget host;
    // A slow first picture (a long dashed outline) and a quick second one.
    ELEMENT_DATA slow = shape(QStringLiteral("s"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_ck"));
    QPainterPath busy;
    // 40000 connected segments make the dashed outline costly to draw, which gives the second,
    // simple picture a chance to finish first.
    for (int i = 0; i < 40000; ++i)
        busy.lineTo(i % 200, (i * 7) % 100);
    slow.path = busy;
    ELEMENT_DATA quick = shape(QStringLiteral("s"), QRectF(0, 0, 10, 10));
    // Both records use the id "s", so only the generation number tells their pictures apart. The
    // green fill identifies the newer one.
    quick.brush = QBrush(Qt::green);
    LayerCtrlFrameItem* row = makeRow(&host, slow);
    const quint64 first = row->thumbnailGeneration();
    row->setElementData(quick);
    QVERIFY(row->thumbnailGeneration() > first);
    // The pool being idle means only that the drawing is finished. The results may still wait as
    // events for this thread, hence the polling and the extra event passes below.
    QThreadPool::globalInstance()->waitForDone();
    QTRY_COMPARE(pixel(labelImage(row), 14, 14).green(), 255);
    // Every result has been delivered; the newest picture stays.
    QCoreApplication::processEvents();
    // A second pass picks up events that were posted while the first one was running.
    QCoreApplication::processEvents();
    QCOMPARE(pixel(labelImage(row), 14, 14).green(), 255);
}

void TestLayerRow::pictureCopyHasPathsOfItsOwn_data()
{
    QTest::addColumn<ELEMENT_DATA>("record");
    // Whether the picture reads the record's own outline, and the leaves'.
    QTest::addColumn<bool>("ownRead");
    QTest::addColumn<bool>("leavesRead");
    ELEMENT_DATA child = shape(QStringLiteral("c"), QRectF(0, 0, 10, 5));
    // The default fill rule is odd-even, so a copy rebuilt from the path's elements alone would
    // lose this one. The fillRule comparisons in the test depend on it.
    child.path.setFillRule(Qt::WindingFill);
    // A group inside the container puts a leaf two levels down, so copying only the direct
    // children's paths would not pass.
    const ELEMENT_DATA inner = group(QStringLiteral("i"), {child});
    QTest::newRow("shape") << child << true << false;
    // Shown by their kind's icon.
    QTest::newRow("group") << group(QStringLiteral("g"), {child, inner}) << false << false;
    QTest::newRow("distortion") << container(QStringLiteral("d"), 98, -1, {child}) << false << false;
    QTest::newRow("attach merge") << container(QStringLiteral("a"), 97, 6, {child}) << false << false;
    // Its own row shows an icon, its child row draws the leaves.
    QTest::newRow("flatten merge") << container(QStringLiteral("f"), 97, 7, {child, inner}) << true << true;
    QTest::newRow("merge of another kind") << container(QStringLiteral("m"), 97, 2, {child}) << true << false;
}

void TestLayerRow::pictureCopyHasPathsOfItsOwn()
{
    QFETCH(ELEMENT_DATA, record);
    QFETCH(bool, ownRead);
    QFETCH(bool, leavesRead);
    // An empty path holds no data to share.
    const auto apart = [](const QPainterPath& made, const QPainterPath& from) {
        return from.elementCount() == 0 || pathData(made) != pathData(from);
    };
    const auto shared = [](const QPainterPath& made, const QPainterPath& from) {
        return pathData(made) == pathData(from);
    };
    const ELEMENT_DATA copy = layerthumbnail::withOwnPaths(record);
    const ELEMENT_DATA plain = record;
    // A control for the measurement: a plain copy of the record shares its path. If this failed,
    // different pointers further down would prove nothing.
    QCOMPARE(pathData(plain.path), pathData(record.path));
    // Equal paths, each in storage of its own where the picture reads them
    // (and shared where it does not: a big group's were copied for nothing).
    QCOMPARE(copy.path, record.path);
    QVERIFY(ownRead ? apart(copy.path, record.path) : shared(copy.path, record.path));
    QVERIFY(ownRead ? apart(copy.outlinePath, record.outlinePath) : shared(copy.outlinePath, record.outlinePath));
    QCOMPARE(copy.path.fillRule(), record.path.fillRule());
    QCOMPARE(copy.children.size(), record.children.size());
    // Walks both trees side by side with a stack of its own instead of recursion. The pairs point
    // into the child lists, so neither record may change during the walk; at() reads without
    // detaching a list, which could move its elements.
    std::vector<std::pair<const ELEMENT_DATA*, const ELEMENT_DATA*>> below;
    for (int i = 0; i < record.children.size(); ++i)
        below.push_back({&copy.children.at(i), &record.children.at(i)});
    while (!below.empty()) {
        const auto [made, from] = below.back();
        below.pop_back();
        QCOMPARE(made->path, from->path);
        QCOMPARE(made->path.fillRule(), from->path.fillRule());
        QCOMPARE(made->outlinePath, from->outlinePath);
        QVERIFY(leavesRead ? apart(made->path, from->path) : shared(made->path, from->path));
        QVERIFY(leavesRead ? apart(made->outlinePath, from->outlinePath)
                           : shared(made->outlinePath, from->outlinePath));
        QCOMPARE(made->children.size(), from->children.size());
        for (int i = 0; i < from->children.size(); ++i)
            below.push_back({&made->children.at(i), &from->children.at(i)});
    }
    QCOMPARE(copy.path.boundingRect(), record.path.boundingRect());
    // A record with no path and no children must pass through as well.
    QVERIFY(layerthumbnail::withOwnPaths(ELEMENT_DATA()).path.isEmpty());
}

void TestLayerRow::warnBoxKeepsHundredths_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRectF>("kept");
    QTest::newRow("no box") << QRectF() << QRectF();
    QTest::newRow("no size, placed") << QRectF(3.5, -4, 0, 0) << QRectF(3.5, -4, 0, 0);
    // Only the size is rounded to two decimals: 1.234 becomes 1.23 and 5.678 becomes 5.68. The
    // position is kept as given.
    QTest::newRow("rounded") << QRectF(1, 2, 1.234, 5.678) << QRectF(1, 2, 1.23, 5.68);
    QTest::newRow("width under a hundredth") << QRectF(0, 0, 0.004, 0) << QRectF(0, 0, 0, 0);
    // The value lies just above the halfway point, so the result 2.01 does not hang on how 2.005
    // is stored in binary.
    QTest::newRow("height only") << QRectF(7, 8, 0, 2.005001) << QRectF(7, 8, 0, 2.01);
    // Negative sizes are rounded to the nearest hundredth too, not cut off: -1.239 becomes -1.24,
    // and -0.001 becomes 0.
    QTest::newRow("negative size") << QRectF(0, 0, -1.239, -0.001) << QRectF(0, 0, -1.24, 0);
}

void TestLayerRow::warnBoxKeepsHundredths()
{
    QFETCH(QRectF, box);
    QFETCH(QRectF, kept);
    LayerCtrlFrameItem row(nullptr, nullptr, LayerCtrlFrameItem::ElementRow);
    // A box with no zero in it goes in first. If the setter skipped null or empty boxes, the nines
    // would remain and the first rows would fail.
    row.setWarnRect(QRectF(9, 9, 9, 9));
    row.setWarnRect(box);
    QCOMPARE(row.warnRect().topLeft(), kept.topLeft());
    QCOMPARE(row.warnRect().width(), kept.width());
    QCOMPARE(row.warnRect().height(), kept.height());
}

FERROW_TEST_MAIN(TestLayerRow)
#include "tst_layerrow.moc"
