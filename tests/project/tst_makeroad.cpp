// The make road of the canvas manager: which designs can be made, the
// readiness against the default mat, the per-mat rating, adapting what the
// machine family lacks and the make request with its three groups; on real
// documents built from small designs, per family and mat.
#include "cuttypes.h"
#include "editfixtures.h"
#include "editorview.h"
#include "klbeginner.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klwarningwidget.h"
#include "svgelementmerge.h"
#include "view_mainwindow.h"

#include "common.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "testmain.h"
#include "klsubwinmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

using namespace editfixtures;

// Lets value<QList<ELEMENT_DATA> >() unpack signal arguments recorded in a QVariant. The macro
// specialises a Qt template, so it stays outside the anonymous namespace and ahead of its first
// use; the run-time registration follows in initTestCase().
Q_DECLARE_METATYPE(QList<ELEMENT_DATA>)

namespace {

// Design strings give sizes in centimetres, path data is in document units; leaf() multiplies by
// this factor when it writes an outline.
constexpr double kCm = cuttypes::kUnitsPerCm;

// Builds a design from a short description, e.g.
//   "jc:5x5#ff0000 hidden:dk:1x2 g#FF0000[ bw:1x1 ] m6[ pc:1x1 ] -:2x2 jc:empty"
// Leaves are [hidden:|none:]ctype:WxH (cm) with an optional #fill, ~dash
// and @name=value attributes;
// "-" leaves the cut type out, "empty" gives an element without outline.
// Containers are g (group), w (distort), m6 and m7 (merges), each "[ ... ]".
class DesignBuilder
{
public:
    // Keeps a reference and no copy, so the document has to outlive the builder.
    explicit DesignBuilder(CSVGDocument& doc)
        : m_doc(doc)
    {
    }

    // Walks the tokens with a stack of open containers. For "g#FF0000[ bw:1x1 ] hb:1x1" the group
    // is appended to the root, "[" pushes it, the bw leaf lands inside it, "]" pops it and the hb
    // leaf goes to the root again. Tokens are split at spaces, so a description can't have a space
    // inside a token.
    void build(QString text)
    {
        // Padding the brackets makes each a token of its own, so "g[ x ]" and "g [x]" read the
        // same. It also means that no attribute value in a description can contain a bracket.
        text.replace(QLatin1Char('['), QStringLiteral(" [ ")).replace(QLatin1Char(']'), QStringLiteral(" ] "));
        // The root stays at the bottom of the stack, and new elements are appended to the last
        // entry; brackets must therefore balance.
        QList<CSVGElement*> parents{m_doc.GetSvgRoot()};
        CSVGElement* last = nullptr;
        for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A bracket opens whatever element was created last, so it has to follow its container
            // directly. After a "]" the variable still points at the last inner element, not at
            // the container just closed.
            if (token == QLatin1String("[")) {
                parents.append(last);
            } else if (token == QLatin1String("]")) {
                parents.removeLast();
            } else if (token.startsWith(QLatin1Char('g')) || token == QLatin1String("w")
                       || token.startsWith(QLatin1String("m6")) || token.startsWith(QLatin1String("m7"))) {
                // Tokens starting with g, m6 or m7 are caught before leaves, so a cut type
                // beginning with these can't be written as a leaf. The w is compared whole: "w" is
                // a distort, while "w#ff0000" would be read as a leaf.
                last = container(parents.last(), token);
            } else {
                last = leaf(parents.last(), token);
            }
        }
        boxAll(m_doc);
    }

private:
    CSVGElement* container(CSVGElement* parent, const QString& token)
    {
        CSVGElement* element = nullptr;
        if (token.startsWith(QLatin1Char('m'))) {
            // The digit after the m is the merge type: for "m7#00ff00", mid(1, 1) is "7", and the
            // part from the # on is left for the fill below.
            element = m_doc.CreateElement(L"merge");
            dynamic_cast<CSVGElementMerge*>(element)->SetMergeType(token.mid(1, 1).toInt());
        } else {
            element = m_doc.CreateElement(token == QLatin1String("w") ? L"distort" : L"g");
        }
        // Containers and leaves share one counter, so numbers don't repeat within a design: "g[
        // jc:1x1 ]" gives c1 and then e2.
        element->SetAttribute(L"id", QStringLiteral("c%1").arg(++m_count).toStdWString(), false);
        // A token always starts with a letter, so a found # is at 1 or later; -1 means no fill was
        // given, and then no fill attribute is written. That is unlike leaf(), which falls back to
        // black.
        const int hash = token.indexOf(QLatin1Char('#'));
        if (hash > 0)
            element->SetAttribute(L"fill", token.mid(hash).toStdWString(), true);
        parent->AppendChild(element, true, true);
        return element;
    }

    // Peels the token from the outside in: attributes, visibility, dash, fill, and last type and
    // size. "hidden:jc:2x1#00ff00~4,2" yields visibility "hidden", dash "4,2", fill "#00ff00",
    // ctype "jc" and size "2x1".
    CSVGElement* leaf(CSVGElement* parent, QString token)
    {
        // The @ parts come off first, so that colons, tildes or hashes in attribute values aren't
        // mistaken for the leaf's own separators.
        QStringList extra = token.split(QLatin1Char('@'));
        token = extra.takeFirst();
        QString visibility;
        // The colon is part of the test, and the word before it is written unchanged as the
        // visibility attribute. Cutting it off here makes the cut type the first section again.
        if (token.startsWith(QLatin1String("hidden:")) || token.startsWith(QLatin1String("none:"))) {
            visibility = token.section(QLatin1Char(':'), 0, 0);
            token = token.section(QLatin1Char(':'), 1);
        }
        QString dash;
        // The dash stands behind the fill in a token, so it must go before the fill is read: from
        // "jc:1x1#ff0000~4,2" the colour would otherwise be "#ff0000~4,2".
        if (token.contains(QLatin1Char('~'))) {
            dash = token.section(QLatin1Char('~'), 1);
            token = token.section(QLatin1Char('~'), 0, 0);
        }
        // A leaf without a colour still gets an explicit black fill. The expected "#000000"
        // entries in the rating and adapting rows come from here.
        QString fill = QStringLiteral("#000000");
        if (token.contains(QLatin1Char('#'))) {
            fill = token.mid(token.indexOf(QLatin1Char('#')));
            token = token.left(token.indexOf(QLatin1Char('#')));
        }
        const QString ctype = token.section(QLatin1Char(':'), 0, 0);
        const QString size = token.section(QLatin1Char(':'), 1);
        CSVGElement* path = m_doc.CreateElement(L"path");
        path->SetAttribute(L"id", QStringLiteral("e%1").arg(++m_count).toStdWString(), false);
        // With "empty" no d attribute is written at all, yet the path is still created, numbered
        // and appended like the others.
        if (size != QLatin1String("empty")) {
            // The left edge moves with the counter, so e1 starts at x = 10 and e3 at x = 30 units.
            // Wide shapes can still overlap; the tops are all at y = 0.
            const double x = 10.0 * m_count;
            const double w = size.section(QLatin1Char('x'), 0, 0).toDouble() * kCm;
            const double h = size.section(QLatin1Char('x'), 1).toDouble() * kCm;
            // An arg() call replaces every occurrence of the lowest marker left, so left edge,
            // right edge and bottom are passed once though they appear twice. Four decimals keep a
            // size such as 30.01 cm apart from 30 cm.
            path->SetAttribute(L"d", QStringLiteral("M%1 0 L%2 0 L%2 %3 L%1 %3 Z")
                                         .arg(x, 0, 'f', 4)
                                         .arg(x + w, 0, 'f', 4)
                                         .arg(h, 0, 'f', 4)
                                         .toStdWString(),
                               true);
        }
        path->SetAttribute(L"fill", fill.toStdWString(), true);
        path->SetAttribute(L"stroke", L"none", true);
        // The code is not checked here, so "zz" becomes "_ct_zz" and can stand for an unknown cut
        // type, while "-" leaves the attribute absent.
        if (ctype != QLatin1String("-"))
            path->SetAttribute(L"ctype", (QStringLiteral("_ct_") + ctype).toStdWString(), true);
        // Without a prefix the attribute stays absent instead of being set to "visible"; the
        // makeable check has a row that counts on this.
        if (!visibility.isEmpty())
            path->SetAttribute(L"visibility", visibility.toStdWString(), true);
        if (!dash.isEmpty())
            path->SetAttribute(L"stroke-dasharray", dash.toStdWString(), true);
        // Name and value split at the first equals sign, so "@distortType=-2" gives distortType
        // and "-2", and a value may itself contain further equals signs.
        for (const QString& attribute : extra)
            path->SetAttribute(attribute.section(QLatin1Char('='), 0, 0).toStdWString(),
                               attribute.section(QLatin1Char('='), 1).toStdWString(), true);
        parent->AppendChild(path, true, true);
        // Bounds are updated after the outline is set and the path is in the tree; the fit checks
        // of the tests depend on measured sizes.
        m_doc.UpdateElementBound(path, true);
        m_doc.RefreshElement(path);
        return path;
    }

    CSVGDocument& m_doc;
    // Drives both the ids and the horizontal position of leaves, and counts containers too, so
    // putting a leaf into a group shifts it.
    int m_count = 0;
};

// The root records of a design: groups, merges and hidden elements included.
QList<ELEMENT_DATA> rootRecords(const QString& design)
{
    // The document is gone when this returns, so tests using these records can rely on nothing but
    // what the records carry themselves. Tests that need a live document use designWith().
    CSVGDocument doc;
    DesignBuilder(doc).build(design);
    return doc.GetRootElementData();
}

QString text(const char* key)
{
    // Looks the key up in the translator installed by initTestCase(). Qt returns the key itself
    // when it finds no translation, so expectations are built through the same lookup as the texts
    // they are compared with.
    return QCoreApplication::translate("KLCanvasMgr", key);
}

// Kinds other than General and Card get no margins, which leaves "None" with its full 30x30 and
// "Multiple" without an area of its own.
STRUCT_BASE_PLATE_DATA mat(const QString& kind, double width, double height, const QString& sizeName = QString())
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = kind;
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.sizeName = sizeName;
    // The four numbers of each QRectF act as insets per side and not as a rectangle: 1 + 0.5 on
    // both sides takes 3 cm off, so 32x32 leaves 29x29 and 32x62 leaves 29x59.
    if (kind == QLatin1String("General")) {
        plate.marginRect1 = QRectF(1, 1, 1, 1);
        plate.marginRect2 = QRectF(0.5, 0.5, 0.5, 0.5);
    } else if (kind == QLatin1String("Card")) {
        // For Card the room comes from the card size, not from the 30x30 plate: 12.1 - 2 * 0.5 =
        // 11.1 and 17.2 - 2 * 0.5 = 16.2.
        plate.marginRect2 = QRectF(0.5, 0.5, 0.5, 0.5);
        plate.sizes = {ADAPTER_SIZES_DATA()};
        plate.sizes[0].width = 12.1;
        plate.sizes[0].height = 17.2;
        plate.sizes[0].name = QStringLiteral("card");
    }
    return plate;
}

ADAPTER_SIZES_DATA size(double width, double height, const QString& tag)
{
    // The tags passed here, "short" and "long", are the same words useMachine() gives the General
    // mats as sizeName, so paper sizes and mats can be paired by name.
    ADAPTER_SIZES_DATA out;
    out.width = width;
    out.height = height;
    out.name = tag;
    return out;
}

// A connected machine of the family with the family's mats:
// 0 None 30x30, 1 General 32x32 (area 29x29), 2 Card (room 11.1x16.2),
// on T8 3 General 32x62 "long" (area 29x59), then Multiple; default mat as given.
void useMachine(const QString& family, int defaultMat = 1)
{
    // Everything set here lives in the Common singleton and cleanup() doesn't take it back, so a
    // test that depends on machine, mats or paper has to call this first.
    Common* common = Common::Instance();
    const QString series = QStringLiteral("Make Road ") + (family.isEmpty() ? QStringLiteral("X") : family);
    // An empty family leaves the series "Make Road X" unregistered; that is how the tests get a
    // machine whose family is unknown.
    if (!family.isEmpty())
        common->setMachineFamily(series, family);
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.typeName = QStringLiteral("MR") + family;
    device.connected = true;
    common->setCurrentDeviceData(device);
    // The order matters: default mat numbers, the usable flags and the "index=reason" strings of
    // the tests are positions in this list.
    QList<STRUCT_BASE_PLATE_DATA> mats{mat(QStringLiteral("None"), 30, 30),
                                       mat(QStringLiteral("General"), 32, 32, QStringLiteral("short")),
                                       mat(QStringLiteral("Card"), 30, 30)};
    if (family == QLatin1String("T8"))
        mats.append(mat(QStringLiteral("General"), 32, 62, QStringLiteral("long")));
    // Multiple comes last, so its index is 3 in general but 4 on T8, where the long mat takes 3.
    mats.append(mat(QStringLiteral("Multiple"), 32, 32));
    common->setBasePlateData(mats);
    // An index into the list set just before; -1 stands for no default mat.
    common->setDefaultPlateData(defaultMat);

    STRUCT_PAPER_DATA paper;
    paper.name = QStringLiteral("A4");
    paper.width = 21;
    paper.height = 29.7;
    paper.markInsets = QRectF(1, 1, 1, 1);
    paper.workInsets = QRectF(0.5, 0.5, 0.5, 0.5);
    // Two lengths of the same width. The work sizes 18x25 and 18x50 let a 10x40 print onto the
    // long one alone, as 40 lies between 25 and 50.
    paper.paperSizes = {size(21, 29.7, QStringLiteral("short")), size(21, 55, QStringLiteral("long"))};
    paper.workSizes = {size(18, 25, QStringLiteral("short")), size(18, 50, QStringLiteral("long"))};
    paper.isDefault = true;
    common->setLocalPaperData({paper});
}

// "ctype fill dash" of each record.
QStringList describe(const QList<ELEMENT_DATA>& records)
{
    QStringList out;
    for (const ELEMENT_DATA& record : records) {
        // A missing cut type or dash shows as "-", a missing fill as nothing. A dash attribute
        // that is present but empty therefore gives a trailing space, "_ct_jc #D6DCDC ", which is
        // not the same as "_ct_jc #D6DCDC -".
        out << QStringLiteral("%1 %2 %3").arg(record.attributes.value(QStringLiteral("ctype"), QStringLiteral("-")),
                                             record.attributes.value(QStringLiteral("fill")),
                                             record.attributes.value(QStringLiteral("stroke-dasharray"),
                                                                     QStringLiteral("-")));
    }
    return out;
}

// A missing key counts as an empty group and other keys are ignored, so tests that care about the
// keys compare map.keys() separately.
QString groupSizes(const QMap<int, QList<ELEMENT_DATA> >& groups)
{
    return QStringLiteral("%1 %2 %3").arg(groups.value(1).size()).arg(groups.value(2).size()).arg(groups.value(3).size());
}

// Argument 1 of sig_sendToPage is the method name and argument 2 the payload. Comparing the whole
// list checks the number and order of messages as well as their names.
QStringList mainPageMethods(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(1).toString();
    return out;
}

}

// Qt Test runs the private slots in declaration order, feeds each from the slot of the same name
// ending in _data, and calls init() and cleanup() around each row. Manager and design window are
// thus new per row, while machine, mats and settings in the singletons carry over until they are
// set again.
class TestMakeRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void makeableCheck_data();
    void makeableCheck();
    void notDealWarningOnlyForADesignWithElements_data();
    void notDealWarningOnlyForADesignWithElements();
    void designToolModeAndGuideSkipThePrintFirstStop_data();
    void designToolModeAndGuideSkipThePrintFirstStop();
    void makeTrackFlags_data();
    void makeTrackFlags();
    void readiness_data();
    void readiness();
    void rating_data();
    void rating();
    void multipleMatForTwoGroupsOrTwoFills_data();
    void multipleMatForTwoGroupsOrTwoFills();
    void adapting_data();
    void adapting();
    void convertedLeafIsDrawnAsABasicCut();
    void continueStepMakesBasicCutsOfTheDesign();
    void dispatch_data();
    void dispatch();
    void matRequestWaitsForAlignmentOnT8_data();
    void matRequestWaitsForAlignmentOnT8();
    void chosenMaterialGoesToTheMainPage();
    void matCheckCompleteOnlyWhenDone();

private:
    // A design window of its own, holding the described design.
    View_MainWindow* designWith(const QString& design)
    {
        // The window must be shown, because warningTexts() counts visible widgets and a child of a
        // hidden window is never visible. The design is then built into the window's own document.
        m_design = std::make_unique<View_MainWindow>();
        m_design->resize(1000, 800);
        m_design->show();
        DesignBuilder(*m_design->editorView()->document()).build(design);
        // The manager gets a plain pointer while m_design keeps ownership. The call belongs after
        // the build, when the window already holds the design the test will make.
        m_manager->setMakeDesignWindow(m_design.get());
        return m_design.get();
    }
    QStringList warningTexts() const
    {
        QStringList out;
        if (!m_design)
            return out;
        // Searches from the top-level window, since a warning may be parented there and not to the
        // design itself. Hidden warnings are skipped, so the result is what a user would see at
        // this moment.
        for (KLWarningWidget* warning : m_design->window()->findChildren<KLWarningWidget*>()) {
            if (warning->isVisible())
                out << warning->contentLabel()->text();
        }
        return out;
    }

    HttpTestServer m_server;
    // Qt doesn't take ownership of an installed translator, so it has to live as long as the tests
    // look up texts.
    QTranslator m_translator;
    std::unique_ptr<KLCanvasMgr> m_manager;
    std::unique_ptr<View_MainWindow> m_design;
};

void TestMakeRoad::initTestCase()
{
    // QSignalSpy can record arguments only of types known to the meta-type system at run time.
    // Without these calls the lists and group maps sent with sig_make couldn't be read back from
    // the spies.
    qRegisterMetaType<QList<ELEMENT_DATA>>();
    qRegisterMetaType<QMap<int, QList<ELEMENT_DATA> > >();
    Kalvo::registerFrameworkMetaTypes();
    // A failure here ends the run before the first test: the expected texts would otherwise
    // compare against bare keys.
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    // The materials each make reports go to a loopback server.
    QVERIFY(m_server.listen());
    m_server.setJsonReply("POST", QStringLiteral("/materialUse/collect"), QJsonObject{{"ok", true}});
    // The base URL is read after listen(), once the server has its port. The host stays redirected
    // for the whole run.
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server.baseUrl());
}

void TestMakeRoad::init()
{
    // Puts every row on the same footing: no guide, print first on, design-tool mode off. Rows
    // that need something else change it after this and may leave it changed.
    Common::Instance()->setGuideing(false);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(1);
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
    m_manager = std::make_unique<KLCanvasMgr>();
}

void TestMakeRoad::cleanup()
{
    // The manager goes before the window, as it was handed a plain pointer to it in designWith().
    m_manager.reset();
    m_design.reset();
    Common::Instance()->setGuideing(false);
    Kalvo::KLBeginner::release();
}

// --- makeable check ----------------------------------------------------------------------------

void TestMakeRoad::makeableCheck_data()
{
    // "first" is an index into the root records with hidden ones and guides counted in, and -1 if
    // nothing can be made. "printCut" tells whether a print-then-cut was met on the way to that
    // index.
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("printCut");
    QTest::newRow("empty") << "" << -1 << false;
    QTest::newRow("hidden only") << "hidden:jc:1x1 none:dk:1x1" << -1 << false;
    QTest::newRow("guide never makeable") << "yd:1x1 jc:1x1" << 1 << false;
    QTest::newRow("no visibility counts as visible") << "-:1x1" << 0 << false;
    QTest::newRow("attach through a visible child") << "m6[ hidden:jc:1x1 jc:1x1 ]" << 0 << false;
    // A merge is makeable through its children; with one hidden and one guide it has none that
    // count, so the search moves on to index 1.
    QTest::newRow("attach of hidden and guide") << "m6[ hidden:jc:1x1 yd:1x1 ] jc:1x1" << 1 << false;
    QTest::newRow("print-then-cut first") << "pc:1x1 jc:1x1" << 0 << true;
    // The search stops at the first makeable record, so a print-then-cut behind it leaves the flag
    // false.
    QTest::newRow("print-then-cut after the first") << "jc:1x1 pc:1x1" << 0 << false;
    // The hidden record is passed over as a candidate but still raises the flag, hence index 1
    // together with true.
    QTest::newRow("hidden print-then-cut before") << "hidden:pc:1x1 jc:1x1" << 1 << true;
    QTest::newRow("flatten merge is print-then-cut") << "m7[ jc:1x1 ]" << 0 << true;
}

void TestMakeRoad::makeableCheck()
{
    QFETCH(QString, design);
    QFETCH(int, first);
    QFETCH(bool, printCut);
    // Starts as the opposite of the expected value, so a call that failed to write the flag would
    // be caught whichever result the row wants.
    bool print = !printCut;
    QCOMPARE(KLCanvasMgr::findFirstMakeable(rootRecords(design), &print), first);
    QCOMPARE(print, printCut);
}

void TestMakeRoad::notDealWarningOnlyForADesignWithElements_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("warns");
    QTest::newRow("hidden elements") << "hidden:jc:2x2 none:jc:2x2" << true;
    QTest::newRow("guide lines") << "yd:2x2" << true;
    QTest::newRow("empty design") << "" << false;
}

void TestMakeRoad::notDealWarningOnlyForADesignWithElements()
{
    QFETCH(QString, design);
    QFETCH(bool, warns);
    useMachine(QStringLiteral("T7"));
    designWith(design);
    QSignalSpy made(m_manager.get(), &KLCanvasMgr::sig_make);
    m_manager->onMakeBtnClick(ProjectJsonInfo());
    // Read without waiting, so the warning has to be up by the time onMakeBtnClick() returns. The
    // empty design ends just as quietly, with neither warning nor request.
    QCOMPARE(warningTexts(), warns ? QStringList{text("cut_checkProject")} : QStringList());
    if (warns) {
        // the warning's mask covers the window
        const KLWarningWidget* warning = m_design->window()->findChild<KLWarningWidget*>();
        QCOMPARE(warning->geometry(), QRect(QPoint(0, 0), m_design->window()->size()));
    }
    QCOMPARE(made.count(), 0);
    // The session id exists even for a press that made nothing: it is set ahead of the check that
    // stops here.
    QVERIFY(!m_manager->makeSessionId().isEmpty());
}

void TestMakeRoad::designToolModeAndGuideSkipThePrintFirstStop_data()
{
    QTest::addColumn<bool>("designTool");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("sizeChecked");
    QTest::newRow("print first on T8") << false << false << false;
    QTest::newRow("design-tool mode") << true << false << true;
    QTest::newRow("beginner guide") << false << true << true;
}

// Printing first skips the fit check of making; the oversize basic cut tells
// which road the press took.
void TestMakeRoad::designToolModeAndGuideSkipThePrintFirstStop()
{
    QFETCH(bool, designTool);
    QFETCH(bool, guide);
    QFETCH(bool, sizeChecked);
    useMachine(QStringLiteral("T8"));
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), designTool);
    Common::Instance()->setGuideing(guide);
    // A 45x45 cut fits neither T8 General mat, whose areas are 29x29 and 29x59, so the road with
    // the fit check must end in a warning.
    designWith(QStringLiteral("pc:2x2 jc:45x45"));
    m_manager->onMakeBtnClick(ProjectJsonInfo());
    const QStringList warnings = warningTexts();
    QCOMPARE(warnings.size(), sizeChecked ? 1 : 0);
    // The count was compared just above and a mismatch returns, so first() never sees an empty
    // list. The prefix is compared because the text may go on after it.
    if (sizeChecked)
        QVERIFY2(warnings.first().startsWith(text("cut_AdjustMaterial")), qPrintable(warnings.first()));
    // Both records are taken on either road, whether or not the fit check followed.
    QCOMPARE(describe(m_manager->makeElementList()).size(), 2);
}

void TestMakeRoad::makeTrackFlags_data()
{
    QTest::addColumn<bool>("printFirst");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("flags");
    QTest::newRow("plain design") << true << "jc:1x1" << QStringList();
    // The one row with print first off; the others keep it on so that this flag stays out of their
    // lists.
    QTest::newRow("guide frame without printing first") << false << "jc:1x1" << QStringList{"is_with_guide_frame"};
    QTest::newRow("no bend for zero or negative distortion")
        << true << "jc:1x1@distortType=0 jc:1x1@distortType=-2" << QStringList();
    QTest::newRow("bent") << true << "jc:1x1@distortType=3" << QStringList{"is_warp"};
    // The second, uncurved text must not clear the flag that the first one raised.
    QTest::newRow("curved text") << true << "jc:1x1@text-curvature=0.5 jc:1x1@text-curvature=0"
                                 << QStringList{"is_text_curve_confirmed"};
    QTest::newRow("print-then-cut leaf") << true << "hb:1x1 pc:1x1" << QStringList{"is_print_cut"};
    // One merge raises two flags. Expected lists have to be in alphabetical order, because the
    // test walks a QMap by key.
    QTest::newRow("flatten merge") << true << "m7[ jc:1x1 ]" << QStringList{"is_flatten", "is_print_cut"};
}

void TestMakeRoad::makeTrackFlags()
{
    QFETCH(bool, printFirst);
    QFETCH(QString, design);
    QFETCH(QStringList, flags);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(printFirst ? 1 : 0);
    designWith(design);
    m_manager->collectMakeTrackFlags();
    QStringList set;
    const QMap<QString, bool> got = m_manager->makeTrackFlags();
    // A flag that is present but false is treated like one that is absent.
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        if (it.value())
            set << it.key();
    }
    QCOMPARE(set, flags);
}

// --- readiness against the default mat ---------------------------------------------------------

void TestMakeRoad::readiness_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("defaultMat");
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("fits");
    QTest::newRow("None: basic cuts and pens fit") << "T7" << 0 << "jc:5x5 hb:2x2" << true;
    // On "None" even a hidden engraving rules the mat out, although it wouldn't be made;
    // collectMakeGroups() judges the same case differently.
    QTest::newRow("None: hidden engraving") << "T7" << 0 << "hidden:dk:1x1" << false;
    QTest::newRow("None: guide lines are not measured") << "T7" << 0 << "jc:1x1 yd:80x80" << true;
    // The limit itself still fits: 30 against 30 passes and 30.01 in the next row doesn't.
    QTest::newRow("None: exactly as wide") << "T6" << 0 << "jc:30x30" << true;
    QTest::newRow("None: 0.01 cm more") << "T6" << 0 << "jc:30.01x5" << false;
    QTest::newRow("General: fits the area") << "T6" << 1 << "jc:29x29 ck:3x3" << true;
    // 35x20 fails lying down and also turned, since 35 is more than 29 along either side of the
    // area.
    QTest::newRow("General: landscape too long even turned") << "T6" << 1 << "jc:35x20" << false;
    QTest::newRow("General: landscape within") << "T6" << 1 << "jc:29x20" << true;
    QTest::newRow("General: taller than the area") << "T6" << 1 << "jc:5x29.01" << false;
    QTest::newRow("General: print-then-cut on A4") << "T7" << 1 << "pc:5x5" << true;
    // The same 40x40 engraving, far over 29x29, passes on T8 and fails on T7 in the next row, so
    // measuring depends on the family.
    QTest::newRow("T8 leaves its engraving unmeasured") << "T8" << 1 << "dk:40x40" << true;
    QTest::newRow("T7 measures the engraving") << "T7" << 1 << "dk:40x40" << false;
    QTest::newRow("Card: print-then-cut") << "T7" << 2 << "pc:1x1" << false;
    QTest::newRow("Card: engraving") << "T6" << 2 << "dk:1x1" << false;
    // The card room is 11.1x16.2: 16x11 is too wide as drawn but fits as 11x16. In the next row
    // 16.3 is over 16.2 and fails both ways.
    QTest::newRow("Card: landscape tested turned") << "T7" << 2 << "jc:16x11" << true;
    QTest::newRow("Card: too long even turned") << "T7" << 2 << "jc:16.3x11" << false;
    // "Multiple" has no area, so a single visible cut fails; with nothing to make there is nothing
    // to measure and the check passes.
    QTest::newRow("Multiple: no area") << "T7" << 3 << "jc:1x1" << false;
    QTest::newRow("Multiple: nothing made") << "T7" << 3 << "hidden:jc:1x1" << true;
}

void TestMakeRoad::readiness()
{
    QFETCH(QString, family);
    QFETCH(int, defaultMat);
    QFETCH(QString, design);
    QFETCH(bool, fits);
    useMachine(family, defaultMat);
    QCOMPARE(m_manager->checkDefaultPlateFit(rootRecords(design)), fits);
}

// --- rating ------------------------------------------------------------------------------------

void TestMakeRoad::rating_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("usable");       // flags of mats 0.. in order
    QTest::addColumn<QStringList>("reasons");  // "index=text"
    QTest::addColumn<QString>("groups");       // sizes of groups 1, 2, 3
    QTest::addColumn<QStringList>("fills");

    // Holds a placeholder that arg() fills with the operation names, joined by the ideographic
    // comma U+3001 when there are several.
    const QString errOper = text("cut_ErrOperType");
    const QString printName = text("cut_PrintThenCut");
    QTest::newRow("pens only keep None") << "T7" << "hb:5x5 hb:3x3" << "1 1 1" << QStringList() << "0 2 0"
                                         << QStringList();
    QTest::newRow("a perforation names itself on mat 0")
        << "T7" << "hb:5x5 ck:5x5" << "0 1 1" << QStringList{"0=" + errOper.arg(text("cut_hole"))} << "0 2 0"
        << QStringList();
    // the reason names them: it never ends at its colon
    const QString noCutType = text("cut_ShapesWithoutCutType");
    QTest::newRow("missing cut type: named") << "T6" << "-:5x5" << "0 1 1"
                                             << QStringList{"0=" + errOper.arg(noCutType)} << "0 1 0"
                                             << QStringList();
    QTest::newRow("unknown cut type: named") << "T6" << "zz:5x5" << "0 1 1"
                                             << QStringList{"0=" + errOper.arg(noCutType)} << "0 1 0"
                                             << QStringList();
    // Both faulty types share one name, and it appears once; all three leaves still land in the
    // tool group.
    QTest::newRow("missing and unknown named once, after a perforation")
        << "T6" << "ck:1x1 -:5x5 zz:5x5" << "0 1 1"
        << QStringList{"0=" + errOper.arg(text("cut_hole") + QChar(0x3001) + noCutType)} << "0 3 0"
        << QStringList();
    // A print bars "None" and "Card" by its operation alone, whatever its size, and leaves
    // General.
    QTest::newRow("print then cut") << "T7" << "pc:5x5" << "0 1 0"
                                    << QStringList{"0=" + errOper.arg(printName), "2=" + errOper.arg(printName)}
                                    << "1 0 0" << QStringList();
    // 27 is over the 18 cm work width and, turned, 19 still is, so General falls out as well and
    // names the width.
    QTest::newRow("print then cut turned and too tall for the print area")
        << "T7" << "pc:27x19" << "0 0 0"
        << QStringList{"0=" + errOper.arg(printName), "1=" + text("cut_WidthExceeds"),
                       "2=" + errOper.arg(printName)}
        << "1 0 0" << QStringList();
    // 40 is over the short work length of 25 but within the long 50, so mat 1 names the length and
    // mat 3 stays usable.
    QTest::newRow("T8 print then cut on the long mat")
        << "T8" << "pc:10x40" << "0 0 0 1"
        << QStringList{"0=" + errOper.arg(printName), "1=" + text("cut_LengthExceeds"),
                       "2=" + errOper.arg(printName)}
        << "1 0 0" << QStringList();
    // Mat 0 takes 29x30 and fails on the 40 cm width of the second cut. Mat 1 already fails on the
    // first, 30 over 29, and keeps that length reason although the second is too wide. The card,
    // too small both ways for the first cut, also names the length.
    QTest::newRow("first reason found stays")
        << "T7" << "jc:29x30 jc:40x5#000000" << "0 0 0"
        << QStringList{"0=" + text("cut_WidthExceeds"), "1=" + text("cut_LengthExceeds"),
                       "2=" + text("cut_LengthExceeds")}
        << "0 0 2" << QStringList{"#000000"};
    // The names come out as foil, engraving, ripple although the design lists the ripple first.
    // Foil and engraving count as tool work, the ripple as a cut.
    QTest::newRow("operations named in order, ripple and foil")
        << "T7" << "bw:1x1 vav:1x1 dk:1x1" << "0 1 1"
        << QStringList{"0=" + errOper.arg(text("cut_Foil") + QChar(0x3001) + text("cut_sculpture")
                                          + QChar(0x3001) + text("cut_ripple"))}
        << "0 2 1" << QStringList{"#000000"};
    // The element without outline is counted in the cut group, but its green is not among the fill
    // colours.
    QTest::newRow("empty outline grouped, not measured")
        << "T7" << "jc:5x5#ff0000 jc:empty#00ff00" << "1 1 1" << QStringList() << "0 0 2" << QStringList{"#FF0000"};
    // Colours are reported in upper case in the order first met, and a ripple's fill counts along
    // with those of plain cuts.
    QTest::newRow("fills counted once whatever the case")
        << "T7" << "jc:1x1#ffffff jc:1x1#FFFFFF bw:1x1#00ff00" << "0 1 1"
        << QStringList{"0=" + errOper.arg(text("cut_ripple"))} << "0 0 3" << QStringList{"#FFFFFF", "#00FF00"};
    // The hidden engraving doesn't bar mat 0 here, and the 90x90 guide isn't measured; neither
    // shows up in a group.
    QTest::newRow("hidden and guides in no group") << "T7" << "hidden:dk:1x1 yd:90x90 hb:1x1" << "1 1 1"
                                                   << QStringList() << "0 1 0" << QStringList();
    // The merge is one record and goes to the cut group as a whole because of the ripple inside.
    // It has no fill of its own, so an empty string is listed as its colour.
    QTest::newRow("attach merge of a ripple in the cut group")
        << "T6" << "m6[ bw:2x2 hb:1x1 ]" << "0 1 1" << QStringList{"0=" + errOper.arg(text("cut_ripple"))}
        << "0 0 1" << QStringList{QString()};
}

void TestMakeRoad::rating()
{
    QFETCH(QString, family);
    QFETCH(QString, design);
    QFETCH(QString, usable);
    QFETCH(QStringList, reasons);
    QFETCH(QString, groups);
    QFETCH(QStringList, fills);
    useMachine(family);

    QMap<int, bool> usableMap;
    QMap<int, QString> reasonMap;
    QList<ELEMENT_DATA> print;
    QList<ELEMENT_DATA> tool;
    QList<ELEMENT_DATA> cut;
    QStringList fillColors;
    m_manager->collectMakeGroups(rootRecords(design), usableMap, reasonMap, print, tool, cut, fillColors);

    QStringList flags;
    // Iterating a QMap yields its values in key order, so the flags line up with mat indices; a
    // mat without an entry just makes the string shorter.
    for (bool flag : usableMap)
        flags << QString::number(int(flag));
    QCOMPARE(flags.join(QLatin1Char(' ')), usable);   // the "Multiple" mat gets no entry
    QStringList gotReasons;
    for (auto it = reasonMap.cbegin(); it != reasonMap.cend(); ++it)
        gotReasons << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    QCOMPARE(gotReasons, reasons);
    QCOMPARE(groupSizes({{1, print}, {2, tool}, {3, cut}}), groups);
    QCOMPARE(fillColors, fills);
}

// The "Multiple" mat is offered for a design of two make groups or more, or
// of two fill colours or more among its cut group.
void TestMakeRoad::multipleMatForTwoGroupsOrTwoFills_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("several");

    QTest::newRow("one cut, one colour") << "jc:1x1#ff0000" << false;
    QTest::newRow("two cuts, one colour") << "jc:1x1#ff0000 jc:2x2#ff0000" << false;
    QTest::newRow("one colour in two spellings") << "jc:1x1#ffffff jc:1x1#FFFFFF" << false;
    QTest::newRow("two colours") << "jc:1x1#ff0000 jc:2x2#00ff00" << true;
    QTest::newRow("three colours") << "jc:1x1#ff0000 jc:2x2#00ff00 jc:1x1#0000ff" << true;
    // Hidden elements and those without outline contribute no colour, so one countable colour
    // remains in this row and the next.
    QTest::newRow("second colour hidden") << "jc:1x1#ff0000 hidden:jc:1x1#00ff00" << false;
    QTest::newRow("second colour without outline") << "jc:5x5#ff0000 jc:empty#00ff00" << false;
    // Fill colours are collected from the cut group alone, so differently coloured pens, or prints
    // in the next row, stay at one group and no colour.
    QTest::newRow("pens only, two colours") << "hb:1x1#ff0000 hb:2x2#00ff00" << false;
    QTest::newRow("print then cut only, two colours") << "pc:1x1#ff0000 pc:1x1#00ff00" << false;
    QTest::newRow("pen and cut") << "hb:1x1 jc:1x1" << true;
    QTest::newRow("print then cut and cut") << "pc:1x1 jc:1x1" << true;
    QTest::newRow("print then cut and pen") << "pc:1x1 hb:1x1" << true;
    QTest::newRow("all three groups") << "pc:1x1 hb:1x1 jc:1x1" << true;
    QTest::newRow("nothing made") << "hidden:jc:1x1" << false;
}

void TestMakeRoad::multipleMatForTwoGroupsOrTwoFills()
{
    QFETCH(QString, design);
    QFETCH(bool, several);
    useMachine(QStringLiteral("T7"));
    QMap<int, bool> usableMap;
    QMap<int, QString> reasonMap;
    QList<ELEMENT_DATA> print;
    QList<ELEMENT_DATA> tool;
    QList<ELEMENT_DATA> cut;
    QStringList fillColors;
    m_manager->collectMakeGroups(rootRecords(design), usableMap, reasonMap, print, tool, cut, fillColors);
    // Works purely on the lists filled by collectMakeGroups(), so this checks that the two calls
    // agree on what counts as a group and a colour.
    QCOMPARE(KLCanvasMgr::severalMatsUsable(print, tool, cut, fillColors), several);
}

// --- adapting ----------------------------------------------------------------------------------

void TestMakeRoad::adapting_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("made");   // the adapted, flattened records
    // What a converted leaf looks like outside a filled group: basic cut, the default grey in
    // place of its own colour, no dash attribute.
    const QString grey = QStringLiteral("_ct_jc #D6DCDC -");
    QTest::newRow("T8 print-then-cut leaf") << "T8" << "pc:1x1" << QStringList{grey};
    // The merge dissolves into its two children. The print turns grey and doesn't take the merge's
    // green, and the cut keeps its colour as written.
    QTest::newRow("T8 flatten merge becomes a plain group")
        << "T8" << "m7#00ff00[ pc:1x1 jc:1x1#ff0000 ]" << QStringList{grey, "_ct_jc #ff0000 -"};
    // Where the merge is kept it stays a single record without cut type, and its child isn't
    // listed.
    QTest::newRow("T7 keeps its flatten merge") << "T7" << "m7#00ff00[ pc:1x1 ]" << QStringList{"- #00ff00 -"};
    QTest::newRow("T6 foil") << "T6" << "vav:1x1#123456" << QStringList{grey};
    // The dash is emptied, not removed, which describe() shows as a trailing space.
    QTest::newRow("T6 scoring loses its dash") << "T6" << "kh:1x1~4,2" << QStringList{"_ct_jc #D6DCDC "};
    QTest::newRow("T7 perforation loses its dash") << "T7" << "ck:1x1~4,2" << QStringList{"_ct_jc #D6DCDC "};
    QTest::newRow("T7 ripple") << "T7" << "bw:1x1" << QStringList{grey};
    // The ripple takes the red of its group. The engraving sits in the distort, which has no fill,
    // and ends with an empty colour, hence the two spaces, not with the outer red.
    QTest::newRow("T7 ripple takes its group's fill") << "T7" << "g#FF0000[ bw:1x1 w[ dk:1x1 ] ]"
                                                      << QStringList{"_ct_jc #FF0000 -", "_ct_jc  -"};
    // The known foil inherits the group's red, while the unknown type beside it falls back to
    // grey.
    QTest::newRow("T6 foil in a group takes its fill") << "T6" << "g#FF0000[ vav:1x1 zz:1x1 ]"
                                                       << QStringList{"_ct_jc #FF0000 -", grey};
    for (const char* family : {"T6", "T7", "T8", ""}) {
        QTest::addRow("%s never changes embossing, pens, guides", family)
            << family << "yw:1x1 hb:1x1 yd:1x1"
            << QStringList{"_ct_yw #000000 -", "_ct_hb #000000 -", "_ct_yd #000000 -"};
    }
    // Hidden leaves keep type and colour both at the root and in a group; the visible engraving
    // beside one is converted and takes the group's red.
    QTest::newRow("hidden keep their type") << "T8" << "hidden:pc:1x1 g#FF0000[ hidden:dk:1x1 dk:1x1 ]"
                                            << QStringList{"_ct_pc #000000 -", "_ct_dk #000000 -",
                                                           "_ct_jc #FF0000 -"};
    // Perforation and scoring get an empty dash even though the design gave none; the print, in
    // grey with "-", has no dash attribute.
    QTest::newRow("no family: only the basic four stay")
        << "" << "ck:1x1 kh:1x1 yw:1x1 pc:1x1"
        << QStringList{"_ct_jc #D6DCDC ", "_ct_jc #D6DCDC ", "_ct_yw #000000 -", grey};
}

void TestMakeRoad::adapting()
{
    QFETCH(QString, family);
    QFETCH(QString, design);
    QFETCH(QStringList, made);
    useMachine(family);
    QList<ELEMENT_DATA> adapted;
    // Adapting runs on whole root records, while children still sit in their groups and can take a
    // group's fill. Flattening first would lose that link.
    for (const ELEMENT_DATA& record : rootRecords(design))
        adapted << KLCanvasMgr::adaptElementToMachine(record);
    QCOMPARE(describe(KLCanvasMgr::flattenForMake(adapted)), made);
}

void TestMakeRoad::convertedLeafIsDrawnAsABasicCut()
{
    useMachine(QStringLiteral("T7"));
    const ELEMENT_DATA adapted = KLCanvasMgr::adaptElementToMachine(rootRecords(QStringLiteral("ax:1x1")).first());
    // The leaf was built with stroke "none", so the solid black pen shows that the conversion
    // replaces the drawing tools as well as the attributes; both have to agree.
    QCOMPARE(adapted.pen.style(), Qt::SolidLine);
    QCOMPARE(adapted.pen.color(), QColor(Qt::black));
    QCOMPARE(adapted.pen.widthF(), 1.0);
    QCOMPARE(adapted.brush.style(), Qt::SolidPattern);
    QCOMPARE(adapted.brush.color(), QColor(QStringLiteral("#D6DCDC")));
    for (const char* key : {"fill-opacity", "stroke-width", "stroke-opacity"})
        QCOMPARE(adapted.attributes.value(QLatin1String(key)), QStringLiteral("1"));
    QCOMPARE(adapted.attributes.value(QStringLiteral("stroke")), QStringLiteral("#000000"));
}

void TestMakeRoad::continueStepMakesBasicCutsOfTheDesign()
{
    useMachine(QStringLiteral("T7"));
    designWith(QStringLiteral("g[ bw:2x2 ax:2x2 ] hb:1x1"));
    QSignalSpy made(m_manager.get(), &KLCanvasMgr::sig_make);
    m_manager->make();
    // T7 makes no ripples: the warning offers to continue with basic cuts.
    QTRY_COMPARE(warningTexts(), QStringList{text("cut_UnSupTypeTips")});
    QCOMPARE(made.count(), 0);
    KLWarningWidget* warning = m_design->window()->findChild<KLWarningWidget*>();
    QCOMPARE(warning->geometry(), QRect(QPoint(0, 0), m_design->window()->size()));
    QTest::mouseClick(warning->okButton(), Qt::LeftButton);
    // The request is sent during the click, not later, so the count is compared without waiting.
    QCOMPARE(made.count(), 1);
    const auto groups = made.first().at(1).value<QMap<int, QList<ELEMENT_DATA> > >();
    QCOMPARE(groupSizes(groups), QStringLiteral("0 1 2"));
    // The enclosing group has no fill, so both converted cuts take the default grey.
    QCOMPARE(describe(groups.value(3)), (QStringList{"_ct_jc #D6DCDC -", "_ct_jc #D6DCDC -"}));
    // Argument 4 is the flat list of made elements: two converted cuts and one pen.
    QCOMPARE(made.first().at(4).value<QList<ELEMENT_DATA> >().size(), 3);
}

// --- the make request --------------------------------------------------------------------------

void TestMakeRoad::dispatch_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("defaultMat");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("printFirst");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("groups");   // empty: the mat-setting view opens instead
    // The ripple joins the basic cut in group 3, which gives "1 1 2".
    QTest::newRow("all three groups") << "T7" << 1 << false << true << "pc:1x1 hb:1x1 jc:1x1 bw:1x1" << "1 1 2";
    // Nothing to make is still ready, so a request goes out with three empty groups. "0 0 0" is
    // not the empty string that stands for the mat view.
    QTest::newRow("all hidden: three empty groups") << "T7" << 1 << false << true << "hidden:jc:1x1 yd:1x1"
                                                    << "0 0 0";
    // A print inside an attach merge sends the whole merge to the print group as one record, along
    // with the cut it contains.
    QTest::newRow("attach with print-then-cut inside") << "T6" << 1 << false << true << "m6[ jc:1x1 pc:1x1 ]"
                                                       << "1 0 0";
    // On T8 the print-first setting decides: off sends the request directly, on opens the mat view
    // in the next row.
    QTest::newRow("T8 print-then-cut off") << "T8" << 1 << false << false << "pc:1x1" << "1 0 0";
    QTest::newRow("T8 print-then-cut on: mat view") << "T8" << 1 << false << true << "pc:1x1" << "";
    QTest::newRow("no default mat: mat view") << "T7" << -1 << false << true << "jc:1x1" << "";
    QTest::newRow("guide running: mat view") << "T7" << 1 << true << true << "jc:1x1" << "";
    QTest::newRow("not ready: mat view") << "T7" << 1 << false << true << "jc:40x40" << "";
}

void TestMakeRoad::dispatch()
{
    QFETCH(QString, family);
    QFETCH(int, defaultMat);
    QFETCH(bool, guide);
    QFETCH(bool, printFirst);
    QFETCH(QString, design);
    QFETCH(QString, groups);
    useMachine(family, defaultMat);
    Common::Instance()->setGuideing(guide);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(printFirst ? 1 : 0);
    QSignalSpy made(m_manager.get(), &KLCanvasMgr::sig_make);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_manager->dispatchMake(rootRecords(design));
    // The view type message is sent on both roads and exactly once, so it is compared before the
    // roads part.
    QCOMPARE(mainPageMethods(sent), QStringList{"onMakeViewType"});
    if (groups.isEmpty()) {
        QCOMPARE(made.count(), 0);
        return;
    }
    QCOMPARE(made.count(), 1);
    const auto map = made.first().at(1).value<QMap<int, QList<ELEMENT_DATA> > >();
    // All three keys must be there even for empty groups; groupSizes() alone wouldn't notice a
    // missing one.
    QCOMPARE(map.keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(groupSizes(map), groups);
    QCOMPARE(made.first().at(0).value<BASE_PLATE_DATA>().plateType, QStringLiteral("General"));
}

void TestMakeRoad::matRequestWaitsForAlignmentOnT8_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("printFirst");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("T8, print first, no mat view") << "T8" << true << false;
    QTest::newRow("T8, print first off") << "T8" << false << true;
    QTest::newRow("T6, print first") << "T6" << true << true;
}

void TestMakeRoad::matRequestWaitsForAlignmentOnT8()
{
    QFETCH(QString, family);
    QFETCH(bool, printFirst);
    QFETCH(bool, emitted);
    useMachine(family);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(printFirst ? 1 : 0);
    designWith(QStringLiteral("pc:1x1 hb:1x1 hidden:jc:1x1"));
    m_manager->makePrintThenCut();   // takes the design's records
    // The hidden cut is left out, so two of the three elements remain.
    QCOMPARE(m_manager->makeElementList().size(), 2);
    QSignalSpy made(m_manager.get(), &KLCanvasMgr::sig_make);
    // This mat is passed in directly and isn't in the list of the T6 machine; the request must
    // carry it as given, which the sizeName compare checks.
    const BASE_PLATE_DATA chosen = mat(QStringLiteral("General"), 32, 62, QStringLiteral("long"));
    m_manager->slot_make(3, chosen);
    QCOMPARE(made.count(), emitted ? 1 : 0);
    if (!emitted) {
        // The chosen mat waits with the calibration bridge for the alignment frame.
        QObject* bridge = klSubWinManager::instance()->caliBridge();
        QVERIFY(bridge && bridge->property("isAlign").toBool());
        // The bridge is shared through the singleton, so its alignment state is cleared or it
        // would reach the following rows.
        QVERIFY(QMetaObject::invokeMethod(bridge, "resetState"));
        return;
    }
    QCOMPARE(made.first().at(0).value<BASE_PLATE_DATA>().sizeName, QStringLiteral("long"));
    const auto map = made.first().at(1).value<QMap<int, QList<ELEMENT_DATA> > >();
    QCOMPARE(map.keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(groupSizes(map), QStringLiteral("1 1 0"));
}

void TestMakeRoad::chosenMaterialGoesToTheMainPage()
{
    MATER_INFO info;
    info.id = 12;
    info.localizedName = QStringLiteral("Card stock");
    info.materialTypeId = 3;
    info.localizedMaterialType = QStringLiteral("Paper");
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_manager->onSelectChange(info, {}, QStringLiteral("General"), true);
    m_manager->onSelectChange(info, {"_ct_jc", "_ct_hb"}, QStringLiteral("Card"), false);
    QCOMPARE(mainPageMethods(sent), (QStringList{"onMakeSelectChange", "onMakeSelectChange"}));
    const QString payload = sent.at(0).at(2).toString();
    QVERIFY(payload.contains(QLatin1String("\n    \"")));   // indented
    // Parsed before comparing, so the order of keys in the text doesn't matter.
    const QJsonObject first = QJsonDocument::fromJson(payload.toUtf8()).object();
    QCOMPARE(first.value(QStringLiteral("typeList")).toArray(), QJsonArray());
    QCOMPARE(first.value(QStringLiteral("plateType")).toString(), QStringLiteral("General"));
    const QJsonObject makeInfo = first.value(QStringLiteral("makeInfo")).toObject();
    // Compares the whole object, so an added key fails too. "print" carries the last argument of
    // the call and is false in the second message.
    QCOMPARE(makeInfo, (QJsonObject{{"id", 12}, {"localizedName", "Card stock"}, {"materialTypeId", 3},
                                    {"localizedMaterialType", "Paper"}, {"print", true}}));
    const QJsonObject second = QJsonDocument::fromJson(sent.at(1).at(2).toString().toUtf8()).object();
    QCOMPARE(second.value(QStringLiteral("typeList")).toArray(), (QJsonArray{"_ct_jc", "_ct_hb"}));
    QCOMPARE(second.value(QStringLiteral("makeInfo")).toObject().value(QStringLiteral("print")).toBool(), false);
}

void TestMakeRoad::matCheckCompleteOnlyWhenDone()
{
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    // A check still running must send nothing; the finished one below sends a single message with
    // an empty payload.
    m_manager->onMaterialChecking(false);
    QCOMPARE(sent.count(), 0);
    m_manager->onMaterialChecking(true, true);
    QCOMPARE(mainPageMethods(sent), QStringList{"onMaterialCheckComplete"});
    QCOMPARE(sent.first().at(2).toString(), QString());
}

// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included here, after
// the definition, for the test to link.
FERROW_TEST_MAIN(TestMakeRoad)
#include "tst_makeroad.moc"
