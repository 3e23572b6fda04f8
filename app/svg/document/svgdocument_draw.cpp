#include "svgdocument.h"

// Canvas drawing: the background image with the mat grid, the element layer
// cached in 284 x 284 tiles, and the composition of the layers on the view.

#include "canvastile.h"
#include "common.h"
#include "gridlines.h"
#include "svgparallel.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QPainter>
#include <QPolygonF>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <unordered_map>

namespace {

constexpr int kTileEdge = CanvasTile::kEdge;
constexpr qreal kRulerBand = 20.0;
constexpr int kMaxViewSide = 8192;
// The outermost tile edges an int holds.
constexpr int kLowestTileEdge = -(INT_MAX / kTileEdge) * kTileEdge;
constexpr int kHighestTileEdge = (INT_MAX / kTileEdge) * kTileEdge;
// Where tiles may be made: the 14175-unit canvas with 20 tiles around it,
// room for the widest view at the smallest zoom.
const QRectF kTileArea(-20.0 * kTileEdge, -20.0 * kTileEdge, 90.0 * kTileEdge, 90.0 * kTileEdge);

// Leaves whose painting stays within their outline's box grown by the
// stroke: their changes damage only that area of a tile.
bool paintsWithinInk(const CSVGElementShape* shape)
{
    if (IsBasicShapeType(shape->GetType()) || shape->GetType() == SVG_ELEM_MERGE)
        return true;
    return shape->GetType() == SVG_ELEM_TEXT && !shape->IsEditing();
}

// The number of a stroke-width value (0 when unset), read without keeping
// a wide form of a text held one byte a character.
float strokeWidthOf(const CSVGSharedText* width)
{
    if (!width)
        return g_svgUtil.StrToNumber(nullptr, nullptr);
    thread_local std::wstring room;
    return g_svgUtil.StrToNumber(width->WideIn(room));
}

// Marks the tile for repainting where ink lies, or whole for a null ink.
void damageTile(CanvasTile& tile, const QRectF& ink)
{
    if (!ink.isNull())
        tile.Damage(ink);
    else
        tile.Invalidate();
}

// Puts element in the tile under id and marks the tile for repainting.
void enterTile(CanvasTile& tile, CSVGElement* element, const CSVGSharedText& id, const QRectF& ink)
{
    damageTile(tile, ink);
    QWriteLocker locker(&tile.lock);
    tile.elements.insert_or_assign(id, element);
}

QTransform toQTransform(const CSVGMatrix& m)
{
    return QTransform(m.a, m.b, m.c, m.d, m.e, m.f);
}

bool isTileContainer(short type)
{
    return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_SVG || type == SVG_ELEM_MERGE;
}

// An offset preview is drawn while it is outside the tree.
bool isOffsetPreview(const CSVGElement* element)
{
    static const int id = g_svgUtil.GetAttributeId(L"offset-preview");
    const std::wstring& value = element->StoredAttribute(id);
    return !value.empty() && g_svgUtil.StrToNumber(value) == 1.0f;
}

// A copy of path that shares no data with it.
QPainterPath detachedCopy(const QPainterPath& path)
{
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    copy.addPath(path);
    return copy;
}

// Makes an area of a tile image transparent, without a painter.
void clearPixels(QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    if (inside.isEmpty() || image.depth() != 32)
        return;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memset(image.scanLine(y) + size_t(inside.left()) * 4, 0, size_t(inside.width()) * 4);
}

void setHints(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace

// --- view and layer flags ---------------------------------------------------------------

void CSVGDocument::SetViewRect(float width, float height)
{
    // The layers are images of the view's size: at most 8192 pixels a side.
    const auto side = [](float v) { return v >= 1.0f ? int(std::min(v, float(kMaxViewSide))) : 1; };
    m_nViewWidth = side(width);
    m_nViewHeight = side(height);
    m_rcView = QRectF(kRulerBand, kRulerBand, m_nViewWidth, m_nViewHeight);
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
}

void CSVGDocument::RenumberIfNeeded()
{
    if (!m_bNeedRenumber)
        return;
    m_bNeedRenumber = false;
    RenumberElements();
}

void CSVGDocument::SetShowGrid(bool show)
{
    m_bShowGrid = show;
    m_bBackgroundDirty = true;
}

void CSVGDocument::SetShowRuler(bool show)
{
    m_bShowRuler = show;
    m_bForegroundDirty = true;
}

void CSVGDocument::SetShowBackgroundGuide(bool show)
{
    m_bShowBackgroundGuide = show;
    m_bBackgroundDirty = true;
}

void CSVGDocument::SetBackgroundType(quint8 type)
{
    m_nBackgroundType = type;
    m_bBackgroundDirty = true;
    // No background is plain white.
    if (type == 0)
        m_backgroundColor = Qt::white;
}

void CSVGDocument::SetBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    m_bBackgroundDirty = true;
}

void CSVGDocument::ClearLayerImageCache()
{
    for (CanvasTile* tile : m_listTiles) {
        if (tile)
            tile->image = QImage();
    }
}

void CSVGDocument::ClearTiles()
{
    for (CanvasTile* tile : m_listTiles)
        delete tile;
    m_listTiles.clear();
    m_mapTiles.clear();
    m_hashElementTiles.clear();
    m_walkedTiles.clear();
    NoteTileWalkEdit();
}

// --- drawing ---------------------------------------------------------------------------------

void CSVGDocument::Draw(QPainter* painter)
{
    m_bElementsDirty = false;
    const CSVGRect viewRect(0, 0, float(m_nViewWidth), float(m_nViewHeight));

    if (!painter || !painter->isActive()) {
        ReDrawForeground();
        ReDrawBackground();
        qCWarning(lcSvg) << "CSVGDocument::Draw: QPainter failed to initialize!";
        return;
    }
    // The background is painted on the pool beside the rest: it reads only
    // the view and writes only its own image.
    SvgParallel::Background background;
    if (m_bBackgroundDirty) {
        m_bBackgroundDirty = false;
        background.Start([this] { PaintBackground(); });
    }
    ReDrawForeground();

    CSVGMatrix inverse = m_viewMatrix;
    inverse.Invert();
    const std::vector<CanvasTile*> tiles = GetTilesInRect(viewRect.Transform(inverse));

    // Only the part of a tile the view shows is painted; the rest stays
    // stale until a view shows it.
    const QRect viewPixels(0, 0, m_nViewWidth, m_nViewHeight);
    std::vector<TileArea> dirty;
    for (CanvasTile* tile : tiles) {
        const CSVGRect device = tile->rect.Transform(m_viewMatrix);
        const bool fresh = tile->image.isNull();
        if (fresh) {
            // Left unfilled: no pixel is shown before it is painted. Later
            // repaints keep the matrix the image was made at (a move by whole
            // pixels keeps the image).
            tile->Invalidate();
            tile->stale = QRegion();
            tile->image = QImage(int(device.width + 1), int(device.height + 1), QImage::Format_ARGB32_Premultiplied);
            tile->imageMatrix = m_viewMatrix;
            tile->imageMatrix.Translate(-device.x, -device.y);
        }
        if (tile->dirty)
            MarkTileStale(*tile, tile->imageMatrix);
        if (tile->stale.isEmpty())
            continue;
        const QPoint at(int(device.x + 0.5f), int(device.y + 0.5f));
        const QRect area = (tile->stale & (viewPixels.translated(-at) & tile->image.rect())).boundingRect();
        if (area.isEmpty())
            continue;
        tile->stale -= area;
        dirty.push_back({tile, tile->imageMatrix, area, fresh});
    }
    // The background is painted beside the tiles, and put on the view while
    // the last tiles are painted; each tile follows it, in order, once it
    // and those before it are done.
    size_t tilesShown = 0;
    const auto showTiles = [this, painter, &tiles, &dirty, &tilesShown](size_t done) {
        const CanvasTile* waiting = done < dirty.size() ? dirty[done].tile : nullptr;
        for (; tilesShown < tiles.size() && tiles[tilesShown] != waiting; ++tilesShown) {
            // The tile lies over the background drawn above: the same picture
            // as the background's piece with the tile drawn onto it.
            const CanvasTile* tile = tiles[tilesShown];
            if (m_layerbottomImage.isNull() || tile->image.isNull())
                continue;
            const CSVGRect device = tile->rect.Transform(m_viewMatrix);
            const QPoint at(int(device.x + 0.5f), int(device.y + 0.5f));
            painter->drawImage(at, tile->image);
        }
    };
    RepaintTiles(
        dirty, background,
        [this, painter, &viewPixels] {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setRenderHint(QPainter::TextAntialiasing, true);
            painter->resetTransform();
            // The view shows no other background: without the image, its colour.
            if (!m_layerbottomImage.isNull()) {
                painter->drawImage(0, 0, m_layerbottomImage);
            } else {
                qCDebug(lcSvg) << "m_layerbottomImage is null!";
                painter->fillRect(viewPixels, QColor(250, 250, 250, 255));
            }
            // Tiles are painted only within the view: nothing beyond it is shown.
            painter->save();
            painter->setClipRect(viewPixels, Qt::IntersectClip);
        },
        showTiles);
    painter->restore();

    if (!m_layertopImage.isNull()) {
        // Laid over the rest: its transparent pixels change nothing.
        if (painter->compositionMode() == QPainter::CompositionMode_SourceOver
            && m_layertopInk != QRegion(m_layertopImage.rect())) {
            for (const QRect& rect : m_layertopInk)
                painter->drawImage(rect.topLeft(), m_layertopImage, rect);
        } else {
            painter->drawImage(0, 0, m_layertopImage);
        }
    } else
        qCDebug(lcSvg) << "m_layertopImage is null!";
}

// One tile's repaint: its piece, the elements in paint order and, when
// every one is plain, what each paints.
struct CSVGDocument::TileRepaint
{
    CanvasTile* tile = nullptr;
    QRect area; // of the tile image, painted
    QRect copy; // within area, put into the tile
    CSVGMatrix matrix; // canvas to tile image
    QImage piece;
    bool inPlace = false; // the piece is the tile's own image, painted in area
    std::vector<CSVGElement*> elements;
    std::vector<ElementTiles*> tables; // each element's place in the element table, or null
    std::vector<CSVGElementShape::PlainDraw> plain;
    bool isPlain = false;
};

void CSVGDocument::MarkTileStale(CanvasTile& tile, const CSVGMatrix& tileMatrix)
{
    // The damaged area in whole image pixels, a pixel wider for the
    // antialiased edges; the whole image when not partial.
    const QRect image = tile.image.rect();
    if (tile.partial)
        tile.stale |= toQTransform(tileMatrix).mapRect(tile.damage).toAlignedRect().adjusted(-1, -1, 1, 1) & image;
    else
        tile.stale = image;
    tile.dirty = false;
    tile.partial = false;
}

bool CSVGDocument::PrepareTileRepaint(const TileArea& dirty, TileRepaint& job)
{
    CanvasTile* tile = dirty.tile;
    const CSVGMatrix& tileMatrix = dirty.matrix;
    const QRect image = tile->image.rect();
    QRect area = dirty.area & image;
    if (tile->image.isNull() || area.isEmpty())
        return false;
    bool partial = area != image;
    // The area in canvas units, a few pixels wider: elements whose ink lies
    // away from it keep their pixels (or have none in it).
    QRectF reach;
    if (partial) {
        CSVGMatrix inverse = tileMatrix;
        inverse.Invert();
        reach = toQTransform(inverse).mapRect(QRectF(area.adjusted(-4, -4, 4, 4)));
    }

    // An entry of the tile that is painted: registered, and in the design or
    // an offset preview. Asked with the registry held once for the tile.
    bool previewPainted = false;
    const auto painted = [this, &previewPainted](const auto& entry) {
        CSVGElement* element = entry.second;
        const auto id = m_ids.find(IdKey{entry.first});
        if (id == m_ids.end() || !id->second.taken())
            return false;
        if (m_pSvgRoot && m_pSvgRoot->ContainsDescendant(element))
            return true;
        const bool preview = isOffsetPreview(element);
        previewPainted = previewPainted || preview;
        return preview;
    };
    // The tile's entries in their order with their places in the element
    // table; in a partial repaint the entries whose ink lies away from the
    // area are asked whether they are painted only if the whole tile is.
    enum class Painted : char { No, Yes, NotAsked };
    struct Entry
    {
        decltype(CanvasTile::elements)::const_iterator at;
        ElementTiles* table;
        Painted painted;
    };
    std::vector<std::pair<CSVGElement*, ElementTiles*>> found;
    QRect piece = image;
    // The tile's painted entries in paint order, all of them asked: the
    // tile's last walk while it holds (nothing it read changed and its
    // elements are still in the design), else walked now for a whole repaint
    // or a new image (a zoom), and kept.
    const std::vector<std::pair<CSVGElement*, ElementTiles*>>* walk = nullptr;
    std::vector<std::pair<CSVGElement*, ElementTiles*>> walkedNow;
    {
        QReadLocker locker(&tile->lock);
        std::lock_guard<std::mutex> registry(m_registryLock);
        const std::uint64_t edits = m_nTileWalkEdits.load(std::memory_order_relaxed);
        const auto kept = m_walkedTiles.find(tile);
        if (kept != m_walkedTiles.end() && kept->second.edits == edits && m_pSvgRoot
            && std::all_of(kept->second.found.begin(), kept->second.found.end(),
                           [this](const auto& entry) { return m_pSvgRoot->ContainsDescendant(entry.first); })) {
            walk = &kept->second.found;
        } else if (!partial || dirty.fresh) {
            walkedNow.reserve(tile->elements.size());
            for (auto at = tile->elements.cbegin(); at != tile->elements.cend(); ++at) {
                if (!at->second || !painted(*at))
                    continue;
                const auto where = m_hashElementTiles.find(at->second);
                walkedNow.emplace_back(at->second, where != m_hashElementTiles.end() ? &where->second : nullptr);
            }
            std::stable_sort(walkedNow.begin(), walkedNow.end(), [](const auto& a, const auto& b) {
                return a.first->GetSortIndex() < b.first->GetSortIndex();
            });
            if (previewPainted) {
                walk = &walkedNow;
            } else {
                WalkedTile& keep = m_walkedTiles[tile];
                keep.edits = edits;
                keep.found = std::move(walkedNow);
                walk = &keep.found;
            }
        }
    }
    if (walk && !partial) {
        found = *walk;
    } else if (walk) {
        // The entries whose ink meets the area, and the piece their ink covers
        // (see below); the whole tile when that is all of it.
        QRectF inks;
        bool known = true;
        for (const auto& entry : *walk) {
            const QRectF ink = entry.second ? entry.second->ink : QRectF();
            if (!ink.isNull() && !ink.intersects(reach))
                continue;
            found.push_back(entry);
            known = known && !ink.isNull();
            inks |= ink;
        }
        if (known)
            piece = (toQTransform(tileMatrix).mapRect(inks).toAlignedRect().adjusted(-2, -2, 2, 2) | area) & image;
        if (piece == image) {
            partial = false;
            area = image;
            tile->stale = QRegion();
            found = *walk;
        }
    } else {
        QReadLocker locker(&tile->lock);
        std::lock_guard<std::mutex> registry(m_registryLock);
        std::vector<Entry> entries;
        entries.reserve(tile->elements.size());
        for (auto at = tile->elements.cbegin(); at != tile->elements.cend(); ++at) {
            if (!at->second)
                continue;
            const auto where = m_hashElementTiles.find(at->second);
            ElementTiles* table = where != m_hashElementTiles.end() ? &where->second : nullptr;
            const QRectF ink = table ? table->ink : QRectF();
            if (partial && !ink.isNull() && !ink.intersects(reach))
                entries.push_back({at, table, Painted::NotAsked});
            else
                entries.push_back({at, table, painted(*at) ? Painted::Yes : Painted::No});
        }
        // A partial repaint is painted over the whole ink of its elements (as
        // far as the tile), so Qt clips their lines where a whole repaint does
        // and the area gets the same pixels; then only the area is copied.
        if (partial) {
            QRectF inks;
            bool known = true;
            for (const Entry& entry : entries) {
                if (entry.painted != Painted::Yes)
                    continue;
                const QRectF ink = entry.table ? entry.table->ink : QRectF();
                known = known && !ink.isNull();
                inks |= ink;
            }
            if (known)
                piece = (toQTransform(tileMatrix).mapRect(inks).toAlignedRect().adjusted(-2, -2, 2, 2) | area) & image;
        }
        if (piece == image && partial) {
            // The whole tile after all: every element is painted.
            partial = false;
            area = image;
            tile->stale = QRegion();
            for (Entry& entry : entries) {
                if (entry.painted == Painted::NotAsked)
                    entry.painted = painted(*entry.at) ? Painted::Yes : Painted::No;
            }
        }
        found.reserve(entries.size());
        for (const Entry& entry : entries) {
            if (entry.painted == Painted::Yes)
                found.emplace_back(entry.at->second, entry.table);
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.first->GetSortIndex() < b.first->GetSortIndex();
        });
    }
    job.elements.clear();
    job.tables.clear();
    job.elements.reserve(found.size());
    job.tables.reserve(found.size());
    for (const auto& [element, table] : found) {
        job.elements.push_back(element);
        job.tables.push_back(table);
    }
    const std::vector<CSVGElement*>& elements = job.elements;
    ++tile->paintCount;
    if (partial)
        ++tile->partialPaintCount;

    // Rendered into a piece and copied over the area, so what elements do
    // with the painter's clip stays within the piece. A whole repaint paints
    // the tile's own image, taken out until it is done, and so does the
    // first one of a new image: its pixels beyond the area are stale.
    job.inPlace = (!partial || dirty.fresh) && tile->image.isDetached();
    if (job.inPlace)
        job.piece = std::move(tile->image);
    else
        job.piece = QImage(piece.size(), QImage::Format_ARGB32_Premultiplied);
    if (job.piece.isNull()) {
        clearPixels(tile->image, area);
        tile->stale |= area;
        return false;
    }
    job.tile = tile;
    job.area = piece;
    job.copy = area;
    job.matrix = tileMatrix;

    // Plain elements are planned here, so painting reads no element.
    job.plain.resize(elements.size());
    job.isPlain = true;
    for (size_t i = 0; i < elements.size() && job.isPlain; ++i) {
        CSVGElementShape* shape = elements[i]->IsShape() ? dynamic_cast<CSVGElementShape*>(elements[i]) : nullptr;
        job.isPlain = shape && shape->PlanPlainDraw(job.plain[i]);
    }
    if (!job.isPlain)
        job.plain.clear();
    return true;
}

void CSVGDocument::PaintTileRepaint(TileRepaint& job)
{
    // Neighbours mostly paint with equal pens and brushes: sharing one lets
    // the painter see at once that nothing changed.
    for (size_t i = 1; i < job.plain.size(); ++i) {
        CSVGElementShape::PlainDraw& plain = job.plain[i];
        const CSVGElementShape::PlainDraw& before = job.plain[i - 1];
        if (plain.pen == before.pen)
            plain.pen = before.pen;
        if (plain.brush == before.brush)
            plain.brush = before.brush;
    }
    if (job.inPlace && job.area != job.piece.rect())
        clearPixels(job.piece, job.area);
    else
        job.piece.fill(Qt::transparent);
    QPainter areaPainter(&job.piece);
    if (!areaPainter.isActive()) {
        qCWarning(lcSvg) << "CSVGDocument::areapainter: QPainter failed to initialize!";
        job.piece = QImage();
        return;
    }
    setHints(areaPainter);
    // The piece's offset in the tile is the painter's, in double: elements
    // that set their own transforms from the tile's matrix keep it, and the
    // piece gets the pixels the whole tile would.
    const QSize size = job.piece.size();
    areaPainter.setWindow(QRect(QPoint(0, 0), size));
    areaPainter.setViewport(QRect(job.inPlace ? QPoint(0, 0) : -job.area.topLeft(), size));
    areaPainter.setTransform(toQTransform(job.matrix));
    for (size_t i = 0; i < job.elements.size(); ++i) {
        CSVGElementShape* shape = job.isPlain ? nullptr : dynamic_cast<CSVGElementShape*>(job.elements[i]);
        if (!job.isPlain && !shape) {
            qCWarning(lcSvg) << "Null shape element found!";
            continue;
        }
        areaPainter.setClipping(false);
        try {
            if (job.isPlain)
                CSVGElementShape::PaintPlain(&areaPainter, job.plain[i]);
            else
                shape->Draw(&areaPainter, &job.matrix);
        } catch (const std::exception& e) {
            qCWarning(lcSvg) << "Exception in Draw:" << e.what();
        } catch (...) {
            qCWarning(lcSvg) << "Unknown exception in Draw!";
        }
    }
}

void CSVGDocument::FinishTileRepaint(TileRepaint& job)
{
    if (!job.tile)
        return;
    if (job.piece.isNull()) {
        // Not painted: shown empty and painted again next time.
        clearPixels(job.tile->image, job.copy);
        job.tile->stale |= job.copy & job.tile->image.rect();
        return;
    }
    CanvasTile* tile = job.tile;
    if (tile->image.isNull() || job.copy == tile->image.rect()) {
        tile->image = std::move(job.piece);
        return;
    }
    QPainter copier(&tile->image);
    copier.setCompositionMode(QPainter::CompositionMode_Source);
    copier.drawImage(job.copy.topLeft(), job.piece, job.copy.translated(-job.area.topLeft()));
}

void CSVGDocument::RepaintTiles(const std::vector<TileArea>& dirty, SvgParallel::Background& background,
                                const std::function<void()>& shown, const std::function<void(size_t)>& done)
{
    std::vector<TileRepaint> jobs(dirty.size());
    // A plain job is painted by the first thread to take it: a pool thread,
    // or this one once everything is planned. Taken jobs are let go.
    enum : char { kHere, kOpen, kTaken, kDone };
    const std::unique_ptr<std::atomic<char>[]> states(new std::atomic<char>[dirty.size()]);
    const auto paintIfOpen = [&jobs, &states](size_t i) {
        char open = kOpen;
        if (!states[i].compare_exchange_strong(open, kTaken, std::memory_order_relaxed))
            return;
        TileRepaint& job = jobs[i];
        PaintTileRepaint(job);
        FinishTileRepaint(job);
        job = TileRepaint();
        states[i].store(kDone, std::memory_order_release);
    };
    // Plain tiles are painted on the pool while the next ones are planned
    // here.
    SvgParallel::Background painting;
    // A path painted in two pieces at once would have its drawing caches
    // filled from two threads: a leaf in more than one tile, or planned twice
    // in this repaint, is painted from copies of its own.
    const quint64 repaint = ++m_nTileRepaints;
    for (size_t i = 0; i < dirty.size(); ++i) {
        TileRepaint& job = jobs[i];
        states[i].store(kHere, std::memory_order_relaxed);
        if (!PrepareTileRepaint(dirty[i], job)) {
            job.tile = nullptr;
            continue;
        }
        if (!job.isPlain)
            continue;
        for (size_t k = 0; k < job.elements.size(); ++k) {
            ElementTiles* table = job.tables[k];
            const bool alone = table && TileCountOf(table->range) == 1 && table->plannedIn != repaint;
            if (table)
                table->plannedIn = repaint;
            if (!alone)
                job.plain[k].path = detachedCopy(job.plain[k].path);
        }
        // Put into its tile there too: the tile is no other job's.
        states[i].store(kOpen, std::memory_order_relaxed);
        painting.Start([&paintIfOpen, i] { paintIfOpen(i); });
    }
    background.Wait();
    if (shown)
        shown();
    // The tiles done so far are shown while the rest are painted, here too.
    size_t leading = 0;
    const auto showDone = [&] {
        const size_t before = leading;
        while (leading < jobs.size()) {
            const char state = states[leading].load(std::memory_order_acquire);
            if (state == kDone || (state == kHere && !jobs[leading].tile))
                ++leading;
            else
                break;
        }
        if (leading != before && leading < jobs.size() && done)
            done(leading);
    };
    for (size_t open = 0;; ++open) {
        showDone();
        while (open < jobs.size() && states[open].load(std::memory_order_relaxed) != kOpen)
            ++open;
        if (open == jobs.size())
            break;
        paintIfOpen(open);
    }
    painting.Wait();
    // The others read and change their elements as they paint: here, once
    // the plain ones are done.
    for (TileRepaint& job : jobs) {
        if (job.tile && !job.isPlain)
            PaintTileRepaint(job);
    }
    for (TileRepaint& job : jobs)
        FinishTileRepaint(job);
    if (done)
        done(jobs.size());
}

void CSVGDocument::ReDrawBackground()
{
    if (!m_bBackgroundDirty)
        return;
    m_bBackgroundDirty = false;
    PaintBackground();
}

void CSVGDocument::PaintBackground()
{
    // Kept from the last redraw while the view keeps its size.
    // Opaque: it is put on the view as a copy, and the fill below covers it.
    if (m_layerbottomImage.size() != QSize(m_nViewWidth, m_nViewHeight))
        m_layerbottomImage = QImage(m_nViewWidth, m_nViewHeight, QImage::Format_RGB32);
    if (m_layerbottomImage.isNull()) {
        qCWarning(lcSvg) << "m_layerbottomImage failed to initialize!" << m_nViewWidth << m_nViewHeight;
        return;
    }
    QPainter painter(&m_layerbottomImage);
    if (!painter.isActive()) {
        qCWarning(lcSvg) << "ReDrawBackground(): QPainter failed to initialize!";
        return;
    }
    setHints(painter);
    // The grid's own painting fills the image as it spreads its lines.
    const QColor ground(250, 250, 250, 255);
    if (m_bShowGrid)
        DrawGrid(&painter, &ground);
    else
        painter.fillRect(QRect(0, 0, m_nViewWidth, m_nViewHeight), ground);
}

void CSVGDocument::DrawGrid(QPainter* painter, const QColor* ground)
{
    if (!painter)
        return;
    // 10 cm, or 10 in when the user works in inches.
    const double major = Common::Instance()->getMetric() ? 283.5 / 0.39375 : 283.5;
    const double step = major * m_dScale;
    const double minor = step / 10.0;
    if (step <= 0) {
        if (ground)
            painter->fillRect(QRect(0, 0, m_nViewWidth, m_nViewHeight), *ground);
        return;
    }
    const CSVGPoint origin = CSVGPoint(0, 0).Transform(m_viewMatrix);
    const double width = m_nViewWidth;
    const double height = m_nViewHeight;

    // Each line drawn once (a polyline back and forth strokes it twice),
    // the majors over the minors, each list its verticals first.
    QVector<QLineF> majorLines, minorLines;
    auto addVertical = [&](double s) {
        for (int i = 0; i < 10; ++i) {
            const double x = s + i * minor;
            if (x < kRulerBand)
                continue;
            (i == 0 ? majorLines : minorLines) << QLineF(x, 0, x, height);
        }
    };
    auto addHorizontal = [&](double s) {
        for (int i = 0; i < 10; ++i) {
            const double y = s + i * minor;
            if (y < kRulerBand)
                continue;
            (i == 0 ? majorLines : minorLines) << QLineF(0, y, width, y);
        }
    };
    for (double s = origin.x; s < width; s += step)
        addVertical(s);
    for (double s = origin.x - step; s >= -step; s -= step)
        addVertical(s);
    for (double s = origin.y; s < height; s += step)
        addHorizontal(s);
    for (double s = origin.y - step; s >= -step; s -= step)
        addHorizontal(s);

    QPen pen(QColor(236, 236, 236), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->save();
    painter->resetTransform();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (painter->device() == &m_layerbottomImage) {
        DrawGridLines(*painter, m_layerbottomImage, {minorLines, majorLines}, ground);
    } else {
        if (ground)
            painter->fillRect(QRect(0, 0, m_nViewWidth, m_nViewHeight), *ground);
        painter->drawLines(minorLines);
        painter->drawLines(majorLines);
    }
    painter->restore();
}

void CSVGDocument::DrawRootShapes(QPainter* painter, CSVGMatrix* matrix)
{
    if (!painter || !m_pSvgRoot)
        return;
    painter->resetTransform();
    for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
        if (child && child->IsShape()) {
            if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(child))
                shape->Draw(painter, matrix);
        }
    }
}

// --- tile cache --------------------------------------------------------------------------------

qint64 CSVGDocument::MakeTileKey(int x, int y)
{
    // x in the high half, y in the low one, both as their 32-bit patterns
    return qint64((quint64(quint32(x)) << 32) | quint64(quint32(y)));
}

void CSVGDocument::AlignToTiles(float left, float top, float right, float bottom, int& outLeft, int& outTop,
                                int& outRight, int& outBottom)
{
    // In 64 bits and saturated, so no coordinate overflows the edges.
    const double edge = double(kTileEdge);
    const auto toInt = [](double v) {
        if (!std::isfinite(v))
            return v < 0 ? kLowestTileEdge : (v > 0 ? kHighestTileEdge : 0);
        return int(std::clamp(v, double(kLowestTileEdge), double(kHighestTileEdge)));
    };
    const auto lowEdge = [edge, toInt](float v) {
        const double n = std::trunc(double(v) / edge);
        return toInt(v < 0 ? (n - 1) * edge : n * edge);
    };
    const auto highEdge = [edge, toInt](float v) {
        const double n = std::trunc(double(v) / edge);
        return toInt(v < 0 ? n * edge : (n + 1) * edge);
    };
    outLeft = lowEdge(left);
    outTop = lowEdge(top);
    outRight = highEdge(right);
    outBottom = highEdge(bottom);
}

CSVGDocument::TileRange CSVGDocument::TileRangeOf(const CSVGRect& rect)
{
    TileRange range;
    // Tiles exist only in the tile area around the canvas, so neither a
    // huge element nor a huge or far view can make more than its count.
    double x0 = double(rect.x), y0 = double(rect.y);
    double x1 = x0 + double(rect.width), y1 = y0 + double(rect.height);
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return range;
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
    if (x1 < kTileArea.left() || x0 > kTileArea.right() || y1 < kTileArea.top() || y0 > kTileArea.bottom())
        return range;
    AlignToTiles(float(std::max(x0, kTileArea.left())), float(std::max(y0, kTileArea.top())),
                 float(std::min(x1, kTileArea.right())), float(std::min(y1, kTileArea.bottom())), range.left,
                 range.top, range.right, range.bottom);
    range.left = std::max(range.left, int(kTileArea.left()));
    range.top = std::max(range.top, int(kTileArea.top()));
    range.right = std::min(range.right, int(kTileArea.right()));
    range.bottom = std::min(range.bottom, int(kTileArea.bottom()));
    return range;
}

template <typename Tiles>
void CSVGDocument::CollectTiles(const TileRange& range, Tiles& tiles)
{
    for (qint64 x = range.left; x < range.right; x += kTileEdge) {
        for (qint64 y = range.top; y < range.bottom; y += kTileEdge) {
            const qint64 key = MakeTileKey(int(x), int(y));
            const auto found = m_mapTiles.find(key);
            if (found != m_mapTiles.end()) {
                tiles.push_back(found->second);
                continue;
            }
            CanvasTile* tile = new CanvasTile;
            tile->key = key;
            tile->rect = CSVGRect(float(x), float(y), float(kTileEdge), float(kTileEdge));
            m_listTiles.push_back(tile);
            m_mapTiles.emplace(key, tile);
            tiles.push_back(tile);
        }
    }
}

size_t CSVGDocument::TileCountOf(const TileRange& range)
{
    if (range.right <= range.left || range.bottom <= range.top)
        return 0;
    const qint64 edge = kTileEdge;
    return size_t((qint64(range.right) - range.left + edge - 1) / edge)
           * size_t((qint64(range.bottom) - range.top + edge - 1) / edge);
}

template <typename Visit>
void CSVGDocument::VisitTiles(const TileRange& range, Visit&& visit) const
{
    for (qint64 x = range.left; x < range.right; x += kTileEdge) {
        for (qint64 y = range.top; y < range.bottom; y += kTileEdge) {
            const auto found = m_mapTiles.find(MakeTileKey(int(x), int(y)));
            if (found != m_mapTiles.end())
                visit(found->second);
        }
    }
}

std::vector<CanvasTile*> CSVGDocument::GetTilesInRect(const CSVGRect& rect)
{
    std::vector<CanvasTile*> tiles;
    CollectTiles(TileRangeOf(rect), tiles);
    return tiles;
}

void CSVGDocument::AddElementToTile(CanvasTile* tile, CSVGElement* element)
{
    if (!tile || !element || !element->GetInheritedFlag())
        return;
    const auto where = m_hashElementTiles.find(element);
    NoteTileWalkEdit();
    enterTile(*tile, element, element->GetSharedId(), where != m_hashElementTiles.end() ? where->second.ink : QRectF());
}

void CSVGDocument::EnterElementTiles(CSVGElementShape* shape, const QRectF& bounds)
{
    EnterPlannedTiles(shape, bounds, PlanElementTiles(shape));
}

CSVGDocument::TileEntryPlan CSVGDocument::PlanElementTiles(CSVGElementShape* shape) const
{
    TileEntryPlan plan;
    plan.id = shape->GetSharedId();
    if (paintsWithinInk(shape)) {
        // The stroke (half its width, in canvas units or in view pixels by
        // cut type) and the antialiased edge around the outline's box.
        const CSVGSharedText* width = shape->GetComputedStyle().findShared(SVG_ATTR_STROKE_WIDTH);
        const double stroke = strokeWidthOf(width);
        const double scale = std::max(m_dScale, 0.01);
        const double extent = std::isfinite(stroke) ? std::fabs(stroke) : 0.0;
        plan.inkMargin = extent * 0.5 * (1.0 + 1.0 / scale) + 1.0 + 3.0 / scale;
    }
    plan.inherited = shape->GetInheritedFlag();
    return plan;
}

void CSVGDocument::EnterPlannedTiles(CSVGElementShape* shape, const QRectF& bounds, TileEntryPlan&& plan,
                                     LastTileRange* last)
{
    EnterPreparedTiles(shape, PrepareTileEntry(shape, bounds, std::move(plan), m_elementTileMaker), last);
}

CSVGDocument::PreparedTileEntry CSVGDocument::PrepareTileEntry(CSVGElementShape* shape, const QRectF& bounds,
                                                               TileEntryPlan&& plan, ElementTileTable& maker)
{
    PreparedTileEntry prepared;
    ElementTiles& entry = maker.try_emplace(shape).first->second;
    entry.ink = InkOf(bounds, plan);
    entry.id = std::move(plan.id);
    prepared.node = maker.extract(shape);
    prepared.range =
        TileRangeOf(CSVGRect(float(bounds.x()), float(bounds.y()), float(bounds.width()), float(bounds.height())));
    prepared.inherited = plan.inherited;
    return prepared;
}

void CSVGDocument::EnterPreparedTiles(CSVGElementShape* shape, PreparedTileEntry&& prepared, LastTileRange* last)
{
    FillPreparedTiles(shape, prepared, last);
    LinkPreparedTiles(prepared);
}

void CSVGDocument::FillPreparedTiles(CSVGElementShape* shape, PreparedTileEntry& prepared, LastTileRange* last)
{
    NoteTileWalkEdit();
    ElementTiles& entry = prepared.node.mapped();
    const TileRange& range = prepared.range;
    entry.range = range;
    TileList own;
    const TileList* tiles = &own;
    if (last && last->set && last->range == range) {
        tiles = &last->tiles;
    } else if (last) {
        last->tiles.clear();
        CollectTiles(range, last->tiles);
        last->range = range;
        last->set = true;
        tiles = &last->tiles;
    } else {
        CollectTiles(range, own);
    }
    // Only inheriting elements are entered (as AddElementToTile does).
    if (!prepared.inherited)
        return;
    for (CanvasTile* tile : *tiles) {
        if (!tile)
            continue;
        if (m_pPendingTileEntries)
            m_pPendingTileEntries->push_back({tile, shape, &entry});
        else
            enterTile(*tile, shape, entry.id, entry.ink);
    }
}

void CSVGDocument::LinkPreparedTiles(PreparedTileEntry& prepared)
{
    NoteTileWalkEdit();
    auto placed = m_hashElementTiles.insert(std::move(prepared.node));
    if (placed.inserted)
        return;
    // Pending tile entries may name the id in the node: the entry the leaf
    // still has goes rather than the node.
    m_hashElementTiles.erase(placed.position);
    m_hashElementTiles.insert(std::move(placed.node));
}

void CSVGDocument::ApplyPendingTileEntries()
{
    if (!m_pPendingTileEntries || m_pPendingTileEntries->empty())
        return;
    NoteTileWalkEdit();
    std::vector<PendingTileEntry>& pending = *m_pPendingTileEntries;
    // Grouped by tile, each tile's entries kept in their order: a tile then
    // ends as entering them one by one leaves it. Neighbouring entries
    // mostly share a tile, so the last one is asked first.
    std::unordered_map<const CanvasTile*, size_t> slotOf;
    std::vector<size_t> slotAt(pending.size());
    std::vector<size_t> starts;
    const CanvasTile* lastTile = nullptr;
    size_t lastSlot = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i].tile != lastTile || i == 0) {
            const auto [it, fresh] = slotOf.try_emplace(pending[i].tile, starts.size());
            if (fresh)
                starts.push_back(0);
            lastTile = pending[i].tile;
            lastSlot = it->second;
        }
        slotAt[i] = lastSlot;
        ++starts[lastSlot];
    }
    // Counts to first places, then each entry's place in tile order.
    size_t place = 0;
    for (size_t& start : starts) {
        const size_t count = start;
        start = place;
        place += count;
    }
    starts.push_back(pending.size());
    std::vector<size_t> order(pending.size());
    {
        std::vector<size_t> next(starts.begin(), starts.end() - 1);
        for (size_t i = 0; i < pending.size(); ++i)
            order[next[slotAt[i]]++] = i;
    }
    // A tile's entries mostly come in the order of their ids, each after
    // the one before: each is inserted with the place after the last as
    // its hint, all under one hold of the tile's lock.
    SvgParallel::For(int(starts.size() - 1), 1, [&pending, &starts, &order](int begin, int end) {
        for (int run = begin; run < end; ++run) {
            const size_t first = starts[size_t(run)], last = starts[size_t(run) + 1];
            CanvasTile& tile = *pending[order[first]].tile;
            for (size_t k = first; k < last; ++k)
                damageTile(tile, pending[order[k]].entered->ink);
            QWriteLocker locker(&tile.lock);
            auto hint = tile.elements.end();
            for (size_t k = first; k < last; ++k) {
                const PendingTileEntry& entry = pending[order[k]];
                hint = std::next(tile.elements.insert_or_assign(hint, entry.entered->id, entry.element));
            }
        }
    });
    pending.clear();
}

void CSVGDocument::LeaveElementTiles(const CSVGElement* element)
{
    const auto it = m_hashElementTiles.find(element);
    if (it == m_hashElementTiles.end())
        return;
    NoteTileWalkEdit();
    const QRectF ink = it->second.ink;
    VisitTiles(it->second.range, [&](CanvasTile* tile) {
        if (!tile || tile->live == 0)
            return;
        QWriteLocker locker(&tile->lock);
        // By the id it was entered under, not its current one (the id may
        // have changed since), and only while that entry is still its own.
        const auto entry = tile->elements.find(it->second.id);
        if (entry != tile->elements.end() && entry->second == element) {
            tile->elements.erase(entry);
            if (ink.isNull())
                tile->Invalidate();
            else
                tile->Damage(ink);
        }
    });
    m_hashElementTiles.erase(it);
}

QRectF CSVGDocument::InkOf(const QRectF& bounds, const TileEntryPlan& plan)
{
    const double margin = plan.inkMargin;
    return margin < 0.0 ? QRectF() : bounds.adjusted(-margin, -margin, margin, margin);
}

bool CSVGDocument::StaysInTiles(const CSVGElement* element, const ElementTiles& entered, const QRectF& bounds,
                                const TileEntryPlan& plan) const
{
    if (!plan.inherited || CSVGSharedText::Compare(entered.id, plan.id) != 0)
        return false;
    const TileRange range =
        TileRangeOf(CSVGRect(float(bounds.x()), float(bounds.y()), float(bounds.width()), float(bounds.height())));
    if (!(range == entered.range))
        return false;
    size_t held = 0;
    VisitTiles(range, [&](CanvasTile* tile) {
        if (!tile || tile->live == 0)
            return;
        QReadLocker locker(&tile->lock);
        const auto entry = tile->elements.find(entered.id);
        held += entry != tile->elements.end() && entry->second == element;
    });
    return held == TileCountOf(range);
}

void CSVGDocument::MoveWithinTiles(ElementTiles& entry, const QRectF& ink, LastTileRange* last)
{
    if (!last->set || !(last->range == entry.range)) {
        last->tiles.clear();
        CollectTiles(entry.range, last->tiles);
        last->range = entry.range;
        last->set = true;
    }
    for (CanvasTile* tile : last->tiles) {
        damageTile(*tile, entry.ink);
        damageTile(*tile, ink);
    }
    entry.ink = ink;
}

void CSVGDocument::TakeOutOfCanvas(CSVGElement* element)
{
    RemoveFromSelection(element);
    InvalidateElementLayer();
    DetachElementImages(element);
    element->Detach(true);
}

void CSVGDocument::DetachElementImages(CSVGElement* element)
{
    if (!element)
        return;
    // The parse worker's elements never enter tiles.
    if (QThread::currentThread() != thread())
        return;
    if (!isTileContainer(element->GetType())) {
        LeaveElementTiles(element);
        return;
    }
    std::vector<CSVGElement*> pending{element};
    while (!pending.empty()) {
        CSVGElement* current = pending.back();
        pending.pop_back();
        LeaveElementTiles(current);
        if (isTileContainer(current->GetType())) {
            for (CSVGElement* child : current->GetChildren()) {
                if (child && child->IsShape())
                    pending.push_back(child);
            }
        }
    }
}

CanvasTile* CSVGDocument::TileAt(int x, int y) const
{
    const auto origin = [](int v) {
        const qint64 n = qint64(v / double(kTileEdge));
        return v < 0 ? n * kTileEdge - kTileEdge : n * kTileEdge;
    };
    const qint64 left = origin(x);
    const qint64 top = origin(y);
    if (left < kLowestTileEdge || top < kLowestTileEdge || left > kHighestTileEdge || top > kHighestTileEdge)
        return nullptr;
    const auto found = m_mapTiles.find(MakeTileKey(int(left), int(top)));
    return found == m_mapTiles.end() ? nullptr : found->second;
}

std::vector<CanvasTile*> CSVGDocument::GetElementTiles(const CSVGElement* element) const
{
    const auto it = m_hashElementTiles.find(element);
    if (it == m_hashElementTiles.end())
        return {};
    std::vector<CanvasTile*> tiles;
    tiles.reserve(TileCountOf(it->second.range));
    VisitTiles(it->second.range, [&tiles](CanvasTile* tile) { tiles.push_back(tile); });
    return tiles;
}
