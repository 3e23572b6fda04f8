/*
 * Drives ToolBarItem through its public surface with Qt Test: a test builds an item of one kind,
 * feeds it a state hash through updateOptionState() or clicks and types into its controls, then
 * reads back widget properties and the signals caught by QSignalSpy. The unit, pen list, foil list
 * and foil colour table live in the Common singleton and outlast an item, so init() resets the
 * unit and both lists. The machine family has to be chosen before an item is built, because the
 * cut-type menu is made for the family current at that moment. List tests point the item at a
 * local HTTP server and check what ends up in Common. Mouse clicks reach their handlers with a
 * delay, so their effects are awaited with the QTRY macros, while typed values are checked
 * straight away.
 */
#include "toolbaritem.h"

#include "cutpushbutton.h"
#include "httptestserver.h"
#include "klhttp.h"
#include "kltoast.h"
#include "testmain.h"
#include "toolbartesthelpers.h"

#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>

using namespace ToolBarTest;
using Kalvo::KLToolMenu;

using AttributeBatch = QList<QPair<QString, QString>>;
// Lets a batch travel in a QVariant, which addColumn() and QFETCH need. The alias is needed here
// as well: the macro takes one argument, and the comma inside QPair<QString, QString> would split
// the bare type in two.
Q_DECLARE_METATYPE(AttributeBatch)

namespace {

// Turns the arguments of one caught sig_attributesChanged into a list that QCOMPARE can check. The
// signal carries two parallel vectors, names first and values second, and entry i of one belongs
// to entry i of the other.
AttributeBatch batchOf(const QList<QVariant>& args)
{
    const auto names = args.at(0).value<std::vector<std::wstring>>();
    const auto values = args.at(1).value<std::vector<std::wstring>>();
    AttributeBatch batch;
    // Stops at the shorter vector, so an odd name or value out at the end is dropped here and
    // shows up as a batch of the wrong length in the comparison.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        batch << qMakePair(QString::fromStdWString(names[i]), QString::fromStdWString(values[i]));
    return batch;
}

// Shows a size of w x h centimetres in the size item.
QVariantHash sizeState(double w, double h)
{
    // The state carries the box in document units, 28.35 to the centimetre. sizeState(10, 5)
    // therefore sends a box of 283.5 by 141.75, which the size fields show as 10 and 5 in
    // centimetres. The three flags switch on the item, the width field and the height field.
    return state({{"size", true}, {"sizeW", true}, {"sizeH", true},
                  {"sizeWH", QRectF(0, 0, w * 28.35, h * 28.35)}});
}

// The toolbar's words of one language, for the keys it is given.
class Words : public QTranslator
{
public:
    explicit Words(const QHash<QByteArray, QString>& words) : m_words(words) {}
    // A QTranslator that has loaded no file reports itself as empty, and installTranslator() then
    // does not count it as installed successfully. The words here come from the constructor, so
    // the answer has to be overridden.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Answers for the ToolBarItem context alone. For other contexts, and for keys that are not
        // in the table, the result is a null string, which Qt takes as "no translation" and falls
        // back to the source text.
        return QByteArray(context) == "ToolBarItem" ? m_words.value(QByteArray(source)) : QString();
    }

private:
    QHash<QByteArray, QString> m_words;
};

}

// Qt Test calls the private slots in their order of declaration. A slot ending in _data supplies
// the rows for the slot of the same name, which then runs once for each row with init() before it.
class TestToolBarItem : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QSignalSpy stores signal arguments as QVariants and can do so only for registered types.
        // Without this line the vectors of sig_attributesChanged could not be read back in
        // batchOf().
        qRegisterMetaType<std::vector<std::wstring>>("std::vector<std::wstring>");
        // False stands for centimetres and true for inches throughout these tests. A test that
        // needs inches switches them on itself, and this reset keeps that choice from leaking into
        // the next one.
        Common::Instance()->setMetric(false);
        Common::Instance()->setBrushData({});
        Common::Instance()->setVAVBrushData({});
        // Tests that name no family rely on this one: entries such as "bore", "corrugation" and
        // "engrave" exist in its menu but not in those of T7 and T8.
        useMachineFamily(QStringLiteral("T6"));
    }

    // --- the cut-type menu ---------------------------------------------------------------------

    void cutTypeMenuListsTheFamilysEntries_data()
    {
        // The rows column holds the entry keys from top to bottom, with "|" for a separator. The
        // order counts, since the lists are compared element by element.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("T6") << "T6"
                            << QStringList{"cut_Cut", "base", "corrugation", "bore", "|", "cut_Draw", "pen", "emboss",
                                           "concave_texture", "engrave", "|", "cut_print", "guide"};
        QTest::newRow("T7") << "T7"
                            << QStringList{"cut_Cut", "base", "|", "cut_Draw", "pen", "foilTransfer", "emboss", "|",
                                           "cut_print", "guide"};
        QTest::newRow("T8") << "T8"
                            << QStringList{"cut_Cut", "base", "|", "cut_Draw", "pen", "foilTransfer", "emboss", "|",
                                           "cut_print", "guide"};
        // Without a known family the menu falls back to the entries that the three families share.
        QTest::newRow("no family")
            << "" << QStringList{"cut_Cut", "base", "|", "cut_Draw", "pen", "|", "cut_print", "guide"};
    }

    void cutTypeMenuListsTheFamilysEntries()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, rows);
        // Must come before the constructor, which builds the menu for the family it finds.
        useMachineFamily(family);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QStringLiteral("Operate"));
        QCOMPARE(menuRows(item.optMenu()), rows);
        // Each entry carries its code.
        QCOMPARE(entryByKey(item.optMenu(), QStringLiteral("pen"))->property("cType").toString(),
                 QStringLiteral("_ct_hb"));
        QCOMPARE(entryByKey(item.optMenu(), QStringLiteral("guide"))->property("cType").toString(),
                 QStringLiteral("_ct_yd"));
    }

    void deviceChangeRebuildsTheMenuForTheNewFamily()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // A QPointer turns null by itself when the menu is destroyed, so the test can watch the
        // old menu disappear without touching a dangling pointer.
        QPointer<KLToolMenu> old = item.optMenu();
        useMachineFamily(QStringLiteral("T8"));
        item.onDeviceChanged(Common::Instance()->getCurrentDevice());
        // Polls instead of checking once, so the old menu may be deleted later from the event
        // loop. The new menu is read only after the old one is gone.
        QTRY_VERIFY(old.isNull());
        const QStringList rows = menuRows(item.optMenu());
        QVERIFY(rows.contains(QStringLiteral("foilTransfer")));
        // These four keys are in the T6 menu and not in the T8 one, so any that remained would be
        // left over from the menu being replaced. The key doubles as the failure message.
        for (const char* gone : {"corrugation", "bore", "concave_texture", "engrave"})
            QVERIFY2(!rows.contains(QLatin1String(gone)), gone);
    }

    void foilEntryOpensTheStyleSubmenuWithTheCurrentStyle()
    {
        useMachineFamily(QStringLiteral("T8"));
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // The current style is kept as a property of the colour button, and the submenu reads its
        // check mark from there. "FN" has to end up marking the entry with the key "common".
        item.colorButton()->setProperty("ft_style", QStringLiteral("FN"));
        KLPushButton* foil = entryByKey(item.optMenu(), QStringLiteral("foilTransfer"));
        QVERIFY(foil);
        // The submenu is created on the first hover, so there must be none before it.
        QVERIFY(!item.foilStyleMenu());
        emit foil->hover();
        KLToolMenu* styles = item.foilStyleMenu();
        QVERIFY(styles);
        QVERIFY(styles->isVisible());
        QCOMPARE(menuRows(styles), (QStringList{"slim", "common", "thick"}));
        QStringList codes;
        // Keys name the entries while codes are what the document stores. The two lists run in
        // parallel: slim is FM, common is FN and thick is FB.
        for (QWidget* widget : styles->actions())
            codes << widget->property("ft_style").toString();
        QCOMPARE(codes, (QStringList{"FM", "FN", "FB"}));
        QCOMPARE(checkedKeys(styles), QStringList{"common"});
        // A second hover reuses the submenu.
        emit foil->hover();
        QCOMPARE(item.foilStyleMenu(), styles);
    }

    void foilSelectionShowsNoChosenEntryInTheCutTypeMenu()
    {
        useMachineFamily(QStringLiteral("T8"));
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // A pen is marked first, so the empty result further down proves that the mark was taken
        // away and not merely that none had been set.
        item.updateOptionState(state({{"cType", QStringList{"_ct_hb"}}, {"pen_color", QStringList{"#000000"}}}));
        QCOMPARE(checkedKeys(item.optMenu()), QStringList{"pen"});
        item.updateOptionState(state({{"cType", QStringList{"_ct_vav"}}, {"pen_color", QStringList{"#eedb5f"}},
                                      {"ft_style", QStringList{"FB"}}}));
        // Stands in for opening the menu, the moment at which the marks are worked out afresh. The
        // foil entry stays unmarked even though the selection is foil; the style is marked in the
        // submenu instead.
        emit item.optMenu()->sig_showMenu();
        QVERIFY(checkedKeys(item.optMenu()).isEmpty());
    }

    void svgFontDisablesExactlyCutAndRipple()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // The menu has to disable "base" and "corrugation" and nothing else, so the test collects
        // the disabled entries and compares the whole list.
        item.updateOptionState(state({{"hasSVGFont", true}}));
        QStringList disabled;
        for (QWidget* widget : item.optMenu()->actions()) {
            // actions() also returns rows that are not buttons, such as separators, and the cast
            // leaves those out.
            if (qobject_cast<KLPushButton*>(widget) && !widget->isEnabled())
                disabled << widget->property("key").toString();
        }
        QCOMPARE(disabled, (QStringList{"base", "corrugation"}));
        // Clearing the flag must give back what it took away, so here the rows are checked without
        // the cast.
        item.updateOptionState(state({{"hasSVGFont", false}}));
        for (QWidget* widget : item.optMenu()->actions())
            QVERIFY(widget->isEnabled());
    }

    void layoutMenuEntriesFollowTheirKeys()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        // updateMenuEnabled() matches each entry's key with a flag of the same name in the hash.
        item.updateMenuEnabled(item.moveUpMenu(), state({{"up", true}, {"top", false}}));
        QVERIFY(entryByKey(item.moveUpMenu(), QStringLiteral("up"))->isEnabled());
        QVERIFY(!entryByKey(item.moveUpMenu(), QStringLiteral("top"))->isEnabled());
        // A key that is missing from the hash counts as false: "up" was enabled just before and an
        // empty hash switches it off.
        item.updateMenuEnabled(item.moveUpMenu(), QVariantHash());
        QVERIFY(!entryByKey(item.moveUpMenu(), QStringLiteral("up"))->isEnabled());
        // The separator takes no key: the eighth entry distributes horizontally.
        QCOMPARE(menuRows(item.alignMenu()),
                 (QStringList{"left_align", "hor_line_align", "right_align", "top_align", "ver_line_align",
                              "bottom_align", "center_align", "|", "ver_distribution", "hor_distribution"}));
    }

    // The arrange drop-downs are as wide as their words need, never narrower
    // than their own widths.
    void layoutDropDownsShowTheirWordsWhole_data()
    {
        QTest::addColumn<QStringList>("words");   // bring forward, send backward, flip, align, group
        QTest::addColumn<QList<int>>("widths");   // each drop-down's width, 0 for wider than its own
        QTest::newRow("short words") << QStringList{"Up", "Down", "Flip", "Align", "Group"}
                                     << QList<int>{121, 121, 80, 80, 80};
        // Zero means that the words do not fit the drop-down's own width and it has to grow.
        // "Spiegeln" still fits, so the flip button keeps its 80 pixels in the same language in
        // which its neighbours widen.
        QTest::newRow("German") << QStringList{"Eine Ebene nach vorne", "Eine Ebene nach hinten", "Spiegeln",
                                               "Ausrichten", "Gruppieren"}
                                << QList<int>{0, 0, 80, 0, 0};
        QTest::newRow("Russian") << QStringList{QString::fromUtf8("Переместить вперёд"),
                                                QString::fromUtf8("Переместить назад"), QString::fromUtf8("Отразить"),
                                                QString::fromUtf8("Выровнять"), QString::fromUtf8("Сгруппировать")}
                                 << QList<int>{0, 0, 80, 0, 0};
    }

    void layoutDropDownsShowTheirWordsWhole()
    {
        QFETCH(QStringList, words);
        QFETCH(QList<int>, widths);
        // The words, widths, buttons and ownWidths are all indexed in this same order, so a change
        // in one of them has to be made in the others.
        const char* keys[] = {"cut_MoveUp", "cut_MoveDown", "cut_Flip", "cut_elementAlignment", "cut_Combo"};
        QHash<QByteArray, QString> table;
        for (int i = 0; i < 5; ++i)
            table.insert(keys[i], words.at(i));
        Words language(table);
        // Installed only while the item is being built. The comparisons below then hold only if
        // the constructor looks up the words, sizes the buttons for them and the item keeps both
        // after the translator has gone.
        QCoreApplication::installTranslator(&language);
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        QCoreApplication::removeTranslator(&language);
        // Qt settles pending layouts and styles when a widget is shown, and the measurements below
        // depend on the final geometry and fonts.
        item.show();
        const QList<KLPushButton*> buttons{item.moveUpButton(), item.moveDownButton(), item.flipButton(),
                                           item.alignButton(), item.groupButton()};
        const int ownWidths[] = {121, 121, 80, 80, 80};
        for (int i = 0; i < 5; ++i) {
            KLPushButton* button = buttons.at(i);
            QLabel* label = button->textLabel();
            // Makes sure that the label holds the full text. If it had been shortened to fit, the
            // width check on the next line would pass without proving anything.
            QCOMPARE(label->text(), words.at(i));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(words.at(i)));
            // A label wide enough for its text could still stick out of the button and be clipped.
            // QRect::right() is the last pixel inside the label, so in a button 80 wide it may be
            // 79 at most.
            QVERIFY(label->geometry().right() < button->width());
            // A width other than 0 is met exactly, which also catches a button that grows without
            // need. A 0 asks for more than the button's own width, without fixing a number that
            // would depend on the font.
            if (widths.at(i))
                QCOMPARE(button->width(), widths.at(i));
            else
                QVERIFY2(button->width() > ownWidths[i], qPrintable(words.at(i)));
        }
    }

    void alignWithNothingToAlignSaysWhy_data()
    {
        QTest::addColumn<QVariantHash>("selection");
        QTest::addColumn<bool>("opens");
        // one shape: the button is on but no entry is
        QTest::newRow("one shape") << state({{"layer_align", true}}) << false;
        // "layer_align" switches the button on, while the entries of the menu go by keys of their
        // own such as "left_align".
        QTest::newRow("two shapes") << state({{"layer_align", true}, {"left_align", true}, {"center_align", true}})
                                    << true;
    }

    void alignWithNothingToAlignSaysWhy()
    {
        QFETCH(QVariantHash, selection);
        QFETCH(bool, opens);
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        item.show();
        item.updateOptionState(selection);
        // The button is enabled in both rows, so the state of the button does not tell the user
        // that nothing can be aligned. That is left to the click.
        QVERIFY(item.alignButton()->isEnabled());
        QSignalSpy shows(&item, &ToolBarItem::sig_menuShow);
        QTest::mouseClick(item.alignButton(), Qt::LeftButton);
        QStringList toasts;
        // Collects the texts of the toasts now on the item. It starts from an empty list on each
        // call because QTRY_COMPARE calls it repeatedly, and texts would otherwise pile up from
        // one try to the next.
        const auto readToasts = [&item, &toasts] {
            toasts.clear();
            // The item has no parent, so window() is the item itself. Toasts are recognised by
            // their class name, through the meta-object.
            for (QWidget* toast : item.window()->findChildren<QWidget*>()) {
                if (!toast->inherits("Kalvo::KLToastEx"))
                    continue;
                for (QLabel* label : toast->findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        toasts << label->text();
            }
            return toasts;
        };
        if (opens) {
            QTRY_VERIFY(item.alignMenu()->isVisible());
            QVERIFY(readToasts().isEmpty());
        } else {
            // the button reports its click a moment after the press
            QTRY_COMPARE(readToasts(), QStringList{ToolBarItem::tr("cut_AlignNeedsTwoShapes")});
            // the notice stands where the menu would have opened
            QCOMPARE(shows.size(), 0);
            // Checked after the toast has been seen. Right after the click the menu would be
            // closed in either case, since the handler has not yet run.
            QVERIFY(!item.alignMenu()->isVisible());
        }
    }

    void layoutEntryEmitsItsCommandAndClosesTheMenu()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        // Both spies exist before the first click, so the signal that announces the menu is
        // counted as well as the command sent by the entry.
        QSignalSpy commands(&item, &ToolBarItem::sig_canvasOpt);
        QSignalSpy shows(&item, &ToolBarItem::sig_menuShow);
        QTest::mouseClick(item.flipButton(), Qt::LeftButton);
        // The entry is clicked only once its menu is open, as a user would do it. Opening has to
        // have been announced exactly once.
        QTRY_VERIFY(item.flipMenu()->isVisible());
        QCOMPARE(shows.size(), 1);
        QTest::mouseClick(entryByKey(item.flipMenu(), QStringLiteral("verFlip")), Qt::LeftButton);
        QTRY_COMPARE(commands.size(), 1);
        QCOMPARE(commands.first().first().toString(), QStringLiteral("verFlip"));
        // The key of the entry is the command itself. By the time the command has been sent the
        // menu must already be closed, so this needs no waiting.
        QVERIFY(!item.flipMenu()->isVisible());
    }

    // --- the option-state update ---------------------------------------------------------------

    void operateStateShowsTheSelection_data()
    {
        // The first two columns are the input. The others are what the two buttons and the menu
        // must show for it: the button's text and code, the swatch's style, tool tip and foil
        // style, and the marked entries.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QVariantHash>("hash");
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<QString>("buttonCType");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("ftStyle");
        QTest::addColumn<QStringList>("checked");

        // Both colours are given, and the type decides which one the swatch stands for: a pen
        // takes "pen", while the "one cut" row, also with both colours, takes "brush".
        QTest::newRow("one pen") << "T6"
                                 << state({{"cType", QStringList{"_ct_hb"}}, {"pen_color", QStringList{"#ff0000"}},
                                           {"brush_color", QStringList{"#00ff00"}}})
                                 << "cut_pen" << "_ct_hb" << "pen" << "cut_ModifyPenProperties" << "" << QStringList{"pen"};
        // Foil uses the pen style as well, but passes on its foil style. No entry is marked,
        // because the choice belongs to the submenu.
        QTest::newRow("one foil") << "T8"
                                  << state({{"cType", QStringList{"_ct_vav"}}, {"pen_color", QStringList{"#eedb5f"}},
                                            {"ft_style", QStringList{"FB"}}})
                                  << "cut_Foil" << "_ct_vav" << "pen" << "cut_ModifyPenProperties" << "FB"
                                  << QStringList{};
        QTest::newRow("one cut") << "T6"
                                 << state({{"cType", QStringList{"_ct_jc"}}, {"brush_color", QStringList{"#123456"}},
                                           {"pen_color", QStringList{"#654321"}}})
                                 << "cut_base" << "_ct_jc" << "brush" << "cut_ModifyMaterialColor" << ""
                                 << QStringList{"base"};
        // "ctype_stype" names the swatch style outright. The single brush colour in this row does
        // not turn the style into "brush".
        QTest::newRow("fixed style") << "T6"
                                     << state({{"cType", QStringList{"_ct_pc"}}, {"brush_color", QStringList{"#123456"}},
                                               {"ctype_stype", QStringLiteral("color")}})
                                     << "cut_PrintThenCut" << "_ct_pc" << "color" << "cut_NoSetProperties" << ""
                                     << QStringList{"cut_print"};
        // Several colours under one type leave the type as it is. Only the swatch changes, to
        // "other", since it has no single colour to show.
        QTest::newRow("two colours") << "T6"
                                     << state({{"cType", QStringList{"_ct_jc"}},
                                               {"brush_color", QStringList{"#111111", "#222222"}}})
                                     << "cut_base" << "_ct_jc" << "other" << "cut_MaterialColor" << ""
                                     << QStringList{"base"};
        // Two different types share no name or entry, so the code becomes "multi" and nothing is
        // marked.
        QTest::newRow("two types") << "T6" << state({{"cType", QStringList{"_ct_jc", "_ct_hb"}}})
                                   << "cut_MultiOperation" << "multi" << "other" << "cut_NoSetMultiObjectProperties"
                                   << "" << QStringList{};
        QTest::newRow("nothing") << "T6" << state({{"cType", QStringList{}}}) << "cut_NoCutType" << "none" << "none"
                                 << "cut_NoSetProperties" << "" << QStringList{};
        // The button can name a type for which the menu has no entry. Its text key contains an
        // invisible zero-width space after the underscore, so a search for the key as it appears
        // on screen will not find it.
        QTest::newRow("scoring, not in the menu")
            << "T6" << state({{"cType", QStringList{"_ct_kh"}}}) << QString::fromUtf8("cut_\u200BScoring") << "_ct_kh"
            << "none" << "cut_NoSetProperties" << "" << QStringList{};
        // The T8 menu has no "corrugation" entry, yet a document may hold this type. The button
        // still names it and the swatch still shows its brush colour; only the mark is absent.
        QTest::newRow("ripple on a T8 menu") << "T8" << state({{"cType", QStringList{"_ct_bw"}},
                                                               {"brush_color", QStringList{"#000000"}}})
                                             << "cut_ripple" << "_ct_bw" << "brush" << "cut_ModifyMaterialColor" << ""
                                             << QStringList{};
    }

    void operateStateShowsTheSelection()
    {
        QFETCH(QString, family);
        QFETCH(QVariantHash, hash);
        // Set before the item is made, so that its menu belongs to the family of the row.
        useMachineFamily(family);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.updateOptionState(hash);
        // QTEST compares the value with the named column of the current row. The tests install no
        // translator here, so the texts are the bare keys.
        QTEST(item.cutTypeButton()->text(), "buttonText");
        QTEST(item.cutTypeButton()->property("cType").toString(), "buttonCType");
        QTEST(item.colorButton()->property("style").toString(), "style");
        QTEST(item.colorButton()->toolTipInfo(), "toolTip");
        QTEST(item.colorButton()->property("ft_style").toString(), "ftStyle");
        QTEST(checkedKeys(item.optMenu()), "checked");
    }

    // Shapes without a cut type are not made: after a cut the button names
    // no operation and the menu checks none.
    void noCutTypeNamesNoOperation()
    {
        useMachineFamily(QStringLiteral("T7"));
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // Starts from a cut with "base" marked, so that a mark or name left over from the earlier
        // selection would be noticed.
        item.updateOptionState(state({{"cType", QStringList{"_ct_jc"}}, {"brush_color", QStringList{"#123456"}}}));
        QCOMPARE(checkedKeys(item.optMenu()), QStringList{"base"});
        // The brush colour stays the same and only the type list is empty. A colour on its own
        // must not bring the cut back.
        item.updateOptionState(state({{"cType", QStringList{}}, {"brush_color", QStringList{"#123456"}}}));
        QCOMPARE(item.cutTypeButton()->text(), QStringLiteral("cut_NoCutType"));
        QVERIFY(item.cutTypeButton()->text() != ToolBarItem::tr("cut_base"));
        QCOMPARE(checkedKeys(item.optMenu()), QStringList{});
    }

    void unknownCodeKeepsTheButtonsTypeButNamedCodesSayNone()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // The cut-type button has two properties: "cType" holds the code of the selection, and
        // "type" the key of a menu entry. This test follows "type".
        item.updateOptionState(state({{"cType", QStringList{"_ct_hb"}}}));
        QCOMPARE(item.cutTypeButton()->property("type").toString(), QStringLiteral("pen"));
        // This code has no menu entry and "type" stays at the earlier "pen", although the button's
        // text and "cType" move on to the new code, as the "scoring" row above shows.
        item.updateOptionState(state({{"cType", QStringList{"_ct_kh"}}}));
        QCOMPARE(item.cutTypeButton()->property("type").toString(), QStringLiteral("pen"));
        useMachineFamily(QStringLiteral("T8"));
        // A second item is needed because the menu belongs to the family that was current when the
        // item was built.
        ToolBarItem t8(nullptr, ToolBarItem::KindOperate, QString());
        t8.updateOptionState(state({{"cType", QStringList{"_ct_bw"}}}));
        // The button does name this type in its text, but the T8 menu has no entry for it, so
        // "type" is "none".
        QCOMPARE(t8.cutTypeButton()->property("type").toString(), QStringLiteral("none"));
    }

    void optFalseClosesTheMenuAndClearsTheSwatch()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // "paste" is left out on purpose: a button whose key is missing is disabled, just as with
        // false.
        item.updateOptionState(state({{"cType", QStringList{"_ct_hb"}}, {"pen_color", QStringList{"#ff0000"}},
                                      {"opt", true}, {"copy", true}}));
        QVERIFY(item.cutTypeButton()->isEnabled());
        QVERIFY(item.copyButton()->isEnabled());
        QVERIFY(!item.pasteButton()->isEnabled());
        // Opened by hand, since an open menu must not outlive the selection to which it applies.
        item.optMenu()->show();
        // The hash holds nothing but "opt". The copy button, enabled a moment ago, goes off
        // because its key is missing, and the swatch loses its style.
        item.updateOptionState(state({{"opt", false}}));
        QVERIFY(!item.cutTypeButton()->isEnabled());
        QVERIFY(!item.colorButton()->isEnabled());
        QCOMPARE(item.colorButton()->property("style").toString(), QStringLiteral("none"));
        QVERIFY(!item.optMenu()->isVisible());
        QVERIFY(!item.copyButton()->isEnabled());
    }

    void rotationFieldShowsTheAngleWrapped_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("shown");
        // The shown angle runs from 0 up to but not including 360: -90 + 360 is 270, 725 - 2 * 360
        // is 5, and 360 itself becomes 0. Typed angles treat 360 differently, see
        // rotationIsSentWrapped_data().
        QTest::newRow("negative") << -90.0 << 270.0;
        QTest::newRow("past a turn") << 725.0 << 5.0;
        QTest::newRow("inside") << 45.5 << 45.5;
        QTest::newRow("a full turn") << 360.0 << 0.0;
    }

    void rotationFieldShowsTheAngleWrapped()
    {
        QFETCH(double, angle);
        QFETCH(double, shown);
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        item.updateOptionState(state({{"rotate", true}, {"angle", angle}}));
        QVERIFY(item.rotateButton()->isEnabled());
        QCOMPARE(item.rotateButton()->value(), shown);
    }

    void layoutMenusCloseWhenTheirKeyTurnsFalse()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        // The key "mirror" belongs to the flip button and its menu.
        item.updateOptionState(state({{"up", true}, {"down", true}, {"mirror", true}}));
        item.moveUpMenu()->show();
        item.flipMenu()->show();
        item.moveDownMenu()->show();
        // A state closes the menus whose button it switches off and leaves the others alone. The
        // move-down menu keeps its key and so must stay open, which rules out closing all three at
        // once.
        item.updateOptionState(state({{"up", false}, {"top", false}, {"down", true}, {"mirror", false}}));
        QVERIFY(!item.moveUpMenu()->isVisible());
        QVERIFY(!item.moveUpButton()->isEnabled());
        QVERIFY(!item.flipMenu()->isVisible());
        QVERIFY(!item.flipButton()->isEnabled());
        QVERIFY(item.moveDownMenu()->isVisible());
        QVERIFY(item.moveDownButton()->isEnabled());
    }

    void selectAllFollowsTheState()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        // "select_state" is what the next click will send, not what is selected now. With false
        // the button therefore offers to deselect.
        item.updateOptionState(state({{"select_all", true}, {"select_state", false}}));
        QCOMPARE(item.selectAllButton()->text(), QStringLiteral("cut_DeselectAll"));
        QCOMPARE(item.selectAllButton()->toolTipInfo(), QStringLiteral("cut_canvas_tool_deselectall"));
        QSignalSpy selectAll(&item, &ToolBarItem::sig_selectAll);
        QTest::mouseClick(item.selectAllButton(), Qt::LeftButton);
        // A click sends the stored value and then flips it: the first sends false and the button
        // turns to "select all", the second sends true and it turns back.
        QTRY_COMPARE(selectAll.size(), 1);
        QCOMPARE(selectAll.last().first().toBool(), false);
        QCOMPARE(item.selectAllButton()->text(), QStringLiteral("cut_Simple_Select_All"));
        QTest::mouseClick(item.selectAllButton(), Qt::LeftButton);
        QTRY_COMPARE(selectAll.size(), 2);
        QCOMPARE(selectAll.last().first().toBool(), true);
        QCOMPARE(item.selectAllButton()->text(), QStringLiteral("cut_DeselectAll"));
    }

    void sizeFieldsShowTheBoxInTheUnit_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("shown");
        QTest::addColumn<float>("base");
        QTest::addColumn<QString>("unit");
        QTest::newRow("centimetres") << false << 10.0 << 10.0f << "cut_Cm";
        // 10 cm are 10 * 0.39375 = 3.9375 inches. The field rounds that to 3.94, while the base,
        // against which edits are scaled, keeps the exact value.
        QTest::newRow("inches") << true << 3.94 << 3.9375f << "cut_Inch";
    }

    void sizeFieldsShowTheBoxInTheUnit()
    {
        QFETCH(bool, inch);
        // Chosen before the item exists, so that the item starts out in this unit.
        Common::Instance()->setMetric(inch);
        ToolBarItem item(nullptr, ToolBarItem::KindSize, QString());
        item.updateOptionState(sizeState(10, 5));
        QTEST(item.widthButton()->value(), "shown");
        QTEST(item.widthBase(), "base");
        QTEST(item.widthButton()->unitLabel()->text(), "unit");
        // Losing the size clears the field and the base together. A base left at the old value
        // would scale a later edit by the size of a selection that is gone.
        item.updateOptionState(state({{"size", false}}));
        QCOMPARE(item.widthButton()->value(), 0.0);
        QCOMPARE(item.widthBase(), 0.0f);
        QVERIFY(!item.isEnabled());
    }

    // Fields and bases convert together and once per real change of unit,
    // so the next width edit scales by the right ratio.
    void unitSwitchConvertsFieldsAndBasesOnce()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindSize, QString());
        item.updateOptionState(sizeState(10, 5));
        // Here the unit changes under an item that already shows a size, unlike the test above,
        // where it is set beforehand.
        item.setMetric(true);
        QCOMPARE(item.widthButton()->value(), 3.94);
        QCOMPARE(item.widthButton()->unitLabel()->text(), QStringLiteral("cut_Inch"));
        // The same unit again must change nothing. A second conversion would show 3.94 * 0.39375,
        // about 1.55.
        item.setMetric(true);
        QCOMPARE(item.widthButton()->value(), 3.94);
        item.setMetric(false);
        // The way back has to start from the exact size and not from the rounded field: 3.94 /
        // 0.39375 is about 10.006 and would show as 10.01.
        QCOMPARE(item.widthButton()->value(), 10.0);
        QCOMPARE(item.heightButton()->value(), 5.0);

        item.setMetric(true);
        QSignalSpy sizes(&item, &ToolBarItem::sig_sizeChange);
        typeValue(item.widthButton(), QStringLiteral("7.875"));   // twice 3.9375
        QCOMPARE(sizes.size(), 1);
        // 7.875 over the exact base of 3.9375 is 2. The rounded 3.94 would give about 1.9987,
        // which is outside the tolerance, and a base still in centimetres would give about 0.79.
        QVERIFY(qAbs(sizes.first().at(0).toFloat() - 2.0f) < 1e-3f);
    }

    void lockIconFollowsTheState()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindSize, QString());
        // Begins unlocked because a new item starts out locked, as
        // heightEditWithTheLockScalesBoth() relies on.
        item.updateOptionState(state({{"size_lock", false}}));
        QCOMPARE(item.lockButton()->property("bLock").toBool(), false);
        QCOMPARE(item.lockButton()->iconPath(), QStringLiteral(":/images/ToolBar_icon/unlock.png"));
        QCOMPARE(item.lockButton()->toolTipInfo(), QStringLiteral("cut_SwitchToLock"));
        QSignalSpy locks(&item, &ToolBarItem::sig_sizeLock);
        QTest::mouseClick(item.lockButton(), Qt::LeftButton);
        QTRY_COMPARE(locks.size(), 1);
        // The signal carries the state after the click, and the tool tip offers the opposite of
        // it: once locked, it says how to unlock.
        QCOMPARE(locks.last().first().toBool(), true);
        QCOMPARE(item.lockButton()->toolTipInfo(), QStringLiteral("cut_SwitchToUnlock"));
        QTest::mouseClick(item.lockButton(), Qt::LeftButton);
        QTRY_COMPARE(locks.size(), 2);
        QCOMPARE(locks.last().first().toBool(), false);
    }

    // --- typed values --------------------------------------------------------------------------

    void rotationIsSentWrapped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("sent");
        QTest::newRow("negative") << "-30" << 330.0;
        QTest::newRow("two turns") << "725" << 5.0;
        // A typed 360 is kept as it is, although an angle of 360 arriving in a state is shown as
        // 0. The other rows wrap by whole turns: -30 becomes 330, and 725 becomes 5.
        QTest::newRow("a full turn stays") << "360" << 360.0;
        QTest::newRow("inside") << "12.5" << 12.5;
    }

    void rotationIsSentWrapped()
    {
        QFETCH(QString, typed);
        QFETCH(double, sent);
        ToolBarItem item(nullptr, ToolBarItem::KindLayout, QString());
        QSignalSpy values(&item, &ToolBarItem::sig_optValueChange);
        typeValue(item.rotateButton(), typed);
        // typeValue() enters and commits the text, and the signal has been sent by the time it
        // returns, so there is no waiting here.
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.first().at(0).toString(), QStringLiteral("rotate"));
        QCOMPARE(values.first().at(1).toDouble(), sent);
        QCOMPARE(values.first().at(2).toBool(), false);
        // The field itself is rewritten to the angle that was sent, so the field and the document
        // agree without a state coming back.
        QCOMPARE(item.rotateButton()->value(), sent);
    }

    void textFieldsSendTheirAttributes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Font sizes go out with the unit "pt" and without needless decimals: 12 gives "12pt" and
        // 12.5 gives "12.5pt". Kerning and leading are sent as bare numbers.
        QTest::newRow("whole size") << "size" << "12" << "font-size" << "12pt";
        QTest::newRow("half size") << "size" << "12.5" << "font-size" << "12.5pt";
        // 1500 is above the range and is sent as its upper end, 1000, rather than being ignored.
        QTest::newRow("size above the range") << "size" << "1500" << "font-size" << "1000pt";
        QTest::newRow("kerning") << "kerning" << "-1.25" << "letter-spacing" << "-1.25";
        QTest::newRow("leading") << "leading" << "20" << "leading" << "20";
    }

    void textFieldsSendTheirAttributes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        // Any name other than "size" and "kerning" selects the line-space button, so a new field
        // needs its own branch here.
        KLPushButton* button = field == QLatin1String("size")      ? item.fontSizeButton()
                               : field == QLatin1String("kerning") ? item.kerningButton()
                                                                   : item.lineSpaceButton();
        QSignalSpy attrs(&item, &ToolBarItem::sig_attrChange);
        typeValue(button, typed);
        QCOMPARE(attrs.size(), 1);
        QTEST(attrs.first().at(0).toString(), "key");
        QTEST(attrs.first().at(1).toString(), "value");
    }

    void anchorButtonsSendTheAnchor()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        QSignalSpy attrs(&item, &ToolBarItem::sig_attrChange);
        // The second anchor button is the one in the middle, and its value is the SVG keyword
        // "middle".
        QTest::mouseClick(item.anchorButtons().at(1), Qt::LeftButton);
        QTRY_COMPARE(attrs.size(), 1);
        QCOMPARE(attrs.first().at(0).toString(), QStringLiteral("text-anchor"));
        QCOMPARE(attrs.first().at(1).toString(), QStringLiteral("middle"));
    }

    void sizeEditsScaleTheSelection_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("typedWidth");
        QTest::addColumn<double>("shownWidth");
        QTest::addColumn<double>("shownHeight");
        QTest::addColumn<float>("sx");
        QTest::addColumn<float>("sy");
        // The scale is the typed width over the old one, 20 / 10 = 2. The lock applies it to the
        // height as well, so 5 becomes 10.
        QTest::newRow("locked") << 10.0 << 5.0 << true << "20" << 20.0 << 10.0 << 2.0f << 2.0f;
        // 0.5 / 10 would shrink the height from 1 to 0.05, below its minimum of 0.15. The height
        // is held at 0.15, and its ratio, 0.15 / 1, then sets the width too: 10 * 0.15 = 1.5
        // instead of the typed 0.5.
        QTest::newRow("locked, height pulled up") << 10.0 << 1.0 << true << "0.5" << 1.5 << 0.15 << 0.15f << 0.15f;
        // The same at the upper end: 200 / 100 would take the height from 400 to 800, above the
        // maximum of 500. The scale becomes 500 / 400 = 1.25 and the width ends at 125.
        QTest::newRow("locked, height pulled down") << 100.0 << 400.0 << true << "200" << 125.0 << 500.0 << 1.25f << 1.25f;
        // Without the lock the height keeps its 5 and its factor is 1.
        QTest::newRow("unlocked") << 10.0 << 5.0 << false << "20" << 20.0 << 5.0 << 2.0f << 1.0f;
    }

    void sizeEditsScaleTheSelection()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, locked);
        QFETCH(QString, typedWidth);
        QFETCH(float, sx);
        QFETCH(float, sy);
        ToolBarItem item(nullptr, ToolBarItem::KindSize, QString());
        item.updateOptionState(sizeState(width, height));
        // Sent as a state of its own. It has no size keys, and the size from the line before must
        // survive it, as the scales below are worked out from that size.
        item.updateOptionState(state({{"size_lock", locked}}));
        QSignalSpy sizes(&item, &ToolBarItem::sig_sizeChange);
        typeValue(item.widthButton(), typedWidth);
        QCOMPARE(sizes.size(), 1);
        // The factors are floats reached by division, so they are compared within a tolerance.
        QVERIFY2(qAbs(sizes.first().at(0).toFloat() - sx) < 1e-4f, qPrintable(sizes.first().at(0).toString()));
        QVERIFY2(qAbs(sizes.first().at(1).toFloat() - sy) < 1e-4f, qPrintable(sizes.first().at(1).toString()));
        QTEST(item.widthButton()->value(), "shownWidth");
        QTEST(item.heightButton()->value(), "shownHeight");
        // The width base follows the edit; the height base waits for the document.
        QCOMPARE(item.widthBase(), static_cast<float>(item.widthButton()->value()));
        // In the "locked" row the height field already shows 10 here while its base is still 5.
        // The base moves on when a state brings the new box.
        QCOMPARE(item.heightBase(), static_cast<float>(height));
    }

    void heightEditWithTheLockScalesBoth()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindSize, QString());
        // No "size_lock" is sent, so both factors being 2 also shows that a new item is locked.
        item.updateOptionState(sizeState(10, 5));
        QSignalSpy sizes(&item, &ToolBarItem::sig_sizeChange);
        typeValue(item.heightButton(), QStringLiteral("10"));
        QCOMPARE(sizes.size(), 1);
        QCOMPARE(sizes.first().at(0).toFloat(), 2.0f);
        QCOMPARE(sizes.first().at(1).toFloat(), 2.0f);
        // The typed 10 over the old height of 5 is 2, and the lock carries that to the width: 10 *
        // 2 = 20.
        QCOMPARE(item.widthButton()->value(), 20.0);
    }

    void lockedEditWithTheOtherFieldOffScalesOneAxis()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindSize, QString());
        item.updateOptionState(sizeState(10, 5));
        // The same box of 10 by 5 cm, but with the height field switched off. The item is still
        // locked, yet a field that is off must not be changed through the lock, so its factor
        // stays 1.
        item.updateOptionState(state({{"size", true}, {"sizeWH", QRectF(0, 0, 283.5, 141.75)}, {"sizeH", false}}));
        QSignalSpy sizes(&item, &ToolBarItem::sig_sizeChange);
        typeValue(item.widthButton(), QStringLiteral("20"));
        QCOMPARE(sizes.first().at(1).toFloat(), 1.0f);
        QCOMPARE(item.heightButton()->value(), 5.0);
    }

    void sizeEditBeforeAnySelectionSendsNothing()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindSize, QString());
        QSignalSpy sizes(&item, &ToolBarItem::sig_sizeChange);
        // A scale is the typed size over the base, and without a selection there is no base to
        // divide by. Sending a factor anyway would reach the document as a meaningless or infinite
        // scale.
        typeValue(item.widthButton(), QStringLiteral("3"));
        typeValue(item.heightButton(), QStringLiteral("3"));
        QCOMPARE(sizes.size(), 0);
    }

    void positionEditsMoveInDocumentUnits_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<float>("dx");
        QTest::newRow("centimetres") << false << 28.35f;
        // A step of one inch is 28.35 / 0.39375 = 72 document units, and a step of one centimetre
        // is 28.35.
        QTest::newRow("inches") << true << 72.0f;
    }

    void positionEditsMoveInDocumentUnits()
    {
        QFETCH(bool, inch);
        QFETCH(float, dx);
        Common::Instance()->setMetric(inch);
        ToolBarItem item(nullptr, ToolBarItem::KindPosition, QString());
        // Converts the shown numbers into document units, so that the field starts at exactly 2 in
        // either unit: pos_x is 56.7 for centimetres and 144 for inches.
        const double unitsPerShown = inch ? 28.35 / 0.39375 : 28.35;
        item.updateOptionState(state({{"pos", true}, {"pos_x", 2.0 * unitsPerShown}, {"pos_y", 1.0 * unitsPerShown}}));
        QCOMPARE(item.posXButton()->value(), 2.0);
        QSignalSpy moves(&item, &ToolBarItem::sig_posChange);
        typeValue(item.posXButton(), QStringLiteral("3"));
        QCOMPARE(moves.size(), 1);
        // The signal carries a distance and not a position: from 2 to 3 is one shown unit. The
        // axis that was not edited sends 0.
        QVERIFY(qAbs(moves.first().at(0).toFloat() - dx) < 1e-3f);
        QCOMPARE(moves.first().at(1).toFloat(), 0.0f);
        // A second edit before the document answers moves by its own step only.
        typeValue(item.posXButton(), QStringLiteral("4"));
        // The 4 is measured from the 3 just typed. Measured from the 2 of the last state, the step
        // would be twice as long and the first move would be counted again.
        QVERIFY(qAbs(moves.last().at(0).toFloat() - dx) < 1e-3f);
        typeValue(item.posYButton(), QStringLiteral("2"));
        QCOMPARE(moves.last().at(0).toFloat(), 0.0f);
        // The y field still starts from the 1 of the state, as the edits of x leave it alone, so 2
        // is again one unit.
        QVERIFY(qAbs(moves.last().at(1).toFloat() - dx) < 1e-3f);
    }

    // --- cut-type choices ----------------------------------------------------------------------

    void choiceEmitsItsAttributeBatch_data()
    {
        // "penGroup" and "penColour" are what the colour button holds before the choice, and
        // "lists" says whether the pen and foil lists are loaded first. The batch is compared in
        // order, so moving a pair in the code that sends it makes a row fail.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("penGroup");
        QTest::addColumn<QString>("penColour");
        QTest::addColumn<bool>("lists");
        QTest::addColumn<AttributeBatch>("batch");
        QTest::addColumn<QString>("buttonText");

        using B = AttributeBatch;
        auto p = [](const char* a, const char* b) { return qMakePair(QString::fromUtf8(a), QString::fromUtf8(b)); };
        QTest::newRow("base") << "T6" << "base" << "" << "" << false
                              << B{p("ctype", "_ct_jc"), p("stroke-dasharray", ""), p("stroke-opacity", "1"),
                                   p("fill-opacity", "1")}
                              << "cut_base";
        QTest::newRow("ripple") << "T6" << "corrugation" << "" << "" << false
                                << B{p("ctype", "_ct_bw"), p("stroke-dasharray", ""), p("stroke-opacity", "1"),
                                     p("fill-opacity", "1")}
                                << "cut_ripple";
        QTest::newRow("bore") << "T6" << "bore" << "" << "" << false
                              << B{p("ctype", "_ct_ck"), p("stroke-dasharray", "10 5"), p("stroke-opacity", "1"),
                                   p("fill-opacity", "0")}
                              << "cut_hole";
        QTest::newRow("emboss") << "T6" << "emboss" << "" << "" << false
                                << B{p("ctype", "_ct_yw"), p("stroke-dasharray", "20 10"), p("stroke-opacity", "1"),
                                     p("fill-opacity", "0")}
                                << "cut_ambossing";
        // The one row with a stroke opacity of 0: a printed shape shows its fill and no outline.
        QTest::newRow("print then cut") << "T6" << "cut_print" << "" << "" << false
                                        << B{p("ctype", "_ct_pc"), p("stroke-dasharray", ""), p("stroke-opacity", "0"),
                                             p("fill-opacity", "1")}
                                        << "cut_PrintThenCut";
        // The guide fixes its stroke width at 1, and its fill opacity comes before its stroke
        // opacity, the other way round from most of the rows.
        QTest::newRow("guide") << "T6" << "guide" << "" << "" << false
                               << B{p("ctype", "_ct_yd"), p("stroke-dasharray", ""), p("stroke-width", "1"),
                                    p("fill-opacity", "0"), p("stroke-opacity", "1")}
                               << "cut_guide";
        // The pen list is loaded here too, but the button already has a pen group, so no group or
        // width is added and the pen in use is kept.
        QTest::newRow("pen with a pen group") << "T6" << "pen" << "7" << "" << true
                                              << B{p("ctype", "_ct_hb"), p("stroke-dasharray", ""),
                                                   p("stroke-opacity", "1"), p("fill-opacity", "0")}
                                              << "cut_pen";
        // There is no group and no list to take one from, so the batch is the same as with a group
        // and the choice still goes through.
        QTest::newRow("pen without a group, no pens") << "T6" << "pen" << "" << "" << false
                                                      << B{p("ctype", "_ct_hb"), p("stroke-dasharray", ""),
                                                           p("stroke-opacity", "1"), p("fill-opacity", "0")}
                                                      << "cut_pen";
        // With no group the first pen of the list is taken: P1 with the id 12. Its thickness of
        // 0.5 times 2.835, a tenth of the 28.35 units in a centimetre, gives a stroke width of
        // 1.4175.
        QTest::newRow("pen without a group") << "T6" << "pen" << "" << "" << true
                                             << B{p("ctype", "_ct_hb"), p("stroke-dasharray", ""),
                                                  p("stroke-opacity", "1"), p("fill-opacity", "0"),
                                                  p("pen-group-id", "12"), p("stroke-width", "1.4175")}
                                             << "cut_pen";
        // Without a foil list the choice falls back to built-in values: the colour #EEDB5F without
        // a name, and a thickness of 1.3, which gives 1.3 * 2.835 = 3.6855.
        QTest::newRow("thick foil, no colours") << "T8" << "thick" << "" << "" << false
                                                << B{p("ctype", "_ct_vav"), p("stroke-dasharray", ""),
                                                     p("stroke", "#EEDB5F"), p("stroke-width", "3.6855"),
                                                     p("ft-style", "FB"), p("fill-opacity", "0"),
                                                     p("stroke-opacity", "1")}
                                                << "cut_Foil";
        // The button's "#eedb5f" finds the list's "#EEDB5F", and the spelling of the list is what
        // goes out, with its name. The width is 0.65 * 2.835 = 1.84275.
        QTest::newRow("slim foil, colour matched in any case")
            << "T8" << "slim" << "" << "#eedb5f" << true
            << B{p("ctype", "_ct_vav"), p("stroke-dasharray", ""), p("stroke", "#EEDB5F"), p("color-name", "Gold"),
                 p("stroke-width", "1.84275"), p("ft-style", "FM"), p("fill-opacity", "0"), p("stroke-opacity", "1")}
            << "cut_Foil";
        // The button's colour is not in the foil list, so the first one of the brush, Silver, is
        // used. A thickness of 1.0 gives the width 2.835.
        QTest::newRow("common foil, first colour")
            << "T8" << "common" << "" << "#000000" << true
            << B{p("ctype", "_ct_vav"), p("stroke-dasharray", ""), p("stroke", "#C0C0C0"), p("color-name", "Silver"),
                 p("stroke-width", "2.835"), p("ft-style", "FN"), p("fill-opacity", "0"), p("stroke-opacity", "1")}
            << "cut_Foil";
    }

    void choiceEmitsItsAttributeBatch()
    {
        QFETCH(QString, family);
        QFETCH(QString, key);
        QFETCH(QString, penGroup);
        QFETCH(QString, penColour);
        QFETCH(bool, lists);
        QFETCH(AttributeBatch, batch);
        useMachineFamily(family);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        HttpTestServer server;
        if (lists) {
            useServer(server);
            server.setJsonReply("POST", "/paintingBrush/queryList",
                                QJsonObject{{"data", QJsonArray{brush("P1", 12, 0.5, {}), brush("P2", 13, 0.3, {})}}});
            item.getPainterBrush();
            // Both lists are answered from the same path, so the pens must have arrived before the
            // reply is exchanged for the foils. Without this wait the first request could receive
            // the foil list.
            QTRY_COMPARE(item.brushList().size(), 2);
            server.setJsonReply(
                "POST", "/paintingBrush/queryList",
                QJsonObject{{"data", QJsonArray{brush("FM", 1, 0.65, {colour("#C0C0C0", 1, "Silver"),
                                                                       colour("#EEDB5F", 2, "Gold")}),
                                                brush("FN", 2, 1.0, {colour("#C0C0C0", 1, "Silver"),
                                                                     colour("#EEDB5F", 2, "Gold")})}}});
            item.getVavMaterialColor();
            QTRY_COMPARE(item.vavBrushHash().size(), 2);
        }
        // The choice reads the pen group and the pen colour from these properties.
        item.colorButton()->setProperty("pen_group_id", penGroup);
        if (!penColour.isEmpty())
            item.colorButton()->setProperty("pen_color", penColour);

        KLToolMenu* menu = item.optMenu();
        KLPushButton* entry = entryByKey(menu, key);
        // The keys slim, common and thick are not in the cut-type menu. They live in the foil
        // submenu, which does not exist until it is asked for, so it is made here directly instead
        // of by hovering.
        if (!entry) {
            item.initFoilStyleMenu();
            entry = entryByKey(item.foilStyleMenu(), key);
        }
        QVERIFY(entry);
        // Nothing chosen yet: opening the menu marks no entry.
        item.cutTypeButton()->setProperty("cType", QStringLiteral("none"));
        menu->show();
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_COMPARE(batches.size(), 1);
        // One click gives one signal with the whole batch, so the document can take the choice as
        // a single change.
        QCOMPARE(batchOf(batches.first()), batch);
        QTEST(item.cutTypeButton()->text(), "buttonText");
        // A foil style is reported under the entry that leads to the submenu, so the three style
        // keys all map to "foilTransfer". For the other entries the type is their own key.
        const QString expectedType = key == QLatin1String("slim") || key == QLatin1String("common") ||
                                             key == QLatin1String("thick")
                                         ? QStringLiteral("foilTransfer")
                                         : key;
        QCOMPARE(item.cutTypeButton()->property("type").toString(), expectedType);
        QCOMPARE(item.colorButton()->property("key").toString(), expectedType);
        QVERIFY(!menu->isVisible());
        QVERIFY(entry->isChecked());
        QCOMPARE(entry->iconPath(), QStringLiteral(":/images/machineCalibration/select.png"));
        // "base" and "guide" are in the menu of every family, so they serve as the entries that
        // must stay unmarked, except in the rows that choose one of them.
        for (KLPushButton* other : {entryByKey(menu, QStringLiteral("base")), entryByKey(menu, QStringLiteral("guide"))}) {
            if (other != entry)
                QVERIFY(!other->isChecked());
        }
    }

    void reclickingTheChosenEntryUnchecksItAndStillSends()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        KLPushButton* bore = entryByKey(item.optMenu(), QStringLiteral("bore"));
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        QTest::mouseClick(bore, Qt::LeftButton);
        QTRY_COMPARE(batches.size(), 1);
        QVERIFY(bore->isChecked());
        // The second click on the same entry switches its mark off, but the batch is sent as
        // before. The mark and the sending must not be tied together.
        QTest::mouseClick(bore, Qt::LeftButton);
        QTRY_COMPARE(batches.size(), 2);
        QVERIFY(!bore->isChecked());
        QVERIFY(bore->iconPath().isEmpty());
    }

    void sunkenAndEngravingClearTheSwatch()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // Set to "pen" beforehand, so that "none" at the end shows that the choice cleared the
        // style.
        item.colorButton()->setProperty("style", QStringLiteral("pen"));
        QSignalSpy batches(&item, &ToolBarItem::sig_attributesChanged);
        QTest::mouseClick(entryByKey(item.optMenu(), QStringLiteral("engrave")), Qt::LeftButton);
        QTRY_COMPARE(batches.size(), 1);
        QCOMPARE(item.colorButton()->property("style").toString(), QStringLiteral("none"));
    }

    void copyPasteCutDeleteSendTheirCommands()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        QSignalSpy commands(&item, &ToolBarItem::sig_canvasOpt);
        // The buttons are clicked one after another without waiting. The four commands must still
        // arrive complete and in the order of the clicks.
        for (KLPushButton* button : {item.copyButton(), item.pasteButton(), item.cutButton(), item.deleteButton()})
            QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(commands.size(), 4);
        QStringList keys;
        for (const QList<QVariant>& args : commands)
            keys << args.first().toString();
        QCOMPARE(keys, (QStringList{"copy", "paste", "cut", "delete"}));
    }

    // --- pen and foil lists --------------------------------------------------------------------

    void penListRequestAndReply()
    {
        HttpTestServer server;
        useServer(server);
        useMachineFamily(QStringLiteral("T7"));
        server.setJsonReply(
            "POST", "/paintingBrush/queryList",
            QJsonObject{{"data", QJsonArray{brush("A", 1, 0.4, {colour("#111111", 1, "one"), colour("#222222", 2, "two"),
                                                                colour("#333333", 3, "three")}),
                                            brush("B", 2, 0.8, {colour("#444444", 4, "four"), colour("#555555", 5, "five"),
                                                                colour("#666666", 6, "six")})}}});
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.getPainterBrush();
        // Waits on Common rather than on the item, because the reply has done its work only when
        // the pens are in the shared list.
        QTRY_COMPARE(Common::Instance()->getBrushData().size(), 2);
        const QList<HttpTestServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/paintingBrush/queryList"));
        // The whole body is compared, so an additional field would fail the test too. The device
        // type follows from the family chosen above.
        QCOMPARE(QJsonDocument::fromJson(requests.first().body).object(),
                 (QJsonObject{{"deviceType", QStringLiteral("TESTT7")}}));
        QCOMPARE(requests.first().header("x-access-token"), QByteArray("token-abc"));
        const QList<STRUCT_BRUSH_DATA> pens = Common::Instance()->getBrushData();
        QCOMPARE(pens.at(0).brushCode, QStringLiteral("A"));
        QCOMPARE(pens.at(1).brushCode, QStringLiteral("B"));
        QCOMPARE(pens.at(1).thickness, 0.8f);
        QCOMPARE(pens.at(1).colorList.size(), 3);
        // The last colour of the last pen: a list cut off too early or colours mixed between pens
        // would be noticed here.
        QCOMPARE(pens.at(1).colorList.at(2).colorLocalName, QStringLiteral("six"));

        // An empty list empties the framework's pens.
        server.setJsonReply("POST", "/paintingBrush/queryList", QJsonObject{{"data", QJsonArray{}}});
        item.getPainterBrush();
        // An empty array is a valid answer and replaces the list. An unreadable answer, in
        // contrast, leaves the list as it was, as unreadableRepliesStoreNothing() checks.
        QTRY_VERIFY(Common::Instance()->getBrushData().isEmpty());
    }

    void foilListKeepsTheLaterBrushOfACodeAndReplacesTheColourTable()
    {
        HttpTestServer server;
        useServer(server);
        useMachineFamily(QStringLiteral("T6"));
        // getVAVColorHash() hands out the shared table itself, so these inserts change what the
        // item will find. "Gold" has a wrong value to be overwritten, and "Old" is a name that the
        // reply does not contain.
        Common::Instance()->getVAVColorHash().insert(QStringLiteral("Gold"), QStringLiteral("#000000"));
        Common::Instance()->getVAVColorHash().insert(QStringLiteral("Old"), QStringLiteral("#010101"));
        // Both brushes have the code FB, and the foil table is keyed by code, so the one read
        // later takes the place of the earlier.
        server.setJsonReply("POST", "/paintingBrush/queryList",
                            QJsonObject{{"data", QJsonArray{brush("FB", 1, 1.3, {colour("#EEDB5F", 1, "Gold")}),
                                                            brush("FB", 2, 1.3, {colour("#C0C0C0", 2, "Silver")})}}});
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.getVavMaterialColor();
        QTRY_COMPARE(Common::Instance()->getVAVBrushData().size(), 1);
        QCOMPARE(Common::Instance()->getVAVBrushData().value(QStringLiteral("FB")).brushId, 2);
        const QList<HttpTestServer::Request> requests = server.requests();
        // Foils come from the same path as the pens and are told apart by the query string.
        QCOMPARE(requests.first().path, QStringLiteral("/paintingBrush/queryList?brushType=FoilTransfer"));
        // The foil list is kept under one model code whatever machine is current.
        QCOMPARE(QJsonDocument::fromJson(requests.first().body).object(),
                 (QJsonObject{{"deviceType", QStringLiteral("M81")}}));
        const QHash<QString, QString>& colours = Common::Instance()->getVAVColorHash();
        // Gold belongs to the first brush, the one that was displaced. Its colour is still in the
        // table, because colours are gathered from all the brushes of the reply.
        QCOMPARE(colours.value(QStringLiteral("Gold")), QStringLiteral("#EEDB5F"));
        QCOMPARE(colours.value(QStringLiteral("Silver")), QStringLiteral("#C0C0C0"));
        // nothing of an earlier table is left
        QVERIFY(!colours.contains(QStringLiteral("Old")));
        QCOMPARE(colours.size(), 2);
    }

    void unreadableRepliesStoreNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The rows go wrong at different depths: the top level, the syntax, the "data" member, an
        // entry of the list and the colours of an entry.
        QTest::newRow("an array") << QByteArray("[{\"brushCode\":\"X\"}]");
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
        QTest::newRow("cut short") << QByteArray("{\"data\":[{\"brushCode\":");
        QTest::newRow("data an object") << QByteArray("{\"data\":{\"brushCode\":\"X\"}}");
        QTest::newRow("data a text") << QByteArray("{\"data\":\"pens\"}");
        QTest::newRow("no data") << QByteArray("{\"ok\":true}");
        // The first entry is usable by itself. The reply must still be refused as a whole, since
        // taking the good part would replace the list held with an incomplete one.
        QTest::newRow("an entry a number") << QByteArray("{\"data\":[{\"brushCode\":\"X\"},5,\"x\"]}");
        QTest::newRow("colour list an object")
            << QByteArray("{\"data\":[{\"brushCode\":\"X\",\"colorList\":{\"color\":1}}]}");
        QTest::newRow("a colour a text") << QByteArray("{\"data\":[{\"brushCode\":\"X\",\"colorList\":[\"#fff\"]}]}");
    }

    void unreadableRepliesStoreNothing()
    {
        QFETCH(QByteArray, body);
        HttpTestServer server;
        useServer(server);
        // A list that is already there makes the difference visible between keeping it and storing
        // an empty one.
        STRUCT_BRUSH_DATA kept;
        kept.brushCode = QStringLiteral("kept");
        Common::Instance()->setBrushData({kept});
        HttpTestServer::Reply reply;
        reply.body = body;
        server.setReply("POST", "/paintingBrush/queryList", reply);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        // and says so
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused.*list held is kept")));
        // The expected warning is announced before the request because ignoreMessage() covers only
        // what is logged afterwards. It also makes the test fail if the warning does not come.
        item.getPainterBrush();
        // This shows that the request reached the server, not that the answer has been handled. As
        // the correct outcome is that nothing changes, there is no condition to poll for, hence
        // the fixed wait that follows.
        QTRY_COMPARE(server.requests().size(), 1);
        QTest::qWait(50);   // let the reply reach the item
        QCOMPARE(Common::Instance()->getBrushData().size(), 1);
        QCOMPARE(Common::Instance()->getBrushData().first().brushCode, QStringLiteral("kept"));

        // the foil list and its colour table stay too
        STRUCT_BRUSH_DATA foil;
        foil.brushCode = QStringLiteral("FB");
        Common::Instance()->setVAVBrushData({{foil.brushCode, foil}});
        Common::Instance()->getVAVColorHash() = {{QStringLiteral("Gold"), QStringLiteral("#EEDB5F")}};
        // Forgets the pen request, so that the count of 1 below stands for the foil request.
        server.clearRequests();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused.*list held is kept")));
        item.getVavMaterialColor();
        QTRY_COMPARE(server.requests().size(), 1);
        QTest::qWait(50);
        QCOMPARE(Common::Instance()->getVAVBrushData().keys(), QList<QString>{QStringLiteral("FB")});
        QCOMPARE(Common::Instance()->getVAVColorHash().value(QStringLiteral("Gold")), QStringLiteral("#EEDB5F"));
    }

    void bigListsAreRefusedWhileTheyArrive()
    {
        HttpTestServer server;
        useServer(server);
        STRUCT_BRUSH_DATA kept;
        kept.brushCode = QStringLiteral("kept");
        Common::Instance()->setBrushData({kept});
        // a valid list, past what a list may be, without a length
        QByteArray body = "{\"data\":[";
        const QByteArray entry = QJsonDocument(brush("P", 1, 0.5, {colour("#111111", 1, "one")})).toJson(QJsonDocument::Compact);
        // Adds whole entries until the body is just past the limit. The entry added after the loop
        // has no comma behind it, so the JSON is valid and its size is the only reason to refuse
        // it.
        while (body.size() <= KLHttp::kListReplyBytes)
            body += entry + ',';
        body += entry + "]}";
        HttpTestServer::Reply reply;
        reply.body = body;
        // Without a Content-Length the client cannot refuse from the header and has to count the
        // bytes as they come in.
        reply.noLength = true;
        server.setReply("POST", "/paintingBrush/queryList", reply);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("larger than %1 bytes").arg(KLHttp::kListReplyBytes)));
        item.getPainterBrush();
        // The request object is a child of the item and goes away when the request is over, so its
        // absence tells that the refusal is complete and the list can be checked.
        QTRY_VERIFY(item.findChildren<KLHttp*>().isEmpty());
        QCOMPARE(Common::Instance()->getBrushData().size(), 1);
        QCOMPARE(Common::Instance()->getBrushData().first().brushCode, QStringLiteral("kept"));
    }

    void aLargeListIsReadAndTaken()
    {
        HttpTestServer server;
        useServer(server);
        QJsonArray pens;
        // The counterpart to the refused list: 300 pens with 20 colours each, 6000 colours in all,
        // still have to be accepted.
        for (int i = 0; i < 300; ++i) {
            QJsonArray colours;
            for (int c = 0; c < 20; ++c)
                colours.append(colour("#123456", c, QStringLiteral("c%1").arg(c)));
            pens.append(brush(QStringLiteral("P%1").arg(i), i, 0.5, colours));
        }
        server.setJsonReply("POST", "/paintingBrush/queryList", QJsonObject{{"data", pens}});
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.getPainterBrush();
        QTRY_COMPARE(Common::Instance()->getBrushData().size(), 300);
        // The last pen must have its colours too, so the list was read through to the end.
        QCOMPARE(item.brushList().last().colorList.size(), 20);
    }

    void hugeAndOddNumbersInARepliedBrushAreHarmless()
    {
        HttpTestServer server;
        useServer(server);
        HttpTestServer::Reply reply;
        // The JSON is valid and has the right structure, but the numbers are out of range: 1e308
        // and -1e300 fit no int, and 1e300 fits no float. The second entry has an id in quotes and
        // a negative thickness, and the third is empty.
        reply.body = "{\"data\":[{\"brushCode\":\"N\",\"brushId\":1e308,\"thickness\":1e300,"
                     "\"colorList\":[{\"colorId\":-1e300}]}, {\"brushId\":\"7\",\"thickness\":-1}, {}]}";
        server.setReply("POST", "/paintingBrush/queryList", reply);
        ToolBarItem item(nullptr, ToolBarItem::KindOperate, QString());
        item.getPainterBrush();
        // Unlike an entry of the wrong type, an odd number does not get the reply refused. All
        // three entries are kept, the empty one included.
        QTRY_COMPARE(item.brushList().size(), 3);
        QCOMPARE(item.brushList().first().brushCode, QStringLiteral("N"));
        // Numbers that do not fit become 0. Converting them directly would be undefined behaviour
        // in C++, and a negative thickness, like the -1 of the second entry, is also turned into
        // 0.
        QCOMPARE(item.brushList().first().thickness, 0.0f);
        QCOMPARE(item.brushList().first().brushId, 0);
        QCOMPARE(item.brushList().first().colorList.size(), 1);
        QCOMPARE(item.brushList().first().colorList.first().colorId, 0);
        QCOMPARE(item.brushList().at(1).thickness, 0.0f);
    }

    // --- other kinds -------------------------------------------------------------------------

    void warpAndOffsetItemsShowAnEmptyTitleAndOtherKindsNoControls()
    {
        ToolBarItem warp(nullptr, ToolBarItem::KindWarp, QString());
        QVERIFY(warp.titleLabel()->text().isEmpty());
        QVERIFY(warp.warpButton());
        // The button of a kind that the item is not is a null pointer, so callers have to know the
        // kind before they use such a getter.
        QVERIFY(!warp.offsetButton());
        // For a kind it does not know, the item still shows the title it was given but makes no
        // buttons.
        ToolBarItem other(nullptr, 7, QStringLiteral("Title"));
        QCOMPARE(other.titleLabel()->text(), QStringLiteral("Title"));
        QCOMPARE(other.findChildren<KLPushButton*>().size(), 0);
    }

    void fontButtonClosesTheStyleMenuAndAsksForTheFontPanel()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        // The request for the panel takes the id and name of the font from these properties, not
        // from the text on the button.
        item.fontButton()->setProperty("font_id", QStringLiteral("42"));
        item.fontButton()->setProperty("font_name", QStringLiteral("Dejavu"));
        // Opened first, so that the test can see the click close it. The menu and the font panel
        // are not to be open together.
        item.fontStyleMenu()->show();
        QSignalSpy requests(&item, &ToolBarItem::sig_showTextFilterView);
        QTest::mouseClick(item.fontButton(), Qt::LeftButton);
        QTRY_COMPARE(requests.size(), 1);
        QVERIFY(!item.fontStyleMenu()->isVisible());
        QCOMPARE(requests.first().at(0).toString(), QStringLiteral("42"));
        QCOMPARE(requests.first().at(1).toString(), QStringLiteral("Dejavu"));
    }

    void fontStyleChoice()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        item.fontButton()->setProperty("font_name", QStringLiteral("Dejavu"));
        item.fontButton()->setProperty("font_id", QStringLiteral("42"));
        KLToolMenu* menu = item.fontStyleMenu();
        QStringList styles;
        for (QWidget* widget : menu->actions())
            styles << widget->property("style").toString();
        // The order matters beyond the display: the test picks entries by position below, 0 for
        // Regular and 2 for Bold.
        QCOMPARE(styles, (QStringList{"Regular", "Medium", "Bold", "Black", "Italic", "MediumItalic", "BoldItalic",
                                      "BlackItalic"}));
        QSignalSpy attrs(&item, &ToolBarItem::sig_attrChange);
        QSignalSpy styleChanges(&item, &ToolBarItem::sig_fontStyleChange);
        auto* regular = qobject_cast<KLPushButton*>(menu->actions().at(0));
        auto* bold = qobject_cast<KLPushButton*>(menu->actions().at(2));
        // The style already shown sends nothing.
        QTest::mouseClick(regular, Qt::LeftButton);
        // Clicks arrive late, so a count of 0 right after the click would prove nothing. The wait
        // gives a wrongly sent signal time to appear.
        QTest::qWait(30);
        QCOMPARE(attrs.size(), 0);
        menu->show();
        QTest::mouseClick(bold, Qt::LeftButton);
        QTRY_COMPARE(attrs.size(), 1);
        QCOMPARE(attrs.first().at(0).toString(), QStringLiteral("font-style"));
        QCOMPARE(attrs.first().at(1).toString(), QStringLiteral("Bold"));
        // The second signal repeats the style together with the name and id of the font, taken
        // from the properties of the font button set above.
        QCOMPARE(styleChanges.first().at(1).toString(), QStringLiteral("Dejavu"));
        QCOMPARE(styleChanges.first().at(2).toString(), QStringLiteral("Bold"));
        QCOMPARE(styleChanges.first().at(3).toString(), QStringLiteral("42"));
        QCOMPARE(item.fontStyleButton()->text(), QStringLiteral("Bold"));
        QVERIFY(!menu->isVisible());
        // With an SVG font nothing changes and the menu stays open.
        item.fontButton()->setProperty("IsSVGFont", true);
        menu->show();
        // The button shows Bold by now, so Regular would be a real change. If nothing is sent, the
        // SVG flag is the reason and not the rule about the style already shown.
        QTest::mouseClick(regular, Qt::LeftButton);
        QTest::qWait(30);
        // Still the one signal from choosing Bold.
        QCOMPARE(attrs.size(), 1);
        QVERIFY(menu->isVisible());
    }
};

// The test class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included at the end, where the class is complete. Without it the program does not link.
FERROW_TEST_MAIN(TestToolBarItem)
#include "tst_toolbaritem.moc"
