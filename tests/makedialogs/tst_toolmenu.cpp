// The tool-type menu: tile texts and their wrapping, selection styles, the OK
// button enabled by the first press and the choice it reports.

#include "testmain.h"

#include "loaditem.h"
#include "maketoolitem.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

const QString kSelected = QStringLiteral("border: 2px solid #0078D6;border-radius: 4px;background: #B9B9B9;");
const QString kDeselected = QStringLiteral("border: 0px solid #0078D6;border-radius: 4px;background: #B9B9B9;");

QString translated(const char* key)
{
    return QCoreApplication::translate("MakeToolItem", key);
}

// A text of about the given width in the name label's font.
QString textOfWidth(const LoadItem& tile, int width)
{
    const QFontMetrics metrics(tile.nameLabel()->font());
    QString text;
    while (metrics.boundingRect(text + QLatin1Char('m')).width() <= width)
        text += QLatin1Char('m');
    return text;
}

}

class TestToolMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<PATH_INFO>(); }

    void tileTexts_data();
    void tileTexts();
    void nameHeightByWidth_data();
    void nameHeightByWidth();
    void tilePressSelectsAndReports();
    void okEnabledByFirstPressAndReportsChoice_data();
    void okEnabledByFirstPressAndReportsChoice();
    void pressDeselectsOtherTypesOnly();
};

void TestToolMenu::tileTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("pen joins colour and key") << 0 << "#000000" << QString("#000000" + translated("cut_Pen"));
    QTest::newRow("blade ignores the name") << 1 << "#FF0000" << translated("cut_Base");
    QTest::newRow("other type is a blade") << 5 << "" << translated("cut_Base");
}

void TestToolMenu::tileTexts()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, text);
    MakeToolItem menu;
    menu.setToolType(type, name);
    LoadItem* tile = menu.tile(type);
    QVERIFY(tile);
    QCOMPARE(tile->nameLabel()->text(), text);
    QCOMPARE(tile->type(), type);
    QCOMPARE(tile->index(), 0);
    QVERIFY(!tile->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(menu.findChildren<LoadItem*>().contains(tile));
}

void TestToolMenu::nameHeightByWidth_data()
{
    QTest::addColumn<int>("textWidth");   // of the text itself; 20 is added by the tile
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("fits with its margin") << 150 << 1 << false;
    QTest::newRow("one and a half widths") << 250 << 2 << true;
    QTest::newRow("just over three widths") << 530 << 4 << true;
}

void TestToolMenu::nameHeightByWidth()
{
    QFETCH(int, textWidth);
    QFETCH(int, lines);
    QFETCH(bool, wrap);
    LoadItem tile;
    const QString text = textOfWidth(tile, textWidth);
    tile.setName(text);
    const QFontMetrics metrics(tile.nameLabel()->font());
    QCOMPARE(tile.nameLabel()->height(), metrics.height() * lines);
    QCOMPARE(tile.nameLabel()->wordWrap(), wrap);
    QCOMPARE(tile.nameLabel()->width(), 180);
}

void TestToolMenu::tilePressSelectsAndReports()
{
    LoadItem tile;
    tile.setType(0);
    tile.setIndex(3);
    QSignalSpy pressed(&tile, &LoadItem::sig_itemPress);
    QCOMPARE(tile.pictureLabel()->styleSheet(), QStringLiteral("background: #B9B9B9;"));
    QTest::mousePress(&tile, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), 0);
    QCOMPARE(pressed.at(0).at(1).toInt(), 3);
    QVERIFY(tile.isSelected());
    QCOMPARE(tile.pictureLabel()->styleSheet(), kSelected);
    tile.setSelected(false);
    QVERIFY(!tile.isSelected());
    QCOMPARE(tile.pictureLabel()->styleSheet(), kDeselected);
}

void TestToolMenu::okEnabledByFirstPressAndReportsChoice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("pen") << 0 << "#00FF00";
    QTest::newRow("blade with no name") << 1 << "";
}

void TestToolMenu::okEnabledByFirstPressAndReportsChoice()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    MakeToolItem menu;
    menu.setToolType(type, name);
    QSignalSpy chosen(&menu, &MakeToolItem::sig_itemPress);
    QSignalSpy tilePressed(menu.tile(type), &LoadItem::sig_itemPress);

    QVERIFY(!menu.okButton()->isEnabled());
    QCOMPARE(menu.okButton()->objectName(), QStringLiteral("MAKE_OK_PB"));
    QCOMPARE(menu.okButton()->text(), translated("cut_Ok"));
    QTest::mouseClick(menu.okButton(), Qt::LeftButton);
    QCOMPARE(chosen.count(), 0);

    QTest::mousePress(menu.tile(type), Qt::LeftButton);
    QTest::mousePress(menu.tile(type), Qt::LeftButton);
    QCOMPARE(tilePressed.count(), 2);
    QVERIFY(menu.okButton()->isEnabled());
    QCOMPARE(chosen.count(), 0);

    QTest::mouseClick(menu.okButton(), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), type);
    QCOMPARE(chosen.at(0).at(1).toInt(), 0);
    QCOMPARE(chosen.at(0).at(2).toString(), name);
    QVERIFY(menu.okButton()->isEnabled());
}

void TestToolMenu::pressDeselectsOtherTypesOnly()
{
    MakeToolItem menu;
    menu.setToolType(0, QStringLiteral("#000000"));
    menu.setToolType(1, QString());
    LoadItem* pen = menu.tile(0);
    LoadItem* blade = menu.tile(1);
    QSignalSpy chosen(&menu, &MakeToolItem::sig_itemPress);

    QTest::mousePress(pen, Qt::LeftButton);
    QVERIFY(pen->isSelected());
    QCOMPARE(blade->pictureLabel()->styleSheet(), kDeselected);
    QTest::mousePress(blade, Qt::LeftButton);
    QVERIFY(blade->isSelected());
    QVERIFY(!pen->isSelected());
    QCOMPARE(pen->pictureLabel()->styleSheet(), kDeselected);
    QCOMPARE(blade->pictureLabel()->styleSheet(), kSelected);

    QTest::mouseClick(menu.okButton(), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    QCOMPARE(chosen.at(0).at(2).toString(), QString());   // the last name given
}

FERROW_TEST_MAIN(TestToolMenu)
#include "tst_toolmenu.moc"
