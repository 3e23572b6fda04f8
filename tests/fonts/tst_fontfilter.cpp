#include "testmain.h"

#include "fontpanelhelpers.h"
#include "klfontfilterwidget.h"
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

using namespace FontPanelTest;

namespace {

QCheckBox* allBox(KLFontFilterWidget& popup, int kind)
{
    return popup.findChild<QCheckBox*>(QStringLiteral("allBox%1").arg(kind));
}

QCheckBox* item(KLFontFilterWidget& popup, int id)
{
    for (QCheckBox* box : popup.findChildren<QCheckBox*>()) {
        if (box->property("filterId").isValid() && box->property("filterId").toInt() == id)
            return box;
    }
    return nullptr;
}

QVector<KLFontModel::FontGroupInfo> standardGroups()
{
    return {group("fontStyleIdList", {{31, "Bold"}, {32, "Script"}}, 3),
            group("classificationIdList", {{11, "Serif"}, {12, "Sans"}}, 1),
            group("supportLangList", languages(), 2)};
}

QSet<int> setOf(const QVariant& value)
{
    return value.value<QSet<int>>();
}

}

Q_DECLARE_METATYPE(QSet<int>)

// The filter popup: the All rules, presets, language presets, the style
// group from the more button, Confirm, Reset and cancelling.
class TestFontFilter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void allRulesWithinAGroup_data();
    void allRulesWithinAGroup();
    void presetSetsCheckTheirItems();
    void languagePresets_data();
    void languagePresets();
    void confirmSendsTheChosenSets();
    void singleEntryStyleGroupHasNoAllBox();
    void openingFromTheMoreButtonExpandsOnlyStyles();
    void unknownAndEmptyGroupsShowNothing();
    void losingActivationCancels();
};

void TestFontFilter::initTestCase()
{
    qRegisterMetaType<QSet<int>>();
    setLanguage("fr");
}

void TestFontFilter::allRulesWithinAGroup_data()
{
    QTest::addColumn<QString>("steps");  // "c<id>" clicks an item, "a" clicks All
    QTest::addColumn<bool>("allChecked");
    QTest::addColumn<QList<int>>("checkedItems");
    QTest::newRow("nothing chosen") << "" << true << QList<int>();
    QTest::newRow("an item unchecks All") << "c11" << false << QList<int>{11};
    QTest::newRow("last item off checks All") << "c11 c12 c11 c12" << true << QList<int>();
    QTest::newRow("All unchecks the items") << "c11 c12 a" << true << QList<int>();
    QTest::newRow("All cannot be switched off alone") << "a" << true << QList<int>();
}

void TestFontFilter::allRulesWithinAGroup()
{
    QFETCH(QString, steps);
    QFETCH(bool, allChecked);
    QFETCH(QList<int>, checkedItems);
    KLFontFilterWidget popup;
    popup.initUI(standardGroups());
    popup.show();
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        QAbstractButton* target = step == "a" ? static_cast<QAbstractButton*>(allBox(popup, 0))
                                              : item(popup, step.mid(1).toInt());
        QVERIFY(target);
        target->click();
    }
    QCOMPARE(allBox(popup, 0)->isChecked(), allChecked);
    QList<int> checked;
    for (int id : {11, 12}) {
        if (item(popup, id)->isChecked())
            checked << id;
    }
    QCOMPARE(checked, checkedItems);
    // the other groups are untouched
    QVERIFY(allBox(popup, 2)->isChecked());
    QVERIFY(!item(popup, 31)->isChecked());
}

void TestFontFilter::presetSetsCheckTheirItems()
{
    KLFontFilterWidget popup;
    popup.setFilterSets({12}, {}, {31, 32});
    popup.initUI(standardGroups());
    QVERIFY(!allBox(popup, 0)->isChecked());
    QVERIFY(!item(popup, 11)->isChecked());
    QVERIFY(item(popup, 12)->isChecked());
    QVERIFY(!allBox(popup, 2)->isChecked());
    QVERIFY(item(popup, 31)->isChecked() && item(popup, 32)->isChecked());
    QVERIFY(allBox(popup, 1)->isChecked());
    // the style group comes last although the server listed it first
    auto* styleHeader = popup.headerButton(2);
    auto* classHeader = popup.headerButton(0);
    QVERIFY(styleHeader && classHeader);
    popup.show();
    QVERIFY(styleHeader->mapTo(&popup, QPoint()).y() > classHeader->mapTo(&popup, QPoint()).y());
}

void TestFontFilter::languagePresets_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("preset");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QList<int>>("afterReset");
    QTest::newRow("Chinese") << "zh" << QList<int>() << QList<int>{52} << QList<int>{52};
    QTest::newRow("English") << "en" << QList<int>() << QList<int>{51} << QList<int>{51};
    QTest::newRow("other language") << "fr" << QList<int>() << QList<int>() << QList<int>();
    QTest::newRow("Chinese, preset set") << "zh" << QList<int>{53} << QList<int>{53} << QList<int>{52};
    QTest::newRow("English, preset set") << "en" << QList<int>{53} << QList<int>{53} << QList<int>();
}

void TestFontFilter::languagePresets()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, preset);
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, afterReset);
    setLanguage(language);
    KLFontFilterWidget popup;
    popup.setFilterSets({}, QSet<int>(preset.begin(), preset.end()), {});
    popup.initUI(standardGroups());
    auto checkedIds = [&] {
        QList<int> ids;
        for (int id : {51, 52, 53}) {
            if (item(popup, id)->isChecked())
                ids << id;
        }
        return ids;
    };
    if (language == "zh" && preset.isEmpty()) {
        // the preset does not run the All rule: All stays checked beside it
        QVERIFY(allBox(popup, 1)->isChecked());
    }
    // the language item comes on only when the set is empty
    QCOMPARE(checkedIds(), checked);
    item(popup, 11)->click();
    popup.on_btnReset_clicked();
    QCOMPARE(checkedIds(), afterReset);
    QVERIFY(!item(popup, 11)->isChecked());
    QVERIFY(allBox(popup, 0)->isChecked());
    setLanguage("fr");
}

void TestFontFilter::confirmSendsTheChosenSets()
{
    KLFontFilterWidget popup;
    QSignalSpy sets(&popup, &KLFontFilterWidget::startFilterData);
    QSignalSpy closed(&popup, &KLFontFilterWidget::closeWindow);
    popup.setFilterSets({11}, {}, {});
    popup.initUI(standardGroups());
    popup.show();
    allBox(popup, 0)->click();  // back to All
    popup.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(sets.size(), 1);
    QCOMPARE(setOf(sets[0][0]), QSet<int>());
    QCOMPARE(setOf(sets[0][1]), QSet<int>());
    QCOMPARE(setOf(sets[0][2]), QSet<int>());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed[0][0].toBool(), true);
    QVERIFY(!popup.isVisible());

    KLFontFilterWidget second;
    QSignalSpy secondSets(&second, &KLFontFilterWidget::startFilterData);
    second.initUI(standardGroups());
    for (int id : {12, 53, 31, 32})
        item(second, id)->click();
    second.on_btnOk_clicked();
    QCOMPARE(setOf(secondSets[0][0]), QSet<int>{12});
    QCOMPARE(setOf(secondSets[0][1]), QSet<int>{53});
    QCOMPARE(setOf(secondSets[0][2]), (QSet<int>{31, 32}));
}

void TestFontFilter::singleEntryStyleGroupHasNoAllBox()
{
    KLFontFilterWidget popup;
    popup.initUI({group("fontStyleIdList", {{31, "Bold"}}, 3)});
    popup.show();
    QVERIFY(allBox(popup, 2)->isHidden());
    QVERIFY(!item(popup, 31)->isHidden());
    popup.headerButton(2)->click();  // collapse
    QVERIFY(item(popup, 31)->isHidden());
    popup.headerButton(2)->click();  // expand
    QVERIFY(!item(popup, 31)->isHidden());
    QVERIFY(allBox(popup, 2)->isHidden());
}

void TestFontFilter::openingFromTheMoreButtonExpandsOnlyStyles()
{
    KLFontFilterWidget popup;
    popup.initUI(standardGroups());
    popup.expandStyleGroup();
    popup.show();
    for (int id : {11, 12, 51, 52, 53})
        QVERIFY2(item(popup, id)->isHidden(), qPrintable(QString::number(id)));
    QVERIFY(allBox(popup, 0)->isHidden() && allBox(popup, 1)->isHidden());
    QVERIFY(!popup.headerButton(0)->isHidden() && !popup.headerButton(0)->isChecked());
    QVERIFY(!item(popup, 31)->isHidden() && !allBox(popup, 2)->isHidden());
}

void TestFontFilter::unknownAndEmptyGroupsShowNothing()
{
    KLFontFilterWidget popup;
    popup.initUI({group("priceList", {{91, "Free"}}, 9), group("classificationIdList", {}, 1)});
    QVERIFY(!item(popup, 91));
    QVERIFY(!popup.headerButton(0));
    QVERIFY(popup.findChildren<QCheckBox*>().isEmpty());
}

void TestFontFilter::losingActivationCancels()
{
    KLFontFilterWidget popup;
    QSignalSpy sets(&popup, &KLFontFilterWidget::startFilterData);
    QSignalSpy closed(&popup, &KLFontFilterWidget::closeWindow);
    popup.initUI(standardGroups());
    popup.show();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&popup, &deactivate);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed[0][0].toBool(), false);
    QCOMPARE(sets.size(), 0);
    QVERIFY(!popup.isVisible());
}

FERROW_TEST_MAIN(TestFontFilter)
#include "tst_fontfilter.moc"
