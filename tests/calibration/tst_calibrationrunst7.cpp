// The print-then-cut calibration on a T7 machine peer over a pseudo-terminal:
// the mat check, the mark scan and the 32 shifted lines, the chosen number
// and letter written as mark offsets before the check square, the error
// words' popups, a cancel and a failed scan on the machine, the mat unloaded
// on the result page, connection changes, and the delayed mat check bound to
// the wizard.
#include "calibrationtesthelpers.h"
#include "testmain.h"

#include "makewarningwidgett6.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>

using namespace CalibrationTest;

namespace {

// The search goes by object name through the page's whole widget tree and gives null when the page
// has no such button, so callers pass the page they are about to click on.
QPushButton* firstButton(QWidget* page)
{
    return page->findChild<QPushButton*>(QStringLiteral("CALIBRA_FIRST_BTN"));
}

// The items of plotter text, ";" dropped.
QStringList items(const QString& text)
{
    // Skipping empty parts keeps the closing ";" from adding an entry, so the list size equals the
    // number of commands: "PU1,2;PD3,4;" gives 2.
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Packets are joined before being searched because a command or the job's end mark need not line
// up with a packet border. An index past the last packet gives an empty string.
QString joinedSince(const AsciiPeer& peer, int from)
{
    return QString::fromLatin1(peer.acceptedPackets().mid(from).join());
}

}

// Qt Test runs the slots in declaration order: initTestCase() once, init() before each test and
// each data row, and a slot ending in _data to fill the table of the test it is named after. Every
// test works on the one manager and the one peer, so what a test changes on them stays until
// init() or the test itself puts it back.
class TestCalibrationRunsT7 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void printThenCutRun();
    void jobText_data();
    void jobText();
    void errorWords_data();
    void errorWords();
    void cancelOnTheMachine_data();
    void cancelOnTheMachine();
    void failedScanShowsItsPopup();
    void scanGivingNoJobStopsTheRun_data();
    void scanGivingNoJobStopsTheRun();
    void markOffsetsOutsideTheFieldAreNotSent_data();
    void markOffsetsOutsideTheFieldAreNotSent();
    void unloadedMatOnTheResultPageChecksAgain();
    void connectionChanges_data();
    void connectionChanges();
    void closedWizardSendsNoMatCheck();
    void wizardClosedButNotYetDeletedSendsNoMatCheck();

private:
    // A kind-3 wizard through the guide page's Next, the mat accepted, start
    // pressed, the marks scanned and the first pass's packets accepted.
    void toFirstPassCut(Wizard& w);

    // One peer serves the whole class, so the link opened in initTestCase() is reused. init()
    // restores its scan, paper and start settings but not the mark-zero text; a test that changes
    // that text has to set it back.
    AsciiPeer m_peer{AsciiPeer::T7};
};

void TestCalibrationRunsT7::initTestCase()
{
    QVERIFY(m_peer.open());
    // These two values are the base of the offsets expected later: printThenCutRun() adds its
    // correction to 120 and -50.
    m_peer.setMarkZeroOffsetText("MrkZroPOft:SorZroPstOft_X=120,SorZroPstOft_Y=-50");
    useMachine(kT7, QStringLiteral("N7"));
    QVERIFY(AdapterTest::linkTo(manager(), m_peer.portPath()));
    manager()->adapterT7()->setTimings(AdapterTest::fastTimings());
}

void TestCalibrationRunsT7::init()
{
    useMats();
    // A4 is made the current sheet because the placement expected in toFirstPassCut() follows from
    // its size.
    Common::Instance()->setLocalPaperData({a4(), letter()});
    Common::Instance()->setCurPaperData(a4());
    Kalvo::KL_DEVICE_DATA known = useMachine(kT7, QStringLiteral("N7"));
    Common::Instance()->setDevicesData({known});
    Common::Instance()->setMetric(false);
    m_peer.setScanFails(false);
    m_peer.setPaperResult("OK");
    m_peer.setStartOnCheck(true);
    // What the last test left on the link (a packet's answer awaited) is dropped.
    manager()->clearCache();
    m_peer.clear();
    // The version query works as a fence: once it shows up at the peer, words queued before it
    // have arrived too, and the clear that follows leaves the test an empty record.
    manager()->execCommand(CMD_GET_VERSION);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSGETVER")));
    m_peer.clear();
}

// Brings a new wizard to the point where the first job is wholly accepted but not yet reported as
// cut. The caller ends the pass itself with sendRate(100). The peer must be set to accept the mat,
// press start and scan successfully, as init() leaves it.
void TestCalibrationRunsT7::toFirstPassCut(Wizard& w)
{
    w->bladeStack()->setCurrentIndex(1);
    // The page changes within the click, hence the plain compare below; the mat check itself goes
    // out after a short delay and has to be waited for.
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    QCOMPARE(w.bladePage(), 2);
    // The usable mat, 30.5 cm square, in plotter units.
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSSTART:12200,12200;")));
    // The peer accepts the mat and presses start: calibrating.
    QTRY_COMPARE(w.bladePage(), 4);
    // The machine's present mark offsets are asked for during the run, so a test that wants other
    // values must set them on the peer before calling this helper.
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSGETXYMRKZEROPOSOFT;")));
    const QVector<int> p = w->sheetPlacement();
    // The values are x, y, width and height at 40 units per mm. 7600 is 190 mm and 10680 is 267
    // mm, which is A4 less 20 mm across and 30 mm along. The right edge, 4200 + 7600 = 11800,
    // stays inside the mat's 12200.
    QCOMPARE(p, (QVector<int>{4200, 600, 7600, 10680}));
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSDDDMAKSTRXYWL:4200,600,7600,10680;")));
    // The closing "!PG;" shows that the last packet was accepted, not merely that sending began.
    // The longer timeout covers the scan and the packet-by-packet exchange.
    QTRY_VERIFY_WITH_TIMEOUT(joinedSince(m_peer, 0).endsWith(QLatin1String("!PG;")), 10000);
    QVERIFY(w->pendingPackets().isEmpty());
}

void TestCalibrationRunsT7::printThenCutRun()
{
    Wizard w(3);
    toFirstPassCut(w);
    const QString firstPass = joinedSince(m_peer, 0);
    QVERIFY(firstPass.startsWith(QLatin1String("CMD_IN;")));
    // Cuts off the frame, 7 characters of "CMD_IN;" in front and 4 of "!PG;" behind, so that just
    // the pen commands are counted.
    const QStringList lines = items(firstPass.mid(7, firstPass.size() - 7 - 4));
    // Each line lifts the blade at its end; the job ends lifted.
    QVERIFY(lines.last().startsWith(QLatin1String("PU")));
    const QStringList words = asciiWords(m_peer);
    // The announced total must equal the number of pen commands without the frame, the same count
    // that t7JobText() returns.
    QVERIFY(words.contains(QStringLiteral("SSSDDDTOTALCUT:%1;").arg(lines.size())));
    QVERIFY(words.contains(QStringLiteral("SP780;")));
    QVERIFY(words.contains(QStringLiteral("SSSDDDSETXYAZSPDMM:140,10;")));
    QVERIFY(words.contains(QStringLiteral("SSSAJTKNFTIP;")));
    // One pen-down for each calibration line, so a lost or doubled line changes this count.
    QCOMPARE(firstPass.count(QLatin1String("PD")), 32);

    // The peer's report of 100 is what ends the pass; accepted packets alone leave the wizard on
    // page 4.
    m_peer.sendRate(100);
    QTRY_COMPARE(w.bladePage(), 5);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSLSHRUN;")));
    w->numberChooser()->setCurrentIndex(0);   // number 1: +1.6 mm
    w->letterChooser()->setCurrentIndex(0);   // letter A: -1.6 mm
    const int before = m_peer.acceptedPackets().size();
    // Drops the first pass from the peer's record. Without it the waits below could be met by the
    // first pass's identical scan command and end mark.
    m_peer.clear();
    QTest::mouseClick(w->resultButton(), Qt::LeftButton);
    QCOMPARE(w.bladePage(), 4);
    QVERIFY(w->offsetChosen());
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSDDDMAKSTRXYWL:4200,600,7600,10680;")));
    // 120 + 1600 and -50 - 1600 + 65536.
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSDDDSETXYMRKZEROPOSOFT:1720,63886;")));
    QTRY_VERIFY_WITH_TIMEOUT(joinedSince(m_peer, 0).endsWith(QLatin1String("!PG;")), 10000);
    Q_UNUSED(before);
    const QString square = joinedSince(m_peer, 0);
    const QStringList sides = items(square.mid(7, square.size() - 7 - 4));
    // The offsets went before the square's packets.
    const QStringList secondWords = asciiWords(m_peer);
    // The order matters because the square has to be cut with the corrected offsets in force.
    // indexOf() gives -1 for a missing word: the offsets are known to be present from the wait
    // above, and a missing total would make the comparison fail.
    QVERIFY(secondWords.indexOf(QStringLiteral("SSSDDDSETXYMRKZEROPOSOFT:1720,63886;"))
            < secondWords.indexOf(QStringLiteral("SSSDDDTOTALCUT:%1;").arg(sides.size())));
    // A square needs at least four pen-downs, and staying under 32 shows that the line pattern was
    // not sent a second time.
    QVERIFY(square.count(QLatin1String("PD")) >= 4 && square.count(QLatin1String("PD")) < 32);

    m_peer.sendRate(100);
    QTRY_COMPARE(w.bladePage(), 6);
    // The choice is used up once the square is cut. OK stays disabled until one of the answers is
    // picked, which the click on button 0 does below.
    QVERIFY(!w->offsetChosen());
    QVERIFY(!w->checkOkButton()->isEnabled());
    m_peer.clear();
    QTest::mouseClick(w->checkButtonGroup()->button(0), Qt::LeftButton);
    QTest::mouseClick(w->checkOkButton(), Qt::LeftButton);
    QCOMPARE(w.bladePage(), 7);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSUPLOAD;")));
}

void TestCalibrationRunsT7::jobText_data()
{
    QTest::addColumn<QString>("plt");
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("count");
    // The appended pen-up repeats the last coordinates, so the blade lifts where it stopped. It is
    // left out of the count: three commands are in the job, yet 2 is reported.
    QTest::newRow("final pen-down: pen-up appended") << "PU1,2;PD3,4;" << "CMD_IN;PU1,2;PD3,4;PU3,4;!PG;" << 2;
    QTest::newRow("final pen-up: nothing appended") << "PU1,2;PD3,4;PU3,4;" << "CMD_IN;PU1,2;PD3,4;PU3,4;!PG;"
                                                    << 3;
    QTest::newRow("empty text") << "" << "CMD_IN;!PG;" << 0;
}

void TestCalibrationRunsT7::jobText()
{
    QFETCH(QString, plt);
    QFETCH(QString, job);
    QFETCH(int, count);
    // Starting from -1 makes an unwritten count fail in every row, including the empty text, where
    // 0 is expected.
    int items = -1;
    QCOMPARE(KLMachineCalibration::t7JobText(plt, &items), job);
    QCOMPARE(items, count);
}

void TestCalibrationRunsT7::errorWords_data()
{
    QTest::addColumn<QString>("word");
    // True sends the word over the link, so the manager's parsing is covered too; false emits the
    // manager's signal directly and tests the wizard's handling alone.
    QTest::addColumn<bool>("fromPeer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");   // a part of it
    // The width is compared with the frame's actual width, the height with its minimum height.
    QTest::addColumn<QSize>("size");
    QTest::newRow("mat length") << "Length" << true << "Cutting mat length unmathces" << "30.50*30.50cm"
                                << QSize(480, 176);
    QTest::newRow("width reads as length") << "Width_Err" << true << "Cutting mat length unmathces"
                                           << "30.50*30.50cm" << QSize(480, 176);
    // An empty content part matches any text, so this row checks the title and size but not the
    // wording.
    QTest::newRow("mat sensor") << "M_Sensor" << true << "Material Error" << "" << QSize(480, 152);
    QTest::newRow("motor: default") << "X_Motor" << true << "Cutting abnormality detected" << "restart"
                                    << QSize(480, 266);
    QTest::newRow("word outside the table: default") << "Zz_Unknown" << false << "Cutting abnormality detected"
                                                     << "restart" << QSize(480, 266);
}

void TestCalibrationRunsT7::errorWords()
{
    QFETCH(QString, word);
    QFETCH(bool, fromPeer);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(QSize, size);
    // Loaded before the wizard is built so that its texts come out in English. The translator is
    // local, and its destructor removes it from the application, which is why other tests here can
    // compare untranslated keys such as "cut_not_detected".
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    Wizard w(3);
    // Sets up the state of a running mat check by hand, without sending one, so no answer from the
    // peer can move the page during the test.
    w->bladeStack()->setCurrentIndex(2);
    w->showCheckingOverlay();
    if (fromPeer)
        m_peer.sendPaperError(word.toLatin1());
    else
        emit manager()->sig_error(word);
    QTRY_VERIFY(w->errorPopup());
    MakeWarningWidgetT6* popup = w->errorPopup();
    QCOMPARE(popup->titleLabel()->text(), title);
    QVERIFY2(popup->contentLabel()->text().contains(content), qPrintable(popup->contentLabel()->text()));
    QCOMPARE(popup->contentFrame()->width(), size.width());
    QCOMPARE(popup->contentFrame()->minimumHeight(), size.height());
    // The error must take down the checking overlay yet leave the wizard on the mat page.
    QVERIFY(!w->checkingOverlay()->isVisible());
    QCOMPARE(w.bladePage(), 2);
    QTest::mouseClick(popup->firstButton(), Qt::LeftButton);
    QTRY_VERIFY(!w->errorPopup());
}

void TestCalibrationRunsT7::cancelOnTheMachine_data()
{
    QTest::addColumn<bool>("secondPass");
    QTest::addColumn<int>("pageAfter");
    QTest::newRow("first pass: back to the guide page") << false << 1;
    QTest::newRow("second pass: back to print") << true << 0;
}

// The page after a cancel depends on the pass. In the first, the printed sheet can be used again
// from the guide page; in the second, an offset has been chosen and the run goes back to printing.
void TestCalibrationRunsT7::cancelOnTheMachine()
{
    QFETCH(bool, secondPass);
    QFETCH(int, pageAfter);
    Wizard w(3);
    toFirstPassCut(w);
    if (secondPass) {
        m_peer.sendRate(100);
        QTRY_COMPARE(w.bladePage(), 5);
        w->numberChooser()->setCurrentIndex(8);
        w->letterChooser()->setCurrentIndex(8);
        QTest::mouseClick(w->resultButton(), Qt::LeftButton);
        QVERIFY(w->offsetChosen());
    }
    // An error popup is put up first so that the cancel has to close it as well as change the
    // page.
    m_peer.sendPaperError("Length");
    QTRY_VERIFY(w->errorPopup());
    // QPointer turns null when the popup is deleted, so the later check sees its destruction
    // without touching a dangling pointer.
    QPointer<MakeWarningWidgetT6> errorPopup = w->errorPopup();
    m_peer.send("SSSCANCEL;");
    QTRY_COMPARE(w.bladePage(), pageAfter);
    QTRY_VERIFY(!errorPopup);
    QVERIFY(w->titleFrame()->isVisible());
    QVERIFY(!w->offsetChosen());
}

// Takes the first steps by hand because toFirstPassCut() expects a scan that succeeds. The spy is
// created before the run starts so that no status is missed, and exactly one, with value 2, may
// arrive.
void TestCalibrationRunsT7::failedScanShowsItsPopup()
{
    m_peer.setScanFails(true);
    QSignalSpy statuses(manager(), &Kalvo::DeviceManager::sig_cuttingStatus);
    Wizard w(3);
    w->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->currentPopup(), 5000);
    QCOMPARE(statuses.count(), 1);
    QCOMPARE(statuses.first().first().toInt(), 2);
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_not_detected"));
    QCOMPARE(w->currentPopup()->contentLabel()->text(), QStringLiteral("cut_press_load2"));
    QVERIFY(w->pendingPackets().isEmpty());
}

// Marks that give no cut job (four points at one place): nothing is cut,
// the run stops on the guide page with a word, the mat comes out.
void TestCalibrationRunsT7::scanGivingNoJobStopsTheRun_data()
{
    QTest::addColumn<QPointF>("mark");
    // This mark equals the test's p, which selects the branch that puts all four marks at one
    // point.
    QTest::newRow("four marks at one place") << QPointF(4200, 600);
    // NaN compares unequal to everything, so this row takes the other branch and spoils just the
    // fourth mark.
    QTest::newRow("a mark not a number") << QPointF(qQNaN(), 600);
    // 3.0e9 is above 2147483647, the largest 32-bit int, so the mark has to be rejected before any
    // conversion to int.
    QTest::newRow("a mark beyond any sheet") << QPointF(4200, 3.0e9);
}

void TestCalibrationRunsT7::scanGivingNoJobStopsTheRun()
{
    Wizard w(3);
    w->bladeStack()->setCurrentIndex(4);
    m_peer.clear();
    QFETCH(QPointF, mark);
    const QPointF p(4200, 600);
    // The corners of the sheet placement used in the full run: 4200 + 7600 = 11800 and 600 + 10680
    // = 11280. In the second branch the first argument carries the spoiled mark while the second
    // stays a proper sheet.
    const QVector<QPointF> sheet{p, QPointF(11800, 600), QPointF(4200, 11280), QPointF(11800, 11280)};
    if (mark == p)
        w->slot_scanSuccess({p, p, p, p}, {p, p, p, p});
    else
        w->slot_scanSuccess({sheet.at(0), sheet.at(1), sheet.at(2), mark}, sheet);
    QVERIFY(w->pendingPackets().isEmpty());
    QVERIFY(w->currentPopup());
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_Calibration_failed"));
    QCOMPARE(w->currentPopup()->contentLabel()->text(), QStringLiteral("cut_markScanUnusable"));
    QCOMPARE(w.bladePage(), 1);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSUPLOAD;")));
    // nothing of a job went: the eject is all the machine heard
    manager()->execCommand(CMD_LCD_RUN);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSLSHRUN;")));
    QVERIFY(m_peer.packets().isEmpty());
    QCOMPARE(asciiWords(m_peer).filter(QStringLiteral("SSSDDDTOTALCUT")).size(), 0);
}

void TestCalibrationRunsT7::markOffsetsOutsideTheFieldAreNotSent_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("number");
    QTest::newRow("report beyond the field") << QByteArray("MrkZroPOft:SorZroPstOft_X=100000,SorZroPstOft_Y=0") << 8;
    // -70000 lies far below -32768, the lowest value a signed 16-bit field can hold.
    QTest::newRow("report below the field") << QByteArray("MrkZroPOft:SorZroPstOft_X=0,SorZroPstOft_Y=-70000") << 8;
    // read as two's complement it would be 25536
    QTest::newRow("report just below the field") << QByteArray("MrkZroPOft:SorZroPstOft_X=-40000,SorZroPstOft_Y=0") << 8;
    // The report fits by itself, but number index 0 adds 1600, and 65000 + 1600 = 66600 is past
    // 65535.
    QTest::newRow("correction past the top") << QByteArray("MrkZroPOft:SorZroPstOft_X=65000,SorZroPstOft_Y=0") << 0;
    // Adding 1600 to 2147483647 does not fit a 32-bit int, so a sum that wrapped round could not
    // be relied on to fail the range test.
    QTest::newRow("int limit") << QByteArray("MrkZroPOft:SorZroPstOft_X=2147483647,SorZroPstOft_Y=-2147483648") << 0;
}

// Mark-zero offsets the machine reported outside its 16-bit field, or a
// correction that leaves it: nothing is written, nothing is cut, a word.
void TestCalibrationRunsT7::markOffsetsOutsideTheFieldAreNotSent()
{
    QFETCH(QByteArray, report);
    QFETCH(int, number);
    // Has to come before toFirstPassCut(), during which the wizard asks for the offsets.
    m_peer.setMarkZeroOffsetText(report);
    Wizard w(3);
    toFirstPassCut(w);
    m_peer.sendRate(100);
    QTRY_COMPARE(w.bladePage(), 5);
    w->numberChooser()->setCurrentIndex(number);
    w->letterChooser()->setCurrentIndex(8);
    m_peer.clear();
    QTest::mouseClick(w->resultButton(), Qt::LeftButton);
    // The second pass still begins with its mark scan; the refusal comes after it, before offsets
    // or packets go out.
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSDDDMAKSTRXYWL:4200,600,7600,10680;")));
    QTRY_VERIFY_WITH_TIMEOUT(w->currentPopup(), 10000);
    QCOMPARE(w->currentPopup()->contentLabel()->text(), QStringLiteral("cut_markOffsetOutOfRange"));
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSUPLOAD;")));
    QCOMPARE(asciiWords(m_peer).filter(QStringLiteral("SETXYMRKZEROPOSOFT")).size(), 0);
    QVERIFY(m_peer.packets().isEmpty());
    QVERIFY(w->sentValues().isEmpty());
    // init() leaves this text alone, so the usual values are put back for the tests that follow.
    m_peer.setMarkZeroOffsetText("MrkZroPOft:SorZroPstOft_X=120,SorZroPstOft_Y=-50");
}

void TestCalibrationRunsT7::unloadedMatOnTheResultPageChecksAgain()
{
    Wizard w(3);
    w->bladeStack()->setCurrentIndex(5);
    // The peer accepts the mat but does not press start, so the wizard rests on page 3 instead of
    // going on to calibrate.
    m_peer.setStartOnCheck(false);
    // The spy records the passing visit to the mat page, 2, which may already be over when the
    // final page is compared.
    QSignalSpy pages(w->bladeStack(), &QStackedWidget::currentChanged);
    manager()->execCommand(CMD_PAPER_EJECT);   // the peer answers the unload
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSSTART:12200,12200;")));
    QTRY_COMPARE(w.bladePage(), 3);   // mat accepted
    QCOMPARE(pages.first().first().toInt(), 2);
}

void TestCalibrationRunsT7::connectionChanges_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("pageAfter");
    // An empty text means that no popup may be open; the test turns a missing popup into an empty
    // string before comparing.
    QTest::addColumn<QString>("popup");
    QTest::newRow("lost while calibrating") << 4 << false << 4 << "cut_DeviceDisconnect";
    QTest::newRow("lost on the completion page: no popup") << 7 << false << 7 << "";
    // The mat is ejected along with the return to print, which the check at the end of the test
    // waits for.
    QTest::newRow("back on the result page: print again") << 5 << true << 0 << "";
    QTest::newRow("back on the start page: guide page") << 3 << true << 1 << "";
    QTest::newRow("back on the guide page: nothing") << 1 << true << 1 << "";
}

void TestCalibrationRunsT7::connectionChanges()
{
    QFETCH(int, page);
    QFETCH(bool, connected);
    QFETCH(int, pageAfter);
    QFETCH(QString, popup);
    Wizard w(3);
    w->bladeStack()->setCurrentIndex(page);
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    // The record's own flag is set to agree with the separate argument, so the slot gets one
    // consistent state.
    device.connected = connected;
    w->slot_connectStateChanged(device, connected);
    QCOMPARE(w.bladePage(), pageAfter);
    QCOMPARE(w->currentPopup() ? w->currentPopup()->titleLabel()->text() : QString(), popup);
    if (pageAfter == 0)
        QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSUPLOAD;")));
}

void TestCalibrationRunsT7::closedWizardSendsNoMatCheck()
{
    auto w = std::make_unique<Wizard>(3);
    w->wizard->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->wizard->bladeStack()->widget(1)), Qt::LeftButton);
    w->wizard->close();
    // The wizard is deleted by its close, and the pointer turning null proves that the delayed
    // check falls due with no wizard left.
    QTRY_VERIFY(!w->wizard);
    QTest::qWait(60);   // past the wizard's 10 ms mat-check delay
    // The version query reaches the peer after anything sent during the wait, so a stray mat check
    // would be in the list by the time it is read. init() cleared the list, so earlier tests add
    // nothing to it.
    manager()->execCommand(CMD_GET_VERSION);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSGETVER")));
    for (const QString& word : asciiWords(m_peer))
        QVERIFY2(!word.startsWith(QLatin1String("SSSSTART:")), qPrintable(word));
}

// Between its close and its deletion the wizard's delayed mat check can
// fall due: a closed wizard sends nothing.
void TestCalibrationRunsT7::wizardClosedButNotYetDeletedSendsNoMatCheck()
{
    Wizard w(3);
    // Keeps the object alive after close(), so its destruction cannot be what stops the delayed
    // check; the wizard has to notice that it is closed.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    QVERIFY(w->close());
    QTest::qWait(60);   // past the wizard's 10 ms mat-check delay
    // Confirms that the wizard outlived the delay. Had it been deleted, this would just repeat the
    // test before it.
    QVERIFY(w.wizard);
    manager()->execCommand(CMD_GET_VERSION);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSGETVER")));
    for (const QString& word : asciiWords(m_peer))
        QVERIFY2(!word.startsWith(QLatin1String("SSSSTART:")), qPrintable(word));
}

// The test class is declared in a .cpp with Q_OBJECT, so the moc file has to be included below,
// after the class definition.
FERROW_TEST_MAIN(TestCalibrationRunsT7)
#include "tst_calibrationrunst7.moc"
