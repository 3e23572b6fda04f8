/*
 * Drives single material buttons and the type card that groups them, then reads back signals,
 * check state, colours and icon paths. Tests of one button mostly build it on a host widget that
 * owns it; tests of the card hand it a list and look its buttons up by name. The host or card is
 * shown and waited for wherever a mouse press, a visibility or an elided text is checked, because
 * a child of a hidden parent never counts as visible. Each test builds its own widgets, so none
 * relies on another having run.
 */
#include "makematerbutton.h"
#include "matertypeitem.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The id is left alone; a test that must tell two materials of one name apart sets it afterwards.
MATER_INFO material(const QString& name, bool compatible = true, bool bookmarked = false)
{
    MATER_INFO info;
    info.localizedName = name;
    info.isCompatible = compatible;
    info.inBookmark = bookmarked;
    return info;
}

// The kind goes to setIndex(): 0 is a material with a star, 1 one without, 2 the entry that opens
// more. The parent owns the button, so no test deletes it.
MakeMaterButton* starButton(QWidget* parent, const MATER_INFO& info, int kind)
{
    auto* button = new MakeMaterButton(parent, 1, false);
    button->setText(info.localizedName);
    button->setIndex(kind);
    button->setMaterial(info);
    return button;
}

// Walks shownButtons(), not the map from buttons(), so repeated names and the order on the card
// are kept.
QStringList shownNames(const MaterTypeItem& card)
{
    QStringList names;
    for (MakeMaterButton* button : card.shownButtons())
        names << button->text();
    return names;
}

}

// The legacy material button and its type card: presses, stars, layouts,
// filters and same-named materials.
class TestMaterButtons : public QObject
{
    Q_OBJECT
private slots:
    void pressChecksOnlyCompatibleMaterials_data();
    void pressChecksOnlyCompatibleMaterials();
    void starReportsTheStateBeforeTheRequest();
    void starIconsFollowBookmarkAndCompatibility();
    void twoRowLayoutHasNoStar();
    void longNamesAreElidedButTheKeyStaysWhole();
    void filterIsCaseSensitiveAndHidesEmptyCards();
    void sameNamedMaterialsShareOneKey();
    void checkingKeepsOneButton();
    void setMaterListAppends();
};

void TestMaterButtons::pressChecksOnlyCompatibleMaterials_data()
{
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("fill");
    QTest::newRow("compatible") << true << 0 << true << "#def1ff";
    QTest::newRow("incompatible") << false << 0 << false << "#f4f4f4";
    QTest::newRow("no star") << true << 1 << true << "#def1ff";
    // Kind 2 reports its press but stays unchecked and white, so the signal alone does not mean
    // that a material was chosen.
    QTest::newRow("opens more") << true << 2 << false << "#ffffff";
}

void TestMaterButtons::pressChecksOnlyCompatibleMaterials()
{
    QFETCH(bool, compatible);
    QFETCH(int, kind);
    QFETCH(bool, checked);
    QFETCH(QString, fill);
    QWidget host;
    MakeMaterButton* button = starButton(&host, material("Felt", compatible), kind);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy pressed(button, &MakeMaterButton::sig_materChecked);
    // Only the press is sent, no release: report, check and fill must all be settled on the way
    // down. The report comes for an incompatible material too.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first().at(0).toString(), QStringLiteral("Felt"));
    QCOMPARE(button->isChecked(), checked);
    QCOMPARE(button->fillColour().name(), fill);
}

void TestMaterButtons::starReportsTheStateBeforeTheRequest()
{
    QWidget host;
    MakeMaterButton* button = starButton(&host, material("Vinyl", false, true), 0);
    QSignalSpy store(button, &MakeMaterButton::sig_materStore);
    // click() does nothing on a disabled button, so this also shows that the star of an
    // incompatible material stays usable.
    button->starButton()->click();
    QCOMPARE(store.size(), 1);
    QCOMPARE(store.first().at(1).toBool(), true);
    QCOMPARE(store.first().at(0).value<MATER_INFO>().inBookmark, true);
    // the state shown by the owner goes into the material before the report
    button->setStoreState(false);
    button->starButton()->click();
    QCOMPARE(store.last().at(1).toBool(), false);
    QCOMPARE(store.last().at(0).value<MATER_INFO>().inBookmark, false);
    // Vinyl is incompatible, yet without a bookmark it gets the ordinary unstore icon;
    // store_unable goes with a bookmark on an incompatible material.
    QCOMPARE(button->starIcon(), QStringLiteral(":/images/Make_icon/unstore.png"));
}

void TestMaterButtons::starIconsFollowBookmarkAndCompatibility()
{
    QWidget host;
    MakeMaterButton* stored = starButton(&host, material("A", true, true), 0);
    QCOMPARE(stored->starIcon(), QStringLiteral(":/images/Make_icon/store.png"));
    MakeMaterButton* unable = starButton(&host, material("B", false, true), 0);
    QCOMPARE(unable->starIcon(), QStringLiteral(":/images/Make_icon/store_unable.png"));
    MakeMaterButton* more = starButton(&host, material("C"), 2);
    QCOMPARE(more->starIcon(), QStringLiteral(":/images/Make_icon/rightOpen.png"));
    MakeMaterButton* plain = starButton(&host, material("D"), 1);
    // Shown after the buttons are made, so they appear with the host. In a hidden host isVisible()
    // would be false for each star and the checks below would prove nothing.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!plain->starButton()->isVisible());
    stored->setStoreHidden(true);
    QVERIFY(!stored->starButton()->isVisible());
    QVERIFY(!QIcon(stored->starIcon()).isNull());
}

void TestMaterButtons::twoRowLayoutHasNoStar()
{
    MakeMaterButton button(nullptr, 0, false);
    button.setTypeText(QStringLiteral("Paper"));
    button.setText(QStringLiteral("Card"));
    button.setMaterial(material("Card", true, true));
    button.setStoreState(true);
    // This layout has no star button at all, so both store setters have to cope with a null one.
    button.setStoreHidden(true);
    QVERIFY(!button.starButton());
    QCOMPARE(button.typeLabel()->text(), QStringLiteral("Paper"));
    QCOMPARE(button.objectName(), QStringLiteral("MAKE_MATER_FRAME"));
    MakeMaterButton compact(nullptr, 0, true);
    QVERIFY(compact.objectName().isEmpty());
}

void TestMaterButtons::longNamesAreElidedButTheKeyStaysWhole()
{
    QWidget host;
    const QString name = QStringLiteral("A very long material name that cannot fit on one small card at all");
    MakeMaterButton* button = starButton(&host, material(name), 0);
    QSignalSpy pressed(button, &MakeMaterButton::sig_materChecked);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Only the label is shortened, ending in one ellipsis character. The signal below carries the
    // whole name, since two long names could be cut to the same visible text.
    QVERIFY(button->nameLabel()->text().endsWith(QChar(0x2026)));
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(pressed.first().at(0).toString(), name);
}

void TestMaterButtons::filterIsCaseSensitiveAndHidesEmptyCards()
{
    MaterTypeItem card(nullptr, false);
    card.setTitle(QStringLiteral("Paper"));
    card.setMaterList({material("Card stock"), material("Kraft"), material("Cardboard")});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    card.refreshMaterList(QStringLiteral("Card"));
    QCOMPARE(shownNames(card), (QStringList{"Card stock", "Cardboard"}));
    QVERIFY(card.isVisible());
    card.refreshMaterList(QStringLiteral("card"));
    QVERIFY(shownNames(card).isEmpty());
    QVERIFY(!card.isVisible());
    // An empty filter lets all three through, and the card that hid itself on "card" comes back
    // without a call to show().
    card.refreshMaterList(QString());
    QCOMPARE(shownNames(card).size(), 3);
    QVERIFY(card.isVisible());
}

void TestMaterButtons::sameNamedMaterialsShareOneKey()
{
    MaterTypeItem card(nullptr, false);
    MATER_INFO first = material("Felt");
    first.id = 1;
    MATER_INFO second = material("Felt");
    second.id = 2;
    card.setMaterList({first, second});
    QCOMPARE(card.shownButtons().size(), 2);
    QCOMPARE(card.buttons().size(), 1);
    QCOMPARE(card.buttons().value("Felt")->material().id, 2);
    // The star change reaches the button kept under the name, which is the one added last; the
    // first Felt keeps its icon.
    card.updateStoreState(second, true);
    QCOMPARE(card.shownButtons().first()->starIcon(), QStringLiteral(":/images/Make_icon/unstore.png"));
    QCOMPARE(card.shownButtons().last()->starIcon(), QStringLiteral(":/images/Make_icon/store.png"));
    // a material the card does not show changes nothing
    card.updateStoreState(material("Other"), true);
    MATER_INFO changed = first;
    changed.inBookmark = true;
    card.updateMaterial(changed);
    QCOMPARE(card.materList().first().inBookmark, true);
    // updateMaterial() changed only the entry with id 1 although both are called Felt. This entry
    // is still false after its star was switched on above: updateStoreState() touches the button,
    // not the list.
    QCOMPARE(card.materList().last().inBookmark, false);
}

void TestMaterButtons::checkingKeepsOneButton()
{
    MaterTypeItem card(nullptr, false);
    card.setMaterList({material("A"), material("B"), material("C")});
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QSignalSpy checked(&card, &MaterTypeItem::sig_materChecked);
    QTest::mousePress(card.buttons().value("B"), Qt::LeftButton);
    QCOMPARE(checked.size(), 1);
    QTest::mousePress(card.buttons().value("C"), Qt::LeftButton);
    QVERIFY(!card.buttons().value("B")->isChecked());
    QVERIFY(card.buttons().value("C")->isChecked());
    // Checking by name from code keeps to the same rule as a press: A is checked and C gives way.
    card.setCheckedKey(QStringLiteral("A"));
    QVERIFY(card.buttons().value("A")->isChecked());
    QVERIFY(!card.buttons().value("C")->isChecked());
    QSignalSpy store(&card, &MaterTypeItem::sig_materStore);
    card.buttons().value("A")->starButton()->click();
    QCOMPARE(store.size(), 1);
}

void TestMaterButtons::setMaterListAppends()
{
    MaterTypeItem card(nullptr, false);
    card.setMaterList({material("A")});
    card.setMaterList({material("B")});
    QCOMPARE(shownNames(card), (QStringList{"A", "B"}));
    // Buttons pile up over the calls while materList() holds only the last list: two buttons, one
    // entry. The two must not be paired by position.
    QCOMPARE(card.materList().size(), 1);
}

// The Q_OBJECT class lives in this .cpp, so the moc output is included below it; without that line
// the meta object is missing at link time.
FERROW_TEST_MAIN(TestMaterButtons)
#include "tst_materbuttons.moc"
