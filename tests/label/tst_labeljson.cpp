/*
 * Checks how a label turns into JSON text and back through LabelInfo::ToJson and
 * LabelInfo::FromJson. sampleLabel() builds one label by hand; the tests write it, read it back,
 * compare its text with a stored fixture, or spoil one value to see the writing refused. Other
 * tests feed short texts to the reader, often from tables filled by the _data slots. FromJson
 * reports through its return value and fills the LabelInfo it is given, while ToJson reports a
 * refusal as an empty byte array. Both accept a LabelLimits, with which some tests lower the
 * bounds to sizes that short texts can reach.
 */
#include "labelinfo.h"
#include "testmain.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

using namespace CanvasJson;

// Lets a LabelLimits be stored in a QVariant, as the "limits" column of the bounds table needs.
// The macro has to stand outside namespaces and name the type in full.
Q_DECLARE_METATYPE(CanvasJson::LabelLimits)

// The label file's JSON: defaults, writing and reading back, what a read
// refuses, the exact text written, and the bounds of a label text.
class TestLabelJson : public QObject
{
    Q_OBJECT
private slots:
    void readsDefaultsFromAnEmptyObject();
    void readsBackWhatItWrites();
    void writesOnlyTheElementsOwnInfo();
    void writesNegativeZeroAsZero();
    void keepsSixtyFourBitIds();
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // filled there, so the two must be renamed together.
    void ignoresUnknownKeys_data();
    void ignoresUnknownKeys();
    void readsElementsOfUnknownType();
    void readsGivenMembers();
    void refuses_data();
    void refuses();
    void writesTheFixtureByteForByte();
    void boundsTheTextSize();
    void boundsTheCounts_data();
    void boundsTheCounts();
    void refusesToWriteWhatItCannotRead();
};

// A label with every kind of element and members off their defaults.
static LabelInfo sampleLabel()
{
    // A change here also changes the text that the fixture must match. Several tests count on the
    // order text, photo, shape, SVG shape and on the number of elements and points.
    LabelInfo label;
    label.labelName = "label";
    label.labelWidth = 50.8f;
    label.labelHeight = 0.1f;
    label.paperBackgroundColor = "#fafafa";
    label.backgroundImageUrl = "file:///tmp/back.png";
    label.backgroundImageData = "iVBORw0KGgo=";
    label.useImageFill = true;

    LabelElementInfo text;
    text.id = "7";
    text.type = "text";
    text.locked = 1;
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so x needs 17 significant digits to survive
    // the text. The third value is z, given here as 0 and left empty in the photo below.
    text.location = {0.1 + 0.2, 1e-300, 0, 123.456789012345, 2.5, -90};
    TextElementInfo t;
    t.aligment = 2;
    t.aligmentVertical = 3;
    t.arcAngle = 1e-7f;
    t.bold = true;
    t.color = "#ff0000";
    t.fontIntSize = 24;
    t.fontName = "Noto Sans CJK SC";
    // Just under the largest float, about 3.4028e38: it has to be accepted where 1e39 is refused.
    t.lineSpace = 3.4e38f;
    // The quotes and the line break need escaping in JSON, and the last two characters take two
    // and three bytes in UTF-8.
    t.text = "Hello \"label\"\n\u00e9\u4e2d";
    t.underline = true;
    t.cdLineSpacing = -0.75;
    t.cdLetterSpacing = 1.0 / 3.0;
    t.cdOutlineColor = "#00ff00";
    t.cdOutlineWidth = 2;
    text.textInfo = t;
    label.controlInfos.push_back(text);

    LabelElementInfo photo;
    photo.id = "8";
    photo.type = "photo";
    photo.location = {10, 20, std::nullopt, 30, 40, 45};
    ImageElementInfo p;
    // 2^53 + 1, or 9007199254740993, is the first positive integer a double cannot hold; passed
    // through one, it would come back as 9007199254740992.
    p.ossId = (int64_t(1) << 53) + 1;
    p.base64String = "AAAA";
    p.cropFrame = RectInfo{0.5f, 1.25f, 100.1f, 16777216.0f};
    p.scale = 0.3f;
    p.imgStr = "file:///tmp/p.png";
    p.fillMode = 2;
    photo.photoInfo = p;
    label.controlInfos.push_back(photo);

    LabelElementInfo shape;
    shape.type = "shape";
    ShapeElementInfo s;
    s.shapeType = 1;
    s.lineWidth = 3;
    s.lineWidth_mm = 0.375f;
    s.fill = true;
    s.fillColor = "#123456";
    s.rectangleRadius = 12.5f;
    shape.shapeInfo = s;
    label.controlInfos.push_back(shape);

    LabelElementInfo svg;
    svg.type = "svgShape";
    SvgShapeElementInfo v;
    v.svgSource = "/tmp/a.svg";
    v.roundness = 40;
    v.fillColor = "#abcdef";
    v.dashed = true;
    v.dashSegment = 7.25;
    SvgPathElementInfo e;
    // Five points in one path. refusesToWriteWhatItCannotRead() relies on that count, since its
    // limit of 4 must be too small for this label.
    e.path = {{0, 0, 0}, {10.5, -3.25, 1}, {1e-5, 2, 2}, {3, 4, 3}, {5, 6, 3}};
    e.fill = "#000000";
    e.sw = 0.1;
    e.ss = 2;
    e.fr = "evenodd";
    e.hasImg = true;
    e.imgData = "QUJD";
    e.imgRect = RectInfo{1, 2, 3, 4};
    SvgPathElementInfo picture;
    picture.isImgElem = true;
    picture.embImgData = "REVG";
    picture.embImgRect = RectInfo{-1.5f, 0, 8, 9};
    v.svgElements = {e, picture};
    v.viewBoxW = 100;
    v.viewBoxH = 50;
    svg.svgShapeInfo = v;
    label.controlInfos.push_back(svg);
    return label;
}

// A missing key means the default, not an error: "{}" reads as a label equal to a
// default-constructed one.
void TestLabelJson::readsDefaultsFromAnEmptyObject()
{
    LabelInfo info;
    QVERIFY(LabelInfo::FromJson("{}", info));
    QVERIFY(info == LabelInfo());
    QCOMPARE(info.dpi, 203);
    QCOMPARE(info.version, 1);
    QCOMPARE(QByteArray::fromStdString(info.paperBackgroundColor), QByteArray("#FFFFFFFF"));
    QVERIFY(info.controlInfos.empty());
    // Whitespace and key order are free.
    QVERIFY(LabelInfo::FromJson(" \n\t{ \"version\" : 2 ,\"dpi\":300 }\r\n", info));
    QCOMPARE(info.dpi, 300);
}

// Goes from label to text, to label, and to text again. The last comparison is of bytes, so a
// value that drifts a little on the way shows up even where the labels compare equal.
void TestLabelJson::readsBackWhatItWrites()
{
    const LabelInfo label = sampleLabel();
    const QByteArray text = LabelInfo::ToJson(label);
    QVERIFY(!text.isEmpty());
    LabelInfo read;
    QVERIFY(LabelInfo::FromJson(text, read));
    QVERIFY(read == label);
    // QCOMPARE allows a small relative difference between floating-point numbers, so the exact
    // digits are held by the text checks further down.
    QCOMPARE(read.labelHeight, 0.1f);
    QCOMPARE(read.controlInfos[0].location.x, 0.1 + 0.2);
    QCOMPARE(read.controlInfos[0].textInfo->lineSpace, 3.4e38f);
    QCOMPARE(read.controlInfos[0].textInfo->cdLetterSpacing, 1.0 / 3.0);
    // Single-precision members are written as their own shortest text.
    QVERIFY(text.contains("\"labelHeight\": 0.1,"));
    QVERIFY(text.contains("\"arcAngle\": 1e-07,"));
    QVERIFY(text.contains("\"scale\": 0.3,"));
    QVERIFY(text.contains("\"x\": 0.30000000000000004,"));
    QCOMPARE(LabelInfo::ToJson(read), text);
}

// Reads the text with Qt's own JSON parser, so the check does not lean on FromJson. The kinds
// stand in the order of the sample's elements, which is why element i must hold kind i and none of
// the others.
void TestLabelJson::writesOnlyTheElementsOwnInfo()
{
    const QJsonArray controls = QJsonDocument::fromJson(LabelInfo::ToJson(sampleLabel())).object()["controlInfos"].toArray();
    const QStringList kinds{"textInfo", "photoInfo", "shapeInfo", "svgShapeInfo"};
    QCOMPARE(controls.size(), kinds.size());
    for (int i = 0; i < controls.size(); ++i) {
        const QJsonObject element = controls[i].toObject();
        for (int k = 0; k < kinds.size(); ++k)
            QCOMPARE(element.contains(kinds[k]), k == i);
        // The text element is exempt because its z is set; the other three leave z empty, and an
        // empty optional must leave no key behind.
        QVERIFY(!element["location"].toObject().contains("z") || i == 0);
    }
    const QJsonObject shape = controls[3].toObject()["svgShapeInfo"].toObject()["svgElements"].toArray()[1].toObject();
    QVERIFY(!shape.contains("imgRect"));
    QVERIFY(shape.contains("embImgRect"));
    QVERIFY(!controls[1].toObject()["location"].toObject().contains("z"));
}

void TestLabelJson::writesNegativeZeroAsZero()
{
    // "-0" reads back as the integer 0: a label read once must write the same text again.
    LabelInfo label;
    // One single-precision and one double-precision member, so that both kinds of number are
    // covered.
    label.labelWidth = -0.0f;
    LabelElementInfo element;
    element.location.x = -0.0;
    label.controlInfos.push_back(element);
    const QByteArray text = LabelInfo::ToJson(label);
    QVERIFY(text.contains("\"labelWidth\": 0,"));
    QVERIFY(text.contains("\"x\": 0,"));
    LabelInfo read;
    QVERIFY(LabelInfo::FromJson(text, read));
    QCOMPARE(LabelInfo::ToJson(read), text);
}

// The ids are 2^32, which needs more than 32 bits, 2^53 + 1, which a double would round, and the
// two ends of the 64-bit range.
void TestLabelJson::keepsSixtyFourBitIds()
{
    for (const int64_t id : {int64_t(1) << 32, (int64_t(1) << 53) + 1, std::numeric_limits<int64_t>::max(),
                             std::numeric_limits<int64_t>::min()}) {
        LabelInfo label;
        LabelElementInfo photo;
        photo.type = "photo";
        photo.photoInfo = ImageElementInfo();
        photo.photoInfo->ossId = id;
        label.controlInfos.push_back(photo);
        LabelInfo read;
        QVERIFY(LabelInfo::FromJson(LabelInfo::ToJson(label), read));
        QCOMPARE(read.controlInfos.at(0).photoInfo->ossId, id);
    }
}

// Where "extra" comes before "dpi", a dpi of 300 proves that the unknown value was skipped to its
// very end. In the other rows dpi comes first, and the result of FromJson carries the check.
void TestLabelJson::ignoresUnknownKeys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("top level, object value") << QByteArray(R"({"extra":{"a":[1,{"b":null}]},"dpi":300})");
    QTest::newRow("top level, array value") << QByteArray(R"({"extra":[[],{}],"dpi":300})");
    QTest::newRow("element") << QByteArray(R"({"dpi":300,"controlInfos":[{"extra":{"x":1},"type":"text"}]})");
    QTest::newRow("location") << QByteArray(R"({"dpi":300,"controlInfos":[{"location":{"extra":[null],"x":1}}]})");
    QTest::newRow("text info") << QByteArray(R"({"dpi":300,"controlInfos":[{"textInfo":{"extra":"s","bold":true}}]})");
    QTest::newRow("svg element and point")
        << QByteArray(R"({"dpi":300,"controlInfos":[{"svgShapeInfo":{"svgElements":[{"extra":1,"path":[{"extra":{},"x":1}],"imgRect":{"extra":[],"x":1}}]}}]})");
    // "text" and "x" are members deeper down, but at the top level they are unknown, so their
    // values are not checked for kind.
    QTest::newRow("same name as a member elsewhere") << QByteArray(R"({"dpi":300,"text":{"bold":1},"x":"y"})");
}

void TestLabelJson::ignoresUnknownKeys()
{
    QFETCH(QByteArray, text);
    LabelInfo info;
    QVERIFY(LabelInfo::FromJson(text, info));
    QCOMPARE(info.dpi, 300);
}

// An element of an unknown type stays in the list at its place with its type text; its own info is
// skipped like another unknown key.
void TestLabelJson::readsElementsOfUnknownType()
{
    LabelInfo info;
    QVERIFY(LabelInfo::FromJson(R"({"controlInfos":[{"type":"star","starInfo":{"points":5}},{"type":"text"}]})", info));
    QCOMPARE(info.controlInfos.size(), size_t(2));
    QCOMPARE(QByteArray::fromStdString(info.controlInfos[0].type), QByteArray("star"));
    QVERIFY(!info.controlInfos[0].textInfo && !info.controlInfos[0].photoInfo);
}

// The element names no type, yet both its infos are read: the keys decide, not the type. Members
// left out keep their defaults, also inside an info that is present, such as scale 1 and fillMode
// 1.
void TestLabelJson::readsGivenMembers()
{
    LabelInfo info;
    QVERIFY(LabelInfo::FromJson(
        R"({"labelWidth":50,"controlInfos":[{"locked":1,"location":{"x":-2,"rotateAngle":-45},
            "textInfo":{"aligment":1,"fontSize":"12","text":"a"},
            "photoInfo":{"ossId":5,"cropFrame":{"w":2.5}}}]})", info));
    QCOMPARE(info.labelWidth, 50.0f);
    const LabelElementInfo& e = info.controlInfos.at(0);
    QCOMPARE(e.locked, 1);
    QCOMPARE(e.location.x, -2.0);
    QCOMPARE(e.location.rotateAngle, -45);
    QCOMPARE(e.textInfo->aligment, std::optional<int>(1));
    QVERIFY(!e.textInfo->aligmentVertical);
    QCOMPARE(QByteArray::fromStdString(e.textInfo->fontSize), QByteArray("12"));
    QCOMPARE(e.textInfo->itemFitType, 2);
    QCOMPARE(e.photoInfo->cropFrame->w, 2.5f);
    QCOMPARE(e.photoInfo->scale, 1.0f);
    QCOMPARE(e.photoInfo->fillMode, 1);
}

// A value of the wrong kind is refused rather than converted, and null does not stand for a
// missing key, even for an optional member.
void TestLabelJson::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("null optional") << QByteArray(R"({"controlInfos":[{"textInfo":{"aligment":null}}]})");
    QTest::newRow("null array") << QByteArray(R"({"controlInfos":null})");
    QTest::newRow("null object") << QByteArray(R"({"controlInfos":[{"textInfo":null}]})");
    QTest::newRow("null number") << QByteArray(R"({"dpi":null})");
    QTest::newRow("null boolean") << QByteArray(R"({"useImageFill":null})");
    QTest::newRow("null string") << QByteArray(R"({"labelName":null})");
    QTest::newRow("word for a number") << QByteArray(R"({"labelWidth":"wide"})");
    QTest::newRow("digits in a string for a number") << QByteArray(R"({"labelWidth":"12"})");
    QTest::newRow("object for a number") << QByteArray(R"({"labelWidth":{}})");
    QTest::newRow("number for a string") << QByteArray(R"({"labelName":5})");
    QTest::newRow("number for a boolean") << QByteArray(R"({"useImageFill":1})");
    QTest::newRow("fraction for an integer") << QByteArray(R"({"dpi":1.5})");
    // The largest 32-bit signed integer is 2147483647.
    QTest::newRow("integer beyond 32 bits") << QByteArray(R"({"dpi":3000000000})");
    // 2^63, one more than the largest 64-bit signed integer.
    QTest::newRow("integer beyond 64 bits")
        << QByteArray(R"({"controlInfos":[{"photoInfo":{"ossId":9223372036854775808}}]})");
    // 1e39 fits a double but not a float, so the range has to be checked against the member's own
    // type.
    QTest::newRow("number beyond single precision") << QByteArray(R"({"labelWidth":1e39})");
    QTest::newRow("number beyond double precision") << QByteArray(R"({"controlInfos":[{"location":{"x":1e400}}]})");
    QTest::newRow("array for an object") << QByteArray(R"({"controlInfos":[{"location":[]}]})");
    QTest::newRow("object for an array") << QByteArray(R"({"controlInfos":{}})");
    QTest::newRow("array of numbers for records") << QByteArray(R"({"controlInfos":[1]})");
    QTest::newRow("top level array") << QByteArray("[]");
    QTest::newRow("top level number") << QByteArray("5");
    QTest::newRow("empty text") << QByteArray("");
    QTest::newRow("unclosed object") << QByteArray(R"({"dpi":1)");
    QTest::newRow("trailing text") << QByteArray("{} {}");
    QTest::newRow("NaN literal") << QByteArray(R"({"labelWidth":NaN})");
    // The bytes FF and FE do not occur in valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("{\"labelName\":\"\xff\xfe\"}");
}

void TestLabelJson::refuses()
{
    QFETCH(QByteArray, text);
    LabelInfo info;
    QVERIFY(!LabelInfo::FromJson(text, info));
}

// LABEL_FIXTURES must be a string literal from the build, as it is joined to the file name at
// compile time. A change of key order, spacing or number format fails here and needs a new
// fixture.
void TestLabelJson::writesTheFixtureByteForByte()
{
    QFile fixture(QStringLiteral(LABEL_FIXTURES "/label.json"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray expected = fixture.readAll();
    QCOMPARE(LabelInfo::ToJson(sampleLabel()), expected);
}

void TestLabelJson::boundsTheTextSize()
{
    const LabelLimits limits;
    // These are 11 bytes; spaces fill the text up to exactly maxTextBytes, and one more space
    // takes it over. Whitespace thus counts towards the size.
    QByteArray text = "{\"dpi\":300}";
    text += QByteArray(int(limits.maxTextBytes - text.size()), ' ');
    LabelInfo info;
    QVERIFY(LabelInfo::FromJson(text, info));
    QCOMPARE(info.dpi, 300);
    text += ' ';
    LabelInfo past;
    QVERIFY(!LabelInfo::FromJson(text, past));
    // The refused text says 300, so the default 203 shows that nothing was taken from it.
    QCOMPARE(past.dpi, 203);
}

// Joins count copies of item with commas between head and tail: "{}" three times gives "{},{},{}".
static QByteArray repeated(const QByteArray& head, const QByteArray& item, int count, const QByteArray& tail)
{
    QByteArray text = head;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + item;
    return text + tail;
}

void TestLabelJson::boundsTheCounts_data()
{
    QTest::addColumn<QByteArray>("atBound");
    QTest::addColumn<QByteArray>("pastBound");
    QTest::addColumn<LabelLimits>("limits");
    const LabelLimits defaults;
    QTest::newRow("elements") << repeated("{\"controlInfos\":[", "{}", defaults.maxControls, "]}")
                              << repeated("{\"controlInfos\":[", "{}", defaults.maxControls + 1, "]}") << defaults;
    LabelLimits small;
    // The rows below share these limits, and their longer texts each go over just one of them. The
    // path points row already nests eight deep, so maxDepth cannot be lowered without failing it.
    small.maxSvgElements = 3;
    small.maxPathPoints = 4;
    small.maxDepth = 8;
    small.maxValues = 40;
    // SVG elements and points are counted over all the label's shapes.
    const QByteArray shapeHead = R"({"controlInfos":[{"svgShapeInfo":{"svgElements":[)";
    // The tail adds a second shape with one element: 2 + 1 makes the 3 allowed, 3 + 1 is one too
    // many.
    const QByteArray shapeTail = "]}},{\"svgShapeInfo\":{\"svgElements\":[{}]}}]}";
    QTest::newRow("svg elements") << repeated(shapeHead, "{}", 2, shapeTail) << repeated(shapeHead, "{}", 3, shapeTail) << small;
    // One point sits in the first element's path, so 3 more reach the bound of 4 and 4 more pass
    // it.
    const QByteArray pointHead = R"({"controlInfos":[{"svgShapeInfo":{"svgElements":[{"path":[{"x":1}]},{"path":[)";
    QTest::newRow("path points") << repeated(pointHead, "{}", 3, "]}]}}]}") << repeated(pointHead, "{}", 4, "]}]}}]}") << small;
    // Eight levels: the label object and seven nested containers.
    QTest::newRow("nesting") << QByteArray(R"({"a":[[[[[[{}]]]]]]})") << QByteArray(R"({"a":[[[[[[[{}]]]]]]]})") << small;
    // The label object and the array count as values too: 38 zeros + 2 make 40, 39 zeros make 41.
    QTest::newRow("values, unknown keys included")
        << repeated("{\"a\":[", "0", 38, "]}") << repeated("{\"a\":[", "0", 39, "]}") << small;
}

void TestLabelJson::boundsTheCounts()
{
    QFETCH(QByteArray, atBound);
    QFETCH(QByteArray, pastBound);
    QFETCH(LabelLimits, limits);
    LabelInfo info;
    QVERIFY(LabelInfo::FromJson(atBound, info, limits));
    LabelInfo past;
    QVERIFY(!LabelInfo::FromJson(pastBound, past, limits));
}

// ToJson holds a label to the reader's rules and returns an empty array instead of a text that
// FromJson would refuse. The sample has five path points and four elements, each one over the
// limit set for it.
void TestLabelJson::refusesToWriteWhatItCannotRead()
{
    LabelInfo label = sampleLabel();
    LabelLimits limits;
    limits.maxPathPoints = 4;
    QVERIFY(LabelInfo::ToJson(label, limits).isEmpty());
    limits = LabelLimits();
    limits.maxControls = 3;
    QVERIFY(LabelInfo::ToJson(label, limits).isEmpty());

    // Each case starts from a fresh sample, so that one spoiled value alone explains the refusal.
    // JSON has no number for NaN or infinity.
    label = sampleLabel();
    label.labelWidth = std::numeric_limits<float>::quiet_NaN();
    QVERIFY(LabelInfo::ToJson(label).isEmpty());
    label = sampleLabel();
    label.controlInfos[0].location.y = std::numeric_limits<double>::infinity();
    QVERIFY(LabelInfo::ToJson(label).isEmpty());
    label = sampleLabel();
    label.labelName = "\xff";
    QVERIFY(LabelInfo::ToJson(label).isEmpty());
}

FERROW_TEST_MAIN(TestLabelJson)
#include "tst_labeljson.moc"
