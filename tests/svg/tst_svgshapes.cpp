// Drawable shapes and paint servers: path, rect, circle, ellipse, line,
// polyline and polygon geometry, outlines and hit tests; image decoding,
// outline tracing, tiles and clipping; gradient stops and the brushes of
// gradients and patterns, checked pixel by pixel.

#include "testmain.h"

#include "pathbits.h"
#include "svgdocument.h"
#include "svgelementcircle.h"
#include "svgelementellipse.h"
#include "svgelementimage.h"
#include "svgelementline.h"
#include "svgelementlineargradient.h"
#include "svgelementpath.h"
#include "svgelementpattern.h"
#include "svgelementpolygon.h"
#include "svgelementpolyline.h"
#include "svgelementradialgradient.h"
#include "svgelementrect.h"
#include "svgutil.h"
#include "undocommandtransform.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// CreateElement hands over a raw element that the caller must free. The downcast decides who does
// so: a matching type goes into the unique_ptr, any other element is deleted here and the result
// is null. Tests dereference the result without a check, so a tag and T that don't belong together
// crash the test rather than fail it.
template <class T>
std::unique_ptr<T> make(CSVGDocument& doc, const wchar_t* tag)
{
    CSVGElement* element = doc.CreateElement(tag);
    T* typed = dynamic_cast<T*>(element);
    if (!typed)
        delete element;
    return std::unique_ptr<T>(typed);
}

// Writes the points as "x,y" pairs joined by blanks, so that a whole list can be compared with one
// literal and a failure prints both. The floats are widened to double and go through QString::arg
// with its default six significant digits: 10.0f gives "10", 2.5f gives "2.5". Differences beyond
// that precision don't show; pointBits is there for those.
QString points(const std::vector<CSVGPoint>& list)
{
    QStringList parts;
    for (const CSVGPoint& p : list)
        parts << QStringLiteral("%1,%2").arg(double(p.x)).arg(double(p.y));
    return parts.join(QLatin1Char(' '));
}

// What a path holds once "d" is read: its text's segments, references removed.
PathSegList segmentsOfText(const std::wstring& d)
{
    return ParsePathData(CSVGElementPath::StripEntities(d));
}

// The segments the outline writer gives an outline, as a path written from
// it holds them, and the outline it builds of them.
PathSegList segmentsWrittenOf(const QPainterPath& outline, QPainterPath& rebuilt)
{
    PathSegList written;
    std::wstring text;
    // The rounding writer can decline an outline by returning false, for instance one whose
    // coordinates are too large for it. The segments are then parsed from the plain writer's text,
    // so the caller gets segments on either route. Only the first route is given rebuilt to fill.
    if (!g_svgUtil.PainterPathToRoundedPathData(outline, text, written, &rebuilt))
        written = ParsePathData(g_svgUtil.PainterPathToPathData(outline));
    return written;
}

// The limit itself counts as near. A NaN on either side makes the comparison false, so a QVERIFY
// on near() also fails for coordinates that came out of a division by zero.
bool near(double a, double b, double tolerance = 0.01)
{
    return std::fabs(a - b) <= tolerance;
}

// Fills the box with the brush on a transparent canvas.
QImage paintBrush(const QBrush& brush, const QRectF& box, const QSize& canvas)
{
    // The canvas starts transparent, so alpha 0 at a pixel proves that the brush did not reach it.
    // The painter is ended before the image is returned, because an image must not be handed on
    // while a painter is still active on it.
    QImage image(canvas, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(box, brush);
    painter.end();
    return image;
}

// A stop child of a gradient.
void addStop(CSVGDocument& doc, CSVGElement* gradient, const wchar_t* offset, const wchar_t* color,
             const wchar_t* opacity = nullptr)
{
    // The stop is created by the document but handed to the gradient, which keeps it from then on;
    // nothing here deletes it. Without an opacity argument the attribute is not set at all, which
    // is a different case from setting it to "1".
    CSVGElement* stop = doc.CreateElement(L"stop");
    stop->SetAttribute(L"offset", offset, true);
    stop->SetAttribute(L"stop-color", color, true);
    if (opacity)
        stop->SetAttribute(L"stop-opacity", opacity, true);
    gradient->AppendChild(stop, false, false);
}

// A radial gradient in user units from red at the centre to blue at r.
std::unique_ptr<CSVGElementRadialGradient> userSpaceRadial(CSVGDocument& doc, const wchar_t* cx, const wchar_t* cy,
                                                           const wchar_t* r)
{
    // The id is set before the first stop is appended, and that order matters for who owns the
    // stops. With userSpaceOnUse, cx, cy and r are lengths in user units and not fractions of the
    // painted box. The focus is left unset, so a test that needs one adds fx and fy afterwards.
    auto gradient = make<CSVGElementRadialGradient>(doc, L"radialGradient");
    gradient->SetAttribute(L"id", L"g", false);   // owns its stops
    gradient->SetAttribute(L"gradientUnits", L"userSpaceOnUse", true);
    gradient->SetAttribute(L"cx", cx, true);
    gradient->SetAttribute(L"cy", cy, true);
    gradient->SetAttribute(L"r", r, true);
    addStop(doc, gradient.get(), L"0", L"#FF0000");
    addStop(doc, gradient.get(), L"1", L"#0000FF");
    return gradient;
}

// A rect that paints its outline in its colour: the pattern tile's drawing
// depends only on the virtual Draw slot.
class FilledRect : public CSVGElementRect
{
public:
    FilledRect(CSVGDocument* doc, QColor color) : CSVGElementRect(doc), m_color(color) {}
    void Draw(QPainter* painter, const CSVGMatrix* view) override
    {
        // The matrix is combined with the painter's present transform instead of replacing it, so
        // a scale that the tile painting has already set stays in force. save and restore keep
        // this child's matrix away from the next sibling. The view pointer is dereferenced
        // unchecked, so Draw needs a matrix.
        painter->save();
        painter->setTransform(g_svgUtil.MatrixToQTransform(*view), true);
        painter->fillPath(GetPainterPath(), m_color);
        painter->restore();
    }

private:
    QColor m_color;
};

// A document that treats the given ids as referred to by the design.
class ReferringDocument : public CSVGDocument
{
public:
    // Enters the id with a null element behind it. The key alone has to be enough for the writer
    // to regard the definition as used; unreferencedDefinitionsAreNotWritten depends on that.
    void Refer(const std::wstring& id) { m_mapDefinitions[id] = nullptr; }
};

// PNG bytes of a w x h picture: transparent, with an opaque red rectangle.
QByteArray pngWithOpaqueRect(int width, int height, const QRect& opaque)
{
    // An empty rectangle paints nothing and yields a wholly transparent picture, which is how
    // transparentPictureKeepsItsReference gets its input. The painter has to end before the image
    // is saved.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(opaque, QColor(255, 0, 0, 255));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::wstring base64Of(const QByteArray& bytes)
{
    return w(QString::fromLatin1(bytes.toBase64()));
}

QImage filledPicture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit with the register starting at all ones
// and inverted at the end. The cast to quint8 is needed because char may be signed: byte 0x89
// would otherwise widen to 0xFFFFFF89 and disturb the upper 24 bits.
quint32 crc32Of(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= quint8(ch);
        // 0u - (crc & 1u) is a mask without a branch: a low bit of 1 gives 0xFFFFFFFF and lets the
        // polynomial through, a low bit of 0 gives 0 and leaves just the shift.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// Overwrites four bytes in place, highest byte first, as PNG stores its numbers. For 12000, which
// is 0x2EE0, the bytes become 00 00 2E E0. The array must already reach at least to at + 3.
void putBigEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
}

// A small PNG whose header claims width x height (with a valid header CRC).
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // A PNG begins with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type. Its data therefore starts at 16 with the width, the height follows at 20, and the
    // checksum lies at 29 after 13 data bytes. The checksum covers type and data, 17 bytes from
    // offset 12, so it must be computed after both sizes are in place. The pixel data stays that
    // of the 4 x 4 picture.
    QByteArray bytes = pngOf(filledPicture(4, 4, Qt::red));
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    putBigEndian(bytes, 29, crc32Of(bytes.mid(12, 17)));
    return bytes;
}

// The outline an image element traces around the opaque pixels of picture,
// as its "d" reads.
QPainterPath tracedOutline(const QImage& picture)
{
    // The element is declared after the document, so it is destroyed first. Width and height are
    // set to the picture's pixel size, which makes one user unit equal one pixel; callers can then
    // compare the outline directly with pixel edges. The result is read from the "d" that
    // BuildPath writes, not from the outline the element holds.
    CSVGDocument doc;
    CSVGElement* element = doc.CreateElement(L"image");
    std::unique_ptr<CSVGElementImage> image(dynamic_cast<CSVGElementImage*>(element));
    image->SetAttribute(L"width", w(QString::number(picture.width())), true);
    image->SetAttribute(L"height", w(QString::number(picture.height())), true);
    image->SetAttribute(L"xlink:href", L"data:image/png;base64," + base64Of(pngOf(picture)), true);
    image->BuildPath();
    return g_svgUtil.PathDataToPainterPath(image->GetAttribute(L"d"));
}

// An SVG picture that shows the picture file at path through an image.
QByteArray svgShowingFile(const QString& path)
{
    // The path goes into the markup as it stands, so it must not contain a quote or an ampersand.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"10\" height=\"10\"><image xlink:href=\"%1\" width=\"10\" height=\"10\"/></svg>")
        .arg(path)
        .toUtf8();
}

// The point where the line through p along the direction d meets the line
// through c perpendicular to d.
QPointF projectAlong(const QPointF& p, const QPointF& c, const QPointF& d)
{
    // n is the unit normal of d, and moving p along d does not change its distance on n, so that
    // distance from c gives the meeting point. For the box (10, 20, 100, 50) with centre (60, 45),
    // the top left corner moved along (100, -50) has n = (0.447, 0.894) and a distance of -44.7,
    // which gives (40, 5). A zero d would divide by zero.
    const double length = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / length, d.x() / length);
    const double along = (p.x() - c.x()) * n.x() + (p.y() - c.y()) * n.y();
    return c + n * along;
}

using ShapeEdit = std::function<void(CSVGElementShape*)>;

// A shape of the tag with the attributes ("name=value" each) set as the
// reader sets them.
std::unique_ptr<CSVGElementShape> shapeWith(CSVGDocument& doc, const QString& tag, const QStringList& attributes)
{
    // The tag has to name a shape, since the result of make is used at once. Each entry is split
    // at its first "=", so the value may contain further ones, and the attributes are set in list
    // order with notification.
    auto shape = make<CSVGElementShape>(doc, w(tag).c_str());
    for (const QString& attribute : attributes) {
        const int equals = attribute.indexOf(QLatin1Char('='));
        shape->SetAttribute(w(attribute.left(equals)), w(attribute.mid(equals + 1)), true);
    }
    return shape;
}

QString describe(const QPainterPath& path)
{
    // Used for the failure message alone; the comparison is done on the paths. The type is
    // QPainterPath's element number: 0 for a move, 1 for a line, 2 for the first control point of
    // a curve and 3 for its remaining points.
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i)
        parts << QStringLiteral("%1:%2,%3").arg(path.elementAt(i).type).arg(path.elementAt(i).x).arg(path.elementAt(i).y);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// QTest::addColumn and QFETCH need these types known to the meta type system, and the macro has to
// stand at global scope, which is why it follows the closed namespace.
Q_DECLARE_METATYPE(ShapeEdit)
Q_DECLARE_METATYPE(QPainterPath)

class TestSvgShapes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // factory
    void factoryCreatesShapeClasses_data();
    // Qt Test runs each private slot as a test, and before it the slot of the same name with _data
    // appended, to collect the rows. The two are tied by name alone: renaming one without the
    // other leaves the test without its rows.
    void factoryCreatesShapeClasses();

    // path
    void closedSquareFillsPointCache();
    void lineGivesOutlineAndBounds();
    void pointsAreThoseOfTheLastBuild_data();
    void pointsAreThoseOfTheLastBuild();
    void entityInsideNumberJoinsDigits();
    void frozenPathKeepsSegmentsWhenDChanges();
    void smoothQuadraticReflectsControlPoint();
    void tinyCubicAddsOnlyStartPoint();
    void arcWithOneZeroRadiusIsStraight();
    void pathDataDropsRepeatedClose_data();
    void pathDataDropsRepeatedClose();
    void drawingToolsEditSegments();
    void thinPathIsHitWithinTenUnits();
    void scalingPathFreezesScaledOutline();
    void scalingFlatPathChangesNothing();
    void outlineFollowsEditAfterRead_data();
    void outlineFollowsEditAfterRead();
    void movedOutlineWritesItsPathData_data();
    void movedOutlineWritesItsPathData();
    void segmentsAreThoseOfTheirText_data();
    void segmentsAreThoseOfTheirText();
    void segmentsReadAlikeOnManyThreads();

    // rect, circle, ellipse, line
    void rectTakesMissingRadiusFromOther();
    void rectWithNegativeWidthIsHitToItsLeft();
    void scalingRectUsesBothFactors();
    void scalingLineUsesBothFactors();
    void scalingHorizontalLineChangesNothing();
    void circleHitIncludesStrokeWidth_data();
    void circleHitIncludesStrokeWidth();
    void zeroCircleIsHitOnlyAtCentre();
    void hitTestsMapPointIntoTransformedShape_data();
    void hitTestsMapPointIntoTransformedShape();
    void frozenEllipseRebuildsCircleKeepsMappedOutline();
    void rotatedLineIsHitInsideItsBoundRect();

    // polyline, polygon
    void parsesPoints_data();
    void parsesPoints();
    void pointsReadAsToFloatReadsThem_data();
    void pointsReadAsToFloatReadsThem();
    void polylineStaysOpenPolygonCloses();
    void polylineIsHitAlongItsBand_data();
    void polylineIsHitAlongItsBand();
    void filledPolylineIsHitByArea();
    void selectionNeedsAVertex();
    void pointsToTextFormatsNumbers();

    // gradients and patterns
    void gradientWithoutStopsIsWhite();
    void stopsAreSortedWithEndEntries();
    void stopOpacityBecomesAlpha();
    void referencedGradientLendsStopsAndUnits();
    void linearBrushRunsAcrossBox();
    void linearBrushMapsFractionsIntoBox();
    void linearBrushDiagonalRunsCornerToCorner();
    void linearBrushInUserSpaceFollowsTransform();
    void linearBrushOpacityHalvesAlpha();
    void linearBrushFollowsUnitTable_data();
    void linearBrushFollowsUnitTable();
    void referencedGradientLendsItsTransform();
    void radialBrushInUserSpaceHonoursFocusAndRadius_data();
    void radialBrushInUserSpaceHonoursFocusAndRadius();
    void radialTextureCoversOnlyTheBox();
    void patternTileBeyondCapIsPaintedCoarser();
    void radialBrushSqueezesCircleIntoBox();
    void patternBrushTilesScaledChildren();
    void patternInUserUnitsKeepsChildSize();
    void patternFilledWithItselfEndsItsTile();
    void unreferencedDefinitionsAreNotWritten();

    // image
    void decodesLargePicturesScaledDown_data();
    void decodesLargePicturesScaledDown();
    void emptyOrBrokenDataGivesNullPicture();
    void refusesPictureOverPixelLimit();
    void dataUriAndPlainBase64GiveSamePicture();
    void opaqueOutlineCropsPicture();
    void transparentPictureKeepsItsReference();
    void outlineDataDropsPictureAndParses();
    void laterReferenceNameWins();
    void tileKeepsAspectAndCentres();
    void tileFileReferenceStaysInFolder_data();
    void tileFileReferenceStaysInFolder();
    void imageHitUsesRotatedFrame();
    void renderToPngClipsPicture();
    void embeddedVectorPictureCannotReadLocalFiles_data();
    void embeddedVectorPictureCannotReadLocalFiles();
    void tracesAlongPixelEdges_data();
    void tracesAlongPixelEdges();
    void scalingPictureBeyondCapKeepsIt();
};

void TestSvgShapes::initTestCase()
{
    // Silences debug output of the default category only. Warnings still come through, and
    // refusesPictureOverPixelLimit waits for one.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// --- factory ----------------------------------------------------------------

void TestSvgShapes::factoryCreatesShapeClasses_data()
{
    QTest::addColumn<QString>("tag");
    // The element type travels as int because the enum is not registered as a meta type for test
    // columns.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shape");
    QTest::newRow("path") << "path" << int(SVG_ELEM_PATH) << true;
    QTest::newRow("rect") << "rect" << int(SVG_ELEM_RECT) << true;
    QTest::newRow("circle") << "circle" << int(SVG_ELEM_CIRCLE) << true;
    QTest::newRow("ellipse") << "ellipse" << int(SVG_ELEM_ELLIPSE) << true;
    QTest::newRow("line") << "line" << int(SVG_ELEM_LINE) << true;
    QTest::newRow("polyline") << "polyline" << int(SVG_ELEM_POLYLINE) << true;
    QTest::newRow("polygon") << "polygon" << int(SVG_ELEM_POLYGON) << true;
    QTest::newRow("image") << "image" << int(SVG_ELEM_IMAGE) << true;
    QTest::newRow("linear") << "linearGradient" << int(SVG_ELEM_LINEAR_GRADIENT) << false;
    QTest::newRow("radial") << "radialGradient" << int(SVG_ELEM_RADIAL_GRADIENT) << false;
    QTest::newRow("pattern") << "pattern" << int(SVG_ELEM_PATTERN) << false;
}

void TestSvgShapes::factoryCreatesShapeClasses()
{
    QFETCH(QString, tag);
    QFETCH(int, type);
    QFETCH(bool, shape);
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(w(tag)));
    QVERIFY(element);
    QCOMPARE(int(element->GetType()), type);
    QCOMPARE(q(element->GetTagName()), tag);
    // The flag and the class hierarchy have to tell the same story. Gradients and patterns are
    // paint servers, so for them IsShape is false and the cast to CSVGElementShape gives null.
    QCOMPARE(element->IsShape(), shape);
    QCOMPARE(dynamic_cast<CSVGElementShape*>(element.get()) != nullptr, shape);
}

// --- path -------------------------------------------------------------------

void TestSvgShapes::closedSquareFillsPointCache()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 0 0 L 10 0 L 10 10 Z", true);
    QCOMPARE(path->GetSegmentCount(), 4);
    // Read before BuildPath was ever called, so the points must be made on demand. Each line
    // contributes its start and its end, which is why 10,0 appears twice, and the close
    // contributes the subpath's start followed by the corner it came from. Building afterwards
    // must give the same list, not append a second copy to it.
    QCOMPARE(points(path->GetOutlinePoints()), QStringLiteral("0,0 10,0 10,0 10,10 0,0 10,10"));
    path->BuildPath();
    QCOMPARE(points(path->GetOutlinePoints()), QStringLiteral("0,0 10,0 10,0 10,10 0,0 10,10"));
}

void TestSvgShapes::lineGivesOutlineAndBounds()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 10 10 L 20 10", true);
    path->BuildPath();
    QCOMPARE(path->OutlinePath().elementCount(), 2);
    QCOMPARE(QPointF(path->OutlinePath().elementAt(0)), QPointF(10, 10));
    QCOMPARE(QPointF(path->OutlinePath().elementAt(1)), QPointF(20, 10));
    QCOMPARE(points(path->GetOutlinePoints()), QStringLiteral("10,10 20,10"));
    // The box has to be refreshed explicitly after building. A horizontal line keeps its width of
    // 10 with a height of 0; a flat box must not be mistaken for an empty one.
    path->UpdateBBox();
    const CSVGRect box = path->GetOwnBBox();
    QCOMPARE(box.x, 10.0f);
    QCOMPARE(box.y, 10.0f);
    QCOMPARE(box.width, 10.0f);
    QCOMPARE(box.height, 0.0f);
}

void TestSvgShapes::pointsAreThoseOfTheLastBuild_data()
{
    // The number selects the case in the test's switch, so rows and cases have to be kept in step;
    // "new d" falls into the default branch.
    QTest::addColumn<int>("edit");
    QTest::newRow("segment added") << 0;
    QTest::newRow("last segment deleted") << 1;
    QTest::newRow("segments cleared") << 2;
    QTest::newRow("segment handed out and moved") << 3;
    QTest::newRow("new d") << 4;
}

// Points and box belong to the last BuildPath, not to the current segments. The built path spans y
// from 10 to 40, so the height stays 30 after any of the edits. Each edit is chosen so that the
// next build gives another height: the added line to y = 80 makes it 70, the deleted last segment
// leaves 0, and moving the end to y = 90 makes it 80.
void TestSvgShapes::pointsAreThoseOfTheLastBuild()
{
    QFETCH(int, edit);
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 10 10 L 20 10 L 20 40", true);
    path->BuildPath();
    // The segments change before the built points are ever read.
    switch (edit) {
    case 0: path->AddLineTo(50, 80); break;
    case 1: path->DeleteSegments(path->GetSegmentFromEnd(0)); break;
    case 2: path->ClearSegments(); break;
    case 3: path->GetSegmentFromEnd(0)->y = 90; break;
    default: path->SetAttribute(L"d", L"M 0 0 L 5 5", true); break;
    }
    path->UpdateBBox();
    QCOMPARE(path->GetOwnBBox().height, 30.0f);
    QCOMPARE(points(path->GetOutlinePoints()), QStringLiteral("10,10 20,10 20,10 20,40"));
    // The next build takes the change in.
    path->BuildPath();
    path->UpdateBBox();
    QVERIFY(path->GetOwnBBox().height != 30.0f);
}

// In path data a character reference is removed, not turned into a separator: "1&#xA;2" reads as
// 12. That differs from the points attribute, where a reference separates numbers, as parsesPoints
// shows. The attribute keeps the text as given, references included. With two segments, index 1
// counted from the end is the move.
void TestSvgShapes::entityInsideNumberJoinsDigits()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 1&#xA;2 3 L 4&#x9; 5", true);
    QCOMPARE(path->GetSegmentCount(), 2);
    QCOMPARE(path->GetSegmentFromEnd(1)->x, 12.0f);
    QCOMPARE(path->GetSegmentFromEnd(1)->y, 3.0f);
    QCOMPARE(q(path->GetAttribute(L"d")), QStringLiteral("M 1&#xA;2 3 L 4&#x9; 5"));
}

void TestSvgShapes::frozenPathKeepsSegmentsWhenDChanges()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 0 0 L 10 0", true);
    path->BuildPath();
    // A false flag freezes the outline: it no longer follows the segments. While frozen, a new "d"
    // is stored as text without being parsed, so the text says 60 60 while the two old segments
    // and the outline from 0 to 10 remain.
    path->SetAuxFlag(false);
    path->SetAttribute(L"d", L"M 0 0 L 50 50 L 60 60", false);
    QCOMPARE(path->GetSegmentCount(), 2);
    path->BuildPath();
    QCOMPARE(path->OutlinePath().boundingRect(), QRectF(0, 0, 10, 0));
    QCOMPARE(q(path->GetAttribute(L"d")), QStringLiteral("M 0 0 L 50 50 L 60 60"));
    // With notify the outline comes back to life, from the old segments.
    path->SetAttribute(L"d", L"M 0 0 L 70 70", true);
    QCOMPARE(path->GetSegmentCount(), 2);
    path->BuildPath();
    QCOMPARE(path->OutlinePath().boundingRect(), QRectF(0, 0, 10, 0));
}

void TestSvgShapes::movedOutlineWritesItsPathData_data()
{
    // Outlines handed to two paths in turn, the second written right after
    // the first on the same thread.
    QTest::addColumn<QPainterPath>("first");
    // The rows pair outlines of very different length and magnitude, because the two are written
    // one after the other. Whatever the writer keeps between calls, such as a text left longer by
    // the first outline, must not show in the second. The row starting with 3e13 makes the writer
    // take its other route first.
    QTest::addColumn<QPainterPath>("second");
    QPainterPath petal;
    petal.moveTo(6, 6);
    petal.cubicTo(10.844, 4.756, 10.84, 7.2449, 6.001, 6);
    petal.closeSubpath();
    QPainterPath huge;
    huge.moveTo(1, 2);
    huge.lineTo(3e13, -4);
    QPainterPath zigzag;
    zigzag.moveTo(0.125, -0.125);
    // Adds 1499 lines whose y jumps between -9876.543 and 1.005, so the text is long, signs
    // alternate and the coordinates need rounding to two decimals.
    for (int i = 1; i < 1500; ++i)
        zigzag.lineTo(i * 1234.567, (i % 2) ? -9876.543 : 1.005);
    QTest::newRow("two-decimal outline") << petal << QTransform::fromTranslate(0.333, 7).map(petal);
    QTest::newRow("too large for the two-decimal shortcut") << huge << petal;
    QTest::newRow("a long text, then a short one") << zigzag << petal;
    QTest::newRow("a short text, then a long one") << petal << zigzag;
}

void TestSvgShapes::movedOutlineWritesItsPathData()
{
    QFETCH(QPainterPath, first);
    QFETCH(QPainterPath, second);
    CSVGDocument doc;
    // Both ways of writing back are tried: one leaves the outline frozen, the other makes the path
    // live again, and the flag is checked against that at the end. The start value of "d" is
    // unrelated to the outline, so any leftover of it would show up in the text or in the
    // segments.
    for (bool goLive : {false, true}) {
        for (const QPainterPath& outline : {first, second}) {
            auto path = make<CSVGElementPath>(doc, L"path");
            path->SetAttribute(L"d", L"M 0 0 L 10 0 L 10 10 Z", true);
            path->BuildPath();
            path->SetAuxFlag(false);
            path->SetOutlinePath(outline);
            if (goLive)
                path->SyncPathDataAndGoLive();
            else
                path->SyncPathDataFromOutline();
            // The text and the segments are those of the plain writer's text.
            const std::wstring text = g_svgUtil.PainterPathToPathData(outline);
            QCOMPARE(q(path->GetAttribute(L"d")), q(text));
            // A second path reads the plain writer's text from scratch and serves as the
            // reference. The segments taken over while writing have to equal those a reader would
            // get from the stored text, otherwise a saved and reopened drawing would differ from
            // the one on screen.
            CSVGElementPath reread(&doc);
            reread.SetAttribute(L"d", text, true);
            QCOMPARE(path->GetSegmentCount(), reread.GetSegmentCount());
            QCOMPARE(q(path->BuildPathData()), q(reread.BuildPathData()));
            QCOMPARE(path->GetAuxFlag(), goLive);
        }
    }
}

// A path's segments are those of the text they came from after each step
// that reads or writes "d": read and built, an edited segment, a move that
// writes the outline back (held or live again), and a moved path undone and
// redone. Read through the counting and writing readers first, then the
// editing accessors.
void TestSvgShapes::segmentsAreThoseOfTheirText_data()
{
    QTest::addColumn<QString>("d");
    // The steps are compared by size in the test: from 2 on the path is moved, and from 4 on the
    // undo command takes part. A new step therefore has to be placed with these ranges in mind.
    // Ten texts with six steps give 60 rows.
    QTest::addColumn<int>("step");
    QString many = QStringLiteral("M0.5 -0.25");
    for (int i = 1; i <= 150; ++i)
        many += QStringLiteral(" C%1 %2 %3 %4 %5 %6").arg(i * 1.25).arg(-i * 0.75).arg(i * 2.5).arg(i * 0.5).arg(i * 3.125).arg(i % 7 - 3.3);
    const QList<QPair<const char*, QString>> texts{
        {"absolute commands",
         QStringLiteral("M10 20 L30 40 H50 V60 C70 80 90 100 110 120 S130 140 150 160 Q170 180 190 200 T210 220 "
                        "A25 35 30 1 0 230 240 Z")},
        {"relative commands",
         QStringLiteral("m10 20 l5 5 h10 v-10 c1 2 3 4 5 6 s7 8 9 10 q1 1 2 0 t4 0 a5 5 0 0 1 10 10 z m3 3 l1 1")},
        {"odd spacing", QStringLiteral("M1,2L3-4.5.5,6 7e1-8E-1c1.5.5.5.5 1 1,,  \t\nZ")},
        {"arcs with packed flags", QStringLiteral("M0 0a10 20 45 1 1 10 10A5 5 0 0 0 20 0a0 3 0 1 0 4 4")},
        {"implicit repeats", QStringLiteral("M0 0 10 10 20 0 L5 5 6 6 7 7 h1 2 3")},
        {"character references", QStringLiteral("M 1&#xA;2 3 L 4&#x9; 5&#xD;Z")},
        {"repeated close", QStringLiteral("M1 2 Z Z L5 5 z")},
        {"not all ASCII", QString::fromUtf8("M1\u00a02 L3\u30004 C5 6 7 8 9 10")},
        {"a long text", many},
        {"empty", QString()},
    };
    const QList<QPair<const char*, int>> steps{{"read", 0},        {"segment edited", 1}, {"moved", 2},
                                               {"moved live", 3},  {"move undone", 4},    {"move redone", 5}};
    for (const auto& text : texts) {
        for (const auto& step : steps)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(text.first, step.first))) << text.second
                                                                                          << step.second;
    }
}

void TestSvgShapes::segmentsAreThoseOfTheirText()
{
    QFETCH(QString, d);
    QFETCH(int, step);
    CSVGDocument doc;
    // The path stays a raw pointer because it is handed to the document's root and must not be
    // deleted here. It is attached, measured and refreshed before the test begins, since the undo
    // command works with the document as well as with the element.
    auto* path = dynamic_cast<CSVGElementPath*>(doc.CreateElement(L"path"));
    QVERIFY(path);
    path->SetAttribute(L"id", L"p", false);
    path->SetAttribute(L"d", w(d), true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    doc.UpdateElementBound(path, true);
    doc.RefreshElement(path);
    path->BuildPath();

    // The expected outline is built from independently parsed segments by the same static
    // AppendSegments, so a difference points to the segments or the kept outline and not to two
    // ways of building curves.
    PathSegList expected = segmentsOfText(w(d));
    QPainterPath outline;
    CSVGElementPath::AppendSegments(outline, expected);
    QCOMPARE(exactly(path->GetPainterPath()), exactly(outline));

    // The command is created before the path is moved, so that the state it takes at that moment
    // is the one to return to; saveAfterState further down records the moved one. Creating it
    // after the move would leave nothing to undo.
    std::unique_ptr<UndoCommandTransform> undo;
    if (step >= 4)
        undo = std::make_unique<UndoCommandTransform>(&doc, path);
    if (step == 1 && !expected.empty()) {
        // The same float addition is done on the path's own segment and on the expected one, so
        // both carry identical bits and can be compared exactly. An empty path has no last
        // segment, hence the check above.
        path->GetSegmentFromEnd(0)->x += 0.5f;
        expected[expected.size() - 1]->x += 0.5f;
        outline = QPainterPath();
        CSVGElementPath::AppendSegments(outline, expected);
    } else if (step >= 2) {
        // The freeze has to come first. A live outline is rebuilt from its segments on the next
        // read, so a transform applied to it would be lost; the row "live outline transformed" of
        // outlineFollowsEditAfterRead shows that.
        path->SetAuxFlag(false);
        path->TransformPaths(QTransform::fromTranslate(3.25, -7.5));
        const QPainterPath moved = path->GetPainterPath();
        if (step == 3)
            path->SyncPathDataAndGoLive();
        else
            path->SyncPathDataFromOutline();
        outline = moved;
        // With an empty outline the expected segments stay those read from the text, which for the
        // empty row is none. For any other outline they are replaced by what the writer makes of
        // the moved one, rounded to its decimals.
        if (!moved.isEmpty()) {
            QPainterPath rebuilt;
            expected = segmentsWrittenOf(moved, rebuilt);
            QCOMPARE(q(path->GetAttribute(L"d")), q(g_svgUtil.PainterPathToPathData(moved)));
            // Live again, the outline is the one built of the written segments.
            if (step == 3)
                outline = rebuilt;
        }
        if (undo) {
            undo->saveAfterState();
            undo->undo();
            // Undo must restore text, segments and the live flag, so the expectation goes back to
            // the original text. Redo must bring back the frozen moved outline; there, outline and
            // expected still hold what was set after the move.
            if (step == 4) {
                expected = segmentsOfText(w(d));
                QVERIFY(path->GetAuxFlag());
                outline = QPainterPath();
                CSVGElementPath::AppendSegments(outline, expected);
            } else {
                undo->redo();
                QVERIFY(!path->GetAuxFlag());
            }
        }
    }
    QCOMPARE(exactly(path->GetPainterPath()), exactly(outline));
    // The order of these reads matters. Counting and writing come first, while the segments may
    // still be held as text; heldSegmentFields then makes the path hand them out. Writing once
    // more proves that handing them out changed nothing.
    QCOMPARE(path->GetSegmentCount(), int(expected.size()));
    const QString written = q(path->BuildPathData());
    QCOMPARE(heldSegmentFields(*path), segmentFields(expected));
    // Handed out, the segments are the path's own: written as before.
    QCOMPARE(q(path->BuildPathData()), written);
}

// Paths whose segments stay in their texts, read by the readers that
// change nothing on several threads at once, each thread going from one
// path to the other: every read gives what one thread alone reads.
void TestSvgShapes::segmentsReadAlikeOnManyThreads()
{
    // The two baselines are read on one thread before any other starts. The first path has one
    // move and 400 lines, hence 401 segments; the second has five commands and uses relative ones,
    // so a mix-up of the two would change both count and text.
    CSVGDocument doc;
    QString lines = QStringLiteral("M0 0");
    for (int i = 1; i <= 400; ++i)
        lines += QStringLiteral(" L%1 %2").arg(i * 1.5).arg(i % 9 - 4.25);
    auto first = make<CSVGElementPath>(doc, L"path");
    auto second = make<CSVGElementPath>(doc, L"path");
    first->SetAttribute(L"d", w(lines), true);
    second->SetAttribute(L"d", L"m5 5 c1 2 3 4 5 6 s7 8 9 10 a4 4 0 0 1 8 8 z", true);
    first->BuildPath();
    second->BuildPath();
    const std::vector<CSVGElementPath*> paths{first.get(), second.get()};
    std::vector<std::pair<int, std::wstring>> alone;
    for (CSVGElementPath* path : paths)
        alone.emplace_back(path->GetSegmentCount(), path->BuildPathData());
    QCOMPARE(alone[0].first, 401);
    QCOMPARE(alone[1].first, 5);

    std::atomic<int> differing{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it, while the shared lists are
        // captured by reference and only read. (i + t) % 2 makes neighbouring threads begin on
        // different paths and switch at every step. A mismatch is merely counted here in an atomic
        // and checked on the main thread after all threads are joined, so no test macro runs on a
        // worker.
        threads.emplace_back([&paths, &alone, &differing, t] {
            for (int i = 0; i < 300; ++i) {
                const size_t which = size_t(i + t) % 2;
                // The pointer to const limits the threads to the reading members; the editing
                // accessors, which may change how a path holds its segments, cannot be called
                // through it.
                const CSVGElementPath* path = paths[which];
                if (path->GetSegmentCount() != alone[which].first || path->BuildPathData() != alone[which].second)
                    ++differing;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(differing.load(), 0);
}

// T takes as control point the mirror image of the previous one about the current point: (10, 10)
// mirrored at (20, 0) is (30, -10). A quadratic is stored as a cubic element with both control
// points on the quadratic's own, so elements 1 and 2 are equal, as are 4 and 5. One move and two
// curves of three elements make seven.
void TestSvgShapes::smoothQuadraticReflectsControlPoint()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 0 0 Q 10 10 20 0 T 40 0", true);
    path->BuildPath();
    const QPainterPath& outline = path->OutlinePath();
    QCOMPARE(outline.elementCount(), 7);
    QCOMPARE(QPointF(outline.elementAt(1)), QPointF(10, 10));
    QCOMPARE(QPointF(outline.elementAt(2)), QPointF(10, 10));
    QCOMPARE(QPointF(outline.elementAt(4)), QPointF(30, -10));
    QCOMPARE(QPointF(outline.elementAt(5)), QPointF(30, -10));
    QCOMPARE(QPointF(outline.elementAt(6)), QPointF(40, 0));
}

// The point list holds points along a flattened curve, and a cubic only half a unit long adds none
// beyond its start. Code that walks the list must therefore cope with a single point even though
// the path has two segments.
void TestSvgShapes::tinyCubicAddsOnlyStartPoint()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 0 0 C 0.1 0.2 0.3 0.1 0.5 0", true);
    QCOMPARE(points(path->GetOutlinePoints()), QStringLiteral("0,0"));
}

// SVG draws an arc with a zero radius as a straight line to its end. Dividing by the radius would
// put infinities or NaN into the points, so every point is checked to be finite and on y = 0.
void TestSvgShapes::arcWithOneZeroRadiusIsStraight()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 0 0 A 0 5 0 0 1 10 0", true);
    path->BuildPath();
    const QPainterPath& outline = path->OutlinePath();
    QCOMPARE(outline.currentPosition(), QPointF(10, 0));
    QCOMPARE(outline.boundingRect(), QRectF(0, 0, 10, 0));
    for (const CSVGPoint& p : path->GetOutlinePoints())
        QVERIFY(std::isfinite(p.x) && p.y == 0.0f);
}

void TestSvgShapes::pathDataDropsRepeatedClose_data()
{
    // Coordinates are written with two decimals and the command letter directly before the first
    // number. A close straight after another close is left out, but a close that is the very first
    // segment does not count as one, so "Z Z" keeps both. A new subpath after a close may close
    // again.
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("written");
    QTest::newRow("double close") << "M1 2 Z Z" << "M1.00 2.00 Z";
    QTest::newRow("first close counts not") << "Z Z" << "Z Z";
    QTest::newRow("close per subpath") << "M0 0 L1 1 Z M5 5 Z" << "M0.00 0.00 L1.00 1.00 Z M5.00 5.00 Z";
    QTest::newRow("cubic") << "M0 0 C1 2 3 4 5 6" << "M0.00 0.00 C1.00 2.00 3.00 4.00 5.00 6.00";
    QTest::newRow("empty") << "" << "";
}

void TestSvgShapes::pathDataDropsRepeatedClose()
{
    QFETCH(QString, d);
    QFETCH(QString, written);
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", w(d), true);
    QCOMPARE(q(path->BuildPathData()), written);
}

void TestSvgShapes::drawingToolsEditSegments()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->AddMoveTo(1, 2);
    CSVGPathSeg* line = path->AddLineTo(3.333f, 4);
    path->AddCurveTo(5, 6, 7, 8, 9, 10);
    QCOMPARE(path->GetSegmentCount(), 3);
    QCOMPARE(path->GetSegmentFromEnd(1), line);
    // Indexes count from the end, starting at 0. With three segments 2 is the last valid one; 3
    // and -1 must give null and not reach past the list.
    QVERIFY(!path->GetSegmentFromEnd(3));
    QVERIFY(!path->GetSegmentFromEnd(-1));
    // A segment that does not belong to the path must be ignored: the count stays 3. The next call
    // removes just the line from the middle, leaving the move and the curve, so the pointer in
    // line is not used again after it.
    CSVGPathSegLineto foreign;
    path->DeleteSegments(&foreign);
    QCOMPARE(path->GetSegmentCount(), 3);
    path->DeleteSegments(line);
    QCOMPARE(path->GetSegmentCount(), 2);
    path->AddLineTo(3.333f, 4);
    // Stored back as "d", the drawn coordinates keep two decimals.
    path->SetAttribute(L"d", path->BuildPathData(), true);
    path->BuildPath();
    QCOMPARE(path->GetSegmentFromEnd(0)->x, 3.33f);
    QCOMPARE(path->OutlinePath().currentPosition(), QPointF(double(3.33f), 4));
}

// Outlines are built once and kept: every edit after a read must still
// show in the next read, as in a shape built from the edited attributes.
void TestSvgShapes::outlineFollowsEditAfterRead_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<ShapeEdit>("edit");
    // Each row holds an edit and the attributes a fresh shape needs to look the same afterwards.
    // The last column is a transform applied to that fresh shape, the identity except where a
    // frozen outline keeps a movement that no attribute records.
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QTransform>("moved");

    const QStringList square{QStringLiteral("d=M0 0 L10 0 L10 10 Z")};
    const QTransform none;
    // The static cast relies on the rows that use this helper having the tag "path".
    const auto path = [](CSVGElementShape* shape) { return static_cast<CSVGElementPath*>(shape); };
    QTest::newRow("path d") << "path" << square
                            << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"d", L"M0 0 L20 5", true); })
                            << QStringList{"d=M0 0 L20 5"} << none;
    // An edit without notification must still discard the kept outline, because a later read would
    // otherwise return the old one.
    QTest::newRow("path d without notify")
        << "path" << square << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"d", L"M0 0 L20 5", false); })
        << QStringList{"d=M0 0 L20 5"} << none;
    QTest::newRow("path line added") << "path" << square
                                     << ShapeEdit([path](CSVGElementShape* s) { path(s)->AddLineTo(30, 30); })
                                     << QStringList{"d=M0 0 L10 0 L10 10 Z L30 30"} << none;
    QTest::newRow("path curve added")
        << "path" << square
        << ShapeEdit([path](CSVGElementShape* s) { path(s)->AddCurveTo(1, 2, 3, 4, 5, 6); })
        << QStringList{"d=M0 0 L10 0 L10 10 Z C1 2 3 4 5 6"} << none;
    QTest::newRow("path segment moved") << "path" << square << ShapeEdit([path](CSVGElementShape* s) {
        // Counted from the end the close is 0, so index 1 is the corner at 10,10. The segment is
        // changed through its bare pointer without the path being told, so handing out a segment
        // must already make the path distrust its kept outline.
        CSVGPathSeg* corner = path(s)->GetSegmentFromEnd(1);
        corner->x = 40;
        corner->y = 50;
    }) << QStringList{"d=M0 0 L10 0 L40 50 Z"} << none;
    QTest::newRow("path segment deleted")
        << "path" << square
        << ShapeEdit([path](CSVGElementShape* s) { path(s)->DeleteSegments(path(s)->GetSegmentFromEnd(1)); })
        << QStringList{"d=M0 0 L10 0 Z"} << none;
    QTest::newRow("path redrawn") << "path" << square << ShapeEdit([path](CSVGElementShape* s) {
        path(s)->ClearSegments();
        path(s)->AddMoveTo(5, 5);
        path(s)->AddLineTo(6, 9);
    }) << QStringList{"d=M5 5 L6 9"} << none;
    // A live outline follows its segments: a changed outline is built again.
    QTest::newRow("live outline changed")
        << "path" << square
        << ShapeEdit([](CSVGElementShape* s) { s->OutlinePath().translate(100, 0); }) << square << none;
    QTest::newRow("live outline replaced")
        << "path" << square << ShapeEdit([](CSVGElementShape* s) { s->SetOutlinePath(QPainterPath()); }) << square
        << none;
    QTest::newRow("live outline transformed")
        << "path" << square
        << ShapeEdit([](CSVGElementShape* s) { s->TransformPaths(QTransform::fromTranslate(7, 0)); }) << square
        << none;
    // A frozen outline keeps what was done to it, until it is live again.
    QTest::newRow("frozen outline transformed") << "path" << square << ShapeEdit([](CSVGElementShape* s) {
        // The freeze comes before the transform, so the moved outline is the shape's own geometry
        // now and reading it must not rebuild it from "d".
        s->SetAuxFlag(false);
        s->TransformPaths(QTransform::fromTranslate(7, 3));
    }) << square << QTransform::fromTranslate(7, 3);
    QTest::newRow("frozen then live") << "path" << square << ShapeEdit([](CSVGElementShape* s) {
        s->SetAuxFlag(false);
        s->TransformPaths(QTransform::fromTranslate(7, 3));
        // Going live again throws away the movement: the outline is once more the one that the
        // unchanged "d" describes, which is why the row expects the original square and no
        // transform.
        s->SetAuxFlag(true);
    }) << square << none;
    const QStringList rect{"x=1", "y=2", "width=10", "height=5"};
    QTest::newRow("rect width without notify")
        << "rect" << rect << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"width", L"30", false); })
        << QStringList{"x=1", "y=2", "width=30", "height=5"} << none;
    QTest::newRow("rect corner radius")
        << "rect" << rect << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"rx", L"2", true); })
        << QStringList{"x=1", "y=2", "width=10", "height=5", "rx=2"} << none;
    QTest::newRow("circle radius") << "circle" << QStringList{"cx=5", "cy=5", "r=2"}
                                   << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"r", L"9", true); })
                                   << QStringList{"cx=5", "cy=5", "r=9"} << none;
    QTest::newRow("line end") << "line" << QStringList{"x1=0", "y1=0", "x2=4", "y2=4"}
                              << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"x2", L"12", false); })
                              << QStringList{"x1=0", "y1=0", "x2=12", "y2=4"} << none;
    QTest::newRow("polyline points")
        << "polyline" << QStringList{"points=0,0 5,5"}
        << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"points", L"0,0 5,5 9,1", false); })
        << QStringList{"points=0,0 5,5 9,1"} << none;
    QTest::newRow("polygon points")
        << "polygon" << QStringList{"points=0,0 5,5 0,5"}
        << ShapeEdit([](CSVGElementShape* s) { s->SetAttribute(L"points", L"0,0 8,8 0,8", true); })
        << QStringList{"points=0,0 8,8 0,8"} << none;
}

void TestSvgShapes::outlineFollowsEditAfterRead()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, before);
    QFETCH(ShapeEdit, edit);
    QFETCH(QStringList, after);
    QFETCH(QTransform, moved);
    CSVGDocument doc;
    auto shape = shapeWith(doc, tag, before);
    auto expected = shapeWith(doc, tag, after);
    QVERIFY(shape && expected);
    // Read twice: the second read is the one served from the kept outline.
    shape->GetPainterPath();
    shape->GetPainterPath();
    edit(shape.get());
    const QPainterPath outline = shape->GetPainterPath();
    // The expected outline is built by a shape that was never edited and never read before, so it
    // cannot contain anything a kept outline may have left behind.
    const QPainterPath wanted = moved.map(expected->GetPainterPath());
    QVERIFY2(outline == wanted, qPrintable(describe(outline) + QStringLiteral(" / ") + describe(wanted)));
    // The box follows the outline's geometry as well.
    shape->UpdateBBox();
    expected->UpdateBBox();
    QCOMPARE(shape->GetBBox().x, expected->GetBBox().x);
    QCOMPARE(shape->GetBBox().width, expected->GetBBox().width);
    QCOMPARE(shape->GetBBox().height, expected->GetBBox().height);
}

void TestSvgShapes::thinPathIsHitWithinTenUnits()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"id", L"line1", false);
    path->SetAttribute(L"d", L"M 0 20 L 100 20", true);
    path->BuildPath();
    // The bound rectangle is set by hand because hit testing works with it and not with "d". At a
    // height of 0.5 it counts as thin and is reached from further away: y = 12 lies 8 above the
    // line and hits, y = 8 lies 12 above and misses. The id is written on a hit only, and the text
    // argument is left alone.
    path->SetBoundRect(QRectF(0, 20, 100, 0.5));
    std::wstring text = L"untouched", id;
    QVERIFY(path->HitTest(50, 12, text, id));
    QCOMPARE(q(id), QStringLiteral("line1"));
    QCOMPARE(q(text), QStringLiteral("untouched"));
    id.clear();
    QVERIFY(!path->HitTest(50, 8, text, id));
    QVERIFY(id.empty());
    // Not thin: the bound rectangle itself, rotated about its centre.
    path->SetBoundRect(QRectF(0, 0, 100, 40));
    path->SetRotateCenter(QPointF(50, 20));
    QVERIFY(path->HitTest(1, 1, text, id));
    // The point (1, 1) lies 49 and 19 from the centre of the 100 x 40 rectangle. Turned by 45
    // degrees in either direction it comes to lie at least 21.2 from the long axis, beyond the
    // half height of 20. The centre itself stays inside at any angle.
    path->SetRotateAngle(45);
    QVERIFY(!path->HitTest(1, 1, text, id));
    QVERIFY(path->HitTest(50, 20, text, id));
}

// A 10 x 20 outline scaled to 100 x 100 needs the factors 10 and 5, so using one factor for both
// directions would be noticed. Scaling freezes the outline, because the segments still describe
// the old size and a rebuild would undo it. That is also why the point list at the end still shows
// the unscaled coordinates.
void TestSvgShapes::scalingPathFreezesScaledOutline()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 0 0 L 10 0 L 10 20", true);
    path->BuildPath();
    path->ScaleToSize(100, 100);
    QVERIFY(!path->GetAuxFlag());
    const QRectF scaled = path->OutlinePath().boundingRect();
    QVERIFY(near(scaled.width(), 100) && near(scaled.height(), 100));
    QVERIFY(near(path->GetOwnBBox().width, 100) && near(path->GetOwnBBox().height, 100));
    // Frozen: neither a second scaling nor a BuildPath touch it.
    path->ScaleToSize(10, 10);
    path->BuildPath();
    QCOMPARE(path->OutlinePath().boundingRect(), scaled);
    QCOMPARE(points(path->GetOutlinePoints()), QStringLiteral("0,0 10,0 10,0 10,20"));
}

// With a height of 0 there is no vertical factor, as it would mean dividing by zero. The request
// is then dropped as a whole: the path is not stretched sideways either and stays live.
void TestSvgShapes::scalingFlatPathChangesNothing()
{
    CSVGDocument doc;
    auto path = make<CSVGElementPath>(doc, L"path");
    path->SetAttribute(L"d", L"M 0 5 L 10 5", true);
    path->BuildPath();
    path->ScaleToSize(100, 100);
    QVERIFY(path->GetAuxFlag());
    QCOMPARE(path->OutlinePath().boundingRect(), QRectF(0, 5, 10, 0));
}

// --- rect, circle, ellipse, line ------------------------------------------------

void TestSvgShapes::rectTakesMissingRadiusFromOther()
{
    CSVGDocument doc;
    auto rect = make<CSVGElementRect>(doc, L"rect");
    rect->SetAttribute(L"width", L"40", true);
    rect->SetAttribute(L"height", L"20", true);
    rect->SetAttribute(L"rx", L"5", true);
    rect->BuildPath();
    // The missing radius is taken over when the value is read or the outline is built. The
    // attribute itself must stay empty, so that nothing is added to the element that was never
    // set. The list of attribute names includes ry all the same.
    QCOMPARE(rect->GetRy(), 5.0f);
    QVERIFY(rect->GetAttribute(L"ry").empty());
    QPainterPath expected;
    expected.addRoundedRect(0, 0, 40, 20, 5, 5, Qt::AbsoluteSize);
    QCOMPARE(rect->OutlinePath(), expected);
    const std::set<std::wstring> names = rect->GetAttributeNames();
    for (const wchar_t* name : {L"x", L"y", L"rx", L"ry", L"width", L"height", L"transform"})
        QVERIFY(names.count(name));
}

void TestSvgShapes::rectWithNegativeWidthIsHitToItsLeft()
{
    CSVGDocument doc;
    auto rect = make<CSVGElementRect>(doc, L"rect");
    rect->SetAttribute(L"x", L"20", true);
    rect->SetAttribute(L"width", L"-10", true);
    rect->SetAttribute(L"height", L"10", true);
    std::wstring text, id;
    QVERIFY(rect->HitTest(15, 5, text, id));
    QVERIFY(rect->HitTest(10, 10, text, id));
    QVERIFY(!rect->HitTest(21, 5, text, id));
    rect->SetAttribute(L"stroke-width", L"2", true);
    QVERIFY(rect->HitTest(21.5f, 5, text, id));
    QVERIFY(!rect->HitTest(22.5f, 5, text, id));
}

// 10 x 20 to 100 x 100 again needs two different factors. Scaling changes the outline and the box
// but not the width the element reports, so the attributes still describe the original and the
// frozen flag keeps the two apart.
void TestSvgShapes::scalingRectUsesBothFactors()
{
    CSVGDocument doc;
    auto rect = make<CSVGElementRect>(doc, L"rect");
    rect->SetAttribute(L"width", L"10", true);
    rect->SetAttribute(L"height", L"20", true);
    rect->BuildPath();
    rect->ScaleToSize(100, 100);
    const QRectF outline = rect->OutlinePath().boundingRect();
    QVERIFY2(near(outline.width(), 100) && near(outline.height(), 100),
             qPrintable(QStringLiteral("%1 x %2").arg(outline.width()).arg(outline.height())));
    QVERIFY(near(rect->GetOwnBBox().height, 100));
    QCOMPARE(rect->GetWidth(), 10.0f);
    QVERIFY(!rect->GetAuxFlag());
    // A rect without height stays as it is.
    auto flat = make<CSVGElementRect>(doc, L"rect");
    flat->SetAttribute(L"width", L"10", true);
    flat->BuildPath();
    flat->ScaleToSize(100, 100);
    QVERIFY(flat->GetAuxFlag());
    QCOMPARE(flat->OutlinePath().boundingRect().width(), 10.0);
}

// The outline's current position is the line's end, here (10, 20) mapped by the factors 10 and 5.
// A line starting at the origin shows each factor directly in one coordinate.
void TestSvgShapes::scalingLineUsesBothFactors()
{
    CSVGDocument doc;
    auto line = make<CSVGElementLine>(doc, L"line");
    line->SetAttribute(L"x1", L"0", true);
    line->SetAttribute(L"y1", L"0", true);
    line->SetAttribute(L"x2", L"10", true);
    line->SetAttribute(L"y2", L"20", true);
    line->BuildPath();
    line->ScaleToSize(100, 100);
    QVERIFY(near(line->OutlinePath().currentPosition().x(), 100));
    QVERIFY(near(line->OutlinePath().currentPosition().y(), 100));
}

// Without y1 and y2 both ends lie on y = 0, so the height is 0 and scaling is refused, although
// the width could be stretched.
void TestSvgShapes::scalingHorizontalLineChangesNothing()
{
    CSVGDocument doc;
    auto line = make<CSVGElementLine>(doc, L"line");
    line->SetAttribute(L"x2", L"10", true);
    line->BuildPath();
    line->ScaleToSize(100, 100);
    QVERIFY(line->GetAuxFlag());
    QCOMPARE(line->OutlinePath().currentPosition(), QPointF(10, 0));
}

void TestSvgShapes::circleHitIncludesStrokeWidth_data()
{
    // x is a float and y an int because HitTest takes them like that. Radius 10 plus the whole
    // stroke of 2 gives a reach of 12: 11.5 hits, 12.5 misses, and exactly 12 still counts. The
    // point (9, 9) is 12.7 away and misses, although both its coordinates are below 12.
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("hit");
    QTest::newRow("inside stroke") << 11.5f << 0 << true;
    QTest::newRow("beyond stroke") << 12.5f << 0 << false;
    QTest::newRow("centre") << 0.0f << 0 << true;
    QTest::newRow("left edge") << -12.0f << 0 << true;
    QTest::newRow("diagonal out") << 9.0f << 9 << false;
}

void TestSvgShapes::circleHitIncludesStrokeWidth()
{
    QFETCH(float, x);
    QFETCH(int, y);
    QFETCH(bool, hit);
    CSVGDocument doc;
    auto circle = make<CSVGElementCircle>(doc, L"circle");
    circle->SetAttribute(L"r", L"10", true);
    circle->SetAttribute(L"stroke-width", L"2", true);
    std::wstring text, id;
    QCOMPARE(circle->HitTest(x, y, text, id), hit);
}

void TestSvgShapes::hitTestsMapPointIntoTransformedShape_data()
{
    // The points are mapped back by x = (px - 100) / 2 and y = (py - 50) / 3. (112, 66) becomes
    // (6, 5.3) and lies inside; (97, 65) becomes (-1.5, 5) and lies to the left. (110, 76) becomes
    // (5, 8.7), inside only because y is scaled too: without the factor it would lie 26 below the
    // top of a shape 10 high.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("hit");
    // Each shape spans 0..10 in its own units; the group moves it to
    // (100, 50), doubles x and triples y.
    for (const char* tag : {"circle", "ellipse", "rect", "polygon", "polyline"}) {
        QTest::newRow(QByteArray(tag).append(" inside").constData()) << tag << QPointF(112, 66) << true;
        QTest::newRow(QByteArray(tag).append(" left of it").constData()) << tag << QPointF(97, 65) << false;
        QTest::newRow(QByteArray(tag).append(" where it is untransformed").constData()) << tag << QPointF(5, 5)
                                                                                        << false;
        QTest::newRow(QByteArray(tag).append(" below, within the scaled height").constData())
            << tag << QPointF(110, 76) << true;
    }
}

void TestSvgShapes::hitTestsMapPointIntoTransformedShape()
{
    QFETCH(QString, tag);
    QFETCH(QPointF, point);
    QFETCH(bool, hit);
    CSVGDocument doc;
    CSVGElement* group = doc.CreateElement(L"g");
    group->SetAttribute(L"id", L"g", false);
    group->SetAttribute(L"transform", L"translate(100,50) scale(2,3)", false);
    doc.GetSvgRoot()->AppendChild(group, true, false);
    CSVGElement* element = doc.CreateElement(w(tag));
    // One list serves all the tags, as each shape takes the attributes it knows and ignores the
    // rest. The fill matters for the polyline: filled, it is tested by area like the others and
    // not along its line.
    const QList<QPair<QString, QString>> attributes{
        {QStringLiteral("cx"), QStringLiteral("5")},    {QStringLiteral("cy"), QStringLiteral("5")},
        {QStringLiteral("r"), QStringLiteral("5")},     {QStringLiteral("rx"), QStringLiteral("5")},
        {QStringLiteral("ry"), QStringLiteral("5")},    {QStringLiteral("width"), QStringLiteral("10")},
        {QStringLiteral("height"), QStringLiteral("10")},
        {QStringLiteral("points"), QStringLiteral("0,0 10,0 10,10 0,10")},
        {QStringLiteral("fill"), QStringLiteral("#ff0000")}};
    for (const auto& attribute : attributes)
        element->SetAttribute(w(attribute.first), w(attribute.second), true);
    group->AppendChild(element, true, false);
    // The combined matrices are computed here, from the group down. It has to happen after the
    // transform is set and the shape is appended, or the shape would be tested without the group's
    // transform. The group serves as the start, so no parent matrix is passed.
    group->UpdateCTM(nullptr);
    auto* shape = dynamic_cast<CSVGElementShape*>(element);
    shape->BuildPath();
    std::wstring text, id;
    QCOMPARE(shape->HitTest(float(point.x()), int(point.y()), text, id), hit);
}

// A circle without r has the radius 0. The test includes its limit, so a distance of exactly 0 is
// a hit while 0.01 is already outside; there is no extra tolerance around a point-sized circle.
void TestSvgShapes::zeroCircleIsHitOnlyAtCentre()
{
    CSVGDocument doc;
    auto circle = make<CSVGElementCircle>(doc, L"circle");
    circle->SetAttribute(L"cx", L"5", true);
    circle->SetAttribute(L"cy", L"5", true);
    std::wstring text, id;
    QVERIFY(circle->HitTest(5, 5, text, id));
    QVERIFY(!circle->HitTest(5.01f, 5, text, id));
    QVERIFY(!circle->HitTest(5, 6, text, id));
}

// Both shapes are frozen, moved by 100 and built again, but they behave differently. The ellipse
// is built anew from its attributes and loses the movement, while the circle keeps its moved
// outline from 90 to 110. Code that moves shapes through their outlines must not assume the same
// for both.
void TestSvgShapes::frozenEllipseRebuildsCircleKeepsMappedOutline()
{
    CSVGDocument doc;
    auto ellipse = make<CSVGElementEllipse>(doc, L"ellipse");
    ellipse->SetAttribute(L"rx", L"10", true);
    ellipse->SetAttribute(L"ry", L"5", true);
    auto circle = make<CSVGElementCircle>(doc, L"circle");
    circle->SetAttribute(L"r", L"10", true);
    const QTransform shift = QTransform::fromTranslate(100, 0);
    for (CSVGElementShape* shape : {static_cast<CSVGElementShape*>(ellipse.get()),
                                    static_cast<CSVGElementShape*>(circle.get())}) {
        shape->BuildPath();
        shape->SetAuxFlag(false);
        shape->TransformPaths(shift);
        shape->BuildPath();
    }
    QCOMPARE(ellipse->OutlinePath().boundingRect(), QRectF(-10, -5, 20, 10));
    QCOMPARE(circle->OutlinePath().boundingRect(), QRectF(90, -10, 20, 20));
    // A geometry attribute without notify leaves the frozen circle alone.
    circle->SetAttribute(L"r", L"1", false);
    circle->BuildPath();
    QCOMPARE(circle->OutlinePath().boundingRect(), QRectF(90, -10, 20, 20));
    circle->SetAttribute(L"r", L"1", true);
    circle->BuildPath();
    QCOMPARE(circle->OutlinePath().boundingRect(), QRectF(-1, -1, 2, 2));
}

// A line is hit anywhere inside its bound rectangle, not just close to its stroke: at x = 95 the
// line runs at y = 9.5, yet y = 1 is a hit. Turned by 90 degrees about (50, 5) the rectangle
// covers x from 45 to 55 and y from -45 to 55, so (95, 1) drops out and (50, 50) comes in.
void TestSvgShapes::rotatedLineIsHitInsideItsBoundRect()
{
    CSVGDocument doc;
    auto line = make<CSVGElementLine>(doc, L"line");
    line->SetAttribute(L"x2", L"100", true);
    line->SetAttribute(L"y2", L"10", true);
    line->UpdateBBox();
    QCOMPARE(line->GetOwnBBox().width, 100.0f);
    QCOMPARE(line->GetOwnBBox().height, 10.0f);
    line->SetBoundRect(QRectF(0, 0, 100, 10));
    line->SetRotateCenter(QPointF(50, 5));
    std::wstring text, id;
    QVERIFY(line->HitTest(95, 1, text, id));
    line->SetRotateAngle(90);
    QVERIFY(!line->HitTest(95, 1, text, id));
    QVERIFY(line->HitTest(50, 50, text, id));
}

// --- polyline, polygon ------------------------------------------------------------

void TestSvgShapes::parsesPoints_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("parsed");
    QTest::newRow("pairs") << "0,0 10,0 10,10" << "0,0 10,0 10,10";
    QTest::newRow("odd number dropped") << "10 20 30" << "10,20";
    QTest::newRow("commas only") << "1,2,3,4" << "1,2 3,4";
    // Here character references separate numbers, whereas path data joins the digits around them.
    // The two readers must not share one way of treating references.
    QTest::newRow("entity space") << "1&#x20;2&#x20;3&#xA;4" << "1,2 3,4";
    QTest::newRow("tabs and breaks") << "1\t2\r\n3,\t4" << "1,2 3,4";
    QTest::newRow("not a number") << "a 2 3 4" << "0,2 3,4";
    // A part that is no finite float becomes 0 but keeps its place in the list. Skipping it would
    // shift every later number by one and swap x and y from there on.
    QTest::newRow("beyond the float range, inf and nan") << "1e50 2 -1e39 inf nan 5" << "0,2 0,0 0,5";
    QTest::newRow("empty") << "" << "";
}

void TestSvgShapes::parsesPoints()
{
    QFETCH(QString, value);
    QFETCH(QString, parsed);
    CSVGDocument doc;
    auto polyline = make<CSVGElementPolyline>(doc, L"polyline");
    polyline->SetAttribute(L"points", w(value), true);
    QCOMPARE(points(polyline->GetPoints()), parsed);
    QCOMPARE(q(polyline->GetAttribute(L"points")), value);
}

// The points as QString::toFloat reads each part, parts split at blanks
// and commas, to the bit.
QString pointBits(const std::vector<CSVGPoint>& list)
{
    // Compares the floats by their bit patterns, so that -0 differs from 0 and a result one unit
    // off in the last place is noticed. Copying with memcpy is the permitted way to look at a
    // float's bits.
    QStringList out;
    const auto bits = [](float v) {
        quint32 b;
        std::memcpy(&b, &v, sizeof b);
        return QString::number(b, 16);
    };
    for (const CSVGPoint& p : list)
        out << bits(p.x) + QLatin1Char(',') + bits(p.y);
    return out.join(QLatin1Char(' '));
}

// The slow reference reader. Tab, line feed, carriage return and comma become blanks and nothing
// else does: other blanks, such as the no-break space, stay inside their part and QString::toFloat
// judges them. Values that are not finite become 0, and a last single number without a partner is
// dropped.
std::vector<CSVGPoint> pointsByToFloat(const QString& text)
{
    QString normal = text;
    for (QChar& ch : normal) {
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QLatin1Char(','))
            ch = QLatin1Char(' ');
    }
    const QStringList parts = normal.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<CSVGPoint> list;
    const auto coordinate = [](const QString& part) {
        const float value = part.toFloat();
        return std::isfinite(value) ? value : 0.0f;
    };
    for (int i = 0; i + 1 < parts.size(); i += 2)
        list.emplace_back(coordinate(parts.at(i)), coordinate(parts.at(i + 1)));
    return list;
}

void TestSvgShapes::pointsReadAsToFloatReadsThem_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("decimals") << "0.1 0.2 -3.33 7.125 123456.789 1e-3 .5 5. -.25 +4 +.5 -0 0.0";
    // Covers both ends of the float range: the largest float is about 3.4028235e38 and the
    // smallest above zero about 1.4e-45, so 1e-45 and 1e-46 fall on different sides of the
    // rounding to zero. Negative values matter here because a tiny one may end as -0, which the
    // bit comparison tells from 0.
    QTest::newRow("exponents") << "1e5 1E5 1e+5 1e-5 2.5e-2 -7E+3 1e38 3.4028235e38 3.4028236e38 1e-45 1e-46 -1e-46 4e-39 -4e-39";
    QTest::newRow("out of the double range") << "1e400 -1e400 1e-400 -1e-400 0e999 -0e-999 1e999999999999";
    // 1.000000059604644775390625 is exactly halfway between 1 and the next float. The neighbours
    // in this row differ from it so slightly that the difference is lost in a double, so reading
    // to double first and then rounding to float may end elsewhere than a direct reading.
    // 16777217, which is 2^24 + 1, is halfway as well. The reader has to land where toFloat does.
    QTest::newRow("rounding twice") << "0.1000000000000000055511151231257827 1.00000005960464477539062 "
                                       "1.000000059604644775390625 1.0000000596046447753906251 "
                                       "16777217 16777217.000000001 9007199254740993";
    // Decimals whose nearest double lies halfway between two floats: a
    // double a unit off rounds to the other float.
    QTest::newRow("halfway between floats") << "1.00001460313797 1.00001722574234 1.00003319978714 "
                                               "1.00003582239151 1.00005441904068 1.00005704164505 "
                                               "0.125015027821064 0.125016488134861";
    QTest::newRow("long digits") << "0.00000000000000000000000000000000000000000000000000000000000000000001 "
                                    "123456789012345678901234567890 1234567890123456789012345678901234567890123456789012345678901234567890";
    QTest::newRow("not plain") << "1e 1e+ e5 . - + -- +- 1.2.3 1..2 0x10 1f 12px 1_0 inf -inf nan NaN Infinity 1,5e3";
    QTest::newRow("other blanks and digits") << QString::fromUtf8("1\u00a02 \u0661 3\f 4\v \u2003 5 ６ 7");
    QTest::newRow("signs and points alone") << "+ - . +. -. .e1 +e1";
    // Parts of the characters numbers are made of, joined at random.
    QString mixed;
    // A fixed seed makes the text the same in every run, so a failure can be repeated. The
    // unsigned arithmetic wraps by definition, and the upper 16 bits are used because the low bits
    // of such a generator repeat in short cycles. About one character in five is a separator,
    // which keeps the parts short and often malformed.
    quint32 seed = 12345;
    const QString alphabet = QStringLiteral("0123456789000.+-eE  ,,\t");
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        mixed += alphabet.at(int((seed >> 16) % quint32(alphabet.size())));
    }
    QTest::newRow("generated") << mixed;
}

void TestSvgShapes::pointsReadAsToFloatReadsThem()
{
    QFETCH(QString, value);
    QCOMPARE(pointBits(CSVGElementPolyline::ParsePoints(w(value))), pointBits(pointsByToFloat(value)));
}

void TestSvgShapes::polylineStaysOpenPolygonCloses()
{
    CSVGDocument doc;
    auto polyline = make<CSVGElementPolyline>(doc, L"polyline");
    auto polygon = make<CSVGElementPolygon>(doc, L"polygon");
    auto pair = make<CSVGElementPolygon>(doc, L"polygon");
    polyline->SetAttribute(L"points", L"0,0 10,0 10,10", true);
    polygon->SetAttribute(L"points", L"0,0 10,0 10,10", true);
    pair->SetAttribute(L"points", L"0,0 10,0", true);
    polyline->BuildPath();
    polygon->BuildPath();
    pair->BuildPath();
    // The polyline keeps one element per point. The polygon gains a fourth element leading back to
    // its start, and its current position shows that. Two points enclose nothing, so such a
    // polygon is left open with two elements.
    QCOMPARE(polyline->OutlinePath().elementCount(), 3);
    QCOMPARE(polyline->OutlinePath().currentPosition(), QPointF(10, 10));
    QCOMPARE(polygon->OutlinePath().elementCount(), 4);
    QCOMPARE(polygon->OutlinePath().currentPosition(), QPointF(0, 0));
    QCOMPARE(pair->OutlinePath().elementCount(), 2);
    QCOMPARE(pair->OutlinePath().currentPosition(), QPointF(10, 0));
}

void TestSvgShapes::polylineIsHitAlongItsBand_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<float>("strokeWidth");
    // The stroke column uses 0 for "attribute not set". Without a stroke the band reaches about
    // two units to either side and 3 is a miss; a stroke of 2 makes the same point a hit. The band
    // stops at the last vertex: (0, 101) misses, although it is just one unit from the end.
    QTest::addColumn<bool>("hit");
    QTest::newRow("beside, within two") << 1.5f << 50 << 0.0f << true;
    QTest::newRow("other side") << -1.5f << 50 << 0.0f << true;
    QTest::newRow("three off") << 3.0f << 50 << 0.0f << false;
    QTest::newRow("past the end") << 0.0f << 101 << 0.0f << false;
    QTest::newRow("stroke widens band") << 3.0f << 50 << 2.0f << true;
}

void TestSvgShapes::polylineIsHitAlongItsBand()
{
    QFETCH(float, x);
    QFETCH(int, y);
    QFETCH(float, strokeWidth);
    QFETCH(bool, hit);
    CSVGDocument doc;
    auto polyline = make<CSVGElementPolyline>(doc, L"polyline");
    polyline->SetAttribute(L"id", L"pl", false);
    polyline->SetAttribute(L"points", L"0,0 0,100", true);
    // Unfilled: any style would otherwise fill it black, tested by area.
    polyline->SetAttribute(L"fill", L"none", true);
    if (strokeWidth > 0)
        polyline->SetAttribute(L"stroke-width", g_svgUtil.FormatNumber(strokeWidth), true);
    std::wstring text, id;
    QCOMPARE(polyline->HitTest(x, y, text, id), hit);
    // The id is an output that is written on a hit only; after a miss it must still be empty.
    QCOMPARE(q(id), hit ? QStringLiteral("pl") : QString());
}

// Setting fill-opacity is enough for a polyline to count as filled, and then only its area counts.
// The two-point line has none, so 1.5 beside it misses, although polylineIsHitAlongItsBand accepts
// that distance for an unfilled one. In the triangle a point is inside while x + y stays below
// 100: (20, 20) is, (80, 80) is not. The polygon behaves like this without any fill attribute.
void TestSvgShapes::filledPolylineIsHitByArea()
{
    CSVGDocument doc;
    auto line = make<CSVGElementPolyline>(doc, L"polyline");
    line->SetAttribute(L"points", L"0,0 0,100", true);
    line->SetAttribute(L"fill-opacity", L"0.5", true);
    std::wstring text, id;
    QVERIFY(!line->HitTest(1.5f, 50, text, id));
    auto triangle = make<CSVGElementPolyline>(doc, L"polyline");
    triangle->SetAttribute(L"points", L"0,0 100,0 0,100", true);
    triangle->SetAttribute(L"fill-opacity", L"0.5", true);
    QVERIFY(triangle->HitTest(20, 20, text, id));
    QVERIFY(!triangle->HitTest(80, 80, text, id));
    auto polygon = make<CSVGElementPolygon>(doc, L"polygon");
    polygon->SetAttribute(L"points", L"0,0 100,0 0,100", true);
    QVERIFY(polygon->HitTest(20, 20, text, id));
    QVERIFY(!polygon->HitTest(80, 80, text, id));
}

// A selection rectangle that crosses the line between two vertices does not select it: from 40 to
// 60 it covers the middle but no vertex. The rectangle from 90 to 110 contains the end point, and
// a vertex exactly on the rectangle's corner counts as well.
void TestSvgShapes::selectionNeedsAVertex()
{
    CSVGDocument doc;
    auto polyline = make<CSVGElementPolyline>(doc, L"polyline");
    polyline->SetAttribute(L"points", L"0,0 100,0", true);
    QVERIFY(!polyline->IntersectsRect(CSVGRect(40, -10, 20, 20)));
    QVERIFY(polyline->IntersectsRect(CSVGRect(90, -10, 20, 20)));
    QVERIFY(polyline->IntersectsRect(CSVGRect(100, 0, 5, 5)));
}

void TestSvgShapes::pointsToTextFormatsNumbers()
{
    // The buffer starts with other text to show that it is replaced and not appended to. Whole
    // numbers are written without decimals and others with two, so 2.5 becomes "2.50". The
    // returned text and the buffer are the same.
    std::wstring out = L"old";
    const std::vector<CSVGPoint> list{CSVGPoint(1, 2.5f), CSVGPoint(3, 4)};
    QCOMPARE(q(CSVGElementPolyline::PointsToText(out, list)), QStringLiteral("1,2.50 3,4"));
    QCOMPARE(q(out), QStringLiteral("1,2.50 3,4"));
}

// --- gradients and patterns ---------------------------------------------------------

void TestSvgShapes::gradientWithoutStopsIsWhite()
{
    // With no stops there are still two entries, both opaque white and both at offset 0, so code
    // that builds a brush never meets an empty list.
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->BuildFromStopElement();
    QCOMPARE(gradient->GetStopCount(), 2);
    QCOMPARE(gradient->GetStopColors(), (std::vector<uint32_t>{0xFFFFFFFFu, 0xFFFFFFFFu}));
    QCOMPARE(gradient->GetStopOffsets(), (std::vector<float>{0.0f, 0.0f}));
}

// The stops are sorted by offset, and those with equal offsets keep their order in the document:
// blue stays before green at 0.8, which gives a hard edge between them. An entry at 0 repeats the
// first colour and one at 1 the last, so three stops become five entries. Colours are packed as
// alpha, blue, green, red from the top: 0xFF0000FF is red.
void TestSvgShapes::stopsAreSortedWithEndEntries()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->SetAttribute(L"id", L"g", false);
    addStop(doc, gradient.get(), L"0.8", L"#0000FF");
    addStop(doc, gradient.get(), L"20%", L"#FF0000");
    addStop(doc, gradient.get(), L"0.8", L"#00FF00");
    gradient->BuildFromStopElement();
    QCOMPARE(gradient->GetStopOffsets(), (std::vector<float>{0.0f, 0.2f, 0.8f, 0.8f, 1.0f}));
    QCOMPARE(gradient->GetStopColors(), (std::vector<uint32_t>{0xFF0000FFu, 0xFF0000FFu, 0xFFFF0000u,
                                                               0xFF00FF00u, 0xFF00FF00u}));
}

void TestSvgShapes::stopOpacityBecomesAlpha()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementRadialGradient>(doc, L"radialGradient");
    gradient->SetAttribute(L"id", L"g", false);
    addStop(doc, gradient.get(), L"0", L"#FF0000", L"0.5");
    gradient->BuildFromStopElement();
    // A single stop gives three entries, since the end entries are added even where a stop already
    // lies at 0; index 1 is the stop itself. An opacity of 0.5 times 255 is 127.5 and is cut to
    // 127, which is 0x7F.
    QCOMPARE(gradient->GetStopCount(), 3);
    QCOMPARE(gradient->GetStopColors()[1], 0x7F0000FFu);
}

void TestSvgShapes::referencedGradientLendsStopsAndUnits()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* base = doc.CreateElement(L"linearGradient");
    base->SetAttribute(L"id", L"base", false);
    base->SetAttribute(L"gradientUnits", L"userSpaceOnUse", false);
    addStop(doc, base, L"0.1", L"#0000FF");
    // The base gradient must be in the document under its id before the other one looks it up
    // through "#base". Its stop joins the gradient's own instead of being replaced by them, and
    // the merged list is sorted: 0.1 from the base, 0.5 from the gradient. The units are taken
    // over because the gradient sets none.
    root->AppendChild(base, true, false);
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->SetAttribute(L"id", L"own", false);
    gradient->SetAttribute(L"xlink:href", L"#base", false);
    addStop(doc, gradient.get(), L"0.5", L"#FF0000");
    gradient->BuildFromStopElement();
    QCOMPARE(q(gradient->GetGradientUnits()), QStringLiteral("userSpaceOnUse"));
    QCOMPARE(gradient->GetStopOffsets(), (std::vector<float>{0.0f, 0.1f, 0.5f, 1.0f}));
    QCOMPARE(gradient->GetStopColors()[1], 0xFFFF0000u);
    QCOMPARE(gradient->GetStopColors()[2], 0xFF0000FFu);
}

void TestSvgShapes::linearBrushRunsAcrossBox()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->SetAttribute(L"id", L"g", false);
    // Only x2 is set, so the axis runs along the top edge of the box from (10, 20) to (110, 20).
    // The sampled pixels lie a little inside the ends, where the colours are nearly pure but not
    // quite, hence the limits of 240 and 15.
    gradient->SetAttribute(L"x2", L"1", true);
    addStop(doc, gradient.get(), L"0", L"#FF0000");
    addStop(doc, gradient.get(), L"1", L"#0000FF");
    const QBrush brush = gradient->CreateBrush(CSVGRect(10, 20, 100, 50), 1.0f);
    QVERIFY(brush.gradient());
    const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
    QCOMPARE(linear->start(), QPointF(10, 20));
    QCOMPARE(linear->finalStop(), QPointF(110, 20));
    const QImage image = paintBrush(brush, QRectF(10, 20, 100, 50), QSize(120, 80));
    const QColor left = image.pixelColor(11, 40), right = image.pixelColor(108, 40);
    QVERIFY(left.red() > 240 && left.blue() < 15);
    QVERIFY(right.blue() > 240 && right.red() < 15);
    QCOMPARE(image.pixelColor(5, 40).alpha(), 0);
}

void TestSvgShapes::linearBrushMapsFractionsIntoBox()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->SetAttribute(L"x1", L"0", true);
    // Percentages and plain fractions mean the same here. In the box (10, 20, 100, 40) an x of 50%
    // is 10 + 50 = 60 and a y of 0.25 is 20 + 10 = 30.
    gradient->SetAttribute(L"x2", L"50%", true);
    gradient->SetAttribute(L"y1", L"0.25", true);
    gradient->SetAttribute(L"y2", L"0.25", true);
    const QBrush brush = gradient->CreateBrush(CSVGRect(10, 20, 100, 40), 1.0f);
    const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
    QCOMPARE(linear->start(), QPointF(10, 30));
    QCOMPARE(linear->finalStop(), QPointF(60, 30));
}

void TestSvgShapes::linearBrushDiagonalRunsCornerToCorner()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->SetAttribute(L"x2", L"1", true);
    gradient->SetAttribute(L"y2", L"1", true);
    // On a square the projections of the corners are the corners.
    const QBrush brush = gradient->CreateBrush(CSVGRect(0, 0, 100, 100), 1.0f);
    const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
    QVERIFY(near(linear->start().x(), 0) && near(linear->start().y(), 0));
    QVERIFY(near(linear->finalStop().x(), 100) && near(linear->finalStop().y(), 100));
    // On a wide box the axis is perpendicular to the other diagonal.
    const QBrush wide = gradient->CreateBrush(CSVGRect(0, 0, 200, 100), 1.0f);
    const auto* w2 = static_cast<const QLinearGradient*>(wide.gradient());
    const QPointF axis = w2->finalStop() - w2->start();
    QVERIFY(near(axis.x() * 200 + axis.y() * -100, 0, 0.5));
    QVERIFY(near((w2->start().x() + w2->finalStop().x()) / 2, 100, 0.5));
}

// In user space the box plays no part: the ends are the coordinates as given, moved by the
// gradient's transform. (10, 0) becomes (15, 7) and (30, 0) becomes (35, 7).
void TestSvgShapes::linearBrushInUserSpaceFollowsTransform()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->SetAttribute(L"gradientUnits", L"userSpaceOnUse", true);
    gradient->SetAttribute(L"gradientTransform", L"translate(5,7)", true);
    gradient->SetAttribute(L"x1", L"10", true);
    gradient->SetAttribute(L"x2", L"30", true);
    const QBrush brush = gradient->CreateBrush(CSVGRect(0, 0, 100, 100), 1.0f);
    const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
    QCOMPARE(linear->start(), QPointF(15, 7));
    QCOMPARE(linear->finalStop(), QPointF(35, 7));
}

// The factor 0.5 is applied to the stop colours themselves: 255 * 0.5 is cut to 127. The painted
// pixel may differ by one because painting rounds again.
void TestSvgShapes::linearBrushOpacityHalvesAlpha()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    gradient->SetAttribute(L"id", L"g", false);
    addStop(doc, gradient.get(), L"0", L"#00FF00");
    const QBrush brush = gradient->CreateBrush(CSVGRect(0, 0, 20, 20), 0.5f);
    QCOMPARE(brush.gradient()->stops().first().second.alpha(), 127);
    const QImage image = paintBrush(brush, QRectF(0, 0, 20, 20), QSize(20, 20));
    QVERIFY(qAbs(image.pixelColor(10, 10).alpha() - 127) <= 1);
    QVERIFY(image.pixelColor(10, 10).green() > 240);
}

void TestSvgShapes::linearBrushFollowsUnitTable_data()
{
    // The row names are the four values in this column order, so "0110" means x1 = 0, x2 = 1, y1 =
    // 1, y2 = 0. Rows whose ends coincide, such as "0000" or "1111", still get an axis, from the
    // top left to the top right corner.
    QTest::addColumn<QStringList>("ends");   // x1, x2, y1, y2
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    // Corners of the box (10, 20, 100, 50); "P" marks the projection of a
    // corner onto the axis through the centre across the other diagonal.
    QTest::newRow("0000") << QStringList{"0", "0", "0", "0"} << "TL" << "TR";
    QTest::newRow("0001") << QStringList{"0", "0", "0", "1"} << "TL" << "BL";
    QTest::newRow("0010") << QStringList{"0", "0", "1", "0"} << "BL" << "TL";
    QTest::newRow("0011") << QStringList{"0", "0", "1", "1"} << "TL" << "TR";
    QTest::newRow("0100") << QStringList{"0", "1", "0", "0"} << "TL" << "TR";
    QTest::newRow("0101") << QStringList{"0", "1", "0", "1"} << "PTL" << "PBR";
    QTest::newRow("1010") << QStringList{"1", "0", "1", "0"} << "PBR" << "PTL";
    QTest::newRow("0110") << QStringList{"0", "1", "1", "0"} << "PBL" << "PTR";
    QTest::newRow("1001") << QStringList{"1", "0", "0", "1"} << "PTR" << "PBL";
    QTest::newRow("0111") << QStringList{"0", "1", "1", "1"} << "BL" << "BR";
    QTest::newRow("1000") << QStringList{"1", "0", "0", "0"} << "TR" << "TL";
    QTest::newRow("1011") << QStringList{"1", "0", "1", "1"} << "BR" << "BL";
    QTest::newRow("1100") << QStringList{"1", "1", "0", "0"} << "TL" << "TR";
    QTest::newRow("1101") << QStringList{"1", "1", "0", "1"} << "TR" << "BR";
    QTest::newRow("1110") << QStringList{"1", "1", "1", "0"} << "BR" << "TR";
    QTest::newRow("1111") << QStringList{"1", "1", "1", "1"} << "TL" << "TR";
    // These values differ from 0 and 1 by less than 1e-4 and must be treated as if they were
    // exact. They stand for 0, 1, 1, 0, so the result is that of the row "0110".
    QTest::newRow("near 0 and 1 count") << QStringList{"5e-5", "99995e-5", "100009e-5", "-9e-5"} << "PBL"
                                        << "PTR";
}

void TestSvgShapes::linearBrushFollowsUnitTable()
{
    QFETCH(QStringList, ends);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    const QRectF box(10, 20, 100, 50);
    const QPointF centre = box.center();
    const QMap<QString, QPointF> points{
        {QStringLiteral("TL"), box.topLeft()},
        {QStringLiteral("TR"), box.topRight()},
        {QStringLiteral("BL"), box.bottomLeft()},
        {QStringLiteral("BR"), box.bottomRight()},
        // TL and BR slide along the diagonal BL-TR, BL and TR along TL-BR.
        {QStringLiteral("PTL"), projectAlong(box.topLeft(), centre, box.topRight() - box.bottomLeft())},
        {QStringLiteral("PBR"), projectAlong(box.bottomRight(), centre, box.topRight() - box.bottomLeft())},
        {QStringLiteral("PBL"), projectAlong(box.bottomLeft(), centre, box.bottomRight() - box.topLeft())},
        {QStringLiteral("PTR"), projectAlong(box.topRight(), centre, box.bottomRight() - box.topLeft())},
    };
    CSVGDocument doc;
    auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
    // The order matches the column's, so that ends[i] belongs to names[i]. An unknown corner name
    // in a row would give the point (0, 0) from the map and fail the comparison.
    const wchar_t* names[] = {L"x1", L"x2", L"y1", L"y2"};
    for (int i = 0; i < 4; ++i)
        gradient->SetAttribute(names[i], w(ends[i]), true);
    const QBrush brush = gradient->CreateBrush(CSVGRect(10, 20, 100, 50), 1.0f);
    const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
    QVERIFY(linear);
    const QPointF wantStart = points.value(start), wantStop = points.value(stop);
    QVERIFY2(near(linear->start().x(), wantStart.x(), 0.02) && near(linear->start().y(), wantStart.y(), 0.02),
             qPrintable(QStringLiteral("start %1,%2").arg(linear->start().x()).arg(linear->start().y())));
    QVERIFY2(near(linear->finalStop().x(), wantStop.x(), 0.02) && near(linear->finalStop().y(), wantStop.y(), 0.02),
             qPrintable(QStringLiteral("stop %1,%2").arg(linear->finalStop().x()).arg(linear->finalStop().y())));
}

void TestSvgShapes::referencedGradientLendsItsTransform()
{
    CSVGDocument doc;
    CSVGElement* base = doc.CreateElement(L"linearGradient");
    base->SetAttribute(L"id", L"base", false);
    base->SetAttribute(L"gradientTransform", L"translate(5,7)", false);
    doc.GetSvgRoot()->AppendChild(base, true, false);
    for (const bool own : {false, true}) {
        auto gradient = make<CSVGElementLinearGradient>(doc, L"linearGradient");
        gradient->SetAttribute(L"xlink:href", L"#base", false);
        gradient->SetAttribute(L"gradientUnits", L"userSpaceOnUse", true);
        // The gradient's own transform replaces the borrowed one and is not combined with it: the
        // start is 10 + 100 = 110 with y = 0, and not 115 with y = 7. The first pass, without its
        // own transform, must take translate(5,7) from the base.
        if (own)
            gradient->SetAttribute(L"gradientTransform", L"translate(100,0)", true);
        gradient->SetAttribute(L"x1", L"10", true);
        gradient->SetAttribute(L"x2", L"30", true);
        const QBrush brush = gradient->CreateBrush(CSVGRect(0, 0, 100, 100), 1.0f);
        const auto* linear = static_cast<const QLinearGradient*>(brush.gradient());
        QCOMPARE(linear->start(), own ? QPointF(110, 0) : QPointF(15, 7));
        QCOMPARE(linear->finalStop(), own ? QPointF(130, 0) : QPointF(35, 7));
    }
}

void TestSvgShapes::radialBrushInUserSpaceHonoursFocusAndRadius_data()
{
    QTest::addColumn<QString>("transform");
    QTest::addColumn<QPoint>("focus");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("beyondRadius");
    // With the centre at (50, 50) and a radius of 40 the circle ends at y = 90, so (50, 94) shows
    // the last stop. The second row moves all three sample points by the same 10 units as the
    // transform, which has to carry the focus along with the circle.
    QTest::newRow("plain") << "" << QPoint(30, 50) << QPoint(50, 50) << QPoint(50, 94);
    QTest::newRow("moved by the transform") << "translate(10,0)" << QPoint(40, 50) << QPoint(60, 50)
                                            << QPoint(60, 94);
}

void TestSvgShapes::radialBrushInUserSpaceHonoursFocusAndRadius()
{
    QFETCH(QString, transform);
    QFETCH(QPoint, focus);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, beyondRadius);
    CSVGDocument doc;
    auto gradient = userSpaceRadial(doc, L"50", L"50", L"40");
    gradient->SetAttribute(L"fx", L"30", true);
    gradient->SetAttribute(L"fy", L"50", true);
    if (!transform.isEmpty())
        gradient->SetAttribute(L"gradientTransform", w(transform), true);
    const QBrush brush = gradient->CreateBrush(CSVGRect(0, 0, 120, 100), 1.0f);
    const QImage image = paintBrush(brush, QRectF(0, 0, 120, 100), QSize(120, 100));
    // Red where the focus is, not at the centre; blue past the radius.
    const QColor atFocus = image.pixelColor(focus);
    QVERIFY2(atFocus.red() > 230 && atFocus.blue() < 25, qPrintable(atFocus.name()));
    // Seen from the focus at x = 30, the centre is 20 of the 60 units to the far edge, so a third
    // of the way to blue has been covered and red is down to about 170. A brush that ignored the
    // focus would be pure red here.
    const QColor atCentre = image.pixelColor(centre);
    QVERIFY2(atCentre.red() < 215 && atCentre.blue() > 40, qPrintable(atCentre.name()));
    const QColor outside = image.pixelColor(beyondRadius);
    QVERIFY2(outside.blue() > 230 && outside.red() < 25, qPrintable(outside.name()));
}

void TestSvgShapes::radialTextureCoversOnlyTheBox()
{
    CSVGDocument doc;
    auto gradient = userSpaceRadial(doc, L"5", L"5", L"12000");
    // The whole circle was painted first: 24000 x 24000 pixels, 2.3 GB.
    const QBrush brush = gradient->CreateBrush(CSVGRect(0, 0, 10, 10), 1.0f);
    QCOMPARE(brush.textureImage().size(), QSize(10, 10));
    QVERIFY(brush.textureImage().pixelColor(5, 5).red() > 240);

    // A box beyond the cap gets a coarser texture, stretched to the box.
    gradient->SetAttribute(L"gradientUnits", L"objectBoundingBox", true);
    // The gradient is told that it has changed before the second brush is made, so nothing worked
    // out for the user space version may be used again.
    gradient->SetChanged(true);
    const QBrush wide = gradient->CreateBrush(CSVGRect(0, 0, 20000, 10000), 1.0f);
    const QSize size = wide.textureImage().size();
    // The cap limits the number of pixels, not the side length: 20000 x 10000 exceeds 4096 x 4096.
    // The brush's transform makes up for the smaller texture, so texture width times horizontal
    // scale gives the box width again, up to rounding.
    QVERIFY(qint64(size.width()) * size.height() <= 4096LL * 4096LL);
    QVERIFY(near(wide.transform().m11() * size.width(), 20000, 10));
    QVERIFY(near(wide.transform().m22() * size.height(), 10000, 10));
}

void TestSvgShapes::patternTileBeyondCapIsPaintedCoarser()
{
    CSVGDocument doc;
    auto pattern = make<CSVGElementPattern>(doc, L"pattern");
    pattern->SetAttribute(L"id", L"p", false);   // owns its content
    pattern->SetAttribute(L"width", L"20000", true);
    pattern->SetAttribute(L"height", L"20000", true);
    auto* child = new FilledRect(&doc, Qt::red);
    child->SetAttribute(L"width", L"20000", true);
    child->SetAttribute(L"height", L"10000", true);
    // The pattern takes over the child, which is created with new and not deleted here. The id has
    // to be set before that, as with the gradients' stops.
    pattern->AppendChild(child, false, false);
    // 20000 x 20000 pixels took 1.6 GB.
    const QBrush brush = pattern->CreateBrush(CSVGRect(0, 0, 100, 100));
    const QImage tile = brush.textureImage();
    QVERIFY(!tile.isNull());
    QVERIFY(qint64(tile.width()) * tile.height() <= 4096LL * 4096LL);
    QVERIFY(near(brush.transform().m11() * tile.width(), 20000, 10));
    // The content keeps its place in the tile: the upper half is red.
    QCOMPARE(tile.pixelColor(tile.width() / 2, tile.height() / 4), QColor(Qt::red));
    QCOMPARE(tile.pixelColor(tile.width() / 2, tile.height() * 3 / 4).alpha(), 0);
}

// The box is twice as wide as high, so the circle becomes an ellipse with half axes of 100 and 50
// around (110, 60). The brush is a texture of exactly the box's size, placed at the box's corner.
void TestSvgShapes::radialBrushSqueezesCircleIntoBox()
{
    CSVGDocument doc;
    auto gradient = make<CSVGElementRadialGradient>(doc, L"radialGradient");
    gradient->SetAttribute(L"id", L"g", false);
    addStop(doc, gradient.get(), L"0", L"#FF0000");
    addStop(doc, gradient.get(), L"1", L"#0000FF", L"0.5");
    const QBrush brush = gradient->CreateBrush(CSVGRect(10, 10, 200, 100), 0.25f);
    QCOMPARE(brush.style(), Qt::TexturePattern);
    QCOMPARE(brush.textureImage().size(), QSize(200, 100));
    const QImage image = paintBrush(brush, QRectF(10, 10, 200, 100), QSize(220, 120));
    const QColor centre = image.pixelColor(110, 60);
    QVERIFY(centre.red() > 240 && centre.blue() < 15 && centre.alpha() > 250);
    // Outside the circle the last stop, with its own alpha: the factor is ignored.
    const QColor corner = image.pixelColor(11, 11);
    QVERIFY(corner.blue() > 230 && corner.red() < 25);
    QVERIFY(qAbs(corner.alpha() - 127) <= 2);
    // Half way out along x (50 units of 100) the colour is half way.
    const QColor half = image.pixelColor(160, 60);
    QVERIFY(half.red() > 60 && half.blue() > 60);
}

void TestSvgShapes::patternBrushTilesScaledChildren()
{
    CSVGDocument doc;
    auto pattern = make<CSVGElementPattern>(doc, L"pattern");
    pattern->SetAttribute(L"id", L"p", false);
    pattern->SetAttribute(L"width", L"0.5", true);
    pattern->SetAttribute(L"height", L"0.5", true);
    // With these content units the child's sizes are fractions of the painted box too: 0.5 x 1 of
    // 100 x 40 is 50 x 40 units, enough to cover the 50 x 20 tile. The tile itself is half the box
    // in each direction.
    pattern->SetAttribute(L"patternContentUnits", L"objectBoundingBox", true);
    auto* child = new FilledRect(&doc, Qt::red);
    child->SetAttribute(L"width", L"0.5", true);
    child->SetAttribute(L"height", L"1", true);
    pattern->AppendChild(child, false, false);
    const QBrush brush = pattern->CreateBrush(CSVGRect(20, 10, 100, 40));
    QCOMPARE(brush.style(), Qt::TexturePattern);
    QCOMPARE(brush.textureImage().size(), QSize(50, 20));
    const QImage image = paintBrush(brush, QRectF(20, 10, 100, 40), QSize(130, 60));
    // The child (half the tile wide once scaled) fills the tile's whole area.
    for (const QPoint& p : {QPoint(21, 11), QPoint(68, 28), QPoint(71, 31), QPoint(118, 48)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::red));
    QCOMPARE(image.pixelColor(10, 5).alpha(), 0);
}

void TestSvgShapes::patternInUserUnitsKeepsChildSize()
{
    CSVGDocument doc;
    auto pattern = make<CSVGElementPattern>(doc, L"pattern");
    pattern->SetAttribute(L"id", L"p", false);
    pattern->SetAttribute(L"width", L"10.7", true);
    pattern->SetAttribute(L"height", L"10", true);
    auto* child = new FilledRect(&doc, Qt::blue);
    child->SetAttribute(L"width", L"5", true);
    child->SetAttribute(L"height", L"10", true);
    pattern->AppendChild(child, false, false);
    const QBrush brush = pattern->CreateBrush(CSVGRect(0, 0, 40, 10));
    // The tile width of 10.7 is cut to 10 whole pixels. The child keeps its 5 units, so the left
    // half of each tile is blue: x = 2 is blue, x = 7 empty, and x = 12 is again blue in the
    // second tile.
    QCOMPARE(brush.textureImage().size(), QSize(10, 10));
    const QImage image = paintBrush(brush, QRectF(0, 0, 40, 10), QSize(40, 10));
    QCOMPARE(image.pixelColor(2, 5), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(7, 5).alpha(), 0);
    QCOMPARE(image.pixelColor(12, 5), QColor(Qt::blue));
}

void TestSvgShapes::patternFilledWithItselfEndsItsTile()
{
    CSVGDocument doc;
    auto pattern = make<CSVGElementPattern>(doc, L"pattern");
    pattern->SetAttribute(L"id", L"p", false);
    pattern->SetAttribute(L"width", L"10", true);
    pattern->SetAttribute(L"height", L"10", true);
    auto* blue = new FilledRect(&doc, Qt::blue);
    blue->SetAttribute(L"width", L"5", true);
    blue->SetAttribute(L"height", L"10", true);
    pattern->AppendChild(blue, false, false);
    // a child painted with the pattern it belongs to
    CSVGElement* looped = doc.CreateElement(L"rect");
    looped->SetAttribute(L"x", L"5", true);
    looped->SetAttribute(L"width", L"5", true);
    looped->SetAttribute(L"height", L"10", true);
    looped->SetAttribute(L"fill", L"url(#p)", true);
    pattern->AppendChild(looped, false, false);
    const QBrush brush = pattern->CreateBrush(CSVGRect(0, 0, 10, 10));
    QCOMPARE(brush.style(), Qt::TexturePattern);
    QCOMPARE(brush.textureImage().pixelColor(2, 5), QColor(Qt::blue));
}

void TestSvgShapes::unreferencedDefinitionsAreNotWritten()
{
    ReferringDocument doc;
    CSVGElement* defs = doc.CreateElement(L"defs");
    defs->SetAttribute(L"id", L"defs", false);
    doc.GetSvgRoot()->AppendChild(defs, true, false);
    const wchar_t* tags[] = {L"linearGradient", L"radialGradient", L"pattern"};
    for (const wchar_t* tag : tags) {
        for (const QString& suffix : {QStringLiteral("used"), QStringLiteral("unused")}) {
            CSVGElement* element = doc.CreateElement(tag);
            // For each tag one id is registered as referred to and one is not, with the used one
            // appended first. Patterns get no stops, so two stops remain in the output: those of
            // the used linear and the used radial gradient.
            element->SetAttribute(L"id", w(q(tag) + suffix), false);
            if (element->GetType() != SVG_ELEM_PATTERN)
                addStop(doc, element, L"0", L"#FF0000");
            defs->AppendChild(element, true, false);
        }
        doc.Refer(w(q(tag) + QStringLiteral("used")));
    }
    std::wstring out;
    defs->WriteXml(out, 0);
    const QString text = q(out);
    for (const wchar_t* tag : tags) {
        QVERIFY2(text.contains(QStringLiteral("id=\"%1used\"").arg(q(tag))), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("%1unused").arg(q(tag))), qPrintable(text));
    }
    QCOMPARE(text.count(QStringLiteral("<stop")), 2);
    // Written on its own, an unreferenced definition gives nothing.
    std::wstring alone;
    // Child 1 is the first unused definition, the linear gradient. WriteXml returns false for it
    // and leaves the buffer empty, so the rule is enforced by the element itself and not only by
    // its parent.
    QVERIFY(!defs->GetChild(1)->WriteXml(alone, 0));
    QVERIFY(alone.empty());
}

// --- image -----------------------------------------------------------------------------

void TestSvgShapes::decodesLargePicturesScaledDown_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("decoded");
    // The longer side is limited to 2000 and the other follows by the same factor: 3000 x 1500
    // times 2/3 is 2000 x 1000. A picture exactly at the limit or below it keeps its size and is
    // never enlarged.
    QTest::newRow("wide") << QSize(3000, 1500) << QSize(2000, 1000);
    QTest::newRow("tall") << QSize(1500, 3000) << QSize(1000, 2000);
    QTest::newRow("square at limit") << QSize(2000, 2000) << QSize(2000, 2000);
    QTest::newRow("small") << QSize(30, 7) << QSize(30, 7);
}

void TestSvgShapes::decodesLargePicturesScaledDown()
{
    QFETCH(QSize, size);
    QFETCH(QSize, decoded);
    const QByteArray png = pngOf(filledPicture(size.width(), size.height(), Qt::green));
    const QImage image = CSVGElementImage::LoadFromBase64(base64Of(png));
    QCOMPARE(image.size(), decoded);
    QCOMPARE(image.pixelColor(decoded.width() / 2, decoded.height() / 2), QColor(Qt::green));
}

void TestSvgShapes::emptyOrBrokenDataGivesNullPicture()
{
    // Both an empty text and one that decodes to no picture give a null image, not an error, so
    // callers have to check isNull.
    QVERIFY(CSVGElementImage::LoadFromBase64(L"").isNull());
    QVERIFY(CSVGElementImage::LoadFromBase64(L"bm90IGEgcGljdHVyZQ==").isNull());
    // Line-feed entities inside the Base64 text are ignored.
    QString text = QString::fromLatin1(pngOf(filledPicture(3, 2, Qt::blue)).toBase64());
    text.insert(8, QStringLiteral("&#10;"));
    QCOMPARE(CSVGElementImage::LoadFromBase64(w(text)).size(), QSize(3, 2));
}

void TestSvgShapes::refusesPictureOverPixelLimit()
{
    // Must be set before the call. It also works as a check: Qt Test fails the test if the
    // announced warning does not come. The header claims 108 million pixels in a file of a few
    // bytes, so the refusal has to rest on the claimed size, before memory for the pixels is
    // taken.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Image refused")));
    QVERIFY(CSVGElementImage::LoadFromBase64(base64Of(pngClaiming(12000, 9000))).isNull());
}

void TestSvgShapes::dataUriAndPlainBase64GiveSamePicture()
{
    CSVGDocument doc;
    const std::wstring payload = base64Of(pngOf(filledPicture(8, 6, Qt::red)));
    auto plain = make<CSVGElementImage>(doc, L"image");
    auto uri = make<CSVGElementImage>(doc, L"image");
    // One element gets the bare Base64 text through href, the other the same text with the data
    // URI prefix through xlink:href. Both names and both forms have to lead to the same decoded
    // picture. It is opaque throughout, so cropping keeps the full 8 x 6.
    plain->SetAttribute(L"href", payload, true);
    uri->SetAttribute(L"xlink:href", L"data:image/png;base64," + payload, true);
    // The first build traces and crops (dropping the picture); the second
    // decodes the stored reference.
    for (int i = 0; i < 2; ++i) {
        plain->BuildPath();
        uri->BuildPath();
    }
    QVERIFY(!plain->GetImage().isNull());
    QCOMPARE(plain->GetImage(), uri->GetImage());
    QCOMPARE(plain->GetImage().size(), QSize(8, 6));
}

void TestSvgShapes::opaqueOutlineCropsPicture()
{
    CSVGDocument doc;
    auto image = make<CSVGElementImage>(doc, L"image");
    const QByteArray png = pngWithOpaqueRect(200, 100, QRect(10, 20, 100, 50));
    // The element has the picture's pixel size, so units and pixels agree and the crop at (10, 20)
    // can be read off directly.
    image->SetAttribute(L"width", L"200", true);
    image->SetAttribute(L"height", L"100", true);
    image->SetAttribute(L"xlink:href", L"data:image/png;base64," + base64Of(png), true);
    image->BuildPath();

    QCOMPARE(q(image->GetAttribute(L"width")), QStringLiteral("100"));
    QCOMPARE(q(image->GetAttribute(L"height")), QStringLiteral("50"));
    QCOMPARE(image->GetWidth(), 100.0f);
    // The cropped picture starts at its own (0, 0), so the element gains a translation by what was
    // cut off to the left and above. Without it the picture would jump to the origin when cropped.
    QCOMPARE(image->GetTotalTransform(), QTransform::fromTranslate(10, 20));
    // The reference is now plain Base64 of the cropped picture.
    QVERIFY(!q(image->GetHref()).startsWith(QStringLiteral("data:")));
    QCOMPARE(q(image->GetAttribute(L"href")), q(image->GetHref()));
    const QImage cropped = CSVGElementImage::LoadFromBase64(image->GetHref());
    QCOMPARE(cropped.size(), QSize(100, 50));
    QCOMPARE(cropped.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(cropped.pixelColor(99, 49), QColor(Qt::red));
    // "d" holds the outline where it lay in the uncropped picture.
    QVERIFY(image->GetSegmentCount() >= 4);
    const QRectF outline = g_svgUtil.PathDataToPainterPath(image->GetAttribute(L"d")).boundingRect();
    QVERIFY2(near(outline.left(), 10, 1) && near(outline.top(), 20, 1) && near(outline.right(), 110, 1)
                 && near(outline.bottom(), 70, 1),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(outline.left()).arg(outline.top())
                            .arg(outline.right()).arg(outline.bottom())));
    // The picture was dropped with the new "d"; the next build decodes the
    // cropped one and builds the outline, without tracing again.
    QVERIFY(image->GetImage().isNull());
    // Building twice must not crop twice: the size stays 100 x 50 and the translation stays (10,
    // 20) instead of doubling. The stored "d" is what tells the second build that the outline has
    // been traced.
    image->BuildPath();
    QCOMPARE(image->GetImage().size(), QSize(100, 50));
    QCOMPARE(image->GetTotalTransform(), QTransform::fromTranslate(10, 20));
    QVERIFY(near(image->OutlinePath().boundingRect().left(), 10, 1));
    image->UpdateBBox();
    QCOMPARE(image->GetOwnBBox().width, 100.0f);
}

// With no opaque pixel there is nothing to trace, so there is no outline and no crop. The picture
// stays loaded, the reference keeps its prefix, and neither "d" nor a translation appears.
void TestSvgShapes::transparentPictureKeepsItsReference()
{
    CSVGDocument doc;
    auto image = make<CSVGElementImage>(doc, L"image");
    const std::wstring href = L"data:image/png;base64," + base64Of(pngWithOpaqueRect(20, 20, QRect()));
    image->SetAttribute(L"href", href, true);
    image->BuildPath();
    QCOMPARE(q(image->GetHref()), q(href));
    QCOMPARE(image->GetImage().size(), QSize(20, 20));
    QVERIFY(image->GetAttribute(L"d").empty());
    QCOMPARE(image->GetTotalTransform(), QTransform());
}

void TestSvgShapes::outlineDataDropsPictureAndParses()
{
    CSVGDocument doc;
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetImage(filledPicture(4, 4, Qt::red));
    image->SetAttribute(L"d", L"M0 0&#xA;L10 0&#x9;L10 10", true);
    // A new outline makes the held picture invalid, so it is dropped and has to be decoded again
    // from the reference. References are removed from the text before parsing, while the attribute
    // keeps them.
    QVERIFY(image->GetImage().isNull());
    QCOMPARE(image->GetSegmentCount(), 3);
    QCOMPARE(q(image->GetAttribute(L"d")), QStringLiteral("M0 0&#xA;L10 0&#x9;L10 10"));
    image->SetAttribute(L"d", L"M 0 0 Q 10 0 10 10", true);
    image->BuildPath();
    const QPainterPath& outline = image->OutlinePath();
    QCOMPARE(outline.elementCount(), 4);
    QCOMPARE(QPointF(outline.elementAt(1)), QPointF(10, 0));
    QCOMPARE(QPointF(outline.elementAt(2)), QPointF(10, 0));
    QCOMPARE(QPointF(outline.elementAt(3)), QPointF(10, 10));
    // Frozen by a tile rescaling, "d" is stored without parsing once.
    image->SetAttribute(L"width", L"4", true);
    image->SetAttribute(L"height", L"4", true);
    // Scaling makes a tile and freezes the element. The first assignment afterwards stores the
    // text and makes the element live but keeps the two old segments; the second, identical one is
    // parsed and gives three. Code that sets "d" right after scaling must allow for that.
    image->ScaleToSize(8, 8);
    image->SetAttribute(L"d", L"M 0 0 L 1 1 L 2 2", true);
    QCOMPARE(image->GetSegmentCount(), 2);
    image->SetAttribute(L"d", L"M 0 0 L 1 1 L 2 2", true);
    QCOMPARE(image->GetSegmentCount(), 3);
}

// The two names are separate attributes and each keeps its own value for writing, but there is one
// effective reference: the one assigned last, here "second".
void TestSvgShapes::laterReferenceNameWins()
{
    CSVGDocument doc;
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetAttribute(L"xlink:href", L"first", false);
    image->SetAttribute(L"href", L"second", false);
    QCOMPARE(q(image->GetHref()), QStringLiteral("second"));
    QCOMPARE(q(image->GetAttribute(L"xlink:href")), QStringLiteral("first"));
    QCOMPARE(q(image->GetAttribute(L"href")), QStringLiteral("second"));
}

void TestSvgShapes::tileKeepsAspectAndCentres()
{
    CSVGDocument doc;
    const std::wstring href = L"data:image/png;base64," + base64Of(pngOf(filledPicture(100, 100, Qt::red)));
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetAttribute(L"width", L"100", true);
    image->SetAttribute(L"height", L"100", true);
    image->SetAttribute(L"href", href, true);
    // A square of 100 fits into 50 x 200 with the smaller factor 0.5 and becomes 50 x 50, centred
    // with 75 rows above and below. Rows 75 to 124 are therefore red, and 74 and 125 are empty.
    // The reference keeps the original, so a later tile starts from full quality.
    image->ScaleToSize(50, 200);
    QVERIFY(!image->GetAuxFlag());
    QVERIFY(image->OutlinePath().isEmpty());
    const QImage tile = image->GetImage();
    QCOMPARE(tile.size(), QSize(50, 200));
    QCOMPARE(tile.pixelColor(25, 74).alpha(), 0);
    QCOMPARE(tile.pixelColor(25, 75), QColor(Qt::red));
    QCOMPARE(tile.pixelColor(49, 124), QColor(Qt::red));
    QCOMPARE(tile.pixelColor(25, 125).alpha(), 0);
    QCOMPARE(q(image->GetHref()), q(href));

    // Needed because the element is frozen after the first scaling, and a frozen shape ignores
    // another size. The new tile is made from the kept reference and not from the 50 x 200 one.
    image->InvalidatePath();
    image->ScaleToSize(100, 100);
    QCOMPARE(image->GetImage().size(), QSize(100, 100));
    QCOMPARE(image->GetImage().format(), QImage::Format_ARGB32);
    QCOMPARE(image->GetImage().pixelColor(99, 99), QColor(Qt::red));
}

void TestSvgShapes::tileFileReferenceStaysInFolder_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("inside") << "pic.png" << true;
    QTest::newRow("inside subfolder") << "sub/deep.png" << true;
    // Any step upwards is refused, even one that ends inside the folder again; pic.png itself can
    // be loaded by the first row.
    QTest::newRow("dot dot inside") << "sub/../pic.png" << false;
    QTest::newRow("parent") << "../outside.png" << false;
    QTest::newRow("absolute") << "@ABS@" << false;
    QTest::newRow("file url") << "file://@ABS@" << false;
    QTest::newRow("http url") << "http://127.0.0.1:1/pic.png" << false;
    QTest::newRow("missing") << "none.png" << false;
}

void TestSvgShapes::tileFileReferenceStaysInFolder()
{
    QFETCH(QString, reference);
    QFETCH(bool, loaded);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QDir root(temp.path());
    QVERIFY(root.mkpath(QStringLiteral("svg/sub")));
    QVERIFY(filledPicture(10, 10, Qt::red).save(root.filePath(QStringLiteral("svg/pic.png"))));
    QVERIFY(filledPicture(10, 10, Qt::red).save(root.filePath(QStringLiteral("svg/sub/deep.png"))));
    QVERIFY(filledPicture(10, 10, Qt::red).save(root.filePath(QStringLiteral("outside.png"))));
    // The absolute path is only known once the temporary folder exists, so the rows carry a mark
    // that is replaced here. The outside picture really exists and can be read, so in those rows a
    // null picture means a refusal and not a missing file.
    reference.replace(QStringLiteral("@ABS@"), root.filePath(QStringLiteral("outside.png")));

    CSVGDocument doc;
    // The base folder is passed with its closing slash. It has to be set before ScaleToSize, which
    // is where the reference is resolved.
    doc.SetBaseDir(w(root.filePath(QStringLiteral("svg")) + QLatin1Char('/')));
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetAttribute(L"width", L"10", true);
    image->SetAttribute(L"height", L"10", true);
    image->SetAttribute(L"href", w(reference), true);
    image->ScaleToSize(20, 20);
    QCOMPARE(!image->GetImage().isNull(), loaded);
    if (loaded) {
        QCOMPARE(image->GetImage().size(), QSize(20, 20));
        QCOMPARE(image->GetImage().pixelColor(19, 19), QColor(Qt::red));
    }
}

void TestSvgShapes::imageHitUsesRotatedFrame()
{
    CSVGDocument doc;
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetAttribute(L"id", L"img", false);
    image->SetBoundRect(QRectF(0, 0, 100, 50));
    image->SetRotateCenter(QPointF(50, 25));
    std::wstring text = L"keep", id;
    QVERIFY(image->HitTest(2, 2, text, id));
    QCOMPARE(q(id), QStringLiteral("img"));
    QCOMPARE(q(text), QStringLiteral("keep"));
    // The point (2, 2) lies 48 and 23 from the centre. Turned by 45 degrees one of its distances
    // becomes 50.2, just outside the half width of 50 and far outside the half height of 25, so it
    // misses for either direction of turning.
    image->SetRotateAngle(45);
    QVERIFY(!image->HitTest(2, 2, text, id));
    QVERIFY(image->HitTest(50, 25, text, id));
}

void TestSvgShapes::renderToPngClipsPicture()
{
    CSVGDocument doc;
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetImage(filledPicture(10, 10, Qt::red));
    QPainterPath clip;
    clip.addRect(0, 0, 5, 10);
    // Clipping changes both copies of the picture: the one held in memory and the reference, which
    // becomes a newly encoded PNG of the same 10 x 10 size. The test decodes the reference to
    // prove that the clipped pixels are gone from there as well.
    image->RenderToPng(clip);
    QCOMPARE(image->GetImage().pixelColor(2, 5), QColor(Qt::red));
    QCOMPARE(image->GetImage().pixelColor(7, 5).alpha(), 0);
    const QImage stored = CSVGElementImage::LoadFromBase64(image->GetHref());
    QCOMPARE(stored.size(), QSize(10, 10));
    QCOMPARE(stored.pixelColor(2, 5), QColor(Qt::red));
    QCOMPARE(stored.pixelColor(7, 5).alpha(), 0);
    // Without a picture the reference is kept, not replaced by an empty one.
    auto empty = make<CSVGElementImage>(doc, L"image");
    empty->SetAttribute(L"href", L"kept", true);
    empty->RenderToPng(clip);
    QCOMPARE(q(empty->GetHref()), QStringLiteral("kept"));
}

// --- bounded, confined pictures ------------------------------------------------------

void TestSvgShapes::embeddedVectorPictureCannotReadLocalFiles_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("decoded from Base64") << "base64";
    QTest::newRow("built from a data URI") << "build";
    QTest::newRow("tile from a data URI") << "tile";
    QTest::newRow("tile from a file in the design folder") << "file";
}

void TestSvgShapes::embeddedVectorPictureCannotReadLocalFiles()
{
    QFETCH(QString, route);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString secret = QDir(temp.path()).filePath(QStringLiteral("secret.png"));
    QVERIFY(filledPicture(10, 10, Qt::red).save(secret));
    const QByteArray svg = svgShowingFile(secret);
    // Qt's own SVG reader follows the reference: what the element must not use.
    const QImage shown = QImage::fromData(svg, "svg");
    // Without an SVG image plugin in Qt the control picture is null and the test would pass
    // without proving anything, so it is skipped. The red pixel checked next shows that the
    // referenced file exists and can be read through such a picture.
    if (shown.isNull())
        QSKIP("No SVG image reader here");
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));

    CSVGDocument doc;
    const std::wstring data = L"data:image/svg+xml;base64," + base64Of(svg);
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetAttribute(L"width", L"10", true);
    image->SetAttribute(L"height", L"10", true);
    if (route == QLatin1String("base64")) {
        // The static decoder needs no element, so this route ends here. The others go through an
        // element and share the check at the end.
        QVERIFY(CSVGElementImage::LoadFromBase64(base64Of(svg)).isNull());
        return;
    }
    if (route == QLatin1String("build")) {
        image->SetAttribute(L"xlink:href", data, true);
        image->BuildPath();
    } else if (route == QLatin1String("tile")) {
        image->SetAttribute(L"href", data, true);
        image->ScaleToSize(20, 20);
    } else {
        QDir folder(temp.path());
        QVERIFY(folder.mkpath(QStringLiteral("design")));
        // SVG content under a .png name: the file lies in the allowed folder and its name is
        // acceptable, so only a look at the content itself can lead to the null picture.
        QFile file(folder.filePath(QStringLiteral("design/picture.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svg);
        file.close();
        doc.SetBaseDir(w(folder.filePath(QStringLiteral("design")) + QLatin1Char('/')));
        image->SetAttribute(L"href", L"picture.png", true);
        image->ScaleToSize(20, 20);
    }
    QVERIFY(image->GetImage().isNull());
}

void TestSvgShapes::tracesAlongPixelEdges_data()
{
    QTest::addColumn<QList<QRect>>("opaque");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");
    // The sample points lie 0.2 beside an edge. An outline through pixel centres would start at
    // 10.5 and miss (10.2, 20.2); one that is too wide would contain (110.2, 50). The point in the
    // last row lies in the empty quarter beside the two squares, so their shared corner must not
    // join them into one block.
    QTest::newRow("block") << QList<QRect>{QRect(10, 20, 100, 50)} << QRectF(10, 20, 100, 50) << QPointF(10.2, 20.2)
                           << QPointF(110.2, 50);
    QTest::newRow("one-pixel line across") << QList<QRect>{QRect(5, 5, 30, 1)} << QRectF(5, 5, 30, 1)
                                           << QPointF(20, 5.5) << QPointF(20, 6.2);
    QTest::newRow("one-pixel line down") << QList<QRect>{QRect(7, 2, 1, 40)} << QRectF(7, 2, 1, 40)
                                         << QPointF(7.5, 20) << QPointF(8.2, 20);
    QTest::newRow("single pixel") << QList<QRect>{QRect(3, 4, 1, 1)} << QRectF(3, 4, 1, 1) << QPointF(3.5, 4.5)
                                  << QPointF(4.2, 4.5);
    QTest::newRow("frame with a hole") << QList<QRect>{QRect(0, 0, 20, 5), QRect(0, 15, 20, 5), QRect(0, 5, 5, 10),
                                                       QRect(15, 5, 5, 10)}
                                       << QRectF(0, 0, 20, 20) << QPointF(2, 10) << QPointF(10, 10);
    QTest::newRow("two touching corners") << QList<QRect>{QRect(10, 10, 5, 5), QRect(15, 15, 5, 5)}
                                          << QRectF(10, 10, 10, 10) << QPointF(17, 17) << QPointF(17, 12);
}

void TestSvgShapes::tracesAlongPixelEdges()
{
    QFETCH(QList<QRect>, opaque);
    QFETCH(QRectF, bounds);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);
    QImage picture(140, 90, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (const QRect& rect : opaque) {
        // QRect's bottom and right are the last row and column inside the rectangle, hence the
        // inclusive loops.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                picture.setPixelColor(x, y, Qt::red);
        }
    }
    // Through pixel centres a 100 x 50 block came out as 99 x 49 and a
    // one-pixel line had no area.
    QPainterPath outline = tracedOutline(picture);
    // A hole is a second closed line within the outer one. With the odd-even rule its inside
    // counts as outside whichever way the line runs, so (10, 10) in the frame's hole is not
    // contained.
    outline.setFillRule(Qt::OddEvenFill);
    QCOMPARE(outline.boundingRect(), bounds);
    QVERIFY(outline.contains(inside));
    QVERIFY(!outline.contains(outside));
    double area = 0;
    for (const QPolygonF& polygon : outline.toSubpathPolygons()) {
        double twice = 0;
        // Sums the cross products of neighbouring points, which gives twice the signed area of a
        // closed polygon. The sign depends on the direction of the line, so each subpath's area is
        // taken as positive and a hole is added instead of subtracted.
        for (int i = 0; i + 1 < polygon.size(); ++i)
            twice += polygon[i].x() * polygon[i + 1].y() - polygon[i + 1].x() * polygon[i].y();
        area += std::fabs(twice) / 2;
    }
    double pixels = 0;
    for (const QRect& rect : opaque)
        pixels += rect.width() * rect.height();
    const bool hasHole = QTest::currentDataTag() == QByteArray("frame with a hole");
    // The frame has 300 opaque pixels: two bars of 20 x 5 and two of 5 x 10. The sum is the outer
    // 20 x 20 = 400 plus the hole's 10 x 10 = 100, so 500, which is 300 plus twice the hole.
    QCOMPARE(area, hasHole ? pixels + 2 * 100 : pixels);
}

void TestSvgShapes::scalingPictureBeyondCapKeepsIt()
{
    CSVGDocument doc;
    auto image = make<CSVGElementImage>(doc, L"image");
    image->SetAttribute(L"width", L"100", true);
    image->SetAttribute(L"height", L"100", true);
    image->SetAttribute(L"href", L"data:image/png;base64," + base64Of(pngOf(filledPicture(100, 100, Qt::red))), true);
    // 20000 x 20000 pixels took 1.6 GB.
    image->ScaleToSize(20000, 20000);
    // A tile over the limit is not painted coarser, as a pattern's is; the element shows the
    // decoded picture in its own size of 100 x 100.
    QCOMPARE(image->GetImage().size(), QSize(100, 100));
}

// The test class carries Q_OBJECT and is defined in this source and not in a header, so the
// generated moc code has to be included at the very end, after the class.
FERROW_TEST_MAIN(TestSvgShapes)
#include "tst_svgshapes.moc"
