#pragma once

#include "svgrect.h"
#include <QImage>
#include <QReadWriteLock>
#include <QWriteLocker>
#include <map>
#include <string>

class CSVGElement;

// One 284 x 284 cell of the element-layer cache: the elements whose bounds
// touch it (by id) and its own rendering at the current view matrix.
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

    bool dirty = false;
    qint64 key = 0;
    CSVGRect rect;
    QReadWriteLock lock; // guards elements
    std::map<std::wstring, CSVGElement*> elements;
    QImage image;
    int live = 65535;
    int paintCount = 0; // repaints of the image, for diagnostics
};
