// Node records made from the document's element records, the framework's
// attribute converters they use, and the round trip of a real design
// through project JSON.

#include "testmain.h"

#include "canvasnodefiller.h"
#include "common.h"
#include "nodenametable.h"
#include "projectjsonreader.h"
#include "projectjsonwriter.h"
#include "svgcodes.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <cmath>

namespace {

// Builds a bare record by hand, so a test can reach the filler without a document. The green pen
// and the red brush are set apart from the attributes on purpose: a test that passes "fill" as
// #00ff00 and gets ff0000 back knows the colour came from the brush. A merge type of -1 stands for
// "none set".
STRUCT_ELEMENT_DATA record(int type, const QMap<QString, QString>& attributes = {})
{
    STRUCT_ELEMENT_DATA element;
    element.type = qint16(type);
    element.mergeType = -1;
    element.attributes = attributes;
    element.pen = QPen(QColor("#00aa11"), 1);
    element.brush = QBrush(QColor("#ff0000"));
    return element;
}

// Overwrites the -1 that record() leaves, so the element carries the given merge code along with
// the default pen and brush.
STRUCT_ELEMENT_DATA mergeRecord(int mergeType, const QMap<QString, QString>& attributes = {})
{
    STRUCT_ELEMENT_DATA element = record(SVG_ELEM_MERGE, attributes);
    element.mergeType = mergeType;
    return element;
}

// Fills one shape under an identity parent transform. parentAngle is the absolute angle of the
// parent, which the filler takes off the element's own angle; preCut is the flag that lets
// "pre-ctype" through below a flatten group.
ShapeNode_JSON shapeOf(const STRUCT_ELEMENT_DATA& element, float parentAngle = 0, bool preCut = false)
{
    ShapeNode_JSON node;
    CanvasNodeFiller::fillShapeNode(node, QTransform(), element, parentAngle, preCut);
    return node;
}

// Fills a group as if it stood at the root: parent angle 0 and no pre-cut flag. The filler
// descends into element.children, so tests of nested records need just this one call for the
// outermost group.
GroupNode_JSON groupOf(const STRUCT_ELEMENT_DATA& element)
{
    GroupNode_JSON node;
    CanvasNodeFiller::fillGroupNode(node, QTransform(), element, 0, false);
    return node;
}

// addRect() starts at (x, y) and goes on to (x+size, y), (x+size, y+size) and (x, y+size) before
// it closes. The tests compare corners by index, so they depend on this order.
QPainterPath square(double x, double y, double size)
{
    QPainterPath path;
    path.addRect(x, y, size, size);
    return path;
}

// The points of a plain path text.
QVector<QPointF> pointsOf(const QString& path)
{
    // The parser has to be told how cubics are ordered in stored path text. The callers here pass
    // outlines of squares, which hold straight lines, so their points come out the same for either
    // order.
    const QPainterPath painter = g_svgUtil.PathDataToPainterPath(path.toStdWString(), CubicPointOrder::EndPointFirst);
    QVector<QPointF> out;
    // Walks raw path elements, so the closing point of a square counts as well and the result may
    // be longer than the number of corners. Callers check the size or look at the first corners.
    for (int i = 0; i < painter.elementCount(); ++i)
        out << QPointF(painter.elementAt(i).x, painter.elementAt(i).y);
    return out;
}

// Compares each axis on its own. Stored paths keep two decimals, which can shift a coordinate by
// up to 0.005; the default tolerance of 0.02 leaves room for that and for the error that turning a
// rounded point adds.
bool near(const QPointF& a, const QPointF& b, double tolerance = 0.02)
{
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

// One line per field of the record and its children, for comparing whole
// trees. The topics of shapes and images are not part of the format.
void describe(const Node_JSON& node, const QString& at, QStringList& out)
{
    // Keeps the order of the list, so entries that come back in another order count as a
    // difference. One entry with id "g7" and type 2 gives "g7:2".
    const auto goods = [](const QVector<GoodsInfo>& list) {
        QStringList items;
        for (const GoodsInfo& g : list)
            items << QStringLiteral("%1:%2").arg(g.id).arg(g.type);
        return items.join(',');
    };
    // Takes a QVariant so that texts, numbers and flags share one path. A bool turns into "true"
    // or "false", which is why expected lines read like "0.visible=false".
    const auto line = [&](const QString& field, const QVariant& value) {
        // The three-argument arg() fills its places in one pass. With chained calls, a name or
        // text that itself holds "%2" would be taken for a place marker and spoil the line.
        out << QStringLiteral("%1.%2=%3").arg(at, field, value.toString());
    };
    line("type", node.type);
    line("name", node.name);
    line("visible", node.visible);
    line("cutType", node.cutType);
    line("preCutType", node.preCutType);
    // Seventeen significant digits identify a double exactly, so a loss of precision in the JSON
    // shows up as a different line. It also explains expected values such as 0.64999997615814209,
    // the double of 0.65f.
    line("pen", QStringList{node.penInfo.groupId, node.penInfo.penId, node.penInfo.color,
                            QString::number(node.penInfo.stroke, 'g', 17)}.join('|'));
    const FoilTransferInfo& foil = node.foilTransferInfo;
    line("foil", QStringList{foil.groupId, foil.foilTransferId, foil.color, QString::number(foil.stroke, 'g', 17),
                             foil.code, foil.name}.join('|'));
    line("distort", QStringLiteral("%1|%2").arg(node.distortInfo.distortType).arg(node.distortInfo.distortValue));
    line("materialColor", node.materialColor);
    // Uses the default number format, so whole values print without decimals: a move by (10,20)
    // reads "1 0 0 1 10 20".
    const auto transform = [](const NodeTransform& t) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6").arg(t.m11).arg(t.m12).arg(t.m21).arg(t.m22).arg(t.dx).arg(t.dy);
    };
    // The lines above apply to any node; from here the fields depend on the kind. nodeAs gives
    // null for a node of another kind, so the chain falls through to the matching branch, and a
    // node that came back as a different kind differs in its set of lines too.
    if (const auto* s = nodeAs<ShapeNode_JSON>(&node)) {
        line("center", QStringLiteral("%1,%2").arg(s->center.x(), 0, 'g', 17).arg(s->center.y(), 0, 'g', 17));
        line("path", s->path);
        line("angle", QString::number(s->angle, 'g', 17));
        line("id", s->id);
        line("goods", goods(s->goodsInfo));
        line("aiStyle", s->aiStyleInfoList);
        line("parents", goods(s->parentInfo));
    } else if (const auto* t = nodeAs<TextNode_JSON>(&node)) {
        line("text", t->text);
        line("font", QStringList{QString::number(t->fontSize, 'g', 17), t->fontId, t->fontName}.join('|'));
        line("align", t->textAligment);
        line("style", t->style);
        line("updateTime", t->updateTime);
        line("spacing", QStringLiteral("%1|%2").arg(t->leading, 0, 'g', 17).arg(t->kerning, 0, 'g', 17));
        line("transform", transform(t->transform));
        line("goods", goods(t->goodsInfo));
        line("parents", goods(t->parentInfo));
        line("topics", QStringList(t->topicInfo.toList()).join(','));
        line("curve", t->curveValue);
    } else if (const auto* i = nodeAs<ImageNode_JSON>(&node)) {
        line("center", QStringLiteral("%1,%2").arg(i->center.x(), 0, 'g', 17).arg(i->center.y(), 0, 'g', 17));
        line("path", i->path);
        line("angle", QString::number(i->angle, 'g', 17));
        line("src", QStringLiteral("%1|%2|%3").arg(i->srcImage).arg(i->srcWidth).arg(i->srcHeight));
        line("transform", transform(i->transform));
        line("goods", goods(i->goodsInfo));
        line("parents", goods(i->parentInfo));
        line("aiStyle", i->aiStyleInfoList);
    } else if (const auto* g = nodeAs<GroupNode_JSON>(&node)) {
        line("mergeType", g->mergeType);
        line("center", QStringLiteral("%1,%2").arg(g->center.x(), 0, 'g', 17).arg(g->center.y(), 0, 'g', 17));
        line("angle", QString::number(g->angle, 'g', 17));
        // The count goes out ahead of the children, so a lost or added child is visible at its
        // parent and not just as missing lines further down.
        line("children", g->children.size());
        // A child's label is its parent's label plus its index. The first child of the second
        // child of root node 3 is "3/1/0", and the expected lines of the tests use these labels.
        for (int k = 0; k < g->children.size(); ++k)
            describe(*g->children[k], QStringLiteral("%1/%2").arg(at).arg(k), out);
    }
}

// Labels the root nodes by position, so the first field of the second root node starts with "1.".
// Comparing two of these lists compares the whole trees, including the order of siblings.
QStringList describe(const NodeList& nodes)
{
    QStringList out;
    for (int k = 0; k < nodes.size(); ++k)
        describe(*nodes[k], QString::number(k), out);
    return out;
}

// Encodes a 4 by 4 picture in memory, so no picture has to lie on disk. Calls must agree byte for
// byte: the expected line of the image row and the href of the element under test come from
// separate calls.
QString pngDataUri()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Creates an element, gives it a unique id and its attributes, and then hangs it below the parent.
// The tag has to be one that yields a CSVGElementShape, because the cast result is used at once.
// The parent goods entry set here is what the "pid:4" lines expect. Callers still have to run
// finish() once any children are in place.
CSVGElementShape* add(CSVGDocument& doc, CSVGElement* parent, const wchar_t* tag,
                      const QList<QPair<QString, QString>>& attributes)
{
    CSVGElement* element = doc.CreateElement(tag);
    element->SetAttribute(L"id", doc.MakeUniqueId(tag), false);
    for (const auto& attribute : attributes)
        element->SetAttribute(attribute.first.toStdWString(), attribute.second.toStdWString(), false);
    parent->AppendChild(element, true, false);
    auto* shape = dynamic_cast<CSVGElementShape*>(element);
    shape->SetParentGoodsList({{"pid", 4}});
    return shape;
}

// Boxes the element (children first) and turns it about its box's centre.
void finish(CSVGDocument& doc, CSVGElementShape* shape, float angle = 0)
{
    // The order matters: the centre is read from the bounding box, so path and box must be up to
    // date first. The angle comes last and is absolute, not relative to the parent; a shape at 45
    // in a group at 60 is passed 45 here.
    shape->BuildPath();
    doc.UpdateElementBound(shape, false);
    shape->SetRotateCenter(shape->GetBoundRect().center());
    shape->SetRotateAngle(angle);
}

} // namespace

// QtTest runs each private slot as a test, feeds it the rows of the slot with the same name plus
// "_data", and calls init() before each test and each row. Most tests fill hand-made records; the
// two that go through project JSON build a real CSVGDocument.
class TestCanvasNodeFiller : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void convertsAttributeTexts_data();
    void convertsAttributeTexts();
    void convertersMatchNameTables();
    void readsVisibility_data();
    void readsVisibility();
    void appliesFoilStyles_data();
    void appliesFoilStyles();
    void findsFoilBrush_data();
    void findsFoilBrush();
    void givesPrintThenCutPenByStrokeOpacity_data();
    void givesPrintThenCutPenByStrokeOpacity();
    void emptiesMaterialColourAtFillOpacity0_data();
    void emptiesMaterialColourAtFillOpacity0();
    void readsImageSizesAsPlainDecimals_data();
    void readsImageSizesAsPlainDecimals();
    void readsDistortValuesAsIntegers_data();
    void readsDistortValuesAsIntegers();
    void givesGroupsTheirCutAndMergeType_data();
    void givesGroupsTheirCutAndMergeType();
    void passesFlattenPreCutTypesToDescendants();
    void fillsTexts();
    void truncatesTextCurvature_data();
    void truncatesTextCurvature();
    void storesAnglesRelativeToParent_data();
    void storesAnglesRelativeToParent();
    void storesOutlinesUnrotatedInParentFrame();
    void restoresNestedRotations();
    void capsGroupNesting();
    void roundTripsRealDesign();
    void everyStoredFieldSurvivesWriteAndRead_data();
    void everyStoredFieldSurvivesWriteAndRead();
};

void TestCanvasNodeFiller::init()
{
    // The foil brushes live in the shared Common instance and would outlast the test that set
    // them. Clearing them here lets tests without a brush list expect an empty foil id and name
    // whatever ran before.
    Common::Instance()->setVAVBrushData({});
}

void TestCanvasNodeFiller::convertsAttributeTexts_data()
{
    QTest::addColumn<QString>("converter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // Pairs each attribute code with the name the cut type table uses. The names must be spelled
    // as the table spells them, since the expected code is looked up by name and not written out.
    const QList<QPair<QString, QString>> cuts{
        {"_ct_jc", "Base"},      {"_ct_bw", "Ripple"},   {"_ct_ck", "Hole"},   {"_ct_hb", "Pen"},
        {"_ct_yw", "Ambossing"}, {"_ct_ax", "Sunken"},   {"_ct_dk", "Sculpture"}, {"_ct_pc", "PrintThenCut"},
        {"_ct_vav", "FoilTransfer"}, {"_ct_yd", "Guide"}, {"_ct_kh", "Scoring"},
    };
    // The fallback of -1 makes a name absent from the table fail its row. With 0 it could pass by
    // accident, because 0 is also what the converter returns for a code it does not know.
    for (const auto& cut : cuts)
        QTest::addRow("cut %s", qPrintable(cut.first)) << "cut" << cut.first << cutTypeNames().value(cut.second, -1);
    // Cut codes are matched with their case: "_CT_JC" gives 0 just like an unknown or empty text.
    // The style rows further down show the opposite, where "bolditalic" and "BLACKITALIC" are both
    // recognised.
    QTest::newRow("no cut type") << "cut" << "" << 0;
    QTest::newRow("unknown cut type") << "cut" << "_ct_zz" << 0;
    QTest::newRow("cut code in upper case") << "cut" << "_CT_JC" << 0;
    QTest::newRow("anchor start") << "align" << "start" << int(TextAlignLeft);
    QTest::newRow("anchor middle") << "align" << "middle" << int(TextAlignCenter);
    QTest::newRow("anchor end") << "align" << "end" << int(TextAlignRight);
    QTest::newRow("no anchor") << "align" << "" << int(TextAlignLeft);
    QTest::newRow("style Bold") << "style" << "Bold" << int(StyleBold);
    QTest::newRow("style in lower case") << "style" << "bolditalic" << int(StyleBoldItalic);
    QTest::newRow("style in upper case") << "style" << "BLACKITALIC" << int(StyleBlackItalic);
    // An unknown style falls back to regular, as a missing anchor falls back to left, so these two
    // converters have no separate result for bad input.
    QTest::newRow("unknown style") << "style" << "Thin" << int(StyleRegular);
}

void TestCanvasNodeFiller::convertsAttributeTexts()
{
    QFETCH(QString, converter);
    QFETCH(QString, text);
    QFETCH(int, code);
    Common* common = Common::Instance();
    // A word other than "cut" or "align" ends up at the style converter, so a new kind of
    // converter needs its own branch here as well as its rows.
    const int result = converter == "cut"     ? common->cutTypeStrToEnum(text)
                       : converter == "align" ? common->textAlignStrToEnum(text)
                                              : common->textStyleStrToEnum(text);
    QCOMPARE(result, code);
}

void TestCanvasNodeFiller::convertersMatchNameTables()
{
    // Every style name of the table reads back as its own code.
    for (int code : textStyleNames().values())
        QCOMPARE(Common::Instance()->textStyleStrToEnum(textStyleNames().name(code)), code);
}

void TestCanvasNodeFiller::readsVisibility_data()
{
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<bool>("visible");
    // The empty text makes the test leave the attribute out, which counts as visible. A value that
    // is present has to be exactly "visible": "Visible" with a capital hides the node.
    QTest::newRow("missing") << "" << true;
    QTest::newRow("visible") << "visible" << true;
    QTest::newRow("hidden") << "hidden" << false;
    QTest::newRow("other case") << "Visible" << false;
}

void TestCanvasNodeFiller::readsVisibility()
{
    QFETCH(QString, visibility);
    QFETCH(bool, visible);
    QMap<QString, QString> attributes;
    if (!visibility.isEmpty())
        attributes.insert("visibility", visibility);
    // Checks the same rule on shapes, groups and images, since each kind has its own fill method.
    QCOMPARE(shapeOf(record(SVG_ELEM_PATH, attributes)).visible, visible);
    QCOMPARE(groupOf(record(SVG_ELEM_G, attributes)).visible, visible);
    ImageNode_JSON image;
    CanvasNodeFiller::fillImageNode(image, QTransform(), record(SVG_ELEM_IMAGE, attributes), 0, false);
    QCOMPARE(image.visible, visible);
}

void TestCanvasNodeFiller::appliesFoilStyles_data()
{
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("cutType");
    QTest::addColumn<double>("width");

    // The widths 0.65 and 1.3 are written as floats widened to double, because neither has an
    // exact binary form: double(0.65f) is 0.64999997615814209. The 1.0 needs no such care. The pen
    // row shows that "ft-style" has no effect outside foil.
    QTest::newRow("FN") << "_ct_vav" << "FN" << int(FoilTransferMid) << double(0.65f);
    QTest::newRow("FM") << "_ct_vav" << "FM" << int(FoilTransferMin) << 1.0;
    QTest::newRow("FB") << "_ct_vav" << "FB" << int(FoilTransfer) << double(1.3f);
    QTest::newRow("no style") << "_ct_vav" << "" << int(FoilTransfer) << double(1.3f);
    QTest::newRow("pen keeps the stroke width") << "_ct_hb" << "FN" << int(PenCut) << 5.0;
}

void TestCanvasNodeFiller::appliesFoilStyles()
{
    QFETCH(QString, ctype);
    QFETCH(QString, style);
    QFETCH(int, cutType);
    QFETCH(double, width);

    // A stroke width of 5 is present in each row. If a foil shape took its width from the
    // attribute and not from its style, the result would be 5 and not 0.65, 1 or 1.3.
    const QMap<QString, QString> attributes{{"ctype", ctype}, {"ft-style", style}, {"stroke-width", "5"},
                                            {"stroke", "#00aa11"}};
    const ShapeNode_JSON shape = shapeOf(record(SVG_ELEM_PATH, attributes));
    QCOMPARE(shape.cutType, cutType);
    // The width sits in penInfo for a pen cut and in foilTransferInfo for foil, so the place to
    // look depends on the cut type of the row.
    const double stroke = cutType == PenCut ? shape.penInfo.stroke : shape.foilTransferInfo.stroke;
    QCOMPARE(stroke, width);
    if (cutType != PenCut) {
        // Foil takes the stroke colour, without its "#", and the pen values stay empty, so one
        // stroke is not stored twice under two meanings.
        QCOMPARE(shape.foilTransferInfo.code, style);
        QCOMPARE(shape.foilTransferInfo.color, QString("00aa11"));
        QCOMPARE(shape.penInfo.color, QString());
    }
    // The foil width reaches the document as the double of the float.
    const QJsonObject object = shape.ShapeToJson(false);
    const QString key = cutType == PenCut ? "penInfo" : "foilTransferInfo";
    // QCOMPARE on doubles allows a relative difference of about 1e-12. The gap between 0.65 and
    // the double of 0.65f is about 2.4e-8, so writing the rounded decimal would still fail here.
    QCOMPARE(object.value(key).toObject().value("stroke").toDouble(), width);

    // A merge group carries its own cut type and foil style the same way.
    auto merge = mergeRecord(MergeWeld, attributes);
    QCOMPARE(groupOf(merge).cutType, cutType);
}

void TestCanvasNodeFiller::findsFoilBrush_data()
{
    QTest::addColumn<bool>("penDraws");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("foilId");
    QTest::addColumn<QString>("foilName");
    // The id is 72 and not 73: two entries match the pen colour once case is ignored, and the
    // first one wins. With style FM the search stays in that style's list, which holds just black,
    // so nothing is found.
    QTest::newRow("colour found, case ignored") << true << "FN" << "72" << "Gold";
    QTest::newRow("other style's list") << true << "FM" << "" << "";
    QTest::newRow("pen does not draw") << false << "FN" << "" << "";
}

void TestCanvasNodeFiller::findsFoilBrush()
{
    QFETCH(bool, penDraws);
    QFETCH(QString, style);
    QFETCH(QString, foilId);
    QFETCH(QString, foilName);

    STRUCT_BRUSH_DATA mid;
    mid.colorList = {BRUSH_COLOR_DATA{"#C0C0C0", 71, "Silver"}, BRUSH_COLOR_DATA{"#FFD700", 72, "Gold"},
                     BRUSH_COLOR_DATA{"#ffd700", 73, "Second gold"}};
    STRUCT_BRUSH_DATA min;
    min.colorList = {BRUSH_COLOR_DATA{"#000000", 80, "Black"}};
    Common::Instance()->setVAVBrushData({{"FN", mid}, {"FM", min}});

    STRUCT_ELEMENT_DATA element = record(SVG_ELEM_PATH, {{"ctype", "_ct_vav"}, {"ft-style", style}});
    // The element has no "stroke" attribute, so the colour can only come from the pen. A pen that
    // does not draw gives no colour, and with it no foil id or name.
    element.pen = penDraws ? QPen(QColor("#ffd700")) : QPen(Qt::NoPen);
    const ShapeNode_JSON shape = shapeOf(element);
    QCOMPARE(shape.foilTransferInfo.foilTransferId, foilId);
    QCOMPARE(shape.foilTransferInfo.name, foilName);
    // The colour does not depend on the brush search. In the FM row it is still ffd700 although id
    // and name are empty.
    QCOMPARE(shape.foilTransferInfo.color, penDraws ? QString("ffd700") : QString());
}

void TestCanvasNodeFiller::givesPrintThenCutPenByStrokeOpacity_data()
{
    QTest::addColumn<QString>("opacity");
    QTest::addColumn<bool>("pen");
    // A print-then-cut element gets pen values unless its stroke opacity is 0, and a missing
    // opacity counts as 0. Half opacity is enough to keep the pen.
    QTest::newRow("0") << "0" << false;
    QTest::newRow("missing reads 0") << "" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("half") << "0.5" << true;
}

void TestCanvasNodeFiller::givesPrintThenCutPenByStrokeOpacity()
{
    QFETCH(QString, opacity);
    QFETCH(bool, pen);
    const QMap<QString, QString> attributes{{"ctype", "_ct_pc"}, {"stroke-opacity", opacity},
                                            {"stroke-width", "2"}, {"pen-group-id", "g1"}, {"pen-color-id", "c1"},
                                            {"stroke", "#00aa11"}};
    const ShapeNode_JSON shape = shapeOf(record(SVG_ELEM_PATH, attributes));
    QCOMPARE(shape.penInfo.color, pen ? QString("00aa11") : QString());
    QCOMPARE(shape.penInfo.groupId, pen ? QString("g1") : QString());
    QCOMPARE(shape.penInfo.penId, pen ? QString("c1") : QString());
    // Without a pen the width stays at the default of 1 and does not follow the "stroke-width" of
    // 2, so a skipped pen leaves the whole of penInfo untouched.
    QCOMPARE(shape.penInfo.stroke, pen ? 2.0 : 1.0);
    // Groups take the colour from "stroke".
    const GroupNode_JSON group = groupOf(mergeRecord(MergeUnite, attributes));
    QCOMPARE(group.penInfo.color, pen ? QString("00aa11") : QString());
}

void TestCanvasNodeFiller::emptiesMaterialColourAtFillOpacity0_data()
{
    QTest::addColumn<QString>("fillOpacity");
    QTest::addColumn<QString>("colour");
    // The opacity is compared as text: "0" empties the colour, while "0.0" keeps it although the
    // number is the same.
    QTest::newRow("0") << "0" << "";
    QTest::newRow("0.0 is not 0") << "0.0" << "ff0000";
    QTest::newRow("1") << "1" << "ff0000";
    QTest::newRow("missing") << "" << "ff0000";
}

void TestCanvasNodeFiller::emptiesMaterialColourAtFillOpacity0()
{
    QFETCH(QString, fillOpacity);
    QFETCH(QString, colour);
    // The attribute is green and the brush from record() is red. Shapes and texts are expected to
    // give ff0000, the brush, and a merge group 00ff00, the attribute, so the two sources cannot
    // be mixed up unnoticed.
    QMap<QString, QString> attributes{{"fill", "#00ff00"}};
    if (!fillOpacity.isEmpty())
        attributes.insert("fill-opacity", fillOpacity);
    QCOMPARE(shapeOf(record(SVG_ELEM_PATH, attributes)).materialColor, colour);
    TextNode_JSON text;
    CanvasNodeFiller::fillTextNode(text, QTransform(), record(SVG_ELEM_TEXT, attributes), false);
    QCOMPARE(text.materialColor, colour);
    // A merge group takes its "fill" attribute; plain groups never have one.
    QCOMPARE(groupOf(mergeRecord(MergeUnite, attributes)).materialColor, colour.isEmpty() ? "" : "00ff00");
    // A plain group and a flatten group stay without a colour even though they get the same "fill"
    // as the merge group above.
    QCOMPARE(groupOf(record(SVG_ELEM_G, attributes)).materialColor, QString());
    QCOMPARE(groupOf(mergeRecord(MergeFlatten, attributes)).materialColor, QString());
}

void TestCanvasNodeFiller::readsImageSizesAsPlainDecimals_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<float>("value");
    // The whole text has to be a finite number that fits a float; otherwise the size is 0. "100px"
    // therefore gives 0 and not 100, and "inf" is refused although number parsers commonly accept
    // it.
    QTest::newRow("plain") << "100" << 100.0f;
    QTest::newRow("fraction") << "12.5" << 12.5f;
    QTest::newRow("unit suffix") << "100px" << 0.0f;
    QTest::newRow("not a number") << "wide" << 0.0f;
    QTest::newRow("beyond float") << "1e300" << 0.0f;
    QTest::newRow("infinity") << "inf" << 0.0f;
}

void TestCanvasNodeFiller::readsImageSizesAsPlainDecimals()
{
    QFETCH(QString, width);
    QFETCH(float, value);
    // Gives the image a "fill-opacity" of 1 and a brush and a pen that draw, so the empty material
    // and pen colours checked below are due to the element being an image and not to missing
    // input.
    STRUCT_ELEMENT_DATA element = record(SVG_ELEM_IMAGE, {{"width", width}, {"height", width},
                                                          {"ctype", "_ct_pc"}, {"fill-opacity", "1"},
                                                          {"transform", "matrix(2,0,0,2,5,6)"}});
    element.imageHref = "pictures/a.png";
    ImageNode_JSON image;
    CanvasNodeFiller::fillImageNode(image, QTransform::fromTranslate(100, 0), element, 0, true);
    QCOMPARE(image.srcWidth, value);
    QCOMPARE(image.srcHeight, value);
    QCOMPARE(image.srcImage, QString("pictures/a.png"));
    QCOMPARE(image.cutType, int(PrintThenCut));
    QCOMPARE(image.preCutType, 0);
    QCOMPARE(image.materialColor, QString());
    QCOMPARE(image.penInfo.color, QString());
    // The image's own transform, not combined with the parent's.
    QCOMPARE(image.transform.m11, 2.0);
    // The parent moves by 100 in x, so a combined transform would give 105 here and not 5.
    QCOMPARE(image.transform.dx, 5.0);
    QCOMPARE(image.transform.dy, 6.0);
}

void TestCanvasNodeFiller::readsDistortValuesAsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // The whole text must be an int. "3.5" gives 0 and is not cut down to 3, and a number beyond
    // int gives 0 and does not wrap round. Text curvature follows another rule, which truncates
    // and clamps.
    QTest::newRow("integer") << "3" << 3;
    QTest::newRow("negative") << "-40" << -40;
    QTest::newRow("not a number") << "arc" << 0;
    QTest::newRow("fraction") << "3.5" << 0;
    QTest::newRow("beyond int") << "99999999999" << 0;
    QTest::newRow("missing") << "" << 0;
}

void TestCanvasNodeFiller::readsDistortValuesAsIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // Puts the same text into both attributes, so a single column of expected values covers type
    // and value.
    const QMap<QString, QString> attributes{{"distortType", text}, {"distortValue", text}};
    const GroupNode_JSON distort = groupOf(record(SVG_ELEM_DISTORT, attributes));
    QCOMPARE(distort.distortInfo.distortType, value);
    QCOMPARE(distort.distortInfo.distortValue, value);
    QCOMPARE(distort.mergeType, int(MergeDistort));
    // Other groups never carry distortion values.
    QCOMPARE(groupOf(record(SVG_ELEM_G, attributes)).distortInfo.distortType, 0);
}

void TestCanvasNodeFiller::givesGroupsTheirCutAndMergeType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mergeType");
    QTest::addColumn<int>("cutType");
    QTest::addColumn<int>("nodeMergeType");
    // Each row gets the "ctype" for a base cut, yet plain, attach, flatten and distort groups are
    // expected at 0. Their children keep cut types of their own; a welding or subtracting merge
    // acts as one shape and carries its own.
    QTest::newRow("g") << int(SVG_ELEM_G) << -1 << 0 << int(MergeNormal);
    QTest::newRow("weld") << int(SVG_ELEM_MERGE) << 1 << int(BaseCut) << int(MergeWeld);
    QTest::newRow("difference") << int(SVG_ELEM_MERGE) << 5 << int(BaseCut) << int(MergeDiffrence);
    QTest::newRow("attach") << int(SVG_ELEM_MERGE) << 6 << 0 << int(MergeAttach);
    QTest::newRow("flatten") << int(SVG_ELEM_MERGE) << 7 << 0 << int(MergeFlatten);
    // Merge codes of records and nodes are not the same set. Code 8 in a record must become
    // MergeNormal, because 8 in a node is MergeDistort; handing the number through would turn a
    // merge into a distorted group.
    QTest::newRow("merge of the merge-layers operation") << int(SVG_ELEM_MERGE) << 8 << int(BaseCut)
                                                         << int(MergeNormal);
    QTest::newRow("merge without a type") << int(SVG_ELEM_MERGE) << -1 << int(BaseCut) << int(MergeNormal);
    QTest::newRow("distort") << int(SVG_ELEM_DISTORT) << -1 << 0 << int(MergeDistort);
}

void TestCanvasNodeFiller::givesGroupsTheirCutAndMergeType()
{
    QFETCH(int, type);
    QFETCH(int, mergeType);
    QFETCH(int, cutType);
    QFETCH(int, nodeMergeType);
    STRUCT_ELEMENT_DATA element = record(type, {{"ctype", "_ct_jc"}, {"name", "grp"}});
    element.mergeType = mergeType;
    const GroupNode_JSON group = groupOf(element);
    QCOMPARE(group.type, int(GroupNode));
    QCOMPARE(group.name, QString("grp"));
    QCOMPARE(group.cutType, cutType);
    QCOMPARE(group.mergeType, nodeMergeType);
    // The public helper has to agree with what the filler stored, so that other callers sort
    // groups in the same way.
    QCOMPARE(CanvasNodeFiller::getElementMergeType(element), nodeMergeType);
}

void TestCanvasNodeFiller::passesFlattenPreCutTypesToDescendants()
{
    // Each leaf has the same pre-cut type and a visible stroke, whatever its kind. Differences in
    // the result then come from the flag passed down or from the kind of element.
    const auto leaf = [](int type) {
        return record(type, {{"ctype", "_ct_pc"}, {"pre-ctype", "_ct_hb"}, {"stroke-opacity", "1"}});
    };
    // Builds top group, merge group, and inside that a plain group with three leaves plus one leaf
    // beside it. The leaves sit at two depths, which shows that the flag passes through a plain
    // group and does not stop at direct children.
    const auto build = [&](int outerMerge) {
        STRUCT_ELEMENT_DATA inner = record(SVG_ELEM_G, {{"pre-ctype", "_ct_jc"}});
        inner.children = {leaf(SVG_ELEM_PATH), leaf(SVG_ELEM_TEXT), leaf(SVG_ELEM_IMAGE)};
        STRUCT_ELEMENT_DATA outer = mergeRecord(outerMerge, {{"pre-ctype", "_ct_yw"}});
        outer.children = {inner, leaf(SVG_ELEM_PATH)};
        STRUCT_ELEMENT_DATA top = record(SVG_ELEM_G);
        top.children = {outer};
        return groupOf(top);
    };

    const GroupNode_JSON flattened = build(MergeFlatten);
    // These pointers lead into nodes owned by the tree, so the built group is kept in a named
    // variable for as long as they are used.
    const auto* outer = nodeAs<GroupNode_JSON>(flattened.children[0].data());
    QCOMPARE(outer->preCutType, 0);   // the flatten group itself is read with its parent's flag
    const auto* inner = nodeAs<GroupNode_JSON>(outer->children[0].data());
    QCOMPARE(inner->preCutType, int(BaseCut));
    QCOMPARE(inner->children[0]->preCutType, int(PenCut));
    QCOMPARE(inner->children[1]->preCutType, int(PenCut));
    QCOMPARE(inner->children[2]->preCutType, 0);   // images carry none
    QCOMPARE(outer->children[1]->preCutType, int(PenCut));
    // Such a print-then-cut element writes its pen values.
    const QJsonObject written = nodeAs<ShapeNode_JSON>(outer->children[1].data())->ShapeToJson(true);
    QVERIFY(written.contains("penInfo"));
    QCOMPARE(written.value("preCutType").toString(), QString("Pen"));

    // The same tree under a weld is the counter-check: the "pre-ctype" attributes are still there
    // but are not read, and the print-then-cut leaf writes no pen values.
    const GroupNode_JSON welded = build(MergeWeld);
    const auto* weldGroup = nodeAs<GroupNode_JSON>(welded.children[0].data());
    QCOMPARE(nodeAs<GroupNode_JSON>(weldGroup->children[0].data())->preCutType, 0);
    QCOMPARE(weldGroup->children[1]->preCutType, 0);
    QVERIFY(!nodeAs<ShapeNode_JSON>(weldGroup->children[1].data())->ShapeToJson(true).contains("penInfo"));
}

void TestCanvasNodeFiller::fillsTexts()
{
    // Most numeric attributes differ from each other, so a swapped pair is noticed:
    // "letter-spacing" 1.5 must arrive as kerning and "leading" 2 as leading.
    STRUCT_ELEMENT_DATA element =
        record(SVG_ELEM_TEXT, {{"name", "title"}, {"font-size", "24.5"}, {"letter-spacing", "1.5"},
                               {"leading", "2"}, {"font-name", "Noto"}, {"json-font-id", "77"},
                               {"text-anchor", "end"}, {"font-style", "Italic"}, {"ctype", "_ct_hb"},
                               {"stroke-width", "0.5"}, {"layer-id", "never read"},
                               {"transform", "translate(5,5) rotate(90)"}});
    element.text = QString::fromUtf8("你好 \"x\"");
    element.textEditable = false;   // a fixed text keeps its "name"
    element.goodsInfo = {{"font", 2}};
    element.topicInfo = {"t"};
    TextNode_JSON text;
    CanvasNodeFiller::fillTextNode(text, QTransform::fromTranslate(10, 0), element, false);
    QCOMPARE(text.type, int(TextNode));
    QCOMPARE(text.name, QString("title"));
    QCOMPARE(text.text, element.text);
    QCOMPARE(text.fontSize, 24.5);
    QCOMPARE(text.kerning, 1.5);
    QCOMPARE(text.leading, 2.0);
    QCOMPARE(text.fontId, QString("77"));
    QCOMPARE(text.fontName, QString("Noto"));
    QCOMPARE(text.textAligment, int(TextAlignRight));
    QCOMPARE(text.style, int(StyleItalic));
    QCOMPARE(text.cutType, int(PenCut));
    QCOMPARE(text.penInfo.stroke, 0.5);
    QCOMPARE(text.updateTime, QString());
    QCOMPARE(text.goodsInfo.size(), 1);
    QCOMPARE(text.topicInfo, QVector<QString>{"t"});
    // Own transform first, then the parent's: rotate, move by (5,5), then by (10,0).
    QVERIFY(std::fabs(text.transform.m11) < 1e-6);
    QCOMPARE(text.transform.m12, 1.0);
    QCOMPARE(text.transform.m21, -1.0);
    // The origin goes to (5,5) by the text's own transform and to (15,5) by the parent's. In the
    // wrong order it would go to (10,0), turn to (0,10) and end at (5,15).
    QCOMPARE(text.transform.dx, 15.0);
    QCOMPARE(text.transform.dy, 5.0);

    // An editable text is written without a name.
    element.textEditable = true;
    TextNode_JSON editable;
    CanvasNodeFiller::fillTextNode(editable, QTransform(), element, false);
    QCOMPARE(editable.name, QString());
    QCOMPARE(editable.text, element.text);

    // A text without attributes must still get a usable transform, the identity, and not one
    // filled with zeros.
    TextNode_JSON plain;
    CanvasNodeFiller::fillTextNode(plain, QTransform(), record(SVG_ELEM_TEXT), false);
    QCOMPARE(plain.transform.m11, 1.0);
    QCOMPARE(plain.transform.m22, 1.0);
    QCOMPARE(plain.textAligment, int(TextAlignLeft));
}

void TestCanvasNodeFiller::truncatesTextCurvature_data()
{
    QTest::addColumn<QString>("curvature");
    QTest::addColumn<int>("value");
    // The fraction is cut off towards zero, so -12.7 becomes -12 and not -13. A value beyond int
    // is held at the largest int, since converting such a number directly is undefined in C++.
    QTest::newRow("-12.7") << "-12.7" << -12;
    QTest::newRow("12.7") << "12.7" << 12;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("missing") << "" << 0;
    QTest::newRow("huge") << "1e30" << std::numeric_limits<int>::max();
}

void TestCanvasNodeFiller::truncatesTextCurvature()
{
    QFETCH(QString, curvature);
    QFETCH(int, value);
    TextNode_JSON text;
    CanvasNodeFiller::fillTextNode(text, QTransform(), record(SVG_ELEM_TEXT, {{"text-curvature", curvature}}), false);
    QCOMPARE(text.curveValue, value);
}

void TestCanvasNodeFiller::storesAnglesRelativeToParent_data()
{
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("parentAngle");
    QTest::addColumn<double>("stored");
    // The stored angle is the absolute angle minus the parent's, brought into the range from 0 up
    // to but not including 360. For 40 in a group at 90 that is -50, stored as 310.
    QTest::newRow("370 under 0") << 370.0f << 0.0f << 10.0;
    QTest::newRow("-30") << -30.0f << 0.0f << 330.0;
    QTest::newRow("40 in a group at 90") << 40.0f << 90.0f << 310.0;
    QTest::newRow("90 in a group at 40") << 90.0f << 40.0f << 50.0;
    QTest::newRow("-360 is 0") << -360.0f << 0.0f << 0.0;
    // Floats near 360 lie about 0.00003 apart, so adding 360 to -0.00001 in float rounds to
    // exactly 360. That is outside the range and has to come out as 0.
    QTest::newRow("tiny negative is 0, not 360") << -0.00001f << 0.0f << 0.0;
}

void TestCanvasNodeFiller::storesAnglesRelativeToParent()
{
    QFETCH(float, angle);
    QFETCH(float, parentAngle);
    QFETCH(double, stored);
    STRUCT_ELEMENT_DATA element = record(SVG_ELEM_PATH);
    element.rotateAngle = angle;
    const double result = shapeOf(element, parentAngle).angle;
    QVERIFY2(std::fabs(result - stored) < 1e-4, qPrintable(QString::number(result)));
    QVERIFY(result >= 0.0 && result < 360.0);
    // Negative zero passes the range check above because it equals 0. It can arise from -360,
    // whose fmod by 360 is -0.0, and is ruled out by its sign bit.
    QVERIFY(!std::signbit(result));
}

void TestCanvasNodeFiller::storesOutlinesUnrotatedInParentFrame()
{
    // A 10-unit square at (100,100), turned by 90 degrees about its centre.
    STRUCT_ELEMENT_DATA element = record(SVG_ELEM_PATH);
    const QPointF centre(105, 105);
    element.rotateCenter = centre;
    element.rotateAngle = 30;
    QTransform turn;
    // QTransform applies the last call first: points move so that the centre lies at the origin,
    // turn, and move back.
    turn.translate(centre.x(), centre.y()).rotate(30).translate(-centre.x(), -centre.y());
    // A record holds the outline as it lies on the canvas, already turned. The filler has to take
    // the 30 degrees out again, since the node stores the angle next to the path.
    element.outlinePath = turn.map(square(100, 100, 10));

    const ShapeNode_JSON shape = shapeOf(element);
    QCOMPARE(shape.angle, 30.0);
    QCOMPARE(shape.center, centre);
    const QVector<QPointF> points = pointsOf(shape.path);
    // Guards the index accesses that follow, so an empty or unreadable path fails here and does
    // not read past the end.
    QVERIFY(points.size() >= 4);
    QVERIFY2(near(points[0], QPointF(100, 100)), qPrintable(shape.path));
    QVERIFY2(near(points[1], QPointF(110, 100)), qPrintable(shape.path));
    QVERIFY2(near(points[2], QPointF(110, 110)), qPrintable(shape.path));
    // Pins the text form as well as the geometry: two decimals, a comma inside a point and a
    // semicolon after each command.
    QVERIFY(shape.path.startsWith("M100.00,100.00;L110.00,100.00;"));
}

void TestCanvasNodeFiller::restoresNestedRotations()
{
    // Absolute angles: outer group 90, an inner group at 0, a shape at 0.
    // Turning each stored outline by the stored angles, innermost first,
    // about the stored centres must give the shape where it lies.
    const QPointF outerCentre(0, 0);
    const QPointF innerCentre(50, 0);
    STRUCT_ELEMENT_DATA shapeRecord = record(SVG_ELEM_PATH);
    shapeRecord.rotateCenter = QPointF(55, 5);
    shapeRecord.rotateAngle = 0;
    shapeRecord.outlinePath = square(50, 0, 10);
    STRUCT_ELEMENT_DATA inner = record(SVG_ELEM_G);
    inner.rotateCenter = innerCentre;
    inner.rotateAngle = 0;
    inner.children = {shapeRecord};
    STRUCT_ELEMENT_DATA outer = record(SVG_ELEM_G);
    outer.rotateCenter = outerCentre;
    outer.rotateAngle = 90;
    outer.children = {inner};

    const GroupNode_JSON top = groupOf(outer);
    const auto* innerNode = nodeAs<GroupNode_JSON>(top.children[0].data());
    const auto* shape = nodeAs<ShapeNode_JSON>(innerNode->children[0].data());
    QCOMPARE(top.angle, 90.0);
    // The inner group is not turned on the canvas but sits in a group at 90, so it stores 0 - 90 +
    // 360 = 270. The shape has the same absolute angle as the inner group and stores 0.
    QCOMPARE(innerNode->angle, 270.0);
    QCOMPARE(shape->angle, 0.0);

    const auto rotation = [](const QPointF& c, double degrees) {
        QTransform t;
        t.translate(c.x(), c.y()).rotate(degrees).translate(-c.x(), -c.y());
        return t;
    };
    // Stored centres are in the frame of their parent with the ancestors'
    // turns removed; put the outline back level by level.
    QTransform restore = rotation(shape->center, shape->angle);
    // In Qt a * b applies a first, so this runs from the shape outwards. The corner at (50,0) is
    // stored as (0,-50): the inner group's 270 about (0,-50) leaves it there, and the outer 90
    // about the origin takes it back to (50,0).
    restore = restore * rotation(innerNode->center, innerNode->angle);
    restore = restore * rotation(top.center, top.angle);
    QPainterPath stored;
    const QVector<QPointF> points = pointsOf(shape->path);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(restore.map(points[i]), shapeRecord.outlinePath.elementAt(i)),
                 qPrintable(QStringLiteral("%1: %2,%3").arg(i).arg(restore.map(points[i]).x()).arg(restore.map(points[i]).y())));
}

void TestCanvasNodeFiller::capsGroupNesting()
{
    STRUCT_ELEMENT_DATA bottom = record(SVG_ELEM_PATH);
    STRUCT_ELEMENT_DATA chain = bottom;
    // Wraps the chain in a new group on each pass, from the inside out, and ends ten groups deeper
    // than the limit. Without a limit, the recursion of the filler would follow the depth of the
    // input.
    for (int i = 0; i < kMaxNodeNesting + 10; ++i) {
        STRUCT_ELEMENT_DATA group = record(SVG_ELEM_G);
        group.children = {chain};
        chain = group;
    }
    const QSharedPointer<Node_JSON> node = CanvasNodeFiller::nodeFromElement(chain);
    int depth = 0;
    const Node_JSON* level = node.data();
    while (const auto* group = nodeAs<GroupNode_JSON>(level)) {
        ++depth;
        level = group->children.isEmpty() ? nullptr : group->children[0].data();
    }
    // Groups up to the limit are kept and deeper content is dropped.
    QCOMPARE(depth, kMaxNodeNesting);
    // The walk has to end at a group without children. A non-null level would mean it had reached
    // a node that is not a group, so the shape at the bottom would have slipped past the limit.
    QVERIFY(!level);
}

void TestCanvasNodeFiller::roundTripsRealDesign()
{
    // Gives the foil rectangle a matching brush, so that a foil id and a non-ASCII name also
    // travel through the JSON.
    STRUCT_BRUSH_DATA mid;
    mid.colorList = {BRUSH_COLOR_DATA{"#FFD700", 72, QString::fromUtf8("金色")}};
    Common::Instance()->setVAVBrushData({{"FN", mid}});

    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();

    // The root elements are added in the order triangle, text, image, group. The checks at the end
    // name them by that position, 0 to 3, so a new element belongs at the end.
    CSVGElementShape* triangle =
        add(doc, root, L"path", {{"d", "M0 0 L100 0 L100 50 Z"}, {"ctype", "_ct_jc"}, {"name", "tri"},
                                 {"fill", "#ff8800"}, {"aiStyleInfo", "[{\"styleId\":3}]"}});
    triangle->SetGoodsList({{"shape-9", 3}});
    triangle->SetTopicList({"not part of the format"});
    finish(doc, triangle, -30);

    CSVGElementShape* text = add(doc, root, L"text",
                                 {{"name", QString::fromUtf8("标题 \"quoted\" 'single'")},
                                  {"font-size", "24"}, {"text-anchor", "middle"}, {"font-style", "Bold"},
                                  {"json-font-id", "123"}, {"font-name", QString::fromUtf8("思源黑体")},
                                  {"ctype", "_ct_hb"}, {"stroke", "#00ff00"}, {"stroke-width", "0.5"},
                                  {"pen-color-id", "c3"}, {"pen-group-id", "g2"},
                                  {"letter-spacing", "1.5"}, {"text-curvature", "-12.7"},
                                  {"transform", "translate(10,20)"}});
    text->SetText(QString::fromUtf8("你好 \"world\" 'x' & <y>").toStdWString(), false);
    text->SetTextEditable(false);   // renamed: keeps its name
    text->SetTopicList({"summer"});
    finish(doc, text);

    CSVGElementShape* image = add(doc, root, L"image",
                                  {{"xlink:href", pngDataUri()}, {"width", "40"}, {"height", "30"},
                                   {"ctype", "_ct_pc"}, {"name", "pic"}, {"aiStyleInfo", "[]"}});
    finish(doc, image, 15);

    // The group is created before its contents but finished after them, since its box covers its
    // children. The same holds for the flatten group and the inner group, which are finished from
    // the inside out.
    CSVGElementShape* group = add(doc, root, L"g", {{"name", "outer"}});
    CSVGElementShape* foil = add(doc, group, L"rect",
                                 {{"x", "0"}, {"y", "0"}, {"width", "20"}, {"height", "10"}, {"ctype", "_ct_vav"},
                                  {"ft-style", "FN"}, {"stroke", "#ffd700"}, {"fill-opacity", "0"}});
    finish(doc, foil, 45);
    CSVGElementShape* flatten = add(doc, group, L"merge", {{"name", "flat"}, {"fill", "#123456"}});
    flatten->SetMergeType(MergeFlatten);
    // Lies below a flatten group, so its "pre-ctype" is read and its visible stroke yields pen
    // values. It is node 3/1/0 in the checks below.
    CSVGElementShape* printed = add(doc, flatten, L"rect",
                                    {{"x", "30"}, {"y", "30"}, {"width", "10"}, {"height", "10"}, {"ctype", "_ct_pc"},
                                     {"pre-ctype", "_ct_hb"}, {"stroke", "#0000ff"}, {"stroke-opacity", "1"}});
    finish(doc, printed, 10);
    CSVGElementShape* inner = add(doc, flatten, L"g", {{"name", "inner"}});
    CSVGElementShape* innerText = add(doc, inner, L"text", {{"font-size", "12"}, {"pre-ctype", "_ct_jc"}, {"json-font-id", "-1"}});
    innerText->SetText(L"Ab", false);
    finish(doc, innerText);
    finish(doc, inner, 0);
    finish(doc, flatten, 20);
    finish(doc, group, 60);

    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    QCOMPARE(records.size(), 4);
    const NodeList filled = CanvasNodeFiller::nodesFromElements(records);
    // The JSON is written before the nodes are evened out below, so those changes cannot reach the
    // written text.
    const QByteArray json = ProjectJsonWriter::writeProject("round", QPoint(3, 4), 1.5, filled);

    ProjectJsonInfo header;
    header.name = "round";
    NodeList read;
    // The reader gets the same "pid" that add() puts into the parent goods, and the parent lines
    // of both trees are part of the comparison.
    QVERIFY(ProjectJsonReader(ProjectReadOptions::canvasLoader("pid", "")).readProject(json, header, read));
    QCOMPARE(header.viewStartX, 3);
    QCOMPARE(header.canvasScale, 1.5f);

    // Shapes and images keep topics that the format does not carry, and an
    // element without AI styles reads back with the empty array "[]".
    std::function<void(const NodeList&)> normalise = [&](const NodeList& nodes) {
        // The list is const but the nodes it points to are not, so this changes them in place.
        // Groups are followed down to their children, because shapes and images sit at several
        // depths.
        for (const auto& node : nodes) {
            if (auto* s = nodeAs<ShapeNode_JSON>(node.data())) {
                s->topicInfo.clear();
                if (s->aiStyleInfoList.isEmpty())
                    s->aiStyleInfoList = "[]";
            }
            if (auto* i = nodeAs<ImageNode_JSON>(node.data())) {
                i->topicInfo.clear();
                if (i->aiStyleInfoList.isEmpty())
                    i->aiStyleInfoList = "[]";
            }
            if (auto* g = nodeAs<GroupNode_JSON>(node.data()))
                normalise(g->children);
        }
    };
    normalise(filled);
    // Just the filled side was evened out. The read tree is described as the reader delivers it,
    // so the comparison also shows that the reader supplies "[]" by itself.
    const QStringList before = describe(filled);
    QCOMPARE(describe(read), before);

    // The fixture reaches what it is meant to cover.
    QVERIFY(before.contains(QString::fromUtf8("1.text=你好 \"world\" 'x' & <y>")));
    // These lines check the expected side. Two trees that both lacked a value would compare equal,
    // so the interesting values are named once: here -12.7 cut to -12, below -30 stored as 330.
    QVERIFY(before.contains("1.curve=-12"));
    QVERIFY(before.contains(QString::fromUtf8("1.name=标题 \"quoted\" 'single'")));
    QVERIFY(before.contains("0.angle=330"));
    // The foil style FN turns the general foil code into the cut type FoilTransferMid, so the node
    // no longer holds the plain foil type.
    QVERIFY(before.contains("3/0.cutType=10"));
    QVERIFY(before.contains(QString::fromUtf8("3/0.foil=|72|ffd700|0.64999997615814209|FN|金色")));
    QVERIFY(before.contains("3/1/0.preCutType=4"));
    // Matches up to the colour and leaves the pen width open, since the rectangle sets no
    // "stroke-width".
    QVERIFY(before.filter("3/1/0.pen=||0000ff|").size() == 1);
    QVERIFY(before.contains("3/1/1/0.preCutType=1"));
    QVERIFY(before.contains("2.aiStyle=[]"));
    QVERIFY(before.contains("0.aiStyle=[{\"styleId\":3}]"));
}

// One value set on one element of a real document: after the element's
// record is filled, written as project JSON and read back, the read node
// holds it. Groups get one square as their child.
void TestCanvasNodeFiller::everyStoredFieldSurvivesWriteAndRead_data()
{
    QTest::addColumn<QString>("tag");
    // "name=value"; "@angle" turns, "@merge" sets the merge type, "@hidden"
    // hides as the layer panel does.
    QTest::addColumn<QStringList>("attributes");
    // Compared as a complete line, so value and number format must match what describe() prints.
    QTest::addColumn<QString>("line");             // the read node's field as describe() gives it

    // Expected codes for cut type, alignment and style come from the converters, which have tests
    // of their own. These rows check that a code survives the trip, not which number it has.
    Common* common = Common::Instance();
    const QString pen = QString::number(common->cutTypeStrToEnum("_ct_hb"));
    QTest::newRow("shape name") << "path" << QStringList{"name=tri"} << "0.name=tri";
    QTest::newRow("shape hidden") << "path" << QStringList{"@hidden"} << "0.visible=false";
    QTest::newRow("shape cut type") << "path" << QStringList{"ctype=_ct_bw"}
                                    << "0.cutType=" + QString::number(common->cutTypeStrToEnum("_ct_bw"));
    QTest::newRow("shape layer id") << "path" << QStringList{"layer-id=L-42"} << "0.id=L-42";
    QTest::newRow("shape material colour") << "path" << QStringList{"fill=#ff8800"} << "0.materialColor=ff8800";
    QTest::newRow("shape pen") << "path"
                               << QStringList{"ctype=_ct_hb", "stroke=#00ff00", "stroke-width=0.5",
                                              "pen-color-id=c3", "pen-group-id=g2"}
                               << "0.pen=g2|c3|00ff00|0.5";
    // The id and the name of the foil are empty because init() clears the brush list and this test
    // sets none.
    QTest::newRow("shape foil") << "path" << QStringList{"ctype=_ct_vav", "ft-style=FN", "stroke=#ffd700"}
                                << "0.foil=||ffd700|0.64999997615814209|FN|";
    QTest::newRow("shape angle") << "path" << QStringList{"@angle=30"} << "0.angle=30";
    // Needs no attribute: the triangle given to each path spans 0 to 100 by 0 to 50, so the centre
    // of its box is (50,25).
    QTest::newRow("shape centre") << "path" << QStringList() << "0.center=50,25";
    QTest::newRow("shape AI styles") << "path" << QStringList{"aiStyleInfo=[{\"styleId\":3}]"}
                                     << "0.aiStyle=[{\"styleId\":3}]";
    // Rows without attributes check values that the test or add() gives to each element, here the
    // goods entry "g7" of type 2.
    QTest::newRow("shape goods") << "path" << QStringList() << "0.goods=g7:2";
    QTest::newRow("shape parents") << "path" << QStringList() << "0.parents=pid:4";

    QTest::newRow("text content") << "text" << QStringList() << "0.text=Typed";
    QTest::newRow("text name") << "text" << QStringList{"name=title"} << "0.name=title";
    QTest::newRow("text hidden") << "text" << QStringList{"@hidden"} << "0.visible=false";
    QTest::newRow("text font") << "text" << QStringList{"font-size=24", "json-font-id=123", "font-name=Sans"}
                               << "0.font=24|123|Sans";
    QTest::newRow("text alignment") << "text" << QStringList{"text-anchor=middle"}
                                    << "0.align=" + QString::number(common->textAlignStrToEnum("middle"));
    QTest::newRow("text style") << "text" << QStringList{"font-style=Bold"}
                                << "0.style=" + QString::number(common->textStyleStrToEnum("Bold"));
    QTest::newRow("text spacing") << "text" << QStringList{"letter-spacing=1.5", "leading=2"} << "0.spacing=2|1.5";
    QTest::newRow("text curvature") << "text" << QStringList{"text-curvature=-12.7"} << "0.curve=-12";
    QTest::newRow("text transform") << "text" << QStringList{"transform=translate(10,20)"}
                                    << "0.transform=1 0 0 1 10 20";
    QTest::newRow("text pen") << "text" << QStringList{"ctype=_ct_hb", "stroke=#0000ff", "stroke-width=2"}
                              << "0.pen=||0000ff|2";
    QTest::newRow("text cut type") << "text" << QStringList{"ctype=_ct_hb"} << "0.cutType=" + pen;
    QTest::newRow("text goods") << "text" << QStringList() << "0.goods=g7:2";
    QTest::newRow("text parents") << "text" << QStringList() << "0.parents=pid:4";
    QTest::newRow("text topics") << "text" << QStringList() << "0.topics=summer";

    // The record holds the picture's data and its own size in pixels.
    QTest::newRow("image picture and size") << "image" << QStringList()
                                            << "0.src=" + pngDataUri().section(',', 1) + "|4|4";
    QTest::newRow("image name") << "image" << QStringList{"name=pic"} << "0.name=pic";
    QTest::newRow("image angle") << "image" << QStringList{"@angle=15"} << "0.angle=15";
    QTest::newRow("image transform") << "image" << QStringList{"transform=matrix(1,0,0,1,5,6)"}
                                     << "0.transform=1 0 0 1 5 6";
    QTest::newRow("image goods") << "image" << QStringList() << "0.goods=g7:2";

    QTest::newRow("group name") << "g" << QStringList{"name=outer"} << "0.name=outer";
    QTest::newRow("group angle") << "g" << QStringList{"@angle=60"} << "0.angle=60";
    QTest::newRow("group child") << "g" << QStringList() << "0.children=1";
    // The label 0/0 is the first child of the first root node, the rectangle that the test puts
    // into each kind of group.
    QTest::newRow("group child's layer id") << "g" << QStringList() << "0/0.id=child-layer";
    QTest::newRow("merge type") << "merge" << QStringList{"@merge=1"} << "0.mergeType=1";
    QTest::newRow("merge colour") << "merge" << QStringList{"@merge=1", "fill=#123456"} << "0.materialColor=123456";
    QTest::newRow("distort values") << "distort" << QStringList{"distortType=2", "distortValue=40"}
                                    << "0.distort=2|40";
    QTest::newRow("distort kind") << "distort" << QStringList() << "0.mergeType=8";
}

void TestCanvasNodeFiller::everyStoredFieldSurvivesWriteAndRead()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, attributes);
    QFETCH(QString, line);

    CSVGDocument doc;
    QList<QPair<QString, QString>> pairs;
    float angle = 0;
    int merge = -1;
    const bool hide = attributes.contains(QStringLiteral("@hidden"));
    // Taken out before the loop; left in, it would be set on the element as an attribute named
    // "@hidden".
    attributes.removeAll(QStringLiteral("@hidden"));
    for (const QString& attribute : attributes) {
        const QString name = attribute.section('=', 0, 0);
        // Takes all the text after the first "=", so a value may contain further equals signs.
        const QString value = attribute.section('=', 1);
        if (name == QLatin1String("@angle"))
            angle = value.toFloat();
        else if (name == QLatin1String("@merge"))
            merge = value.toInt();
        else
            pairs << qMakePair(name, value);
    }
    const bool group = tag == QLatin1String("g") || tag == QLatin1String("merge") || tag == QLatin1String("distort");
    // A path needs an outline to have a box and a centre, so each path row gets the same triangle
    // without listing it.
    if (tag == QLatin1String("path"))
        pairs.prepend({"d", "M0 0 L100 0 L100 50 Z"});
    // The size of 40 by 30 differs from the picture's own 4 by 4 on purpose, so the image row can
    // tell which of the two the record holds.
    if (tag == QLatin1String("image"))
        pairs << qMakePair(QStringLiteral("xlink:href"), pngDataUri())
              << qMakePair(QStringLiteral("width"), QStringLiteral("40"))
              << qMakePair(QStringLiteral("height"), QStringLiteral("30"));
    // The temporary wide string lives until the end of this statement, so the pointer to its text
    // stays valid for the whole call.
    CSVGElementShape* element = add(doc, doc.GetSvgRoot(), tag.toStdWString().c_str(), pairs);
    QVERIFY(element);
    element->SetGoodsList({{"g7", 2}});
    // The text is marked as not editable because an editable one is written without its name, and
    // the row for the name would then find nothing.
    if (tag == QLatin1String("text")) {
        element->SetText(L"Typed", false);
        element->SetTextEditable(false);
        element->SetTopicList({"summer"});
    }
    // -1 means that the row set no merge type, so the element keeps the one it was created with.
    if (merge >= 0)
        element->SetMergeType(merge);
    // The child is finished before the group itself, as the group's box is built from its
    // contents.
    if (group) {
        CSVGElementShape* child = add(doc, element, L"rect",
                                      {{"x", "0"}, {"y", "0"}, {"width", "20"}, {"height", "10"},
                                       {"ctype", "_ct_jc"}, {"layer-id", "child-layer"}});
        finish(doc, child);
    }
    finish(doc, element, angle);
    // Hiding goes through the document by element id, after the element is complete, and not
    // through a plain attribute.
    if (hide)
        doc.layerVisible({element->GetId()}, L"hidden");

    // The project save writes the make records, the autosave the save records.
    for (const QList<STRUCT_ELEMENT_DATA>& records : {doc.GetRootElementData(), doc.GetRootSaveRecords()}) {
        // Both kinds of record go through the same steps, so a field that one of them lacks fails
        // here even if the other has it.
        QCOMPARE(records.size(), 1);
        const QByteArray json =
            ProjectJsonWriter::writeProject("fields", QPoint(), 1.0, CanvasNodeFiller::nodesFromElements(records));
        ProjectJsonInfo header;
        NodeList read;
        QVERIFY(ProjectJsonReader(ProjectReadOptions::canvasLoader("pid", "")).readProject(json, header, read));
        const QStringList fields = describe(read);
        // Cuts the expected line down to its field, such as "0.angle=", so the failure message
        // shows what was read for that field and not the whole tree.
        const QString field = line.section('=', 0, 0) + QLatin1Char('=');
        QVERIFY2(fields.contains(line),
                 qPrintable(fields.filter(field).join(QLatin1String("; ")) + " read, " + line + " written"));
    }
}

// The test class is declared in a source file, so the moc output included below has to be compiled
// together with it; without it the slots would not be known to QtTest.
FERROW_TEST_MAIN(TestCanvasNodeFiller)
#include "tst_canvasnodefiller.moc"
