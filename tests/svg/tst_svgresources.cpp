// Material on the canvas: inserting parsed SVG resources (size limits,
// placement, nesting, flattened texts, one undo step each), foil styles,
// the phrase and project requests, stamping resource lists and collecting
// them over the design.

#include "testmain.h"

#include "common.h"
#include "editfixtures.h"
#include "familyfixture.h"
#include "imagingtesthelpers.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

using namespace editfixtures;
using familyfixture::useFamily;

namespace {

// The parsed material as the worker hands it over: a detached holder with
// one svg element per drawing.
CSVGElement* parseMaterial(CSVGDocument& doc, const QStringList& drawings)
{
    // The holder is created by the document but never appended to its root, so each test frees it
    // with DeleteDetachedTree once updateSVG has run.
    CSVGElement* holder = doc.CreateElement(L"g");
    for (const QString& body : drawings) {
        // Every body gets its own svg element, so two strings make two drawings under the holder
        // and a drawing's shapes sit one level further down. Only the default namespace is
        // declared here; a body that uses xlink:href has to declare that prefix itself.
        const QString text = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'>") + body + "</svg>";
        CSVGDocument::DetachedIdScope scope;
        doc.ParseSvgText(text.toStdWString(), holder);
    }
    return holder;
}

// A closed outline with its corner at the origin: 600 by 150 gives M0 0L600 0L600 150L0 150Z. It
// is stroked and names no fill. The sizes the tests expect are those of the geometry alone, with
// no stroke width added.
QString rectPath(int w, int h)
{
    return QStringLiteral("<path d='M0 0L%1 0L%1 %2L0 %2Z' stroke='#000000'/>").arg(w).arg(h);
}

// Keeps the order of the entries, which matters to the collector test, where the first entry of an
// id wins.
QVector<GoodsInfo> goods(std::initializer_list<std::pair<const char*, int>> entries)
{
    QVector<GoodsInfo> list;
    for (const auto& [id, type] : entries)
        list.append(GoodsInfo{QString::fromLatin1(id), type});
    return list;
}

// Turns each entry into "id:type", so that lists compare in order with QCOMPARE. Only these two
// fields take part in the comparison.
QStringList describe(const QList<GoodsInfo>& list)
{
    QStringList out;
    for (const GoodsInfo& info : list)
        out << QStringLiteral("%1:%2").arg(info.id).arg(info.type);
    return out;
}


// Sizes are in centimetres. The four ones in the rectangle are the margins, one per side, so a mat
// 32.5 wide leaves a work area of 30.5 and one 63 high leaves 61. The flag marks the mat that
// counts as the current one.
STRUCT_BASE_PLATE_DATA generalMat(double width, double height, bool isDefault)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = QStringLiteral("General");
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.marginRect1 = QRectF(1, 1, 1, 1);
    plate.flag = isDefault;
    return plate;
}

// Canvas units in one centimetre: the 30.5 cm work area is 864.675 units.
constexpr double kUnitsPerCm = 28.35;
} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists. Every test builds its own document, but the Common singleton is shared by all of
// them, so a test that sets the family, mats or foils there also puts them back.
class TestSvgResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs before the first test. QSignalSpy can only record arguments whose types the
        // meta-object system knows, and it finds them by the name written in the signal, so the
        // strings must match that spelling.
        qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
        qRegisterMetaType<std::wstring>("std::wstring");
        qRegisterMetaType<QVector<QSharedPointer<Node_JSON>>>("QVector<QSharedPointer<Node_JSON>>");
        qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    }

    // The longer side of a shape is held to 300: 600 x 150 is halved to 300 x 75, and 100 x 400 is
    // scaled by 0.75. The AI image is limited by its width alone: 600 shrinks to 208.9395 and the
    // height follows to 52.2349, while 100 x 400 stays as it is despite its height. The material
    // column is cast to MaterialType, so the rows depend on the enumerators' numeric values.
    void insertionSizeLimits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("material");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("shape wide") << 600 << 150 << 0 << QSizeF(300, 75);
        QTest::newRow("shape tall") << 100 << 400 << 3 << QSizeF(75, 300);
        QTest::newRow("small kept") << 200 << 100 << 0 << QSizeF(200, 100);
        QTest::newRow("user svg kept") << 600 << 150 << 5 << QSizeF(600, 150);
        QTest::newRow("ai image by width") << 600 << 150 << 6 << QSizeF(208.9395, 52.2349);
        QTest::newRow("ai image tall kept") << 100 << 400 << 6 << QSizeF(100, 400);
    }

    void insertionSizeLimits()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, material);
        QFETCH(QSizeF, size);
        CSVGDocument doc;
        // Answers any style with its own id as the resource and 7 as the tag. With the 42 passed
        // to updateSVG below, that gives the resource_id and tag_id expected in the attribute.
        doc.SetAiStyleLookup([](qint64 styleId, qint64& resourceId, qint64& tagId) {
            resourceId = styleId;
            tagId = 7;
            return true;
        });
        CSVGElement* holder = parseMaterial(doc, {rectPath(width, height)});
        const QVector<STRUCT_ELEMENT_DATA> records =
            doc.updateSVG(holder, QString(), {}, {}, MaterialType(material), 42);
        // The holder goes before the result is looked at, so what was inserted must not depend on
        // the holder's tree any more.
        CSVGElement::DeleteDetachedTree(holder);
        QCOMPARE(records.size(), 1);
        // The newest insertion is the last child of the root.
        CSVGElement* inserted = doc.GetSvgRoot()->GetChildren().back();
        const QRectF box = shapeOf(inserted)->GetBoundRect();
        QVERIFY2(qAbs(box.width() - size.width()) < 0.05 && qAbs(box.height() - size.height()) < 0.05,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        // The attribute is compared as text, so the order of the keys and the compact spacing
        // count as well as the values.
        if (material == 6) {
            const QString style = q(inserted->GetAttribute(L"aiStyleInfo"));
            QCOMPARE(style, QStringLiteral("[{\"resource_id\":42,\"resource_type\":\"AI创作\",\"tag_id\":7}]"));
        }
    }

    // An upload lands fitted into the area it is made on, proportions kept,
    // and within it: the current mat's work area (the family's 30.5 cm mat
    // while no mat list is known), and the sheet's for a picture printed
    // then cut; the make check then finds nothing larger than its mat or
    // sheet.
    void uploadLandsWithinTheMat_data()
    {
        // 2000 units are about 70.5 cm and must shrink, while 600 x 150 is about 21.2 x 5.3 cm and
        // stays. The side that meets its limit first sets the scale: 2000 x 1000 becomes 30.5 x
        // 15.25, and 1000 x 2000 fills the long mat in both directions at once. The picture is
        // bound by the sheet's width of 19, although the mat would allow 30.5.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("mats");
        QTest::addColumn<QSizeF>("sizeCm");
        QTest::addColumn<QSizeF>("areaCm");
        const QSizeF mat(30.5, 30.5);
        QTest::newRow("square, no mat list") << 2000 << 2000 << false << "" << QSizeF(30.5, 30.5) << mat;
        QTest::newRow("square, T7 mats") << 2000 << 2000 << false << "T7" << QSizeF(30.5, 30.5) << mat;
        QTest::newRow("wide, T6 mats") << 2000 << 1000 << false << "T6" << QSizeF(30.5, 15.25) << mat;
        QTest::newRow("tall, long mat") << 1000 << 2000 << false << "long" << QSizeF(30.5, 61) << QSizeF(30.5, 61);
        QTest::newRow("small kept") << 600 << 150 << false << "T7" << QSizeF(600 / kUnitsPerCm, 150 / kUnitsPerCm)
                                    << mat;
        QTest::newRow("picture on the A4 sheet") << 2000 << 2000 << true << "T7" << QSizeF(19, 19)
                                                 << QSizeF(19, 26.7);
    }
    void uploadLandsWithinTheMat()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, picture);
        QFETCH(QString, mats);
        QFETCH(QSizeF, sizeCm);
        QFETCH(QSizeF, areaCm);
        Common* common = Common::Instance();
        if (mats == QLatin1String("long")) {
            useFamily(QStringLiteral("T7"), true);
            // The long mat stands second and carries the flag, so the expected 30.5 x 61 area
            // shows that the flag picks the mat and not the place in the list.
            common->setBasePlateData({generalMat(32.5, 32.5, false), generalMat(32.5, 63, true)});
        } else {
            // The list is emptied first, so the row without mats really meets none and the others
            // hold only the built-in mats of their family.
            common->setBasePlateData({});
            useFamily(mats, !mats.isEmpty());
            if (!mats.isEmpty())
                common->useBuiltInBasePlates(mats);
        }
        // Eight pixels a side are enough, since the size on the canvas comes from the width and
        // height of the image element. A new QImage has undefined pixels, hence the fill.
        QImage pixels(8, 8, QImage::Format_RGB32);
        pixels.fill(Qt::darkCyan);
        QByteArray png;
        // The buffer is not opened here, because QImage::save opens a closed device for writing
        // itself.
        QBuffer buffer(&png);
        pixels.save(&buffer, "PNG");
        // The picture declares the xlink prefix on its own element, as the svg wrapper does not.
        // Chaining arg() is harmless with this data: base64 contains no percent sign that a later
        // call could take for a placeholder.
        const QString body =
            picture ? QStringLiteral("<image width='%1' height='%2' xmlns:xlink='http://www.w3.org/1999/xlink' "
                                     "xlink:href='data:image/png;base64,%3'/>")
                          .arg(width)
                          .arg(height)
                          .arg(QString::fromLatin1(png.toBase64()))
                    : QStringLiteral("<path d='M0 0L%1 0L%1 %2L0 %2Z' fill='#000000'/>").arg(width).arg(height);
        CSVGDocument doc;
        CSVGElement* holder = parseMaterial(doc, {body});
        QCOMPARE(doc.updateSVG(holder, QString(), {}, {}, MaterialUserSvg, 0).size(), 1);
        CSVGElement::DeleteDetachedTree(holder);
        CSVGElement* inserted = doc.GetSvgRoot()->GetChildren().back();
        // This distinction decides which area applies: a picture that is printed then cut is
        // measured against the sheet, a plain path against the mat.
        QCOMPARE(doc.IsPrintThenCutLeaf(inserted), picture);
        const QRectF box = shapeOf(inserted)->GetBoundRect();
        QVERIFY2(qAbs(box.width() / kUnitsPerCm - sizeCm.width()) < 0.01
                     && qAbs(box.height() / kUnitsPerCm - sizeCm.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2 cm").arg(box.width() / kUnitsPerCm).arg(box.height() / kUnitsPerCm)));
        // It lies within that area, counted from the canvas origin as the
        // mat is: its corner and its far corner.
        const QRectF area(QPointF(0, 0), areaCm * kUnitsPerCm);
        // QRectF::contains accepts touching edges, and an upload that fills the mat touches them.
        // The extra 0.01 unit on each side absorbs rounding.
        QVERIFY2(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box),
                 qPrintable(QStringLiteral("%1, %2 to %3, %4 cm")
                                .arg(box.left() / kUnitsPerCm)
                                .arg(box.top() / kUnitsPerCm)
                                .arg(box.right() / kUnitsPerCm)
                                .arg(box.bottom() / kUnitsPerCm)));
        // A zero point means that nothing is larger than its mat. The row without mats is left
        // out, as it has no mat list to check against.
        if (!mats.isEmpty())
            QCOMPARE(doc.CheckPlateFit(), QPointF(0, 0));
        // Common outlives the document, so the family and the mat list go back to empty for the
        // tests that follow.
        useFamily(QString());
        common->setBasePlateData({});
    }

    // An upload of absurd size is fitted into the mat or sheet like any
    // other: its coordinates far past what the canvas takes, or its fit a
    // scale far below what a transform may apply, change nothing of that.
    // What cannot be measured (no finite box) is not taken; no number that
    // is not finite reaches the design.
    void hugeUploadIsFittedOrRefused_data()
    {
        // An invalid sizeCm, the default QSizeF, marks a row whose upload must be refused.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QSizeF>("sizeCm");
        // The arguments w and h are the coordinates of the far corner, not lengths: with 2e30 and
        // a start of 1e30 the side is 1e30. They are passed as text so that the exponents reach
        // the parser exactly as written.
        const auto path = [](const char* w, const char* h, const char* at = "0") {
            return QStringLiteral("<path d='M%3 %3L%1 %3L%1 %2L%3 %2Z' fill='#000000'/>")
                .arg(QLatin1String(w), QLatin1String(h), QLatin1String(at));
        };
        // 2147483647 is the largest signed 32-bit integer. The same frame serves two rows: one
        // puts the real 8 x 8 picture in it, which can be fitted, the other a PNG whose own header
        // claims that size, which is refused.
        const QString frame = QStringLiteral("<image width='2147483647' height='2147483647' "
                                             "xmlns:xlink='http://www.w3.org/1999/xlink' "
                                             "xlink:href='data:image/png;base64,%1'/>");
        QImage pixels(8, 8, QImage::Format_RGB32);
        pixels.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        pixels.save(&buffer, "PNG");
        QTest::newRow("path 1e30 x 1e30") << path("1e30", "1e30") << QSizeF(30.5, 30.5);
        // The fit scales by about 8.6e-36, which leaves practically no height, hence the expected
        // 0.
        QTest::newRow("path 1e38 x 1") << path("1e38", "1") << QSizeF(30.5, 0);
        QTest::newRow("path 1e30 x 1e30 far off") << path("2e30", "2e30", "1e30") << QSizeF(30.5, 30.5);
        QTest::newRow("path 3e6 x 1e6") << path("3e6", "1e6") << QSizeF(30.5, 30.5 / 3);
        QTest::newRow("picture framed 2147483647 square")
            << frame.arg(QString::fromLatin1(png.toBase64())) << QSizeF(19, 19);
        QTest::newRow("picture declaring 2147483647 square")
            << frame.arg(QString::fromLatin1(ImagingTest::pngHeaderOnly(2147483647u, 2147483647u).toBase64()))
            << QSizeF();
        // The reader saturates at the float's largest, 3.4e38.
        QTest::newRow("path beyond float") << path("1e39", "1e39") << QSizeF(30.5, 30.5);
        // Both ends fit into a float, but the side between them is 6e38 and does not: taking the
        // difference in float would give infinity and leave nothing to fit.
        QTest::newRow("path across the float's range") << path("3e38", "3e38", "-3e38") << QSizeF(30.5, 30.5);
    }
    void hugeUploadIsFittedOrRefused()
    {
        QFETCH(QString, body);
        QFETCH(QSizeF, sizeCm);
        Common* common = Common::Instance();
        common->setBasePlateData({});
        useFamily(QStringLiteral("T7"), true);
        common->useBuiltInBasePlates(QStringLiteral("T7"));
        CSVGDocument doc;
        CSVGElement* holder = parseMaterial(doc, {body});
        // Starts at -1, a count that cannot occur, so the check for 0 further down also proves
        // that updateSVG wrote the value.
        int refused = -1;
        const QVector<STRUCT_ELEMENT_DATA> records =
            doc.updateSVG(holder, QString(), {}, {}, MaterialUserSvg, 0, &refused);
        CSVGElement::DeleteDetachedTree(holder);
        // QSizeF counts a zero side as valid and only a negative one as invalid, so the row
        // expecting 30.5 x 0 takes the other branch. A refusal must show in three places: no
        // record, a count of one, and an untouched root.
        if (!sizeCm.isValid()) {
            QCOMPARE(records.size(), 0);
            QCOMPARE(refused, 1);
            QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 0);
        } else {
            QCOMPARE(records.size(), 1);
            QCOMPARE(refused, 0);
            CSVGElement* inserted = doc.GetSvgRoot()->GetChildren().back();
            const QRectF box = shapeOf(inserted)->GetBoundRect();
            const QSizeF cm = box.size() / kUnitsPerCm;
            // This also fails when a size is not a number, because every comparison with NaN is
            // false.
            QVERIFY2(qAbs(cm.width() - sizeCm.width()) < 0.01 && qAbs(cm.height() - sizeCm.height()) < 0.01,
                     qPrintable(QStringLiteral("%1 x %2 cm").arg(cm.width()).arg(cm.height())));
            // Within the mat, its corner and its far corner.
            const double side = 30.5 * kUnitsPerCm + 0.01;
            // The edges are compared one by one because QRectF::contains is false for a rectangle
            // without height, which the 1e38 x 1 row comes down to.
            QVERIFY2(box.left() >= 0 && box.top() >= 0 && box.right() <= side && box.bottom() <= side,
                     qPrintable(QStringLiteral("at %1, %2").arg(box.left()).arg(box.top())));
            QCOMPARE(doc.CheckPlateFit(), QPointF(0, 0));
            // Looks at the text stored in the element, since a bad number could sit in the path
            // data or the transform. Neither path commands nor transform names contain "nan" or
            // "inf", so a hit can only be a number.
            const QString written = q(inserted->GetAttribute(L"d")) + q(inserted->GetAttribute(L"transform"));
            QVERIFY2(!written.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                         && !written.contains(QLatin1String("inf"), Qt::CaseInsensitive),
                     qPrintable(written));
        }
        useFamily(QString());
        common->setBasePlateData({});
    }

    void aiStyleInfoOnlyWithAKnownStyle()
    {
        // Covers both ways of not knowing the style: the first insertion runs with no lookup
        // installed, the second with one that returns false. The material itself still goes in
        // both times, without the attribute.
        CSVGDocument doc;
        CSVGElement* holder = parseMaterial(doc, {rectPath(50, 50)});
        doc.updateSVG(holder, QString(), {}, {}, MaterialAiImage, 5);
        CSVGElement::DeleteDetachedTree(holder);
        doc.SetAiStyleLookup([](qint64, qint64&, qint64&) { return false; });
        holder = parseMaterial(doc, {rectPath(60, 60)});
        doc.updateSVG(holder, QString(), {}, {}, MaterialAiImage, 5);
        CSVGElement::DeleteDetachedTree(holder);
        QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 2);
        for (CSVGElement* inserted : doc.GetSvgRoot()->GetChildren())
            QVERIFY(inserted->GetAttribute(L"aiStyleInfo").empty());
    }

    // Each insertion goes 20 on from the one before; where that is taken
    // by what is on the canvas it goes on to the right, clear of it.
    void successiveInsertionsLandApart()
    {
        CSVGDocument doc;
        QRectF boxes[3];
        for (int i = 0; i < 3; ++i) {
            CSVGElement* holder = parseMaterial(doc, {rectPath(50, 50)});
            doc.updateSVG(holder, QStringLiteral("m"), {}, {}, MaterialShape, 0);
            CSVGElement::DeleteDetachedTree(holder);
            boxes[i] = shapeOf(doc.GetSvgRoot()->GetChildren().back())->GetBoundRect();
        }
        QVERIFY(!boxes[1].intersects(boxes[0]));
        QVERIFY(!boxes[2].intersects(boxes[0]) && !boxes[2].intersects(boxes[1]));
        // A step of 20 would leave the second 50-wide box overlapping the first by 30, so it moves
        // right to 90, which leaves a gap of 40. The downward step stays at 20.
        QCOMPARE(boxes[1].topLeft() - boxes[0].topLeft(), QPointF(90, 20));
        // With the canvas clear again the next one lands 20 on.
        const QPointF last = boxes[2].topLeft();
        // Taking a child out does not free it, so each one is deleted by hand afterwards. The
        // document still remembers where the last insertion landed: on the empty canvas the next
        // one goes 20 on from there and does not start over.
        while (doc.GetSvgRoot()->GetChildCount() > 0) {
            CSVGElement* child = doc.GetSvgRoot()->GetChildren().back();
            doc.GetSvgRoot()->RemoveChildNoDelete(child);
            CSVGElement::DeleteDetachedTree(child);
        }
        CSVGElement* holder = parseMaterial(doc, {rectPath(50, 50)});
        doc.updateSVG(holder, QStringLiteral("m"), {}, {}, MaterialShape, 0);
        CSVGElement::DeleteDetachedTree(holder);
        QCOMPARE(shapeOf(doc.GetSvgRoot()->GetChildren().back())->GetBoundRect().topLeft() - last, QPointF(20, 20));
    }

    void severalShapesBecomeOneNamedGroup_data()
    {
        // The fallback name is fetched through the document's own tr(), so the row holds whatever
        // translation is loaded.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("given name") << "flowers" << "flowers";
        QTest::newRow("no name") << "" << CSVGDocument::tr("cut_group");
    }

    void severalShapesBecomeOneNamedGroup()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        CSVGDocument doc;
        // All three shapes are in one drawing, which is what makes them one group, one record and
        // one undo step. The goods are stamped on the group itself.
        CSVGElement* holder = parseMaterial(
            doc, {rectPath(10, 10) + "<circle cx='40' cy='5' r='5'/><rect x='60' width='10' height='10'/>"});
        const QVector<GoodsInfo> list = goods({{"r1", 3}});
        const QVector<STRUCT_ELEMENT_DATA> records = doc.updateSVG(holder, name, list, {"t1"}, MaterialShape, 0);
        CSVGElement::DeleteDetachedTree(holder);
        QCOMPARE(records.size(), 1);
        QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1);
        CSVGElement* group = doc.GetSvgRoot()->GetChild(0);
        // QCOMPARE wants the same type on both sides, hence the cast of the enumerator to short.
        QCOMPARE(group->GetType(), short(SVG_ELEM_G));
        QCOMPARE(group->GetShapeChildCount(), 3);
        QCOMPARE(q(group->GetAttribute(L"name")), expected);
        QCOMPARE(describe(group->GetGoodsList().toList()), QStringList({"r1:3"}));
        QCOMPARE(doc.GetUndoManager()->count(), 1);
        QCOMPARE(doc.GetSelectedList(), QList<CSVGElement*>({group}));
        // A single undo must take away the group together with its members.
        doc.GetUndoManager()->undo();
        QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 0);
    }

    void singleShapeInNestedGroupsIsInsertedBare()
    {
        // With only one shape inside, the groups around it are dropped, and the name, goods and
        // topics that a group would carry go onto the path. Only the size of the box is checked,
        // since the insertion chooses the position.
        CSVGDocument doc;
        CSVGElement* holder =
            parseMaterial(doc, {"<g transform='translate(5,0)'><g>" + rectPath(40, 20) + "</g></g>"});
        const QVector<STRUCT_ELEMENT_DATA> records =
            doc.updateSVG(holder, QStringLiteral("leaf"), goods({{"s1", 3}}), {"topic"}, MaterialShape, 0);
        CSVGElement::DeleteDetachedTree(holder);
        QCOMPARE(records.size(), 1);
        QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1);
        CSVGElement* inserted = doc.GetSvgRoot()->GetChild(0);
        QCOMPARE(inserted->GetType(), short(SVG_ELEM_PATH));
        QCOMPARE(describe(inserted->GetGoodsList().toList()), QStringList({"s1:3"}));
        QCOMPARE(inserted->GetTopicList(), QVector<QString>({"topic"}));
        QCOMPARE(doc.GetSelectedList(), QList<CSVGElement*>({inserted}));
        QCOMPARE(q(inserted->GetAttribute(L"name")), QStringLiteral("leaf"));
        const QRectF box = shapeOf(inserted)->GetBoundRect();
        QVERIFY(qAbs(box.width() - 40) < 0.05 && qAbs(box.height() - 20) < 0.05);
    }

    void tspansFlattenIntoLines()
    {
        CSVGDocument doc;
        CSVGElement* holder = parseMaterial(
            doc, {"<text font-family='DejaVu Sans' font-size='20'><tspan>A</tspan><tspan>B</tspan></text>"});
        CSVGElement* drawing = holder->GetChild(0);
        CSVGElement* text = drawing->GetChild(0);
        // Makes sure that the parser delivered a text element, so that a failure further down
        // points at the insertion and not at the parsing.
        QVERIFY(text && text->GetType() == SVG_ELEM_TEXT);
        doc.updateSVG(holder, QString(), {}, {}, MaterialPhrase, 0);
        CSVGElement::DeleteDetachedTree(holder);
        CSVGElement* inserted = doc.GetSvgRoot()->GetChildren().back();
        QCOMPARE(inserted->GetType(), short(SVG_ELEM_TEXT));
        // Every tspan becomes a line closed by a newline, the last one included.
        QCOMPARE(q(inserted->GetText()), QStringLiteral("A\nB\n"));
    }

    void drawingWithoutShapesInsertsNothing()
    {
        // The first drawing holds nothing but definitions. It must yield neither a record nor an
        // undo step, and it must not keep the second drawing from going in.
        CSVGDocument doc;
        CSVGElement* holder = parseMaterial(doc, {"<defs><linearGradient id='x'/></defs>", rectPath(10, 10)});
        const QVector<STRUCT_ELEMENT_DATA> records = doc.updateSVG(holder, QString(), {}, {}, MaterialShape, 0);
        CSVGElement::DeleteDetachedTree(holder);
        QCOMPARE(records.size(), 1);
        QCOMPARE(doc.GetUndoManager()->count(), 1);
    }

    // The foil below is 0.499 thick. A width of 0.5 counts as equal to it, but 0.504 does not, so
    // the path's own width is not rounded to two decimals. Colours match regardless of case.
    // Without a matching colour the style is still set and the name stays; without a matching
    // width the style is FM, and the colour is not looked up although it would match.
    void foilStyleFromTheFoilOfEqualWidth_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("colourName");
        QTest::newRow("rounded width matches") << "0.5" << "#eedb5f" << "FN" << "gold";
        QTest::newRow("colour kept when none matches") << "0.5" << "#000000" << "FN" << "kept";
        QTest::newRow("no foil of that width") << "0.504" << "#EEDB5F" << "FM" << "kept";
    }

    void foilStyleFromTheFoilOfEqualWidth()
    {
        QFETCH(QString, width);
        QFETCH(QString, stroke);
        QFETCH(QString, style);
        QFETCH(QString, colourName);
        STRUCT_BRUSH_DATA foil;
        foil.brushCode = QStringLiteral("FN");
        foil.thickness = 0.499f;
        foil.colorList = {{QStringLiteral("#EEDB5F"), 1, QStringLiteral("gold")}};
        Common::Instance(nullptr)->setVAVBrushData({{QStringLiteral("FN"), foil}});
        CSVGDocument doc;
        CSVGElement* path = addSquare(doc, doc.GetSvgRoot(), L"p", 0, 0, 10);
        path->SetAttribute(L"stroke-width", width.toStdWString(), true);
        path->SetAttribute(L"stroke", stroke.toStdWString(), true);
        path->SetAttribute(L"color-name", L"kept", true);
        doc.ApplyBrushStyle(path);
        // Emptied before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the foil in the singleton. The results are already in the path's attributes.
        Common::Instance(nullptr)->setVAVBrushData({});
        QCOMPARE(q(path->GetAttribute(L"ft-style")), style);
        QCOMPARE(q(path->GetAttribute(L"color-name")), colourName);
    }

    void collectorsKeepTheFirstEntryPerId()
    {
        // The walk follows document order, going into the group first, so a comes before b and its
        // A:0 wins over A:3.
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        CSVGElement* g = addGroup(doc, root, L"g");
        CSVGElement* a = addSquare(doc, g, L"a", 0, 0, 10);
        CSVGElement* b = addSquare(doc, root, L"b", 20, 0, 10);
        CSVGElement* hidden = addSquare(doc, root, L"h", 40, 0, 10);
        CSVGElement* none = addSquare(doc, root, L"n", 60, 0, 10);
        boxAll(doc);
        a->SetGoodsList(goods({{"A", 0}, {"X", 1}}));
        b->SetGoodsList(goods({{"A", 3}, {"Y", 2}}));
        hidden->SetGoodsList(goods({{"H", 0}}));
        // Only the value "hidden" keeps an element's goods out of the list; "none", set below,
        // does not, so N:5 is collected. The topic and project lists do take entries from the
        // hidden element: t3 and K:9 come from there.
        hidden->SetAttribute(L"visibility", L"hidden", true);
        none->SetGoodsList(goods({{"N", 5}}));
        none->SetAttribute(L"visibility", L"none", true);
        a->SetTopicList({"t1", "t2"});
        hidden->SetTopicList({"t2", "t3"});
        a->SetParentGoodsList(goods({{"P", 1}}));
        b->SetParentGoodsList(goods({{"P", 4}, {"Q", 4}}));
        b->SetExtraGoodsList(goods({{"J", 7}}));
        hidden->SetExtraGoodsList(goods({{"J", 8}, {"K", 9}}));

        QCOMPARE(describe(doc.getGoodsInfoList()), QStringList({"A:0", "X:1", "Y:2", "N:5"}));
        QCOMPARE(doc.getTopicInfoList(), QVector<QString>({"t1", "t2", "t3"}));
        QCOMPARE(describe(doc.getParentInfoList()), QStringList({"P:1", "Q:4"}));
        QCOMPARE(describe(doc.getProjectInfoList()), QStringList({"J:7", "K:9"}));
    }

    void selectionMaterialStampsTheSelection()
    {
        CSVGDocument doc;
        CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 10);
        CSVGElement* b = addSquare(doc, doc.GetSvgRoot(), L"b", 20, 0, 10);
        // With nothing selected the call changes nothing. After b is selected, the same call
        // reaches b alone.
        doc.SetSelectionMaterialNode(goods({{"S", 3}}), {"topic"});
        QVERIFY(a->GetGoodsList().isEmpty());
        doc.AddToSelection(b, Qt::green, true);
        doc.SetSelectionMaterialNode(goods({{"S", 3}}), {"topic"});
        QVERIFY(a->GetGoodsList().isEmpty());
        QCOMPARE(describe(b->GetGoodsList().toList()), QStringList({"S:3"}));
        QCOMPARE(b->GetTopicList(), QVector<QString>({"topic"}));
    }

    void groupMembersGetTheGoods()
    {
        CSVGDocument doc;
        CSVGElement* g = addGroup(doc, doc.GetSvgRoot(), L"g");
        CSVGElement* a = addSquare(doc, g, L"a", 0, 0, 10);
        CSVGElement* b = addSquare(doc, g, L"b", 20, 0, 10);
        CSVGElement* c = addSquare(doc, doc.GetSvgRoot(), L"c", 40, 0, 10);
        boxAll(doc);
        // An id that no group has leaves everything as it was. With the right one, both members
        // get the list, while c, outside the group, does not.
        doc.SetGroupMembersValue(L"nobody", goods({{"G", 1}}));
        QVERIFY(a->GetGoodsList().isEmpty());
        doc.SetGroupMembersValue(L"g", goods({{"G", 1}}));
        QCOMPARE(describe(a->GetGoodsList().toList()), QStringList({"G:1"}));
        QCOMPARE(describe(b->GetGoodsList().toList()), QStringList({"G:1"}));
        QVERIFY(c->GetGoodsList().isEmpty());
    }

    void projectRequests()
    {
        CSVGDocument doc;
        QSignalSpy loaded(&doc, &CSVGDocument::sig_loadSVGSuccess);
        QSignalSpy request(&doc, &CSVGDocument::sig_parseProject);
        ProjectJsonInfo info;
        info.name = QStringLiteral("card");
        // Without nodes there is nothing to parse, so the document reports success at once and
        // sends no request.
        doc.addProjectData({}, info, false, true);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).toBool(), true);
        QCOMPARE(request.count(), 0);

        auto node = QSharedPointer<Node_JSON>::create();
        doc.addProjectData({node}, info, true, false);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(request.count(), 1);
        const auto nodes = request.at(0).at(0).value<QVector<QSharedPointer<Node_JSON>>>();
        QCOMPARE(nodes.size(), 1);
        // Comparing the shared pointers shows that the request carries the very same node and not
        // a copy. The two flags differ in this call, so swapping them on the way would be noticed.
        QCOMPARE(nodes.first(), node);
        QCOMPARE(request.at(0).at(1).value<ProjectJsonInfo>().name, QStringLiteral("card"));
        QCOMPARE(request.at(0).at(2).toBool(), true);
        QCOMPARE(request.at(0).at(3).toBool(), false);
    }

    void phraseRequestEndsTextEditing()
    {
        CSVGDocument doc;
        CSVGElement* element = doc.CreateElement(L"text");
        element->SetAttribute(L"id", L"t", false);
        element->SetAttribute(L"font-family", L"DejaVu Sans", true);
        element->SetAttribute(L"font-size", L"24pt", true);
        element->SetText(L"hi", true);
        doc.GetSvgRoot()->AppendChild(element, true, true);
        auto* text = dynamic_cast<CSVGElementText*>(element);
        // The text needs its layout and its box before it is selected, and editing starts on the
        // selected element, so these calls keep this order.
        text->UpdateLayoutTransform(true);
        doc.UpdateElementBound(text, true);
        doc.AddToSelection(text, Qt::green, true);
        doc.EnterTextEdit();
        QVERIFY(text->IsEditing());
        QSignalSpy request(&doc, &CSVGDocument::sig_parsePhrase);
        // The request must close the running edit as well as emit its signal, once.
        doc.addPhraseData({QSharedPointer<Node_JSON>::create()});
        QVERIFY(!text->IsEditing());
        QCOMPARE(request.count(), 1);
    }

    void flattenSvgChildrenOpensNestedSvg()
    {
        CSVGDocument doc;
        CSVGElement* holder = doc.CreateElement(L"g");
        // The holder becomes rect, svg, circle, and the inner svg holds a path and another svg
        // with a line. Flattening puts the contents in the place of each svg, at any depth, so
        // path and line come out between rect and circle and no svg is listed.
        const std::vector<std::wstring> tags{L"rect", L"svg", L"circle"};
        for (const std::wstring& tag : tags)
            holder->AppendChild(doc.CreateElement(tag), false, false);
        CSVGElement* inner = holder->GetChild(1);
        inner->AppendChild(doc.CreateElement(L"path"), false, false);
        CSVGElement* deeper = doc.CreateElement(L"svg");
        inner->AppendChild(deeper, false, false);
        deeper->AppendChild(doc.CreateElement(L"line"), false, false);
        QStringList found;
        for (CSVGElement* element : CSVGDocument::FlattenSvgChildren(holder))
            found << q(element->GetTagName());
        QCOMPARE(found, QStringList({"rect", "path", "line", "circle"}));
        // A null holder gives an empty list, so a caller need not test for it first.
        QVERIFY(CSVGDocument::FlattenSvgChildren(nullptr).isEmpty());
        CSVGElement::DeleteDetachedTree(holder);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here as
// well; without it the meta-object would be undefined at link time.
FERROW_TEST_MAIN(TestSvgResources)
#include "tst_svgresources.moc"
