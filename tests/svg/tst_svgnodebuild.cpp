// Elements built by the parse worker from project and phrase nodes: the
// rules every builder shares (cut types, fills, pens, foils, angles, line
// kinds, resource lists), texts, images and groups, the two requests and
// what the document makes of their results, and refused input.

#include "testmain.h"

#include "common.h"
#include "projectjsonreader.h"
#include "projectpathcipher.h"
#include "svgdocument.h"
#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgparse.h"
#include "svgutil.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <memory>

using svgedit::rotationAbout;

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Qt treats a null and an empty QString as equal, so a comparison with QString() holds for an
// attribute that reads back empty.
QString attr(CSVGElement* element, const wchar_t* name)
{
    return q(element->GetAttribute(name));
}

// The builders hand back raw pointers, and their trees are released through DeleteDetachedTree
// rather than a plain delete. unique_ptr doesn't call its deleter for null, so a refused node fits
// in a Tree as well.
struct TreeDeleter
{
    void operator()(CSVGElement* element) const { CSVGElement::DeleteDetachedTree(element); }
};
using Tree = std::unique_ptr<CSVGElement, TreeDeleter>;

// Gives null for an element that is no shape. The callers dereference the result at once, so use
// it where a shape is certain.
CSVGElementShape* shapeOf(CSVGElement* element)
{
    return dynamic_cast<CSVGElementShape*>(element);
}

// The fixture files keep their outlines plain; the files the program
// writes hold them enciphered.
QJsonValue encipherPaths(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray out;
        // Rebuilt entry by entry, because the array read from the value is a copy and changes to
        // it would not reach the caller.
        for (const QJsonValue& entry : value.toArray())
            out.append(encipherPaths(entry));
        return out;
    }
    if (!value.isObject())
        return value;
    // Also a copy: the argument stays as it was, and the enciphered object is what gets returned.
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The key counts at any depth, so outlines of children nested in groups are enciphered
        // too. A "path" that holds an object or array is no outline string and is walked like any
        // other value.
        if (it.key() == QLatin1String("path") && it.value().isString())
            it.value() = ProjectPathCipher().encipher(it.value().toString());
        else
            it.value() = encipherPaths(it.value());
    }
    return object;
}

// Gives the fixture as the program would have stored it, with its outlines enciphered. A file that
// can't be opened gives empty bytes. Text that is no JSON gives a null document, which is not an
// array and so goes on as an empty object.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(SVG_NODE_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    // The top level may be an array or an object, and the two need different QJsonDocument
    // constructors, so both are carried as a QJsonValue between reading and writing.
    const QJsonValue stored = encipherPaths(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()));
    return stored.isArray() ? QJsonDocument(stored.toArray()).toJson() : QJsonDocument(stored.toObject()).toJson();
}

// Reads a fixture with the options of the parse worker, under the project id "p1". The header is
// optional: it is filled when the caller passes a place for it. A failed read is not reported
// here, so the callers check the number of nodes.
NodeList readProject(const QString& name, ProjectJsonInfo* header = nullptr)
{
    ProjectJsonInfo info;
    NodeList nodes;
    ProjectJsonReader(ProjectReadOptions::parseWorkerProject(QStringLiteral("p1"), 1, QString()))
        .readProject(fixture(name), info, nodes);
    if (header)
        *header = info;
    return nodes;
}

// The phrase id "m1" given here is what phraseHoldsItsShapesWithRegisteredIds expects back as the
// first entry of each child's parent list.
NodeList readPhrase(const QString& name)
{
    NodeList nodes;
    ProjectJsonReader(ProjectReadOptions::parseWorkerPhrase(QStringLiteral("m1"), 1))
        .readPhrase(fixture(name), ProjectJsonInfo(), nodes);
    return nodes;
}

// Builds a node from its top left corner and side, with the centre in the middle so that turning
// it keeps it in place. The arguments fill left, top, right and bottom in that order: square(0, 0,
// 10) gives "M0,0;L10,0;L10,10;L0,10;L0,0;Z;" and the centre (5, 5).
QSharedPointer<ShapeNode_JSON> square(double x, double y, double side, int cutType = BaseCut)
{
    auto node = QSharedPointer<ShapeNode_JSON>::create();
    node->cutType = cutType;
    node->center = QPointF(x + side / 2, y + side / 2);
    node->path = QStringLiteral("M%1,%2;L%3,%2;L%3,%4;L%1,%4;L%1,%2;Z;").arg(x).arg(y).arg(x + side).arg(y + side);
    return node;
}

// The font id "-1" stands for no font of its own, which makes the builder take its default family,
// as textFontAnchorAndStyle shows. The tests that start from this node therefore need no named
// font.
QSharedPointer<TextNode_JSON> textNode(const QString& text)
{
    auto node = QSharedPointer<TextNode_JSON>::create();
    node->text = text;
    node->fontId = QStringLiteral("-1");
    node->fontSize = 20;
    node->cutType = BaseCut;
    return node;
}

// The children are shared pointers, so the group refers to the same nodes as the test. A node
// changed after this call is changed inside the group too.
QSharedPointer<GroupNode_JSON> groupOf(int mergeType, const NodeList& children)
{
    auto node = QSharedPointer<GroupNode_JSON>::create();
    node->mergeType = mergeType;
    node->children = children;
    return node;
}

// The points of the element's outline, in path order.
QVector<QPointF> outlinePoints(CSVGElement* element)
{
    QVector<QPointF> points;
    // Read back from the "d" attribute, so what is checked is the outline as written, not a path
    // the element may hold besides it. A curve adds its control points to the list as well.
    const QPainterPath path = g_svgUtil.PathDataToPainterPath(element->GetAttribute(L"d"));
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return points;
}

bool near(const QPointF& a, const QPointF& b)
{
    // The points went through text on their way into the attribute and back, so each axis may
    // differ by just under 0.02.
    return std::abs(a.x() - b.x()) < 0.02 && std::abs(a.y() - b.y()) < 0.02;
}

std::vector<CSVGElement*> subtree(CSVGElement* root)
{
    std::vector<CSVGElement*> all;
    root->CollectSubtree(all, true);
    return all;
}

// Warnings written while an object of this type lives.
class WarningCount
{
public:
    // Starts from zero and takes over Qt's message handler until the destructor puts the previous
    // one back, also when a failing check leaves the test early. The counter is shared by all
    // objects of this class, so two must not live at once: the second would reset the count of the
    // first.
    WarningCount()
    {
        s_count = 0;
        m_previous = qInstallMessageHandler(handler);
    }
    ~WarningCount() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    // Qt takes a plain function pointer as handler, which can't carry an object, so this function
    // and its counter are static. Messages are not passed on: while the object lives, they don't
    // show in the test's output.
    static void handler(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        if (type == QtWarningMsg)
            ++s_count;
    }
    static int s_count;
    QtMessageHandler m_previous;
};
int WarningCount::s_count = 0;

} // namespace

// A worker on the test's thread, so its builders and requests answer at once.
class NodeBuildTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. A slot with a "_data" partner runs once for
    // each row that partner adds.
    void initTestCase();
    // node rules
    void cutTypeTable_data();
    void cutTypeTable();
    void cutLineWithoutPenIsBlackOnTheFill();
    void printThenCutOpacitiesFollowThePreviousCut_data();
    void printThenCutOpacitiesFollowThePreviousCut();
    void materialColourFill_data();
    void materialColourFill();
    void foilWidthAndColourName_data();
    void foilWidthAndColourName();
    void penColourName_data();
    void penColourName();
    void angleIsWrappedIntoOneTurn_data();
    void angleIsWrappedIntoOneTurn();
    void lineKinds_data();
    void lineKinds();
    void shapeOutlineTurnsAboutItsCentre();
    void resourceLists_data();
    void resourceLists();
    void shapeWithoutReadablePathHasNoOutline();
    // texts, images, groups
    void textKeepsUntrimmedTextAndSkipsBlank();
    void textFontAnchorAndStyle_data();
    void textFontAnchorAndStyle();
    void textMatrixFollowsParent_data();
    void textMatrixFollowsParent();
    void groupKindsAndDefaultNames_data();
    void groupKindsAndDefaultNames();
    void groupWithoutChildrenOrOfUnknownKindYieldsNothing();
    void groupTurnsItsChildren();
    void childShapeDrawsWithTheGroupsPen();
    void attachGroupSpreadsTheFirstCutLeafsStyle();
    void imageIsPrintThenCutAndKeepsItsOwnMatrix();
    // requests and the document
    void projectFixtureBuildsEveryKind();
    void projectEntryPerNodeWithNullsWhereNothingIsBuilt();
    void phraseHoldsItsShapesWithRegisteredIds();
    void phraseOfOneShapeAddsTheBareShape();
    void defaultProjectAddsNoUndoStep_data();
    void defaultProjectAddsNoUndoStep();
    void materialSizeLimitByKind_data();
    void materialSizeLimitByKind();
    void materialTextLinesAreFlattened();
    // refused input
    void nodesWithNumbersThatAreNotFiniteAreRefused_data();
    void nodesWithNumbersThatAreNotFiniteAreRefused();
    void deepAndCyclicGroupsEnd();
    void oneRequestBuildsAtMostItsBound();
    void refusedNodesAreToldOncePerRequest_data();
    void refusedNodesAreToldOncePerRequest();

private:
    // The defaults are those of a node at the top level: no parent matrix and no angle to inherit.
    Tree build(const QSharedPointer<Node_JSON>& node, const QTransform& parent = QTransform(), float angle = 0.0f);

    // Declared before the parser, which points at it, so it is destroyed after the parser.
    CSVGDocument m_doc;
    // Shared by the tests, and so is whatever a test sets on it. A test that lowers the node bound
    // has to put kMaxSvgElements back before its checks, because a failing QCOMPARE returns at
    // once.
    CSVGParse m_parser;
};

void NodeBuildTest::initTestCase()
{
    // Debug and info output is switched off, but warnings stay on, because WarningCount counts
    // them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // The types travel as signal arguments. They are registered by name so that a queued
    // connection can store them until the receiving thread takes them.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    // The ids of the built elements are registered in this document, which is where the tests look
    // them up and count them.
    m_parser.SetDocument(&m_doc);

    // The pen colours the tests look up: group 2 has pen 5, "Signal red", and pen 6, "Grass".
    STRUCT_BRUSH_DATA red;
    red.brushId = 2;
    red.colorList = {BRUSH_COLOR_DATA{QStringLiteral("#FF0000"), 5, QStringLiteral("Signal red")},
                     BRUSH_COLOR_DATA{QStringLiteral("#00FF00"), 6, QStringLiteral("Grass")}};
    STRUCT_BRUSH_DATA firstThree;
    firstThree.brushId = 3;
    firstThree.colorList = {BRUSH_COLOR_DATA{QStringLiteral("#000000"), 1, QStringLiteral("Ink")}};
    // A second record with group id 3, holding a pen the first one lacks. Pen 2 of group 3 must
    // stay without a name, which shows that the search ends at the first record with a matching
    // id.
    STRUCT_BRUSH_DATA secondThree;
    secondThree.brushId = 3;
    secondThree.colorList = {BRUSH_COLOR_DATA{QStringLiteral("#0000FF"), 2, QStringLiteral("Too late")}};
    Common::Instance(nullptr)->setBrushData({red, firstThree, secondThree});

    // Each foil code has a gold and a silver, named after the code, so a name found under the
    // wrong code shows up. The gold is written here in small letters and the silver in capitals,
    // the reverse of the test rows, so the lookup must ignore the case of the digits.
    QHash<QString, STRUCT_BRUSH_DATA> foils;
    for (const QString& code : {QStringLiteral("FB"), QStringLiteral("FN"), QStringLiteral("FM")}) {
        STRUCT_BRUSH_DATA foil;
        foil.brushCode = code;
        foil.colorList = {BRUSH_COLOR_DATA{QStringLiteral("#ffd700"), 1, code + QStringLiteral(" gold")},
                          BRUSH_COLOR_DATA{QStringLiteral("#C0C0C0"), 2, code + QStringLiteral(" silver")}};
        foils.insert(code, foil);
    }
    Common::Instance(nullptr)->setVAVBrushData(foils);
}

// Picks the builder by the node's actual type, as a node at the top level or below the given
// parent. The text builder takes no parent angle: a text gets its angle from its matrix, as
// textMatrixFollowsParent checks. A node of another type gives an empty Tree.
Tree NodeBuildTest::build(const QSharedPointer<Node_JSON>& node, const QTransform& parent, float angle)
{
    if (auto* shape = nodeAs<ShapeNode_JSON>(node.data()))
        return Tree(m_parser.BuildShapeElement(*shape, parent, nullptr, angle));
    if (auto* text = nodeAs<TextNode_JSON>(node.data()))
        return Tree(m_parser.BuildTextElement(*text, parent, nullptr));
    if (auto* image = nodeAs<ImageNode_JSON>(node.data()))
        return Tree(m_parser.BuildImageElement(*image, parent, nullptr, angle));
    if (auto* group = nodeAs<GroupNode_JSON>(node.data()))
        return Tree(m_parser.BuildGroupElement(*group, parent, nullptr, angle));
    return Tree();
}

// --- node rules ------------------------------------------------------------------------

void NodeBuildTest::cutTypeTable_data()
{
    // Several codes share one name: 5 and 13 both give "_ct_yw", and 9, 10 and 11 all give
    // "_ct_vav", where the stroke width keeps the three apart (see foilWidthAndColourName). Codes
    // outside the table, such as 0 and 99, become a plain cut.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QString>("dash");
    QTest::newRow("1") << 1 << "_ct_jc" << "";
    QTest::newRow("2") << 2 << "_ct_bw" << "";
    QTest::newRow("3") << 3 << "_ct_ck" << "10 5";
    QTest::newRow("4") << 4 << "_ct_hb" << "";
    QTest::newRow("5") << 5 << "_ct_yw" << "20 10";
    QTest::newRow("6") << 6 << "_ct_ax" << "";
    QTest::newRow("7") << 7 << "_ct_dk" << "";
    QTest::newRow("8") << 8 << "_ct_pc" << "";
    QTest::newRow("9") << 9 << "_ct_vav" << "";
    QTest::newRow("10") << 10 << "_ct_vav" << "";
    QTest::newRow("11") << 11 << "_ct_vav" << "";
    QTest::newRow("12") << 12 << "_ct_yd" << "";
    QTest::newRow("13") << 13 << "_ct_yw" << "20 10";
    QTest::newRow("0 is a plain cut") << 0 << "_ct_jc" << "";
    QTest::newRow("99 is a plain cut") << 99 << "_ct_jc" << "";
}

void NodeBuildTest::cutTypeTable()
{
    QFETCH(int, code);
    QFETCH(QString, ctype);
    QFETCH(QString, dash);
    for (const QSharedPointer<Node_JSON>& node : NodeList{square(0, 0, 10, code), textNode(QStringLiteral("T"))}) {
        // Needed for the text, which textNode creates as a BaseCut. The square already has the
        // code.
        node->cutType = code;
        const Tree element = build(node);
        QVERIFY(element);
        QCOMPARE(attr(element.get(), L"ctype"), ctype);
        QCOMPARE(attr(element.get(), L"stroke-dasharray"), dash);
        // The nodes name no previous cut, so none may be written.
        QCOMPARE(attr(element.get(), L"pre-ctype"), QString());
    }
}

// The pen colour is left empty, so the cut line falls back to black, while the material colour
// gets its "#" and becomes the fill. Fill and line are both fully opaque, unlike pens and foils,
// which have a fill opacity of 0.
void NodeBuildTest::cutLineWithoutPenIsBlackOnTheFill()
{
    auto node = square(0, 0, 10, BaseCut);
    node->materialColor = QStringLiteral("1A2B3C");
    const Tree element = build(node);
    QCOMPARE(attr(element.get(), L"fill"), QStringLiteral("#1A2B3C"));
    QCOMPARE(attr(element.get(), L"ctype"), QStringLiteral("_ct_jc"));
    QCOMPARE(attr(element.get(), L"stroke"), QStringLiteral("#000000"));
    QCOMPARE(attr(element.get(), L"fill-opacity"), QStringLiteral("1"));
    QCOMPARE(attr(element.get(), L"stroke-opacity"), QStringLiteral("1"));
    QCOMPARE(attr(element.get(), L"stroke-width"), QStringLiteral("1"));
    QCOMPARE(attr(element.get(), L"visibility"), QStringLiteral("visible"));
}

void NodeBuildTest::printThenCutOpacitiesFollowThePreviousCut_data()
{
    QTest::addColumn<int>("preCut");
    QTest::addColumn<QString>("preCtype");
    QTest::addColumn<QString>("fillOpacity");
    QTest::addColumn<QString>("strokeOpacity");
    // What was drawn before decides what is shown: after a pen the line stays and the fill goes,
    // after a cut or with no previous cut the fill stays and the line goes. In each row exactly
    // one of the two opacities is 1.
    QTest::newRow("after a pen") << int(PenCut) << "_ct_hb" << "0" << "1";
    QTest::newRow("after a cut") << int(BaseCut) << "_ct_jc" << "1" << "0";
    QTest::newRow("none before") << int(EmptyCut) << "" << "1" << "0";
}

void NodeBuildTest::printThenCutOpacitiesFollowThePreviousCut()
{
    QFETCH(int, preCut);
    QFETCH(QString, preCtype);
    QFETCH(QString, fillOpacity);
    QFETCH(QString, strokeOpacity);
    for (const QSharedPointer<Node_JSON>& node : NodeList{square(0, 0, 10), textNode(QStringLiteral("T"))}) {
        // Overrides the BaseCut both helpers set, so that the shape and the text are held to the
        // same rule.
        node->cutType = PrintThenCut;
        node->preCutType = preCut;
        const Tree element = build(node);
        QCOMPARE(attr(element.get(), L"ctype"), QStringLiteral("_ct_pc"));
        QCOMPARE(attr(element.get(), L"pre-ctype"), preCtype);
        QCOMPARE(attr(element.get(), L"fill-opacity"), fillOpacity);
        QCOMPARE(attr(element.get(), L"stroke-opacity"), strokeOpacity);
    }
}

void NodeBuildTest::materialColourFill_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("fillOpacity");
    // A shape passes a keyword on as it is and puts "#" before bare hex digits, while the text and
    // group rows expect "#" before the keyword too. Without a material, a shape is white and
    // opaque, a text is white with opacity 0, and a group gets neither attribute.
    QTest::newRow("shape keyword") << int(ShapeNode) << "red" << "red" << "1";
    QTest::newRow("shape hex digits") << int(ShapeNode) << "00FF00" << "#00FF00" << "1";
    QTest::newRow("shape with #") << int(ShapeNode) << "#123456" << "#123456" << "1";
    QTest::newRow("shape none") << int(ShapeNode) << "" << "#FFFFFF" << "1";
    QTest::newRow("text keyword") << int(TextNode) << "red" << "#red" << "1";
    QTest::newRow("text none") << int(TextNode) << "" << "#FFFFFF" << "0";
    QTest::newRow("group keyword") << int(GroupNode) << "red" << "#red" << "1";
    QTest::newRow("group none") << int(GroupNode) << "" << "" << "";
}

void NodeBuildTest::materialColourFill()
{
    QFETCH(int, kind);
    QFETCH(QString, material);
    QFETCH(QString, fill);
    QFETCH(QString, fillOpacity);
    QSharedPointer<Node_JSON> node;
    if (kind == ShapeNode)
        node = square(0, 0, 10, SunkenCut);
    else if (kind == TextNode)
        node = textNode(QStringLiteral("T"));
    else
        node = groupOf(MergeNormal, {square(0, 0, 10)});
    // One cut type for all three kinds, so the rows differ just in the kind and the material.
    node->cutType = SunkenCut;
    node->materialColor = material;
    const Tree element = build(node);
    QCOMPARE(attr(element.get(), L"fill"), fill);
    QCOMPARE(attr(element.get(), L"fill-opacity"), fillOpacity);
}

void NodeBuildTest::foilWidthAndColourName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("colourName");
    // The cut type sets the width: 9 gives 3.69, 10 gives 2.84 and 11 gives 1.84. The colour name
    // comes from the foil table, by code and colour. A colour the table lacks, or none at all,
    // leaves the name the node itself carries.
    QTest::newRow("9 gold") << int(FoilTransfer) << "FFD700" << "3.69" << "FB" << "FB gold";
    QTest::newRow("10 silver") << int(FoilTransferMid) << "c0c0c0" << "2.84" << "FN" << "FN silver";
    QTest::newRow("10 unknown colour") << int(FoilTransferMid) << "123456" << "2.84" << "FN" << "Foil by name";
    QTest::newRow("11 no colour") << int(FoilTransferMin) << "" << "1.84" << "FM" << "Foil by name";
}

void NodeBuildTest::foilWidthAndColourName()
{
    QFETCH(int, code);
    QFETCH(QString, colour);
    QFETCH(QString, width);
    QFETCH(QString, style);
    QFETCH(QString, colourName);
    auto node = square(0, 0, 10, code);
    node->foilTransferInfo.color = colour;
    node->foilTransferInfo.code = style;
    node->foilTransferInfo.name = QStringLiteral("Foil by name");
    const Tree element = build(node);
    QCOMPARE(attr(element.get(), L"ctype"), QStringLiteral("_ct_vav"));
    QCOMPARE(attr(element.get(), L"stroke-width"), width);
    // The stroke keeps the node's own spelling: "c0c0c0" gives "#c0c0c0", although the matching
    // table entry is written "#C0C0C0".
    QCOMPARE(attr(element.get(), L"stroke"), colour.isEmpty() ? QStringLiteral("#") : QStringLiteral("#") + colour);
    QCOMPARE(attr(element.get(), L"stroke-opacity"), QStringLiteral("1"));
    QCOMPARE(attr(element.get(), L"fill-opacity"), QStringLiteral("0"));
    QCOMPARE(attr(element.get(), L"ft-style"), style);
    QCOMPARE(attr(element.get(), L"color-name"), colourName);
}

void NodeBuildTest::penColourName_data()
{
    QTest::addColumn<QString>("groupId");
    QTest::addColumn<QString>("penId");
    QTest::addColumn<double>("stroke");
    QTest::addColumn<QString>("colourName");
    QTest::addColumn<QString>("width");
    // The name is found by the two ids and not by the colour: each row draws in FF0000, yet pen 6
    // of group 2 is "Grass". A width of 0.5 is written with two decimals as "0.50", while 0 and 1
    // both give "1".
    QTest::newRow("known pen") << "2" << "6" << 0.5 << "Grass" << "0.50";
    QTest::newRow("width 0 draws 1") << "2" << "5" << 0.0 << "Signal red" << "1";
    QTest::newRow("unknown pen of a known group") << "2" << "9" << 1.0 << "" << "1";
    QTest::newRow("only the first record of a group") << "3" << "2" << 1.0 << "" << "1";
    QTest::newRow("ids that are no numbers") << "two" << "5" << 1.0 << "" << "1";
}

void NodeBuildTest::penColourName()
{
    QFETCH(QString, groupId);
    QFETCH(QString, penId);
    QFETCH(double, stroke);
    QFETCH(QString, colourName);
    QFETCH(QString, width);
    auto node = square(0, 0, 10, PenCut);
    node->penInfo = PenInfo{groupId, penId, QStringLiteral("FF0000"), stroke};
    const Tree element = build(node);
    QCOMPARE(attr(element.get(), L"ctype"), QStringLiteral("_ct_hb"));
    QCOMPARE(attr(element.get(), L"stroke"), QStringLiteral("#FF0000"));
    QCOMPARE(attr(element.get(), L"stroke-width"), width);
    QCOMPARE(attr(element.get(), L"stroke-opacity"), QStringLiteral("1"));
    QCOMPARE(attr(element.get(), L"fill-opacity"), QStringLiteral("0"));
    // Both ids are written as they came, even when they lead to no name, as with the group id
    // "two".
    QCOMPARE(attr(element.get(), L"pen-group-id"), groupId);
    QCOMPARE(attr(element.get(), L"pen-color-id"), penId);
    QCOMPARE(attr(element.get(), L"color-name"), colourName);
}

void NodeBuildTest::angleIsWrappedIntoOneTurn_data()
{
    QTest::addColumn<float>("parentAngle");
    QTest::addColumn<double>("nodeAngle");
    QTest::addColumn<float>("angle");
    // The node's angle is added to the parent's and the sum brought into the range from 0 up to
    // but not including 360: 90 + 300 = 390 gives 30, and -750 needs three turns, -750 + 1080 =
    // 330.
    QTest::newRow("-30") << 0.0f << -30.0 << 330.0f;
    QTest::newRow("90 + 300") << 90.0f << 300.0 << 30.0f;
    QTest::newRow("-360") << 0.0f << -360.0 << 0.0f;
    QTest::newRow("-750") << 0.0f << -750.0 << 330.0f;
    QTest::newRow("720") << 0.0f << 720.0 << 0.0f;
    // Adding a turn to -0.000001 gives a number so close to 360 that a float rounds it to exactly
    // 360, since neighbouring floats there are about 0.00003 apart. The result has to be 0, not
    // 360.
    QTest::newRow("a hair below 0") << 0.0f << -1e-6 << 0.0f;
}

void NodeBuildTest::angleIsWrappedIntoOneTurn()
{
    QFETCH(float, parentAngle);
    QFETCH(double, nodeAngle);
    QFETCH(float, angle);
    auto node = square(0, 0, 10);
    node->angle = nodeAngle;
    const Tree element = build(node, QTransform(), parentAngle);
    const float built = shapeOf(element.get())->GetRotateAngle();
    QVERIFY2(qAbs(built - angle) < 0.001f, qPrintable(QString::number(double(built))));
    // The tolerance above would let 360 minus a hair or a tiny negative angle through near the
    // ends, so the range is checked by itself.
    QVERIFY(built >= 0.0f && built < 360.0f);
    // Minus zero equals zero and passes the range check. It is a likely result for -360, because
    // fmod keeps the sign of its first argument.
    QVERIFY(!std::signbit(built));
}

void NodeBuildTest::lineKinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("kind");
    // The kinds are 1 for a vertical line, 2 for a horizontal one, 3 for other outlines with an
    // open part and 0 for closed ones. The kind belongs to the unturned outline: a horizontal line
    // turned by 90 degrees is still 2. One open part beside a closed one is enough for 3.
    QTest::newRow("vertical line") << "M5,0;L5,10;" << 0.0 << 1;
    QTest::newRow("horizontal line") << "M0,5;L10,5;" << 0.0 << 2;
    QTest::newRow("horizontal line turned upright") << "M0,5;L10,5;" << 90.0 << 2;
    QTest::newRow("open curve") << "M0,0;C10,10 0,5 5,10;" << 0.0 << 3;
    QTest::newRow("closed square") << "M0,0;L10,0;L10,10;L0,10;L0,0;Z;" << 0.0 << 0;
    QTest::newRow("closed and open") << "M0,0;L10,0;L10,10;L0,0;Z;M20,0;L30,5;L20,10;" << 0.0 << 3;
}

void NodeBuildTest::lineKinds()
{
    QFETCH(QString, path);
    QFETCH(double, angle);
    QFETCH(int, kind);
    // The path is replaced below but the centre (5, 5) stays.
    auto node = square(0, 0, 10);
    node->path = path;
    node->angle = angle;
    const Tree element = build(node);
    QCOMPARE(shapeOf(element.get())->GetLineKind(), kind);
}

// The parent's move comes first, then the turn. The line goes to (100,205)-(110,205) and the
// centre to (105,205). A turn by 90 degrees takes an offset (x, y) to (-y, x), so the ends at (-5,
// 0) and (5, 0) land at (105,200) and (105,210).
void NodeBuildTest::shapeOutlineTurnsAboutItsCentre()
{
    auto node = square(0, 0, 10);
    node->path = QStringLiteral("M0,5;L10,5;");
    node->center = QPointF(5, 5);
    node->angle = 90;
    const Tree element = build(node, QTransform::fromTranslate(100, 200));
    const QVector<QPointF> points = outlinePoints(element.get());
    QCOMPARE(points.size(), 2);
    QVERIFY(near(points[0], QPointF(105, 200)));
    QVERIFY(near(points[1], QPointF(105, 210)));
    auto* shape = shapeOf(element.get());
    QCOMPARE(shape->GetRotateAngle(), 90.0f);
    QVERIFY(near(shape->GetRotateCenter(), QPointF(105, 205)));
    // The box is the unturned one: ten wide, no height.
    QCOMPARE(attr(element.get(), L"rect-width"), QStringLiteral("10"));
    QCOMPARE(attr(element.get(), L"rect-height"), QStringLiteral("0"));
}

void NodeBuildTest::resourceLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withGoods");
    for (int kind : {int(ShapeNode), int(TextNode), int(ImageNode)}) {
        const QByteArray name = kind == ShapeNode ? "shape" : kind == TextNode ? "text" : "image";
        // The row names are put together in temporaries, which is fine because newRow keeps its
        // own copy of the name.
        QTest::newRow((name + " with goods").constData()) << kind << true;
        QTest::newRow((name + " without goods").constData()) << kind << false;
    }
}

void NodeBuildTest::resourceLists()
{
    QFETCH(int, kind);
    QFETCH(bool, withGoods);
    const QVector<GoodsInfo> goods = withGoods ? QVector<GoodsInfo>{{QStringLiteral("g1"), 3}} : QVector<GoodsInfo>();
    // Three parents, of which the two with the value 4 are the ones expected in the extra list.
    // "m1" has the value 1 and must stay out of it.
    const QVector<GoodsInfo> parents{{QStringLiteral("m1"), 1}, {QStringLiteral("p1"), 4}, {QStringLiteral("p2"), 4}};
    const QVector<QString> topics{QStringLiteral("spring")};
    QSharedPointer<Node_JSON> node;
    if (kind == ShapeNode) {
        auto shape = square(0, 0, 10);
        shape->goodsInfo = goods;
        shape->parentInfo = parents;
        shape->topicInfo = topics;
        node = shape;
    } else if (kind == TextNode) {
        auto text = textNode(QStringLiteral("T"));
        text->goodsInfo = goods;
        text->parentInfo = parents;
        text->topicInfo = topics;
        node = text;
    } else {
        auto image = QSharedPointer<ImageNode_JSON>::create();
        image->path = QStringLiteral("M0,0;L10,0;L10,10;L0,10;Z;");
        image->goodsInfo = goods;
        image->parentInfo = parents;
        image->topicInfo = topics;
        node = image;
    }
    const Tree element = build(node);
    QVERIFY(element);
    QCOMPARE(element->OwnGoodsList().size(), goods.size());
    QCOMPARE(element->OwnTopicList(), topics);
    // The full parent list is kept in both cases. What the node's own goods change is the extra
    // list, checked next.
    QCOMPARE(element->GetParentGoodsList().size(), 3);
    const QVector<GoodsInfo> projects = element->GetExtraGoodsList();
    // A node with goods of its own lists no projects as extra goods. Without any, the parents with
    // the value 4 take their place, in the order of the parent list.
    if (withGoods) {
        QVERIFY(projects.isEmpty());
    } else {
        QCOMPARE(projects.size(), 2);
        QCOMPARE(projects[0].id, QStringLiteral("p1"));
        QCOMPARE(projects[1].id, QStringLiteral("p2"));
    }
}

// An empty path and one without numbers are no reason to refuse the node: the element is built and
// gets an id, but its "d" stays empty.
void NodeBuildTest::shapeWithoutReadablePathHasNoOutline()
{
    for (const QString& path : {QString(), QStringLiteral("no numbers here")}) {
        auto node = square(0, 0, 10);
        node->path = path;
        const Tree element = build(node);
        QVERIFY(element);
        QCOMPARE(attr(element.get(), L"d"), QString());
        QVERIFY(!attr(element.get(), L"id").isEmpty());
    }
}

// --- texts, images, groups ----------------------------------------------------------------

void NodeBuildTest::textKeepsUntrimmedTextAndSkipsBlank()
{
    // The spaces at both ends must come through in the name, in the text content attribute and in
    // the element's text. Trimming would be visible in any of the three.
    const Tree element = build(textNode(QStringLiteral("  Hello  ")));
    QVERIFY(element);
    QCOMPARE(attr(element.get(), L"name"), QStringLiteral("  Hello  "));
    QCOMPARE(attr(element.get(), L"textcontent"), QStringLiteral("  Hello  "));
    QCOMPARE(q(element->GetText()), QStringLiteral("  Hello  "));
    // The node names no layer, so the element's own id serves. In the project fixture a layer id
    // of the node's own, "layer-7", is kept instead.
    QCOMPARE(attr(element.get(), L"layer-id"), attr(element.get(), L"id"));
    QVERIFY(!shapeOf(element.get())->GetPainterPath().isEmpty());

    // Counted while the first text still lives, so the number can change just through the build
    // below. A blank text has to be turned away without leaving an id behind in the document.
    const int ids = int(m_doc.CountTakenIds());
    QVERIFY(!build(textNode(QStringLiteral(" \t\n "))));
    QCOMPARE(int(m_doc.CountTakenIds()), ids);
}

void NodeBuildTest::textFontAnchorAndStyle_data()
{
    QTest::addColumn<QString>("fontId");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("fontStyle");
    // The alignment codes 0, 1 and 2 give start, middle and end, and the styles 2, 5 and 7 give
    // Bold, MediumItalic and BlackItalic. Unknown codes fall back to start and Regular. With the
    // font id "-1" the node's font name is ignored in favour of the default family.
    QTest::newRow("no font id") << "-1" << 1 << 2 << "Source Han Sans" << "middle" << "Bold";
    QTest::newRow("font id") << "77" << 2 << 7 << "Named" << "end" << "BlackItalic";
    QTest::newRow("unknown codes") << "77" << 7 << 12 << "Named" << "start" << "Regular";
    QTest::newRow("start") << "77" << 0 << 5 << "Named" << "start" << "MediumItalic";
}

void NodeBuildTest::textFontAnchorAndStyle()
{
    QFETCH(QString, fontId);
    QFETCH(int, alignment);
    QFETCH(int, style);
    QFETCH(QString, family);
    QFETCH(QString, anchor);
    QFETCH(QString, fontStyle);
    auto node = textNode(QStringLiteral("Text"));
    node->fontId = fontId;
    node->fontName = QStringLiteral("Named");
    node->textAligment = alignment;
    node->style = style;
    // A negative curvature must keep its sign on the way into the attribute.
    node->curveValue = -40;
    const Tree element = build(node);
    QCOMPARE(attr(element.get(), L"font-family"), family);
    QCOMPARE(attr(element.get(), L"font-name"), fontId == "-1" ? QStringLiteral("思源黑体") : family);
    QCOMPARE(attr(element.get(), L"json-font-id"), fontId);
    QCOMPARE(attr(element.get(), L"text-anchor"), anchor);
    QCOMPARE(attr(element.get(), L"font-style"), fontStyle);
    QCOMPARE(attr(element.get(), L"text-curvature"), QStringLiteral("-40"));
    QCOMPARE(attr(element.get(), L"font-size"), QStringLiteral("20"));
}

void NodeBuildTest::textMatrixFollowsParent_data()
{
    QTest::addColumn<QTransform>("parent");
    QTest::addColumn<QString>("transform");
    // The node's matrix is applied first and the parent's after it, so a parent moved by (5, 5)
    // turns the offset (10, 20) into (15, 25) and leaves the other four numbers alone.
    QTest::newRow("identity parent") << QTransform() << "matrix(0,1,-1,0,10,20)";
    QTest::newRow("moved parent") << QTransform::fromTranslate(5, 5) << "matrix(0,1,-1,0,15,25)";
}

void NodeBuildTest::textMatrixFollowsParent()
{
    QFETCH(QTransform, parent);
    QFETCH(QString, transform);
    auto node = textNode(QStringLiteral("Turned"));
    node->transform = NodeTransform{0, 1, -1, 0, 10, 20};
    const Tree element = build(node, parent);
    QCOMPARE(attr(element.get(), L"transform"), transform);
    // The angle is read from the matrix: (0, 1) is where the x axis points after the transform,
    // which is a quarter turn. Moving the parent doesn't change it.
    QCOMPARE(shapeOf(element.get())->GetRotateAngle(), 90.0f);
}

void NodeBuildTest::groupKindsAndDefaultNames_data()
{
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("elementMergeType");
    QTest::addColumn<QString>("nameKey");
    QTest::addColumn<QString>("fill");
    // Kinds 1 to 7 become "merge" elements that carry the same number as merge type. Kind 0 is a
    // plain "g" and kind 8 a "distort", both with merge type -1. The white default fill goes to
    // kinds 1 to 6, while 0, 7 and 8 get none.
    QTest::newRow("0") << 0 << "g" << -1 << "cut_group" << "";
    QTest::newRow("1") << 1 << "merge" << 1 << "cut_weldResult" << "#FFFFFF";
    QTest::newRow("2") << 2 << "merge" << 2 << "cut_Unify" << "#FFFFFF";
    QTest::newRow("3") << 3 << "merge" << 3 << "cut_subtract" << "#FFFFFF";
    QTest::newRow("4") << 4 << "merge" << 4 << "cut_intersect" << "#FFFFFF";
    QTest::newRow("5") << 5 << "merge" << 5 << "cut_differenceSet" << "#FFFFFF";
    QTest::newRow("6") << 6 << "merge" << 6 << "cut_attach" << "#FFFFFF";
    QTest::newRow("7") << 7 << "merge" << 7 << "cut_Flatten" << "";
    QTest::newRow("8") << 8 << "distort" << -1 << "cut_warp" << "";
}

void NodeBuildTest::groupKindsAndDefaultNames()
{
    QFETCH(int, mergeType);
    QFETCH(QString, tag);
    QFETCH(int, elementMergeType);
    QFETCH(QString, nameKey);
    QFETCH(QString, fill);
    auto node = groupOf(mergeType, {square(0, 0, 10), square(5, 5, 10)});
    // Set for every row, so the checks below also show that the kinds other than 8 leave the two
    // values out.
    node->distortInfo = DistortInfo{2, 30};
    const Tree element = build(node);
    QVERIFY(element);
    QCOMPARE(q(element->GetTagName()), tag);
    QCOMPARE(element->GetMergeType(), elementMergeType);
    // The expected name goes through the same translation as the built one, so the test holds in
    // any language.
    QCOMPARE(attr(element.get(), L"name"), CSVGParse::tr(nameKey.toLatin1().constData()));
    QCOMPARE(attr(element.get(), L"fill"), fill);
    QCOMPARE(element->GetChildCount(), 2);
    QCOMPARE(attr(element.get(), L"distortType"), mergeType == 8 ? QStringLiteral("2") : QString());
    QCOMPARE(attr(element.get(), L"distortValue"), mergeType == 8 ? QStringLiteral("30") : QString());
    QVERIFY(!attr(element.get(), L"id").isEmpty());
    QVERIFY(!attr(element.get(), L"rect-width").isEmpty());

    // A name of the node's own takes the place of the default. The same node is built a second
    // time, which the builder has to allow.
    node->name = QStringLiteral("Mine");
    const Tree named = build(node);
    QCOMPARE(attr(named.get(), L"name"), QStringLiteral("Mine"));
}

void NodeBuildTest::groupWithoutChildrenOrOfUnknownKindYieldsNothing()
{
    // An empty group, and groups whose kinds lie just outside the known range of 0 to 8 at either
    // end.
    QVERIFY(!build(groupOf(MergeNormal, {})));
    QVERIFY(!build(groupOf(9, {square(0, 0, 10)})));
    QVERIFY(!build(groupOf(-1, {square(0, 0, 10)})));
    // Children that all yield nothing leave nothing to group.
    QVERIFY(!build(groupOf(MergeNormal, {textNode(QStringLiteral("  ")), groupOf(MergeNormal, {})})));
    // Blank children are skipped, the rest is kept.
    const Tree kept = build(groupOf(MergeNormal, {textNode(QStringLiteral("  ")), square(0, 0, 10)}));
    QVERIFY(kept);
    QCOMPARE(kept->GetChildCount(), 1);
}

// The outer turn moves the child's centre as well, from (50,50) to (40,40), and its ends to
// (40,30) and (40,50). The child's own 10 degrees then apply about the moved centre. Turning about
// the old centre would put the line somewhere else.
void NodeBuildTest::groupTurnsItsChildren()
{
    auto child = square(0, 0, 10);
    child->path = QStringLiteral("M40,50;L60,50;");
    child->center = QPointF(50, 50);
    child->angle = 10;
    auto group = groupOf(MergeNormal, {child});
    group->center = QPointF(50, 40);
    group->angle = 90;
    const Tree element = build(group);
    QVERIFY(element);
    CSVGElement* built = element->GetChild(0);
    // Turned by 90 about the group's centre, then by 10 about its own.
    const QTransform expected = rotationAbout(QPointF(50, 40), 90);
    const QPointF centre = expected.map(QPointF(50, 50));
    const QTransform own = rotationAbout(centre, 10);
    const QVector<QPointF> points = outlinePoints(built);
    QCOMPARE(points.size(), 2);
    QVERIFY(near(points[0], own.map(expected.map(QPointF(40, 50)))));
    QVERIFY(near(points[1], own.map(expected.map(QPointF(60, 50)))));
    // Angles add up on the way down: the group's 90 and the child's 10. The group itself keeps 90.
    QCOMPARE(shapeOf(built)->GetRotateAngle(), 100.0f);
    QCOMPARE(shapeOf(element.get())->GetRotateAngle(), 90.0f);
    QCOMPARE(attr(element.get(), L"angle"), QStringLiteral("90"));
}

void NodeBuildTest::childShapeDrawsWithTheGroupsPen()
{
    // Has the pen cut but no pen colour, which is what makes it borrow the group's pen. The second
    // square brings a colour of its own and must keep its own pen entirely.
    auto plain = square(0, 0, 10, PenCut);
    auto ownPen = square(20, 0, 10, PenCut);
    ownPen->penInfo = PenInfo{QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("00FF00"), 2.0};
    auto group = groupOf(MergeNormal, {plain, ownPen});
    group->cutType = PenCut;
    group->penInfo = PenInfo{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("FF0000"), 1.5};
    const Tree element = build(group);
    CSVGElement* first = element->GetChild(0);
    // The whole pen is borrowed: ids, colour and width, and the name is found through the borrowed
    // ids.
    QCOMPARE(attr(first, L"pen-group-id"), QStringLiteral("2"));
    QCOMPARE(attr(first, L"pen-color-id"), QStringLiteral("5"));
    QCOMPARE(attr(first, L"stroke"), QStringLiteral("#FF0000"));
    QCOMPARE(attr(first, L"stroke-width"), QStringLiteral("1.50"));
    QCOMPARE(attr(first, L"color-name"), QStringLiteral("Signal red"));
    CSVGElement* second = element->GetChild(1);
    QCOMPARE(attr(second, L"stroke"), QStringLiteral("#00FF00"));
    QCOMPARE(attr(second, L"color-name"), QStringLiteral("Grass"));
    // The loader's node is left as it was.
    QVERIFY(plain->penInfo.color.isEmpty());
}

void NodeBuildTest::attachGroupSpreadsTheFirstCutLeafsStyle()
{
    auto printed = square(0, 0, 10, PrintThenCut);
    printed->materialColor = QStringLiteral("0000FF");
    auto cut = square(20, 0, 10, BaseCut);
    cut->materialColor = QStringLiteral("00FF00");
    cut->penInfo.color = QStringLiteral("0000AA");
    auto embossed = textNode(QStringLiteral("E"));
    embossed->cutType = AmbossingCut;
    auto plainText = textNode(QStringLiteral("P"));
    plainText->cutType = RippleCut;
    auto printedText = textNode(QStringLiteral("Q"));
    printedText->cutType = PrintThenCut;
    printedText->materialColor = QStringLiteral("123456");
    auto pen = square(40, 0, 10, PenCut);
    pen->penInfo.color = QStringLiteral("AA0000");
    const Tree element = build(groupOf(MergeAttach, {printed, cut, embossed, plainText, printedText, pen}));
    QVERIFY(element);
    QCOMPARE(attr(element.get(), L"fill"), QStringLiteral("#00FF00"));
    QCOMPARE(attr(element.get(), L"stroke"), QStringLiteral("#0000AA"));
    QCOMPARE(attr(element.get(), L"stroke-opacity"), QStringLiteral("1"));
    CSVGElement* embossedText = element->GetChild(2);
    QCOMPARE(attr(embossedText, L"fill"), QStringLiteral("#00FF00"));
    QCOMPARE(attr(embossedText, L"stroke-dasharray"), QStringLiteral("20 10"));
    // Only the fill reaches a text of another cut type.
    QCOMPARE(attr(embossedText, L"stroke"), QString());
    QCOMPARE(attr(embossedText, L"stroke-width"), QString());
    CSVGElement* rippleText = element->GetChild(3);
    QCOMPARE(attr(rippleText, L"fill"), QStringLiteral("#00FF00"));
    QCOMPARE(attr(rippleText, L"stroke"), QStringLiteral("#0000AA"));
    QCOMPARE(attr(rippleText, L"stroke-width"), QStringLiteral("1"));
    CSVGElement* printText = element->GetChild(4);
    // A printed text keeps the colour it came with, 123456, and doesn't take the shared one.
    QCOMPARE(attr(printText, L"fill"), QStringLiteral("#123456"));
    // Shapes keep their own style.
    QCOMPARE(attr(element->GetChild(5), L"fill"), QStringLiteral("#FFFFFF"));
    QCOMPARE(attr(element->GetChild(0), L"fill"), QStringLiteral("#0000FF"));
}

// The parent's move by 100 and the node's own matrix go to different places. The "transform"
// attribute holds the node's matrix without the move, while the outline is moved but not passed
// through that matrix: it starts at (100, 0), not at (103, 4) or thereabouts.
void NodeBuildTest::imageIsPrintThenCutAndKeepsItsOwnMatrix()
{
    auto image = QSharedPointer<ImageNode_JSON>::create();
    // Set on purpose to a plain cut: an image comes out as print then cut all the same.
    image->cutType = BaseCut;
    image->name = QStringLiteral("photo");
    image->srcWidth = 40;
    image->srcHeight = 30;
    image->center = QPointF(20, 15);
    image->path = QStringLiteral("M0,0;L40,0;L40,30;L0,30;L0,0;Z;");
    image->transform = NodeTransform{2, 0, 0, 2, 3, 4};
    auto group = groupOf(MergeNormal, {image});
    group->angle = 0;
    const Tree element = build(group, QTransform::fromTranslate(100, 0));
    CSVGElement* built = element->GetChild(0);
    QCOMPARE(q(built->GetTagName()), QStringLiteral("image"));
    QCOMPARE(attr(built, L"ctype"), QStringLiteral("_ct_pc"));
    QCOMPARE(attr(built, L"transform"), QStringLiteral("matrix(2,0,0,2,3,4)"));
    QCOMPARE(attr(built, L"width"), QStringLiteral("40"));
    QCOMPARE(attr(built, L"layer-id"), attr(built, L"id"));
    const QVector<QPointF> points = outlinePoints(built);
    QVERIFY(!points.isEmpty());
    QVERIFY(near(points.first(), QPointF(100, 0)));
}

// --- requests and the document -----------------------------------------------------------------

void NodeBuildTest::projectFixtureBuildsEveryKind()
{
    ProjectJsonInfo header;
    const NodeList nodes = readProject(QStringLiteral("project.json"), &header);
    QCOMPARE(nodes.size(), 4);
    QSignalSpy result(&m_parser, &CSVGParse::sig_parseProjectResult);
    // The parser lives on this thread, so the result signal has been sent by the time the slot
    // returns and the spy can be read without waiting. The two flags pass through unchanged and
    // come back as the third and fourth argument.
    m_parser.slot_parseProject(nodes, header, true, false);
    QCOMPARE(result.count(), 1);
    const auto elements = result.first().at(0).value<QVector<CSVGElement*>>();
    QCOMPARE(result.first().at(1).value<ProjectJsonInfo>().viewStartX, 10);
    QCOMPARE(result.first().at(2).toBool(), true);
    QCOMPARE(result.first().at(3).toBool(), false);
    QCOMPARE(elements.size(), 4);

    CSVGElement* shape = elements[0];
    QCOMPARE(attr(shape, L"fill"), QStringLiteral("#1A2B3C"));
    QCOMPARE(attr(shape, L"layer-id"), QStringLiteral("layer-7"));
    QCOMPARE(attr(shape, L"name"), QStringLiteral("square"));
    QCOMPARE(shapeOf(shape)->GetRotateAngle(), 330.0f);
    QCOMPARE(shape->OwnGoodsList().first().id, QStringLiteral("g1"));
    // The shape has goods of its own, so no project is listed as extra. The text further down has
    // one extra entry.
    QVERIFY(shape->GetExtraGoodsList().isEmpty());

    CSVGElement* text = elements[1];
    QCOMPARE(q(text->GetTagName()), QStringLiteral("text"));
    QCOMPARE(attr(text, L"name"), QStringLiteral(" Hi "));
    QCOMPARE(attr(text, L"ctype"), QStringLiteral("_ct_hb"));
    QCOMPARE(attr(text, L"color-name"), QStringLiteral("Signal red"));
    QCOMPARE(attr(text, L"font-family"), QStringLiteral("Source Han Sans"));
    QCOMPARE(attr(text, L"text-anchor"), QStringLiteral("middle"));
    QCOMPARE(attr(text, L"font-style"), QStringLiteral("Bold"));
    QCOMPARE(text->GetExtraGoodsList().size(), 1);

    QCOMPARE(attr(elements[2], L"ctype"), QStringLiteral("_ct_pc"));
    CSVGElement* group = elements[3];
    QCOMPARE(q(group->GetTagName()), QStringLiteral("merge"));
    QCOMPARE(group->GetMergeType(), 3);
    QCOMPARE(attr(group, L"name"), CSVGParse::tr("cut_subtract"));
    QCOMPARE(attr(group, L"fill"), QStringLiteral("#FFFFFF"));
    QCOMPARE(attr(group->GetChild(1), L"ctype"), QStringLiteral("_ct_ck"));
    // The subtracted outline has the hole.
    const QPainterPath outline = shapeOf(group)->GetPainterPath();
    // (35,35) lies in what is left of the first outline and (50,50) in the part cut away. Checking
    // both tells a real subtraction from one that keeps or loses everything.
    QVERIFY(outline.contains(QPointF(35, 35)));
    QVERIFY(!outline.contains(QPointF(50, 50)));
    for (CSVGElement* element : elements) {
        // The elements arrive without a parent, ready for the receiver to attach. Those with an id
        // can already be found in the document, at every depth of the tree.
        QVERIFY(!element->GetParent());
        for (CSVGElement* e : subtree(element)) {
            if (!e->GetId().empty())
                QCOMPARE(m_doc.GetElementById(e->GetId()), e);
        }
    }
}

// The result has one entry for each node in the same order, so an index means the same in both
// lists. Three sorts of nodes leave a null: one of an unknown type, a null pointer and a blank
// text.
void NodeBuildTest::projectEntryPerNodeWithNullsWhereNothingIsBuilt()
{
    auto unknown = QSharedPointer<Node_JSON>::create();
    unknown->type = 7;
    const NodeList nodes{square(0, 0, 10), unknown, square(20, 0, 10), QSharedPointer<Node_JSON>(),
                         textNode(QStringLiteral("   "))};
    QSignalSpy result(&m_parser, &CSVGParse::sig_parseProjectResult);
    m_parser.slot_parseProject(nodes, ProjectJsonInfo(), false, true);
    const auto elements = result.first().at(0).value<QVector<CSVGElement*>>();
    QCOMPARE(elements.size(), 5);
    QVERIFY(elements[0]);
    QVERIFY(!elements[1]);
    QVERIFY(elements[2]);
    QVERIFY(!elements[3]);
    QVERIFY(!elements[4]);
    QCOMPARE(result.first().at(3).toBool(), true);
}

void NodeBuildTest::phraseHoldsItsShapesWithRegisteredIds()
{
    const NodeList nodes = readPhrase(QStringLiteral("phrase-two-shapes.json"));
    QCOMPARE(nodes.size(), 2);
    QSignalSpy result(&m_parser, &CSVGParse::sig_parsePhraseResult);
    m_parser.slot_parsePhrase(nodes);
    QCOMPARE(result.count(), 1);
    auto* group = result.first().at(0).value<CSVGElement*>();
    QVERIFY(group);
    QCOMPARE(q(group->GetTagName()), QStringLiteral("g"));
    // The group is a mere container for the phrase's shapes: no id, no name, no style.
    QVERIFY(group->GetAttributes().empty());
    QCOMPARE(group->GetChildCount(), 2);
    QCOMPARE(attr(group->GetChild(0), L"name"), QStringLiteral("left"));
    QCOMPARE(attr(group->GetChild(1), L"ctype"), QStringLiteral("_ct_bw"));
    for (CSVGElement* child : group->GetChildren()) {
        QCOMPARE(q(child->GetTagName()), QStringLiteral("path"));
        QCOMPARE(child->GetParent(), group);
        QCOMPARE(m_doc.GetElementById(child->GetId()), child);
        // The id that readPhrase gave the reader arrives at each shape.
        QCOMPARE(child->GetParentGoodsList().first().id, QStringLiteral("m1"));
    }
}

void NodeBuildTest::phraseOfOneShapeAddsTheBareShape()
{
    // Uses a document of its own, so the undo count and the children start out untouched by other
    // tests.
    CSVGDocument doc;
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    emit doc.sig_parsePhrase(readPhrase(QStringLiteral("phrase-one-shape.json")));
    // wait() looks for a signal that arrives after it is called. The document's answer comes
    // through the event loop, unlike that of the test's own parser, and five seconds is the most
    // the test waits.
    QVERIFY(added.wait(5000));
    CSVGElement* root = doc.GetSvgRoot();
    // The one shape hangs directly under the root as a "path": no group is left around it.
    QCOMPARE(root->GetShapeChildCount(), 1);
    CSVGElement* shape = root->GetChild(root->GetChildCount() - 1);
    QCOMPARE(q(shape->GetTagName()), QStringLiteral("path"));
    QCOMPARE(attr(shape, L"name"), QStringLiteral("leaf"));
    QCOMPARE(doc.GetElementById(shape->GetId()), shape);
    // Adding the phrase is a single step, and undoing it takes the shape out again.
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(root->GetShapeChildCount(), 0);
}

void NodeBuildTest::defaultProjectAddsNoUndoStep_data()
{
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<int>("undoSteps");
    // A default project is there from the start and must not be undoable, while one added later is
    // one step as a whole, not one for each of its four elements.
    QTest::newRow("default project") << true << 0;
    QTest::newRow("added project") << false << 1;
}

void NodeBuildTest::defaultProjectAddsNoUndoStep()
{
    QFETCH(bool, isDefault);
    QFETCH(int, undoSteps);
    CSVGDocument doc;
    ProjectJsonInfo header;
    const NodeList nodes = readProject(QStringLiteral("project.json"), &header);
    QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
    emit doc.sig_parseProject(nodes, header, true, isDefault);
    QVERIFY(loaded.wait(5000));
    // The same for both rows: the flag changes the undo history, not what is added.
    QCOMPARE(doc.GetSvgRoot()->GetShapeChildCount(), 4);
    QCOMPARE(doc.GetUndoManager()->count(), undoSteps);
    for (CSVGElement* element : subtree(doc.GetSvgRoot())) {
        // The root is left out, as the check is about the elements the project brought in.
        if (!element->GetId().empty() && element != doc.GetSvgRoot())
            QCOMPARE(doc.GetElementById(element->GetId()), element);
    }
}

void NodeBuildTest::materialSizeLimitByKind_data()
{
    QTest::addColumn<int>("materialType");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    // The rectangle of 600 by 150 is scaled down to a width of 300 for pictures and shapes, and
    // its height by the same half to 75. A user's SVG keeps its size.
    QTest::newRow("picture material") << int(MaterialImage) << "300" << "75";
    QTest::newRow("shape material") << int(MaterialShape) << "300" << "75";
    QTest::newRow("user SVG") << int(MaterialUserSvg) << "600" << "150";
}

void NodeBuildTest::materialSizeLimitByKind()
{
    QFETCH(int, materialType);
    QFETCH(QString, width);
    QFETCH(QString, height);
    CSVGDocument doc;
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    // Loading answers through the event loop, so the size is read after the add signal.
    doc.LoadSVGBuff(L"<svg xmlns='http://www.w3.org/2000/svg'><rect width='600' height='150'/></svg>", QString(), {},
                    {}, MaterialType(materialType), 0);
    QVERIFY(added.wait(5000));
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* element = root->GetChild(root->GetChildCount() - 1);
    QCOMPARE(attr(element, L"rect-width"), width);
    QCOMPARE(attr(element, L"rect-height"), height);
}

// The two tspans lie at different heights and so count as two lines. They become plain text with a
// line break after each, the last one included, and no tspan remains below the element.
void NodeBuildTest::materialTextLinesAreFlattened()
{
    CSVGDocument doc;
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    doc.LoadSVGBuff(L"<svg xmlns='http://www.w3.org/2000/svg'><text font-size='20'><tspan x='0' y='20'>A</tspan>"
                    L"<tspan x='0' y='40'>B</tspan></text></svg>",
                    QString(), {}, {}, MaterialFont, 0);
    QVERIFY(added.wait(5000));
    CSVGElement* root = doc.GetSvgRoot();
    auto* text = dynamic_cast<CSVGElementText*>(root->GetChild(root->GetChildCount() - 1));
    QVERIFY(text);
    QVERIFY(!text->HasTspanChild());
    QCOMPARE(q(text->GetText()), QStringLiteral("A\nB\n"));
}

// --- refused input ---------------------------------------------------------------------------------

void NodeBuildTest::nodesWithNumbersThatAreNotFiniteAreRefused_data()
{
    QTest::addColumn<QSharedPointer<Node_JSON>>("node");
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    auto centre = square(0, 0, 10);
    centre->center = QPointF(nan, 0);
    // The column is declared with the base pointer and QTest checks the type of each value, so the
    // derived pointers are converted before they are added.
    QTest::newRow("shape centre") << QSharedPointer<Node_JSON>(centre);
    auto angle = square(0, 0, 10);
    angle->angle = inf;
    QTest::newRow("shape angle") << QSharedPointer<Node_JSON>(angle);
    auto pen = square(0, 0, 10, PenCut);
    pen->penInfo = PenInfo{QString(), QString(), QStringLiteral("FF0000"), nan};
    QTest::newRow("pen width") << QSharedPointer<Node_JSON>(pen);
    auto size = textNode(QStringLiteral("T"));
    size->fontSize = inf;
    QTest::newRow("font size") << QSharedPointer<Node_JSON>(size);
    auto matrix = textNode(QStringLiteral("T"));
    // A finite double, but far beyond the largest float of about 3.4e38, so it would turn infinite
    // when narrowed. It has to be refused like a true infinity.
    matrix->transform.dx = 1e300;
    QTest::newRow("text matrix beyond a float") << QSharedPointer<Node_JSON>(matrix);
    auto image = QSharedPointer<ImageNode_JSON>::create();
    image->srcWidth = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("image width") << QSharedPointer<Node_JSON>(image);
    auto group = groupOf(MergeNormal, {square(0, 0, 10)});
    group->angle = nan;
    QTest::newRow("group angle") << QSharedPointer<Node_JSON>(group);
    // One character over the limit. This row is about length, not numbers, but the refusal is the
    // same.
    auto huge = textNode(QString(int(kMaxSvgTypedTextLength) + 1, QLatin1Char('x')));
    QTest::newRow("text too long") << QSharedPointer<Node_JSON>(huge);
}

void NodeBuildTest::nodesWithNumbersThatAreNotFiniteAreRefused()
{
    QFETCH(QSharedPointer<Node_JSON>, node);
    const WarningCount warnings;
    QVERIFY(!build(node));
    // Exactly one warning for one refused node, read before the second build adds its own.
    QCOMPARE(warnings.count(), 1);
    // Inside a group the rest is still built.
    const Tree group = build(groupOf(MergeNormal, {node, square(0, 0, 10)}));
    QVERIFY(group);
    QCOMPARE(group->GetChildCount(), 1);
}

void NodeBuildTest::deepAndCyclicGroupsEnd()
{
    QSharedPointer<Node_JSON> deep = square(0, 0, 10);
    // Forty levels more than allowed. The square is never reached, so the innermost group that is
    // still looked at has no children and yields nothing, and so does each group around it.
    for (int i = 0; i < kMaxNodeNesting + 40; ++i)
        deep = groupOf(MergeNormal, {deep});
    {
        const WarningCount warnings;
        QVERIFY(!build(deep));
        QVERIFY(warnings.count() >= 1);
    }
    QSharedPointer<Node_JSON> allowed = square(0, 0, 10);
    // Exactly as many groups as allowed around the square. This pins the bound from the other
    // side: the leaf must still come through.
    for (int i = 0; i < kMaxNodeNesting; ++i)
        allowed = groupOf(MergeNormal, {allowed});
    const Tree kept = build(allowed);
    QVERIFY(kept);
    QCOMPARE(kept->GetShapeLeavesNoMerges().size(), 1);

    // A group holding itself twice: every path through it ends at the bound.
    auto cycle = groupOf(MergeNormal, {});
    // With two references at each level the number of paths doubles from one level to the next, so
    // the nesting bound alone would leave far too many nodes to visit. The node budget set below
    // keeps the total small.
    cycle->children = {cycle, cycle};
    m_parser.SetMaxBuiltNodes(5000);
    QSignalSpy result(&m_parser, &CSVGParse::sig_parseProjectResult);
    {
        // Here just to keep the warnings out of the output. Their number is not checked.
        const WarningCount warnings;
        m_parser.slot_parseProject({cycle}, ProjectJsonInfo(), false, false);
    }
    // Put back before the checks, since the parser is shared and a failing check would leave the
    // low bound to the tests that follow.
    m_parser.SetMaxBuiltNodes(kMaxSvgElements);
    // Shared pointers that form a ring never reach a count of zero. Emptying the list lets the
    // node be freed.
    cycle->children.clear();
    QCOMPARE(result.count(), 1);
    QVERIFY(!result.first().at(0).value<QVector<CSVGElement*>>().first());
}

void NodeBuildTest::oneRequestBuildsAtMostItsBound()
{
    NodeList nodes;
    for (int i = 0; i < 8; ++i)
        nodes.append(square(i * 20, 0, 10));
    // Eight squares against a budget of five: the first request builds five and leaves three
    // nulls. The three refusals together give one warning, and the second request, with three
    // squares, gives none.
    m_parser.SetMaxBuiltNodes(5);
    QSignalSpy result(&m_parser, &CSVGParse::sig_parseProjectResult);
    const WarningCount warnings;
    m_parser.slot_parseProject(nodes, ProjectJsonInfo(), false, false);
    // The next request has its own budget.
    m_parser.slot_parseProject(nodes.mid(0, 3), ProjectJsonInfo(), false, false);
    m_parser.SetMaxBuiltNodes(kMaxSvgElements);
    const auto first = result.at(0).at(0).value<QVector<CSVGElement*>>();
    // The list keeps its full length even after the budget is used up.
    QCOMPARE(first.size(), 8);
    QCOMPARE(int(std::count(first.begin(), first.end(), nullptr)), 3);
    QCOMPARE(warnings.count(), 1);
    const auto second = result.at(1).at(0).value<QVector<CSVGElement*>>();
    QCOMPARE(int(std::count(second.begin(), second.end(), nullptr)), 0);
}

// The moc file is included here because the class with Q_OBJECT is defined in this .cpp file.
// Member functions may still be defined below it.
FERROW_TEST_MAIN(NodeBuildTest)
#include "tst_svgnodebuild.moc"

void NodeBuildTest::refusedNodesAreToldOncePerRequest_data()
{
    QTest::addColumn<NodeList>("nodes");
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<int>("told");

    auto far = square(0, 0, 10);
    // Finite as doubles but beyond the range of a float, for the centre as for the font size
    // below.
    far->center = QPointF(1e308, -1e308);
    auto wide = textNode(QStringLiteral("T"));
    wide->fontSize = 1e308;
    QTest::newRow("all built") << NodeList{square(0, 0, 10), square(20, 0, 10)} << false << 0;
    // Two of the three nodes are refused, yet the user is told once. The next row shows that a
    // refusal inside a group counts as well, although the group itself is built.
    QTest::newRow("values of 1e308") << NodeList{far, square(0, 0, 10), wide} << false << 1;
    QTest::newRow("inside a group") << NodeList{groupOf(MergeNormal, {far, square(0, 0, 10)})} << false << 1;
    QTest::newRow("phrase") << NodeList{far, square(0, 0, 10)} << true << 1;
}

void NodeBuildTest::refusedNodesAreToldOncePerRequest()
{
    QFETCH(NodeList, nodes);
    QFETCH(bool, phrase);
    QFETCH(int, told);
    // This counts the message meant for the user, which is separate from the warnings in the log.
    QSignalSpy warned(&m_parser, &CSVGParse::sig_showWarnContent);
    {
        // Keeps the expected log warnings out of the output while the request runs.
        const WarningCount warnings;
        if (phrase)
            m_parser.slot_parsePhrase(nodes);
        else
            m_parser.slot_parseProject(nodes, ProjectJsonInfo(), false, true);
    }
    QCOMPARE(warned.count(), told);
    // the next request starts a fresh count
    m_parser.slot_parseProject({square(0, 0, 10)}, ProjectJsonInfo(), false, true);
    QCOMPARE(warned.count(), told);
}
