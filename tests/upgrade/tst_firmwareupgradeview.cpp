// The firmware offer card: heights per language and presentation, buttons,
// Escape, the stored declined version, centring and its logo.
#include "blueupgrade.h"
#include "cglobalnotifycenter.h"
#include "firmwareupgradeview.h"
#include "klconfigmanager.h"
#include "kllanguagemanager.h"
#include "klsubwinmanager.h"
#include "testmain.h"
#include "upgradetesthelpers.h"
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QLabel>

// Drives a real FirmwareUpgradeView through its setters, buttons and keys, and checks what shows
// from outside: geometry, hidden buttons, emitted signals and the stored declined version. init()
// runs before each test and each data row and puts the device and that version back, while the
// language stays as the last test set it. Where the card is expected to delete itself on close, a
// QPointer holds it; elsewhere it lives on the stack or under a parent widget.
class TestFirmwareUpgradeView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void heights_data();
    void heights();
    void forcedHidesButtonsEscapeStillCloses();
    void buttons_data();
    void buttons();
    void versions();
    void centred();
    void logoShowsItsPicture();

private:
    static void chooseLanguage(const QString& code);
};

// Switches language the way a saved choice does: the code goes to the saved-choice path as a
// serialized QString, then the manager is initialised again. The last compare confirms the switch,
// since heights measured in the wrong language would mislead.
void TestFirmwareUpgradeView::chooseLanguage(const QString& code)
{
    const QString path = KLLanguageManager::savedChoicePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out << code;
    // Closing writes out what QFile still buffers, so it has to come before init() looks at the
    // saved choice.
    file.close();
    KLLanguageManager::init(qApp);
    QCOMPARE(FirmwareUpgradeView::isChineseUi(), code == QLatin1String("zh"));
}

void TestFirmwareUpgradeView::init()
{
    // No module version: the module check ends at once in the language step.
    UpgradeTest::setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("SN1"), QString());
    // A known start value: rows of buttons() that expect "none" afterwards show that the click
    // left the stored version alone.
    Kalvo::KLConfigManager::instance()->setNotUpdateFirmwareVersion(QStringLiteral("none"));
}

// Two differences add up: automatic is 50 taller than the other presentations, and English or
// French is 40 taller than Chinese. English automatic is therefore 420 + 50 + 40 = 510.
void TestFirmwareUpgradeView::heights_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("presentation");
    QTest::addColumn<int>("height");
    QTest::newRow("zh automatic") << "zh" << "auto" << 470;
    QTest::newRow("zh optional") << "zh" << "optional" << 420;
    QTest::newRow("zh forced") << "zh" << "forced" << 420;
    QTest::newRow("en automatic") << "en" << "auto" << 510;
    QTest::newRow("en optional") << "en" << "optional" << 460;
    QTest::newRow("fr forced") << "fr" << "forced" << 460;
}

void TestFirmwareUpgradeView::heights()
{
    QFETCH(QString, language);
    QFETCH(QString, presentation);
    QFETCH(int, height);
    chooseLanguage(language);
    FirmwareUpgradeView card;
    card.setAttribute(Qt::WA_DeleteOnClose, false);
    // "auto" has no branch because it is the state of a new card before either setter is called.
    if (presentation == "optional")
        card.setOptionalLayout();
    else if (presentation == "forced")
        card.setForced();
    QCOMPARE(card.height(), height);
    QCOMPARE(card.minimumHeight(), height);
    auto* cancel = card.findChild<QPushButton*>("btnCancel");
    // isHidden() reports an explicit hide. The card is never shown here, so isVisible() would be
    // false for both buttons in all rows.
    QCOMPARE(cancel->isHidden(), presentation != "auto");
    QCOMPARE(card.findChild<QPushButton*>("btnClose")->isHidden(), presentation == "forced");
    // init() does not reset the language, and centred() counts on the non-Chinese optional height
    // of 460.
    chooseLanguage("en");
}

void TestFirmwareUpgradeView::forcedHidesButtonsEscapeStillCloses()
{
    QWidget parent;
    parent.resize(1000, 800);
    QPointer<FirmwareUpgradeView> card = new FirmwareUpgradeView(&parent);
    card->setForced();
    // A child is visible only when its parent is too, so without this the two isVisible() checks
    // would pass for the wrong reason.
    parent.show();
    card->show();
    QVERIFY(!card->findChild<QPushButton*>("btnClose")->isVisible());
    QVERIFY(!card->findChild<QPushButton*>("btnCancel")->isVisible());
    QSignalSpy moduleCheck(klSubWinManager::instance()->upgradeModel(), &BlueUpgrade::sig_showMachineLangUpgrade);
    QTest::keyClick(card.data(), Qt::Key_Escape);
    // The card deletes itself after closing, which may take a turn of the event loop, hence the
    // retrying check.
    QTRY_VERIFY(card.isNull());
    QCOMPARE(moduleCheck.count(), 1);
}

void TestFirmwareUpgradeView::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("setVersion");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("upgradeNow");
    QTest::addColumn<int>("moduleCheck");
    QTest::newRow("upgrade now") << "btnOK" << true << "none" << 1 << 0;
    QTest::newRow("upgrade later") << "btnCancel" << true << "2.1.0" << 0 << 0;
    QTest::newRow("upgrade later, no version set") << "btnCancel" << false << "" << 0 << 0;
    QTest::newRow("close") << "btnClose" << true << "none" << 0 << 1;
}

void TestFirmwareUpgradeView::buttons()
{
    QFETCH(QString, button);
    QFETCH(bool, setVersion);
    QFETCH(QString, stored);
    QFETCH(int, upgradeNow);
    QFETCH(int, moduleCheck);
    QPointer<FirmwareUpgradeView> card = new FirmwareUpgradeView;
    if (setVersion)
        card->setNewVersion(QStringLiteral("2.1.0"));
    card->show();
    QSignalSpy now(card.data(), &FirmwareUpgradeView::sig_upgradeNow);
    QSignalSpy module(klSubWinManager::instance()->upgradeModel(), &BlueUpgrade::sig_showMachineLangUpgrade);
    // The spies are set up before the click so that no signal is missed. The one on the card keeps
    // its count after the card is gone.
    QTest::mouseClick(card->findChild<QPushButton*>(button), Qt::LeftButton);
    QTRY_VERIFY(card.isNull());
    QCOMPARE(now.count(), upgradeNow);
    QCOMPARE(module.count(), moduleCheck);
    QCOMPARE(Kalvo::KLConfigManager::instance()->getNotUpdateFirmwareVersion(), stored);
}

void TestFirmwareUpgradeView::versions()
{
    FirmwareUpgradeView card;
    card.setCurrentVersion(QString());
    card.setNewVersion(QStringLiteral("2.1.0"));
    QCOMPARE(card.findChild<QLabel*>("labCurrentVersion")->text(), QStringLiteral("V "));
    QCOMPARE(card.findChild<QLabel*>("labLatestVersion")->text(), QStringLiteral("V 2.1.0"));
}

void TestFirmwareUpgradeView::centred()
{
    QWidget parent;
    parent.resize(1000, 800);
    auto* card = new FirmwareUpgradeView(&parent);
    card->setOptionalLayout();
    card->centerOnParent();
    // With a height of 460 the top edge is (800 - 460) / 2 = 170.
    QCOMPARE(card->pos(), QPoint((1000 - card->width()) / 2, (800 - 460) / 2));
    parent.resize(1201, 901);
    // centerOnParent() is not called again: the card has to follow the global resize signal. The
    // odd sizes also pin the rounding, as (901 - 460) / 2 gives 220.
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(parent.size());
    QCOMPARE(card->pos(), QPoint((1201 - card->width()) / 2, (901 - 460) / 2));
}

void TestFirmwareUpgradeView::logoShowsItsPicture()
{
    FirmwareUpgradeView card;
    auto* logo = card.findChild<QLabel*>("label");
    QVERIFY(logo);
    const QString style = logo->styleSheet();
    // Skips the four characters of "url(", and the length then runs up to the closing bracket:
    // "url(:/a.png)" gives start 4, bracket at 11 and a path of 7 characters.
    const int start = style.indexOf(QLatin1String("url(")) + 4;
    const QString path = style.mid(start, style.indexOf(QLatin1Char(')'), start) - start);
    QCOMPARE(path, QStringLiteral(":/images/connectpage/firmware/logo.png"));
    const QImage picture(path);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), logo->size());
    // Drawn: the card's corner is not the colour of its middle.
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    const QImage shown = logo->grab().toImage();
    QVERIFY(shown.pixelColor(shown.width() / 2, shown.height() / 2) != shown.pixelColor(0, 0));
}

FERROW_TEST_MAIN(TestFirmwareUpgradeView)
#include "tst_firmwareupgradeview.moc"
