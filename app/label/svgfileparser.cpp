/*
 * Turns SVG text into a flat list of drawable elements by streaming through the XML, without
 * building a tree. parseFile bounds and checks the bytes and hands the text to parseData, which
 * gives it to a short-lived Walk. When the text may hold a use element, run first pre-scans it and
 * decodes the pictures inside defs, so that a use can come before its picture; the main walk then
 * dispatches start and end tags. Shapes and pictures are mapped through the open groups'
 * transforms and reach the result through append. Segment and pixel counters live in the Walk and
 * are not reset, so a Walk serves a single run.
 */
#include "svgfileparser.h"

#include "labellimits.h"
#include "labellog.h"
#include "svgfileparser_p.h"
#include "svgpathdataparser.h"
#include <QFile>
#include <QXmlStreamReader>

namespace {

using ParsedElement = SvgFileParser::ParsedElement;
using SvgText::number;

// An entry of both the defs picture table and the pattern table. For a defs picture the rectangle
// starts at 0,0 and its size is the default for a use; for a pattern it is the pattern's own x, y,
// width and height.
struct DefImage
{
    QImage image;
    QRectF rect;
};

// A missing attribute gives an empty string, just like one written empty, and callers treat the
// two alike. The name is compared with its prefix, whereas element names are compared without
// theirs.
QString attribute(const QXmlStreamAttributes& attrs, QLatin1String name)
{
    return attrs.value(name).toString();
}

// When an element carries both spellings, a non-empty xlink:href wins over the plain href.
QString href(const QXmlStreamAttributes& attrs)
{
    QString ref = attribute(attrs, QLatin1String("xlink:href"));
    if (ref.isEmpty())
        ref = attribute(attrs, QLatin1String("href"));
    return ref;
}

// The size attribute when greater than 0, else the fallback.
double sizeOr(const QXmlStreamAttributes& attrs, QLatin1String name, double fallback)
{
    const double v = number(attribute(attrs, name));
    // The comparison is also false for NaN, so that too ends in the fallback: a width of -5 on a
    // picture 40 pixels wide gives 40.
    return v > 0 ? v : fallback;
}

// Looks at every element, curve control points included. A path without elements passes, so
// callers that need an outline must test for that themselves.
bool finitePath(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

// Width and height are tested on their own because finite edges are not enough: edges at -1e308
// and 1e308 give an infinite width.
bool finiteRect(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// One parseData call: the tables, the group stack and the flags.
class Walk
{
public:
    explicit Walk(const QString& data) : m_data(data) {}

    SvgFileParser::ParseResult run();

private:
    static bool withinBounds(int depth, int elements, QString* refusal);
    bool preScan(QString* refusal);
    void startElement(const QXmlStreamReader& reader);
    void endElement(const QStringRef& name);
    void image(const QXmlStreamAttributes& attrs);
    void use(const QXmlStreamAttributes& attrs);
    void path(const QXmlStreamAttributes& attrs);
    void basicShape(const QStringRef& name, const QXmlStreamAttributes& attrs);
    void placePicture(const QImage& picture, const QRectF& rect);
    void resolveFill(const QString& fillText, ParsedElement& element, bool logPattern);
    void append(ParsedElement& element);
    QImage decodeImage(const QString& ref);
    // The picture, or a null one once the text's pictures pass their bound.
    QImage withinPictureBudget(const QImage& picture);
    QTransform current() const { return m_groupTransforms.isEmpty() ? QTransform() : m_groupTransforms.last(); }

    // Only a reference is kept, so the caller's string must outlive the Walk; parseData ensures
    // this by running the Walk before it returns.
    const QString& m_data;
    SvgFileParser::ParseResult m_result;
    // Pictures a use can name, keyed by id without the leading "#". Only images inside defs get
    // here.
    QHash<QString, DefImage> m_defImages;
    // Filled by the main walk alone, not by the pre-scan, so a shape finds a pattern only when the
    // pattern's image came earlier in the text.
    QHash<QString, DefImage> m_patterns;
    // Pictures the pre-scan decoded, by the ordinal of their "image" tag.
    QHash<int, QImage> m_preDecoded;
    // Ordinal of the next image tag in the main walk. It must count the same tags in the same
    // order as preScan does, or m_preDecoded hands out the wrong pictures.
    int m_imageOrdinal = 0;
    // Pixels of the pictures accepted so far, over the pre-scan and the walk together.
    qint64 m_picturePixels = 0;
    // Each entry is the product of all open groups, innermost first.
    QVector<QTransform> m_groupTransforms;
    // Kept as text, not as a colour, because it may name a pattern, which is looked up anew for
    // each shape that falls back on it.
    QString m_rootFill;
    QString m_rootStroke;
    bool m_inDefs = false;
    // Empty outside a pattern; image uses this emptiness as its test for whether it stands inside
    // one.
    QString m_patternId;
    QRectF m_patternRect;
    bool m_gatheringStyle = false;
    QString m_styleText;
    QList<SvgFileParser::StyleRule> m_styleRules;
    // Running total over all shapes, so that many small paths meet the same limit as one large
    // one.
    int m_segments = 0;
    // Once set, the loop in run stops before the next token and the whole document is refused.
    bool m_overSegments = false;
};

// Both limits are inclusive: a count equal to the limit passes. The root has depth 1, so a path in
// a group in the root has depth 3 and is the third element. On refusal the message is written for
// the caller to return; otherwise refusal is left untouched.
bool Walk::withinBounds(int depth, int elements, QString* refusal)
{
    if (depth > kMaxLabelSvgNesting) {
        qCWarning(lcLabel) << "[SVG-Parser] refused: elements nested deeper than" << kMaxLabelSvgNesting << "levels";
        *refusal = QStringLiteral("SVG elements are nested deeper than %1 levels").arg(kMaxLabelSvgNesting);
        return false;
    }
    if (elements > kMaxLabelSvgElements) {
        qCWarning(lcLabel) << "[SVG-Parser] refused: more than" << kMaxLabelSvgElements << "elements";
        *refusal = QStringLiteral("SVG has more than %1 elements").arg(kMaxLabelSvgElements);
        return false;
    }
    return true;
}

// Returns false only when a bound is passed. An XML error merely ends the loop with true, because
// the main walk meets the same error and reports it.
bool Walk::preScan(QString* refusal)
{
    QXmlStreamReader reader(m_data);
    bool inDefs = false;
    int depth = 0;
    int elements = 0;
    int ordinal = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (reader.name() == QLatin1String("defs"))
                inDefs = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!withinBounds(++depth, ++elements, refusal))
            return false;
        const QStringRef name = reader.name();
        if (name == QLatin1String("defs")) {
            inDefs = true;
        } else if (name == QLatin1String("image")) {
            // Counted before the defs test so that images outside defs take a number too, as they
            // do in decodeImage. With one image before defs and one inside, the inner one has
            // ordinal 1 in both passes.
            const int thisOrdinal = ordinal++;
            if (!inDefs)
                continue;
            const QXmlStreamAttributes attrs = reader.attributes();
            const QImage picture = withinPictureBudget(SvgFileParser::decodeDataUriImage(href(attrs)));
            // A null picture is stored as well, so the walk does not try again to decode one that
            // failed or passed the pixel bound.
            m_preDecoded.insert(thisOrdinal, picture);
            if (picture.isNull())
                continue;
            const QRectF rect(0, 0, sizeOr(attrs, QLatin1String("width"), picture.width()),
                              sizeOr(attrs, QLatin1String("height"), picture.height()));
            m_defImages.insert(attribute(attrs, QLatin1String("id")), {picture, rect});
            qCDebug(lcLabel, "[SVG-Parser] Pre-scan defs image: size=%dx%d", picture.width(), picture.height());
        }
    }
    qCDebug(lcLabel, "[SVG-Parser] Pre-scan done: defImages count=%d", int(m_defImages.size()));
    return true;
}

SvgFileParser::ParseResult Walk::run()
{
    qCDebug(lcLabel, "[SVG-Parser] parseData enter, data length=%d", int(m_data.size()));
    // Tested before anything scans the text, so the search for "<use" and both XML passes work on
    // a bounded length.
    if (m_data.size() > kMaxLabelSvgTextLength) {
        qCWarning(lcLabel) << "[SVG-Parser] refused: text longer than" << kMaxLabelSvgTextLength << "characters";
        m_result.errorMessage = QStringLiteral("SVG text is longer than %1 characters").arg(kMaxLabelSvgTextLength);
        return m_result;
    }
    QString refusal;
    // The pre-scan serves uses of pictures defined later. A "use" element
    // is written "<use" or "<prefix:use": a text without either has none,
    // and its bounds are checked by the walk.
    const bool mayUse = m_data.contains(QLatin1String("<use")) || m_data.contains(QLatin1String(":use"));
    if (mayUse && !preScan(&refusal)) {
        m_result.errorMessage = refusal;
        return m_result;
    }
    m_inDefs = false;
    QXmlStreamReader reader(m_data);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd() && !m_overSegments) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!withinBounds(++depth, ++elements, &refusal)) {
                // A fresh result is returned instead of m_result, so a refused document delivers
                // none of the elements gathered before the limit was met.
                SvgFileParser::ParseResult refused;
                refused.errorMessage = refusal;
                return refused;
            }
            startElement(reader);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            endElement(reader.name());
            break;
        case QXmlStreamReader::Characters:
            // The text of a style element can arrive in several pieces, for example around a
            // comment or a CDATA section, so it is collected here and parsed at the end tag.
            if (m_gatheringStyle)
                m_styleText += reader.text();
            break;
        default:
            break;
        }
    }
    if (m_overSegments) {
        qCWarning(lcLabel) << "[SVG-Parser] refused: more than" << kMaxLabelSvgPathSegments << "path segments";
        SvgFileParser::ParseResult refused;
        refused.errorMessage = QStringLiteral("SVG has more than %1 path segments").arg(kMaxLabelSvgPathSegments);
        return refused;
    }
    // Unlike a refusal, an XML error keeps the elements read before it. A file cut off after three
    // good shapes gives success true with three elements and also an error message, so callers
    // should not take a message alone as failure.
    if (reader.hasError()) {
        m_result.errorMessage = QStringLiteral("XML parse error: ") + reader.errorString();
        qCWarning(lcLabel) << "[SVG-Parser] XML error at line" << reader.lineNumber();
    }
    m_result.success = !m_result.elements.isEmpty();
    const QRectF& box = m_result.viewBox;
    qCDebug(lcLabel, "[SVG-Parser] parseData done: elements=%d ok=%d viewBox=[%.1f,%.1f %.1fx%.1f]",
            int(m_result.elements.size()), int(m_result.success), box.x(), box.y(), box.width(), box.height());
    return m_result;
}

void Walk::startElement(const QXmlStreamReader& reader)
{
    const QStringRef name = reader.name();
    const QXmlStreamAttributes attrs = reader.attributes();
    if (name == QLatin1String("svg")) {
        const QString viewBox = attribute(attrs, QLatin1String("viewBox"));
        if (!viewBox.isEmpty()) {
            const QStringList pieces = SvgText::splitList(viewBox);
            if (pieces.size() == 4)
                m_result.viewBox = QRectF(number(pieces[0]), number(pieces[1]), number(pieces[2]), number(pieces[3]));
        }
        // A QRectF is null when its width and height are both 0, so a missing viewBox, one without
        // exactly four numbers and one of size 0 by 0 all fall back to the width and height
        // attributes. If these are not both above 0, the view box stays null.
        if (m_result.viewBox.isNull()) {
            const double w = number(attribute(attrs, QLatin1String("width")));
            const double h = number(attribute(attrs, QLatin1String("height")));
            if (w > 0 && h > 0)
                m_result.viewBox = QRectF(0, 0, w, h);
        }
        const QString fill = attribute(attrs, QLatin1String("fill"));
        if (!fill.isEmpty())
            m_rootFill = fill;
        const QString stroke = attribute(attrs, QLatin1String("stroke"));
        if (!stroke.isEmpty())
            m_rootStroke = stroke;
    } else if (name == QLatin1String("defs")) {
        m_inDefs = true;
        qCDebug(lcLabel, "[SVG-Parser] <defs> start");
    } else if (name == QLatin1String("g")) {
        const QString transform = attribute(attrs, QLatin1String("transform"));
        const QTransform own = transform.isEmpty() ? QTransform() : SvgFileParser::parseTransform(transform);
        // An entry is pushed even for a group without a transform, so that each end tag has one to
        // remove. Qt applies the left factor first, so the group's own transform acts before the
        // outer ones: with scale(2) inside translate(10,0), the point 1,0 becomes 2,0 and then
        // 12,0.
        m_groupTransforms.append(own * current());
    } else if (name == QLatin1String("style")) {
        m_gatheringStyle = true;
        m_styleText.clear();
    } else if (name == QLatin1String("pattern")) {
        m_patternId = attribute(attrs, QLatin1String("id"));
        m_patternRect = QRectF(number(attribute(attrs, QLatin1String("x"))), number(attribute(attrs, QLatin1String("y"))),
                               number(attribute(attrs, QLatin1String("width"))), number(attribute(attrs, QLatin1String("height"))));
    } else if (name == QLatin1String("image")) {
        image(attrs);
    } else if (name == QLatin1String("use")) {
        use(attrs);
    } else if (m_inDefs) {
        // This test comes after the branches for groups, styles, patterns and pictures because
        // those must be followed inside defs as well; only the outlines of shapes are passed over
        // there.
        return;
    } else if (name == QLatin1String("path")) {
        path(attrs);
    } else if (name == QLatin1String("rect") || name == QLatin1String("ellipse") || name == QLatin1String("circle")
               || name == QLatin1String("line") || name == QLatin1String("polygon") || name == QLatin1String("polyline")) {
        basicShape(name, attrs);
    }
}

void Walk::endElement(const QStringRef& name)
{
    if (name == QLatin1String("pattern")) {
        // From here on images are ordinary ones again, filed under defs or placed directly.
        m_patternId.clear();
    } else if (name == QLatin1String("defs")) {
        m_inDefs = false;
    } else if (name == QLatin1String("g")) {
        if (!m_groupTransforms.isEmpty())
            m_groupTransforms.removeLast();
    } else if (name == QLatin1String("style")) {
        m_gatheringStyle = false;
        if (!m_styleText.isEmpty())
            m_styleRules += SvgFileParser::parseCssRules(m_styleText);
        m_styleText.clear();
    }
}

// Must be called exactly once for each image tag, as each call takes the next ordinal. Pictures
// known from the pre-scan are returned as they are and not charged to the pixel budget a second
// time.
QImage Walk::decodeImage(const QString& ref)
{
    const int ordinal = m_imageOrdinal++;
    const auto cached = m_preDecoded.constFind(ordinal);
    if (cached != m_preDecoded.constEnd())
        return cached.value();
    return withinPictureBudget(SvgFileParser::decodeDataUriImage(ref));
}

// Only accepted pictures are charged. With a bound of 100, pictures of 60, 50 and 40 pixels give
// accepted, skipped, accepted, as the last brings the sum to exactly 100. After a pre-scan the
// defs pictures have been charged first, even those that stand late in the text.
QImage Walk::withinPictureBudget(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    // Widened before the multiplication, since 50000 by 50000 is 2.5 billion and does not fit a
    // 32-bit int.
    const qint64 pixels = qint64(picture.width()) * picture.height();
    if (m_picturePixels + pixels > kMaxLabelSvgPicturePixels) {
        qCWarning(lcLabel) << "[SVG-Parser] picture skipped: the text's pictures pass" << kMaxLabelSvgPicturePixels << "pixels";
        return QImage();
    }
    m_picturePixels += pixels;
    return picture;
}

void Walk::image(const QXmlStreamAttributes& attrs)
{
    const QString ref = href(attrs);
    qCDebug(lcLabel, "[SVG-Parser] <image> href_len=%d inDefs=%d inPattern=%d", int(ref.size()), int(m_inDefs),
            int(!m_patternId.isEmpty()));
    // Decoding comes before any early return so that the ordinal advances for failed pictures too.
    const QImage picture = decodeImage(ref);
    if (picture.isNull()) {
        qCDebug(lcLabel, "[SVG-Parser] <image> FAILED to decode data URI (len=%d)", int(ref.size()));
        return;
    }
    // Tested before defs because a pattern may itself stand inside defs, and its picture belongs
    // to the pattern table. A second image in the same pattern replaces the first.
    if (!m_patternId.isEmpty()) {
        m_patterns.insert(m_patternId, {picture, m_patternRect});
        qCDebug(lcLabel) << "[SVG-Parser] Extracted pattern image: size:" << picture.width() << "x" << picture.height()
                         << "rect:" << m_patternRect;
        return;
    }
    if (m_inDefs) {
        const QRectF rect(0, 0, sizeOr(attrs, QLatin1String("width"), picture.width()),
                          sizeOr(attrs, QLatin1String("height"), picture.height()));
        m_defImages.insert(attribute(attrs, QLatin1String("id")), {picture, rect});
        qCDebug(lcLabel, "[SVG-Parser] Extracted defs image: size=%dx%d", picture.width(), picture.height());
        return;
    }
    const QRectF rect(number(attribute(attrs, QLatin1String("x"))), number(attribute(attrs, QLatin1String("y"))),
                      sizeOr(attrs, QLatin1String("width"), picture.width()),
                      sizeOr(attrs, QLatin1String("height"), picture.height()));
    placePicture(picture, rect);
}

// Resolves only references to pictures inside defs; a use of a shape or group finds no entry and
// draws nothing. Repeated uses share the decoded picture and cost no further pixel budget.
void Walk::use(const QXmlStreamAttributes& attrs)
{
    const QString ref = href(attrs);
    qCDebug(lcLabel, "[SVG-Parser] <use> href_len=%d", int(ref.size()));
    if (!ref.startsWith(QLatin1Char('#')))
        return;
    const auto def = m_defImages.constFind(ref.mid(1));
    if (def == m_defImages.constEnd()) {
        qCDebug(lcLabel, "[SVG-Parser] <use> ref NOT found in defImages (count=%d)", int(m_defImages.size()));
        return;
    }
    // Position comes from the use element alone; a missing or non-positive size falls back to that
    // of the definition.
    const QRectF rect(number(attribute(attrs, QLatin1String("x"))), number(attribute(attrs, QLatin1String("y"))),
                      sizeOr(attrs, QLatin1String("width"), def->rect.width()),
                      sizeOr(attrs, QLatin1String("height"), def->rect.height()));
    placePicture(def->image, rect);
    if (!m_result.elements.isEmpty() && m_result.elements.last().isImage) {
        const QRectF& placed = m_result.elements.last().imageRect;
        qCDebug(lcLabel, "[SVG-Parser] <use> resolved to image: rect=[%.1f,%.1f %.1fx%.1f]", placed.x(), placed.y(),
                placed.width(), placed.height());
    }
}

// The element gets two geometries: imageRect is the upright bounding box after the transforms,
// while path keeps the true outline. Under a rotation by 45 degrees a 10 by 10 picture has a box
// about 14.1 wide, but its path is still the tilted square.
void Walk::placePicture(const QImage& picture, const QRectF& rect)
{
    ParsedElement element;
    element.isImage = true;
    element.image = picture;
    const QTransform t = current();
    element.imageRect = t.mapRect(rect);
    QPainterPath outline;
    outline.addRect(rect);
    element.path = t.map(outline);
    // Tested here because append looks only at the path, and an empty path or one with finite
    // corners can go with an infinite rectangle.
    if (!finiteRect(element.imageRect))
        return;
    append(element);
}

// Sets either the pattern fields or the fill colour, never both. When the named pattern is
// unknown, neither is set and the element keeps its invalid colour, which means no fill.
// logPattern affects only the log.
void Walk::resolveFill(const QString& fillText, ParsedElement& element, bool logPattern)
{
    if (fillText.startsWith(QLatin1String("url(#")) && fillText.endsWith(QLatin1Char(')'))) {
        // Cuts off the five characters of "url(#" and the closing bracket: "url(#p1)" has 8
        // characters, so mid(5, 2) gives "p1".
        const QString id = fillText.mid(5, fillText.size() - 6);
        const auto pattern = m_patterns.constFind(id);
        if (pattern != m_patterns.constEnd()) {
            element.patternImage = pattern->image;
            element.patternRect = pattern->rect;
            element.hasPatternFill = true;
            if (logPattern)
                qCDebug(lcLabel) << "[SVG-Parser] Element uses pattern fill";
        } else if (logPattern) {
            qCWarning(lcLabel) << "[SVG-Parser] Pattern not found";
        }
        return;
    }
    element.fillColor = SvgFileParser::parseColor(fillText);
}

void Walk::path(const QXmlStreamAttributes& attrs)
{
    ParsedElement element;
    // The parser gets only what is left of the document's allowance: with 30 of 100 segments used,
    // it may read 70. The remainder cannot be negative here for basic shapes, which raise
    // m_overSegments and stop the loop once they pass the limit.
    SvgPathDataParser reader(attribute(attrs, QLatin1String("d")), kMaxLabelSvgPathSegments - m_segments);
    element.path = reader.parse();
    m_segments += reader.segments();
    // The partial path is dropped, as run refuses the whole document.
    if (reader.overBudget()) {
        m_overSegments = true;
        return;
    }
    QString fill = attribute(attrs, QLatin1String("fill"));
    if (fill.isEmpty())
        fill = m_rootFill;
    // SVG's initial fill is black, so a shape with no fill given anywhere is still painted; a
    // stroke has no such default.
    if (fill.isEmpty())
        fill = QStringLiteral("black");
    resolveFill(fill, element, true);
    QString stroke = attribute(attrs, QLatin1String("stroke"));
    if (stroke.isEmpty())
        stroke = m_rootStroke;
    element.strokeColor = SvgFileParser::parseColor(stroke);
    const QString width = attribute(attrs, QLatin1String("stroke-width"));
    element.strokeWidth = width.isEmpty() ? 1.0 : number(width);
    element.penStyle = SvgFileParser::penStyleFromDashArray(attribute(attrs, QLatin1String("stroke-dasharray")));
    element.fillRule = attribute(attrs, QLatin1String("fill-rule"));
    element.path = current().map(element.path);
    append(element);
}

// Builds the outline in the shape's own coordinates, charges it to the segment count, resolves the
// paint and maps the outline through the open groups last. The final else branch takes both
// polygon and polyline.
void Walk::basicShape(const QStringRef& name, const QXmlStreamAttributes& attrs)
{
    auto num = [&](const char* key) { return number(attribute(attrs, QLatin1String(key))); };
    QPainterPath outline;
    if (name == QLatin1String("rect")) {
        double rx = num("rx"), ry = num("ry");
        const QRectF rect(num("x"), num("y"), num("width"), num("height"));
        if (rx > 0 || ry > 0) {
            // A corner radius that is missing or not above 0 takes the value of the other one:
            // rx="4" alone rounds the corners by 4 both ways.
            if (!(rx > 0))
                rx = ry;
            if (!(ry > 0))
                ry = rx;
            outline.addRoundedRect(rect, rx, ry, Qt::AbsoluteSize);
        } else {
            outline.addRect(rect);
        }
        m_segments += 5;
    } else if (name == QLatin1String("ellipse") || name == QLatin1String("circle")) {
        double rx = num("rx"), ry = num("ry");
        if (name == QLatin1String("circle"))
            rx = ry = num("r");
        // Qt wants the bounding box, not centre and radii: cx 10 with rx 4 gives a left edge of 6
        // and a width of 8.
        outline.addEllipse(QRectF(num("cx") - rx, num("cy") - ry, 2 * rx, 2 * ry));
        m_segments += 5;
    } else if (name == QLatin1String("line")) {
        outline.moveTo(num("x1"), num("y1"));
        outline.lineTo(num("x2"), num("y2"));
        m_segments += 2;
    } else {
        const QStringList pieces = SvgText::splitList(attribute(attrs, QLatin1String("points")));
        // Charged and tested before the points are converted, so an overlong list is refused
        // without building its outline.
        m_segments += pieces.size() / 2;
        if (m_segments > kMaxLabelSvgPathSegments) {
            m_overSegments = true;
            return;
        }
        // Takes numbers in pairs and ignores an odd one at the end: five numbers give two points,
        // from indexes 0 to 3.
        for (int i = 0; i + 1 < pieces.size(); i += 2) {
            const QPointF p(number(pieces[i]), number(pieces[i + 1]));
            if (i == 0)
                outline.moveTo(p);
            else
                outline.lineTo(p);
        }
        if (name == QLatin1String("polygon"))
            outline.closeSubpath();
    }
    // Covers the shapes with a fixed charge; a point list over the limit has already returned
    // above.
    if (m_segments > kMaxLabelSvgPathSegments) {
        m_overSegments = true;
        return;
    }
    const QHash<QString, QString> style = SvgFileParser::parseStyleDeclarations(attribute(attrs, QLatin1String("style")));
    auto paint = [&](const char* key) {
        const QString value = attribute(attrs, QLatin1String(key));
        return value.isEmpty() ? style.value(QLatin1String(key)) : value;
    };
    ParsedElement element;
    QString fill = paint("fill");
    if (fill.isEmpty())
        fill = m_rootFill;
    if (fill.isEmpty())
        fill = QStringLiteral("black");
    resolveFill(fill, element, false);
    QString stroke = paint("stroke");
    if (stroke.isEmpty())
        stroke = m_rootStroke;
    element.strokeColor = SvgFileParser::parseColor(stroke);
    const QString width = paint("stroke-width");
    element.strokeWidth = width.isEmpty() ? 1.0 : number(width);
    element.penStyle = SvgFileParser::penStyleFromDashArray(paint("stroke-dasharray"));
    element.path = current().map(outline);
    append(element);
}

// The single way into the result list for shapes and pictures alike, so the check on coordinates
// applies to all of them. It expects the path to be in its final, transformed coordinates.
void Walk::append(ParsedElement& element)
{
    // Transforms and numbers near the double range can overflow: such an
    // element has no outline to draw.
    if (!finitePath(element.path)) {
        qCDebug(lcLabel) << "[SVG-Parser] element dropped: coordinates beyond range";
        return;
    }
    m_result.elements.append(element);
}

}

SvgFileParser::ParseResult SvgFileParser::parseFile(const QString& path)
{
    ParseResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.errorMessage = QStringLiteral("Cannot open file: ") + path + QStringLiteral(" (") + file.errorString()
                              + QStringLiteral(")");
        return result;
    }
    qCDebug(lcLabel) << "[SVG-Parser] QFile size=" << file.size();
    // A cheap refusal before any memory is taken for the contents. The message below spells the
    // limit out in words, so it has to change together with the constant.
    if (file.size() > kMaxLabelSvgFileBytes) {
        qCWarning(lcLabel) << "[SVG-Parser] refused: file larger than" << kMaxLabelSvgFileBytes << "bytes";
        result.errorMessage = QStringLiteral("File is larger than 64 MiB");
        return result;
    }
    // A file that grows while it is read is still read only up to the bound.
    const QByteArray bytes = file.read(kMaxLabelSvgFileBytes + 1);
    file.close();
    if (bytes.size() > kMaxLabelSvgFileBytes) {
        qCWarning(lcLabel) << "[SVG-Parser] refused: file larger than" << kMaxLabelSvgFileBytes << "bytes";
        result.errorMessage = QStringLiteral("File is larger than 64 MiB");
        return result;
    }
    qCDebug(lcLabel) << "[SVG-Parser] readFile size=" << bytes.size();
    if (bytes.size() >= 4) {
        // The cast matters because char may be signed: 0x89 would then read as -119 and never
        // equal 137.
        const auto byte = [&](int i) { return quint8(bytes.at(i)); };
        if (byte(0) == 0x89 && byte(1) == 0x50 && byte(2) == 0x4E && byte(3) == 0x47) {
            qCWarning(lcLabel) << "[SVG-Parser] File is PNG image, not SVG";
            result.errorMessage = QStringLiteral("File is a PNG image, not SVG");
            return result;
        }
        if (byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF) {
            qCWarning(lcLabel) << "[SVG-Parser] File is JPEG image, not SVG";
            result.errorMessage = QStringLiteral("File is a JPEG image, not SVG");
            return result;
        }
        if (byte(0) == 0x1F && byte(1) == 0x8B) {
            qCWarning(lcLabel) << "[SVG-Parser] File is gzip compressed (SVGZ), not supported";
            result.errorMessage = QStringLiteral("SVGZ (compressed SVG) is not supported. Please save as uncompressed .svg");
            return result;
        }
    }
    // The bytes are taken as UTF-8 whatever encoding the XML declaration names.
    const QString text = QString::fromUtf8(bytes);
    qCDebug(lcLabel) << "[SVG-Parser] data length=" << text.size();
    return parseData(text);
}

SvgFileParser::ParseResult SvgFileParser::parseData(const QString& data)
{
    Walk walk(data);
    return walk.run();
}

// Pictures contribute their outlines too. addPath copies the elements but not the fill rule, so
// the result keeps the odd-even rule of a new path, and areas where two shapes overlap become
// holes if it is filled as it is. An empty list gives an empty path.
QPainterPath uniteParsedPaths(const QList<SvgFileParser::ParsedElement>& elements)
{
    QPainterPath united;
    for (const SvgFileParser::ParsedElement& element : elements)
        united.addPath(element.path);
    return united;
}
