// The node records' JSON writers, the two documents and the cipher of the
// outline values, checked against OpenSSL's EVP interface as an oracle of
// its own.

#include "testmain.h"

#include "fileutil.h"
#include "klkeysettings.h"
#include "nodejson.h"
#include "projectjsonreader.h"
#include "projectjsonwriter.h"
#include "opensslaes.h"
#include "projectpathcipher.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {

// Key and IV the cipher tests hand to evp(). They pass only while the code under test uses this
// same pair when no settings file exists, so a change to the default pair has to be made here too.
const QByteArray kDefaultKey("rvbq4ohelsw9ua#t");
const QByteArray kDefaultIv("4738205619472630");

// The value under a "/"-separated key path, undefined when a step is missing.
QJsonValue at(const QJsonObject& object, const QString& path)
{
    // Walks one object level per step: for "shapeInfo/center" it takes "shapeInfo" first, then
    // "center" inside it. Arrays are not entered, so a path has to stop at an array. A key holding
    // JSON null still counts as found, because only a missing step gives undefined.
    QJsonValue value = object;
    for (const QString& step : path.split(QLatin1Char('/'))) {
        if (!value.isObject() || !value.toObject().contains(step))
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(step);
    }
    return value;
}

// Builds a record that keeps its defaults except for the codes given, then calls the writer of its
// kind. mergeType has an effect only for a group, and inGroup only for the other three kinds. Any
// kind not named here falls through to the group, which the caller notices by comparing "type"
// with the requested kind.
QJsonObject write(const QString& kind, int cutType, int preCutType, int mergeType, bool inGroup)
{
    if (kind == "Shape") {
        ShapeNode_JSON node;
        node.cutType = cutType;
        node.preCutType = preCutType;
        return node.ShapeToJson(inGroup);
    }
    if (kind == "Text") {
        TextNode_JSON node;
        node.cutType = cutType;
        node.preCutType = preCutType;
        return node.TextToJson(inGroup);
    }
    if (kind == "Image") {
        ImageNode_JSON node;
        node.cutType = cutType;
        node.preCutType = preCutType;
        return node.ImageToJson(inGroup);
    }
    GroupNode_JSON node;
    node.cutType = cutType;
    node.preCutType = preCutType;
    node.mergeType = mergeType;
    return node.GroupToJson();
}

// A chain of depth groups with one shape at the bottom.
QSharedPointer<Node_JSON> nestedGroups(int depth)
{
    // The chain is built from the inside out: each pass wraps what exists so far in a new group,
    // and the last group made is the one returned. A depth of 0 returns the bare shape.
    auto shape = QSharedPointer<ShapeNode_JSON>::create();
    shape->name = QStringLiteral("bottom");
    QSharedPointer<Node_JSON> inner = shape;
    for (int i = 0; i < depth; ++i) {
        auto group = QSharedPointer<GroupNode_JSON>::create();
        group->children.append(inner);
        inner = group;
    }
    return inner;
}

} // namespace

// Qt Test finds the private slots through the meta-object, which is why the class needs Q_OBJECT
// and the .moc include at the end of the file. A slot named like a test plus "_data" fills the
// table for that test, which then runs once per row.
class TestProjectJsonWriter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void writesKeysByKindAndCode_data();
    void writesKeysByKindAndCode();
    void writesTableNames_data();
    void writesTableNames();
    void writesNestedValues();
    void keepsAiStyleArrays_data();
    void keepsAiStyleArrays();
    void writesGroupsOfAnyDepth_data();
    void writesGroupsOfAnyDepth();
    void writesDocuments();
    void enciphersPathsForOpenSsl_data();
    void enciphersPathsForOpenSsl();
    void deciphersOpenSslPaths_data();
    void deciphersOpenSslPaths();
    void refusesPathsThatDoNotDecipher_data();
    void refusesPathsThatDoNotDecipher();
    void takesKeyFromSettings();
};

void TestProjectJsonWriter::init()
{
    // Runs before each test and each data row, so all of them start from the default key.
    // takesKeyFromSettings() leaves its function at the first failed check, before its own
    // removal, and without this line its key would then spoil the cipher tests that follow. A
    // missing file only makes remove() return false, which is ignored.
    QFile::remove(KLKeySettings::filePath());
}

void TestProjectJsonWriter::writesKeysByKindAndCode_data()
{
    // The values streamed into a row have to follow the order and types of these columns.
    // "present" and "absent" hold key paths as at() reads them, and a row lists only the keys its
    // case is about, so an unlisted key is not checked.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("cutType");
    QTest::addColumn<int>("preCutType");
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<bool>("inGroup");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Key names are compared literally, so spellings such as "visable" are part of the format and
    // must match the writer exactly.
    const QStringList shapeKeys{"type", "name", "cutType", "visable", "materialColor", "id",
                                "shapeInfo/center", "shapeInfo/goodsInfo", "shapeInfo/parentInfo",
                                "shapeInfo/angle", "shapeInfo/path", "aiStyleInfoList"};
    QTest::newRow("shape, base cut") << "Shape" << 1 << 0 << 0 << false << shapeKeys
                                     << QStringList{"preCutType", "penInfo", "foilTransferInfo", "shapeInfo/topicInfo"};
    // A shape writes "cutType" even for code 0, whereas "preCutType" is left out when its code is
    // 0. The group rows further down differ: there a zero cutType is left out as well.
    QTest::newRow("shape, no cut still writes cutType") << "Shape" << 0 << 0 << 0 << false << QStringList{"cutType"}
                                                        << QStringList{"preCutType"};
    QTest::newRow("shape, pen") << "Shape" << 4 << 0 << 0 << false << QStringList{"penInfo"}
                                << QStringList{"foilTransferInfo"};
    QTest::newRow("shape, print-then-cut") << "Shape" << 8 << 0 << 0 << false << QStringList{}
                                           << QStringList{"penInfo", "preCutType"};
    // Code 8 alone does not bring in "penInfo"; a preCutType of 4 does. The next row keeps 8 but
    // sets preCutType to 1, which leaves "preCutType" in place and drops "penInfo" again.
    QTest::newRow("shape, print-then-cut from pen") << "Shape" << 8 << 4 << 0 << true
                                                    << QStringList{"penInfo", "preCutType"} << QStringList{};
    QTest::newRow("shape, print-then-cut from base") << "Shape" << 8 << 1 << 0 << true << QStringList{"preCutType"}
                                                     << QStringList{"penInfo"};
    // Foil data belongs to the codes 9, 10 and 11. The guide row with 12 checks the end of that
    // range.
    QTest::newRow("shape, foil") << "Shape" << 9 << 0 << 0 << false << QStringList{"foilTransferInfo"}
                                 << QStringList{"penInfo"};
    QTest::newRow("shape, foil mid") << "Shape" << 10 << 0 << 0 << false << QStringList{"foilTransferInfo"}
                                     << QStringList{};
    QTest::newRow("shape, foil min") << "Shape" << 11 << 0 << 0 << false << QStringList{"foilTransferInfo"}
                                     << QStringList{};
    QTest::newRow("shape, guide") << "Shape" << 12 << 0 << 0 << false << QStringList{}
                                  << QStringList{"foilTransferInfo", "penInfo"};
    QTest::newRow("shape, scoring") << "Shape" << 13 << 0 << 0 << false << QStringList{}
                                    << QStringList{"foilTransferInfo", "penInfo"};
    // A shape writes "parentInfo" in both positions: it is also in shapeKeys, which is checked
    // with inGroup false. Text and image write it only inside a group, as their rows show.
    QTest::newRow("shape in a group") << "Shape" << 1 << 0 << 0 << true << QStringList{"shapeInfo/parentInfo"}
                                      << QStringList{};

    QTest::newRow("text at the top") << "Text" << 1 << 0 << 0 << false
                                     << QStringList{"type", "name", "cutType", "visable", "materialColor",
                                                    "textInfo/goodsInfo", "textInfo/topicInfo", "textInfo/transform",
                                                    "textInfo/textAligment", "textInfo/style", "textInfo/kerning",
                                                    "textInfo/leading", "textInfo/fontId", "textInfo/fontSize",
                                                    "textInfo/text", "textInfo/fontName", "textInfo/updateTime",
                                                    "textInfo/curveValue"}
                                     << QStringList{"textInfo/parentInfo", "id", "aiStyleInfoList", "preCutType"};
    QTest::newRow("text in a group") << "Text" << 1 << 0 << 0 << true << QStringList{"textInfo/parentInfo"}
                                     << QStringList{};
    QTest::newRow("text, pen") << "Text" << 4 << 0 << 0 << false << QStringList{"penInfo"} << QStringList{};
    QTest::newRow("text, foil, pre-cut") << "Text" << 9 << 2 << 0 << true
                                         << QStringList{"foilTransferInfo", "preCutType"} << QStringList{"penInfo"};

    // Both codes are 4 on purpose: the same values would give a shape "penInfo" and "preCutType",
    // while an image writes neither. The following row does the same with code 9 and the foil
    // data.
    QTest::newRow("image at the top")
        << "Image" << 4 << 4 << 0 << false
        << QStringList{"type", "name", "cutType", "visable", "imageInfo/center", "imageInfo/angle", "imageInfo/path",
                       "imageInfo/goodsInfo", "imageInfo/transform", "imageInfo/srcImage", "imageInfo/srcWidth",
                       "imageInfo/srcHeight", "aiStyleInfoList"}
        << QStringList{"preCutType", "materialColor", "id", "penInfo", "foilTransferInfo", "imageInfo/parentInfo",
                       "imageInfo/topicInfo"};
    QTest::newRow("image in a group, foil") << "Image" << 9 << 0 << 0 << true << QStringList{"imageInfo/parentInfo"}
                                            << QStringList{"foilTransferInfo"};

    const QStringList groupKeys{"type", "name", "visable", "materialColor", "groupInfo/center", "groupInfo/angle",
                                "groupInfo/mergeType", "groupInfo/contents"};
    QTest::newRow("group, no cut") << "Group" << 0 << 0 << 0 << false << groupKeys
                                   << QStringList{"cutType", "preCutType", "distortInfo", "penInfo", "id"};
    QTest::newRow("weld group with a cut") << "Group" << 1 << 0 << 1 << false << QStringList{"cutType"}
                                           << QStringList{"distortInfo"};
    // Only mergeType 8 brings "distortInfo". The row after it uses 7, the code just below, to pin
    // that limit, and also shows that a group writes "preCutType" while its cutType is 0.
    QTest::newRow("distort group") << "Group" << 0 << 0 << 8 << false << QStringList{"distortInfo"}
                                   << QStringList{"cutType"};
    QTest::newRow("group with pre-cut type") << "Group" << 0 << 5 << 7 << true << QStringList{"preCutType"}
                                             << QStringList{"distortInfo"};
    QTest::newRow("pen group") << "Group" << 4 << 0 << 1 << false << QStringList{"penInfo", "cutType"}
                               << QStringList{};
    QTest::newRow("foil group") << "Group" << 11 << 0 << 1 << false << QStringList{"foilTransferInfo"}
                                << QStringList{"penInfo"};
}

void TestProjectJsonWriter::writesKeysByKindAndCode()
{
    QFETCH(QString, kind);
    QFETCH(int, cutType);
    QFETCH(int, preCutType);
    QFETCH(int, mergeType);
    QFETCH(bool, inGroup);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const QJsonObject object = write(kind, cutType, preCutType, mergeType, inGroup);
    // Comparing the kind first makes a wrong or mistyped kind fail here, rather than as a puzzling
    // list of missing keys.
    QCOMPARE(object.value("type").toString(), kind);
    for (const QString& key : present)
        QVERIFY2(!at(object, key).isUndefined(), qPrintable("missing " + key));
    for (const QString& key : absent)
        QVERIFY2(at(object, key).isUndefined(), qPrintable("unexpected " + key));
}

void TestProjectJsonWriter::writesTableNames_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");

    // The position in each array is the code, so cuts[4] is the name expected for code 4. The
    // order must not change, and the names are matched letter by letter, including spellings such
    // as "Diffrence" and "Ambossing". The loop bounds are written out by hand and have to grow
    // with the arrays.
    const char* cuts[] = {"EmptyCut", "Base", "Ripple", "Hole", "Pen", "Ambossing", "Sunken", "Sculpture",
                          "PrintThenCut", "FoilTransfer", "FoilTransferMid", "FoilTransferMin", "Guide", "Scoring"};
    for (int code = 0; code < 14; ++code)
        QTest::addRow("cut %d", code) << "cutType" << code << cuts[code];
    // A code past the end of a table has to give an empty name, not a missing key or a read
    // outside the table. 14 is the first code after the 14 cut names, and -1 in the next row
    // covers the lower end.
    QTest::newRow("cut outside the table") << "cutType" << 14 << "";
    QTest::newRow("negative cut") << "cutType" << -1 << "";

    const char* merges[] = {"Normal", "Weld", "Unite", "Subtract", "Intersect", "Diffrence", "Attach", "Flatten",
                            "Distort"};
    for (int code = 0; code < 9; ++code)
        QTest::addRow("merge %d", code) << "groupInfo/mergeType" << code << merges[code];
    QTest::newRow("merge outside the table") << "groupInfo/mergeType" << 9 << "";

    const char* aligns[] = {"Left", "Center", "Right"};
    for (int code = 0; code < 3; ++code)
        QTest::addRow("alignment %d", code) << "textInfo/textAligment" << code << aligns[code];
    QTest::newRow("alignment outside the table") << "textInfo/textAligment" << 3 << "";

    const char* styles[] = {"Regular", "Italic", "Bold", "Medium", "Black", "MediumItalic", "BoldItalic",
                            "BlackItalic"};
    for (int code = 0; code < 8; ++code)
        QTest::addRow("style %d", code) << "textInfo/style" << code << styles[code];
    QTest::newRow("style outside the table") << "textInfo/style" << 8 << "";
    // "preCutType" draws on the same names as "cutType": 5 gives "Ambossing", the entry at
    // position 5 of the cut names above.
    QTest::newRow("pre-cut name") << "preCutType" << 5 << "Ambossing";
}

void TestProjectJsonWriter::writesTableNames()
{
    QFETCH(QString, field);
    QFETCH(int, code);
    QFETCH(QString, name);

    QJsonObject object;
    if (field == "cutType") {
        ShapeNode_JSON node;
        node.cutType = code;
        object = node.ShapeToJson(false);
    } else if (field == "preCutType") {
        ShapeNode_JSON node;
        node.preCutType = code;
        object = node.ShapeToJson(false);
    } else if (field == "groupInfo/mergeType") {
        GroupNode_JSON node;
        node.mergeType = code;
        object = node.GroupToJson();
    } else {
        // Serves both text fields. The one the row does not name stays at 0, so an out-of-range
        // code reaches only the field under test.
        TextNode_JSON node;
        node.textAligment = field.endsWith("textAligment") ? code : 0;
        node.style = field.endsWith("style") ? code : 0;
        object = node.TextToJson(false);
    }
    const QJsonValue value = at(object, field);
    // Needed for the rows that expect an empty name: toString() on an undefined value also returns
    // an empty string, so a missing key would pass the comparison below without this check.
    QVERIFY(value.isString());
    QCOMPARE(value.toString(), name);
}

void TestProjectJsonWriter::writesNestedValues()
{
    auto group = QSharedPointer<GroupNode_JSON>::create();
    group->name = "g";
    group->mergeType = MergeDistort;
    group->distortInfo = {3, -7};
    group->center = QPointF(1.5, -2.5);
    // Going through float gives the value a single-precision source would hold, about 12.30000019,
    // so the checks below can tell whether the writer passes the double on unrounded.
    group->angle = double(12.3f);
    group->cutType = PenCut;
    // The order of the members is group id, pen id, colour, stroke. The expected object further
    // down maps "pg" to "groupId" and "pc" to "penId", so swapping the first two would show up
    // there.
    group->penInfo = {"pg", "pc", "00ff00", double(0.65f)};

    auto shape = QSharedPointer<ShapeNode_JSON>::create();
    shape->cutType = FoilTransferMid;
    // The first member has no key in the expected JSON. The others go, in order, to
    // "foilTransferId", "color", "stroke", "type" and "name".
    shape->foilTransferInfo = {"never written", "12", "ffaa00", double(1.3f), "FN", "Gold"};
    shape->goodsInfo = {{"a", 1}, {"b", 2}};
    shape->parentInfo = {{"p", 4}};
    shape->topicInfo = {"not written"};
    shape->id = "layer7";
    group->children.append(shape);

    auto text = QSharedPointer<TextNode_JSON>::create();
    text->text = QString::fromUtf8("引号 \"quoted\"");
    text->fontId = "123";
    text->fontSize = 36;
    text->transform = {1, 0.5, -0.5, 1, 10, 20};
    text->topicInfo = {"t1", "t2"};
    text->curveValue = -12;
    group->children.append(text);

    auto image = QSharedPointer<ImageNode_JSON>::create();
    image->srcImage = "data:image/png;base64,AAAA";
    image->srcWidth = 1.3f;
    image->srcHeight = 100.0f;
    group->children.append(image);

    // A record of no kind is left out of "contents".
    group->children.append(QSharedPointer<Node_JSON>::create());

    const QJsonObject object = group->GroupToJson();
    QCOMPARE(at(object, "distortInfo/distortType").toInt(), 3);
    QCOMPARE(at(object, "distortInfo/distortValue").toInt(), -7);
    QCOMPARE(at(object, "groupInfo/center/x").toDouble(), 1.5);
    QCOMPARE(at(object, "groupInfo/center/y").toDouble(), -2.5);
    QCOMPARE(at(object, "groupInfo/angle").toDouble(), double(12.3f));
    // The extra parentheses around the expected object are required: without them the preprocessor
    // would take the commas inside the braces as separators of macro arguments. Comparing whole
    // objects also fails on any additional key, which single lookups would not notice.
    QCOMPARE(at(object, "penInfo").toObject(),
             (QJsonObject{{"penId", "pc"}, {"groupId", "pg"}, {"color", "00ff00"}, {"stroke", double(0.65f)}}));

    const QJsonArray contents = at(object, "groupInfo/contents").toArray();
    // Four children were appended and three are expected. The elements are then read by position,
    // so this also fixes that the written ones keep their order: shape, text, image.
    QCOMPARE(contents.size(), 3);
    const QJsonObject s = contents.at(0).toObject();
    QCOMPARE(s.value("foilTransferInfo").toObject(),
             (QJsonObject{{"foilTransferId", "12"}, {"name", "Gold"}, {"color", "ffaa00"},
                          {"stroke", double(1.3f)}, {"type", "FN"}}));
    QCOMPARE(at(s, "shapeInfo/goodsInfo").toArray(),
             (QJsonArray{QJsonObject{{"id", "a"}, {"type", 1}}, QJsonObject{{"id", "b"}, {"type", 2}}}));
    QCOMPARE(at(s, "shapeInfo/parentInfo").toArray(), (QJsonArray{QJsonObject{{"id", "p"}, {"type", 4}}}));
    QCOMPARE(s.value("id").toString(), QString("layer7"));

    const QJsonObject t = contents.at(1).toObject();
    QCOMPARE(at(t, "textInfo/text").toString(), QString::fromUtf8("引号 \"quoted\""));
    QCOMPARE(at(t, "textInfo/topicInfo").toArray(), (QJsonArray{"t1", "t2"}));
    // Shows how the six numbers of the transform are named: the first four are m11, m12, m21 and
    // m22 row by row, the last two are the offsets dx and dy.
    QCOMPARE(at(t, "textInfo/transform").toObject(),
             (QJsonObject{{"m11", 1}, {"m12", 0.5}, {"m21", -0.5}, {"m22", 1}, {"dx", 10}, {"dy", 20}}));
    QVERIFY(at(t, "textInfo/curveValue").isDouble());
    QCOMPARE(at(t, "textInfo/curveValue").toInt(), -12);

    const QJsonObject i = contents.at(2).toObject();
    // Written as the double of the single-precision value, not as 1.3.
    QCOMPARE(at(i, "imageInfo/srcWidth").toDouble(), double(1.3f));
    QVERIFY(at(i, "imageInfo/srcWidth").toDouble() != 1.3);
    QCOMPARE(at(i, "imageInfo/srcImage").toString(), QString("data:image/png;base64,AAAA"));

    // The compact text keeps these values exactly.
    const QJsonObject again = QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
    QCOMPARE(again, object);
}

void TestProjectJsonWriter::keepsAiStyleArrays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QJsonArray>("expected");
    QTest::newRow("array") << "[{\"styleId\":5},\"x\"]" << QJsonArray{QJsonObject{{"styleId", 5}}, "x"};
    // Text that cannot be used as an array becomes an empty array instead of failing the record.
    // This holds for no text, for text that does not parse and for valid JSON whose top level is
    // an object.
    QTest::newRow("empty text") << "" << QJsonArray();
    QTest::newRow("not JSON") << "[1," << QJsonArray();
    QTest::newRow("object, not array") << "{\"a\":1}" << QJsonArray();
}

void TestProjectJsonWriter::keepsAiStyleArrays()
{
    QFETCH(QString, text);
    QFETCH(QJsonArray, expected);
    ShapeNode_JSON shape;
    shape.aiStyleInfoList = text;
    // Comparing QJsonValue objects rather than arrays keeps a missing key apart from an empty
    // array: value() would return undefined for the former, which is not equal to an empty array.
    QCOMPARE(shape.ShapeToJson(false).value("aiStyleInfoList"), QJsonValue(expected));
    ImageNode_JSON image;
    image.aiStyleInfoList = text;
    QCOMPARE(image.ImageToJson(false).value("aiStyleInfoList"), QJsonValue(expected));
}

void TestProjectJsonWriter::writesGroupsOfAnyDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("writtenGroups");
    QTest::addColumn<bool>("shapeWritten");
    QTest::newRow("one") << 1 << 1 << true;
    QTest::newRow("ten") << 10 << 10 << true;
    // The shape takes up a level of its own: kMaxNodeNesting - 1 groups and the shape fill exactly
    // kMaxNodeNesting levels, so this is the deepest chain written in full. In the next row the
    // groups use up all the levels and the shape is lost. That row needs the bound to stay below
    // 2000.
    QTest::newRow("at the bound") << kMaxNodeNesting - 1 << kMaxNodeNesting - 1 << true;
    // Deeper content is left out so the document stays readable.
    QTest::newRow("beyond the bound") << 2000 << kMaxNodeNesting << false;
}

void TestProjectJsonWriter::writesGroupsOfAnyDepth()
{
    QFETCH(int, depth);
    QFETCH(int, writtenGroups);
    QFETCH(bool, shapeWritten);

    const QSharedPointer<Node_JSON> top = nestedGroups(depth);
    const QByteArray json = ProjectJsonWriter::writeProject("deep", QPoint(), 1.0, NodeList{top});

    // If the text could not be parsed, this would give an empty object and the group count would
    // stay at 0, so the comparison after the loop also covers a document that is nested too deeply
    // to parse.
    QJsonObject level = QJsonDocument::fromJson(json).object().value("contents").toArray().at(0).toObject();
    int groups = 0;
    while (level.value("type").toString() == "Group") {
        ++groups;
        // Even the last group before the bound has to keep its "contents" key, with an empty
        // array. Taking element 0 of that array gives undefined, hence an object with no "type",
        // and the loop ends.
        QVERIFY(level.value("groupInfo").toObject().contains("contents"));
        level = at(level, "groupInfo/contents").toArray().at(0).toObject();
    }
    QCOMPARE(groups, writtenGroups);
    QCOMPARE(level.value("type").toString() == "Shape", shapeWritten);

    // What was written reads back.
    ProjectJsonInfo header;
    NodeList nodes;
    QVERIFY(ProjectJsonReader().readProject(json, header, nodes));
    QCOMPARE(nodes.size(), 1);
}

void TestProjectJsonWriter::writesDocuments()
{
    const QByteArray empty = ProjectJsonWriter::writeProject(QString(), QPoint(-20, 35), double(1.25f), NodeList());
    // The exact bytes can be compared because QJsonObject keeps its keys sorted and the output is
    // compact. 1.25 has an exact value in single precision, so it prints without extra digits.
    QCOMPARE(empty, QByteArray("{\"canvasScale\":1.25,\"contents\":[],\"name\":\"\",\"viewStartX\":-20,"
                               "\"viewStartY\":35}"));
    QCOMPARE(ProjectJsonWriter::writePhrase(NodeList()), QByteArray("[]"));

    auto shape = QSharedPointer<ShapeNode_JSON>::create();
    shape->name = QString::fromUtf8("形状");
    auto text = QSharedPointer<TextNode_JSON>::create();
    // The null pointer and the record of no kind are both to be skipped without leaving a null or
    // an empty object behind, so two of the four entries remain in the output.
    const NodeList nodes{shape, QSharedPointer<Node_JSON>(), QSharedPointer<Node_JSON>::create(), text};
    const QByteArray project = ProjectJsonWriter::writeProject(QString::fromUtf8("项目"), QPoint(1, 2), 0.5, nodes);
    QVERIFY(!project.contains('\n'));
    const QJsonObject root = QJsonDocument::fromJson(project).object();
    QCOMPARE(root.value("name").toString(), QString::fromUtf8("项目"));
    QVERIFY(root.value("viewStartX").isDouble());
    const QJsonArray contents = root.value("contents").toArray();
    QCOMPARE(contents.size(), 2);
    QCOMPARE(contents.at(0).toObject().value("name").toString(), QString::fromUtf8("形状"));
    // Top-level elements are written outside any group.
    QVERIFY(!contents.at(1).toObject().value("textInfo").toObject().contains("parentInfo"));

    const QJsonArray phrase = QJsonDocument::fromJson(ProjectJsonWriter::writePhrase(nodes)).array();
    // The phrase document is the bare array of elements, and it has to match the "contents" of a
    // project written from the same nodes.
    QCOMPARE(phrase, contents);
}

void TestProjectJsonWriter::enciphersPathsForOpenSsl_data()
{
    QTest::addColumn<QString>("path");
    // The padding always adds 1 to 16 bytes, and Base64 turns every 3 bytes or part of them into 4
    // characters. 15 bytes fill one block of 16, giving 24 characters; 16 bytes need a second
    // block, so 32 bytes give 44. The 48 bytes of the two-segment path become 64, giving 88.
    // Lengths count UTF-8 bytes, not characters.
    QTest::addColumn<int>("base64Length");
    QTest::newRow("empty: one padding block") << "" << 24;
    QTest::newRow("15 bytes") << "M10.00,20.00;L1" << 24;
    QTest::newRow("16 bytes gain a whole block") << "M10.00,20.00;L1," << 44;
    QTest::newRow("two segments") << "M10.00,20.00;C30.00,0.00 10.00,10.00 20.00,10.00" << 88;
    QTest::newRow("non-ASCII text") << QString::fromUtf8("M1,2;路径") << 24;
}

void TestProjectJsonWriter::enciphersPathsForOpenSsl()
{
    QFETCH(QString, path);
    QFETCH(int, base64Length);

    ShapeNode_JSON shape;
    shape.path = path;
    const QString value = at(shape.ShapeToJson(false), "shapeInfo/path").toString();
    QCOMPARE(value.size(), base64Length);
    QVERIFY(!value.contains('\n'));
    const QByteArray cipher = QByteArray::fromBase64(value.toLatin1());
    // The last argument of evp() picks the direction: false deciphers, true enciphers. Using
    // OpenSSL for the way back means that an error made equally in both directions of the
    // project's own cipher cannot cancel itself out.
    QCOMPARE(evp(cipher, kDefaultKey, kDefaultIv, false), path.toUtf8());

    ImageNode_JSON image;
    image.path = path;
    // With a fixed key and IV the same path always gives the same text, so the image can be
    // compared directly with the value from the shape.
    QCOMPARE(at(image.ImageToJson(true), "imageInfo/path").toString(), value);
}

void TestProjectJsonWriter::deciphersOpenSslPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("moves only") << "M0.00,0.00;M5.00,5.00";
    QTest::newRow("block-sized") << "M10.00,20.00;L1,";
    // 500 pieces of 11 bytes make 5500 bytes, or 344 blocks after padding, which exercises the
    // chaining over many blocks. The row before it has exactly 16 bytes, so its second block is
    // nothing but padding.
    QTest::newRow("long") << QString("L1.00,2.00;").repeated(500);
    QTest::newRow("non-ASCII") << QString::fromUtf8("路径");
}

void TestProjectJsonWriter::deciphersOpenSslPaths()
{
    QFETCH(QString, path);
    const QString value = QString::fromLatin1(evp(path.toUtf8(), kDefaultKey, kDefaultIv, true).toBase64());
    QCOMPARE(ProjectPathCipher().decipher(value), path);

    const QJsonObject object{{"type", "Shape"}, {"shapeInfo", QJsonObject{{"path", value}}}};
    ShapeNode_JSON shape;
    // Runs the same value through the reader as well, so that a path is checked both at the cipher
    // itself and where a shape is loaded.
    ProjectJsonReader().parseShapeJson(object, shape, ProjectJsonInfo());
    QCOMPARE(shape.path, path);
}

void TestProjectJsonWriter::refusesPathsThatDoNotDecipher_data()
{
    QTest::addColumn<QString>("value");
    const QByteArray good = evp("M1,2;L3,4", kDefaultKey, kDefaultIv, true);
    QTest::newRow("empty") << "";
    QTest::newRow("plain path text") << "M1,2;L3,4";
    // A lenient Base64 decoder skips the four invalid characters and ends up with the good cipher
    // text, which would then decipher normally. The row passes only if such characters make the
    // whole value invalid.
    QTest::newRow("not Base64") << "!!!!" + QString::fromLatin1(good.toBase64());
    // The 9 bytes of the path give one block of 16; dropping 3 leaves 13, which is valid Base64
    // but not a whole number of blocks.
    QTest::newRow("not whole blocks") << QString::fromLatin1(good.left(good.size() - 3).toBase64());
    QTest::newRow("one byte") << "QQ==";
    QTest::newRow("another key") << QString::fromLatin1(evp("M1,2;L3,4", "0123456789abcdef", kDefaultIv, true).toBase64());
    // Key, length and padding are all right in this row and the next, so only a check of the
    // resulting text can refuse them. The byte 0xff never occurs in UTF-8; in the next row the 4
    // bytes of the text are cut to 3, in the middle of its second character.
    QTest::newRow("not UTF-8 inside") << QString::fromLatin1(evp("M\xff\xfe", kDefaultKey, kDefaultIv, true).toBase64());
    QTest::newRow("cut UTF-8 inside")
        << QString::fromLatin1(evp(QString::fromUtf8("M路").toUtf8().left(3), kDefaultKey, kDefaultIv, true).toBase64());
}

void TestProjectJsonWriter::refusesPathsThatDoNotDecipher()
{
    QFETCH(QString, value);
    // An empty string is the only sign of refusal seen here. QCOMPARE treats null and empty
    // strings as equal, so this does not fix which of the two is returned.
    QCOMPARE(ProjectPathCipher().decipher(value), QString());
}

void TestProjectJsonWriter::takesKeyFromSettings()
{
    const QByteArray key("0123456789abcdef");
    const QByteArray iv("fedcba9876543210");
    {
        // The inner scope matters: QSettings writes its pending values to the file at the latest
        // in its destructor, so the object has to be gone before the writer looks for the key.
        QSettings settings(KLKeySettings::filePath(), QSettings::IniFormat);
        settings.setValue("cipher/projectKey", QString::fromLatin1(key));
        settings.setValue("cipher/projectIv", QString::fromLatin1(iv));
    }
    ShapeNode_JSON shape;
    shape.path = "M1,2";
    const QString value = at(shape.ShapeToJson(false), "shapeInfo/path").toString();
    // Deciphering with the pair from the file proves that the writer used it; a writer that stayed
    // with the defaults would give different bytes here.
    QCOMPARE(evp(QByteArray::fromBase64(value.toLatin1()), key, iv, false), QByteArray("M1,2"));
    QCOMPARE(ProjectPathCipher().decipher(value), QString("M1,2"));
    QFile::remove(KLKeySettings::filePath());
    // Once the file is gone the defaults apply again, and text made with the other key no longer
    // deciphers. It also shows that a new ProjectPathCipher does not go on using a key found
    // earlier in the same process.
    QCOMPARE(ProjectPathCipher().decipher(value), QString());
}

FERROW_TEST_MAIN(TestProjectJsonWriter)
#include "tst_projectjsonwriter.moc"
