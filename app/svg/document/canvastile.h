#pragma once

#include "svgattributelist.h"
#include "svgmatrix.h"
#include "svgrect.h"
#include <QImage>
#include <QRectF>
#include <QReadWriteLock>
#include <QRegion>
#include <QWriteLocker>
#include <map>
#include <string>

class CSVGElement;

// One 284 x 284 cell of the element-layer cache: the elements whose bounds
// touch it (by id, each id's text shared with the element's entry) and its
// own rendering at the current view matrix. A dirty tile is repainted
// whole, or only in its damaged area when every change since its last
// paint named one; only the part the view shows is painted, the rest is
// kept as stale until it is shown.
struct CanvasTile
{
    CanvasTile() = default;
    ~CanvasTile()
    {
        {
            QWriteLocker locker(&lock);
            elements.clear();
        }
        if (!image.isNull())
            image = QImage();
        live = 0;
    }
    CanvasTile(const CanvasTile&) = delete;
    CanvasTile& operator=(const CanvasTile&) = delete;

    static constexpr int kEdge = 284; // canvas units

    // Orders the entries as their ids' wide texts; found by either form.
    struct IdOrder
    {
        using is_transparent = void;
        bool operator()(const CSVGSharedText& a, const CSVGSharedText& b) const
        {
            return CSVGSharedText::Compare(a, b) < 0;
        }
        bool operator()(const CSVGSharedText& a, const std::wstring& b) const { return a.CompareTo(b) < 0; }
        bool operator()(const std::wstring& a, const CSVGSharedText& b) const { return b.CompareTo(a) > 0; }
    };

    // Marks the whole tile for repainting.
    void Invalidate()
    {
        dirty = true;
        partial = false;
    }
    // Marks an area (canvas units) for repainting; a tile already marked
    // whole stays so.
    void Damage(const QRectF& area)
    {
        if (!dirty) {
            dirty = true;
            partial = true;
            damage = area;
        } else if (partial) {
            damage |= area;
        }
    }

    bool dirty = false;
    bool partial = false; // only damage needs repainting
    QRectF damage;        // canvas units, read while partial
    QRegion stale;        // image pixels still to repaint, besides the damage
    qint64 key = 0;
    CSVGRect rect;
    QReadWriteLock lock; // guards elements
    std::map<CSVGSharedText, CSVGElement*, IdOrder> elements;
    QImage image;
    CSVGMatrix imageMatrix; // canvas to image pixels, set with the image
    int live = 65535;
    int paintCount = 0;        // repaints of the image, for diagnostics
    int partialPaintCount = 0; // of which only the damaged area
};
