#include "svgdocument.h"

// Canvas drawing: the background image with the mat grid, the element layer
// cached in 284 x 284 tiles, and the composition of the layers on the view.

#include "canvastile.h"
#include "common.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include <QDebug>
#include <QPainter>
#include <QPolygonF>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>
#include <algorithm>
#include <exception>

namespace {

constexpr int kTileEdge = CanvasTile::kEdge;
constexpr qreal kRulerBand = 20.0;

QTransform toQTransform(const CSVGMatrix& m)
{
    return QTransform(m.a, m.b, m.c, m.d, m.e, m.f);
}

bool isTileContainer(short type)
{
    return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_SVG || type == SVG_ELEM_MERGE;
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
    m_nViewWidth = int(width);
    m_nViewHeight = int(height);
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
}

// --- drawing ---------------------------------------------------------------------------------

void CSVGDocument::Draw(QPainter* painter)
{
    m_bElementsDirty = false;
    const CSVGRect viewRect(0, 0, float(m_nViewWidth), float(m_nViewHeight));

    ReDrawBackground();
    ReDrawForeground();

    if (!painter || !painter->isActive()) {
        qWarning() << "CSVGDocument::Draw: QPainter failed to initialize!";
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->resetTransform();

    if (!m_layerbottomImage.isNull())
        painter->drawImage(0, 0, m_layerbottomImage);
    else
        qDebug() << "m_layerbottomImage is null!";

    CSVGMatrix inverse = m_viewMatrix;
    inverse.Invert();
    const std::vector<CanvasTile*> tiles = GetTilesInRect(viewRect.Transform(inverse));
    painter->resetTransform();

    for (CanvasTile* tile : tiles) {
        const CSVGRect device = tile->rect.Transform(m_viewMatrix);
        const float x = device.x;
        const float y = device.y;
        const int imageWidth = int(device.width + 1);
        const int imageHeight = int(device.height + 1);

        if (tile->image.isNull()) {
            tile->dirty = true;
            tile->image = QImage(imageWidth, imageHeight, QImage::Format_ARGB32);
            tile->image.fill(Qt::transparent);
        }

        if (tile->dirty) {
            tile->dirty = false;
            if (!tile->image.isNull()) {
                tile->image.fill(Qt::transparent);
                QPainter areaPainter(&tile->image);
                if (!areaPainter.isActive()) {
                    qWarning() << "CSVGDocument::areapainter: QPainter failed to initialize!";
                    continue;
                }
                setHints(areaPainter);
                CSVGMatrix m = m_viewMatrix;
                m.Translate(-x, -y);
                areaPainter.setTransform(toQTransform(m));

                std::vector<CSVGElement*> elements;
                {
                    QReadLocker locker(&tile->lock);
                    elements.reserve(tile->elements.size());
                    for (const auto& entry : tile->elements) {
                        CSVGElement* element = entry.second;
                        if (!element || !IsIdRegistered(entry.first))
                            continue;
                        if (element->GetAttributeNumber(L"offset-preview") == 1.0f
                            || (m_pSvgRoot && m_pSvgRoot->ContainsDescendant(element)))
                            elements.push_back(element);
                    }
                }
                std::stable_sort(elements.begin(), elements.end(), [](CSVGElement* a, CSVGElement* b) {
                    if (!a || !b)
                        return a != nullptr && b == nullptr;
                    return a->GetSortIndex() < b->GetSortIndex();
                });
                ++tile->paintCount;
                for (CSVGElement* element : elements) {
                    CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(element);
                    if (!shape) {
                        qWarning() << "Null shape element found!";
                        continue;
                    }
                    areaPainter.setClipping(false);
                    try {
                        shape->Draw(&areaPainter, &m);
                    } catch (const std::exception& e) {
                        qWarning() << "Exception in Draw:" << e.what();
                    } catch (...) {
                        qWarning() << "Unknown exception in Draw!";
                    }
                }
            }
        }

        if (m_layerbottomImage.isNull())
            continue;
        const QPoint at(int(x + 0.5f), int(y + 0.5f));
        QImage composed = m_layerbottomImage.copy(at.x(), at.y(), imageWidth, imageHeight);
        if (composed.isNull())
            continue;
        {
            QPainter bgPainter(&composed);
            if (!bgPainter.isActive()) {
                qWarning() << "CSVGDocument::painterbg: QPainter failed to initialize!";
                continue;
            }
            setHints(bgPainter);
            if (!tile->image.isNull())
                bgPainter.drawImage(0, 0, tile->image);
            else
                qWarning() << "pManager->m_pbitmap is null!";
        }
        painter->drawImage(at, composed);
    }

    if (!m_layertopImage.isNull())
        painter->drawImage(0, 0, m_layertopImage);
    else
        qDebug() << "m_layertopImage is null!";
}

void CSVGDocument::ReDrawBackground()
{
    if (!m_bBackgroundDirty)
        return;
    m_bBackgroundDirty = false;
    m_layerbottomImage = QImage(m_nViewWidth, m_nViewHeight, QImage::Format_ARGB32);
    if (m_layerbottomImage.isNull()) {
        qWarning() << "m_layerbottomImage failed to initialize!" << m_nViewWidth << m_nViewHeight;
        return;
    }
    m_layerbottomImage.fill(Qt::transparent);
    QPainter painter(&m_layerbottomImage);
    if (!painter.isActive()) {
        qWarning() << "ReDrawBackground(): QPainter failed to initialize!";
        return;
    }
    setHints(painter);
    painter.fillRect(QRect(0, 0, m_nViewWidth, m_nViewHeight), QColor(250, 250, 250, 255));
    if (m_bShowGrid)
        DrawGrid(&painter);
}

void CSVGDocument::DrawGrid(QPainter* painter)
{
    if (!painter)
        return;
    // 10 cm, or 10 in when the user works in inches.
    const double major = Common::Instance()->getMetric() ? 283.5 / 0.39375 : 283.5;
    const double step = major * m_dScale;
    const double minor = step / 10.0;
    if (step <= 0)
        return;
    const CSVGPoint origin = CSVGPoint(0, 0).Transform(m_viewMatrix);
    const double width = m_nViewWidth;
    const double height = m_nViewHeight;

    QPolygonF majorV, minorV, majorH, minorH;
    auto addVertical = [&](double s) {
        for (int i = 0; i < 10; ++i) {
            const double x = s + i * minor;
            if (x < kRulerBand)
                continue;
            QPolygonF& line = i == 0 ? majorV : minorV;
            line << QPointF(x, 0) << QPointF(x, height) << QPointF(x, 0);
        }
    };
    auto addHorizontal = [&](double s) {
        for (int i = 0; i < 10; ++i) {
            const double y = s + i * minor;
            if (y < kRulerBand)
                continue;
            QPolygonF& line = i == 0 ? majorH : minorH;
            line << QPointF(0, y) << QPointF(width, y) << QPointF(0, y);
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
    painter->drawPolyline(minorV);
    painter->drawPolyline(minorH);
    painter->drawPolyline(majorV);
    painter->drawPolyline(majorH);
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
    return (qint64(x) << 32) | qint64(quint32(y));
}

void CSVGDocument::AlignToTiles(float left, float top, float right, float bottom, int& outLeft, int& outTop,
                                int& outRight, int& outBottom)
{
    const float edge = float(kTileEdge);
    const auto lowEdge = [edge](float v) {
        const int n = int(v / edge);
        return v < 0 ? (n - 1) * kTileEdge : n * kTileEdge;
    };
    const auto highEdge = [edge](float v) {
        const int n = int(v / edge);
        return v < 0 ? n * kTileEdge : (n + 1) * kTileEdge;
    };
    outLeft = lowEdge(left);
    outTop = lowEdge(top);
    outRight = highEdge(right);
    outBottom = highEdge(bottom);
}

std::vector<CanvasTile*> CSVGDocument::GetTilesInRect(const CSVGRect& rect)
{
    std::vector<CanvasTile*> tiles;
    int left = 0, top = 0, right = 0, bottom = 0;
    AlignToTiles(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, left, top, right, bottom);
    for (qint64 x = left; x < right; x += kTileEdge) {
        for (qint64 y = top; y < bottom; y += kTileEdge) {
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
    return tiles;
}

void CSVGDocument::AddElementToTile(CanvasTile* tile, CSVGElement* element)
{
    if (!tile || !element || !element->GetInheritedFlag())
        return;
    tile->dirty = true;
    QWriteLocker locker(&tile->lock);
    for (auto entry = tile->elements.begin(); entry != tile->elements.end();) {
        if (!entry->second)
            entry = tile->elements.erase(entry);
        else
            ++entry;
    }
    tile->elements[element->GetId()] = element;
}

void CSVGDocument::DetachElementImages(CSVGElement* element)
{
    if (!element)
        return;
    // The parse worker's elements never enter tiles.
    if (QThread::currentThread() != thread())
        return;
    const auto it = m_hashElementTiles.find(element);
    if (it != m_hashElementTiles.end()) {
        for (CanvasTile* tile : it->second) {
            if (!tile || tile->live == 0)
                continue;
            QWriteLocker locker(&tile->lock);
            // By element, not by its current id: the id may have changed
            // since the element was entered.
            for (auto entry = tile->elements.begin(); entry != tile->elements.end();) {
                if (entry->second == element) {
                    entry = tile->elements.erase(entry);
                    tile->dirty = true;
                } else {
                    ++entry;
                }
            }
        }
        m_hashElementTiles.erase(it);
    }
    if (isTileContainer(element->GetType())) {
        for (CSVGElement* child : element->GetChildren()) {
            if (child && child->IsShape())
                DetachElementImages(child);
        }
    }
}

CanvasTile* CSVGDocument::TileAt(int x, int y) const
{
    const auto origin = [](int v) {
        const int n = int(v / double(kTileEdge));
        return v < 0 ? n * kTileEdge - kTileEdge : n * kTileEdge;
    };
    const auto found = m_mapTiles.find(MakeTileKey(origin(x), origin(y)));
    return found == m_mapTiles.end() ? nullptr : found->second;
}

std::vector<CanvasTile*> CSVGDocument::GetElementTiles(const CSVGElement* element) const
{
    const auto it = m_hashElementTiles.find(element);
    return it == m_hashElementTiles.end() ? std::vector<CanvasTile*>() : it->second;
}
