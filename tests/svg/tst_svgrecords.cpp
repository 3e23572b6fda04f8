// Element records: what they keep converted from the elements (attributes,
// the picture's reference) follows every change, and the records saving
// reads agree with the make records in every field but the machine answers.
#include "testmain.h"

#include "common.h"
#include "svgdocument.h"
#include "svgelementimage.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <memory>

namespace {

std::wstring w(const QString& text)
{
    return text.toStdWString();
}

// A small PNG as a data URI; colour tells two pictures apart.
QString pictureUri(QRgb colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

CSVGElementShape* shapeOf(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// The element's attributes converted afresh, as a record must carry them.
QMap<QString, QString> freshAttributes(const CSVGElement* element)
{
    QMap<QString, QString> out;
    for (const auto& [id, value] : element->GetAttributes()) {
        const QString name = QString::fromStdWString(g_svgUtil.GetAttributeName(id));
        if (name != QLatin1String("href") && name != QLatin1String("xlink:href"))
            out.insert(name, QString::fromStdWString(value));
    }
    return out;
}

// The first field in which the two records differ (children walked), or
// empty; the machine answers are left out when withMachine is false.
QString difference(const STRUCT_ELEMENT_DATA& a, const STRUCT_ELEMENT_DATA& b, bool withMachine,
                   const QString& at = QStringLiteral("0"))
{
    const auto field = [&at](const char* name) { return at + QLatin1Char(' ') + QLatin1String(name); };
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
    if (a.goodsInfo.size() != b.goodsInfo.size()) return field("goodsInfo");
    if (a.parentInfo.size() != b.parentInfo.size()) return field("parentInfo");
    if (a.topicInfo != b.topicInfo) return field("topicInfo");
    if (a.aiStyleInfo != b.aiStyleInfo) return field("aiStyleInfo");
    if (withMachine && a.cutTypeSupported != b.cutTypeSupported) return field("cutTypeSupported");
    if (withMachine && a.oversizeCutType != b.oversizeCutType) return field("oversizeCutType");
    if (a.children.size() != b.children.size()) return field("children");
    for (int i = 0; i < a.children.size(); ++i) {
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
    if (!record.cutTypeSupported || !record.oversizeCutType.isEmpty())
        return true;
    return std::any_of(record.children.begin(), record.children.end(), hasMachineAnswer);
}

STRUCT_BASE_PLATE_DATA mat(const QString& style, double width, double height)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = style;
    plate.plateWidth = width;
    plate.plateHeight = height;
    return plate;
}

enum Edit { ChangeValue, AddAttribute, RemoveOne, RemoveAll, SetNumber, ChangeThroughClone };

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestSvgRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsFollowEveryAttributeChange_data();
    void recordsFollowEveryAttributeChange();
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
};

// A T7 family (no wavy cuts) with mats of 20 x 40 and 30 x 30 cm.
void TestSvgRecords::initTestCase()
{
    Common* common = Common::Instance();
    common->setMachineFamily(QStringLiteral("Test Notch"), QStringLiteral("T7"));
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Test Notch");
    device.typeName = QStringLiteral("M1");
    common->setCurrentDeviceData(device);
    common->setBasePlateData({mat("None", 20, 40), mat("General", 30, 30)});
}

void TestSvgRecords::recordsFollowEveryAttributeChange_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");   // null: the key is gone

    QTest::newRow("a value changed") << ChangeValue << "name" << "after";
    QTest::newRow("an attribute added") << AddAttribute << "ctype" << "_ct_bh";
    QTest::newRow("an attribute removed") << RemoveOne << "fill" << QString();
    QTest::newRow("every attribute removed") << RemoveAll << "name" << QString();
    QTest::newRow("a number written") << SetNumber << "stroke-width" << "2.50";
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
    CSVGElementShape* rect = shapeOf(doc.GetSvgRoot()->GetChild(0));
    QVERIFY(rect);
    // Both kinds of record first, so whatever they keep is kept.
    const STRUCT_ELEMENT_DATA first = rect->getElementInfo();
    QCOMPARE(rect->getSaveRecord().attributes, first.attributes);
    QCOMPARE(first.attributes.value("name"), QString("before"));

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
        QCOMPARE(shapeOf(clone.get())->getSaveRecord().attributes.value("name"), QString("before"));
        clone->SetAttribute(L"name", L"copy", true);
        QCOMPARE(shapeOf(clone.get())->getSaveRecord().attributes.value("name"), QString("copy"));
        QCOMPARE(shapeOf(clone.get())->getElementInfo().attributes, freshAttributes(clone.get()));
        break;
    }

    for (const STRUCT_ELEMENT_DATA& record : {rect->getSaveRecord(), rect->getElementInfo()}) {
        QCOMPARE(record.attributes.value(key), value);
        QCOMPARE(record.attributes.contains(key), !value.isNull());
        QCOMPARE(record.attributes, freshAttributes(rect));
    }
    // A record made before the change keeps what it was given.
    QCOMPARE(first.attributes.value("name"), QString("before"));
    QCOMPARE(first.attributes.value("fill"), QString("#3050a0"));
}

void TestSvgRecords::recordAttributesAreInNameOrderWhateverTheIds_data()
{
    // Names new to the program get ids after every known one, so their id
    // order and their name order differ; each row's names are met for the
    // first time between two records of the same element.
    QTest::addColumn<QStringList>("names");
    QTest::newRow("before every known name") << QStringList{"0-first", "00-first"};
    QTest::newRow("among the known names") << QStringList{"fill-zz-rec", "name-rec", "e-rec"};
    QTest::newRow("after every known name") << QStringList{"zz-rec-last", "zz-rec"};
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
    QCOMPARE(rect->getSaveRecord().attributes, freshAttributes(rect));
    for (const QString& name : names)
        rect->SetAttribute(w(name), w(name + QStringLiteral("-value")), false);

    const QMap<QString, QString> attributes = rect->getElementInfo().attributes;
    QCOMPARE(attributes, freshAttributes(rect));
    QVERIFY(std::is_sorted(attributes.keyBegin(), attributes.keyEnd()));
    for (const QString& name : names) {
        const bool reference = name == QLatin1String("href") || name == QLatin1String("xlink:href");
        QCOMPARE(attributes.contains(name), !reference);
        if (!reference)
            QCOMPARE(attributes.value(name), name + QStringLiteral("-value"));
    }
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
    QVERIFY(red != blue);

    CSVGDocument doc;
    doc.ParseSvgText(w(QStringLiteral("<image id='i' width='4' height='3' xlink:href='%1'/>").arg(red)),
                     doc.GetSvgRoot());
    auto* image = dynamic_cast<CSVGElementImage*>(doc.GetSvgRoot()->GetChild(0));
    QVERIFY(image);
    // The first record traces the picture, which stores it cropped.
    const STRUCT_ELEMENT_DATA saved = image->getSaveRecord();
    const STRUCT_ELEMENT_DATA made = image->getElementInfo();
    const QString traced = QString::fromStdWString(image->GetHref());
    QVERIFY(!traced.isEmpty());
    QCOMPARE(saved.imageHref, traced);
    QCOMPARE(made.imageHref, traced);
    // One text for both records and the element, not a conversion each.
    QCOMPARE(saved.imageHref.constData(), made.imageHref.constData());
    QCOMPARE(image->GetHrefText().constData(), saved.imageHref.constData());
    QVERIFY(!saved.attributes.contains("href") && !saved.attributes.contains("xlink:href"));

    image->SetAttribute(w(attribute), w(blue), false);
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
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("machineSays");   // the make records carry a machine answer

    QTest::newRow("shapes with cut types, pens and names")
        << "<rect x='0' y='0' width='10' height='10' ctype='_ct_jc' fill='#3050a0' name='a'/>"
           "<path d='M0 0L40 0L40 30Z' stroke='#102040' stroke-width='2' ctype='_ct_bh'/>"
           "<circle cx='50' cy='50' r='8' ctype='_ct_ck' stroke='#000000' stroke-dasharray='4 2'/>"
           "<rect x='0' y='0' width='9000' height='9000' ctype='_ct_jc' name='too big for a mat'/>"
        << 4 << true;
    QTest::newRow("a text and a hidden shape")
        << "<text x='5' y='20' font-size='12' name='label'>Hi</text>"
           "<rect x='0' y='0' width='4' height='4' visibility='hidden' aiStyleInfo='[1]'/>"
        << 2 << false;
    QTest::newRow("a picture") << QStringLiteral("<image width='4' height='3' ctype='_ct_pc' xlink:href='%1'/>")
                                      .arg(pictureUri(qRgb(10, 200, 30)))
                               << 1 << true;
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
    QCOMPARE(std::any_of(make.begin(), make.end(), hasMachineAnswer), machineSays);
    for (int i = 0; i < records; ++i) {
        QCOMPARE(difference(saved.at(i), make.at(i), false, QString::number(i)), QString());
        QVERIFY(saved.at(i).cutTypeSupported);
        QVERIFY(saved.at(i).oversizeCutType.isEmpty());
    }
    // Made again, each kind of record is what it was.
    const QList<STRUCT_ELEMENT_DATA> again = doc.GetRootSaveRecords();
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
    QTest::newRow("more sets than are kept at once") << 7 << 21;
}

void TestSvgRecords::recordsOfManyElementsCarryEachOnesAttributes()
{
    QFETCH(int, kinds);
    QFETCH(int, count);
    QString body;
    for (int i = 0; i < count; ++i) {
        body += QStringLiteral("<rect x='%1' y='0' width='5' height='5' name='r%1' extra-%2='v%1'/>")
                    .arg(i)
                    .arg(i % kinds);
    }
    CSVGDocument doc;
    doc.ParseSvgText(w("<g>" + body + "</g>"), doc.GetSvgRoot());
    CSVGElement* group = doc.GetSvgRoot()->GetChild(0);
    QVERIFY(group);
    QCOMPARE(group->GetChildCount(), count);
    for (int round = 0; round < 2; ++round) {
        const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().attributes, freshAttributes(group));
        QCOMPARE(records.first().children.size(), count);
        for (int i = 0; i < count; ++i) {
            const QMap<QString, QString>& attributes = records.first().children.at(i).attributes;
            QCOMPARE(attributes, freshAttributes(group->GetChild(i)));
            QCOMPARE(attributes.value(QStringLiteral("extra-%1").arg(i % kinds)), QStringLiteral("v%1").arg(i));
        }
    }
}

void TestSvgRecords::recordValuesKeepEveryCharacter_data()
{
    // Characters of the value, as code points; a lone surrogate stays one.
    QTest::addColumn<QVector<uint>>("characters");
    const auto text = [](int size, QVector<QPair<int, uint>> special) {
        QVector<uint> out;
        for (int i = 0; i < size; ++i)
            out.append(uint('a' + i % 26));
        for (const auto& [at, c] : special)
            out[at] = c;
        return out;
    };
    QTest::newRow("one digit") << text(1, {{0, '0'}});
    QTest::newRow("eight characters") << text(8, {});
    QTest::newRow("nine characters") << text(9, {});
    QTest::newRow("long and plain") << text(40, {});
    QTest::newRow("outside one unit, in the first eight") << text(20, {{3, 0x1F600}});
    QTest::newRow("outside one unit, in the last few") << text(20, {{17, 0x1F600}});
    QTest::newRow("outside one unit, short") << text(3, {{1, 0x10000}});
    QTest::newRow("lone surrogate in a long text") << text(20, {{9, 0xD800}});
    QTest::newRow("lone low surrogate, short") << text(3, {{2, 0xDFFF}});
    QTest::newRow("units beside the surrogates") << text(24, {{2, 0xD7FF}, {11, 0xE000}, {20, 0xFFFF}});
    QTest::newRow("units at the middle of the range") << text(16, {{0, 0x7FFF}, {5, 0x8000}, {9, 0x8001}});
}

void TestSvgRecords::recordValuesKeepEveryCharacter()
{
    QFETCH(QVector<uint>, characters);
    std::wstring value;
    for (const uint c : characters)
        value.push_back(wchar_t(c));
    const QString expected = QString::fromStdWString(value);

    CSVGDocument doc;
    doc.ParseSvgText(w("<g><rect x='0' y='0' width='5' height='5'/><rect x='9' y='0' width='5' height='5'/></g>"),
                     doc.GetSvgRoot());
    CSVGElement* group = doc.GetSvgRoot()->GetChild(0);
    QVERIFY(group && group->GetChildCount() == 2);
    for (int i = 0; i < 2; ++i)
        group->GetChild(i)->SetAttribute(L"rec-value", value, false);

    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().children.size(), 2);
    QString first = records.first().children.at(0).attributes.value("rec-value");
    const QString second = records.first().children.at(1).attributes.value("rec-value");
    QCOMPARE(first, expected);
    QCOMPARE(second, expected);
    // Changing one record's text leaves the other record and later ones alone.
    first.append(QLatin1Char('x'));
    first[0] = QLatin1Char('#');
    QCOMPARE(second, expected);
    QCOMPARE(shapeOf(group->GetChild(1))->getSaveRecord().attributes.value("rec-value"), expected);
    group->GetChild(0)->SetAttribute(L"rec-value", value + L"!", false);
    QCOMPARE(shapeOf(group->GetChild(0))->getElementInfo().attributes.value("rec-value"), expected + "!");
    QCOMPARE(shapeOf(group->GetChild(1))->getElementInfo().attributes.value("rec-value"), expected);
}

void TestSvgRecords::machineAnswersFollowTheMachineBetweenRecords_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<bool>("onT7");
    QTest::addColumn<bool>("onT6");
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
    const auto supported = [&doc]() {
        const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
        QList<bool> out;
        for (const STRUCT_ELEMENT_DATA& child : records.value(0).children)
            out.append(child.cutTypeSupported);
        return out;
    };
    QCOMPARE(supported(), QList<bool>({onT7, onT7}));
    common->setMachineFamily(QStringLiteral("Test Notch"), QStringLiteral("T6"));
    const QList<bool> afterChange = supported();
    common->setMachineFamily(QStringLiteral("Test Notch"), QStringLiteral("T7"));
    QCOMPARE(afterChange, QList<bool>({onT6, onT6}));
    QCOMPARE(supported(), QList<bool>({onT7, onT7}));
}

void TestSvgRecords::eachCutTypeIsMeasuredByItsOwnMat_data()
{
    // Leaves of one group, each "cut type width height" in centimetres; a
    // plain cut is measured on the 20 x 40 mat, a special tool's and an
    // unknown cut type on the 30 x 30 one.
    QTest::addColumn<QStringList>("leaves");
    QTest::addColumn<QStringList>("oversize");   // "-" fits
    QTest::newRow("plain first") << QStringList{"_ct_jc 25 25", "_ct_zz 25 25"} << QStringList{"_ct_jc", "-"};
    QTest::newRow("unknown first") << QStringList{"_ct_zz 25 25", "_ct_jc 25 25"} << QStringList{"-", "_ct_jc"};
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
        const QString ctype = parts.at(0) == QLatin1String("-") ? QString() : parts.at(0);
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
        QCOMPARE(answer.isEmpty() ? QStringLiteral("-") : answer, oversize.at(i));
    }
}

FERROW_TEST_MAIN(TestSvgRecords)
#include "tst_svgrecords.moc"
