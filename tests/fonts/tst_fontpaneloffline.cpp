/*
 * Runs a real KLFontWidget with both hosts cleared and the user signed out, and checks what its
 * pages show and what its signals report. Before each test function and data row, init() wipes
 * what an earlier one left behind, since cache, recent fonts, hosts and login state are shared by
 * the whole process. Each test then gets a settled panel from makePanel(), drives it with clicks
 * and keys, and reads the result through the stack's page index and the names on the cards.
 */
#include "testmain.h"

#include "fontpanelhelpers.h"
#include "fonttesthelpers.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klfontcard.h"
#include "klfontwidget.h"
#include "kllocalfontservice.h"
#include "klrecentfonts.h"
#include "nodejson.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace FontPanelTest;
using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;
using Kalvo::KLFontCard;

namespace {

// The values are indexes into the stack stkFontCards, so they must follow its page order. The
// first three also index the grid name arrays in cardNames() and card(), which accept no page
// above 2.
enum Page { PageAll = 0, PageCollect = 1, PageRecently = 2, PageLoading = 3, PageNodata = 4, PageEmpty = 5 };

}

// The font panel with no font server: the stand-in offers the fonts
// fontconfig knows (this test's fontconfig holds DejaVu Sans, its bold,
// DejaVu Serif and DejaVu Sans Mono), and the whole road works offline.
class TestFontPanelOffline : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void installedFontsAreTheCards();
    void searchFindsInstalledFonts_data();
    void searchFindsInstalledFonts();
    void chosenFontLoadsAndIsRecent();
    void favouritesTabIsEmptyNotFailed();

private:
    KLFontWidget* makePanel();
    QStringList cardNames(KLFontWidget* panel, int page);
    KLFontCard* card(KLFontWidget* panel, int page, const QString& name);
    // The panel's parts are found by object name, so renaming one in the panel breaks these tests
    // at run time, not at compile time.
    QStackedWidget* stack(KLFontWidget* panel) { return panel->findChild<QStackedWidget*>("stkFontCards"); }
};

void TestFontPanelOffline::initTestCase()
{
    // Queued signals and QSignalSpy can only carry a type that the meta-type system knows under
    // the name used in the signal.
    qRegisterMetaType<QSharedPointer<Node_JSON>>("QSharedPointer<Node_JSON>");
    setLanguage("en");
}

void TestFontPanelOffline::init()
{
    FontTest::resetCache();
    QDir(KLRecentFonts::folderPath(QString())).removeRecursively();
    KLFontWidget::clearFontFilterSets();
    KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
    KLConfigManager::instance()->setHost(QStringLiteral("storage"), QString());
    KLAccountManager::Instance()->setAccount(QString());
    KLAccountManager::Instance()->setLoginState(false);
}

// The caller owns the panel. A timeout only warns and still returns it, because the QVERIFY family
// returns without a value and cannot be used in a function that returns a pointer.
KLFontWidget* TestFontPanelOffline::makePanel()
{
    auto* panel = new KLFontWidget;
    panel->show();
    const bool settled = QTest::qWaitFor(
        [&] {
            // All three must hold: no query running, the loading page gone and a tab chosen. A
            // panel that has not yet picked its tab would otherwise pass as settled.
            return !panel->fontModel()->isCardQueryInFlight() && stack(panel)->currentIndex() != PageLoading
                && panel->currentTab() != KLFontModel::QueryNone;
        },
        5000);
    if (!settled)
        QTest::qWarn("panel did not settle");
    return panel;
}

// Names come in layout order, which the exact list comparisons rely on. A missing grid gives an
// empty list, and layout items that are not cards are skipped.
QStringList TestFontPanelOffline::cardNames(KLFontWidget* panel, int page)
{
    const char* names[] = {"gridLayoutCardsAll", "gridLayoutCardsCollect", "gridLayoutCardsRecently"};
    auto* grid = panel->findChild<QGridLayout*>(names[page]);
    QStringList found;
    for (int i = 0; grid && i < grid->count(); ++i) {
        if (auto* card = qobject_cast<KLFontCard*>(grid->itemAt(i)->widget()))
            found << card->property("sourceMaterialName").toString();
    }
    return found;
}

// Returns the first card of that name, or nullptr. The card belongs to the panel and goes with it.
KLFontCard* TestFontPanelOffline::card(KLFontWidget* panel, int page, const QString& name)
{
    const char* names[] = {"gridLayoutCardsAll", "gridLayoutCardsCollect", "gridLayoutCardsRecently"};
    auto* grid = panel->findChild<QGridLayout*>(names[page]);
    for (int i = 0; grid && i < grid->count(); ++i) {
        auto* card = qobject_cast<KLFontCard*>(grid->itemAt(i)->widget());
        if (card && card->property("sourceMaterialName").toString() == name)
            return card;
    }
    return nullptr;
}

void TestFontPanelOffline::installedFontsAreTheCards()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy networkErrors(panel.data(), &KLFontWidget::networkError);
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageAll));
    QCOMPARE(cardNames(panel.data(), 0),
             QStringList({"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"}));
    // Each card gets a preview drawn in its font.
    KLFontCard* serif = card(panel.data(), 0, "DejaVu Serif");
    QVERIFY(serif);
    auto* picture = serif->findChild<QLabel*>("labFontPic");
    QVERIFY(picture);
    // The preview may arrive after the card itself, so this polls.
    QTRY_VERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(networkErrors.size(), 0);
}

void TestFontPanelOffline::searchFindsInstalledFonts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // Lower-case "serif" must find "DejaVu Serif", so the search ignores case and matches inside a
    // name.
    QTest::newRow("part of a name") << "serif" << QStringList{"DejaVu Serif"};
    QTest::newRow("two families") << "Sans" << QStringList{"DejaVu Sans", "DejaVu Sans Mono"};
    QTest::newRow("no family") << "Nowhere" << QStringList{};
}

void TestFontPanelOffline::searchFindsInstalledFonts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QScopedPointer<KLFontWidget> panel(makePanel());
    auto* search = panel->findChild<QLineEdit*>("searchEdit");
    QTest::keyClicks(search, text);
    QTest::keyClick(search, Qt::Key_Return);
    // A search without hits is told by its page, not by an empty grid.
    if (names.isEmpty()) {
        QTRY_COMPARE(stack(panel.data())->currentIndex(), int(PageNodata));
        return;
    }
    // Polls because the grid may still hold the full list just after Return is pressed.
    QTRY_COMPARE(cardNames(panel.data(), 0), names);
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageAll));
}

void TestFontPanelOffline::chosenFontLoadsAndIsRecent()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    QSignalSpy fontData(panel.data(), &KLFontWidget::sig_fontData);
    QSignalSpy networkErrors(panel.data(), &KLFontWidget::networkError);
    QSignalSpy finished(panel.data(), &KLFontWidget::finishRequest);
    KLFontCard* serif = card(panel.data(), 0, "DejaVu Serif");
    QVERIFY(serif);
    QTest::mouseClick(serif, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    // Waiting for either signal lets a failed load end at once instead of after 20 seconds; the
    // next check tells which one came.
    QTRY_VERIFY_WITH_TIMEOUT(fontData.size() == 1 || networkErrors.size() > 0, 20000);
    QCOMPARE(networkErrors.size(), 0);
    QVERIFY(fontData.first().at(0).toInt() >= 0);   // registered
    QCOMPARE(fontData.first().at(1).toString(), KLLocalFontService::idOfFamily("DejaVu Serif"));
    // The id is a decimal number, as a saved design's font id must be.
    bool decimal = false;
    // The flag turns false if any character is not a decimal digit or sign, or if the number
    // overflows 64 bits.
    KLLocalFontService::idOfFamily("DejaVu Serif").toLongLong(&decimal, 10);
    QVERIFY(decimal);
    QVERIFY(KLLocalFontService::idOfFamily("DejaVu Serif") != KLLocalFontService::idOfFamily("DejaVu Sans"));
    QVERIFY(fontData.first().at(3).toStringList().contains("DejaVu Serif"));
    QTRY_VERIFY(finished.size() > 0);

    // The recent tab keeps it, also in a panel made later.
    panel.reset(makePanel());
    // The page and card checks after this click do not wait, so the tab must switch and fill
    // before click() returns.
    panel->tabButton(KLFontModel::QueryRecentFont)->click();
    QCOMPARE(stack(panel.data())->currentIndex(), int(PageRecently));
    QCOMPARE(cardNames(panel.data(), 2), QStringList{"DejaVu Serif"});

    // A second choice comes from the cache, again without a network error.
    QSignalSpy again(panel.data(), &KLFontWidget::sig_fontData);
    // The earlier spies watched the panel that reset() deleted, so the new one needs its own.
    QSignalSpy againErrors(panel.data(), &KLFontWidget::networkError);
    QTest::mouseClick(card(panel.data(), 2, "DejaVu Serif"), Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    QTRY_VERIFY_WITH_TIMEOUT(again.size() == 1 || againErrors.size() > 0, 20000);
    QCOMPARE(againErrors.size(), 0);
    QVERIFY(again.first().at(3).toStringList().contains("DejaVu Serif"));
}

void TestFontPanelOffline::favouritesTabIsEmptyNotFailed()
{
    QScopedPointer<KLFontWidget> panel(makePanel());
    panel->tabButton(KLFontModel::QueryCollectFont)->click();
    // Signed out and without a host, this tab must settle on PageNodata, which is a different page
    // from PageEmpty.
    QTRY_COMPARE(stack(panel.data())->currentIndex(), int(PageNodata));
}

FERROW_TEST_MAIN(TestFontPanelOffline)
#include "tst_fontpaneloffline.moc"
