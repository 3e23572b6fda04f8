// The canvas tiles' painting: a plain leaf's planned painting gives Draw's
// own pixels, also when leaves are planned in turn, what Draw looks up
// elsewhere is never planned, the canvas picture is the same painted with
// one thread or many, over zooms and edits, also over many tiles of plain
// leaves shown as they are done,
// tiles painted only where the view shows them end as tiles painted whole,
// a zoom after an edit paints what a fresh draw of the edited design does,
// so do the steps of a drag, its undo and its redo,
// what only defines others (defs, clip paths, patterns, symbols) is
// never painted, also once its shapes are named,
// and the grid's lines drawn row by row give drawLines' own pixels.

#include "testmain.h"

#include "canvastile.h"
#include "gridlines.h"
#include "svgdocument.h"
#include "svgelementundomanager.h"
#include "editfixtures.h"
#include "svgelementshape.h"
#include "drawncanvas.h"
#include "poolthreads.h"
#include "svgparallel.h"
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

namespace {

// Puts the body inside a 1500 by 1500 svg root. The body goes in by a single arg call, which
// doesn't scan the inserted text again, so bodies must come with their own markers already filled.
// The xlink namespace is declared so that bodies may use its attributes.
std::wstring design(const QString& body)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                          "width='1500' height='1500'>%1</svg>")
        .arg(body)
        .toStdWString();
}

// The design's first element, below the groups the load puts it in.
CSVGElementShape* designShape(CSVGDocument& doc)
{
    // Goes down from the root, taking the first shape child at each level, and stops at an element
    // without shape children. An empty design ends at the root, or at null when no child
    // qualifies, and both give a null result, so callers have to check it.
    CSVGElement* element = doc.GetSvgRoot();
    while (element && element->GetShapeChildCount() > 0) {
        CSVGElement* next = nullptr;
        for (CSVGElement* child : element->GetChildren()) {
            if (child && child->IsShape()) {
                next = child;
                break;
            }
        }
        // Below the root, an element none of whose children is a shape is itself the answer. At
        // the root the same case falls through to the assignment of null, which ends the loop.
        if (element != doc.GetSvgRoot() && !next)
            break;
        // Only groups and nested svg elements are passed through. Another element that has shape
        // children is kept whole, as its children are parts of it and not shapes of the design on
        // their own.
        if (element != doc.GetSvgRoot() && element->GetType() != SVG_ELEM_G && element->GetType() != SVG_ELEM_SVG)
            break;
        element = next;
    }
    return element && element != doc.GetSvgRoot() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// The element painted in a piece as a tile paints it, at the document's view.
QImage pieceOf(CSVGDocument& doc, CSVGElementShape* shape, bool planned)
{
    // The piece starts transparent so that inkedPixels can tell painted pixels from untouched
    // ones. At 300 pixels a side it holds the test shapes at the zooms used: the square from 20 to
    // 100 is 160 pixels wide at zoom 2.
    QImage piece(300, 300, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    QPainter painter(&piece);
    // Both ways of painting get the same hints. With different ones the edge pixels would differ,
    // and the exact comparison of the two pieces would fail for a reason that has nothing to do
    // with the planning.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const CSVGMatrix view = doc.GetViewMatrix();
    // The view goes on the painter before either way of painting. Draw is also handed the matrix,
    // while PaintPlain gets only the painter and the plan, so what it needs of the view must be on
    // the painter or in the plan.
    painter.setTransform(QTransform(view.a, view.b, view.c, view.d, view.e, view.f));
    if (planned) {
        CSVGElementShape::PlainDraw plain;
        // A refused plan gives a null image. That never equals a painted piece, so a comparison
        // fails as well when a shape expected to be planned is not.
        if (!shape->PlanPlainDraw(plain))
            return QImage();
        CSVGElementShape::PaintPlain(&painter, plain);
    } else {
        shape->Draw(&painter, &view);
    }
    // The painter is ended before the image is handed out, so that nothing is still painting on it
    // when the caller compares it.
    painter.end();
    return piece;
}

// Pixels of any colour but greys (the background and the grid are grey).
int colouredPixels(const QImage& image)
{
    // A pixel counts when its red, green and blue are not all equal: the grey 250, 250, 250 does
    // not count, nor does text filled #222222, but #3050a0 does. The tests use the count to show
    // that a picture has shapes in it, as two empty canvases would also be equal.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The row is read as 32-bit pixels, so the image must be in a format with 32 bits a pixel.
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x]) ? 1 : 0;
    }
    return count;
}

// Counts the pixels whose alpha is not zero. This tells something only of an image that was filled
// transparent first, as in pieceOf; on an opaque background it would count the whole image.
int inkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(row[x]) != 0 ? 1 : 0;
    }
    return count;
}

// Gives the leaves cut types in turn and colours of their own.
void setCutTypes(CSVGElement* parent)
{
    static const wchar_t* cuts[] = {L"_ct_jc", L"_ct_hb", L"_ct_yw", L"_ct_ck", L"_ct_yd", L"_ct_ax", L"_ct_pc"};
    // Numbers the leaves in the order of the walk. The cut type, opacity and colour follow from
    // this number alone, so two documents loaded from the same markup get the same attributes, and
    // their pictures can be compared pixel by pixel.
    int index = 0;
    // A stack instead of recursion: the leaves directly under an element are numbered before those
    // in its groups, and the group pushed last is taken next.
    std::vector<CSVGElement*> pending{parent};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        for (CSVGElement* child : element->GetChildren()) {
            if (!child || !child->IsShape())
                continue;
            if (child->GetShapeChildCount() > 0) {
                pending.push_back(child);
                continue;
            }
            // Every fifth leaf gets _ct_jc besides those whose turn it is. Leaf 4 gets it in place
            // of _ct_yd, leaf 7 by its turn, and leaf 8 is back at _ct_hb. This leaves enough
            // leaves of that type for filledPathNear to find one close to a given point.
            child->SetAttribute(L"ctype", index % 5 == 4 ? L"_ct_jc" : cuts[index % 7], true);
            // Every fourth leaf, from number 3 on, is half transparent. Where such a leaf overlaps
            // another, what lies beneath shows through, so the order of painting matters to the
            // pixels.
            child->SetAttribute(L"fill-opacity", index % 4 == 3 ? L"0.5" : L"1", true);
            // Text, every sixth leaf and fills that start with url( keep the fill of the markup;
            // rfind from position 0 tests the start only. Overwriting a url fill would remove the
            // gradient that the design is there to exercise.
            if (child->GetType() != SVG_ELEM_TEXT && index % 6 != 5 && child->GetAttribute(L"fill").rfind(L"url(", 0) != 0) {
                // The colour comes from the number as six padded hex digits: leaf 1 gives 7919,
                // which is #001eef. The padding is needed because a shorter number would not be a
                // six-digit colour.
                child->SetAttribute(
                    L"fill", QStringLiteral("#%1").arg(index * 7919 % 0xffffff, 6, 16, QLatin1Char('0')).toStdWString(),
                    true);
            }
            // The refresh comes after the last attribute of the leaf, so that it covers all the
            // changes made to it.
            child->GetDocument()->RefreshElement(child);
            ++index;
        }
    }
}

// Squares, rings and strokes over several tiles, many across tile edges,
// with groups, transforms, dashes, text, a clip and a gradient among them.
QString mixedBody()
{
    QString body = QStringLiteral("<defs><linearGradient id='shade'><stop offset='0' stop-color='#ff0000'/>"
                                  "<stop offset='1' stop-color='#0000ff'/></linearGradient>"
                                  "<clipPath id='half'><rect x='0' y='0' width='400' height='150'/></clipPath></defs>");
    const char* cuts[] = {"_ct_jc", "_ct_hb", "_ct_yw", "_ct_ck", "_ct_yd", "_ct_ax", "_ct_pc"};
    // Lays out 400 shapes in 25 columns and 16 rows, 23.3 by 21.7 apart, so their starting points
    // run from 5, 7 to 564.2, 332.5. The fractions put the edges at differing places within a
    // pixel. tilesWithStalePixels relies on this extent with its fixed rectangle.
    for (int i = 0; i < 400; ++i) {
        const double x = 5 + (i % 25) * 23.3, y = 7 + (i / 25) * 21.7;
        const QString cut = QLatin1String(cuts[i % 7]);
        // The rare kinds are tested before the common ones, and the first match wins: 310 fits
        // both this test and the one for text, and becomes a group. Changing the order changes
        // which shapes the design has, and with it what the edits find near their fixed points.
        if (i % 50 == 10) {
            body += QStringLiteral("<g transform='rotate(12 %1 %2)' stroke='#00aa00'>"
                                   "<rect x='%1' y='%2' width='30' height='12' fill='#aa5500' ctype='_ct_jc'/>"
                                   "<circle cx='%3' cy='%2' r='6' fill='#0055aa' ctype='_ct_hb' stroke-width='2'/></g>")
                        .arg(x)
                        .arg(y)
                        .arg(x + 20);
        } else if (i % 61 == 5) {
            body += QStringLiteral("<text x='%1' y='%2' font-size='14' fill='#222222' ctype='_ct_jc'>T%3</text>")
                        .arg(x)
                        .arg(y + 12)
                        .arg(i);
        } else if (i % 83 == 7) {
            body += QStringLiteral("<rect x='%1' y='%2' width='40' height='15' fill='url(#shade)' ctype='_ct_jc'/>")
                        .arg(x)
                        .arg(y);
        } else if (i % 97 == 11) {
            // Of the shapes clipped to 400 by 150, number 11 starts at 261.3, 7 and lies inside
            // the clip, while number 205 starts at 121.5, 180.6 and lies wholly below it. So the
            // design holds shapes that show and one that is clipped away.
            body += QStringLiteral("<rect x='%1' y='%2' width='60' height='30' fill='#990099' clip-path='url(#half)' "
                                   "ctype='_ct_jc'/>")
                        .arg(x)
                        .arg(y);
        } else if (i % 3 == 0) {
            body += QStringLiteral("<path d='M%1 %2 h14 v11 h-14 z' fill='#3050a0' stroke='#aa0000' "
                                   "stroke-width='1.5' ctype='%3'/>")
                        .arg(x)
                        .arg(y)
                        .arg(cut);
        } else if (i % 3 == 1) {
            // The ellipse turns about its unshifted start point and not about its own centre, 7
            // and 5 further on, so the rotation moves it as well as tilting it. The angle runs
            // from 0 to 39 degrees.
            body += QStringLiteral("<ellipse cx='%1' cy='%2' rx='9' ry='5' fill='#60a030' stroke-dasharray='3 2' "
                                   "stroke='#000000' transform='rotate(%3 %1 %2)' ctype='%4'/>")
                        .arg(x + 7)
                        .arg(y + 5)
                        .arg(i % 40)
                        .arg(cut);
        } else {
            // An open V: the second marker is used twice, so the line ends at the height at which
            // it began. It has no fill and only its stroke paints.
            body += QStringLiteral("<polyline points='%1,%2 %3,%4 %5,%2' fill='none' stroke='#204060' ctype='%6'/>")
                        .arg(x)
                        .arg(y)
                        .arg(x + 7)
                        .arg(y + 12)
                        .arg(x + 15)
                        .arg(cut);
        }
    }
    return body;
}

// Rows of small leaves over many tiles, of one kind: filled squares, stroked
// outlines, rotated squares, wide bands across tile edges, or filled
// squares with a clipped one or a text in the middle, or every seventh hidden.
QString rowsBody(const QString& kind)
{
    // The clip path is defined for every kind, also for those that don't use it, so that the kinds
    // differ in their leaves alone.
    QString body = QStringLiteral("<defs><clipPath id='half'><rect x='0' y='0' width='900' height='480'/></clipPath></defs>");
    // The 2400 leaves stand in 60 columns and 40 rows, 24 apart, so they start between 5, 5 and
    // 1421, 941. That is many tiles of leaves, which the runs with several threads need in order
    // to have tiles to share out.
    for (int i = 0; i < 2400; ++i) {
        const int x = 5 + (i % 60) * 24, y = 5 + (i / 60) * 24;
        // Leaf 1230 is in column 30 of row 20, at 725, 485. A single leaf of another kind among
        // plain ones makes the tiles that hold it differ from their neighbours.
        const bool middle = i == 1230;
        // No fill is written here, but setCutTypes gives most leaves one afterwards, so the test
        // of this kind has to set the fills to none again.
        if (kind == QLatin1String("stroked only")) {
            body += QStringLiteral("<path d='M%1 %2 h16 v16 h-16 z' stroke='#aa0000' stroke-width='2'/>")
                        .arg(x)
                        .arg(y);
        } else if (kind == QLatin1String("rotated")) {
            body += QStringLiteral("<rect x='%1' y='%2' width='16' height='16' fill='#3050a0' ctype='_ct_jc' "
                                   "transform='rotate(%3 %4 %5)'/>")
                        .arg(x)
                        .arg(y)
                        .arg(i % 40)
                        .arg(x + 8)
                        .arg(y + 8);
        } else if (kind == QLatin1String("across tile edges") && i % 9 == 0) {
            // Every ninth leaf is a band 310 wide. With tile edges 284 apart at zoom 1, such a
            // band can't fit within one tile there, so neighbouring tiles must agree about it.
            body += QStringLiteral("<rect x='%1' y='%2' width='310' height='6' fill='#30a050' ctype='_ct_jc'/>")
                        .arg(x)
                        .arg(y);
        } else if (kind == QLatin1String("clipped in the middle") && middle) {
            body += QStringLiteral("<rect x='%1' y='%2' width='60' height='60' fill='#990099' clip-path='url(#half)' "
                                   "ctype='_ct_jc'/>")
                        .arg(x)
                        .arg(y);
        } else if (kind == QLatin1String("text in the middle") && middle) {
            body += QStringLiteral("<text x='%1' y='%2' font-size='14' fill='#222222' ctype='_ct_jc'>T</text>")
                        .arg(x)
                        .arg(y + 12);
        } else {
            // This branch draws the plain filled squares. It serves the kind named filled, the
            // leaves of the other kinds that are not special, and a name that isn't known. For the
            // kind hidden, leaves 3, 10, 17 and so on are written but not visible.
            const bool hidden = kind == QLatin1String("hidden") && i % 7 == 3;
            body += QStringLiteral("<path d='M%1 %2 h16 v16 h-16 z' fill='#%3' ctype='_ct_jc'%4/>")
                        .arg(x)
                        .arg(y)
                        .arg(i * 7919 % 0xffffff, 6, 16, QLatin1Char('0'))
                        .arg(hidden ? QStringLiteral(" visibility='hidden'") : QString());
        }
    }
    return body;
}

// The element other than the root that fits whose box lies nearest the
// canvas point.
CSVGElement* nearestWhere(CSVGDocument& doc, const QPointF& point, const std::function<bool(CSVGElement*)>& fits)
{
    CSVGElement* leaf = nullptr;
    // Starts above any squared distance that can occur on the canvas, so the first element that
    // fits is taken.
    qreal nearest = 1e18;
    std::vector<CSVGElement*> pending{doc.GetSvgRoot()};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        // The cast is used unchecked: the walk relies on the root and the elements that call
        // themselves shapes being CSVGElementShape objects.
        const QRectF box = dynamic_cast<CSVGElementShape*>(element)->GetBoundRect();
        // Distance is measured squared, from the centre of the box and not from its edge, so a
        // large shape around the point can lose to a small one beside it. On a tie the one visited
        // first stays.
        const QPointF offset = box.center() - point;
        const qreal distance = QPointF::dotProduct(offset, offset);
        // Groups are candidates like leaves when fits accepts them. A caller that wants leaves
        // only has to say so in fits, as the test of many tiles does with the child count.
        if (element != doc.GetSvgRoot() && fits(element) && distance < nearest) {
            leaf = element;
            nearest = distance;
        }
        // The children are visited whether or not their parent fits, so a match deep in a group is
        // found too.
        for (CSVGElement* child : element->GetChildren()) {
            if (child && child->IsShape())
                pending.push_back(child);
        }
    }
    return leaf;
}

// The filled path whose box lies nearest the canvas point.
CSVGElement* filledPathNear(CSVGDocument& doc, const QPointF& point)
{
    // Goes by the element type and the cut type, not by the fill attribute. It returns null when
    // the design has no path of that cut type.
    return nearestWhere(doc, point, [](CSVGElement* element) {
        return element->GetType() == SVG_ELEM_PATH && element->GetAttribute(L"ctype") == L"_ct_jc";
    });
}

// The element of that type whose box lies nearest the canvas point, or the
// nearest with the attribute when a name is given.
CSVGElement* elementNear(CSVGDocument& doc, const QPointF& point, short type, const wchar_t* attribute = nullptr)
{
    // With an attribute name the type is ignored, which is why editDesign passes 0 for it. An
    // attribute that is absent or empty does not count.
    return nearestWhere(doc, point, [type, attribute](CSVGElement* element) {
        return attribute ? !element->GetAttribute(attribute).empty() : element->GetType() == type;
    });
}

// Changes the design as the named edit does; a leaf it takes out of the
// design goes to taken.
bool editDesign(CSVGDocument& doc, const QString& edit, std::unique_ptr<CSVGElement>& taken)
{
    // Points are in canvas coordinates, so the same edit finds the same element whatever the zoom.
    // The runs that are compared depend on this, as they are edited at different zooms.
    const QPointF middle(150, 90);
    if (edit == QLatin1String("none"))
        return true;
    if (edit == QLatin1String("brought to front") || edit == QLatin1String("sent to back")) {
        // The clipped rectangle lies over a group and under two squares.
        CSVGElement* element = elementNear(doc, QPointF(280, 20), 0, L"clip-path");
        if (!element)
            return false;
        // The layer commands work on the selection, so it is emptied first and holds just this
        // element when they run.
        doc.ClearSelection();
        doc.AddToSelection(element, Qt::green, false);
        if (edit == QLatin1String("brought to front"))
            doc.LayerTop();
        else
            doc.LayerBottom();
        // The handles are drawn where the view was when they were placed.
        doc.ClearSelection();
        return true;
    }
    if (edit == QLatin1String("added")) {
        // The attributes are set before the path joins the tree, and the bound, the refresh and
        // the numbering follow once it is in. It covers 100 to 190 by 60 to 110, over shapes that
        // are already there, so its place in the order shows.
        CSVGElement* path = doc.CreateElement(L"path");
        path->SetAttribute(L"id", L"added_1", false);
        path->SetAttribute(L"d", L"M100 60 h90 v50 h-90 z", true);
        path->SetAttribute(L"fill", L"#c03030", true);
        path->SetAttribute(L"fill-opacity", L"1", true);
        path->SetAttribute(L"ctype", L"_ct_jc", true);
        doc.GetSvgRoot()->AppendChild(path, true, true);
        doc.UpdateElementBound(path, false);
        doc.RefreshElement(path);
        doc.RenumberElements();
        return true;
    }
    // This path serves the remaining edits, except that the recolouring picks another. A design
    // without a path makes the edit fail.
    CSVGElement* leaf = elementNear(doc, middle, SVG_ELEM_PATH);
    if (!leaf)
        return false;
    if (edit == QLatin1String("taken out of the canvas")) {
        // The document lets go of the leaf first, and then taken owns it. The check for no parent
        // confirms that it has really left the tree before its owner may delete it.
        doc.TakeOutOfCanvas(leaf);
        taken.reset(leaf);
        return !leaf->GetParent();
    }
    if (edit == QLatin1String("taken out of the tree")) {
        // Out of the design while its tiles still name it.
        taken.reset(leaf);
        return leaf->Detach(true);
    }
    if (edit == QLatin1String("deleted")) {
        // Deleting names the design's unnamed elements.
        doc.ClearSelection();
        // Delete acts on the selection, so the leaf is selected alone. Nothing goes to taken here.
        // The selection is emptied afterwards so that no handles enter the picture.
        doc.AddToSelection(leaf, Qt::green, false);
        doc.Delete();
        doc.ClearSelection();
        return true;
    }
    if (edit == QLatin1String("recoloured")) {
        // A path drawn filled, whose new fill shows.
        leaf = filledPathNear(doc, middle);
        if (!leaf)
            return false;
        leaf->SetAttribute(L"fill", L"#10e010", true);
    }
    else if (edit == QLatin1String("hidden"))
        leaf->SetAttribute(L"visibility", L"hidden", true);
    else
        return false;
    // Only the recolouring and the hiding get here; the other edits have returned already. Both
    // change just an attribute, so the one refresh serves either.
    doc.RefreshElement(leaf);
    return true;
}

// The shapes of the design that lie inside an element of that type.
int shapesInside(CSVGDocument& doc, short type)
{
    int count = 0;
    // Each entry carries whether it lies within the wanted type. The flag is set at the element of
    // that type and passed on to everything below, however deep.
    std::vector<std::pair<CSVGElement*, bool>> pending{{doc.GetSvgRoot(), false}};
    while (!pending.empty()) {
        // The pair is copied before pop_back; a reference to it would no longer be valid after
        // that line.
        const auto [element, inside] = pending.back();
        pending.pop_back();
        count += inside && element->IsShape() ? 1 : 0;
        // Unlike the other walks, this one follows all children and not only shapes, since
        // definitions are reached through elements that need not be shapes.
        for (CSVGElement* child : element->GetChildren()) {
            if (child)
                pending.push_back({child, inside || child->GetType() == type});
        }
    }
    return count;
}

// Tiles under the shapes with pixels left to paint.
int tilesWithStalePixels(CSVGDocument& doc)
{
    int count = 0;
    // The rectangle covers the shapes of mixedBody, whose starting points end at 564.2, 332.5. A
    // tile without an image was never painted and does not count; one with an image and a stale
    // region was painted in part, which is what shownPartEndsAsWholeTiles looks for.
    for (CanvasTile* tile : doc.GetTilesInRect(CSVGRect(0, 0, 600, 360)))
        count += !tile->image.isNull() && !tile->stale.isEmpty() ? 1 : 0;
    return count;
}

// A grid as the canvas background has it: lines every tenth of step from
// origin, the tenths in minor and the others in major, each list its
// vertical lines first.
QVector<QVector<QLineF>> gridLines(const QSize& size, double step, const QPointF& origin)
{
    QVector<QLineF> lists[2][2]; // [major][horizontal]
    const double minor = step / 10.0;
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
        const double start = horizontal ? origin.y() : origin.x();
        const double end = horizontal ? size.height() : size.width();
        // Starts at least one step before zero, so that the tenths between the edge and the first
        // major line are there too. With step 300 and origin 20 it starts at 20 - 2 * 300 = -580,
        // then goes on to -280, 20 and 320.
        for (double s = start - std::ceil((start + step) / step) * step; s < end; s += step) {
            for (int i = 0; i < 10; ++i) {
                // Only the start of a step is held below the end. Its tenths may lie beyond the
                // image, so the lists also hold lines that touch it barely or not at all, and
                // drawing has to cope with them.
                const double at = s + i * minor;
                // Lines nearer than 20 pixels to the left or top edge are left out, while one at
                // exactly 20 is kept.
                if (at < 20.0)
                    continue;
                // The first of each ten is the major line. The test i == 0 gives 1 for it and so
                // picks the second list.
                lists[i == 0][horizontal] << (horizontal ? QLineF(0, at, size.width(), at)
                                                         : QLineF(at, 0, at, size.height()));
            }
        }
    }
    // Minor lines come first, so the major ones are drawn over them. The order matters at
    // crossings, where antialiased pixels blend.
    return {lists[0][0] + lists[0][1], lists[1][0] + lists[1][1]};
}

// The lists drawn over the background grey, by drawLines or row by row, in
// an image with an alpha channel or in an opaque one (as the canvas has it);
// row by row on the grey as its ground, into an image of another colour.
QImage drawnGrid(const QSize& size, const QVector<QVector<QLineF>>& lists, bool rowByRow,
                 QImage::Format format = QImage::Format_ARGB32_Premultiplied, bool onGround = false)
{
    const QColor grey(250, 250, 250);
    QImage image(size, format);
    // When DrawGridLines gets the ground, it has to fill in the grey itself. The image starts
    // magenta for that case, so a pixel it leaves out stands out against the expected picture.
    image.fill(onGround ? QColor(Qt::magenta) : grey);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // One pen for both lists, one pixel wide and antialiased: a line at a fractional place spreads
    // over two pixel rows or columns, by shares that the row by row drawing must match exactly.
    painter.setPen(QPen(QColor(236, 236, 236), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (rowByRow) {
        // The function gets the image as well as the painter that is active on it; the painter
        // carries the pen and the hints set above.
        DrawGridLines(painter, image, lists, onGround ? &grey : nullptr);
    } else {
        for (const QVector<QLineF>& lines : lists)
            painter.drawLines(lines);
    }
    painter.end();
    // Images of different formats never compare equal in Qt, so all results are brought to one
    // format. The ground is opaque, so the pictures drawn without an alpha channel can still be
    // the same as those with one.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Qt Test runs each test slot once for every row that the slot of the same name with _data has
// made, so the two names must stay matched. Nearly all the tests draw one design in two or more
// ways and ask for equal pixels, with a further check that the pictures are not equal merely
// because nothing was drawn or changed.
class TestSvgTilePaint : public QObject
{
    Q_OBJECT

private slots:
    void plannedPaintIsDrawsOwn_data();
    void plannedPaintIsDrawsOwn();
    void plannedInTurnIsDrawsOwn_data();
    void plannedInTurnIsDrawsOwn();
    void lookupsAreNotPlanned_data();
    void lookupsAreNotPlanned();
    void canvasSameWithOneThreadOrMany_data();
    void canvasSameWithOneThreadOrMany();
    void manyTilesSameWithOneThreadOrMany_data();
    void manyTilesSameWithOneThreadOrMany();
    void shownPartEndsAsWholeTiles_data();
    void shownPartEndsAsWholeTiles();
    void zoomAfterEditIsFreshDraw_data();
    void zoomAfterEditIsFreshDraw();
    void dragPaintsAsFreshDraw_data();
    void dragPaintsAsFreshDraw();
    void definitionsAreNeverPainted_data();
    void definitionsAreNeverPainted();
    void orderChangeShowsAtOnce_data();
    void orderChangeShowsAtOnce();
    void gridRowByRowIsDrawLinesOwn_data();
    void gridRowByRowIsDrawLinesOwn();
};

void TestSvgTilePaint::plannedPaintIsDrawsOwn_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("preCut");
    QTest::addColumn<QString>("opacity");
    // The values of a row must have the exact type of their column: the zooms need the f suffix,
    // as a double in a float column makes Qt Test stop. QFETCH must name the same type as well.
    QTest::addColumn<float>("zoom");
    QTest::addColumn<bool>("inked");
    const QString square = QStringLiteral("<path d='M20 20 h80 v60 h-80 z' fill='#3050a0' stroke='#aa0000' "
                                          "stroke-width='3'/>");
    // An empty value here means that the test does not set the pre-ctype attribute at all.
    const QString none;
    QTest::newRow("filled basic cut") << square << "_ct_jc" << none << "1" << 1.0f << true;
    QTest::newRow("filled at a zoom between steps") << square << "_ct_jc" << none << "1" << 1.331f << true;
    QTest::newRow("pen stroke") << square << "_ct_hb" << none << "1" << 2.0f << true;
    QTest::newRow("score dashes") << square << "_ct_yw" << none << "1" << 1.1f << true;
    QTest::newRow("emboss dashes") << square << "_ct_ck" << none << "1" << 0.9f << true;
    QTest::newRow("guide") << square << "_ct_yd" << none << "1" << 1.0f << true;
    QTest::newRow("print") << square << "_ct_pc" << none << "1" << 1.0f << true;
    QTest::newRow("print from guide") << square << "_ct_pc" << "_ct_yd" << "1" << 1.0f << true;
    QTest::newRow("print from pen") << square << "_ct_pc" << "_ct_hb" << "1" << 1.0f << true;
    QTest::newRow("cut from guide") << square << "_ct_hb" << "_ct_yd" << "1" << 1.0f << true;
    QTest::newRow("other cut") << square << "_ct_ax" << none << "1" << 1.21f << true;
    QTest::newRow("dashed own stroke")
        << QStringLiteral("<path d='M20 20 h80 v60 h-80 z' fill='none' stroke='#000000' stroke-width='2' "
                          "stroke-dasharray='6 3'/>")
        << "_ct_hb" << none << "1" << 1.0f << true;
    QTest::newRow("transformed rect")
        << QStringLiteral("<rect x='40' y='20' width='70' height='40' fill='#a03050' "
                          "transform='rotate(25 60 40) scale(1.2)'/>")
        << "_ct_jc" << none << "1" << 1.1f << true;
    QTest::newRow("grouped circle")
        << QStringLiteral("<g transform='translate(15 5)' fill='#50a030'><circle cx='70' cy='60' r='40'/></g>")
        << "_ct_jc" << none << "1" << 1.4641f << true;
    QTest::newRow("half transparent fill")
        << QStringLiteral("<ellipse cx='70' cy='60' rx='50' ry='20' fill='#50a030'/>") << "_ct_bw" << none << "0.4"
        << 1.0f << true;
    QTest::newRow("open polyline")
        << QStringLiteral("<polyline points='10,10 90,40 20,90' fill='none' stroke='#000000'/>") << "_ct_jc" << none
        << "1" << 1.0f << true;
    // A hidden shape must still be planned, as the test rejects a null piece, but the plan paints
    // nothing. The false at the end makes the test demand an empty picture from Draw too.
    QTest::newRow("hidden")
        << QStringLiteral("<rect x='10' y='10' width='50' height='50' fill='#ff0000' visibility='hidden'/>")
        << "_ct_jc" << none << "1" << 1.0f << false;
}

void TestSvgTilePaint::plannedPaintIsDrawsOwn()
{
    QFETCH(QString, markup);
    QFETCH(QString, cut);
    QFETCH(QString, preCut);
    QFETCH(QString, opacity);
    QFETCH(float, zoom);
    QFETCH(bool, inked);
    // Two documents are used so that the planned shape has never been drawn. In a single one, the
    // first painting could leave something in the element that the second then relies on, and the
    // flags compared at the end would tell nothing.
    CSVGDocument drawn, planned;
    CSVGElementShape* shapes[2] = {};
    CSVGDocument* docs[2] = {&drawn, &planned};
    for (int i = 0; i < 2; ++i) {
        QVERIFY(docs[i]->NewCanvasRoot4(design(markup), QStringLiteral("T")));
        docs[i]->ZoomTo(QPoint(0, 0), zoom);
        shapes[i] = designShape(*docs[i]);
        QVERIFY(shapes[i]);
        // The load leaves fills see-through; these are the design's own.
        shapes[i]->SetAttribute(L"fill-opacity", opacity.toStdWString(), true);
        shapes[i]->SetAttribute(L"ctype", cut.toStdWString(), true);
        if (!preCut.isEmpty())
            shapes[i]->SetAttribute(L"pre-ctype", preCut.toStdWString(), true);
    }
    CSVGElementShape* drawnShape = shapes[0];
    CSVGElementShape* plannedShape = shapes[1];

    const QImage expected = pieceOf(drawn, drawnShape, false);
    const QImage actual = pieceOf(planned, plannedShape, true);
    // Null would mean that the shape was not planned. This is asked separately so that a refusal
    // is not mistaken for wrong pixels.
    QVERIFY(!actual.isNull());
    // Without this, two empty pieces would pass as equal, for instance if the shape lay outside
    // the piece.
    QCOMPARE(inkedPixels(expected) > 0, inked);
    QCOMPARE(actual, expected);
    // Planning leaves the element as drawing does.
    QCOMPARE(plannedShape->IsChanged(), drawnShape->IsChanged());
    QCOMPARE(plannedShape->GetAuxFlag(), drawnShape->GetAuxFlag());
}

void TestSvgTilePaint::plannedInTurnIsDrawsOwn_data()
{
    // Leaves planned one after another, as a tile plans its elements, each
    // at its own zoom with its own cut type and pre-cut type.
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("cuts");
    QTest::addColumn<QStringList>("preCuts");
    QTest::addColumn<QList<float>>("zooms");
    // Makes the path with the given stroke; empty dashes leave the attribute out. The texts go in
    // by one arg call, so none of them is searched for markers.
    const auto square = [](const char* stroke, const char* width, const char* dashes) {
        return QStringLiteral("<path d='M20 20 h80 v60 h-80 z' fill='#3050a0' stroke='%1' stroke-width='%2'%3/>")
            .arg(QLatin1String(stroke), QLatin1String(width),
                 *dashes ? QStringLiteral(" stroke-dasharray='%1'").arg(QLatin1String(dashes)) : QString());
    };
    // Two leaves with the same stroke. The rows that use them vary only the zoom, the cut type or
    // the pre-cut type, so anything wrongly carried over from the leaf planned before would show
    // in the pixels of the second.
    const QString same = square("#aa0000", "3", "") + square("#aa0000", "3", "");
    QTest::newRow("equal pens") << same << QStringList{"_ct_hb", "_ct_hb"} << QStringList{"", ""}
                                << QList<float>{1.0f, 1.0f};
    QTest::newRow("equal pens, then a zoom step") << same << QStringList{"_ct_hb", "_ct_hb"} << QStringList{"", ""}
                                                  << QList<float>{1.0f, 1.1f};
    QTest::newRow("equal pens, other cut types") << same << QStringList{"_ct_hb", "_ct_ax"} << QStringList{"", ""}
                                                 << QList<float>{1.21f, 1.21f};
    QTest::newRow("equal pens, other pre-cut types") << same << QStringList{"_ct_pc", "_ct_pc"}
                                                     << QStringList{"_ct_hb", ""} << QList<float>{1.0f, 1.0f};
    QTest::newRow("another stroke colour")
        << square("#aa0000", "3", "") + square("#00aa00", "3", "") << QStringList{"_ct_hb", "_ct_hb"}
        << QStringList{"", ""} << QList<float>{1.0f, 1.0f};
    QTest::newRow("another stroke width")
        << square("#aa0000", "3", "") + square("#aa0000", "5", "") << QStringList{"_ct_hb", "_ct_hb"}
        << QStringList{"", ""} << QList<float>{2.0f, 2.0f};
    // The three leaves differ in dashes only, and the last has none, so it must come out solid
    // right after two dashed ones.
    QTest::newRow("other dashes")
        << square("#000000", "2", "6 3") + square("#000000", "2", "2 2") + square("#000000", "2", "")
        << QStringList{"_ct_hb", "_ct_hb", "_ct_hb"} << QStringList{"", "", ""} << QList<float>{1.0f, 1.0f, 1.0f};
    QTest::newRow("score dashes over zoom steps")
        << same + square("#aa0000", "3", "") << QStringList{"_ct_yw", "_ct_yw", "_ct_yw"} << QStringList{"", "", ""}
        << QList<float>{1.0f, 1.1f, 0.9f};
}

void TestSvgTilePaint::plannedInTurnIsDrawsOwn()
{
    QFETCH(QString, markup);
    QFETCH(QStringList, cuts);
    QFETCH(QStringList, preCuts);
    QFETCH(QList<float>, zooms);
    CSVGDocument drawn, planned;
    std::vector<CSVGElementShape*> shapes[2];
    CSVGDocument* docs[2] = {&drawn, &planned};
    for (int d = 0; d < 2; ++d) {
        QVERIFY(docs[d]->NewCanvasRoot4(design(markup), QStringLiteral("T")));
        // Collects the paths of the design through its groups. Both documents come from the same
        // markup and are walked alike, so the same index means the same leaf in each.
        std::vector<CSVGElement*> pending{docs[d]->GetSvgRoot()};
        while (!pending.empty()) {
            CSVGElement* element = pending.back();
            pending.pop_back();
            for (CSVGElement* child : element->GetChildren()) {
                if (child && child->IsShape() && child->GetShapeChildCount() > 0)
                    pending.push_back(child);
                else if (child && child->GetType() == SVG_ELEM_PATH)
                    shapes[d].push_back(dynamic_cast<CSVGElementShape*>(child));
            }
        }
        // The rows list one cut type, pre-cut type and zoom for each path. A mismatch has to stop
        // the test here, as the lists are indexed together below.
        QCOMPARE(int(shapes[d].size()), cuts.size());
        for (int i = 0; i < cuts.size(); ++i) {
            shapes[d][size_t(i)]->SetAttribute(L"fill-opacity", L"1", true);
            shapes[d][size_t(i)]->SetAttribute(L"ctype", cuts[i].toStdWString(), true);
            if (!preCuts[i].isEmpty())
                shapes[d][size_t(i)]->SetAttribute(L"pre-ctype", preCuts[i].toStdWString(), true);
        }
    }
    // Both documents are brought to the leaf's zoom before either paints it. The leaves are then
    // planned in the same document one after the other, so what one leaf leaves behind is there
    // when the next is planned.
    for (int i = 0; i < cuts.size(); ++i) {
        for (CSVGDocument* doc : docs)
            doc->ZoomTo(QPoint(0, 0), zooms[i]);
        const QImage expected = pieceOf(drawn, shapes[0][size_t(i)], false);
        QVERIFY(inkedPixels(expected) > 0);
        // A leaf that was not planned gives a null image, which differs from the expected one, so
        // this line covers that failure too.
        QVERIFY2(pieceOf(planned, shapes[1][size_t(i)], true) == expected, qPrintable(QStringLiteral("leaf %1").arg(i)));
    }
}

void TestSvgTilePaint::lookupsAreNotPlanned_data()
{
    // Each row makes the shape depend on something beyond its own outline and colours: the glyphs
    // of a font, a gradient named by the fill, or a clip path named by an attribute.
    QTest::addColumn<QString>("markup");
    QTest::newRow("text") << QStringLiteral("<text x='10' y='40' font-size='30' fill='#ff0000'>Ab</text>");
    QTest::newRow("gradient fill")
        << QStringLiteral("<defs><linearGradient id='shade'><stop offset='0' stop-color='#ff0000'/>"
                          "<stop offset='1' stop-color='#0000ff'/></linearGradient></defs>"
                          "<rect x='10' y='10' width='50' height='50' fill='url(#shade)' ctype='_ct_hb'/>");
    QTest::newRow("clip path") << QStringLiteral("<defs><clipPath id='c'><rect x='0' y='0' width='30' height='90'/>"
                                                 "</clipPath></defs><rect x='10' y='10' width='50' "
                                                 "height='50' fill='#ff0000' clip-path='url(#c)'/>");
}

void TestSvgTilePaint::lookupsAreNotPlanned()
{
    QFETCH(QString, markup);
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(design(markup), QStringLiteral("T")));
    CSVGElementShape* shape = designShape(doc);
    QVERIFY(shape);
    CSVGElementShape::PlainDraw plain;
    // Only the refusal counts; what the plan holds afterwards is not looked at. The loader must
    // have found a shape first, or a missing shape could not be told from a refused one.
    QVERIFY(!shape->PlanPlainDraw(plain));
}

void TestSvgTilePaint::canvasSameWithOneThreadOrMany_data()
{
    QTest::addColumn<QList<float>>("zooms");
    QTest::addColumn<bool>("edit");
    // An empty list still gives one picture, the first paint before any zoom. The values are zooms
    // to go to and not factors: 1.21 follows 1.1 as one more step of a tenth.
    QTest::newRow("first paint") << QList<float>{} << false;
    QTest::newRow("wheel steps in") << QList<float>{1.1f, 1.21f, 1.331f, 1.4641f} << false;
    QTest::newRow("wheel steps out") << QList<float>{0.9f, 0.81f, 0.3f} << false;
    QTest::newRow("zoom then an edit") << QList<float>{2.0f} << true;
}

void TestSvgTilePaint::canvasSameWithOneThreadOrMany()
{
    QFETCH(QList<float>, zooms);
    QFETCH(bool, edit);
    const std::wstring text = design(mixedBody());
    QList<QImage> pictures[2];
    const int threads[2] = {1, 8};
    for (int run = 0; run < 2; ++run) {
        // Holds the number of threads for as long as this object lives, so it needs a name and
        // must come before the painting. An unnamed one would be gone at the end of its own line.
        const PoolThreads held(threads[run]);
        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot4(text, QStringLiteral("T")));
        doc.SetViewRect(900, 700);
        setCutTypes(doc.GetSvgRoot());
        // The picture is taken after each change and not just at the end, so tiles painted for one
        // zoom are there when the next is drawn.
        pictures[run] << drawnCanvas(doc);
        for (float zoom : zooms) {
            doc.ZoomTo(QPoint(20, 20), zoom);
            pictures[run] << drawnCanvas(doc);
        }
        if (edit) {
            // A partial repaint of the tiles under one shape.
            CSVGElement* leaf = nullptr;
            std::vector<CSVGElement*> pending{doc.GetSvgRoot()};
            // The filled path nearest the view's corner.
            qreal nearest = 1e9;
            // Picks the path whose box has the smallest sum of x and y, the one nearest the top
            // left. Both runs choose by the same rule and so edit the same shape.
            while (!pending.empty()) {
                CSVGElement* element = pending.back();
                pending.pop_back();
                const QRectF box = dynamic_cast<CSVGElementShape*>(element)->GetBoundRect();
                if (element->GetType() == SVG_ELEM_PATH && element->GetAttribute(L"ctype") == L"_ct_jc"
                    && box.x() + box.y() < nearest) {
                    leaf = element;
                    nearest = box.x() + box.y();
                }
                for (CSVGElement* child : element->GetChildren()) {
                    if (child && child->IsShape())
                        pending.push_back(child);
                }
            }
            QVERIFY(leaf);
            // Moves the shape by 9 and 4, then refreshes it. The picture that follows needs new
            // pixels only where the shape was and where it is now.
            doc.UpdateRectAttributes(QTransform::fromTranslate(9, 4), leaf, false);
            doc.RefreshElement(leaf);
            pictures[run] << drawnCanvas(doc);
        }
    }
    // Checked before the loop, which uses the index of one list for the other.
    QCOMPARE(pictures[1].size(), pictures[0].size());
    for (int i = 0; i < pictures[0].size(); ++i) {
        QVERIFY(colouredPixels(pictures[0][i]) > 200);
        QVERIFY2(pictures[1][i] == pictures[0][i], qPrintable(QStringLiteral("picture %1").arg(i)));
    }
    // The last two pictures are at the same zoom, before and after the edit. They must differ, or
    // an edit that did nothing would pass.
    if (edit)
        QVERIFY(pictures[0].last() != pictures[0][pictures[0].size() - 2]);
}

void TestSvgTilePaint::manyTilesSameWithOneThreadOrMany_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("edit");
    // Goes in two steps and back out by the same zooms, so a zoom comes round again after others
    // have been shown.
    const QList<float> steps{1.1f, 1.21f, 1.1f, 1.0f};
    QTest::addColumn<QList<float>>("zooms");
    QTest::newRow("filled") << "filled" << "none" << steps;
    QTest::newRow("stroked only") << "stroked only" << "none" << steps;
    QTest::newRow("rotated") << "rotated" << "none" << steps;
    QTest::newRow("across tile edges") << "across tile edges" << "none" << steps;
    QTest::newRow("clipped in the middle") << "clipped in the middle" << "none" << steps;
    QTest::newRow("text in the middle") << "text in the middle" << "none" << steps;
    QTest::newRow("hidden") << "hidden" << "none" << steps;
    QTest::newRow("selected") << "filled" << "selected" << steps;
    QTest::newRow("moved, then zoomed") << "filled" << "moved" << steps;
    QTest::newRow("moved, zoomed in far") << "across tile edges" << "moved" << QList<float>{2.0f, 3.0f};
}

void TestSvgTilePaint::manyTilesSameWithOneThreadOrMany()
{
    // Tiles shown as they are done, while others are painted, and painted
    // only where shown: the pictures of tiles painted and shown one after
    // another, of the tiles painted whole first (in a view that shows all
    // of them), and each the picture of its tiles shown again once all are
    // painted.
    QFETCH(QString, kind);
    QFETCH(QString, edit);
    QFETCH(QList<float>, zooms);
    const std::wstring text = design(rowsBody(kind));
    // The names index both pictures and threads, so their order must match the numbers of threads
    // below: one, then eight, then eight again.
    enum Run { InTurn, Many, Whole };
    QList<QImage> pictures[3];
    const int threads[3] = {1, 8, 8};
    for (int run = InTurn; run <= Whole; ++run) {
        const PoolThreads held(threads[run]);
        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot4(text, QStringLiteral("T")));
        doc.SetViewRect(1400, 900);
        setCutTypes(doc.GetSvgRoot());
        // setCutTypes has given most of these leaves a fill. It is taken away again here, leaf by
        // leaf, so that only the strokes are left to paint.
        if (kind == QLatin1String("stroked only")) {
            std::vector<CSVGElement*> pending{doc.GetSvgRoot()};
            while (!pending.empty()) {
                CSVGElement* element = pending.back();
                pending.pop_back();
                for (CSVGElement* child : element->GetChildren()) {
                    if (child && child->IsShape())
                        pending.push_back(child);
                }
                if (element->GetShapeChildCount() == 0 && element != doc.GetSvgRoot()) {
                    element->SetAttribute(L"fill", L"none", true);
                    doc.RefreshElement(element);
                }
            }
        }
        // Adds one picture to the run and reports whether it holds. It returns a result instead of
        // checking by itself, because QVERIFY leaves by a plain return, which a lambda that
        // returns bool can't have.
        const auto drawn = [&doc, &pictures, run] {
            if (run == Whole) {
                // Moved by whole pixels to where a wide view holds every
                // tile of this one (as far as the canvas's corner), painted
                // there, and moved back.
                const CSVGMatrix shown = doc.GetViewMatrix();
                // The move asks for 400 pixels but may stop short at the canvas's corner. The way
                // actually moved is therefore read from the matrices, and the same amount is taken
                // back afterwards.
                doc.MoveView(400.0f, 400.0f, false);
                const float dx = doc.GetViewMatrix().e - shown.e;
                const float dy = doc.GetViewMatrix().f - shown.f;
                doc.SetViewRect(4000, 4000);
                drawnCanvas(doc);
                doc.SetViewRect(1400, 900);
                doc.MoveView(-dx, -dy, false);
                // The view must be back to the last bit. A tiny remainder would shift the picture
                // against those of the other runs, and the comparison would blame the tiles.
                if (doc.GetViewMatrix().e != shown.e || doc.GetViewMatrix().f != shown.f)
                    return false;
            }
            pictures[run] << drawnCanvas(doc);
            // Draws the canvas a second time with nothing changed. The first picture was shown
            // while tiles were being painted, the second comes after they are done, and the two
            // must be the same.
            return drawnCanvas(doc) == pictures[run].last();
        };
        // The view's edges cut through tiles on every side.
        doc.ZoomTo(QPoint(700, 450), 0.8f);
        // Moves the view by amounts unlike the tile size, so that tiles at the rim are shown in
        // part.
        doc.MoveView(-170.0f, -130.0f, false);
        QVERIFY(drawn());
        // A leaf near the middle of the design, of any kind but text. The edits below use it; it
        // is looked up for every row so that a design without one is noticed.
        CSVGElement* leaf = nearestWhere(doc, QPointF(600, 300), [](CSVGElement* element) {
            return element->GetShapeChildCount() == 0 && element->GetType() != SVG_ELEM_TEXT;
        });
        QVERIFY(leaf);
        if (edit == QLatin1String("selected")) {
            doc.AddToSelection(leaf, Qt::green, false);
        } else if (edit == QLatin1String("moved")) {
            doc.UpdateRectAttributes(QTransform::fromTranslate(9, 4), leaf, false);
            doc.RefreshElement(leaf);
        }
        // Also drawn when there is no edit, so that picture 0 is always the one before the edit
        // and picture 1 the one after. The last check of the test counts on these places.
        QVERIFY(drawn());
        for (float zoom : zooms) {
            doc.ZoomTo(QPoint(700, 450), zoom);
            QVERIFY2(drawn(), qPrintable(QStringLiteral("at %1").arg(zoom)));
        }
    }
    QCOMPARE(pictures[Many].size(), pictures[InTurn].size());
    QCOMPARE(pictures[Whole].size(), pictures[InTurn].size());
    for (int i = 0; i < pictures[InTurn].size(); ++i) {
        // A filled view has far more coloured pixels than the few of a nearly empty one, so the
        // limit is set much higher than in the tests with the mixed design.
        QVERIFY(colouredPixels(pictures[InTurn][i]) > 20000);
        QVERIFY2(pictures[Many][i] == pictures[InTurn][i], qPrintable(QStringLiteral("picture %1").arg(i)));
        QVERIFY2(pictures[Whole][i] == pictures[InTurn][i], qPrintable(QStringLiteral("whole, picture %1").arg(i)));
    }
    if (edit != QLatin1String("none"))
        QVERIFY(pictures[InTurn][1] != pictures[InTurn][0]);
}

void TestSvgTilePaint::shownPartEndsAsWholeTiles_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("edit");
    // A negative move shifts the content left or up, which brings into view what lay beyond the
    // right or bottom edge.
    QTest::newRow("zoomed in, moved right") << 2.0f << QPoint(-500, 0) << false;
    QTest::newRow("between steps, moved down") << 1.331f << QPoint(0, -300) << false;
    QTest::newRow("far in, moved both ways") << 2.6f << QPoint(-410, -270) << false;
    QTest::newRow("an edit out of view, then moved to it") << 2.0f << QPoint(-500, -200) << true;
}

void TestSvgTilePaint::shownPartEndsAsWholeTiles()
{
    QFETCH(float, zoom);
    QFETCH(QPoint, move);
    QFETCH(bool, edit);
    const std::wstring text = design(mixedBody());
    // Painted where shown, then moved; painted whole first; first painted
    // after the move.
    enum Run { Shown, Whole, Fresh };
    QImage pictures[3];
    for (int run = Shown; run <= Fresh; ++run) {
        CSVGDocument doc;
        QVERIFY(doc.NewCanvasRoot4(text, QStringLiteral("T")));
        doc.SetViewRect(900, 700);
        setCutTypes(doc.GetSvgRoot());
        doc.ZoomTo(QPoint(20, 20), zoom);
        // A view of 4000 by 4000 shows the whole design even at zoom 2.6, where its 600 units take
        // 1560 pixels, so no tile under the shapes is left painted in part.
        if (run == Whole)
            doc.SetViewRect(4000, 4000);
        if (run != Fresh)
            drawnCanvas(doc);
        // Makes sure that the run tests what it should: some tile must be painted in part before
        // the move. If none were, it would be no different from the run with whole tiles.
        if (run == Shown)
            QVERIFY(tilesWithStalePixels(doc) > 0);
        if (run == Whole) {
            QCOMPARE(tilesWithStalePixels(doc), 0);
            // Back to the view size of the other runs, as the pictures must be of equal size to be
            // compared.
            doc.SetViewRect(900, 700);
        }
        if (edit) {
            // The shape the view shows in its middle after the move.
            CSVGMatrix inverse = doc.GetViewMatrix();
            inverse.Invert();
            // Works back from where the shape shall be seen. The middle of the view is 450, 350;
            // with a move of -500, -200 that place is now at 950, 550, beyond the 900 pixels of
            // the view. The inverse of the view matrix turns it into canvas coordinates, which
            // filledPathNear expects.
            const CSVGPoint target = CSVGPoint(450.0f - move.x(), 350.0f - move.y()).Transform(inverse);
            CSVGElement* leaf = filledPathNear(doc, QPointF(target.x, target.y));
            QVERIFY(leaf);
            doc.UpdateRectAttributes(QTransform::fromTranslate(9, 4), leaf, false);
            doc.RefreshElement(leaf);
        }
        doc.MoveView(float(move.x()), float(move.y()), false);
        pictures[run] = drawnCanvas(doc);
    }
    QVERIFY(colouredPixels(pictures[Fresh]) > 200);
    // The two comparisons share the run with whole tiles, so together they make all three pictures
    // the same.
    QVERIFY(pictures[Shown] == pictures[Whole]);
    QVERIFY(pictures[Fresh] == pictures[Whole]);
}

void TestSvgTilePaint::zoomAfterEditIsFreshDraw_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QList<float>>("zooms");
    const QList<float> steps{1.1f, 1.21f};
    QTest::newRow("no edit") << "none" << steps;
    // The last zoom is the one the design was first painted at, so the canvas returns to a zoom it
    // has already shown.
    QTest::newRow("no edit, back to the first zoom") << "none" << QList<float>{1.1f, 1.0f};
    QTest::newRow("brought to front") << "brought to front" << steps;
    QTest::newRow("sent to back") << "sent to back" << QList<float>{0.9f, 0.81f};
    QTest::newRow("added") << "added" << steps;
    QTest::newRow("taken out of the canvas") << "taken out of the canvas" << steps;
    QTest::newRow("taken out of the tree") << "taken out of the tree" << steps;
    QTest::newRow("deleted") << "deleted" << steps;
    QTest::newRow("recoloured") << "recoloured" << steps;
    QTest::newRow("hidden") << "hidden" << QList<float>{2.0f, 2.2f};
}

void TestSvgTilePaint::zoomAfterEditIsFreshDraw()
{
    QFETCH(QString, edit);
    QFETCH(QList<float>, zooms);
    const std::wstring text = design(mixedBody());
    // Painted at the first zoom, edited, painted at the last; edited, then
    // first painted at the last zoom; not edited, at the last zoom.
    enum Run { Zoomed, Fresh, Unedited };
    QImage pictures[3];
    for (int run = Zoomed; run <= Unedited; ++run) {
        CSVGDocument doc;
        // Declared after the document, so a leaf taken out is deleted before the document is.
        // Until then it outlives the paints of this run.
        std::unique_ptr<CSVGElement> taken;
        QVERIFY(doc.NewCanvasRoot4(text, QStringLiteral("T")));
        doc.SetViewRect(900, 700);
        setCutTypes(doc.GetSvgRoot());
        // Only this run has painted tiles when the edit comes, at two zooms. The fresh run makes
        // the same edit on a canvas never painted, so pixels left over from before the edit can
        // appear in the first picture only.
        if (run == Zoomed) {
            drawnCanvas(doc);
            doc.ZoomTo(QPoint(20, 20), zooms.first());
            drawnCanvas(doc);
        }
        if (run != Unedited)
            QVERIFY(editDesign(doc, edit, taken));
        doc.ZoomTo(QPoint(20, 20), zooms.last());
        pictures[run] = drawnCanvas(doc);
    }
    QVERIFY(colouredPixels(pictures[Fresh]) > 200);
    QVERIFY(pictures[Zoomed] == pictures[Fresh]);
    // Both pictures are at the last zoom, so just the edit can make them differ. This shows that
    // the edit reaches visible pixels, and that the equality above means something.
    if (edit != QLatin1String("none"))
        QVERIFY(pictures[Fresh] != pictures[Unedited]);
}

void TestSvgTilePaint::dragPaintsAsFreshDraw_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QVector<QPoint>>("moves");
    // The squares lie beside and across the tile edges at 284 and 568.
    const QVector<QPoint> across{{3, 0}, {4, 2}, {9, 5}, {-2, 7}, {12, -3}};
    QTest::newRow("everything, one step") << true << QVector<QPoint>{{5, 3}};
    QTest::newRow("everything, across tile edges") << true << across;
    QTest::newRow("one square, one step") << false << QVector<QPoint>{{-4, 2}};
    QTest::newRow("one square, across tile edges") << false << across;
    // The steps add up to nothing, so the square ends where it began. The test then leaves out the
    // check that the picture has changed.
    QTest::newRow("one square, there and back") << false << QVector<QPoint>{{20, 0}, {-20, 0}};
}

// Each step of a drag keeps the tiles the drag did not damage: the picture
// is that of a fresh draw of every tile, after the release, the undo and
// the redo too.
void TestSvgTilePaint::dragPaintsAsFreshDraw()
{
    QFETCH(bool, all);
    QFETCH(QVector<QPoint>, moves);
    CSVGDocument doc;
    doc.SetViewRect(900, 700);
    // The squares are 14 wide. The one at 282 reaches over the edge at 284, the one at 560 over
    // the edge at 568, and the one at 250 stays clear of both.
    const float xs[] = {250, 270, 282, 300, 540, 560, 580};
    const wchar_t* const fills[] = {L"#e0301e", L"#1e90e0", L"#30b040", L"#c0a020",
                                    L"#8040c0", L"#20a0a0", L"#e07020"};
    CSVGElementShape* gripped = nullptr;
    for (int i = 0; i < 7; ++i) {
        for (int row = 0; row < 3; ++row) {
            const std::wstring id = QStringLiteral("s%1_%2").arg(i).arg(row).toStdWString();
            // The columns with odd numbers stand 5 lower. The square of column 1 and row 1 is at
            // 270, 260 + 20 + 5 = 285, which is the one gripped below.
            CSVGElementShape* square =
                editfixtures::addSquare(doc, doc.GetSvgRoot(), id, xs[i], 260.0f + row * 20 + i % 2 * 5, 14, fills[i]);
            square->SetAttribute(L"stroke", L"#000000", true);
            square->SetAttribute(L"stroke-width", L"1.5", true);
            doc.RefreshElement(square);
            if (i == 1 && row == 1)
                gripped = square;
        }
    }
    // Throws away the kept tiles and then draws, so nothing painted earlier is left in the
    // picture. It also means that the next step of the test starts from tiles that are all newly
    // painted.
    const auto fresh = [&doc] {
        doc.ClearLayerImageCache();
        return drawnCanvas(doc);
    };
    // The square at 270, 285 lies across the tile edge at 284.
    const QPointF grip(277, 290);
    if (all) {
        doc.SelectAll();
    } else {
        doc.ClearSelection();
        doc.AddToSelection(gripped, Qt::green, false);
    }
    // Taken with the selection already made, so its handles are in this picture as well, and the
    // later difference comes from the drag.
    const QImage before = fresh();
    const CSVGMatrix view = doc.GetViewMatrix();
    // The mouse calls take view pixels, so the grip is put through the view matrix by hand and cut
    // to whole pixels. It lies well within the square, so losing the fraction does not miss it.
    QPoint at(int(view.a * grip.x() + view.c * grip.y() + view.e), int(view.b * grip.x() + view.d * grip.y() + view.f));
    doc.OnLButtonDown(at, false, false, false);
    drawnCanvas(doc);
    QPoint moved;
    for (const QPoint& move : moves) {
        at += move;
        moved += move;
        doc.OnMouseMove(at, false, false, false);
        // Painting after every step is what gives the canvas tiles to keep. With one paint at the
        // end, the steps between would not be tested.
        drawnCanvas(doc);
    }
    // Kept in a variable before fresh clears the tiles, so that this is the picture the drag
    // itself left.
    const QImage dragged = drawnCanvas(doc);
    QVERIFY(dragged == fresh());
    if (!moved.isNull())
        QVERIFY(dragged != before);
    doc.OnLButtonUp(at, false, false);
    QVERIFY(drawnCanvas(doc) == fresh());

    // Undo and redo are each compared with a fresh draw as well, since both move the squares
    // without a drag having marked what changed.
    doc.GetUndoManager()->undo();
    QVERIFY(drawnCanvas(doc) == fresh());
    doc.GetUndoManager()->redo();
    QVERIFY(drawnCanvas(doc) == fresh());
}

void TestSvgTilePaint::definitionsAreNeverPainted_data()
{
    // A red band where nothing else is drawn: inside what only defines
    // others, and once as a shape of its own, which is painted.
    QTest::addColumn<QString>("definitions");
    QTest::addColumn<int>("inside");
    // The marker takes an id or nothing. Both forms are tested because the deletion in the test
    // gives names to shapes without one.
    const QString band = QStringLiteral("<rect %1 x='0' y='0' width='400' height='150' fill='#ff0000' "
                                        "stroke='#000000' ctype='_ct_jc'/>");
    const QString named = band.arg(QStringLiteral("id='band'"));
    const QString unnamed = band.arg(QString());
    QTest::newRow("defs") << "<defs>" + named + "</defs>" << int(SVG_ELEM_DEFS);
    QTest::newRow("defs, unnamed") << "<defs>" + unnamed + "</defs>" << int(SVG_ELEM_DEFS);
    QTest::newRow("clip path") << "<defs><clipPath id='c'>" + named + "</clipPath></defs>" << int(SVG_ELEM_CLIP_PATH);
    QTest::newRow("clip path, unnamed") << "<defs><clipPath id='c'>" + unnamed + "</clipPath></defs>"
                                        << int(SVG_ELEM_CLIP_PATH);
    QTest::newRow("clip path outside defs") << "<clipPath id='c'>" + named + "</clipPath>" << int(SVG_ELEM_CLIP_PATH);
    QTest::newRow("pattern") << "<defs><pattern id='p' width='500' height='500' patternUnits='userSpaceOnUse'>"
                                    + named + "</pattern></defs>"
                             << int(SVG_ELEM_PATTERN);
    QTest::newRow("symbol") << "<defs><symbol id='s'>" + named + "</symbol></defs>" << int(SVG_ELEM_SYMBOL);
    // The unknown type marks the row whose band is an ordinary shape. It proves the test can see
    // the band: here the pictures must differ from those without it.
    QTest::newRow("a shape of its own") << "<g>" + named + "</g>" << int(SVG_ELEM_UNKNOWN);
}

void TestSvgTilePaint::definitionsAreNeverPainted()
{
    // Painted, then a square deleted (which names every shape) and painted
    // again at another zoom: each time the picture of the design without
    // the definitions.
    QFETCH(QString, definitions);
    QFETCH(int, inside);
    const QString squares = QStringLiteral("<path d='M300 200 h40 v40 h-40 z' fill='#3050a0' ctype='_ct_jc'/>"
                                           "<path d='M150 80 h20 v20 h-20 z' fill='#30a050' ctype='_ct_jc'/>");
    QImage pictures[2][2];
    for (int run = 0; run < 2; ++run) {
        CSVGDocument doc;
        std::unique_ptr<CSVGElement> taken;
        // Run 0 loads the design with the definitions and run 1 the same squares without them, so
        // any difference between the runs comes from the definitions.
        QVERIFY(doc.NewCanvasRoot4(design(run == 0 ? definitions + squares : squares), QStringLiteral("T")));
        doc.SetViewRect(900, 700);
        setCutTypes(doc.GetSvgRoot());
        // Checks that the load has kept the band within the element. If it had been dropped, the
        // pictures would be equal without anything having been tested.
        if (run == 0 && inside != SVG_ELEM_UNKNOWN)
            QVERIFY(shapesInside(doc, short(inside)) > 0);
        pictures[run][0] = drawnCanvas(doc);
        // The point is the centre of the small square, which covers 150 to 170 by 80 to 100. The
        // limit on the width lets its 20 pass and would keep out a shape as wide as the band, 400.
        CSVGElement* square = nearestWhere(doc, QPointF(160, 90), [](CSVGElement* element) {
            return element->GetType() == SVG_ELEM_PATH
                   && dynamic_cast<CSVGElementShape*>(element)->GetBoundRect().width() < 100;
        });
        QVERIFY(square);
        doc.ClearSelection();
        doc.AddToSelection(square, Qt::green, false);
        doc.Delete();
        doc.ClearSelection();
        doc.ZoomTo(QPoint(20, 20), 1.21f);
        pictures[run][1] = drawnCanvas(doc);
    }
    // In the design without definitions, the deletion and the zoom must have changed the picture.
    QVERIFY(pictures[1][0] != pictures[1][1]);
    if (inside == SVG_ELEM_UNKNOWN) {
        QVERIFY(pictures[0][0] != pictures[1][0]);
        QVERIFY(pictures[0][1] != pictures[1][1]);
        return;
    }
    QVERIFY(pictures[0][0] == pictures[1][0]);
    QVERIFY(pictures[0][1] == pictures[1][1]);
}

void TestSvgTilePaint::orderChangeShowsAtOnce_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("brought to front") << "brought to front";
    QTest::newRow("sent to back") << "sent to back";
}

void TestSvgTilePaint::orderChangeShowsAtOnce()
{
    // Painted, reordered and painted again at the same zoom: the picture of
    // a design reordered before its first paint.
    QFETCH(QString, edit);
    const std::wstring text = design(mixedBody());
    QImage before;
    QImage pictures[2];
    for (int run = 0; run < 2; ++run) {
        CSVGDocument doc;
        std::unique_ptr<CSVGElement> taken;
        QVERIFY(doc.NewCanvasRoot4(text, QStringLiteral("T")));
        doc.SetViewRect(900, 700);
        setCutTypes(doc.GetSvgRoot());
        // Both runs go to this zoom before the edit and stay there, so the second paint of run 0
        // can't gain from tiles being redone for a new zoom.
        doc.ZoomTo(QPoint(20, 20), 1.1f);
        if (run == 0)
            before = drawnCanvas(doc);
        QVERIFY(editDesign(doc, edit, taken));
        pictures[run] = drawnCanvas(doc);
    }
    // The reordered shape overlaps others, so its new place must show. Were the old tiles simply
    // kept, this check would fail.
    QVERIFY(pictures[0] != before);
    QVERIFY(pictures[0] == pictures[1]);
}

void TestSvgTilePaint::gridRowByRowIsDrawLinesOwn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<double>>("steps");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<bool>("diagonal");
    const QSize view(1468, 861);
    QList<double> wheel;
    // Gives 32 steps, from 283.5 * 0.3 = 85.05 pixels up to about 1632, each a tenth larger than
    // the last, so the lines fall at many different fractions of a pixel.
    for (double scale = 0.3; scale <= 6.0; scale *= 1.1)
        wheel << 283.5 * scale;
    QTest::newRow("every wheel step") << view << wheel << QPointF(20.37, 20.81) << false;
    QTest::newRow("every wheel step, another origin") << view << wheel << QPointF(-3.5, 117.25) << false;
    // A line one pixel wide at a whole coordinate covers half of the pixels on either side: at 20
    // it runs from 19.5 to 20.5. In the next row, lines at 20.5 fill exactly one pixel.
    QTest::newRow("whole pixels") << view << QList<double>{300.0, 1000.0} << QPointF(20, 20) << false;
    QTest::newRow("pixel centres") << view << QList<double>{300.0, 120.0} << QPointF(20.5, 20.5) << false;
    QTest::newRow("every wheel step, just off pixel edges") << view << wheel << QPointF(20.999, 21.001) << false;
    // The tenths are 399 apart, so one line is at x = 399.6 and one at y = 300.2, in an image of
    // 400 by 300. The second has its centre outside and still covers part of the last row, from
    // 299.7 on.
    QTest::newRow("lines at the far edges") << QSize(400, 300) << QList<double>{3990.0} << QPointF(0.6, -98.8)
                                            << false;
    QTest::newRow("inches at a far zoom") << view << QList<double>{720.0 * 5.9} << QPointF(-2000.4, -1000.6) << false;
    QTest::newRow("rows of lines two pixels apart") << view << QList<double>{21.0} << QPointF(20.5, 20.5) << false;
    // Only one horizontal line falls in the image, at 21.7; the one before it, at 11.7, is under
    // the limit of 20, and the next would be at 31.7.
    QTest::newRow("a short image") << QSize(300, 30) << QList<double>{100.0} << QPointF(20.2, 21.7) << false;
    // In an image one pixel high, no horizontal line can show, as they start at 20. Only the
    // vertical ones are left, each a single pixel row long.
    QTest::newRow("one row") << QSize(200, 1) << QList<double>{100.0} << QPointF(20.2, 0.0) << false;
    QTest::newRow("with a slanted line") << view << QList<double>{300.0} << QPointF(20.3, 20.3) << true;
}

void TestSvgTilePaint::gridRowByRowIsDrawLinesOwn()
{
    QFETCH(QSize, size);
    QFETCH(QList<double>, steps);
    QFETCH(QPointF, origin);
    QFETCH(bool, diagonal);
    for (double step : steps) {
        QVector<QVector<QLineF>> lists = gridLines(size, step, origin);
        // Adds a line that is neither vertical nor horizontal to the major ones, so lists that are
        // not a pure grid must give the pixels of drawLines too.
        if (diagonal)
            lists.last() << QLineF(30.5, 0, 700.2, size.height());
        // Drawn once for each step with drawLines. The four pictures drawn row by row, with and
        // without an alpha channel and with and without the ground, are all held against it.
        const QImage expected = drawnGrid(size, lists, false);
        QVERIFY2(drawnGrid(size, lists, true) == expected, qPrintable(QStringLiteral("step %1").arg(step)));
        QVERIFY2(drawnGrid(size, lists, true, QImage::Format_RGB32) == expected,
                 qPrintable(QStringLiteral("opaque, step %1").arg(step)));
        QVERIFY2(drawnGrid(size, lists, true, QImage::Format_RGB32, true) == expected,
                 qPrintable(QStringLiteral("opaque, on the ground, step %1").arg(step)));
        QVERIFY2(drawnGrid(size, lists, true, QImage::Format_ARGB32_Premultiplied, true) == expected,
                 qPrintable(QStringLiteral("on the ground, step %1").arg(step)));
        // Empty lists give the bare grey, so this shows that the expected picture does have lines
        // in it.
        QVERIFY(expected != drawnGrid(size, {}, false));
    }
}

// The test class is declared in a source file and not in a header, so the code that moc makes for
// it is included here at the end. Without it the class's meta-object would be missing when
// linking.
FERROW_TEST_MAIN(TestSvgTilePaint)
#include "tst_svgtilepaint.moc"
