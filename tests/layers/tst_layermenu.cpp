// The layer panel's merge menu, its colour page and a row's warning: the
// message a row composes, and the card that shows it inside the panel.
#include "dll_dialog.h"
#include "itemwarnframe.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "layertesthelpers.h"
#include "testmain.h"

#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using namespace LayerTest;

// Tests the merge menu, the colour page and the warnings of layer rows by driving real panels and
// rows and comparing what they show or send. Helpers keep the tests short: hashOf and orderedFills
// build input from words, and warningOf turns a signal into a struct. The colour page is compared
// with ColourPageModel, which gets the same additions and removals in the same order. Warnings are
// followed in two stages, first the message a row composes for given mats, then the card that
// displays it. Mats, family and unit are set outside the panel, so init restores them before each
// test.
Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(CUTSIZE)

namespace {

// Design units per centimetre. Warning rectangles and CUTSIZE values use these units, while mat
// and paper sizes are given in centimetres: 40 cm is 40 * 28.35 = 1134 units.
constexpr double kCm = 28.35;
const char* const kMergeKeys[] = {"weld", "unified", "sub", "intersect", "difference", "merge_undo", "merge_merge"};

// A missing key and a key of 0 give different hashes, and the menu tests depend on that
// difference. merge_undo_type is stored as a number; any other key is true only for 1. Each word
// needs its "=", since the part after it is always read.
QVariantHash hashOf(const QString& text)
{
    // "key=1 key=0 merge_undo_type=3 ..."
    QVariantHash hash;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        if (parts.at(0) == QLatin1String("merge_undo_type"))
            hash.insert(parts.at(0), parts.at(1).toInt());
        else
            hash.insert(parts.at(0), parts.at(1) == QLatin1String("1"));
    }
    return hash;
}

// Looks the key up in the class's own translation context, so comparisons hold in whichever
// language is loaded. Without a translation Qt returns the key itself.
QString panelText(const char* key)
{
    return QCoreApplication::translate("LayerCtrlFrame", key);
}

QString rowText(const char* key)
{
    return QCoreApplication::translate("LayerCtrlFrameItem", key);
}

ELEMENT_DATA filled(const QString& id, const QString& fill, const QString& ctype = QStringLiteral("_ct_jc"))
{
    ELEMENT_DATA record = shape(id, QRectF(0, 0, 10, 10), ctype);
    record.attributes.insert(QStringLiteral("fill"), fill);
    return record;
}

QStringList idsOf(const QList<LayerCtrlFrameItem*>& rows)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : rows)
        ids << row->itemId();
    return ids;
}

// "id:fill:order" words, each a record of that fill and order index.
QList<ELEMENT_DATA> orderedFills(const QString& words)
{
    QList<ELEMENT_DATA> records;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char(':'));
        ELEMENT_DATA record = filled(parts.at(0), parts.at(1));
        record.orderIndex = parts.at(2).toInt();
        records << record;
    }
    return records;
}

// The colour page's rows, top first, in the plain reading of its rules: a
// new colour's head and row go to the end; a row of a known colour goes just
// above the row of the highest order index its group had (the later of
// equals); a group goes with its last row. Heads read "head #KEY".
class ColourPageModel
{
public:
    void add(const ELEMENT_DATA& record)
    {
        // Fills that differ only in case share a group, so the key is upper-cased here and in
        // remove alike.
        const QString key = record.attributes.value(QStringLiteral("fill")).toUpper();
        const QString id = record.attributes.value(QStringLiteral("id"));
        if (!m_sorted.contains(key)) {
            m_keys << key;
            m_blocks[key] = QStringList{QStringLiteral("head ") + key, id};
            m_sorted[key] = {{record.orderIndex, id}};
            return;
        }
        QList<QPair<int, QString>>& sorted = m_sorted[key];
        QStringList& block = m_blocks[key];
        // The place is found before the new entry joins sorted, so last() is still the old
        // highest. For the red rows a5, b1, c9, d3, f7, g9 the block grows as a; b a; b c a; b d c
        // a; b d f c a; b d f g c a, since c is the highest from its arrival until g has been
        // placed.
        block.insert(block.indexOf(sorted.last().second), id);
        int at = sorted.size();
        // The strict comparison puts a new entry after its equals, so the later of two equal
        // orders becomes last() and the next row goes above that one.
        while (at > 0 && sorted.at(at - 1).first > record.orderIndex)
            --at;
        sorted.insert(at, {record.orderIndex, id});
    }
    void remove(const ELEMENT_DATA& record)
    {
        const QString key = record.attributes.value(QStringLiteral("fill")).toUpper();
        const QString id = record.attributes.value(QStringLiteral("id"));
        QList<QPair<int, QString>>& sorted = m_sorted[key];
        for (int i = 0; i < sorted.size(); ++i) {
            if (sorted.at(i).second == id) {
                sorted.removeAt(i);
                break;
            }
        }
        m_blocks[key].removeOne(id);
        // A colour without rows loses its head and its place in m_keys, so if it comes back it
        // goes to the end like a new one.
        if (sorted.isEmpty()) {
            m_sorted.remove(key);
            m_blocks.remove(key);
            m_keys.removeOne(key);
        }
    }
    QStringList rows() const
    {
        QStringList out;
        for (const QString& key : m_keys)
            out += m_blocks.value(key);
        return out;
    }

private:
    QStringList m_keys;
    QHash<QString, QStringList> m_blocks;
    QHash<QString, QList<QPair<int, QString>>> m_sorted;
};

QStringList colourPageRows(LayerCtrlFrame& panel)
{
    QStringList out;
    // A row without a parent item is a head. It gets the wording the model uses, so both lists can
    // be compared directly.
    for (LayerCtrlFrameItem* row : panel.colorRows())
        out << (row->parentItem() ? row->itemId() : QStringLiteral("head ") + row->itemName());
    return out;
}

// What a row's warning button sends: title, content, type, target size.
struct Warning
{
    int count = 0;
    QString title;
    QString content;
    // Minus one means that nothing was read, since 0 is a type that rows do send.
    int type = -1;
    CUTSIZE size;
    QRectF rect;
    std::wstring id;
};

Warning warningOf(LayerCtrlFrameItem* row)
{
    // The spy must exist before the slot is called. The signal is sent during the call, so no
    // waiting is needed. The other fields keep their defaults unless exactly one signal came.
    // Argument 4 is the element's id, not the row's item id.
    QSignalSpy spy(row, &LayerCtrlFrameItem::sig_showWarn);
    row->slot_warnClicked();
    Warning out;
    out.count = spy.count();
    if (spy.count() == 1) {
        out.title = spy.at(0).at(1).toString();
        out.content = spy.at(0).at(2).toString();
        out.type = spy.at(0).at(3).toInt();
        out.id = spy.at(0).at(4).value<std::wstring>();
        out.rect = spy.at(0).at(5).toRectF();
        out.size = spy.at(0).at(6).value<CUTSIZE>();
    }
    return out;
}

// The three values go in through one arg call, so text already inserted is not searched for
// further place markers. The finished size then fills the marker in the translated sentence.
QString adjustText(const QString& width, const QString& height, const char* unit)
{
    return rowText("cut_AdjustMaterial").arg(QStringLiteral("%1 * %2 %3").arg(width, height, rowText(unit)));
}

// These are four margins, not rectangles: width() is the right margin and height() the bottom one.
// Halves take 1 cm off each dimension in all, quarters 0.5 cm.
const QRectF kEdges(0.25, 0.25, 0.25, 0.25);   // left, top, right, bottom
const QRectF kHalves(0.5, 0.5, 0.5, 0.5);

}

class TestLayerMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mergeRowsFollowTheHash_data();
    void mergeRowsFollowTheHash();
    void mergeRowClickSendsOneCommand_data();
    void mergeRowClickSendsOneCommand();
    void tooltipAnimationsAreShipped();

    void colourHeadsByUpperCaseFill();
    void coloursListLeavesOfContainers();
    void headGoesWithItsLastRow();
    void textPictureComesFromItsOutline();
    void colourRowsKeepTheirPlaces_data();
    void colourRowsKeepTheirPlaces();

    void notSupportedMessage();
    void noVerdictSendsNothing();
    void sizeTargets_data();
    void sizeTargets();
    void sameFillRippleMeasuresPlainCutsAsEngraving();

    void cardShowsBesideTheRowAndAutoAdjusts();
    void cardTypeAndUnknownRows();
    void cardStaysInsideThePanel();
    void closeHidesTheCardQuietly();

private:
    void showPanel(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& design);
};

void TestLayerMenu::initTestCase()
{
    qRegisterMetaType<std::wstring>();
    qRegisterMetaType<CUTSIZE>();
}

void TestLayerMenu::init()
{
    useFamily(QStringLiteral("T6"));
    useMats({mat(QStringLiteral("None"), 30, 30)}, 0);
    Common::Instance()->setMetric(false);
}

// The unit belongs to a shared instance and outlives the panel. Qt Test runs cleanup after a
// failed test too, so a test that stops while set to inches does not affect the next.
void TestLayerMenu::cleanup()
{
    Common::Instance()->setMetric(false);
}

void TestLayerMenu::showPanel(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& design)
{
    panel.resize(340, 600);
    panel.addSvgRootElement(design, L"root", {});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
}

// --- the merge menu -----------------------------------------------------------------------------

void TestLayerMenu::mergeRowsFollowTheHash_data()
{
    QTest::addColumn<QString>("hashes");      // applied in turn, "|" between them
    QTest::addColumn<QString>("enabled");     // rows 1 to 5 enabled, by key
    QTest::addColumn<QString>("hidden");      // hidden rows, by key
    QTest::addColumn<QString>("undoText");    // the undo row's text key
    QTest::addColumn<QString>("undoValue");   // the undo row's command
    // Without their keys the five operation rows are disabled but stay visible. Until an undo has
    // been offered, the undo row has its first text and the plain command merge_undo.
    QTest::newRow("merge without weld key") << "merge=1" << "" << "" << "cut_UndoDifferrnce" << "merge_undo";
    QTest::newRow("some operations") << "merge=1 weld=1 sub=1" << "weld sub" << "" << "cut_UndoDifferrnce"
                                     << "merge_undo";
    // The type picks both text and command: 2 is unified, 3 sub, 4 intersect (used in the click
    // test) and 5 difference. Type 1, or no type, gives the general text and merge_undo_other.
    QTest::newRow("undo a unify") << "merge=1 merge_undo=1 merge_undo_type=2" << "" << "" << "cut_UndoUnification"
                                  << "merge_undo_unified";
    QTest::newRow("undo a difference") << "merge=1 merge_undo=1 merge_undo_type=5" << "" << ""
                                       << "cut_UndoDifferrnce" << "merge_undo_difference";
    QTest::newRow("undo another kind") << "merge=1 merge_undo=1 merge_undo_type=1" << "" << "" << "cut_UndoMultiple"
                                       << "merge_undo_other";
    QTest::newRow("undo of no kind") << "merge=1 merge_undo=1" << "" << "" << "cut_UndoMultiple"
                                     << "merge_undo_other";
    // The first step offers the undo and sets its text, the second hides it, and the third leaves
    // the key out. A missing key changes nothing, so the row stays hidden with the text and
    // command of step one.
    QTest::newRow("hidden undo stays hidden") << "merge=1 merge_undo=1 merge_undo_type=3|merge=1 merge_undo=0|merge=1"
                                              << "" << "merge_undo" << "cut_UndoSub" << "merge_undo_sub";
    QTest::newRow("merge layers hidden") << "merge=1 merge_merge=0 weld=1" << "weld" << "merge_merge"
                                         << "cut_UndoDifferrnce" << "merge_undo";
    // With merge=0 the other keys of that hash are not applied: weld stays enabled and merge_merge
    // stays visible, as the first step left them.
    QTest::newRow("merge off leaves the rows") << "merge=1 weld=1|merge=0 weld=0 merge_merge=0" << "weld" << ""
                                               << "cut_UndoDifferrnce" << "merge_undo";
}

void TestLayerMenu::mergeRowsFollowTheHash()
{
    QFETCH(QString, hashes);
    QFETCH(QString, enabled);
    QFETCH(QString, hidden);
    QFETCH(QString, undoText);
    QFETCH(QString, undoValue);
    LayerCtrlFrame panel;
    for (const QString& step : hashes.split(QLatin1Char('|')))
        panel.toolBarChange(hashOf(step));
    const QStringList on = enabled.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList off = hidden.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(panel.mergeMenuRows().size(), 7);
    for (const char* name : kMergeKeys) {
        const QString key = QLatin1String(name);
        KLPushButton* row = panel.mergeMenuRow(key);
        QVERIFY2(row, name);
        // The menu is not opened here, so isVisible would be false for each row. isHidden tells
        // only whether the row itself was hidden.
        QCOMPARE(row->isHidden(), off.contains(key));
        if (key != QLatin1String("merge_undo") && key != QLatin1String("merge_merge"))
            QVERIFY2(row->isEnabled() == on.contains(key), name);
    }
    KLPushButton* undo = panel.mergeMenuRow(QStringLiteral("merge_undo"));
    QCOMPARE(undo->text(), panelText(qPrintable(undoText)));
    QCOMPARE(undo->property("value").toString(), undoValue);
}

void TestLayerMenu::mergeRowClickSendsOneCommand_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    QTest::newRow("weld") << "weld" << "weld";
    QTest::newRow("difference") << "difference" << "difference";
    QTest::newRow("undo intersect") << "merge_undo" << "merge_undo_intersect";
    QTest::newRow("merge layers") << "merge_merge" << "merge_merge";
}

void TestLayerMenu::mergeRowClickSendsOneCommand()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    LayerCtrlFrame panel;
    panel.toolBarChange(hashOf(QStringLiteral("merge=1 weld=1 unified=1 sub=1 intersect=1 difference=1 "
                                              "merge_undo=1 merge_undo_type=4 merge_merge=1")));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy shown(&panel, &LayerCtrlFrame::sig_menuShow);
    QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);
    KLPushButton* mergeButton = panel.toolButton(QStringLiteral("merge"));
    QTest::mouseClick(mergeButton, Qt::LeftButton);
    QTRY_VERIFY(panel.mergeMenu()->isVisible());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(commands.count(), 0);
    // The panel's menu slot leaves an open menu alone.
    panel.slot_menuShow();
    QVERIFY(panel.mergeMenu()->isVisible());

    KLPushButton* row = panel.mergeMenuRow(key);
    QVERIFY(QTest::qWaitForWindowExposed(panel.mergeMenu()));
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_COMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), command);
    QCOMPARE(commands.at(0).at(1).toString(), QString());
    QVERIFY(!panel.mergeMenu()->isVisible());
}

void TestLayerMenu::tooltipAnimationsAreShipped()
{
    LayerCtrlFrame panel;
    // A set, because a menu row may also turn up among the panel's children and must be counted
    // once.
    QSet<KLPushButton*> buttons;
    for (KLPushButton* button : panel.findChildren<KLPushButton*>())
        buttons.insert(button);
    for (KLPushButton* row : panel.mergeMenuRows())
        buttons.insert(row);
    QStringList animations;
    for (KLPushButton* button : qAsConst(buttons)) {
        const QString detail = button->toolTipDetail();
        if (!detail.endsWith(QLatin1String(".gif")))
            continue;
        animations << detail;
        QMovie movie(detail);
        // A missing or unreadable file fails isValid, and a still picture fails the frame count. A
        // button that lost its animation path is skipped by this loop, so only the total below can
        // catch it.
        QVERIFY2(movie.isValid(), qPrintable(detail));
        QVERIFY2(movie.frameCount() > 1, qPrintable(detail));
    }
    // Slice, merge, attach and flatten in the tool row; five merge kinds in the menu.
    QCOMPARE(animations.size(), 9);
}

// --- the colour page ----------------------------------------------------------------------------

void TestLayerMenu::colourHeadsByUpperCaseFill()
{
    LayerCtrlFrame panel;
    panel.addSvgRootElement({filled(QStringLiteral("a"), QStringLiteral("#ff0000")),
                             filled(QStringLiteral("b"), QStringLiteral("#FF0000")),
                             filled(QStringLiteral("n"), QStringLiteral("none"))},
                            L"root", {});
    const QMap<QString, QList<LayerCtrlFrameItem*>> groups = panel.colorItemMap();
    // A fill of none counts as white. QMap returns its keys sorted, so this order says nothing
    // about the order on the page.
    QCOMPARE(groups.keys(), QStringList({"#FF0000", "#FFFFFF"}));
    const QList<LayerCtrlFrameItem*> reds = groups.value(QStringLiteral("#FF0000"));
    QCOMPARE(reds.first()->itemName(), QStringLiteral("#FF0000"));
    QCOMPARE(reds.first()->level(), 0);
    QCOMPARE(QSet<QString>({reds.at(1)->itemId(), reds.at(2)->itemId()}), QSet<QString>({"a", "b"}));
    QCOMPARE(reds.at(1)->parentItem(), reds.first());
    QCOMPARE(groups.value(QStringLiteral("#FFFFFF")).at(1)->itemId(), QStringLiteral("n"));
}

void TestLayerMenu::coloursListLeavesOfContainers()
{
    LayerCtrlFrame panel;
    const ELEMENT_DATA threeColours = group(QStringLiteral("g"), {filled(QStringLiteral("r"), QStringLiteral("#ff0000")),
                                                                 filled(QStringLiteral("gr"), QStringLiteral("#00ff00")),
                                                                 filled(QStringLiteral("bl"), QStringLiteral("#0000ff"))});
    const ELEMENT_DATA attach = container(QStringLiteral("at"), 97, 6,
                                          {filled(QStringLiteral("a1"), QStringLiteral("#ff0000")),
                                           filled(QStringLiteral("a2"), QStringLiteral("#123456"))});
    const ELEMENT_DATA flatten = container(QStringLiteral("fl"), 97, 7,
                                           {filled(QStringLiteral("f1"), QStringLiteral("#abcdef"))});
    const ELEMENT_DATA pen = filled(QStringLiteral("pen"), QStringLiteral("#777777"), QStringLiteral("_ct_hb"));
    panel.addSvgRootElement({threeColours, attach, flatten, pen}, L"root", {});
    const QMap<QString, QList<LayerCtrlFrameItem*>> groups = panel.colorItemMap();
    // The group g and the container at put their children on the page but are not listed
    // themselves. The container fl brings neither itself nor f1, and pen is absent too, so #ABCDEF
    // and #777777 have no head. The later mid(1) calls skip the head row.
    QCOMPARE(groups.keys(), QStringList({"#0000FF", "#00FF00", "#123456", "#FF0000"}));
    QCOMPARE(idsOf(groups.value(QStringLiteral("#0000FF"))).mid(1), QStringList({"bl"}));
    const QStringList reds = idsOf(groups.value(QStringLiteral("#FF0000"))).mid(1);
    QCOMPARE(QSet<QString>(reds.begin(), reds.end()), QSet<QString>({"r", "a1"}));
    QStringList all;
    for (LayerCtrlFrameItem* row : panel.colorRows())
        all << row->itemId();
    for (const char* absent : {"g", "at", "fl", "f1", "pen"})
        QVERIFY2(!all.contains(QLatin1String(absent)), absent);
}

void TestLayerMenu::headGoesWithItsLastRow()
{
    LayerCtrlFrame panel;
    const ELEMENT_DATA only = filled(QStringLiteral("o"), QStringLiteral("#00ff00"));
    panel.addSvgRootElement({only, filled(QStringLiteral("b"), QStringLiteral("#0000ff"))}, L"root", {});
    QPointer<LayerCtrlFrameItem> head(panel.colorItemMap().value(QStringLiteral("#00FF00")).first());
    QVERIFY(head);
    panel.removeElement(only);
    // No events are processed between the removal and this check, so the head has to be destroyed
    // within removeElement. A deleteLater would leave the pointer set.
    QVERIFY(!head);
    QCOMPARE(panel.colorItemMap().keys(), QStringList({"#0000FF"}));
}

void TestLayerMenu::textPictureComesFromItsOutline()
{
    // The drawn path stands upright, the outline lies flat: the picture
    // shows the outline for a text and the path for anything else.
    const auto picture = [](qint16 type) {
        LayerCtrlFrame panel;
        ELEMENT_DATA record = filled(QStringLiteral("t"), QStringLiteral("#ff0000"));
        record.type = type;
        record.text = QStringLiteral("T");
        record.path = QPainterPath();
        record.path.addRect(0, 0, 5, 20);
        record.outlinePath = QPainterPath();
        record.outlinePath.addRect(0, 0, 20, 5);
        record.brush = QBrush(Qt::red);
        panel.addSvgRootElement({record}, L"root", {});
        // The image is returned by value because the panel and its label are gone when the lambda
        // ends.
        return panel.colorItemMap().value(QStringLiteral("#FF0000")).at(1)->iconLabel()->pixmap(Qt::ReturnByValue)
            .toImage();
    };
    const QImage text = picture(85);
    const QImage other = picture(72);
    // The middle of the picture is near 14 px, so (2, 14) lies on a flat bar and (14, 2) on an
    // upright one. Each point is covered by only one of the two shapes, which tells them apart.
    QVERIFY(text.pixelColor(2, 14).alpha() > 100);   // left end of the flat outline
    QCOMPARE(text.pixelColor(14, 2).alpha(), 0);
    QVERIFY(other.pixelColor(14, 2).alpha() > 100);   // top end of the upright path
    QCOMPARE(other.pixelColor(2, 14).alpha(), 0);
}

void TestLayerMenu::colourRowsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("added");
    // Each new red row goes above the highest so far, so rising orders end up reversed: f, d, c,
    // a.
    QTest::newRow("rising order, two colours")
        << "a:#f00:1 b:#00f:2 c:#f00:3 d:#f00:4 e:#00f:5 f:#f00:6" << "" << "";
    // The first row stays the highest red one, and each later red row goes just above it: b, d, e,
    // a. The fill of e is written in upper case to check that case is ignored.
    QTest::newRow("falling order") << "a:#f00:6 b:#f00:5 c:#00f:4 d:#f00:3 e:#F00:2" << "" << "";
    // The later of equals counts as the highest, so the result is d, c, b, a. Counting the earlier
    // one would give b, c, d, a.
    QTest::newRow("equal orders") << "a:#0f0:1 b:#0f0:1 c:#0f0:1 d:#0f0:1" << "" << "";
    QTest::newRow("mixed orders") << "a:#f00:5 b:#f00:1 c:#f00:9 d:#f00:3 e:#00f:2 f:#f00:7 g:#f00:9" << "" << "";
    QTest::newRow("added to a known and a new colour")
        << "a:#f00:1 b:#00f:2 c:#f00:3" << "" << "d:#f00:2 e:#0f0:4 f:#00f:0";
    // Blue loses its only row and with it the head, and g opens the group again at the end. With c
    // gone, h goes above d, so red reads h, d, a.
    QTest::newRow("removed rows, a colour gone and back")
        << "a:#f00:1 b:#00f:2 c:#f00:3 d:#f00:4" << "b:#00f:2 c:#f00:3" << "g:#00f:5 h:#f00:2";
}

void TestLayerMenu::colourRowsKeepTheirPlaces()
{
    QFETCH(QString, opened);
    QFETCH(QString, removed);
    QFETCH(QString, added);
    LayerCtrlFrame panel;
    ColourPageModel model;
    const QList<ELEMENT_DATA> records = orderedFills(opened);
    panel.addSvgRootElement(records, L"root", {});
    for (const ELEMENT_DATA& record : records)
        model.add(record);
    panel.colorItemMap();
    QCOMPARE(colourPageRows(panel), model.rows());
    for (const ELEMENT_DATA& record : orderedFills(removed)) {
        panel.removeElement(record);
        model.remove(record);
    }
    QCOMPARE(colourPageRows(panel), model.rows());
    const QList<ELEMENT_DATA> more = orderedFills(added);
    panel.addElement(QVector<ELEMENT_DATA>(more.begin(), more.end()));
    for (const ELEMENT_DATA& record : more)
        model.add(record);
    QCOMPARE(colourPageRows(panel), model.rows());
    // Each group in the map: its head, then its rows by order index.
    for (const QList<LayerCtrlFrameItem*>& list : panel.colorItemMap()) {
        // Index 0 is the head, so the first pair compared is rows 1 and 2. The map is sorted by
        // order index, unlike the rows on the page.
        for (int i = 2; i < list.size(); ++i)
            QVERIFY(list.at(i - 1)->record().orderIndex <= list.at(i)->record().orderIndex);
    }
}

// --- the warning message ------------------------------------------------------------------------

void TestLayerMenu::notSupportedMessage()
{
    useFamily(QStringLiteral("T7"));
    QWidget host;
    // No panel stands behind this row, so the message comes from the row's own data and the
    // current settings.
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    row->setItemId(QStringLiteral("row"));
    row->setElementData(shape(QStringLiteral("el")));
    row->setWarnTypes({QStringLiteral("_ct_bw"), QStringLiteral("_ct_ck")});
    const Warning warning = warningOf(row);
    QCOMPARE(warning.count, 1);
    QCOMPARE(warning.title, QStringLiteral("LAYERT7") + rowText("cut_NoSupported"));
    // The names follow the order given to setWarnTypes, _ct_bw as ripple and _ct_ck as hole,
    // joined by the ideographic comma U+3001. The id checked below is the element's, el, not the
    // item id row.
    QCOMPARE(warning.content, QStringLiteral("LAYERT7") + rowText("cut_And") + rowText("cut_ripple") + QChar(0x3001)
                                  + rowText("cut_hole") + rowText("cut_NotMatch"));
    QCOMPARE(warning.type, 0);
    QCOMPARE(warning.id, std::wstring(L"el"));
    QCOMPARE(warning.size.width, 0.0);
    QCOMPARE(warning.size.height, 0.0);
}

void TestLayerMenu::noVerdictSendsNothing()
{
    QWidget host;
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    row->setElementData(shape(QStringLiteral("el")));
    // Neither warning types nor an oversize rectangle were set, so the click must send nothing at
    // all rather than an empty message.
    QCOMPARE(warningOf(row).count, 0);
}

void TestLayerMenu::sizeTargets_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QSizeF>("rect");       // the oversize rectangle, cm
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("type");
    // Both margin sets come off on both sides: 30.5 - 2 * 0.25 - 2 * 0.5 = 29. The inch row works
    // alike: 11 - 4 * 0.25 = 10 cm, and 10 / 2.54 = 3.94.
    QTest::newRow("general mat") << "general" << "_ct_jc" << QSizeF(40, 10) << false << "29.00" << "29.00" << 1;
    QTest::newRow("general mat in inches") << "ten" << "_ct_jc" << QSizeF(40, 10) << true << "3.94" << "3.94" << 1;
    // The General mat is measured, but the second margin set is that of the default None mat: 30.5
    // - 2 * 0.25 - 2 * 0.2 = 29.6. With General's own 0.25 the width would be 29.5.
    QTest::newRow("engraving off a None default") << "none default" << "_ct_dk" << QSizeF(40, 10) << false << "29.60"
                                                  << "59.60" << 1;
    // The paper loses margins of 1 and 0.5 on each side: 21 - 2 - 1 = 18 and 29.5 - 2 - 1 = 26.5.
    // This is the only row that expects type 2.
    QTest::newRow("print then cut, T6 paper") << "t6 paper" << "_ct_pc" << QSizeF(40, 10) << false << "18.00"
                                              << "26.50" << 2;
    // The target is a listed paper size with no margins taken off. Here it is the first one; in
    // the next row it is the size named by the default mat's sizeName.
    QTest::newRow("print then cut, T8 first size") << "t8 paper" << "_ct_pc" << QSizeF(40, 10) << false << "10.00"
                                                   << "12.00" << 1;
    QTest::newRow("print then cut, T8 general size") << "t8 general" << "_ct_pc" << QSizeF(40, 10) << false
                                                     << "20.00" << "30.00" << 1;
    // The target is a listed card size less 0.5 on each side: 12.1 x 18 gives 11.1 x 17. In the
    // rows after it, 20 x 25 gives 19 x 24 and 12.1 x 9.5 gives 11.1 x 8.5.
    QTest::newRow("card: both sides over the short side") << "card" << "_ct_jc" << QSizeF(15, 15) << false << "11.10"
                                                          << "17.00" << 1;
    QTest::newRow("card: wide rectangle turned upright") << "card" << "_ct_jc" << QSizeF(30, 5) << false << "19.00"
                                                         << "24.00" << 1;
    QTest::newRow("card: a square meets the narrow size") << "card square" << "_ct_jc" << QSizeF(10, 10) << false
                                                          << "11.10" << "8.50" << 1;
}

void TestLayerMenu::sizeTargets()
{
    QFETCH(QString, setup);
    QFETCH(QString, ctype);
    QFETCH(QSizeF, rect);
    QFETCH(bool, inch);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(int, type);
    if (setup == QLatin1String("general")) {
        useMats({mat(QStringLiteral("None"), 30, 30, kHalves, kHalves),
                 mat(QStringLiteral("General"), 30.5, 30.5, kEdges, kHalves)},
                1);
    } else if (setup == QLatin1String("ten")) {
        useMats({mat(QStringLiteral("None"), 30, 30), mat(QStringLiteral("General"), 11, 11, kEdges, kEdges)}, 1);
    } else if (setup == QLatin1String("none default")) {
        const QRectF tenths(0.2, 0.2, 0.2, 0.2);
        STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 12.1, 18, kEdges, kEdges);
        useMats({mat(QStringLiteral("None"), 30, 30, kEdges, tenths), card,
                 mat(QStringLiteral("General"), 30.5, 60.5, kEdges, kEdges)},
                0);
    } else if (setup == QLatin1String("t6 paper")) {
        usePaper(21, 29.5, QRectF(1, 1, 1, 1), kHalves);
    } else if (setup.startsWith(QLatin1String("t8"))) {
        useFamily(QStringLiteral("T8"));
        usePaper(21, 29.7, QRectF(1, 1, 1, 1), kHalves,
                 {size(10, 12, QStringLiteral("short")), size(20, 30, QStringLiteral("long"))});
        STRUCT_BASE_PLATE_DATA general = mat(QStringLiteral("General"), 30, 30);
        general.sizeName = QStringLiteral("long");
        useMats({mat(QStringLiteral("None"), 30, 30), general}, setup == QLatin1String("t8 general") ? 1 : 0);
    } else if (setup.startsWith(QLatin1String("card"))) {
        STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 20, 35, QRectF(), kHalves);
        if (setup == QLatin1String("card square"))
            card.sizes = {size(20, 9), size(12.1, 9.5)};
        else
            card.sizes = {size(20, 20), size(12.1, 18), size(20, 25), size(20, 35)};
        useMats({mat(QStringLiteral("None"), 30, 30), card}, 1);
    }
    // Passing true selects inches, as the expected texts show. It has to be set before warningOf,
    // since the text is composed during that call.
    Common::Instance()->setMetric(inch);

    QWidget host;
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    row->setItemId(QStringLiteral("row"));
    row->setElementData(shape(QStringLiteral("el"), QRectF(0, 0, 10, 10), ctype));
    // The offset (3, 4) is not part of any expected size. It lets the later check see that the
    // rectangle is sent whole, position included.
    row->setWarnRect(QRectF(QPointF(3, 4), rect * kCm));
    const Warning warning = warningOf(row);
    QCOMPARE(warning.count, 1);
    QCOMPARE(warning.title, rowText("cut_SizeLarge"));
    QCOMPARE(warning.content, adjustText(width, height, inch ? "cut_Inch" : "cut_Cm"));
    QCOMPARE(warning.type, type);
    QCOMPARE(warning.id, std::wstring(L"el"));
    QCOMPARE(warning.rect, row->warnRect());
    // The sent size is in design units with two decimals: 29.00 gives 822.15, while 11.10 gives
    // 314.685 and needs rounding. Inch rows are left out, since the rounded 3.94 cannot give back
    // exactly 10 cm.
    if (!inch) {
        QCOMPARE(warning.size.width, QString::number(width.toDouble() * kCm, 'f', 2).toDouble());
        QCOMPARE(warning.size.height, QString::number(height.toDouble() * kCm, 'f', 2).toDouble());
    }
}

void TestLayerMenu::sameFillRippleMeasuresPlainCutsAsEngraving()
{
    // A default "None" mat: a plain cut is measured by the default mat, an
    // engraving by the largest card or general mat.
    useMats({mat(QStringLiteral("None"), 30, 30), mat(QStringLiteral("General"), 40.5, 60.5, kEdges)}, 0);
    LayerCtrlFrame panel;
    // The fills of w and s differ only in case, and they must still match. This needs a panel,
    // because the result for s depends on another row.
    ELEMENT_DATA ripple = filled(QStringLiteral("w"), QStringLiteral("#FF0000"), QStringLiteral("_ct_bw"));
    ELEMENT_DATA sameFill = filled(QStringLiteral("s"), QStringLiteral("#ff0000"));
    ELEMENT_DATA otherFill = filled(QStringLiteral("o"), QStringLiteral("#00ff00"));
    panel.addSvgRootElement({ripple, sameFill, otherFill}, L"root", {});
    for (const char* id : {"s", "o"})
        panel.item(QLatin1String(id))->setWarnRect(QRectF(0, 0, 50 * kCm, 50 * kCm));
    // Though a plain cut, s gets the General mat less its quarters, 40.5 - 0.5 = 40 by 60. No
    // ripple shares the colour of o, so it gets the default 30 by 30.
    QCOMPARE(warningOf(panel.item(QStringLiteral("s"))).content, adjustText("40.00", "60.00", "cut_Cm"));
    QCOMPARE(warningOf(panel.item(QStringLiteral("o"))).content, adjustText("30.00", "30.00", "cut_Cm"));
}

// --- the warning card ---------------------------------------------------------------------------

void TestLayerMenu::cardShowsBesideTheRowAndAutoAdjusts()
{
    useMats({mat(QStringLiteral("None"), 30, 30)}, 0);
    LayerCtrlFrame panel;
    showPanel(panel, {shape(QStringLiteral("big"), QRectF(0, 0, 40 * kCm, 10 * kCm)), shape(QStringLiteral("a"))});
    LayerCtrlFrameItem* row = panel.item(QStringLiteral("big"));
    // 40 cm is wider than the 30 cm mat, so the row warns without any call to setWarnRect. The
    // dialog does not exist until the first warning is shown.
    QVERIFY(row->isWarnVisible());
    QVERIFY(!panel.warnDialog());
    QSignalSpy autoSize(&panel, &LayerCtrlFrame::sig_autoSize);
    QSignalSpy sent(row, &LayerCtrlFrameItem::sig_showWarn);
    row->slot_warnClicked();
    QCOMPARE(sent.count(), 1);
    Dll_Dialog* dialog = panel.warnDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), &panel);
    ItemWarnFrame* card = panel.itemWarnFrame();
    QCOMPARE(card->titleLabel()->text(), sent.at(0).at(1).toString());
    QCOMPARE(card->contentLabel()->text(), sent.at(0).at(2).toString());
    // A size warning offers the automatic resize, and the button for changing the page stays
    // hidden.
    QVERIFY(!card->autoSizeButton()->isHidden());
    QVERIFY(card->changePageButton()->isHidden());
    QCOMPARE(dialog->size(), card->size());
    QCOMPARE(dialog->x() + dialog->width() / 2, row->x() + panel.width() / 2);
    QVERIFY(panel.rect().contains(dialog->geometry()));

    QTest::mouseClick(card->autoSizeButton(), Qt::LeftButton);
    QCOMPARE(autoSize.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(autoSize.at(0).at(0).value<std::wstring>(), std::wstring(L"big"));
    QCOMPARE(autoSize.at(0).at(1).toRectF(), row->warnRect());
    const CUTSIZE target = autoSize.at(0).at(2).value<CUTSIZE>();
    // The target of 30 cm, 850.5 units, reaches sig_autoSize only through the card's button.
    QCOMPARE(target.width, 30 * kCm);
    QCOMPARE(target.height, 30 * kCm);
}

void TestLayerMenu::cardTypeAndUnknownRows()
{
    LayerCtrlFrame panel;
    showPanel(panel, {shape(QStringLiteral("a")), shape(QStringLiteral("b"))});
    panel.slot_showWarn(QStringLiteral("a"), QStringLiteral("Title"), QStringLiteral("Cut types"), 0, L"a", QRectF(),
                        CUTSIZE());
    ItemWarnFrame* card = panel.itemWarnFrame();
    QTRY_VERIFY(panel.warnDialog()->isVisible());
    QVERIFY(card->autoSizeButton()->isHidden());
    // The same card is used again, so the button hidden for type 0 has to come back for type 2.
    panel.slot_showWarn(QStringLiteral("b"), QStringLiteral("Size"), QStringLiteral("Too large"), 2, L"b",
                        QRectF(0, 0, 10, 10), CUTSIZE{5, 5});
    QVERIFY(!card->autoSizeButton()->isHidden());
    const QPoint at = panel.warnDialog()->pos();

    // An item id without a row changes nothing, not even the texts.
    panel.slot_showWarn(QStringLiteral("nowhere"), QStringLiteral("Other"), QStringLiteral("Other text"), 0, L"x",
                        QRectF(), CUTSIZE());
    QCOMPARE(card->titleLabel()->text(), QStringLiteral("Size"));
    QCOMPARE(card->contentLabel()->text(), QStringLiteral("Too large"));
    QVERIFY(!card->autoSizeButton()->isHidden());
    QCOMPARE(panel.warnDialog()->pos(), at);

    // A click on a row closes the card.
    QTest::mouseClick(panel.item(QStringLiteral("a")), Qt::LeftButton, Qt::NoModifier, QPoint(8, 30));
    QVERIFY(!panel.warnDialog()->isVisible());
}

void TestLayerMenu::cardStaysInsideThePanel()
{
    LayerCtrlFrame panel;
    QList<ELEMENT_DATA> design;
    for (int i = 0; i < 8; ++i)
        design << shape(QStringLiteral("s%1").arg(i));
    showPanel(panel, design);
    // The last row sits near the bottom: the card is moved up into the panel.
    LayerCtrlFrameItem* last = panel.layerRows().last();
    panel.slot_showWarn(last->itemId(), QStringLiteral("Title"), QStringLiteral("Text"), 1, L"s0", QRectF(),
                        CUTSIZE());
    Dll_Dialog* dialog = panel.warnDialog();
    QTRY_VERIFY(dialog->isVisible());
    // The card ends flush with the panel's bottom edge.
    QCOMPARE(dialog->y() + dialog->height(), panel.height());

    // Dragged towards any edge, the card stops at it.
    ItemWarnFrame* card = panel.itemWarnFrame();
    // The grip is fixed at (30, 30) in the card's own coordinates, and global positions are worked
    // out from where the card is at that moment, so drags can follow one another.
    const auto drag = [card](const QPoint& by) {
        const QPoint from(30, 30);
        QMouseEvent press(QEvent::MouseButtonPress, from, card->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(card, &press);
        QMouseEvent move(QEvent::MouseMove, from + by, card->mapToGlobal(from + by), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(card, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, from + by, card->mapToGlobal(from + by), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(card, &release);
    };
    // A move far beyond the panel tests the limit. It also leaves the card at (0, 0), so the next
    // drag by (15, 20) must end exactly there, which shows that a move inside the panel is not
    // altered.
    drag(QPoint(-2000, -2000));
    QCOMPARE(dialog->pos(), QPoint(0, 0));
    drag(QPoint(15, 20));
    QCOMPARE(dialog->pos(), QPoint(15, 20));
    drag(QPoint(2000, 2000));
    QCOMPARE(dialog->geometry().bottomRight(), panel.rect().bottomRight());

    // A narrower panel keeps the card centred, its bottom inside.
    panel.resize(300, 500);
    // The card may follow the resize only once events are processed, hence the retry. For a width
    // of 300 its centre must reach 150.
    QTRY_COMPARE(dialog->x() + dialog->width() / 2, panel.width() / 2);
    QVERIFY(dialog->y() + dialog->height() <= panel.height());
}

void TestLayerMenu::closeHidesTheCardQuietly()
{
    LayerCtrlFrame panel;
    showPanel(panel, {shape(QStringLiteral("a"))});
    panel.slot_showWarn(QStringLiteral("a"), QStringLiteral("Title"), QStringLiteral("Text"), 1, L"a",
                        QRectF(0, 0, 10, 10), CUTSIZE{5, 5});
    QTRY_VERIFY(panel.warnDialog()->isVisible());
    // Closing must count as neither of the card's two answers, so both signals are watched.
    QSignalSpy autoSize(&panel, &LayerCtrlFrame::sig_autoSize);
    QSignalSpy changePage(&panel, &LayerCtrlFrame::sig_changePage);
    QTest::mouseClick(panel.itemWarnFrame()->closeButton(), Qt::LeftButton);
    QVERIFY(!panel.warnDialog()->isVisible());
    QCOMPARE(autoSize.count(), 0);
    QCOMPARE(changePage.count(), 0);
    // The next warning shows the same card again.
    panel.slot_showWarn(QStringLiteral("a"), QStringLiteral("Again"), QStringLiteral("Text"), 1, L"a", QRectF(),
                        CUTSIZE());
    QTRY_VERIFY(panel.warnDialog()->isVisible());
    QCOMPARE(panel.itemWarnFrame()->titleLabel()->text(), QStringLiteral("Again"));
}

FERROW_TEST_MAIN(TestLayerMenu)
#include "tst_layermenu.moc"
