/*
 * Passes clipboard texts, written by writeClipboardItems() or spelled out by hand, through
 * readClipboardItems() and compares the resulting ClipboardItem values. The reader has two kinds
 * of answer. A flaw in a single value is mended, by a default or by the nearest bound, and the
 * read succeeds. Broken JSON or a text above one of the LabelLimits is refused as a whole, with an
 * empty list and a reason.
 */
#include "labelclipboard.h"
#include "testmain.h"
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

using namespace CanvasJson;

// Lets LabelLimits be a column of the refuses() table. The macro has to stand outside any
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(CanvasJson::LabelLimits)

// The item clipboard text: what it writes, how tolerantly it reads, and the
// bounds of a text that came from outside.
class TestLabelClipboardJson : public QObject
{
    Q_OBJECT
private slots:
    void readsBackWhatItWrites();
    void writesCompactTextWithTheKindsKeys();
    void missingAndWrongValuesTakeDefaults_data();
    void missingAndWrongValuesTakeDefaults();
    void numbersAreHeldToTheirRanges_data();
    void numbersAreHeldToTheirRanges();
    void entriesOfAnyKindAreKept();
    void textsUpToTheBoundAreRead();
    void refuses_data();
    void refuses();
};

// Fills the common fields and those of the given kind only, since fields of other kinds are not
// written and would be lost on the way back. A type without a branch, such as CanvasItem, gets
// just the common ones. The fractions used are exact in binary, so the values can be compared with
// == after going through text.
static ClipboardItem oneOfEach(const char* type)
{
    ClipboardItem r;
    r.type = type;
    r.x = 12.5;
    r.y = -3.25;
    r.w = 100;
    r.h = 40.125;
    r.rotation = 33;
    r.locked = true;
    if (r.type == "CanvasText") {
        // The two escaped bytes are one character in UTF-8, which checks that text beyond ASCII
        // survives.
        r.text = "H\xc3\xa9llo";
        r.color = "#102030";
        r.fontFamily = "Serif";
        r.fontSize = 18;
        r.bold = true;
        r.hAlign = 4;
        r.vAlign = 128;
        r.lineSpacing = 0.5;
        r.letterSpacing = -0.25;
        r.outlineColor = "#80ff0000";
        r.outlineWidth = 2.5;
    } else if (r.type == "CanvasShape") {
        r.shape = 2;
        r.fillColor = "#abcdef";
        r.borderColor = "#000000";
        r.borderWidth = 3;
        r.radius = 7;
    } else if (r.type == "CanvasImage") {
        r.source = "file:///tmp/x.png";
        r.fillMode = 1;
        r.imageData = "iVBORw0KGgo=";
    } else if (r.type == "CanvasSvgShape") {
        r.svgFilePath = "/tmp/a.svg";
        r.roundness = 20;
        r.fillColor = "#010203";
        r.useImageFill = true;
        r.borderColor = "#040506";
        r.borderWidth = 1.5;
        r.dashed = true;
        r.dashSegment = 6;
        r.dashGap = 4;
        r.fillImageData = "AAAA";
        ClipboardSvgElement e;
        e.path = {{0, 0, 0}, {10, 0, 1}, {10, 5, 2}, {5, 10, 3}, {0, 10, 3}};
        e.fill = "#ff0000";
        e.sw = 2;
        e.ss = 2;
        e.fr = "nonzero";
        e.hasImg = true;
        e.imgData = "BBBB";
        e.imgRect = RectInfo{1, 2, 3, 4};
        // The second element has nothing set, so the round trip covers bare elements as well as
        // full ones.
        r.svgElements = {e, ClipboardSvgElement()};
    }
    return r;
}

void TestLabelClipboardJson::readsBackWhatItWrites()
{
    const std::vector<ClipboardItem> items = {oneOfEach("CanvasText"), oneOfEach("CanvasShape"),
                                              oneOfEach("CanvasImage"), oneOfEach("CanvasSvgShape")};
    const QByteArray text = writeClipboardItems(items);
    QVERIFY(!text.isEmpty());
    std::vector<ClipboardItem> back;
    QVERIFY(readClipboardItems(text, back));
    QCOMPARE(back.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        QVERIFY2(back[i] == items[i], items[i].type.c_str());
    // Writing what was read gives the same bytes, so the output depends on the values alone.
    QCOMPARE(writeClipboardItems(back), text);
}

void TestLabelClipboardJson::writesCompactTextWithTheKindsKeys()
{
    const QByteArray text = writeClipboardItems({oneOfEach("CanvasShape"), oneOfEach("CanvasItem")});
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.contains(": "));
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    QCOMPARE(root.keys(), QStringList({"items"}));
    const QJsonObject shape = root.value("items").toArray().at(0).toObject();
    // QJsonObject::keys() is sorted, so this list is alphabetical and says nothing of the order in
    // the text. A key added to the writer must be added here too.
    QCOMPARE(shape.keys(), QStringList({"borderColor", "borderWidth", "fillColor", "h", "locked", "radius",
                                        "rotation", "shape", "type", "w", "x", "y"}));
    QCOMPARE(shape.value("locked").toBool(), true);
    const QJsonObject base = root.value("items").toArray().at(1).toObject();
    QCOMPARE(base.keys(), QStringList({"h", "locked", "rotation", "type", "w", "x", "y"}));
}

void TestLabelClipboardJson::missingAndWrongValuesTakeDefaults_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("no keys") << QByteArray("{\"type\":\"CanvasText\"}");
    // Values are not converted: "5" is no number, 1 is no bool, and each falls back to its
    // default.
    QTest::newRow("wrong types") << QByteArray("{\"type\":\"CanvasText\",\"x\":\"5\",\"w\":true,\"text\":12,"
                                               "\"fontSize\":\"20\",\"bold\":1,\"hAlign\":\"left\","
                                               "\"lineSpacing\":null,\"outlineColor\":[]}");
    // A whole-number field refuses 12.5 rather than rounding it, and 1e10 is whole but does not
    // fit an int.
    QTest::newRow("not integral") << QByteArray("{\"type\":\"CanvasText\",\"fontSize\":12.5,\"vAlign\":1e10}");
    // The entry is not skipped: it still yields an item, with an empty type, so the count matches
    // the text.
    QTest::newRow("an entry that is no object") << QByteArray("[\"CanvasText\"]");
}

void TestLabelClipboardJson::missingAndWrongValuesTakeDefaults()
{
    QFETCH(QByteArray, entry);
    std::vector<ClipboardItem> items;
    QVERIFY(readClipboardItems("{\"items\":[" + entry + "]}", items));
    QCOMPARE(items.size(), size_t(1));
    ClipboardItem expected;
    expected.type = entry.startsWith('{') ? "CanvasText" : "";
    QVERIFY(items[0] == expected);
    // These four must be unset, not merely hold some default value, so that an absent key can be
    // told from a written one.
    QVERIFY(!items[0].hAlign && !items[0].vAlign && !items[0].lineSpacing && !items[0].outlineColor);
}

void TestLabelClipboardJson::numbersAreHeldToTheirRanges_data()
{
    // The numbers as written: x, w, a path point's x, and the stroke widths.
    QTest::addColumn<QByteArrayList>("written");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("pathX");
    QTest::addColumn<double>("stroke");
    QTest::newRow("within") << QByteArrayList({"-5", "7", "3", "2"}) << -5.0 << 7.0 << 3.0 << 2.0;
    // Each field has its own bound. Positions and path points are held on both sides of zero,
    // sizes and stroke widths between zero and their maximum.
    QTest::newRow("far out") << QByteArrayList({"1e300", "1e300", "-1e300", "1e300"}) << kClipMaxCoordinate
                             << kClipMaxExtent << -kClipMaxSvgCoordinate << kClipMaxStroke;
    QTest::newRow("negative sizes") << QByteArrayList({"-1e300", "-4", "0", "-1"}) << -kClipMaxCoordinate << 0.0
                                    << 0.0 << 0.0;
}

void TestLabelClipboardJson::numbersAreHeldToTheirRanges()
{
    QFETCH(QByteArrayList, written);
    QFETCH(double, x);
    QFETCH(double, w);
    QFETCH(double, pathX);
    QFETCH(double, stroke);
    // The fourth number is used twice, as the item's border width and as the element's sw, so one
    // expected stroke serves both.
    const QByteArray text = "{\"items\":[{\"type\":\"CanvasSvgShape\",\"x\":" + written[0] + ",\"w\":" + written[1]
                            + ",\"borderWidth\":" + written[3] + ",\"svgElements\":[{\"sw\":" + written[3]
                            + ",\"path\":[{\"x\":" + written[2] + ",\"t\":0}]}]}]}";
    std::vector<ClipboardItem> items;
    QVERIFY2(readClipboardItems(text, items), text.constData());
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(items[0].x, x);
    QCOMPARE(items[0].w, w);
    QCOMPARE(items[0].borderWidth, stroke);
    QCOMPARE(items[0].svgElements.size(), size_t(1));
    QCOMPARE(items[0].svgElements[0].sw, stroke);
    QCOMPARE(items[0].svgElements[0].path.at(0).x, pathX);
}

void TestLabelClipboardJson::entriesOfAnyKindAreKept()
{
    std::vector<ClipboardItem> items;
    QVERIFY(readClipboardItems("{\"items\":[{\"type\":\"CanvasItem\",\"text\":\"a\"},{\"type\":\"CanvasShape\","
                               "\"text\":\"b\",\"shape\":9,\"fillMode\":2}]}",
                               items));
    QCOMPARE(items.size(), size_t(2));
    QCOMPARE(items[0].type, std::string("CanvasItem"));
    QVERIFY(items[0].text.empty());   // only the keys of the entry's own kind are read
    QVERIFY(items[1].text.empty());
    QCOMPARE(items[1].shape, 0);      // no such shape
    QCOMPARE(items[1].fillMode, 0);
    // Valid JSON without an items list is no error: the call succeeds and empties the vector,
    // which still held two items.
    QVERIFY(readClipboardItems("{\"other\":[]}", items));
    QVERIFY(items.empty());
    QVERIFY(readClipboardItems("[1,2]", items));
    QVERIFY(items.empty());
}

void TestLabelClipboardJson::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<LabelLimits>("limits");
    QTest::addColumn<QString>("why");
    LabelLimits small;
    small.maxControls = 2;
    small.maxSvgElements = 2;
    small.maxPathPoints = 3;
    // Seven levels are just what a path point needs: root, items, item, svgElements, element,
    // path, point. The "too many points" row therefore reaches its own limit and not this one.
    small.maxDepth = 7;
    // The other rows that use these limits stay within 64 bytes, so each is refused for the reason
    // it names.
    small.maxTextBytes = 64;
    const LabelLimits normal;
    QTest::newRow("malformed") << QByteArray("{\"items\":[{\"type\":") << normal << "malformed JSON at byte";
    QTest::newRow("not a number") << QByteArray("{\"items\":[{\"x\":NaN}]}") << normal << "malformed JSON";
    // Unlike 1e300, which is a valid double and is held to its range, 1e400 cannot be represented
    // and fails the parse.
    QTest::newRow("beyond double") << QByteArray("{\"items\":[{\"x\":1e400}]}") << normal << "malformed JSON";
    QTest::newRow("too many items") << QByteArray("{\"items\":[{},{},{}]}") << small << "more than 2 elements";
    // The entry has no type, so the elements are counted whatever kind the item is.
    QTest::newRow("too many elements") << QByteArray("{\"items\":[{\"svgElements\":[{},{},{}]}]}") << small
                                       << "more than 2 SVG elements";
    QTest::newRow("too many points") << QByteArray("{\"items\":[{\"svgElements\":[{\"path\":[{},{},{},{}]}]}]}")
                                     << small << "more than 3 path points";
    // Seven arrays inside the root object make eight levels.
    QTest::newRow("too deep") << QByteArray("{\"items\":[[[[[[[]]]]]]]}") << small << "nested deeper";
    // The 12 bytes of JSON are padded to 72; trailing blanks count towards the size.
    QTest::newRow("too long") << QByteArray("{\"items\":[]}" + QByteArray(60, ' ')) << small << "larger than 64";
    // A text over the bound refuses the whole clipboard and is not cut short.
    // textsUpToTheBoundAreRead() holds the other side, where 500 characters pass.
    QTest::newRow("a text of 501 characters")
        << QByteArray("{\"items\":[{\"type\":\"CanvasText\",\"text\":\"" + QByteArray(501, 'a') + "\"}]}") << normal
        << "a text is longer than 500 characters";
}

void TestLabelClipboardJson::textsUpToTheBoundAreRead()
{
    std::vector<ClipboardItem> items;
    QVERIFY(readClipboardItems("{\"items\":[{\"type\":\"CanvasText\",\"text\":\"" + QByteArray(500, 'a') + "\"}]}",
                               items));
    QCOMPARE(items.at(0).text.size(), size_t(500));
}

void TestLabelClipboardJson::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(LabelLimits, limits);
    QFETCH(QString, why);
    // Starts with one item in the vector, so finding it empty afterwards proves that a refusal
    // clears it.
    std::vector<ClipboardItem> items = {ClipboardItem()};
    std::string reason;
    QVERIFY(!readClipboardItems(text, items, &reason, limits));
    QVERIFY(items.empty());
    // Only part of the reason is compared, which leaves out details such as the byte position of a
    // parse error.
    QVERIFY2(QString::fromStdString(reason).contains(why), reason.c_str());
}

FERROW_TEST_MAIN(TestLabelClipboardJson)
#include "tst_labelclipboardjson.moc"
