// The colour swatch of the operate item: which popup a press opens, the pen
// picker with its list and colour panel, the foil colour menu and the
// attribute batches of pen, fill and foil colours.
#include "toolbaritem.h"

#include "colorsetwidget.h"
#include "colorworkbench.h"
#include "cutpushbutton.h"
#include "httptestserver.h"
#include "testmain.h"
#include "toolbartesthelpers.h"
#include "view_penbrushwidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

using namespace ToolBarTest;
using Kalvo::KLToolMenu;

using AttributeBatch = QList<QPair<QString, QString>>;
// The alias is needed here: the preprocessor would split the macro argument at the comma inside
// QPair<QString, QString>. The declaration lets a whole batch travel as a data column, as
// penColourBatch does.
Q_DECLARE_METATYPE(AttributeBatch)

namespace {

// Turns one recorded sig_attributesChanged emission into comparable pairs. Argument 0 holds the
// names and argument 1 the values, matched by index. The result is a list and not a map because
// order counts and a name such as "color-name" may occur twice.
AttributeBatch batchOf(const QList<QVariant>& args)
{
    const auto names = args.at(0).value<std::vector<std::wstring>>();
    const auto values = args.at(1).value<std::vector<std::wstring>>();
    AttributeBatch batch;
    // Stops at the shorter vector, so unequal lengths never read out of range: three names with
    // two values give two pairs.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        batch << qMakePair(QString::fromStdWString(names[i]), QString::fromStdWString(values[i]));
    return batch;
}

// Builds the expected side of a comparison with batchOf. Entries keep their order and repeated
// names, so an expected batch has to be written in the order it is sent.
AttributeBatch pairs(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    AttributeBatch batch;
    for (const auto& entry : entries)
        batch << qMakePair(QString::fromUtf8(entry.first), QString::fromUtf8(entry.second));
    return batch;
}

// Three pen groups; "#FF00AA" is listed by the first and the third, "#000000"
// by the first and twice by the second (a group gives one name).
QJsonArray penList()
{
    // The arguments of brush are name, group id, thickness in mm and colours; those of colour are
    // hex value, colour id and name. The ids and thicknesses differ between groups, so a wrong
    // group shows up in "pen-group-id" or "stroke-width".
    return QJsonArray{brush("P1", 11, 0.5, {colour("#FF00AA", 1, "Pink"), colour("#000000", 2, "Black")}),
                      brush("P2", 12, 1.0, {colour("#000000", 3, "Black"), colour("#000000", 6, "Jet")}),
                      brush("P3", 13, 0.4, {colour("#00FF00", 4, "Green"), colour("#FF00AA", 5, "Rose")})};
}

// Gold is written in lower case under "FN" and in upper case under "FB". The foil menu test relies
// on the lower-case entry to check that the current colour is matched without regard to case.
QJsonArray foilList()
{
    return QJsonArray{brush("FN", 1, 1.0, {colour("#C0C0C0", 7, "Silver"), colour("#eedb5f", 8, "Gold"),
                                           colour("#B87333", 9, "Copper")}),
                      brush("FB", 2, 1.3, {colour("#EEDB5F", 10, "Gold")})};
}

// The operate item with the pen and foil lists of the loopback server.
void loadLists(ToolBarItem& item, HttpTestServer& server)
{
    // Both lists come from the same path, so the order matters: the reply may be replaced by the
    // foil list only after the three pen groups have arrived. Without the first wait the pen
    // request could be answered with foils.
    useServer(server);
    server.setJsonReply("POST", "/paintingBrush/queryList", QJsonObject{{"data", penList()}});
    item.getPainterBrush();
    QTRY_COMPARE(item.brushList().size(), 3);
    server.setJsonReply("POST", "/paintingBrush/queryList", QJsonObject{{"data", foilList()}});
    item.getVavMaterialColor();
    QTRY_COMPARE(item.vavBrushHash().size(), 2);
}

// Puts the state of a selection on the two buttons as dynamic properties. This opens nothing by
// itself; the popup is chosen when the swatch is pressed or slot_optInfoSet() is called, so the
// call has to come first.
void setSwatch(ToolBarItem& item, const QString& type, const QString& cType, const QString& style)
{
    item.cutTypeButton()->setProperty("type", type);
    item.cutTypeButton()->setProperty("cType", cType);
    item.colorButton()->setProperty("style", style);
}

// A null popup counts as not shown, so a test can ask about a popup the item has not created.
bool shown(QWidget* widget)
{
    return widget && widget->isVisible();
}

}

// Qt Test runs each private slot as a test, apart from init() and the slots ending in _data, which
// supply the rows for the test of the same name. Items and pickers are local to a test, so no
// popup or property carries over to the next one.
class TestToolBarColour : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so settings held outside the item start out the
    // same each time.
    void init()
    {
        // QSignalSpy stores arguments as QVariant and needs their type registered. Without it
        // batchOf would find no vectors to read in the recorded attribute batches.
        qRegisterMetaType<std::vector<std::wstring>>("std::vector<std::wstring>");
        Common::Instance()->setMetric(false);
        useMachineFamily(QStringLiteral("T7"));
    }

    // --- which popup the swatch opens --------------------------------------------------------

    void swatchOpensThePickerOfCutTypeAndStyle_data()
    {
        // An empty popup column means that nothing may open. The rows show the precedence: "multi"
        // opens nothing even with the pen style, "foilTransfer" opens the foil menu whatever the
        // style, and for "pen" and "base" the style decides. The style "other" follows the cut
        // type: the pen picker for "pen", the material picker for "base".
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("cType");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("popup");
        QTest::newRow("mixed cut types") << "multi" << "_ct_hb" << "pen" << "";
        QTest::newRow("pen, pen style") << "pen" << "_ct_hb" << "pen" << "pen";
        QTest::newRow("pen, several pens") << "pen" << "_ct_hb" << "other" << "pen";
        QTest::newRow("pen, material style") << "pen" << "_ct_hb" << "brush" << "material";
        QTest::newRow("cut, material") << "base" << "_ct_jc" << "brush" << "material";
        QTest::newRow("cut, several colours") << "base" << "_ct_jc" << "other" << "material";
        QTest::newRow("cut, none") << "base" << "_ct_jc" << "none" << "";
        QTest::newRow("engrave, none") << "engrave" << "_ct_dk" << "none" << "";
        QTest::newRow("foil") << "foilTransfer" << "_ct_vav" << "pen" << "foil";
        QTest::newRow("foil, style none") << "foilTransfer" << "_ct_vav" << "none" << "foil";
    }

    void swatchOpensThePickerOfCutTypeAndStyle()
    {
        QFETCH(QString, type);
        QFETCH(QString, cType);
        QFETCH(QString, style);
        QFETCH(QString, popup);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.show();
        // The click below goes through real event delivery, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        setSwatch(item, type, cType, style);
        // Foil style and colour list are set in every row, so the rows differ only in type, cType
        // and style.
        item.colorButton()->setProperty("ft_style", QStringLiteral("FN"));
        item.colorButton()->setProperty("brush_list", QVariantList{QStringLiteral("#112233")});
        QSignalSpy menuShown(&item, &ToolBarItem::sig_menuShow);
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);

        // A real press and release on the swatch.
        QTest::mouseClick(item.colorButton(), Qt::LeftButton);
        // The foil menu opens with a delay, so its row polls for it. The other rows have to
        // outlast that delay, or the check that the menu stayed closed would pass merely because
        // it had no time to appear.
        if (popup == QLatin1String("foil"))
            QTRY_VERIFY(shown(item.foilColorMenu()));
        else
            QTest::qWait(40);   // the foil menu would show 15 ms after the press
        // Each of the three comparisons works both ways: the expected popup must be open and the
        // other two closed.
        QCOMPARE(shown(item.penBrushWidget()), popup == QLatin1String("pen"));
        QCOMPARE(shown(item.colorWorkbench()), popup == QLatin1String("material"));
        QCOMPARE(shown(item.foilColorMenu()), popup == QLatin1String("foil"));
        if (popup.isEmpty())
            QCOMPARE(menuShown.count(), 0);
        // Opening a popup must not edit the selection, so no batch may be sent in any row.
        QCOMPARE(batches.count(), 0);
    }

    void popupsSitUnderTheSwatch()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        setSwatch(item, QStringLiteral("pen"), QStringLiteral("_ct_hb"), QStringLiteral("pen"));
        item.slot_optInfoSet();
        const int h = item.colorButton()->height();
        // The anchor lies 10 px left of the swatch and 10 px above its lower edge, and the picker
        // sits one swatch height below that. With h = 30 the anchor is at y = 20 and the picker at
        // y = 50, both measured from the top of the swatch, which leaves a gap of 20 px.
        const QPoint anchor = item.colorButton()->mapToGlobal(QPoint(-10, h - 10));
        QCOMPARE(item.penBrushWidget()->pos(), anchor + QPoint(0, h));
        QCOMPARE(item.penBrushWidget()->size(), QSize(250, 400));
    }

    void onePickerAtATimeAndTheCutTypeMenuCloses()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        setSwatch(item, QStringLiteral("pen"), QStringLiteral("_ct_hb"), QStringLiteral("brush"));
        item.slot_optInfoSet();
        QVERIFY(shown(item.colorWorkbench()));
        QCOMPARE(item.colorWorkbench()->size(), QSize(250, 415));

        // The cut type menu is opened by hand so that the next picker has something to close. The
        // spy is created after the first picker opened and therefore counts only what follows.
        item.optMenu()->show();
        QSignalSpy menuShown(&item, &ToolBarItem::sig_menuShow);
        // Only the style changes; the cut type stays "pen". That alone must switch from the
        // material picker to the pen picker.
        item.colorButton()->setProperty("style", QStringLiteral("pen"));
        item.slot_optInfoSet();
        QVERIFY(shown(item.penBrushWidget()));
        QVERIFY(!shown(item.colorWorkbench()));
        QVERIFY(!item.optMenu()->isVisible());
        QVERIFY(menuShown.count() >= 1);

        // And back: the material picker closes the pen picker.
        item.colorButton()->setProperty("style", QStringLiteral("brush"));
        item.slot_optInfoSet();
        QVERIFY(shown(item.colorWorkbench()));
        QVERIFY(!shown(item.penBrushWidget()));
    }

    void materialPickerGetsEachColourOnceAndTheFirstAsCurrent()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        setSwatch(item, QStringLiteral("base"), QStringLiteral("_ct_jc"), QStringLiteral("other"));
        // The first two entries are the same colour in different case, so three entries give two
        // swatches. The first entry also becomes the colour of the panel.
        item.colorButton()->setProperty(
            "brush_list", QVariantList{QStringLiteral("#aabbcc"), QStringLiteral("#AABBCC"), QStringLiteral("#102030")});
        item.colorButton()->setProperty("fill_opacity", 0.5f);
        // The item itself is never shown here. The slot is called directly, and the picker still
        // becomes visible, as the check after the second call confirms.
        item.slot_optInfoSet();
        ColorWorkbench* picker = item.colorWorkbench();
        QVERIFY(picker);
        QCOMPARE(picker->rowSwatches().size(), 2);
        QCOMPARE(picker->panel()->color(), QColor(QStringLiteral("#aabbcc")));
        QCOMPARE(picker->panel()->alpha(), 0.5f);

        // An empty list opens the picker without presets.
        item.colorButton()->setProperty("brush_list", QVariantList());
        // The same picker object is filled again, so the two earlier swatches must be gone and not
        // merely left without additions.
        item.slot_optInfoSet();
        QVERIFY(shown(picker));
        QCOMPARE(picker->rowSwatches().size(), 0);
    }

    void materialColourBecomesTheFill()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        setSwatch(item, QStringLiteral("base"), QStringLiteral("_ct_jc"), QStringLiteral("brush"));
        // Opens the picker first, because the signal below is emitted on the picker object and has
        // to reach the item.
        item.slot_optInfoSet();
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        // Stands for a user's choice in the panel. The opacity of 0.7 does not appear in the
        // batch, which holds the single "fill" pair, and the lower-case colour goes out in upper
        // case.
        emit item.colorWorkbench()->sig_colorChanged(QColor(QStringLiteral("#ff00aa")), 0.7f);
        QCOMPARE(batches.count(), 1);
        QCOMPARE(batchOf(batches.first()), pairs({{"fill", "#FF00AA"}}));
        QCOMPARE(item.colorButton()->property("brush_color").toString(), QStringLiteral("#FF00AA"));
        // A fill colours the background of the swatch, whereas pen and foil colours go to its
        // border.
        QCOMPARE(item.colorButton()->backColor(), QColor(QStringLiteral("#ff00aa")));
        QCOMPARE(item.colorButton()->property("style").toString(), QStringLiteral("brush"));
    }

    // --- the foil colour menu ------------------------------------------------------------------

    void foilMenuListsTheStylesColoursAndMarksTheCurrentIgnoringCase()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        HttpTestServer server;
        loadLists(item, server);
        setSwatch(item, QStringLiteral("foilTransfer"), QStringLiteral("_ct_vav"), QStringLiteral("pen"));
        item.colorButton()->setProperty("ft_style", QStringLiteral("FN"));
        // The list has this colour as "#eedb5f", so Gold is marked only if the comparison ignores
        // case.
        item.colorButton()->setProperty("pen_color", QStringLiteral("#EEDB5F"));
        QSignalSpy menuShown(&item, &ToolBarItem::sig_menuShow);
        // The slot returns before the menu is visible, hence the polling below. The spy must then
        // hold exactly one announcement of the menu.
        item.slot_optInfoSet();
        KLToolMenu* menu = item.foilColorMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menuShown.count(), 1);
        QStringList names;
        QStringList chosen;
        // Collects the texts of all entries but the colour names of the checked ones only.
        // Comparing whole lists checks the order and also that exactly one entry is marked.
        for (QWidget* widget : menu->actions()) {
            auto* entry = qobject_cast<KLPushButton*>(widget);
            names << entry->text();
            if (entry->isChecked())
                chosen << entry->property("colorName").toString();
            QCOMPARE(entry->buttonType(), 25);
        }
        QCOMPARE(names, (QStringList{"Silver", "Gold", "Copper"}));
        QCOMPARE(chosen, QStringList{"Gold"});

        // A second press refills the menu instead of adding to it.
        item.slot_optInfoSet();
        QCOMPARE(menu->actions().size(), 3);

        // A style without colours gives an empty menu that still opens.
        menu->hide();
        // "FM" is not among the loaded foil styles, so no colours are found for it. The menu was
        // hidden just before, so seeing it again proves that this call opened it.
        item.colorButton()->setProperty("ft_style", QStringLiteral("FM"));
        item.slot_optInfoSet();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 0);
    }

    void foilColourChoiceSendsThreePairsAndKeepsTheMenuOpen()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        HttpTestServer server;
        loadLists(item, server);
        setSwatch(item, QStringLiteral("foilTransfer"), QStringLiteral("_ct_vav"), QStringLiteral("pen"));
        item.colorButton()->setProperty("ft_style", QStringLiteral("FN"));
        // Silver is the current colour at the start, so the click on Copper has to move the mark
        // and not just confirm it.
        item.colorButton()->setProperty("pen_color", QStringLiteral("#C0C0C0"));
        item.slot_optInfoSet();
        KLToolMenu* menu = item.foilColorMenu();
        QTRY_VERIFY(menu->isVisible());
        // Index 2 is Copper, the third colour of "FN". The pointer is compared again after the
        // click, which relies on the choice updating the existing entries and not rebuilding the
        // menu.
        KLPushButton* copper = qobject_cast<KLPushButton*>(menu->actions().at(2));
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        QTest::mouseClick(copper, Qt::LeftButton);
        QTRY_COMPARE(batches.count(), 1);
        // The colour id 9 comes from the foil list. Here "pen-color-id" is filled, unlike in the
        // pen batches, which send it empty.
        QCOMPARE(batchOf(batches.first()),
                 pairs({{"pen-color-id", "9"}, {"stroke", "#B87333"}, {"color-name", "Copper"}}));
        QCOMPARE(item.colorButton()->property("pen_color").toString(), QStringLiteral("#B87333"));
        QCOMPARE(item.colorButton()->borderColor(), QColor(QStringLiteral("#B87333")));
        QVERIFY(menu->isVisible());
        // The mark is checked in two ways: the chosen entry is the only one with an icon, and no
        // other entry may remain checked.
        QStringList marked;
        for (QWidget* widget : menu->actions()) {
            auto* entry = qobject_cast<KLPushButton*>(widget);
            if (!entry->iconPath().isEmpty())
                marked << entry->text();
            if (entry != copper)
                QVERIFY(!entry->isChecked());
        }
        QCOMPARE(marked, QStringList{"Copper"});
    }

    void oversizedListsAreCut()
    {
        QJsonArray colours;
        // Writes i as six hex digits, so 255 becomes "#0000ff". All 3000 colours differ, and a
        // shorter list cannot be the result of merging duplicates.
        for (int i = 0; i < 3000; ++i)
            colours.append(colour(QStringLiteral("#%1").arg(i, 6, 16, QLatin1Char('0')), i, QStringLiteral("C")));
        QJsonArray brushes;
        // Only the first brush carries colours. It is named "FN" and comes first so that it
        // survives the cut and can still be opened in the menu below. The other names are
        // distinct, so the hash loses none to equal keys.
        for (int i = 0; i < 2000; ++i)
            brushes.append(brush(i == 0 ? QStringLiteral("FN") : QStringLiteral("X%1").arg(i), i, 0.5,
                                 i == 0 ? colours : QJsonArray()));
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        HttpTestServer server;
        useServer(server);
        // One reply serves both requests, as they use the same path; here the pen and foil lists
        // may be the same.
        server.setJsonReply("POST", "/paintingBrush/queryList", QJsonObject{{"data", brushes}});
        item.getPainterBrush();
        // Waits only for a non-empty list and then compares the size, so a wrong limit is reported
        // at once with its number. The limit of 500 applies to the 2000 brushes and, separately,
        // to the 3000 colours of one brush.
        QTRY_VERIFY(!item.brushList().isEmpty());
        QCOMPARE(item.brushList().size(), 500);
        QCOMPARE(item.brushList().first().colorList.size(), 500);
        item.getVavMaterialColor();
        QTRY_VERIFY(!item.vavBrushHash().isEmpty());
        QCOMPARE(item.vavBrushHash().size(), 500);

        setSwatch(item, QStringLiteral("foilTransfer"), QStringLiteral("_ct_vav"), QStringLiteral("pen"));
        item.colorButton()->setProperty("ft_style", QStringLiteral("FN"));
        item.slot_optInfoSet();
        // The entries are in place when the slot returns; only showing the menu is delayed. So no
        // wait is needed here.
        QCOMPARE(item.foilColorMenu()->actions().size(), 500);
    }

    // --- pen colour edits ------------------------------------------------------------------------

    void penColourBatch_data()
    {
        // The width is given in mm, while "stroke-width" is sent as text with two decimals: 1.0
        // gives 2.84, 0.5 gives 1.42 and 0.4 gives 1.13.
        QTest::addColumn<QString>("colour");
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<AttributeBatch>("batch");
        // The names come from every group that lists the colour, not just from the chosen one.
        // Group 11 is chosen, yet P1 adds "Pink" and P3 adds "Rose", in list order.
        QTest::newRow("1.0 mm, two groups list the colour")
            << "#ff00aa" << 1.0f << "11"
            << pairs({{"stroke", "#FF00AA"}, {"stroke-width", "2.84"}, {"pen-group-id", "11"}, {"pen-color-id", ""},
                      {"color-name", "Pink"}, {"color-name", "Rose"}});
        QTest::newRow("0.5 mm, one group") << "#00FF00" << 0.5f << "13"
                                           << pairs({{"stroke", "#00FF00"}, {"stroke-width", "1.42"},
                                                     {"pen-group-id", "13"}, {"pen-color-id", ""},
                                                     {"color-name", "Green"}});
        // No group lists this colour, so the batch ends after four pairs, without any
        // "color-name".
        QTest::newRow("0.4 mm, unlisted colour")
            << "#123456" << 0.4f << "12"
            << pairs({{"stroke", "#123456"}, {"stroke-width", "1.13"}, {"pen-group-id", "12"}, {"pen-color-id", ""}});
        // P2 lists black twice, as "Black" and "Jet", but only its first match counts. Together
        // with P1 that makes "Black" twice and never "Jet".
        QTest::newRow("no thickness sends 1 mm")
            << "#000000" << 0.0f << "12"
            << pairs({{"stroke", "#000000"}, {"stroke-width", "2.84"}, {"pen-group-id", "12"}, {"pen-color-id", ""},
                      {"color-name", "Black"}, {"color-name", "Black"}});
    }

    void penColourBatch()
    {
        QFETCH(QString, colour);
        QFETCH(float, width);
        QFETCH(QString, groupId);
        QFETCH(AttributeBatch, batch);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        HttpTestServer server;
        // The colour names are looked up in the loaded pen list, so it must be there before the
        // slot is called.
        loadLists(item, server);
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        // Calls the slot directly with the change flag set, without opening a picker. The colour
        // is passed as written in the row, so the lower-case "#ff00aa" checks the conversion to
        // upper case.
        item.slot_penBrushColor(QStringLiteral("pen"), colour, width, true, groupId, QString(), 1.0f);
        QCOMPARE(batches.count(), 1);
        QCOMPARE(batchOf(batches.first()), batch);
        CutPushButton* swatch = item.colorButton();
        QCOMPARE(swatch->property("style").toString(), QStringLiteral("pen"));
        QCOMPARE(swatch->property("pen_color").toString(), colour.toUpper());
        QCOMPARE(swatch->property("pen_width").toFloat(), width);   // as passed, also 0
        QCOMPARE(swatch->borderColor(), QColor(colour));
        QCOMPARE(swatch->toolTipInfo(), QStringLiteral("cut_ModifyPenProperties"));
    }

    void colourWithoutChangeOrOfNoKindSendsNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("white");
        // The white column tells whether the swatch background is reset. A pen leaves it alone;
        // the other three keys, the unknown one included, turn it white.
        QTest::newRow("pen, no change") << "pen" << "cut_ModifyPenProperties" << false;
        QTest::newRow("none") << "none" << "cut_NoSetProperties" << true;
        QTest::newRow("other") << "other" << "cut_NoSetMultiObjectProperties" << true;
        QTest::newRow("unknown") << "xyz" << "" << true;
    }

    void colourWithoutChangeOrOfNoKindSendsNothing()
    {
        QFETCH(QString, key);
        QFETCH(QString, toolTip);
        QFETCH(bool, white);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // Starts from a colour other than white, so that a reset can be told from a background
        // left untouched.
        item.colorButton()->setBackColor(QColor(QStringLiteral("#123456")));
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        // Only a pen without the change flag stays silent; the others never send.
        item.slot_penBrushColor(key, QStringLiteral("#ff0000"), 1.0f, key != QLatin1String("pen"));
        QCOMPARE(batches.count(), 0);
        // The key is stored as the style even when it is unknown; such a key only leaves the
        // tooltip empty.
        QCOMPARE(item.colorButton()->property("style").toString(), key);
        QCOMPARE(item.colorButton()->toolTipInfo(), toolTip);
        QCOMPARE(item.colorButton()->backColor() == QColor(Qt::white), white);
    }

    // --- the pen picker ---------------------------------------------------------------------------

    void penPickerFillsTheListAndShowsTheSelectionsPenSilently()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        HttpTestServer server;
        loadLists(item, server);
        setSwatch(item, QStringLiteral("pen"), QStringLiteral("_ct_hb"), QStringLiteral("pen"));
        // The selection's pen is described by group id, colour and opacity on the swatch. These
        // have to be set before the slot opens the picker, which takes them from there.
        item.colorButton()->setProperty("pen_group_id", QStringLiteral("13"));
        item.colorButton()->setProperty("pen_color", QStringLiteral("#00FF00"));
        item.colorButton()->setProperty("stroke_opacity", 0.8f);
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        item.slot_optInfoSet();
        View_PenBrushWidget* picker = item.penBrushWidget();
        QVERIFY(picker);
        QComboBox* pens = picker->penStyleBox();
        QCOMPARE(pens->count(), 3);
        // An entry's text joins the name and the thickness, and 1.0 is written as "1". The group
        // id sits in Qt::UserRole and the thickness in the role after it.
        QCOMPARE(pens->itemText(0), QStringLiteral("P1 pen(0.5)"));
        QCOMPARE(pens->itemText(1), QStringLiteral("P2 pen(1)"));
        QCOMPARE(pens->itemData(2, Qt::UserRole).toInt(), 13);
        QCOMPARE(pens->itemData(2, Qt::UserRole + 1).toFloat(), 0.4f);
        // Holds 0.5, the thickness of the first pen, although the line below finds the third pen
        // with 0.4 current.
        QCOMPARE(pens->property("penWidth").toFloat(), 0.5f);
        // Group id 13 belongs to P3, the third entry, so the index is 2 and not the 0 that filling
        // the list gives.
        QCOMPARE(pens->currentIndex(), 2);
        QCOMPARE(picker->colorWidget()->color(), QColor(QStringLiteral("#00FF00")));
        QCOMPARE(picker->colorWidget()->alpha(), 0.8f);
        QCOMPARE(batches.count(), 0);

        // An unknown group keeps the current pen; an empty one takes the first.
        item.colorButton()->setProperty("pen_group_id", QStringLiteral("99"));
        // Each opening refills the list, so the earlier index 2 is lost and an unknown id stays at
        // the first pen.
        item.slot_optInfoSet();
        QCOMPARE(pens->currentIndex(), 0);   // refilling the list makes the first current
        item.colorButton()->setProperty("pen_group_id", QString());
        item.slot_optInfoSet();
        QCOMPARE(pens->currentIndex(), 0);
        QCOMPARE(batches.count(), 0);
    }

    void refillingThePenListEmitsNothing()
    {
        View_PenBrushWidget picker;
        QSignalSpy pens(&picker, &View_PenBrushWidget::sig_penBrushColor);
        STRUCT_BRUSH_DATA a;
        a.brushId = 1;
        a.thickness = 0.3f;
        STRUCT_BRUSH_DATA b;
        b.brushId = 2;
        b.thickness = 0.6f;
        // Begins without a current pen. Filling the list then makes the first pen current, so
        // index 1 below is a real change; a combo box reports nothing when the index stays the
        // same.
        picker.penStyleBox()->setCurrentIndex(-1);
        picker.setBrushList({a, b});
        picker.penStyleBox()->setCurrentIndex(1);   // a user's choice reports
        QCOMPARE(pens.count(), 1);
        // From here the count must stay at 1 through a reordered list, an empty list, a selection
        // in that empty list and a new filling.
        picker.setBrushList({b, a});
        picker.setBrushList({});
        picker.setCurrentPen(QStringLiteral("2"), QString(), QStringLiteral("#ffffff"), 1.0f);
        QCOMPARE(pens.count(), 1);
        // An empty list leaves one line that says so, and nothing to choose.
        QCOMPARE(picker.penStyleBox()->count(), 1);
        // The count is 1 both for the notice line and for a list with one pen. The missing group
        // id and the disabled box tell the two apart.
        QVERIFY(!picker.penStyleBox()->itemData(0, Qt::UserRole).isValid());
        QVERIFY(!picker.penStyleBox()->isEnabled());
        picker.setBrushList({a});
        QCOMPARE(picker.penStyleBox()->count(), 1);
        QVERIFY(picker.penStyleBox()->isEnabled());
        QCOMPARE(pens.count(), 1);
    }

    void penChoicesReachTheItemWithTheChosenColour()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        HttpTestServer server;
        loadLists(item, server);
        setSwatch(item, QStringLiteral("pen"), QStringLiteral("_ct_hb"), QStringLiteral("pen"));
        // Group 11 is the first entry, so choosing index 1 below changes the pen and is reported.
        item.colorButton()->setProperty("pen_group_id", QStringLiteral("11"));
        item.colorButton()->setProperty("pen_color", QStringLiteral("#000000"));
        item.slot_optInfoSet();
        View_PenBrushWidget* picker = item.penBrushWidget();
        // Created only after the picker opened, so just the choices made below are counted.
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);

        // Before any colour is picked here a pen change keeps the shown colour.
        picker->penStyleBox()->setCurrentIndex(1);
        QCOMPARE(batches.count(), 1);
        // takeFirst() empties the spy, so the next count starts from zero. mid(0, 3) leaves out
        // the colour id and the names, which penColourBatch covers. The width 2.84 is that of P2
        // with 1.0 mm.
        QCOMPARE(batchOf(batches.takeFirst()).mid(0, 3),
                 pairs({{"stroke", "#000000"}, {"stroke-width", "2.84"}, {"pen-group-id", "12"}}));

        // A colour from the panel, in lower case, arrives in upper case.
        emit picker->colorWidget()->sig_colorChanged(QColor(QStringLiteral("#ff00aa")), 1.0f);
        QCOMPARE(batches.count(), 1);
        QCOMPARE(batchOf(batches.takeFirst()).mid(0, 3),
                 pairs({{"stroke", "#FF00AA"}, {"stroke-width", "2.84"}, {"pen-group-id", "12"}}));
        // The picker keeps the colour in lower case; the upper case in the batch is made by the
        // item's slot.
        QCOMPARE(picker->penStyleBox()->property("colorValue").toString(), QStringLiteral("#ff00aa"));

        // The chosen colour stays with the next pen.
        picker->penStyleBox()->setCurrentIndex(2);
        // Moving to P3 changes width and group, 0.4 mm giving 1.13, while the stroke stays at the
        // colour picked in the panel and not the black stored on the swatch at the start.
        QCOMPARE(batchOf(batches.takeFirst()),
                 pairs({{"stroke", "#FF00AA"}, {"stroke-width", "1.13"}, {"pen-group-id", "13"}, {"pen-color-id", ""},
                        {"color-name", "Pink"}, {"color-name", "Rose"}}));
    }

    void penPickerClosesOnFocusOutsideButNotInItsHexEdit()
    {
        // A second window of the same application gives the focus somewhere to go outside the
        // picker. The picker is tested alone, without an item.
        QWidget canvas;
        auto* canvasField = new QLineEdit(&canvas);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        View_PenBrushWidget picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.activateWindow();
        QLineEdit* hex = picker.colorWidget()->hexEdit()->valueEdit();
        QVERIFY(hex);
        // Focus moves to a child of the picker here, which must not count as leaving it.
        hex->setFocus();
        QTRY_VERIFY(hex->hasFocus());
        QVERIFY(picker.isVisible());
        // The pen list opens in a window of its own: still inside the picker.
        STRUCT_BRUSH_DATA pen;
        pen.brushId = 4;
        picker.setBrushList({pen, pen});
        picker.penStyleBox()->showPopup();
        QTRY_VERIFY(picker.penStyleBox()->view()->isVisible());
        // The view belongs to the combo box but lives in another window, so a check by window
        // alone would take this for a focus outside and close the picker.
        picker.penStyleBox()->view()->setFocus();
        QTRY_VERIFY(picker.penStyleBox()->view()->hasFocus());
        QVERIFY(picker.isVisible());
        picker.penStyleBox()->hidePopup();

        // The window is activated before its field takes the focus, since a widget has the
        // keyboard focus only in the active window. Closing may follow a little later, so it is
        // polled for.
        canvas.activateWindow();
        canvasField->setFocus();
        QTRY_VERIFY(canvasField->hasFocus());
        QTRY_VERIFY(!picker.isVisible());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below,
// after the class definition. Without it the meta-object that Qt Test uses to find the slots would
// be undefined.
FERROW_TEST_MAIN(TestToolBarColour)
#include "tst_toolbarcolour.moc"
