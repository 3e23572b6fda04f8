// The make page's steps against machines on pseudo-terminals: knife codes,
// next (pending copies, the no-machine and incompatibility warnings, card
// pruning and renumbering, the print size), start, pause, unload, the plate
// editor and the print-then-cut answers.
#include "cutdatatesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "canvasview.h"
#include "gridpreviewpage.h"
#include "klcommondialog.h"
#include "klflowlayout.h"
#include "klmainframe.h"
#include "klwarningwidget.h"
#include "makeeditplatewidget.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "sentmessages.h"
#include "sharedmetatypes.h"

#include "klconfigmanager.h"

#include <QPointer>
#include <QButtonGroup>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <memory>

using namespace CutTest;

namespace {

// The mat has exactly one size, and sizeName is both that size's name and the mat's own, so
// printSize can vary the tag alone. An empty name still leaves one entry in sizes, so addCard sets
// a plate size for it too.
STRUCT_BASE_PLATE_DATA generalMat(const QString& sizeName = QStringLiteral("short"))
{
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1));
    plate.sizes = {PageTest::size(30, 30, sizeName)};
    plate.sizeName = sizeName;
    return plate;
}

// One rectangle of the given cut type. With visible set to false the element is still on the card,
// which is how the pruning case tells a hidden mat from an empty one.
ELEMENT_INFO shape(const QString& cutType, bool visible = true)
{
    ELEMENT_INFO e = element({toolPath(rectPath(40, 40, 20, 20), cutType)});
    e.isVisible = visible;
    return e;
}

// The command is turned into upper-case hex before the comparison, so hexStart has to be upper
// case too: "aa0039" would match nothing. It must stand at the start of a command, and every
// command the peer still holds is searched.
bool hasT6Command(const T6Peer& peer, const QByteArray& hexStart)
{
    for (const QByteArray& command : peer.commands()) {
        if (command.toHex().toUpper().startsWith(hexStart))
            return true;
    }
    return false;
}

}

// The three peers are opened once and serve all cases, with at most one of them linked at a time,
// while each case gets a page of its own. The cases set the page's private members directly to
// reach a state without clicking through the steps before it.
class TestMakePageSteps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void knifeCodes_data();
    void knifeCodes();
    void toolCheckReadsTheFirstSelection();

    void unappliedCopiesMakeTheStepWait();
    void noMachineMakesTheStepWait();
    void cutStepPrunesAndRenumbersTheCards();
    void incompatibleCutTypes_data();
    void incompatibleCutTypes();
    void cutStepPreparesTheMachine_data();
    void cutStepPreparesTheMachine();
    void printSize_data();
    void printSize();

    void startAsksForCalibration_data();
    void startAsksForCalibration();
    void startRefusesAMatWithNothingToMake_data();
    void startRefusesAMatWithNothingToMake();
    void startRefusesNothingToMakeOnEveryFamily_data();
    void startRefusesNothingToMakeOnEveryFamily();
    void calibrationChoiceOpensTheCalibrationWindow();
    void t8PauseAndResumeSendOnePacket();
    void t6PauseIsAReport();
    void unloadPlateEjectsAndForgetsTheMaterial_data();
    void unloadPlateEjectsAndForgetsTheMaterial();
    void unloadPreparesTheMatAgain();

    void plateEditorResultReachesEveryView();
    void plateEditorCancelChangesNothing();
    void hadPrintedNeedsAMachine();
    void t6StartWithoutMachine();

private:
    // Returns null when the link failed, so that the calling case can check the result itself and
    // stop there.
    AsciiPeer* useAscii(const QString& series);
    void useT6();
    MaterSetWidget* addCard(int key, const STRUCT_BASE_PLATE_DATA& plate, const QMap<int, ELEMENT_INFO>& elements,
                            bool paperMode = false, const STRUCT_PAPER_DATA& paper = STRUCT_PAPER_DATA());
    // A probe after the step: the commands of the step, before the probe's "SSSUPLOAD;".
    QList<QByteArray> commandsBeforeProbe(AsciiPeer* peer);

    T6Peer m_t6;
    AsciiPeer m_t7{AsciiPeer::T7};
    AsciiPeer m_t8{AsciiPeer::T8};
    // The peer the device manager is linked to, or null after a failed link. It is a plain QObject
    // pointer because the T6 and the ASCII peers are different classes, and it is only compared,
    // never used to reach the peer.
    QObject* m_linked = nullptr;
    QTranslator m_translator;
    std::unique_ptr<MakePageWindow> m_page;
};

// The ports must be open before a case asks for a portPath, and the translator must be in place
// before a page is built, because the cases compare English texts such as "No machine connected".
void TestMakePageSteps::initTestCase()
{
    registerSharedMetaTypes();
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    QVERIFY(m_t6.open());
    QVERIFY(m_t7.open());
    QVERIFY(m_t8.open());
}

// Each case starts on a T7 with the guide and the inch setting off. A case for another family
// switches after this, with the page already built.
void TestMakePageSteps::init()
{
    Common::Instance()->setGuideing(false);
    Common::Instance()->setMetric(false);
    Common::Instance()->setT6MakeStepType(0);
    // The result is not looked at here: a case that needs the machine calls useAscii again and
    // checks what it returns.
    useAscii(kT7);
    m_page.reset(new MakePageWindow);
    m_page->connectDeviceSignals(false);
    m_page->resize(1400, 900);
    m_page->show();
    // The page has to be on screen, since isVisible is false for any child of a hidden window and
    // the cases read it on buttons, labels and warnings.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// The page goes first, and its cards with it as its children. The guide and inch settings live in
// a singleton and would otherwise carry over into the next case. The link stays open for reuse.
void TestMakePageSteps::cleanup()
{
    m_page.reset();
    Common::Instance()->setGuideing(false);
    Common::Instance()->setMetric(false);
}

// Makes the series current and its peer the linked one, then empties the peer's record. The mat
// check 3,3 is the marker here, and commandsBeforeProbe uses 1,1, so the two cannot be taken for
// each other.
AsciiPeer* TestMakePageSteps::useAscii(const QString& series)
{
    // Any series other than the T8 gets the T7 peer.
    AsciiPeer* peer = series == kT8 ? &m_t8 : &m_t7;
    useSeries(series);
    // A peer that is already linked is kept, so cases in a row on one family do not open the port
    // again. A failed link leaves null, which makes the next call try once more.
    if (m_linked != peer) {
        manager()->disconnectDevice();
        m_linked = linkTo(peer->portPath()) ? peer : nullptr;
    }
    // what an earlier case sent has arrived once a probe after it has
    manager()->checkedPlate(3, 3, QStringLiteral("General"));
    (void)QTest::qWaitFor([&] { return peer->commands().contains("SSSSTART:3,3;"); }, 5000);
    // The marker is dropped together with the older commands, so the case counts only what it
    // causes itself.
    peer->clear();
    return m_linked == peer ? peer : nullptr;
}

// The T6 counterpart of useAscii. It sends no marker before clearing, and the cases look for one
// particular command in the record instead of comparing the whole of it.
void TestMakePageSteps::useT6()
{
    useSeries(kT6);
    if (m_linked != &m_t6) {
        manager()->disconnectDevice();
        m_linked = linkTo(m_t6.portPath()) ? &m_t6 : nullptr;
    }
    QVERIFY(m_linked == &m_t6);
    m_t6.clear();
}

// Puts a card on the page by hand: the layout shows it, and m_materSetMap is where the steps find
// it. The key is both map key and plate index, so it must be unique within a case; a second card
// with the same key would replace the first in the map.
MaterSetWidget* TestMakePageSteps::addCard(int key, const STRUCT_BASE_PLATE_DATA& plate,
                                           const QMap<int, ELEMENT_INFO>& elements, bool paperMode,
                                           const STRUCT_PAPER_DATA& paper)
{
    auto* card = new MaterSetWidget(m_page.get());
    // The page is the parent and owns the card, so a case never deletes one.
    card->setPaperMode(paperMode);
    card->setPlateData(plate);
    card->initWin();
    if (!plate.sizes.isEmpty())
        card->setPlateSize(plate.sizes.first());
    card->setPaperData(paper);
    card->setElementDatas(elements, false, false);
    card->setPlateIndex(key);
    m_page->m_pMaterFlowLayout->addWidget(card);
    m_page->m_materSetMap.insert(key, card);
    // The first card becomes the current one if the page has none yet. Later cards leave the index
    // alone, and a case that wants another mat current sets m_curIndex afterwards.
    if (m_page->m_curIndex < 1)
        m_page->m_curIndex = key;
    return card;
}

// Commands arrive in the order they were sent, so once the 1,1 check is there, everything the step
// sent is there too. This also makes it possible to show that something was not sent. For example,
// a peer that heard SSSUPLOAD;, a query and SSSSTART:1,1; gives a list with SSSUPLOAD; alone.
QList<QByteArray> TestMakePageSteps::commandsBeforeProbe(AsciiPeer* peer)
{
    // The size is taken first so that a 1,1 check already at the end of the record is not mistaken
    // for the probe.
    const int before = peer->commands().size();
    manager()->checkedPlate(1, 1, QStringLiteral("General"));
    // On a timeout the list holds one entry that equals no real command, so a comparison with the
    // expected commands fails and shows the reason.
    if (!QTest::qWaitFor([&] {
            const QList<QByteArray> c = peer->commands();
            return c.size() > before && c.last() == "SSSSTART:1,1;";
        }, 5000))
        return {"<no probe>"};
    QList<QByteArray> all = peer->commands();
    all.removeLast();                      // the probe
    // paper out and mat checks, not the link's own queries
    QList<QByteArray> out;
    // A mat check sent by the page itself passes this filter, even one for 1,1, because only the
    // last entry was removed as the probe.
    for (const QByteArray& command : qAsConst(all)) {
        if (command == "SSSUPLOAD;" || command.startsWith("SSSSTART:"))
            out << command;
    }
    return out;
}

// Head 0 is ambiguous: FP1 has it, and so has an unknown code. The tool class tells them apart,
// being 3 or 4 for a known code and 0 otherwise. The last three rows show that codes are matched
// exactly, with no change of case and no trimming.
void TestMakePageSteps::knifeCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("toolClass");
    QTest::newRow("FP1") << "FP1" << 0 << 3;
    QTest::newRow("DP1") << "DP1" << 0 << 3;
    QTest::newRow("KB1") << "KB1" << 2 << 4;
    QTest::newRow("R1") << "R1" << 1 << 4;
    QTest::newRow("W1") << "W1" << 1 << 4;
    QTest::newRow("P1") << "P1" << 1 << 4;
    QTest::newRow("S1") << "S1" << 1 << 4;
    QTest::newRow("S2") << "S2" << 1 << 4;
    QTest::newRow("E1") << "E1" << 0 << 4;
    QTest::newRow("D1") << "D1" << 0 << 4;
    QTest::newRow("lower case") << "fp1" << 0 << 0;
    QTest::newRow("spaces around") << " R1" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TestMakePageSteps::knifeCodes()
{
    QFETCH(QString, code);
    QFETCH(int, head);
    QFETCH(int, toolClass);
    QCOMPARE(MakePageWindow::getToolHeadByKnifeCode(code), head);
    QCOMPARE(MakePageWindow::getToolTypeByKnifeCode(code), toolClass);
}

// The check passes when the code given equals the first entry of m_knifeSelectList. The cut type
// does not change the answer here: R1 passes for both types, and W1 fails even for "_ct_bw"
// because it is second in the list.
void TestMakePageSteps::toolCheckReadsTheFirstSelection()
{
    QVERIFY(!m_page->toolTypeIsCorrect(QStringLiteral("_ct_jc"), QStringLiteral("R1")));
    m_page->m_knifeSelectList = {{QStringLiteral("R1"), QStringLiteral("Rotary")},
                                 {QStringLiteral("W1"), QStringLiteral("Wavy")}};
    QVERIFY(m_page->toolTypeIsCorrect(QStringLiteral("_ct_jc"), QStringLiteral("R1")));
    QVERIFY(m_page->toolTypeIsCorrect(QStringLiteral("_ct_bw"), QStringLiteral("R1")));
    QVERIFY(!m_page->toolTypeIsCorrect(QStringLiteral("_ct_bw"), QStringLiteral("W1")));
    // An empty code and a code in lower case are refused although the list has entries.
    QVERIFY(!m_page->toolTypeIsCorrect(QStringLiteral("_ct_jc"), QString()));
    QVERIFY(!m_page->toolTypeIsCorrect(QStringLiteral("_ct_jc"), QStringLiteral("r1")));
}

// Two copies are applied and the field says 3, so the step must not go on with the old number. It
// is remembered as pending, and the focus moves from the field to the next button.
void TestMakePageSteps::unappliedCopiesMakeTheStepWait()
{
    AsciiPeer* peer = useAscii(kT7);
    QVERIFY(peer);
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    m_page->m_makeCount = 2;
    m_page->countEdit()->setText(QStringLiteral("3"));
    m_page->countEdit()->setFocus();
    m_page->slot_next();
    QVERIFY(m_page->isNextPending());
    QVERIFY(!m_page->isCutting());
    QVERIFY(m_page->nextButton()->hasFocus());
    // The machine must not eject a mat for a step that has not been taken.
    QVERIFY(!commandsBeforeProbe(peer).contains("SSSUPLOAD;"));
}

void TestMakePageSteps::noMachineMakesTheStepWait()
{
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    useSeries(kT7);
    // Only the flag in the device data is cleared, while the port stays linked: the page decides
    // by this data. The getter's result is changed locally and has to be set again to take effect.
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.connected = false;
    Common::Instance()->setCurrentDeviceData(device);
    QSignalSpy connect(m_page.get(), &MakePageWindow::sig_connectMachine);
    m_page->slot_next();
    QVERIFY(m_page->isNextPending());
    QVERIFY(!m_page->isCutting());
    // The cast gives null both when there is no dialog and when it is of another class, so one
    // check covers the two.
    auto* warning = qobject_cast<KLWarningWidget*>(m_page->disconnectDialog());
    QVERIFY(warning);
    QCOMPARE(warning->titleLabel()->text(), QStringLiteral("No machine connected"));
    warning->okButton()->click();
    QCOMPARE(connect.count(), 1);
}

// Four cards go in: 1 without elements, 2 with a hidden element only, 3 and 4 with something to
// cut. Card 1 is deleted and the others move up to 1, 2 and 3, so the current mat changes from 3
// to 2 while staying the same card.
void TestMakePageSteps::cutStepPrunesAndRenumbersTheCards()
{
    QVERIFY(useAscii(kT7));
    // slot_next deletes this card. The QPointer turns null when that happens, where a plain
    // pointer would be left dangling.
    QPointer<MaterSetWidget> empty = addCard(1, generalMat(), {});
    MaterSetWidget* hidden = addCard(2, generalMat(), {{0, shape("_ct_jc", false)}});
    MaterSetWidget* third = addCard(3, generalMat(), {{0, shape("_ct_jc")}});
    MaterSetWidget* fourth = addCard(4, generalMat(), {{0, shape("_ct_jc")}});
    m_page->m_curIndex = 3;
    QSignalSpy next(m_page.get(), &MakePageWindow::sig_next);
    m_page->slot_next();

    QVERIFY(m_page->isCutting());
    QVERIFY(empty.isNull());
    QCOMPARE(m_page->currentIndex(), 2);
    QCOMPARE(m_page->materSetMap().keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(m_page->materSetMap().value(1), hidden);
    QCOMPARE(m_page->materSetMap().value(2), third);
    QCOMPARE(m_page->materSetMap().value(3), fourth);
    // The hidden mat keeps its place in the map and is put in cutting state, but its card is not
    // shown.
    QVERIFY(hidden->isHidden());
    QVERIFY(hidden->isCutting());
    QCOMPARE(third->getPlateIndex(), 2);
    QCOMPARE(fourth->getPlateIndex(), 3);
    // The step labels count shown cards only: the card with plate index 2 reads 1, and the one
    // with index 3 reads 2.
    QVERIFY(third->stepLabel()->text().endsWith(QLatin1String("1")));
    QVERIFY(fourth->stepLabel()->text().endsWith(QLatin1String("2")));
    QVERIFY(third->isExecMode() && third->isCurrent() && third->isChecked());
    // The label gives the 2 mats the user sees, while matCount includes the hidden one and gives
    // 3.
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("2"));
    QCOMPARE(m_page->matCount(), 3);
    QCOMPARE(next.count(), 1);
    // The cut type is listed once although several cards have it.
    QCOMPARE(next.first().at(0).toStringList(), QStringList{QStringLiteral("_ct_jc")});
    QCOMPARE(next.first().at(1).toString(), QStringLiteral("GeneralBasePlate"));
    QVERIFY(!m_page->nextButton()->isVisible());
    QVERIFY(m_page->countLabel()->isVisible());
    QVERIFY(!m_page->countEdit()->isVisible());
}

void TestMakePageSteps::incompatibleCutTypes_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QList<PATH_INFO> >("paths");
    QTest::addColumn<bool>("refused");
    PATH_INFO foil = toolPath(rectPath(40, 40, 10, 10), "_ct_vav");
    // This attribute makes it a foil of a certain grade. The T6 refuses that, while the T7 takes
    // the very same path.
    foil.elementData.attributes.insert(QStringLiteral("ft-style"), QStringLiteral("FN"));
    const PATH_INFO engrave = toolPath(rectPath(40, 40, 10, 10), "_ct_dk");
    const PATH_INFO score = toolPath(rectPath(40, 40, 10, 10), "_ct_kh");
    const PATH_INFO hole = toolPath(rectPath(40, 40, 10, 10), "_ct_ck");
    QTest::newRow("T8 engraving") << kT8 << QList<PATH_INFO>{engrave} << true;
    QTest::newRow("T6 engraving") << kT6 << QList<PATH_INFO>{engrave} << false;
    QTest::newRow("T6 foil of a grade") << kT6 << QList<PATH_INFO>{foil} << true;
    QTest::newRow("T6 scoring") << kT6 << QList<PATH_INFO>{score} << true;
    QTest::newRow("T7 perforation") << kT7 << QList<PATH_INFO>{hole} << true;
    QTest::newRow("T7 foil") << kT7 << QList<PATH_INFO>{foil} << false;
}

// The machine is connected in every row, so a warning can only come from the cut types. It is held
// by the same disconnectDialog member as the warning about a missing machine, and the title tells
// the two apart.
void TestMakePageSteps::incompatibleCutTypes()
{
    QFETCH(QString, series);
    QFETCH(QList<PATH_INFO>, paths);
    QFETCH(bool, refused);
    if (series == kT6)
        useT6();
    else
        QVERIFY(useAscii(series));
    addCard(1, generalMat(), {{0, element(paths)}});
    QSignalSpy connect(m_page.get(), &MakePageWindow::sig_connectMachine);
    m_page->slot_next();
    QCOMPARE(m_page->isCutting(), !refused);
    auto* warning = qobject_cast<KLWarningWidget*>(m_page->disconnectDialog());
    QCOMPARE(warning != nullptr, refused);
    if (!warning)
        return;
    QCOMPARE(warning->titleLabel()->text(), QStringLiteral("This machine cannot make the design"));
    // Without a cancel button the one way on is OK, which leads to choosing another machine.
    QVERIFY(!warning->cancelButton()->isVisible());
    warning->okButton()->click();
    QCOMPARE(connect.count(), 1);
}

void TestMakePageSteps::cutStepPreparesTheMachine_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T7: paper out") << kT7;
    QTest::newRow("T8: paper out") << kT8;
    QTest::newRow("T6: the paper sensor") << kT6;
}

// The ASCII families can be held to an exact list, which also shows that no mat check goes out yet
// at this step. For the T6 the case waits until the expected command turns up among whatever else
// was sent.
void TestMakePageSteps::cutStepPreparesTheMachine()
{
    QFETCH(QString, series);
    if (series == kT6) {
        useT6();
        addCard(1, generalMat(), {{0, shape("_ct_jc")}});
        m_page->slot_next();
        QTRY_VERIFY(hasT6Command(m_t6, "AA0039"));
    } else {
        AsciiPeer* peer = useAscii(series);
        QVERIFY(peer);
        addCard(1, generalMat(), {{0, shape("_ct_jc")}});
        m_page->slot_next();
        QCOMPARE(commandsBeforeProbe(peer), QList<QByteArray>{"SSSUPLOAD;"});
    }
    QVERIFY(m_page->isCutting());
    QCOMPARE(m_page->makeStep(), 0);
}

// The size is 21 by 29.7 cm, and in inches 21 / 2.54 = 8.27 and 29.7 / 2.54 = 11.69, with two
// decimals in either unit. The type is 1 for a short and 2 for a long General mat, and -1 for a
// mat without a size tag or of another kind.
void TestMakePageSteps::printSize_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("sizeName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("type");
    QTest::newRow("cm, short mat") << false << "short" << "General" << "21.00*29.70cm" << 1;
    QTest::newRow("inch, long mat") << true << "long" << "General" << "8.27*11.69in" << 2;
    QTest::newRow("no tag") << false << "" << "General" << "21.00*29.70cm" << -1;
    QTest::newRow("card mat") << false << "short" << "Card" << "21.00*29.70cm" << -1;
}

void TestMakePageSteps::printSize()
{
    QFETCH(bool, inch);
    QFETCH(QString, sizeName);
    QFETCH(QString, kind);
    QFETCH(QString, content);
    QFETCH(int, type);
    QVERIFY(useAscii(kT7));
    // Going by the results, true means inches here and false means centimetres.
    Common::Instance()->setMetric(inch);
    STRUCT_BASE_PLATE_DATA plate = generalMat(sizeName);
    plate.plateType = kind;
    addCard(1, plate, {{0, shape("_ct_pc")}}, true, PageTest::paper(21, 29.7, QStringLiteral("A4")));
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->slot_next();
    const QStringList payloads = sentPayloads(sent, QStringLiteral("initPrintSize"));
    QCOMPARE(payloads.size(), 1);
    const QJsonObject size = QJsonDocument::fromJson(payloads.first().toUtf8()).object();
    QCOMPARE(size.value(QStringLiteral("content")).toString(), content);
    QCOMPARE(size.value(QStringLiteral("name")).toString(), QStringLiteral("A4"));
    QCOMPARE(size.value(QStringLiteral("type")).toInt(), type);
    QVERIFY(payloads.first().contains(QLatin1Char('\n')));   // the indented form
}

// The last column is false for two different reasons: on the first row the prompt holds the cut
// back, while a T7 starts without this message at all.
void TestMakePageSteps::startAsksForCalibration_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("started");   // "startCut" to the main page at once
    QTest::newRow("T8 General basic cut: the prompt") << kT8 << "General" << "_ct_jc" << false << false;
    QTest::newRow("T8 card mat: never the prompt") << kT8 << "Card" << "_ct_jc" << false << true;
    QTest::newRow("T8 pen only") << kT8 << "General" << "_ct_hb" << false << true;
    QTest::newRow("T8 during a guide") << kT8 << "General" << "_ct_jc" << true << true;
    QTest::newRow("T7 starts without the page message") << kT7 << "General" << "_ct_jc" << false << false;
}

void TestMakePageSteps::startAsksForCalibration()
{
    QFETCH(QString, series);
    QFETCH(QString, kind);
    QFETCH(QString, cutType);
    QFETCH(bool, guide);
    QFETCH(bool, started);
    QVERIFY(useAscii(series));
    // The setting is on in every row, so a row that starts at once does so because of its mat, its
    // tool or the guide. cleanup does not reset it, so the cases that press Start set it
    // themselves.
    Kalvo::KLConfigManager::instance()->setPressCalibration(true);
    Common::Instance()->setGuideing(guide);
    STRUCT_BASE_PLATE_DATA plate = generalMat();
    plate.plateType = kind;
    addCard(1, plate, {{0, shape(cutType)}});
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->slot_start();
    QCOMPARE(sentPayloads(sent, QStringLiteral("startCut")).size(), started ? 1 : 0);
}

void TestMakePageSteps::startRefusesAMatWithNothingToMake_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a stroke without cut type") << kT7 << "" << true;
    QTest::newRow("scoring, which a T7 does not make") << kT7 << "_ct_kh" << true;
    QTest::newRow("a basic cut") << kT7 << "_ct_jc" << false;
    QTest::newRow("a pen drawing on T8") << kT8 << "_ct_hb" << false;
}

// A mat of nothing the machine makes would start a job of no packets that
// waits at 0 % for ever: it is not started, and the page says why.
void TestMakePageSteps::startRefusesAMatWithNothingToMake()
{
    QFETCH(QString, series);
    QFETCH(QString, cutType);
    QFETCH(bool, refused);
    AsciiPeer* peer = useAscii(series);
    QVERIFY(peer);
    Kalvo::KLConfigManager::instance()->setPressCalibration(false);
    addCard(1, generalMat(), {{0, shape(cutType)}});
    MATER_INFO material;
    material.id = -1;
    m_page->slot_materPbClicked(QString(), material);
    QSignalSpy reset(m_page.get(), &MakePageWindow::sig_initCut);
    // Anything sent when the material was chosen is dropped, so only the commands of Start are
    // looked at.
    peer->clear();
    m_page->slot_start();
    QCOMPARE(reset.count(), refused ? 1 : 0);
    QCOMPARE(m_page->nothingToCutWarning() && m_page->nothingToCutWarning()->isVisible(), refused);
    if (refused) {
        const auto* warning = qobject_cast<KLWarningWidget*>(m_page->nothingToCutWarning());
        QVERIFY(warning);
        QCOMPARE(warning->contentLabel()->text(), MakePageWindow::tr("cut_NothingToCut"));
        // tr returns the key itself when there is no translation, and the comparison above would
        // then pass. This line makes sure the user gets a real text.
        QVERIFY(!warning->contentLabel()->text().startsWith(QLatin1String("cut_")));
    }
    // The total-cut command shows that a job has reached the machine. A job gets up to 5 seconds
    // to appear; after a refusal the full 300 ms are always waited out, since there is nothing to
    // wait for.
    bool counted = false;
    (void)QTest::qWaitFor([&] {
        for (const QByteArray& command : peer->commands())
            counted = counted || command.startsWith("SSSDDDTOTALCUT:");
        return counted;
    }, refused ? 300 : 5000);
    QCOMPARE(counted, !refused);
}

void TestMakePageSteps::startRefusesNothingToMakeOnEveryFamily_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T6") << kT6;
    QTest::newRow("T7") << kT7;
    QTest::newRow("T8, which would offer the blade calibration") << kT8;
}

// Start on a mat of shapes without a cut type: refused on every family with
// the same word, before a T8 offers the blade calibration for it, and the
// machine gets no job.
void TestMakePageSteps::startRefusesNothingToMakeOnEveryFamily()
{
    QFETCH(QString, series);
    if (series == kT6)
        useT6();
    else
        QVERIFY(useAscii(series));
    Kalvo::KLConfigManager::instance()->setPressCalibration(true);
    // Two shapes are used, so the refusal depends on what can be made and not on how many elements
    // the mat has.
    addCard(1, generalMat(), {{0, shape(QString())}, {1, shape(QString())}});
    QSignalSpy reset(m_page.get(), &MakePageWindow::sig_initCut);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->slot_start();
    QCOMPARE(reset.count(), 1);
    QVERIFY(m_page->nothingToCutWarning() && m_page->nothingToCutWarning()->isVisible());
    // The refusal comes before the calibration is offered, so the offer is not marked as made for
    // a mat that cannot be cut.
    QVERIFY(!m_page->m_bCalibrationOffered);
    QCOMPARE(sentPayloads(sent, QStringLiteral("startCut")).size(), 0);
    QCOMPARE(sentPayloads(sent, QStringLiteral("onStartCut")).size(), 0);
    QVERIFY(!m_page->isWaiting());
}

// The tips' calibration choice has no window to open yet: it says so, and
// the tips stay so that the cut can be started.
// The calibration prompt before a T8 cut opens the blade-pressure
// calibration: the window is offered, as the Parts offer it.
void TestMakePageSteps::calibrationChoiceOpensTheCalibrationWindow()
{
    QVERIFY(useAscii(kT8));
    Kalvo::KLConfigManager::instance()->setPressCalibration(true);
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    QSignalSpy opened(m_page.get(), &MakePageWindow::sig_showPressCalibration);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->slot_start();
    // The prompt is not modal in a way that blocks slot_start: the call has returned and the
    // dialog is a child of the page, where it can be found and clicked.
    QPointer<Kalvo::KLCommonDialog> tips = m_page->findChild<Kalvo::KLCommonDialog*>();
    QVERIFY(tips && tips->isVisible());
    QButtonGroup* choices = tips->findChild<QButtonGroup*>();
    // The calibration choice has the id 3 in the button group.
    QVERIFY(choices && choices->button(3));
    choices->button(3)->click();
    QCOMPARE(opened.count(), 1);
    // The prompt may be hidden or already deleted by then, and either counts as closed.
    QTRY_VERIFY(!tips || !tips->isVisible());
    QCOMPARE(sentPayloads(sent, QStringLiteral("startCut")).size(), 0);
    Kalvo::KLConfigManager::instance()->setPressCalibration(false);
}

// Pause and resume are the same packet, so the machine toggles on it and only m_bPaused tells
// which state the page is in. slot_stop takes false to pause and true to resume.
void TestMakePageSteps::t8PauseAndResumeSendOnePacket()
{
    AsciiPeer* peer = useAscii(kT8);
    QVERIFY(peer);
    // Set beforehand to show that a pause ends a reconnection in progress.
    m_page->m_bReconnecting = true;
    m_page->slot_stop(false);
    QVERIFY(m_page->m_bPaused);
    QVERIFY(!m_page->m_bReconnecting);
    QVERIFY(peer->waitForPackets(1));
    QCOMPARE(peer->packets().last(), QByteArray("SSSPAUSE"));
    const QByteArray pause = m_page->m_lastSentData;
    QVERIFY(!pause.isEmpty());
    m_page->slot_stop(true);
    QVERIFY(!m_page->m_bPaused);
    // Waiting for the second packet is essential: the last packet would read SSSPAUSE from the
    // first call alone.
    QVERIFY(peer->waitForPackets(2));
    QCOMPARE(peer->packets().last(), QByteArray("SSSPAUSE"));
}

// On a T6 the pause goes out as a report and m_bPaused stays false. The flag is read after the
// report has arrived, so the check does not run ahead of the step.
void TestMakePageSteps::t6PauseIsAReport()
{
    useT6();
    m_page->slot_stop(false);
    QTRY_VERIFY(hasT6Command(m_t6, "BB0063"));
    QVERIFY(!m_page->m_bPaused);
}

void TestMakePageSteps::unloadPlateEjectsAndForgetsTheMaterial_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T7") << kT7;
    QTest::newRow("T8") << kT8;
    QTest::newRow("T6") << kT6;
}

void TestMakePageSteps::unloadPlateEjectsAndForgetsTheMaterial()
{
    QFETCH(QString, series);
    // Stays null for the T6, and the end of the case uses that to choose how the eject command is
    // checked.
    AsciiPeer* peer = nullptr;
    if (series == kT6) {
        useT6();
    } else {
        peer = useAscii(series);
        QVERIFY(peer);
    }
    MaterSetWidget* card = addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    MATER_INFO material;
    material.id = 5;
    card->setMaterInfo(material);
    // The state of a mat already under way: a later step, a material with id 5 and the drawing
    // timer running. Unloading has to undo all three, giving step 0, id -1 and a stopped timer.
    m_page->m_makeStep = 1;
    m_page->drawCutPathImage(1, QStringLiteral("_ct_jc"), QString(), QStringLiteral("#000000"));
    // The timer must be seen running first, or finding it stopped afterwards would prove nothing.
    QTRY_VERIFY(m_page->m_pCutImageTimer && m_page->m_pCutImageTimer->isActive());
    m_page->slot_makeUnloadPlate();
    QCOMPARE(m_page->makeStep(), 0);
    QCOMPARE(card->getMaterInfo().id, -1);
    QVERIFY(!m_page->m_pCutImageTimer->isActive());
    if (peer)
        QCOMPARE(commandsBeforeProbe(peer), QList<QByteArray>{"SSSUPLOAD;"});
    else
        QTRY_VERIFY(hasT6Command(m_t6, "BB006A"));
}

// Unlike slot_makeUnloadPlate, this unload keeps the material: the page's m_materInfo is handed to
// the current card, the waiting ends and the mat is checked again.
void TestMakePageSteps::unloadPreparesTheMatAgain()
{
    AsciiPeer* peer = useAscii(kT8);
    QVERIFY(peer);
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    MATER_INFO material;
    material.id = -1;
    material.localizedName = QStringLiteral("Vinyl");
    m_page->m_materInfo = material;
    m_page->m_bWaiting = true;
    QSignalSpy tools(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->slot_makeUnload();
    QVERIFY(!m_page->isWaiting());
    QCOMPARE(tools.count(), 1);
    // The name is compared because the id is -1 here, the same value a card has after its material
    // was forgotten.
    QCOMPARE(m_page->materSetMap().value(1)->getMaterInfo().localizedName, QStringLiteral("Vinyl"));
    const QList<QByteArray> commands = commandsBeforeProbe(peer);
    // The probe has been removed from the list, so this mat check is the page's own.
    QVERIFY(!commands.isEmpty() && commands.last().startsWith("SSSSTART:"));
}

void TestMakePageSteps::plateEditorResultReachesEveryView()
{
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    MaterSetWidget* second = addCard(2, generalMat(), {{0, shape("_ct_jc")}});
    // Mat 1 is current and mat 2 is edited first, so a result for a mat that is not shown can be
    // told from one that is.
    m_page->m_curIndex = 1;
    m_page->rebuildPlateStrip();
    const QMap<int, ELEMENT_INFO> before = m_page->canvasView()->getElementDatas();
    m_page->slot_editPlate();
    QPointer<MakeEditPlateWidget> editor = m_page->editPlateWidget();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->width(), 560);

    QMap<int, ELEMENT_INFO> edited{{0, shape("_ct_jc")}, {1, shape("_ct_yw")}};
    // The signal is emitted in the user's place. Its first argument is the plate index and decides
    // which card takes the elements; the page then closes the editor.
    emit editor->sig_elementData(2, edited);
    QCOMPARE(second->elementCount(), 2);
    QCOMPARE(m_page->canvasView()->getElementDatas().size(), before.size());   // not the current mat
    // The editor is deleted a little later, so the event loop has to run before the pointer turns
    // null.
    QTRY_VERIFY(editor.isNull());
    QVERIFY(!m_page->editPlateWidget());
    // the next edit opens a new editor
    m_page->slot_editPlate();
    QVERIFY(m_page->editPlateWidget() && m_page->editPlateWidget() != editor.data());
    // The same result for the current mat has to reach both the card and the canvas, which each go
    // from one element to two.
    emit m_page->editPlateWidget()->sig_elementData(1, edited);
    QCOMPARE(m_page->canvasView()->getElementDatas().size(), 2);
    QCOMPARE(m_page->materSetMap().value(1)->elementCount(), 2);
}

// Cancelling closes and deletes the editor as a result does, but the card keeps its single
// element.
void TestMakePageSteps::plateEditorCancelChangesNothing()
{
    MaterSetWidget* card = addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    m_page->slot_editPlate();
    QPointer<MakeEditPlateWidget> editor = m_page->editPlateWidget();
    QVERIFY(editor);
    editor->cancelButton()->click();
    QTRY_VERIFY(editor.isNull());
    QVERIFY(!m_page->editPlateWidget());
    QCOMPARE(card->elementCount(), 1);
}

void TestMakePageSteps::hadPrintedNeedsAMachine()
{
    QVERIFY(useAscii(kT7));
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->slot_hadPrinted();
    // Exactly one message is expected, with an empty payload; a second one would make the list
    // longer and fail.
    QCOMPARE(sentPayloads(sent, QStringLiteral("onT6Connect")), QStringList{QString()});
    QVERIFY(!m_page->disconnectDialog());

    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.connected = false;
    Common::Instance()->setCurrentDeviceData(device);
    // The guide is switched on so that the cancel below has something it could wrongly end.
    Common::Instance()->setGuideing(true);
    // A second spy counts from here on, apart from the message of the first half.
    QSignalSpy stopped(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->slot_hadPrinted();
    auto* warning = qobject_cast<KLWarningWidget*>(m_page->disconnectDialog());
    QVERIFY(warning);
    // no guide texts in this one, and its cancel ends no guide
    QCOMPARE(warning->cancelButton()->text(), QStringLiteral("Cancel"));
    warning->cancelButton()->click();
    QVERIFY(Common::Instance()->getGuideing());
    QVERIFY(sentPayloads(stopped, QStringLiteral("stopGuideToMainPage")).isEmpty());
}

// The series alone decides: no link is cut, and the T7 peer linked in init stays connected
// throughout. The slot does nothing to the flag for a T7 and sets it for a T6.
void TestMakePageSteps::t6StartWithoutMachine()
{
    useSeries(kT7);
    m_page->slot_disconnetFromT6MakeStart();
    QVERIFY(!m_page->m_bDisconnectedAtT6Start);
    useSeries(kT6);
    m_page->slot_disconnetFromT6MakeStart();
    QVERIFY(m_page->m_bDisconnectedAtT6Start);
}

FERROW_TEST_MAIN(TestMakePageSteps)
#include "tst_makepagesteps.moc"
