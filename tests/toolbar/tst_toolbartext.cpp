// The text item from the selection's text attributes: spacing and size
// fields, anchors, font and font style (with the styles a downloaded font
// has on disk) and the curve button.
#include "toolbaritem.h"

#include "common.h"
#include "klfontcache.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "svgutil.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Attributes = QMap<int, QString>;

// Looks the id up by SVG attribute name, so the tests build their maps with names instead of
// hard-coded numbers.
int id(const wchar_t* name)
{
    return g_svgUtil.GetAttributeId(name);
}

// Text attributes by name; the document's flags by their negative ids.
Attributes text(std::initializer_list<std::pair<const wchar_t*, const char*>> named,
                std::initializer_list<std::pair<int, const char*>> flags = {})
{
    // A name given with "" is still put in the map as a present key with empty text, which differs
    // from leaving the name out. The "no size" row relies on the first form,
    // noFontNameLeavesTheStyleMenuAlone on the second.
    Attributes attrs;
    for (const auto& entry : named)
        attrs.insert(id(entry.first), QString::fromUtf8(entry.second));
    // Flag keys are used as given, without a name lookup. In the rows below -100 carries the
    // vertical scale, while -101, -102 and -103 change with single line, curve allowed and curved.
    for (const auto& entry : flags)
        attrs.insert(entry.first, QString::fromUtf8(entry.second));
    return attrs;
}

// Writes a downloaded font's folder with its fontList.ini.
void writeFont(const QString& folder, const QByteArray& ini)
{
    // A failing QVERIFY returns only from the function it stands in, so this helper has to return
    // void and its caller goes on after it. The failure is still recorded, and Qt Test runs no
    // test function after a failed initTestCase.
    const QString path = ToolBarItem::fontFolderRoot() + QDir::separator() + folder;
    QVERIFY(QDir().mkpath(path));
    // The QFile destructor flushes and closes the file when the helper returns, so the list is
    // complete on disk before an item reads it.
    QFile file(path + QStringLiteral("/fontList.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ini);
}

// Asks isHidden() rather than isVisible(), because entries of a menu that is not open are not
// visible even when they are offered. The result keeps the order of the menu's actions, and the
// callers compare that order too.
QStringList offeredStyles(Kalvo::KLToolMenu* menu)
{
    QStringList styles;
    for (QWidget* widget : menu->actions()) {
        if (!widget->isHidden())
            styles << widget->property("style").toString();
    }
    return styles;
}

// Searches hidden entries as well and returns the first match. It gives nullptr for an unknown
// style or for a widget that is no KLPushButton, so callers that use the result directly must know
// that the style is there.
KLPushButton* styleEntry(Kalvo::KLToolMenu* menu, const QString& style)
{
    for (QWidget* widget : menu->actions()) {
        if (widget->property("style").toString() == style)
            return qobject_cast<KLPushButton*>(widget);
    }
    return nullptr;
}

}

// Most tests build a fresh text item, pass one attribute map to updateTextOptions and read the
// widgets back. What they share lives outside the item: the font folders written once by
// initTestCase, and the Common instance.
class TestToolBarText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Leftovers of an earlier run have to go first: QFile::link does not overwrite an existing
        // name, so the link made below would fail on a second run.
        QDir(ToolBarItem::fontFolderRoot()).removeRecursively();
        // The Medium key is present but has no path, so the rows expect only Regular and Bold to
        // be offered for this font.
        writeFont(QStringLiteral("Rowan Sans"), "fontRegular=/fonts/rowan/Regular.ttf\n"
                                                "fontMedium=\n"
                                                "fontBold=/fonts/rowan/Bold.ttf\n");
        // The key is there but inside a section, so it must not count as a style of the font.
        writeFont(QStringLiteral("Quiet Serif"), "[other]\nfontRegular=/elsewhere.ttf\n");
        // The first line alone would be a valid list. The 2 MiB of filler behind it checks that an
        // oversized file is refused as a whole and not read up to some limit.
        writeFont(QStringLiteral("Huge Font"), QByteArray("fontRegular=/a.ttf\n") + QByteArray(2 * 1024 * 1024, '#'));
        // A name that is no folder name: the cache keeps the font under its id.
        writeFont(KLFontCache::folderName(QStringLiteral("A/B Sans"), QStringLiteral("808")),
                  "fontRegular=/ab/Regular.ttf\nfontItalic=/ab/Italic.ttf\n");
        // A link in the cache is no font folder.
        QVERIFY(QFile::link(ToolBarItem::fontFolderRoot() + QStringLiteral("/Rowan Sans"),
                            ToolBarItem::fontFolderRoot() + QStringLiteral("/Linked Sans")));
    }

    // The shown value is the number in the size times the scale: "18px" with "2" gives 36, and
    // "12.5" with "0.5" gives 6.25. The unit is dropped without converting pixels to points.
    void fontSizeShowsTheScaledSize_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("scale");   // "none": no vertical scale given
        QTest::addColumn<double>("shown");
        QTest::newRow("points") << "24pt" << "1" << 24.0;
        QTest::newRow("points, upper case") << "24PT" << "1" << 24.0;
        QTest::newRow("pixels, scaled") << "18px" << "2" << 36.0;
        QTest::newRow("plain number") << "12.5" << "0.5" << 6.25;
        // A missing scale does not fall back to 1, so size 20 shows 0 and not 20.
        QTest::newRow("no scale reads as 0") << "20" << "none" << 0.0;
        QTest::newRow("mixed sizes") << "-" << "1" << 0.0;
        QTest::newRow("mixed scales") << "24pt" << "-" << 0.0;
        QTest::newRow("no size") << "" << "1" << 0.0;
        QTest::newRow("scale not a number") << "24pt" << "nan" << 0.0;
        QTest::newRow("scale infinite") << "24pt" << "inf" << 0.0;
    }

    void fontSizeShowsTheScaledSize()
    {
        QFETCH(QString, size);
        QFETCH(QString, scale);
        QFETCH(double, shown);
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        // The temporary byte array lives until the end of this statement, and text() has copied
        // the characters into a QString by then.
        Attributes attrs = text({{L"font-size", size.toUtf8().constData()}});
        if (scale != QLatin1String("none"))
            attrs.insert(-100, scale);
        // No row expects 99, so a row that expects 0 passes only if the update really wrote the
        // field.
        item.fontSizeButton()->setValue(99);
        item.updateTextOptions(attrs, true);
        QCOMPARE(item.fontSizeButton()->value(), shown);
    }

    void spacingFieldsReadTheirAttributes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("shown");
        QTest::newRow("number") << "2.5" << 2.5;
        QTest::newRow("negative") << "-3" << -3.0;
        // A lone "-" stands for mixed values and reads as 0, while "-3" in the row above is a real
        // negative number. A leading minus alone therefore must not be taken as the mixed mark.
        QTest::newRow("mixed") << "-" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("not a number") << "wide" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
    }

    void spacingFieldsReadTheirAttributes()
    {
        QFETCH(QString, value);
        QFETCH(double, shown);
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        // Both fields start at a value that no row expects, so an update that skips one of them is
        // noticed.
        item.kerningButton()->setValue(7);
        item.lineSpaceButton()->setValue(7);
        const QByteArray raw = value.toUtf8();
        item.updateTextOptions(text({{L"letter-spacing", raw.constData()}, {L"leading", raw.constData()}}), true);
        QCOMPARE(item.kerningButton()->value(), shown);
        QCOMPARE(item.lineSpaceButton()->value(), shown);
    }

    // Expected rules: line spacing and anchors are off for curved or hidden text. The curve button
    // disappears only when -101 is "0". Its enabled state follows -102 if given, otherwise the
    // visible argument: with visible false it is off without the flag and on with -102 set to "1".
    void curvedLinesAndHiddenTextLimitTheControls_data()
    {
        QTest::addColumn<Attributes>("attrs");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("editable");   // line spacing and anchors
        QTest::addColumn<bool>("curveShown");
        QTest::addColumn<bool>("curveEnabled");
        QTest::newRow("straight single line") << text({}, {{-101, "1"}, {-102, "1"}, {-103, "0"}}) << true << true
                                              << true << true;
        QTest::newRow("curved single line") << text({{L"text-curvature", "40"}}, {{-101, "1"}, {-102, "1"}, {-103, "1"}})
                                            << true << false << true << true;
        QTest::newRow("several lines") << text({}, {{-101, "0"}, {-102, "0"}, {-103, "0"}}) << true << true << false
                                       << false;
        QTest::newRow("no flags") << text({}) << true << true << true << true;
        QTest::newRow("not editable") << text({}) << false << false << true << false;
        QTest::newRow("not editable, curve allowed") << text({}, {{-102, "1"}}) << false << false << true << true;
    }

    void curvedLinesAndHiddenTextLimitTheControls()
    {
        QFETCH(Attributes, attrs);
        QFETCH(bool, visible);
        QFETCH(bool, editable);
        QFETCH(bool, curveShown);
        QFETCH(bool, curveEnabled);
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        // isVisible() is true only when the parent is shown too, so without this call the rows
        // that expect the curve button to be shown would fail.
        item.show();
        item.updateTextOptions(attrs, visible);
        QCOMPARE(item.lineSpaceButton()->isEnabled(), editable);
        for (KLPushButton* anchor : item.anchorButtons())
            QCOMPARE(anchor->isEnabled(), editable);
        QCOMPARE(item.curveButton()->isVisible(), curveShown);
        QCOMPARE(item.curveButton()->isEnabled(), curveEnabled);
    }

    void curveButtonKeepsTheTextsCurvature()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        item.updateTextOptions(text({{L"text-curvature", "-35"}}), true);
        QCOMPARE(item.curveButton()->textCurvature(), -35);
        // The same item is used again, so this checks that an explicit 0 replaces the -35 kept
        // from the first update.
        item.updateTextOptions(text({{L"text-curvature", "0"}}), true);
        QCOMPARE(item.curveButton()->textCurvature(), 0);
    }

    void anchorButtonOfTheAnchorIsChecked()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        item.updateTextOptions(text({{L"text-anchor", "middle"}}), true);
        // Collecting every checked button and comparing the whole list proves that "middle" is
        // checked and that no other anchor is.
        QStringList checked;
        for (KLPushButton* anchor : item.anchorButtons()) {
            if (anchor->isChecked())
                checked << anchor->property("value").toString();
        }
        QCOMPARE(checked, QStringList{"middle"});
        // Mixed anchors must clear the earlier choice. A change to the button grouping has to keep
        // this possible: Qt ignores setChecked(false) on the checked button of an exclusive group.
        item.updateTextOptions(text({{L"text-anchor", "-"}}), true);
        for (KLPushButton* anchor : item.anchorButtons())
            QVERIFY(!anchor->isChecked());
    }

    void hiddenTextClosesAnOpenStyleMenu()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        item.fontStyleMenu()->show();
        // The first update must leave the menu open, which shows that the later closing comes from
        // the false argument and not from just any update.
        item.updateTextOptions(text({}), true);
        QVERIFY(item.fontStyleMenu()->isVisible());
        item.updateTextOptions(text({}), false);
        QVERIFY(!item.fontStyleMenu()->isVisible());
    }

    void fontButtonShowsTheFontAndKeepsItsId()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        item.updateTextOptions(text({{L"font-name", "Rowan Sans"}, {L"json-font-id", "771"}}), true);
        QCOMPARE(item.fontButton()->text(), QStringLiteral("Rowan Sans"));
        QCOMPARE(item.fontButton()->property("font_id").toString(), QStringLiteral("771"));
        QCOMPARE(item.fontButton()->property("font_name").toString(), QStringLiteral("Rowan Sans"));
        QCOMPARE(item.fontButton()->toolTipInfo(), QStringLiteral("Rowan Sans"));
        // The update also changes the default font in the shared Common instance. That value
        // outlives the item, so a test that reads it must first set the font itself.
        QCOMPARE(Common::Instance()->getDefaultFont(), QStringLiteral("Rowan Sans"));
    }

    // The default font is named by its id "-1"; its stored name is the
    // maker's Chinese one, which the button shows as a readable word.
    void defaultFontIsNamedReadably()
    {
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        item.updateTextOptions(text({{L"font-name", "\xE6\x80\x9D\xE6\xBA\x90\xE9\xBB\x91\xE4\xBD\x93"},
                                     {L"json-font-id", "-1"}}), true);
        // The expected text uses the same context and key as the button, so the check does not
        // depend on a translation being loaded: translate() returns the key itself when it finds
        // none.
        QCOMPARE(item.fontButton()->text(), QCoreApplication::translate("ToolBarItem", "cut_DefaultFontName"));
        QCOMPARE(item.fontButton()->toolTipInfo(), item.fontButton()->text());
        // the stored name stays for the font panel and the styles
        QCOMPARE(item.fontButton()->property("font_name").toString(), QString::fromUtf8("思源黑体"));
    }

    // "offered" lists the entries not hidden, in menu order, "button" is the text on the style
    // button, and "checked" names the one checked entry, with "" for none.
    void styleMenuOffersTheStylesTheFontHasOnDisk_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("fontId");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("checked");
        // The choice is matched without regard to case and shown in the entry's own spelling, so
        // "bold" gives "Bold" on the button.
        QTest::newRow("two styles, lower-case choice")
            << "Rowan Sans" << "" << "bold" << QStringList{"Regular", "Bold"} << "Bold" << "Bold";
        QTest::newRow("two styles, mixed choice") << "Rowan Sans" << "" << "-" << QStringList{"Regular", "Bold"} << "-"
                                                  << "";
        // Unlike the style, the font's folder must match in case. Without a match only Regular is
        // offered, yet the button still shows the text's own style, and no entry is checked.
        QTest::newRow("folder differs in case") << "rowan sans" << "" << "Bold" << QStringList{"Regular"} << "Bold"
                                                << "";
        QTest::newRow("no such folder") << "Missing" << "" << "Italic" << QStringList{"Regular"} << "Italic" << "";
        // A list that exists but yields no style offers nothing at all, not even the Regular that
        // a font without a folder gets. The oversized list in the next row is treated the same
        // way.
        QTest::newRow("keys in another group") << "Quiet Serif" << "" << "Regular" << QStringList{} << "Regular" << "";
        QTest::newRow("list too large") << "Huge Font" << "" << "Regular" << QStringList{} << "Regular" << "";
        // A font name with path parts must not be followed to a folder, so it ends in the same
        // Regular fallback as a missing font.
        QTest::newRow("a path, not a name") << "../downloadFonts/Rowan Sans" << "" << "Bold" << QStringList{"Regular"}
                                            << "Bold" << "";
        // The slash keeps this name from being a folder name. The lookup needs the id 808 as well,
        // to arrive at the folder that initTestCase named through KLFontCache::folderName.
        QTest::newRow("no folder name, kept under its id")
            << "A/B Sans" << "808" << "italic" << QStringList{"Regular", "Italic"} << "Italic" << "Italic";
        // The link's target has a Bold style, so following it would offer Regular and Bold. Only
        // Regular shows that the link was refused.
        QTest::newRow("a link to a font folder") << "Linked Sans" << "" << "Bold" << QStringList{"Regular"} << "Bold"
                                                 << "";
    }

    void styleMenuOffersTheStylesTheFontHasOnDisk()
    {
        QFETCH(QString, font);
        QFETCH(QString, fontId);
        QFETCH(QString, style);
        QFETCH(QStringList, offered);
        QFETCH(QString, button);
        QFETCH(QString, checked);
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        const QByteArray fontName = font.toUtf8();
        // This local hides the file's id() function for the rest of the test, so attribute ids can
        // be looked up here only through text(). The three named arrays keep the pointers passed
        // below valid.
        const QByteArray id = fontId.toUtf8();
        const QByteArray styleName = style.toUtf8();
        item.updateTextOptions(text({{L"font-name", fontName.constData()},
                                     {L"json-font-id", id.constData()},
                                     {L"font-style", styleName.constData()}}),
                               true);
        Kalvo::KLToolMenu* menu = item.fontStyleMenu();
        QCOMPARE(offeredStyles(menu), offered);
        QCOMPARE(item.fontStyleButton()->text(), button);
        // For "bold" the Regular entry must be unchecked and the Bold one checked. With an empty
        // "checked" no offered entry may be checked. The cast is used without a test, so each
        // action in this menu has to be a KLPushButton.
        for (QWidget* widget : menu->actions()) {
            auto* entry = qobject_cast<KLPushButton*>(widget);
            if (!entry->isHidden())
                QCOMPARE(entry->isChecked(), entry->property("style").toString() == checked);
        }
        // The comparison respects case, so the "rowan sans" row, which has no folder match, is
        // left out. The list check above has already shown that both entries exist.
        if (font == QLatin1String("Rowan Sans")) {
            QCOMPARE(styleEntry(menu, QStringLiteral("Regular"))->property("stylePath").toString(),
                     QStringLiteral("/fonts/rowan/Regular.ttf"));
            QCOMPARE(styleEntry(menu, QStringLiteral("Bold"))->property("stylePath").toString(),
                     QStringLiteral("/fonts/rowan/Bold.ttf"));
        }
        // The button's property must hold the entry's spelling, "Bold" for the input "bold". Rows
        // without a checked entry say nothing about this property.
        if (!checked.isEmpty())
            QCOMPARE(item.fontStyleButton()->property("style").toString(), checked);
    }

    void noFontNameLeavesTheStyleMenuAlone_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("button");
        // An empty style is shown as "-", just like a mixed one.
        QTest::newRow("no style") << "" << "-";
        QTest::newRow("mixed style") << "-" << "-";
        QTest::newRow("a style") << "Italic" << "Italic";
    }

    void noFontNameLeavesTheStyleMenuAlone()
    {
        QFETCH(QString, style);
        QFETCH(QString, button);
        ToolBarItem item(nullptr, ToolBarItem::KindText, QString());
        // The first update fills the menu with Regular and Bold. The second has no font name, so
        // the font button turns to "-" while the offered styles must stay as they were.
        item.updateTextOptions(text({{L"font-name", "Rowan Sans"}, {L"font-style", "Bold"}}), true);
        const QStringList before = offeredStyles(item.fontStyleMenu());
        const QByteArray raw = style.toUtf8();
        item.updateTextOptions(text({{L"font-style", raw.constData()}}), true);
        QCOMPARE(item.fontButton()->text(), QStringLiteral("-"));
        QCOMPARE(item.fontStyleButton()->text(), button);
        QCOMPARE(offeredStyles(item.fontStyleMenu()), before);
    }

    // Only declared here, because its body needs CanvasToolBar, whose header is included after the
    // class.
    void toolbarPassesTheTextAttributesToTheTextItem();
};

#include "canvastoolbar.h"

void TestToolBarText::toolbarPassesTheTextAttributesToTheTextItem()
{
    CanvasToolBar bar;
    bar.initWin();
    // The false argument leaves the text item disabled, but its fields must still be filled. The
    // scale flag is needed for the size check: 30 times 1 shows 30, while no scale would show 0.
    bar.textToolbarChange(text({{L"font-size", "30pt"}, {L"font-name", "Rowan Sans"}}, {{-100, "1"}}), false);
    QVERIFY(!bar.textItem()->isEnabled());
    QCOMPARE(bar.textItem()->fontSizeButton()->value(), 30.0);
    QCOMPARE(bar.textItem()->fontButton()->text(), QStringLiteral("Rowan Sans"));
    // The other items keep their own fields.
    QVERIFY(bar.operateItem()->fontSizeButton() == nullptr);
}

// The moc include after this line is needed because a Q_OBJECT class is defined in a source file.
// Without it the class's meta-object code would be missing at link time.
FERROW_TEST_MAIN(TestToolBarText)
#include "tst_toolbartext.moc"
