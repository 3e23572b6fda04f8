// Element records: what they keep converted from the elements (attributes,
// the picture's reference) follows every change, and the records saving
// reads agree with the make records in every field but the machine answers.
#include "testmain.h"

#include "common.h"
#include "svgdocument.h"
#include "svgelementimage.h"
#include "svgelementshape.h"
#include "svglimits.h"
#include "poolthreads.h"
#include "svgparallel.h"
#include "svgrecordattributesahead.h"
#include "svgutil.h"
#include <QBuffer>
#include <QImage>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Test texts are built as QString while the document takes wide strings, so texts, names and
// values pass through here on their way in.
std::wstring w(const QString& text)
{
    return text.toStdWString();
}

// A small PNG as a data URI; colour tells two pictures apart.
QString pictureUri(QRgb colour)
{
    // The pixel format holds a QRgb as it is, so a colour made by qRgb is stored opaque. The 4 x 3
    // size is the one the tests write as the width and height of their image elements.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open for writing before save, which then appends the encoded bytes to
    // png. PNG keeps pixels exactly, so two colours cannot end up as the same text.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Takes null as well as an element that is no shape and gives null for both, so the result of
// GetChild can be passed straight in and checked once afterwards.
CSVGElementShape* shapeOf(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// The element's attributes converted afresh, as a record must carry them.
QMap<QString, QString> freshAttributes(const CSVGElement* element)
{
    // The element yields its attributes by id; putting them into a QMap sorts them by name. The
    // conversion runs anew at every call and reads nothing from a record, which makes it an
    // independent yardstick for whatever a record keeps.
    QMap<QString, QString> out;
    for (const auto& [id, value] : element->GetAttributes()) {
        const QString name = QString::fromStdWString(g_svgUtil.GetAttributeName(id));
        // The two reference names are left out because a record carries the reference in imageHref
        // and not among its attributes.
        if (name != QLatin1String("href") && name != QLatin1String("xlink:href"))
            out.insert(name, QString::fromStdWString(value));
    }
    return out;
}

// Order counts: the same entries in another sequence are different lists. Both ends are given to
// std::equal, so lists of unequal length compare as different without reading past the shorter
// one.
bool sameGoods(const QVector<GoodsInfo>& a, const QVector<GoodsInfo>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const GoodsInfo& x, const GoodsInfo& y) { return x.id == y.id && x.type == y.type; });
}

// The first field in which the two records differ (children walked), or
// empty; the machine answers are left out when withMachine is false.
QString difference(const STRUCT_ELEMENT_DATA& a, const STRUCT_ELEMENT_DATA& b, bool withMachine,
                   const QString& at = QStringLiteral("0"))
{
    // Names the place as the child indexes from the top followed by the field: "0/2 pen" is the
    // pen of the third child of the top record. The text is never empty, so it cannot be mistaken
    // for the empty answer that means equal.
    const auto field = [&at](const char* name) { return at + QLatin1Char(' ') + QLatin1String(name); };
    // Comparison stops at the first unequal field. Callers compare the answer with an empty
    // string, so a failing test prints the path and field. A field added to the record needs a
    // line here, or a difference in it passes unnoticed.
    if (a.orderIndex != b.orderIndex) return field("orderIndex");
    if (a.pen != b.pen) return field("pen");
    if (a.brush != b.brush) return field("brush");
    if (a.path != b.path) return field("path");
    if (a.outlinePath != b.outlinePath) return field("outlinePath");
    if (a.rotateCenter != b.rotateCenter) return field("rotateCenter");
    if (a.rotateAngle != b.rotateAngle) return field("rotateAngle");
    if (a.boundRect != b.boundRect) return field("boundRect");
    if (a.scale != b.scale) return field("scale");
    if (a.type != b.type) return field("type");
    if (a.mergeType != b.mergeType) return field("mergeType");
    if (a.text != b.text) return field("text");
    if (a.lineKind != b.lineKind) return field("lineKind");
    if (a.image != b.image) return field("image");
    if (a.sourceImage != b.sourceImage) return field("sourceImage");
    if (a.imageHref != b.imageHref) return field("imageHref");
    if (a.textEditable != b.textEditable) return field("textEditable");
    if (a.usesSvgFont != b.usesSvgFont) return field("usesSvgFont");
    if (a.attributes != b.attributes) return field("attributes");
    if (!sameGoods(a.goodsInfo, b.goodsInfo)) return field("goodsInfo");
    if (!sameGoods(a.parentInfo, b.parentInfo)) return field("parentInfo");
    if (a.topicInfo != b.topicInfo) return field("topicInfo");
    if (a.aiStyleInfo != b.aiStyleInfo) return field("aiStyleInfo");
    if (withMachine && a.cutTypeSupported != b.cutTypeSupported) return field("cutTypeSupported");
    if (withMachine && a.oversizeCutType != b.oversizeCutType) return field("oversizeCutType");
    // The child counts have to agree before the loop, which uses the indexes of a for b as well.
    if (a.children.size() != b.children.size()) return field("children");
    for (int i = 0; i < a.children.size(); ++i) {
        // Each level appends its child index to the path and hands withMachine down, so the
        // machine answers are left out, or compared, through the whole tree.
        const QString inner = difference(a.children.at(i), b.children.at(i), withMachine,
                                         at + QLatin1Char('/') + QString::number(i));
        if (!inner.isEmpty())
            return inner;
    }
    return QString();
}

// Whether the record or one below it says the machine cannot make it or
// it does not fit.
bool hasMachineAnswer(const STRUCT_ELEMENT_DATA& record)
{
    // A record without an answer has cutTypeSupported true and an empty oversizeCutType, so either
    // one departing from that counts.
    if (!record.cutTypeSupported || !record.oversizeCutType.isEmpty())
        return true;
    // The function is its own predicate for the children, which walks the tree depth first and
    // stops at the first record with an answer.
    return std::any_of(record.children.begin(), record.children.end(), hasMachineAnswer);
}

// Width comes before height, both in centimetres. The fields not set here keep what the type gives
// them.
STRUCT_BASE_PLATE_DATA mat(const QString& style, double width, double height)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = style;
    plate.plateWidth = width;
    plate.plateHeight = height;
    return plate;
}

// For loadWith, which needs a whole document; the tests that call ParseSvgText pass bare elements
// instead, to go under an existing root. The xlink prefix is declared because the bodies refer
// with xlink:href.
QString svg(const QString& body)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>") + body
           + QStringLiteral("</svg>");
}

// count shapes, every basic kind in turn, each with its own paint, cut type
// and name; every eleventh is too big for any mat and every thirteenth hidden.
QString manyShapes(int count, int seed)
{
    // Indexed by k % 7, just like the element kind below, so each kind has one fixed cut type:
    // every rect has _ct_jc and every path has an empty one. The array must keep seven entries.
    static const char* const cutTypes[] = {"", "_ct_jc", "_ct_bw", "_ct_pc", "_ct_kh", "_ct_zz", "_ct_ck"};
    QString out;
    for (int i = 0; i < count; ++i) {
        // The seed shifts the numbering, and k alone decides everything about a shape. Calls whose
        // ranges of k overlap therefore give some equal shapes, with equal names and ids.
        const int k = i + seed;
        const double x = (k % 13) * 9.5;
        const double y = (k % 7) * 11.25;
        // Sizes are 4 to 8 units, save for each k divisible by 11. At 28.35 units to the
        // centimetre, 1500 units are about 53 cm, longer than the 40 cm side of the largest mat.
        const double size = k % 11 == 0 ? 1500.0 : 4.0 + k % 5;
        // The products are unsigned and wrap, then 24 bits are kept and padded to six hex digits:
        // k = 1 gives fill '#3779b1' and stroke '#009e37'. The last argument fills both places
        // marked %5, so name and id are the same. The stroke width runs through 0, 0.25, 0.5 and
        // 0.75.
        QString paint = QStringLiteral(" fill='#%1' stroke='#%2' stroke-width='%3' ctype='%4' name='s%5' id='s%5'")
                            .arg((k * 2654435761u) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg((k * 40503u) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(0.25 * (k % 4))
                            .arg(QLatin1String(cutTypes[k % 7]))
                            .arg(k);
        // The conditions are independent and can meet in one shape: k = 0 is oversized, hidden and
        // dashed at once.
        if (k % 13 == 0)
            paint += QStringLiteral(" visibility='hidden'");
        if (k % 5 == 0)
            paint += QStringLiteral(" stroke-dasharray='3 1'");
        // The kinds take turns by k % 7, so any seven shapes in a row have one of each. The paint
        // goes in as the last argument, when the geometry is already written.
        switch (k % 7) {
        case 0:
            out += QStringLiteral("<path d='M%1 %2 C%3 %2 %3 %4 %1 %4 Z'%5/>").arg(x).arg(y).arg(x + size).arg(y + size)
                       .arg(paint);
            break;
        case 1:
            out += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4'%5/>").arg(x).arg(y).arg(size).arg(size / 2)
                       .arg(paint);
            break;
        case 2:
            out += QStringLiteral("<circle cx='%1' cy='%2' r='%3'%4/>").arg(x).arg(y).arg(size / 2).arg(paint);
            break;
        case 3:
            out += QStringLiteral("<ellipse cx='%1' cy='%2' rx='%3' ry='%4'%5/>").arg(x).arg(y).arg(size).arg(size / 3)
                       .arg(paint);
            break;
        case 4:
            // Both ends have the same y, so this kind lies flat and its geometry has no height.
            out += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%4'%5/>").arg(x).arg(y).arg(x + size).arg(y)
                       .arg(paint);
            break;
        case 5:
            out += QStringLiteral("<polyline points='%1,%2 %3,%2 %3,%4'%5/>").arg(x).arg(y).arg(x + size).arg(y + size)
                       .arg(paint);
            break;
        default:
            out += QStringLiteral("<polygon points='%1,%2 %3,%2 %1,%4'%5/>").arg(x).arg(y).arg(x + size).arg(y + size)
                       .arg(paint);
            break;
        }
    }
    return out;
}

QString group(const QString& content, const QString& attributes = QString())
{
    // The attributes go into the tag before the content is joined on, so a percent sign in the
    // content is never taken for a place marker. The attributes must begin with a space, since
    // nothing else parts them from the tag name.
    return QStringLiteral("<g%1>").arg(attributes) + content + QStringLiteral("</g>");
}

// The records nest this many levels at the most.
int recordDepth(const QList<STRUCT_ELEMENT_DATA>& records)
{
    // Top records count as level 1 and an empty list gives 0. The walk keeps its own stack, so its
    // depth does not lean on the call stack, and the stack points into the caller's records, which
    // stay unchanged meanwhile.
    int depth = 0;
    std::vector<std::pair<const STRUCT_ELEMENT_DATA*, int>> pending;
    for (const STRUCT_ELEMENT_DATA& record : records)
        pending.emplace_back(&record, 1);
    while (!pending.empty()) {
        const auto [record, level] = pending.back();
        pending.pop_back();
        depth = std::max(depth, level);
        for (const STRUCT_ELEMENT_DATA& child : record->children)
            pending.emplace_back(&child, level + 1);
    }
    return depth;
}

// Computes the style of every shape, parents first, as a load does: a
// parsed element's style waits for its first reader.
void computeStyles(CSVGElement* root)
{
    // An element's children are pushed after its own style is computed, so each ancestor comes
    // before its descendants. Elements that are no shapes are passed over, but the walk still goes
    // through their children. The root must not be null.
    std::vector<CSVGElement*> pending{root};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        if (CSVGElementShape* shape = shapeOf(element))
            shape->GetComputedStyle();
        for (CSVGElement* child : element->GetChildren())
            pending.push_back(child);
    }
}

// What a load gives: the records the editor view takes, the records saving
// reads and the design's text.
struct Loaded
{
    // Taken from the signal sent during the load.
    QList<STRUCT_ELEMENT_DATA> records;
    QList<STRUCT_ELEMENT_DATA> saved;
    // The editor's records made once more after the load; the test expects them to equal those the
    // load sent.
    QList<STRUCT_ELEMENT_DATA> again;
    QString text;
};

Loaded loadWith(int threads, const QString& text)
{
    // A named object, so it lasts until the function returns and covers the records asked for
    // after the load as well as the load.
    const PoolThreads pool(threads);
    Loaded loaded;
    CSVGDocument doc;
    // Connected before the load because the records come by signal while NewCanvasRoot4 runs. With
    // no receiver object the lambda is called directly by the sender, and loaded is declared
    // before doc, so it outlives the connection.
    QObject::connect(&doc, &CSVGDocument::sig_svgRootElement,
                     [&loaded](QList<STRUCT_ELEMENT_DATA> records, std::wstring, QList<STRUCT_ELEMENT_DATA>) {
                         loaded.records = records;
                     });
    // After a failed load saved, again and text stay empty, and the caller's checks on the records
    // show it.
    if (!doc.NewCanvasRoot4(w(text), QStringLiteral("design")))
        return loaded;
    loaded.saved = doc.GetRootSaveRecords();
    loaded.again = doc.GetRootElementData();
    loaded.text = QString::fromStdWString(doc.GetSvgText());
    return loaded;
}

// The first record in which the lists differ from those the element's leaf
// walks unite, records and shape children taken side by side; or empty.
QString listDifference(const QList<STRUCT_ELEMENT_DATA>& records, CSVGElement* parent, const QString& at)
{
    // Counts records, not children: it moves on for shapes alone, so children that are no shapes
    // need no record and do not upset the pairing. With children shape, other, shape, the third
    // child is held against record 1.
    int index = 0;
    for (CSVGElement* child : parent->GetChildren()) {
        CSVGElementShape* shape = shapeOf(child);
        if (!shape)
            continue;
        const QString here = at + QLatin1Char('/') + QString::number(index);
        // Checked before the record is fetched, so too few records are reported as a place and not
        // as an index out of range.
        if (index >= records.size())
            return here + QStringLiteral(" missing");
        const STRUCT_ELEMENT_DATA& record = records.at(index++);
        // The right-hand side is asked of the element itself, the left comes from the record.
        // sameGoods compares in order, so the united list must also have the same sequence.
        if (!sameGoods(record.goodsInfo, shape->GetGoodsList()))
            return here + QStringLiteral(" goodsInfo");
        if (!sameGoods(record.parentInfo, shape->GetParentGoodsList()))
            return here + QStringLiteral(" parentInfo");
        if (record.topicInfo != shape->GetTopicList())
            return here + QStringLiteral(" topicInfo");
        // Goes down where the record has children. An element whose record is a leaf is judged by
        // its own lists alone.
        if (!record.children.isEmpty()) {
            const QString inner = listDifference(record.children, shape, here);
            if (!inner.isEmpty())
                return inner;
        }
    }
    // Reached with all shapes matched; records left over then have no shape to belong to.
    return index == records.size() ? QString() : at + QStringLiteral(" extra records");
}

// One set of edits serves several tables. ChangeThroughClone depends on the test: one works on a
// clone, one deletes the element, and one has no row for it.
enum Edit { ChangeValue, AddAttribute, RemoveOne, RemoveAll, SetNumber, ChangeThroughClone };

} // namespace

// Lets the enum be a column type in the test tables. The macro has to stand at global scope, after
// the enum and before the first addColumn<Edit>.
Q_DECLARE_METATYPE(Edit)

class TestSvgRecords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. A slot ending in _data runs before the test of
    // the same name and supplies its rows, so the two names have to be changed together.
    void initTestCase();
    void recordsFollowEveryAttributeChange_data();
    void recordsFollowEveryAttributeChange();
    void unreadRecordKeepsTheAttributesItWasMadeWith_data();
    void unreadRecordKeepsTheAttributesItWasMadeWith();
    // Has no table beside it, so it runs a single time.
    void recordMapIsMadeOnceForEveryReaderAndCopy();
    void pictureTextIsSharedUntilTheReferenceChanges_data();
    void pictureTextIsSharedUntilTheReferenceChanges();
    void saveRecordsMatchMakeRecordsButForMachineAnswers_data();
    void saveRecordsMatchMakeRecordsButForMachineAnswers();
    void recordAttributesAreInNameOrderWhateverTheIds_data();
    void recordAttributesAreInNameOrderWhateverTheIds();
    void recordsOfManyElementsCarryEachOnesAttributes_data();
    void recordsOfManyElementsCarryEachOnesAttributes();
    void recordValuesKeepEveryCharacter_data();
    void recordValuesKeepEveryCharacter();
    void machineAnswersFollowTheMachineBetweenRecords_data();
    void machineAnswersFollowTheMachineBetweenRecords();
    void eachCutTypeIsMeasuredByItsOwnMat_data();
    void eachCutTypeIsMeasuredByItsOwnMat();
    void loadGivesTheSameRecordsOnOneThreadAndOnEight_data();
    void loadGivesTheSameRecordsOnOneThreadAndOnEight();
    void recordsStopAtTheSameDepthOnEveryThread_data();
    void recordsStopAtTheSameDepthOnEveryThread();
    void groupListsUniteThoseOfTheirLeaves_data();
    void groupListsUniteThoseOfTheirLeaves();
    void mapsAreFilledAheadOnlyWhereItPaysAndMay_data();
    void mapsAreFilledAheadOnlyWhereItPaysAndMay();
    void mapsFilledAheadFollowLaterEdits_data();
    void mapsFilledAheadFollowLaterEdits();
    void mapsAreFilledWithoutWaitingForABusyGlobalPool_data();
    void mapsAreFilledWithoutWaitingForABusyGlobalPool();
    void mapsFilledAheadCarryEachShapesOwnValues_data();
    void mapsFilledAheadCarryEachShapesOwnValues();
};

// A T7 family (no wavy cuts) with mats of 20 x 40 and 30 x 30 cm.
void TestSvgRecords::initTestCase()
{
    // Common is one shared object, so what is set here holds for all the tests; a test that
    // changes the machine has to put it back before it can return.
    Common* common = Common::Instance();
    common->setMachineFamily(QStringLiteral("Test Notch"), QStringLiteral("T7"));
    Kalvo::KL_DEVICE_DATA device;
    // The series has to be the name the family was registered under, as that is the link between
    // the device and T7.
    device.series = QStringLiteral("Test Notch");
    device.typeName = QStringLiteral("M1");
    common->setCurrentDeviceData(device);
    // Plain cuts are measured on the "None" mat and the other cut types on the "General" one.
    // Neither mat contains the other: 35 x 10 cm fits the first alone and 25 x 25 cm the second
    // alone.
    common->setBasePlateData({mat("None", 20, 40), mat("General", 30, 30)});
}

// The edits both attribute-map tables make, with the key each checks and
// the value it expects.
static void addEditRows()
{
    // Types and names here have to match the QFETCH lines of each test that uses the rows, and
    // each row streams its values in this column order.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");   // null: the key is gone

    QTest::newRow("a value changed") << ChangeValue << "name" << "after";
    // The rect of the first two tables has no ctype, so there this adds one. The shapes of
    // manyShapes already carry the attribute, so there the same edit replaces its value.
    QTest::newRow("an attribute added") << AddAttribute << "ctype" << "_ct_bh";
    QTest::newRow("an attribute removed") << RemoveOne << "fill" << QString();
    // The key is one the element had before. The tests also compare the whole map, which catches
    // anything else left behind.
    QTest::newRow("every attribute removed") << RemoveAll << "name" << QString();
    // The number 2.5 is expected back as text with two decimals.
    QTest::newRow("a number written") << SetNumber << "stroke-width" << "2.50";
}

void TestSvgRecords::recordsFollowEveryAttributeChange_data()
{
    addEditRows();
    // The original is what the closing checks look at, so the expected value is the one from
    // before the edit.
    QTest::newRow("a clone changed, the original not") << ChangeThroughClone << "name" << "before";
}

void TestSvgRecords::recordsFollowEveryAttributeChange()
{
    QFETCH(Edit, edit);
    QFETCH(QString, key);
    QFETCH(QString, value);

    CSVGDocument doc;
    doc.ParseSvgText(w("<rect id='r' x='1' y='2' width='10' height='5' fill='#3050a0' name='before'/>"),
                     doc.GetSvgRoot());
    // The document is new, so the parsed rect is the root's first child.
    CSVGElementShape* rect = shapeOf(doc.GetSvgRoot()->GetChild(0));
    QVERIFY(rect);
    // Both kinds of record first, so whatever they keep is kept.
    const STRUCT_ELEMENT_DATA first = rect->getElementInfo();
    // Reads the maps of both kinds of record, so anything kept for later records exists before the
    // edit. An edit on an element whose attributes were never read would prove less.
    QCOMPARE(rect->getSaveRecord().attributes, first.attributes);
    QCOMPARE(first.attributes.value("name"), QString("before"));

    // The test owns the clone. It is declared outside the switch so that it is still alive when
    // the original is checked.
    std::unique_ptr<CSVGElement> clone;
    switch (edit) {
    case ChangeValue: rect->SetAttribute(w(key), w(value), true); break;
    case AddAttribute: rect->SetAttribute(w(key), w(value), false); break;
    case RemoveOne: rect->RemoveAttribute(w(key)); break;
    case RemoveAll: rect->RemoveAllAttributes(); break;
    case SetNumber: rect->SetAttributeNumber(w(key), 2.5f, true); break;
    case ChangeThroughClone:
        clone.reset(rect->Clone(false));
        QVERIFY(clone);
        // Read before the clone is changed: the clone must start with the original's attributes,
        // and if it took over anything already converted, the write that follows must replace that
        // for the clone alone.
        QCOMPARE(shapeOf(clone.get())->getSaveRecord().attributes.value("name"), QString("before"));
        clone->SetAttribute(L"name", L"copy", true);
        QCOMPARE(shapeOf(clone.get())->getSaveRecord().attributes.value("name"), QString("copy"));
        QCOMPARE(shapeOf(clone.get())->getElementInfo().attributes, freshAttributes(clone.get()));
        break;
    }

    // Both records are made after the edit, one of each kind, since either could still hand out
    // what was kept before.
    for (const STRUCT_ELEMENT_DATA& record : {rect->getSaveRecord(), rect->getElementInfo()}) {
        QCOMPARE(record.attributes.value(key), value);
        // value() gives a null string for a missing key, and a null string equals an empty one.
        // Asking contains() as well tells an attribute that is gone from one left empty.
        QCOMPARE(record.attributes.contains(key), !value.isNull());
        // Compares the whole map, so an edit that disturbs another attribute fails too.
        QCOMPARE(record.attributes, freshAttributes(rect));
    }
    // A record made before the change keeps what it was given.
    QCOMPARE(first.attributes.value("name"), QString("before"));
    QCOMPARE(first.attributes.value("fill"), QString("#3050a0"));
}

void TestSvgRecords::unreadRecordKeepsTheAttributesItWasMadeWith_data()
{
    addEditRows();
    QTest::newRow("the element deleted") << ChangeThroughClone << "name" << "before";
}

void TestSvgRecords::unreadRecordKeepsTheAttributesItWasMadeWith()
{
    QFETCH(Edit, edit);
    // A record's map is made when first read: one made before an edit and
    // read only after it carries the attributes of its making, also when
    // its element is gone by then.
    CSVGDocument doc;
    doc.ParseSvgText(w("<rect id='r' x='1' y='2' width='10' height='5' fill='#3050a0' name='before' "
                       "d-long='" + QString(300, 'L') + "'/>"),
                     doc.GetSvgRoot());
    CSVGElementShape* rect = shapeOf(doc.GetSvgRoot()->GetChild(0));
    QVERIFY(rect);
    // Converted from the element while it still has its first attributes, and without touching a
    // record.
    const QMap<QString, QString> before = freshAttributes(rect);
    // None of the three records may have its attributes read before the switch. A read here would
    // make the map early, and the test would no longer cover a first read after the edit.
    const STRUCT_ELEMENT_DATA saved = rect->getSaveRecord();
    const STRUCT_ELEMENT_DATA info = rect->getElementInfo();
    const STRUCT_ELEMENT_DATA copy = info;
    // The edits are written out here and the table's key and value are not fetched, because the
    // check is always against the map from before.
    switch (edit) {
    case ChangeValue: rect->SetAttribute(L"name", L"after", true); break;
    case AddAttribute: rect->SetAttribute(L"ctype", L"_ct_bh", false); break;
    case RemoveOne: rect->RemoveAttribute(L"fill"); break;
    case RemoveAll: rect->RemoveAllAttributes(); break;
    case SetNumber: rect->SetAttributeNumber(L"stroke-width", 2.5f, true); break;
    case ChangeThroughClone:   // this table's last row: the element deleted
        // The element leaves the tree before it is deleted, so the document holds no pointer to it
        // when it is destroyed in its turn.
        QVERIFY(doc.GetSvgRoot()->RemoveChild(rect, true));
        delete rect;
        break;
    }
    // These are the first reads. The copy was taken while the map was unmade and has to find the
    // same attributes as the record it came from.
    QCOMPARE(saved.attributes.map(), before);
    QCOMPARE(info.attributes.map(), before);
    QCOMPARE(copy.attributes.map(), before);
    QCOMPARE(info.attributes.value("d-long"), QString(300, 'L'));
    // In the deletion row rect no longer points to an element. In the others a new record must
    // show the edit, while the old ones do not.
    if (edit != ChangeThroughClone)
        QCOMPARE(rect->getElementInfo().attributes.map(), freshAttributes(rect));
}

void TestSvgRecords::recordMapIsMadeOnceForEveryReaderAndCopy()
{
    CSVGDocument doc;
    doc.ParseSvgText(w("<g id='top'><rect id='r' width='10' height='5' fill='#3050a0' name='one'/></g>"),
                     doc.GetSvgRoot());
    CSVGElementShape* rect = shapeOf(doc.GetSvgRoot()->GetChild(0)->GetChild(0));
    QVERIFY(rect);
    // Taken from the element and not from the record, whose map has to stay unread until the
    // threads ask for it.
    const QMap<QString, QString> expected = freshAttributes(rect);
    const STRUCT_ELEMENT_DATA record = rect->getElementInfo();
    // Copies read first on other threads at once share one map.
    std::vector<STRUCT_ELEMENT_DATA> copies(8, record);
    // Sized before any thread starts, so each thread writes its own slot and no vector moves while
    // they run. The loop index is captured by value, as it changes while earlier threads still
    // run.
    std::vector<const QMap<QString, QString>*> read(copies.size(), nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < copies.size(); ++i)
        threads.emplace_back([&copies, &read, i] { read[i] = &copies[i].attributes.map(); });
    // Joined before the slots are read. A thread object destroyed while still joinable would end
    // the program.
    for (std::thread& thread : threads)
        thread.join();
    for (size_t i = 0; i < copies.size(); ++i) {
        QCOMPARE(*read[i], expected);
        // Compares addresses, not contents: equal maps made separately would pass the check before
        // this one and fail here.
        QCOMPARE(read[i], read[0]);
    }
    // The original was not read until now, so it has to reach the map its copies had made.
    QCOMPARE(&record.attributes.map(), read[0]);
    // A write goes to the writer's own map.
    STRUCT_ELEMENT_DATA written = record;
    // The first write has to part the record from the shared map. Writing in place would change
    // all the copies, which the checks below look for.
    written.attributes["name"] = "two";
    written.attributes.insert("ctype", "_ct_hb");
    QCOMPARE(written.attributes.value("name"), QString("two"));
    QCOMPARE(written.attributes.value("ctype"), QString("_ct_hb"));
    QCOMPARE(record.attributes.map(), expected);
    QCOMPARE(copies[3].attributes.value("name"), QString("one"));
    QVERIFY(written.attributes != record.attributes);
    QVERIFY(copies[5].attributes == record.attributes);
}

void TestSvgRecords::recordAttributesAreInNameOrderWhateverTheIds_data()
{
    // Names new to the program get ids after every known one, so their id
    // order and their name order differ; each row's names are met for the
    // first time between two records of the same element.
    QTest::addColumn<QStringList>("names");
    // The order matters within a row too: "0-first" is set before "00-first" but sorts after it. A
    // new row needs names used nowhere else in the program, or they already have their ids and the
    // row tests less.
    QTest::newRow("before every known name") << QStringList{"0-first", "00-first"};
    QTest::newRow("among the known names") << QStringList{"fill-zz-rec", "name-rec", "e-rec"};
    QTest::newRow("after every known name") << QStringList{"zz-rec-last", "zz-rec"};
    // The two references are set along with a new plain name, so a record has to drop some of the
    // added attributes and keep the other.
    QTest::newRow("with references") << QStringList{"href", "xlink:href", "a-rec-ref"};
}

void TestSvgRecords::recordAttributesAreInNameOrderWhateverTheIds()
{
    QFETCH(QStringList, names);
    CSVGDocument doc;
    doc.ParseSvgText(w("<rect id='r' x='1' y='2' width='10' height='5' fill='#3050a0' name='before'/>"),
                     doc.GetSvgRoot());
    CSVGElementShape* rect = shapeOf(doc.GetSvgRoot()->GetChild(0));
    QVERIFY(rect);
    // This record is made before the new names exist, so any order of names kept from it is out of
    // date for the next one.
    QCOMPARE(rect->getSaveRecord().attributes, freshAttributes(rect));
    for (const QString& name : names)
        rect->SetAttribute(w(name), w(name + QStringLiteral("-value")), false);

    const QMap<QString, QString> attributes = rect->getElementInfo().attributes;
    QCOMPARE(attributes, freshAttributes(rect));
    // Lookups in a sorted map rely on its order, so keys stored out of order could be missed. The
    // order is therefore checked by walking the keys as well as by comparing the maps.
    QVERIFY(std::is_sorted(attributes.keyBegin(), attributes.keyEnd()));
    for (const QString& name : names) {
        const bool reference = name == QLatin1String("href") || name == QLatin1String("xlink:href");
        QCOMPARE(attributes.contains(name), !reference);
        if (!reference)
            QCOMPARE(attributes.value(name), name + QStringLiteral("-value"));
    }
    // The new names must not push a known attribute's value under another name.
    QCOMPARE(attributes.value("fill"), QString("#3050a0"));
    QCOMPARE(attributes.value("x"), QString("1"));
}

void TestSvgRecords::pictureTextIsSharedUntilTheReferenceChanges_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::newRow("href") << "href";
    QTest::newRow("xlink:href") << "xlink:href";
}

void TestSvgRecords::pictureTextIsSharedUntilTheReferenceChanges()
{
    QFETCH(QString, attribute);
    const QString red = pictureUri(qRgb(255, 0, 0));
    const QString blue = pictureUri(qRgb(0, 0, 255));
    // If both pictures had the same text, the checks after the change would pass without a change
    // having been noticed.
    QVERIFY(red != blue);

    CSVGDocument doc;
    doc.ParseSvgText(w(QStringLiteral("<image id='i' width='4' height='3' xlink:href='%1'/>").arg(red)),
                     doc.GetSvgRoot());
    // The reference getters are those of the image class, so the shape pointer used elsewhere is
    // not enough here.
    auto* image = dynamic_cast<CSVGElementImage*>(doc.GetSvgRoot()->GetChild(0));
    QVERIFY(image);
    // The first record traces the picture, which stores it cropped.
    const STRUCT_ELEMENT_DATA saved = image->getSaveRecord();
    const STRUCT_ELEMENT_DATA made = image->getElementInfo();
    // Has to be read after the first record, which replaces the element's reference. For the same
    // reason the records are compared with this text and not with red.
    const QString traced = QString::fromStdWString(image->GetHref());
    QVERIFY(!traced.isEmpty());
    QCOMPARE(saved.imageHref, traced);
    QCOMPARE(made.imageHref, traced);
    // One text for both records and the element, not a conversion each.
    QCOMPARE(saved.imageHref.constData(), made.imageHref.constData());
    QCOMPARE(image->GetHrefText().constData(), saved.imageHref.constData());
    QVERIFY(!saved.attributes.contains("href") && !saved.attributes.contains("xlink:href"));

    // The picture was parsed with xlink:href. The href row therefore writes the other name and
    // expects the records to follow that one just the same.
    image->SetAttribute(w(attribute), w(blue), false);
    // The new reference is expected exactly as written: this time no cropped picture takes its
    // place.
    QCOMPARE(image->getSaveRecord().imageHref, blue);
    QCOMPARE(image->getElementInfo().imageHref, blue);
    QCOMPARE(image->GetHrefText(), QString::fromStdWString(image->GetHref()));
    // The earlier records keep the earlier picture.
    QCOMPARE(saved.imageHref, traced);
    QCOMPARE(made.imageHref, traced);

    // Back to a text given before: converted again, not an older copy.
    image->SetAttribute(w(attribute), w(red), false);
    QCOMPARE(image->getSaveRecord().imageHref, red);
    image->SetAttribute(w(attribute), w(traced), false);
    QCOMPARE(image->getElementInfo().imageHref, traced);
}

void TestSvgRecords::saveRecordsMatchMakeRecordsButForMachineAnswers_data()
{
    QTest::addColumn<QString>("body");
    // Counts the top records alone, not those nested below them.
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("machineSays");   // the make records carry a machine answer

    // The last rect supplies the machine answer. Its 9000 units are over 300 cm a side, more than
    // either mat holds.
    QTest::newRow("shapes with cut types, pens and names")
        << "<rect x='0' y='0' width='10' height='10' ctype='_ct_jc' fill='#3050a0' name='a'/>"
           "<path d='M0 0L40 0L40 30Z' stroke='#102040' stroke-width='2' ctype='_ct_bh'/>"
           "<circle cx='50' cy='50' r='8' ctype='_ct_ck' stroke='#000000' stroke-dasharray='4 2'/>"
           "<rect x='0' y='0' width='9000' height='9000' ctype='_ct_jc' name='too big for a mat'/>"
        << 4 << true;
    // Neither element names a cut type and both are small, so no machine answer is expected.
    QTest::newRow("a text and a hidden shape")
        << "<text x='5' y='20' font-size='12' name='label'>Hi</text>"
           "<rect x='0' y='0' width='4' height='4' visibility='hidden' aiStyleInfo='[1]'/>"
        << 2 << false;
    // No paper size is known here: a picture for print then cut is not measured.
    QTest::newRow("a picture") << QStringLiteral("<image width='4' height='3' ctype='_ct_pc' xlink:href='%1'/>")
                                      .arg(pictureUri(qRgb(10, 200, 30)))
                               << 1 << false;
    // One top record, the outer group. The answer sits two levels below it, on the rect with the
    // wavy cut a T7 lacks, so finding it takes a walk through the children.
    QTest::newRow("groups nested and turned")
        << "<g name='outer'><g name='inner'><rect x='0' y='0' width='5' height='5' ctype='_ct_bw'/></g>"
           "<rect x='20' y='0' width='5' height='5' transform='rotate(30 22 2)'/>"
           "<text x='0' y='40'>in a group</text></g>"
        << 1 << true;
}

void TestSvgRecords::saveRecordsMatchMakeRecordsButForMachineAnswers()
{
    QFETCH(QString, body);
    QFETCH(int, records);
    QFETCH(bool, machineSays);

    CSVGDocument doc;
    doc.ParseSvgText(w(body), doc.GetSvgRoot());
    // The first record of a parsed picture traces it, and its outline
    // settles at the next build: compare what follows.
    doc.GetRootElementData();
    const QList<STRUCT_ELEMENT_DATA> make = doc.GetRootElementData();
    const QList<STRUCT_ELEMENT_DATA> saved = doc.GetRootSaveRecords();
    QCOMPARE(saved.size(), records);
    QCOMPARE(make.size(), records);
    // Makes sure the row is what it claims to be. If no make record carried an answer, leaving the
    // machine fields out of the comparison would prove nothing.
    QCOMPARE(std::any_of(make.begin(), make.end(), hasMachineAnswer), machineSays);
    for (int i = 0; i < records; ++i) {
        // The machine fields are left out here and checked separately below: a saved record must
        // hold the neutral values, whatever the make record says.
        QCOMPARE(difference(saved.at(i), make.at(i), false, QString::number(i)), QString());
        QVERIFY(saved.at(i).cutTypeSupported);
        QVERIFY(saved.at(i).oversizeCutType.isEmpty());
    }
    // Made again, each kind of record is what it was.
    const QList<STRUCT_ELEMENT_DATA> again = doc.GetRootSaveRecords();
    // Compared with the machine fields this time, as two records of the same kind may not differ
    // in anything. Saved records are made again after make records, so answers found for one kind
    // cannot leak into the other unseen.
    for (int i = 0; i < records; ++i)
        QCOMPARE(difference(again.at(i), saved.at(i), true, QString::number(i)), QString());
    const QList<STRUCT_ELEMENT_DATA> makeAgain = doc.GetRootElementData();
    for (int i = 0; i < records; ++i)
        QCOMPARE(difference(makeAgain.at(i), make.at(i), true, QString::number(i)), QString());
}

void TestSvgRecords::recordsOfManyElementsCarryEachOnesAttributes_data()
{
    // Element i carries the attribute "extra-(i % kinds)": elements of one
    // kind have the same attribute names, the kinds as many names but
    // different ones.
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("count");
    QTest::newRow("one set of names") << 1 << 5;
    QTest::newRow("two sets of equal size in turn") << 2 << 6;
    // With seven sets in turn, each comes back after six others, three times in all, so a set
    // dropped meanwhile has to be built again correctly.
    QTest::newRow("more sets than are kept at once") << 7 << 21;
}

void TestSvgRecords::recordsOfManyElementsCarryEachOnesAttributes()
{
    QFETCH(int, kinds);
    QFETCH(int, count);
    QString body;
    for (int i = 0; i < count; ++i) {
        // The index fills x, name and value, and the remainder fills the attribute's name: with 7
        // kinds, element 8 gets extra-1='v8'. The value is unique, so a value taken from another
        // element of the same kind shows.
        body += QStringLiteral("<rect x='%1' y='0' width='5' height='5' name='r%1' extra-%2='v%1'/>")
                    .arg(i)
                    .arg(i % kinds);
    }
    CSVGDocument doc;
    doc.ParseSvgText(w("<g>" + body + "</g>"), doc.GetSvgRoot());
    CSVGElement* group = doc.GetSvgRoot()->GetChild(0);
    QVERIFY(group);
    // The records are matched to the elements by index, which needs every rect to have been
    // parsed.
    QCOMPARE(group->GetChildCount(), count);
    // The second round makes the same records when whatever the first one kept is already there.
    for (int round = 0; round < 2; ++round) {
        const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().attributes, freshAttributes(group));
        QCOMPARE(records.first().children.size(), count);
        for (int i = 0; i < count; ++i) {
            const QMap<QString, QString>& attributes = records.first().children.at(i).attributes;
            QCOMPARE(attributes, freshAttributes(group->GetChild(i)));
            // Checks against the text the element was written with, so an error shared by the
            // record and freshAttributes would not hide.
            QCOMPARE(attributes.value(QStringLiteral("extra-%1").arg(i % kinds)), QStringLiteral("v%1").arg(i));
        }
    }
}

void TestSvgRecords::recordValuesKeepEveryCharacter_data()
{
    // Characters of the value, as code points; a lone surrogate stays one.
    QTest::addColumn<QVector<uint>>("characters");
    // Builds the letters a to z over and over up to the given size, then replaces single places:
    // text(3, {{1, 0x10000}}) is a, U+10000, c. Each position must be below the size.
    const auto text = [](int size, QVector<QPair<int, uint>> special) {
        QVector<uint> out;
        for (int i = 0; i < size; ++i)
            out.append(uint('a' + i % 26));
        for (const auto& [at, c] : special)
            out[at] = c;
        return out;
    };
    QTest::newRow("one digit") << text(1, {{0, '0'}});
    // Eight and nine characters stand on the two sides of the length up to which a value counts as
    // short; mapsFilledAheadCarryEachShapesOwnValues has rows for the same edge.
    QTest::newRow("eight characters") << text(8, {});
    QTest::newRow("nine characters") << text(9, {});
    QTest::newRow("long and plain") << text(40, {});
    // The rows place the character near the start, near the end and in a short text, because a
    // conversion working on several characters at a time can treat these places differently.
    QTest::newRow("outside one unit, in the first eight") << text(20, {{3, 0x1F600}});
    QTest::newRow("outside one unit, in the last few") << text(20, {{17, 0x1F600}});
    QTest::newRow("outside one unit, short") << text(3, {{1, 0x10000}});
    QTest::newRow("lone surrogate in a long text") << text(20, {{9, 0xD800}});
    QTest::newRow("lone low surrogate, short") << text(3, {{2, 0xDFFF}});
    QTest::newRow("units beside the surrogates") << text(24, {{2, 0xD7FF}, {11, 0xE000}, {20, 0xFFFF}});
    QTest::newRow("units at the middle of the range") << text(16, {{0, 0x7FFF}, {5, 0x8000}, {9, 0x8001}});
    QTest::newRow("a zero unit, short") << text(4, {{3, 0}});
    QTest::newRow("the highest unit, short") << text(8, {{7, 0xFFFF}});
    QTest::newRow("leading byte order mark, short") << text(3, {{0, 0xFEFF}});
    QTest::newRow("leading byte order mark, long") << text(20, {{0, 0xFEFF}});
    QTest::newRow("byte order mark inside") << text(12, {{5, 0xFEFF}});
}

void TestSvgRecords::recordValuesKeepEveryCharacter()
{
    QFETCH(QVector<uint>, characters);
    std::wstring value;
    // One wide character for each number. Where wchar_t has 32 bits, a character above 0xFFFF
    // stays whole here and becomes two units in the QString, so the converted text is longer than
    // the source.
    for (const uint c : characters)
        value.push_back(wchar_t(c));
    // Qt's own conversion sets the standard, byte order marks and lone surrogates included.
    const QString expected = QString::fromStdWString(value);

    CSVGDocument doc;
    doc.ParseSvgText(w("<g><rect x='0' y='0' width='5' height='5'/><rect x='9' y='0' width='5' height='5'/></g>"),
                     doc.GetSvgRoot());
    CSVGElement* group = doc.GetSvgRoot()->GetChild(0);
    QVERIFY(group && group->GetChildCount() == 2);
    // The value is set directly and not parsed, as XML text can hold neither a zero character nor
    // a lone surrogate. Both rects get the same value, so their records may come to share one
    // text.
    for (int i = 0; i < 2; ++i)
        group->GetChild(i)->SetAttribute(L"rec-value", value, false);

    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().children.size(), 2);
    // Not const, unlike the second, because it is written to further down. Both are checked before
    // that.
    QString first = records.first().children.at(0).attributes.value("rec-value");
    const QString second = records.first().children.at(1).attributes.value("rec-value");
    QCOMPARE(first, expected);
    QCOMPARE(second, expected);
    // Changing one record's text leaves the other record and later ones alone.
    first.append(QLatin1Char('x'));
    first[0] = QLatin1Char('#');
    QCOMPARE(second, expected);
    QCOMPARE(shapeOf(group->GetChild(1))->getSaveRecord().attributes.value("rec-value"), expected);
    // Changes the element this time, not a record's text. The other rect had the same value and
    // must keep it.
    group->GetChild(0)->SetAttribute(L"rec-value", value + L"!", false);
    QCOMPARE(shapeOf(group->GetChild(0))->getElementInfo().attributes.value("rec-value"), expected + "!");
    QCOMPARE(shapeOf(group->GetChild(1))->getElementInfo().attributes.value("rec-value"), expected);
}

void TestSvgRecords::machineAnswersFollowTheMachineBetweenRecords_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<bool>("onT7");
    QTest::addColumn<bool>("onT6");
    // The first two rows have opposite answers on the two families, so an answer kept from the
    // other machine is wrong in each. Without a cut type both families can make the shape.
    QTest::newRow("wavy cut") << "_ct_bw" << false << true;
    QTest::newRow("kiss cut") << "_ct_kh" << true << false;
    QTest::newRow("no cut type") << "" << true << true;
}

void TestSvgRecords::machineAnswersFollowTheMachineBetweenRecords()
{
    QFETCH(QString, ctype);
    QFETCH(bool, onT7);
    QFETCH(bool, onT6);
    CSVGDocument doc;
    doc.ParseSvgText(w(QStringLiteral("<g><rect x='0' y='0' width='5' height='5' ctype='%1'/>"
                                      "<rect x='9' y='0' width='5' height='5' ctype='%1'/></g>")
                           .arg(ctype)),
                     doc.GetSvgRoot());
    Common* common = Common::Instance();
    // Makes new records from the same document at each call, so an answer kept across a change of
    // machine would be seen. value(0) gives an empty record if there is none, so the comparison
    // fails and nothing is read out of range.
    const auto supported = [&doc]() {
        const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
        QList<bool> out;
        for (const STRUCT_ELEMENT_DATA& child : records.value(0).children)
            out.append(child.cutTypeSupported);
        return out;
    };
    QCOMPARE(supported(), QList<bool>({onT7, onT7}));
    common->setMachineFamily(QStringLiteral("Test Notch"), QStringLiteral("T6"));
    // The T6 answers are stored and the family set back to T7 before they are compared. A failing
    // QCOMPARE returns at once and would otherwise leave T6 in force for the tests that follow.
    const QList<bool> afterChange = supported();
    common->setMachineFamily(QStringLiteral("Test Notch"), QStringLiteral("T7"));
    QCOMPARE(afterChange, QList<bool>({onT6, onT6}));
    // Goes back to the first machine, so answers kept from T6 would show as well.
    QCOMPARE(supported(), QList<bool>({onT7, onT7}));
}

void TestSvgRecords::eachCutTypeIsMeasuredByItsOwnMat_data()
{
    // Leaves of one group, each "cut type width height" in centimetres; a
    // plain cut is measured on the 20 x 40 mat, a special tool's and an
    // unknown cut type on the 30 x 30 one.
    QTest::addColumn<QStringList>("leaves");
    QTest::addColumn<QStringList>("oversize");   // "-" fits
    // 25 x 25 cm is too wide for the 20 x 40 mat and fits the 30 x 30 one. Both orders are tried,
    // so a mat chosen for the first leaf and reused for the second gives a wrong answer in either
    // row.
    QTest::newRow("plain first") << QStringList{"_ct_jc 25 25", "_ct_zz 25 25"} << QStringList{"_ct_jc", "-"};
    QTest::newRow("unknown first") << QStringList{"_ct_zz 25 25", "_ct_jc 25 25"} << QStringList{"-", "_ct_jc"};
    // 35 x 10 cm fits the 20 x 40 mat when turned, but not the 30 x 30 one, so the first and last
    // leaves differ by cut type alone. The leaf without a cut type is measured as a plain cut and
    // reported as _ct_jc.
    QTest::newRow("special tool between plain ones")
        << QStringList{"_ct_jc 35 10", "_ct_bw 25 25", "- 25 25", "_ct_bw 35 10"}
        << QStringList{"-", "-", "_ct_jc", "_ct_bw"};
}

void TestSvgRecords::eachCutTypeIsMeasuredByItsOwnMat()
{
    QFETCH(QStringList, leaves);
    QFETCH(QStringList, oversize);
    QString body;
    for (const QString& leaf : leaves) {
        const QStringList parts = leaf.split(QLatin1Char(' '));
        // A dash stands for no cut type, since an empty first part would be hard to see in the
        // table.
        const QString ctype = parts.at(0) == QLatin1String("-") ? QString() : parts.at(0);
        // 28.35 units are one centimetre, so 25 becomes 708.75.
        body += QStringLiteral("<rect x='0' y='0' width='%1' height='%2' ctype='%3'/>")
                    .arg(parts.at(1).toDouble() * 28.35)
                    .arg(parts.at(2).toDouble() * 28.35)
                    .arg(ctype);
    }
    CSVGDocument doc;
    doc.ParseSvgText(w("<g>" + body + "</g>"), doc.GetSvgRoot());
    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().children.size(), leaves.size());
    for (int i = 0; i < leaves.size(); ++i) {
        const QString answer = records.first().children.at(i).oversizeCutType;
        // An empty answer means the leaf fits and is shown as the table's dash.
        QCOMPARE(answer.isEmpty() ? QStringLiteral("-") : answer, oversize.at(i));
    }
}

void TestSvgRecords::loadGivesTheSameRecordsOnOneThreadAndOnEight_data()
{
    QTest::addColumn<QString>("text");
    QString groups;
    // The groups hold 8 to 12 shapes, so the work does not divide evenly. Seeds 17 apart keep the
    // numbering of one group clear of the next.
    for (int i = 0; i < 24; ++i)
        groups += group(manyShapes(8 + i % 5, i * 17), QStringLiteral(" transform='translate(%1 2)'").arg(i));
    QTest::newRow("groups of many shapes") << svg(groups + manyShapes(5, 3));
    QTest::newRow("one flat list") << svg(manyShapes(300, 1));
    QString nested;
    // Each round gives shapes at three different depths, with groups and shapes side by side, so
    // branches of unequal depth have to be put back in order.
    for (int i = 0; i < 18; ++i)
        nested += group(group(manyShapes(6, i), QStringLiteral(" name='inner%1'").arg(i)) + manyShapes(3, i * 5)
                        + group(group(manyShapes(4, i * 7))));
    QTest::newRow("nested groups") << svg(group(nested));
    // The use refers from the second group to a shape of the first, whose numbers run from 2 to 41
    // and so include 7.
    QTest::newRow("a use among them")
        << svg(group(manyShapes(40, 2)) + group(manyShapes(40, 50) + QStringLiteral("<use xlink:href='#s7' x='4'/>")));
    QTest::newRow("a text among them")
        << svg(group(manyShapes(30, 4) + QStringLiteral("<text x='5' y='20' font-size='12'>label</text>")
                     + manyShapes(30, 40)));
    QTest::newRow("gradient fills")
        << svg(QStringLiteral("<defs><linearGradient id='lg'><stop offset='0' stop-color='#ff0000'/>"
                              "<stop offset='1' stop-color='#0000ff'/></linearGradient></defs>")
               + group(manyShapes(40, 9).replace(QStringLiteral("fill='#"), QStringLiteral("data-fill='#"))
                           .replace(QStringLiteral("<rect "), QStringLiteral("<rect fill='url(#lg)' "))));
    QTest::newRow("style texts and classes")
        << svg(QStringLiteral("<style>.a{fill:#123456;stroke:#654321}</style>")
               + group(manyShapes(40, 11).replace(QStringLiteral("<circle "),
                                                  QStringLiteral("<circle class='a' style='stroke-width:2' "))));
    // Enough shapes for their record maps to be filled beside the refresh,
    // with kinds among them whose maps are left to the records.
    QString many;
    // These groups alone hold 660 shapes; of the counts tried in
    // mapsAreFilledAheadOnlyWhereItPaysAndMay, 600 is enough and 300 is not. Seeds 3 apart make
    // the ids repeat from group to group.
    for (int i = 0; i < 30; ++i)
        many += group(manyShapes(22, i * 3), QStringLiteral(" transform='translate(%1 0)'").arg(i * 2));
    QTest::newRow("many shapes, maps filled ahead")
        << svg(QStringLiteral("<style>.a{fill:#123456}</style>")
               + group(many.replace(QStringLiteral("<rect "), QStringLiteral("<rect class='a' ")))
               + group(manyShapes(30, 7) + QStringLiteral("<text x='5' y='20' font-size='12'>label</text>"
                                                          "<use xlink:href='#s9' x='4'/>"
                                                          "<image x='1' y='1' width='4' height='3' xlink:href='")
                       + pictureUri(qRgb(200, 40, 10)) + QStringLiteral("'/>")));
    QTest::newRow("many shapes in one list, maps filled ahead") << svg(manyShapes(700, 5));
}

void TestSvgRecords::loadGivesTheSameRecordsOnOneThreadAndOnEight()
{
    QFETCH(QString, text);
    // The run on one thread is the reference for the other. Each run loads its own document, so
    // nothing kept by the first can help the second.
    const Loaded one = loadWith(1, text);
    const Loaded eight = loadWith(8, text);
    QVERIFY(!one.records.isEmpty());
    // Holds for the flat lists too: a loaded design has its shapes below a top record. A single
    // level would leave no nested records to compare.
    QVERIFY(recordDepth(one.records) >= 2);
    QCOMPARE(eight.records.size(), one.records.size());
    QCOMPARE(eight.saved.size(), one.saved.size());
    for (int i = 0; i < one.records.size(); ++i) {
        const QString at = QString::number(i);
        QCOMPARE(difference(eight.records.at(i), one.records.at(i), true, at), QString());
        QCOMPARE(difference(eight.saved.at(i), one.saved.at(i), true, at), QString());
        // Records asked for after the load on eight threads are held against those sent during the
        // load on one, which covers the later call and the thread count together.
        QCOMPARE(difference(eight.again.at(i), one.records.at(i), true, at), QString());
    }
    QCOMPARE(eight.text, one.text);
}

void TestSvgRecords::recordsStopAtTheSameDepthOnEveryThread_data()
{
    // A chain of groups deeper than the records go, among enough shapes
    // for the pool; the row says where the chain stands.
    QTest::addColumn<int>("place");
    QTest::newRow("first") << 0;
    QTest::newRow("among the shapes") << 20;
    QTest::newRow("last") << 40;
}

void TestSvgRecords::recordsStopAtTheSameDepthOnEveryThread()
{
    QFETCH(int, place);
    // Stays 40 levels short of the limit, which leaves room for the group around the chain when it
    // is all parsed as one text.
    const int chain = kMaxSvgNesting - 40;
    const QString deep = QStringLiteral("<g>").repeated(chain) + QStringLiteral("<rect width='3' height='3'/>")
                         + QStringLiteral("</g>").repeated(chain);
    // The chain made longer than one text may nest, then every style computed.
    const auto build = [&](CSVGDocument& doc) {
        // The shapes before and after the chain always add up to 40, and the second seed carries
        // on the numbering, so the rows differ in the chain's position alone. With that many
        // shapes ahead of it, the chain is the child with index place.
        if (doc.ParseSvgText(w(group(manyShapes(place, 0) + deep + manyShapes(40 - place, place))),
                             doc.GetSvgRoot())
            != SvgParseStatus::Ok)
            return 0;
        CSVGElement* inner = doc.GetSvgRoot()->GetChild(0)->GetChild(place);
        // The surrounding group is level 1 and the chain's first group level 2, counted as
        // recordDepth counts. The loop follows first children while they are groups and ends at
        // the innermost, whose first child is the rect.
        int depth = 2;
        while (inner && inner->GetChildCount() > 0 && inner->GetChild(0)->GetType() == SVG_ELEM_G) {
            inner = inner->GetChild(0);
            ++depth;
        }
        // The second chain is parsed into the innermost group and comes after its rect. A failed
        // parse gives 0, which the check on the depth turns into a test failure.
        if (!inner || doc.ParseSvgText(w(deep), inner) != SvgParseStatus::Ok)
            return 0;
        computeStyles(doc.GetSvgRoot());
        // The levels down to the inner group, the second chain's groups, and its rect: 2 * chain +
        // 2 in all.
        return depth + chain + 1;
    };
    CSVGDocument oneDoc;
    CSVGDocument eightDoc;
    const int elementDepth = build(oneDoc);
    // The elements have to go deeper than the records may, or the limit would not come into play.
    QVERIFY(elementDepth > kMaxSvgNesting + 1);
    QCOMPARE(build(eightDoc), elementDepth);

    QList<STRUCT_ELEMENT_DATA> one;
    QList<STRUCT_ELEMENT_DATA> oneSaved;
    {
        // The block ends this setting before the one for eight threads begins, so the two never
        // overlap.
        const PoolThreads pool(1);
        one = oneDoc.GetRootElementData();
        oneSaved = oneDoc.GetRootSaveRecords();
    }
    const PoolThreads pool(8);
    const QList<STRUCT_ELEMENT_DATA> eight = eightDoc.GetRootElementData();
    const QList<STRUCT_ELEMENT_DATA> eightSaved = eightDoc.GetRootSaveRecords();
    // Says where the records stop, and not merely that both runs stop at the same level.
    QCOMPARE(recordDepth(one), kMaxSvgNesting + 1);
    QCOMPARE(recordDepth(eight), recordDepth(one));
    QCOMPARE(recordDepth(eightSaved), recordDepth(oneSaved));
    QCOMPARE(eight.size(), 1);
    QCOMPARE(difference(eight.first(), one.first(), true), QString());
    QCOMPARE(difference(eightSaved.first(), oneSaved.first(), true), QString());
}

void TestSvgRecords::groupListsUniteThoseOfTheirLeaves_data()
{
    QTest::addColumn<QString>("body");
    QString plain;
    for (int i = 0; i < 20; ++i)
        plain += group(manyShapes(3, i) + group(manyShapes(2, i * 3))) + manyShapes(2, i * 5);
    QTest::newRow("groups and shapes") << group(plain);
    // Puts the different containers, a text and an empty group side by side. The groups inside
    // some of them put leaves at different depths below one container.
    QTest::newRow("every kind of container")
        << group(manyShapes(6, 1) + QStringLiteral("<a>") + manyShapes(3, 2) + QStringLiteral("</a>")
                 + QStringLiteral("<svg>") + manyShapes(3, 3) + group(manyShapes(2, 4)) + QStringLiteral("</svg>")
                 + QStringLiteral("<merge>") + manyShapes(3, 5) + group(manyShapes(2, 6)) + QStringLiteral("</merge>")
                 + QStringLiteral("<switch>") + manyShapes(2, 7) + QStringLiteral("</switch>")
                 + QStringLiteral("<text x='1' y='9'>t</text>") + group(QString()) + manyShapes(20, 8));
}

void TestSvgRecords::groupListsUniteThoseOfTheirLeaves()
{
    QFETCH(QString, body);
    CSVGDocument doc;
    QCOMPARE(doc.ParseSvgText(w(body), doc.GetSvgRoot()), SvgParseStatus::Ok);
    computeStyles(doc.GetSvgRoot());
    // Containers first: setting a list sets it on the descendants too.
    std::vector<CSVGElement*> order;
    // The body is one group, so the walk starts there. An element enters the order before its
    // children do, and siblings come out last first.
    std::vector<CSVGElement*> pending{doc.GetSvgRoot()->GetChild(0)};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        order.push_back(element);
        for (CSVGElement* child : element->GetChildren())
            pending.push_back(child);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const int k = int(i);
        if (k % 4 == 3)
            continue;   // keeps what an ancestor gave
        // Lists overlap on purpose. k = 1 gives g1 of type 1 twice, and k = 16 gives g1 with types
        // 0 and 1, so uniting has to deal with exact repeats and with one id under two types.
        order[i]->SetGoodsList({GoodsInfo{QStringLiteral("g%1").arg(k % 5), k % 2},
                                GoodsInfo{QStringLiteral("common"), 0}, GoodsInfo{QStringLiteral("g%1").arg(k % 3), 1}});
        if (k % 3 == 0)
            order[i]->SetParentGoodsList({GoodsInfo{QStringLiteral("p%1").arg(k % 4), 0}});
        order[i]->SetTopicList({QStringLiteral("t%1").arg(k % 6), QStringLiteral("t%1").arg(k % 4)});
    }
    // The same document is read with the pool off and then on, against lists asked of the elements
    // each time.
    for (int threads : {1, 8}) {
        const PoolThreads pool(threads);
        const QString at = QStringLiteral("%1 threads").arg(threads);
        QCOMPARE(listDifference(doc.GetRootElementData(), doc.GetSvgRoot(), at), QString());
        QCOMPARE(listDifference(doc.GetRootSaveRecords(), doc.GetSvgRoot(), at), QString());
    }
}

void TestSvgRecords::mapsAreFilledAheadOnlyWhereItPaysAndMay_data()
{
    QTest::addColumn<int>("shapes");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("others");   // a text, a use and a picture besides
    QTest::addColumn<int>("filled");    // the groups and basic shapes, or 0

    // 602 is the 600 shapes and the two groups around them.
    QTest::newRow("many shapes") << 600 << 8 << false << 602;
    // The text, the use and the picture are not counted, so the number stays the same. Their maps
    // have to be right all the same, made with the records.
    QTest::newRow("many shapes and other kinds") << 600 << 8 << true << 602;
    QTest::newRow("too few to pay") << 300 << 8 << false << 0;
    QTest::newRow("pool off") << 600 << 1 << false << 0;
}

void TestSvgRecords::mapsAreFilledAheadOnlyWhereItPaysAndMay()
{
    QFETCH(int, shapes);
    QFETCH(int, threads);
    QFETCH(bool, others);
    QFETCH(int, filled);
    const PoolThreads pool(threads);
    QString extra;
    if (others) {
        extra = QStringLiteral("<text x='5' y='20' font-size='12'>label</text><use xlink:href='#s9' x='4'/>"
                               "<image x='1' y='1' width='4' height='3' xlink:href='")
                + pictureUri(qRgb(20, 40, 200)) + QStringLiteral("'/>");
    }
    CSVGDocument doc;
    // Half the shapes lie in an inner group and the rest beside it; taking the remainder for the
    // second half keeps the total right for an odd number.
    doc.ParseSvgText(w(group(group(manyShapes(shapes / 2, 1)) + manyShapes(shapes - shapes / 2, 9) + extra)),
                     doc.GetSvgRoot());
    CSVGRecordAttributesAhead ahead(doc.GetSvgRoot());
    QCOMPARE(ahead.Count(), filled);
    ahead.Finish();
    ahead.Finish();   // a second call has nothing left to wait for
    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 1);
    // Pairs each record with its element. The records are const and outlive the walk, so pointers
    // into their children stay good.
    std::vector<std::pair<const STRUCT_ELEMENT_DATA*, CSVGElement*>> pending{
        {&records.first(), doc.GetSvgRoot()->GetChild(0)}};
    int walked = 0;
    while (!pending.empty()) {
        const auto [record, element] = pending.back();
        pending.pop_back();
        ++walked;
        QCOMPARE(record->attributes, freshAttributes(element));
        // A text's own attributes are compared, but its children are not matched with child
        // records.
        if (element->GetType() == SVG_ELEM_TEXT)
            continue;
        int index = 0;
        for (CSVGElement* child : element->GetChildren()) {
            // Children that are no shapes have no record, so the record index moves on for shapes
            // alone.
            if (shapeOf(child)) {
                QVERIFY(index < record->children.size());
                pending.emplace_back(&record->children.at(index++), child);
            }
        }
        QCOMPARE(index, record->children.size());
    }
    // A lower bound that shows the walk reached the shapes, both groups and the three other
    // elements, and did not end early on an empty record.
    QVERIFY(walked >= shapes + 2 + (others ? 3 : 0));
}

void TestSvgRecords::mapsFilledAheadFollowLaterEdits_data()
{
    addEditRows();
}

void TestSvgRecords::mapsFilledAheadFollowLaterEdits()
{
    QFETCH(Edit, edit);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const PoolThreads pool(8);
    CSVGDocument doc;
    doc.ParseSvgText(w(group(manyShapes(700, 3))), doc.GetSvgRoot());
    CSVGElement* top = doc.GetSvgRoot()->GetChild(0);
    QVERIFY(top);
    {
        CSVGRecordAttributesAhead ahead(doc.GetSvgRoot());
        // 700 shapes and the group around them. The object then goes out of scope without a call
        // to Finish, and all the edits come after that.
        QCOMPARE(ahead.Count(), 701);
    }
    // Shapes in different shares of the workers: the first, one inside, the last.
    const std::vector<int> edited{0, 333, 699};
    for (const int index : edited) {
        CSVGElement* shape = top->GetChild(index);
        switch (edit) {
        case ChangeValue: shape->SetAttribute(w(key), w(value), true); break;
        case AddAttribute: shape->SetAttribute(w(key), w(value), false); break;
        case RemoveOne: shape->RemoveAttribute(w(key)); break;
        case RemoveAll: shape->RemoveAllAttributes(); break;
        case SetNumber: shape->SetAttributeNumber(w(key), 2.5f, true); break;
        // The table has no row for this one; the case is there to complete the switch.
        case ChangeThroughClone: break;
        }
    }
    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().children.size(), 700);
    for (int i = 0; i < 700; ++i) {
        const QMap<QString, QString>& attributes = records.first().children.at(i).attributes;
        // Compares the untouched shapes too, so an edit that changes or drops a neighbour's map is
        // noticed.
        QCOMPARE(attributes, freshAttributes(top->GetChild(i)));
        if (std::find(edited.begin(), edited.end(), i) != edited.end()) {
            QCOMPARE(attributes.value(key), value);
            QCOMPARE(attributes.contains(key), !value.isNull());
        }
    }
}

void TestSvgRecords::mapsAreFilledWithoutWaitingForABusyGlobalPool_data()
{
    // Whether the shapes are counted before Finish: if not, no worker has
    // walked the tree and Finish must.
    QTest::addColumn<bool>("countedFirst");
    QTest::newRow("counted before finishing") << true;
    QTest::newRow("finished without counting") << false;
}

void TestSvgRecords::mapsAreFilledWithoutWaitingForABusyGlobalPool()
{
    QFETCH(bool, countedFirst);
    // The global pool's only thread is held: the workers stay queued, and
    // Finish must take them back rather than wait for them.
    QThreadPool* global = QThreadPool::globalInstance();
    // Kept so that the global pool can be given back as it was, since other tests use it too.
    const int threadsBefore = global->maxThreadCount();
    global->setMaxThreadCount(1);
    QSemaphore holding;
    QSemaphore release;
    global->start([&holding, &release] {
        holding.release();
        release.acquire();
    });
    // Waits until the task is running. Before that the pool's thread might still be free to take a
    // worker.
    holding.acquire();

    const PoolThreads pool(8);
    CSVGDocument doc;
    doc.ParseSvgText(w(group(manyShapes(700, 3))), doc.GetSvgRoot());
    {
        CSVGRecordAttributesAhead ahead(doc.GetSvgRoot());
        if (countedFirst)
            QCOMPARE(ahead.Count(), 701);
        ahead.Finish();
        // The count must be complete after Finish on either path, whoever did the walking.
        QCOMPARE(ahead.Count(), 701);
    }
    // The order matters: the task is let go, then waited for, because it uses semaphores local to
    // this test, and the thread count is put back last.
    release.release();
    global->waitForDone();
    global->setMaxThreadCount(threadsBefore);

    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 1);
    CSVGElement* top = doc.GetSvgRoot()->GetChild(0);
    QCOMPARE(records.first().attributes, freshAttributes(top));
    QCOMPARE(records.first().children.size(), 700);
    for (int i = 0; i < 700; ++i)
        QCOMPARE(records.first().children.at(i).attributes, freshAttributes(top->GetChild(i)));
}

void TestSvgRecords::mapsFilledAheadCarryEachShapesOwnValues_data()
{
    // Shape i carries "extra-(i % kinds)"; the value is that of its run of
    // repeats shapes in a row, length characters long.
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("length");
    // With 3 repeats and length 4, shapes 0 to 2 have "0000" and shapes 3 to 5 "0001".
    QTest::newRow("one set of names, short values met again") << 1 << 3 << 4;
    QTest::newRow("more sets than are kept at once, short values") << 7 << 2 << 6;
    QTest::newRow("more sets than are kept at once, long values") << 7 << 1 << 40;
    // Eight characters is the longest a value may be and still count as short; the next row goes
    // one beyond.
    QTest::newRow("values as long as a short one may be") << 3 << 5 << 8;
    QTest::newRow("values one longer than a short one") << 3 << 5 << 9;
}

void TestSvgRecords::mapsFilledAheadCarryEachShapesOwnValues()
{
    QFETCH(int, kinds);
    QFETCH(int, repeats);
    QFETCH(int, length);
    const PoolThreads pool(8);
    constexpr int kGroups = 3;
    constexpr int kPerGroup = 300;
    // Pads the run's number with zeros to exactly length characters. The largest number in the
    // table is 899, so no row has a number longer than its length.
    const auto valueOf = [&](int i) { return QStringLiteral("%1").arg(i / repeats, length, 10, QLatin1Char('0')); };
    QString groups;
    for (int g = 0; g < kGroups; ++g) {
        QString body;
        for (int j = 0; j < kPerGroup; ++j) {
            // Numbers the shapes across the groups, so runs and name sets carry on over a group's
            // edge: shape 300 opens the second group and, with 7 kinds, has extra-6.
            const int i = g * kPerGroup + j;
            body += QStringLiteral("<rect x='%1' y='0' width='5' height='5' extra-%2='%3'/>")
                        .arg(j)
                        .arg(i % kinds)
                        .arg(valueOf(i));
        }
        groups += group(body);
    }
    CSVGDocument doc;
    doc.ParseSvgText(w(group(groups)), doc.GetSvgRoot());
    CSVGElement* top = doc.GetSvgRoot()->GetChild(0);
    QVERIFY(top && top->GetChildCount() == kGroups);
    {
        CSVGRecordAttributesAhead ahead(doc.GetSvgRoot());
        // 1 + 3 + 900 = 904, every group counted along with the shapes.
        QCOMPARE(ahead.Count(), 1 + kGroups + kGroups * kPerGroup);
        ahead.Finish();
    }
    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().attributes, freshAttributes(top));
    QCOMPARE(records.first().children.size(), kGroups);
    for (int g = 0; g < kGroups; ++g) {
        const STRUCT_ELEMENT_DATA& groupRecord = records.first().children.at(g);
        CSVGElement* groupElement = top->GetChild(g);
        QCOMPARE(groupRecord.attributes, freshAttributes(groupElement));
        QCOMPARE(groupRecord.children.size(), kPerGroup);
        for (int j = 0; j < kPerGroup; ++j) {
            const int i = g * kPerGroup + j;
            const QMap<QString, QString>& attributes = groupRecord.children.at(j).attributes;
            QCOMPARE(attributes, freshAttributes(groupElement->GetChild(j)));
            // Looks up the value by the name the shape was given, so a value from a neighbour or
            // from another set of names fails here.
            QCOMPARE(attributes.value(QStringLiteral("extra-%1").arg(i % kinds)), valueOf(i));
        }
    }
}

// The test class with Q_OBJECT is declared in a source file and not in a header, so the moc output
// has to be included below it.
FERROW_TEST_MAIN(TestSvgRecords)
#include "tst_svgrecords.moc"
