// Feeds arbitrary bytes to the label file reader and turns what it accepts
// into canvas items, as opening a label does: each text is laid out and each
// item's content is drawn. Any crash, hang or sanitizer report is a finding;
// so is an item whose geometry is not finite or past the item bounds, a text
// past its length bound, or a content image past its pixel cap.

#include "canvaslabelconvert.h"
#include "canvasitem.h"
#include "canvastext.h"
#include "fuzzapp.h"
#include "labelinfo.h"
#include "labellimits.h"
#include <cmath>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    CanvasJson::LabelLimits limits;
    limits.maxControls = 16;
    limits.maxSvgElements = 64;
    limits.maxPathPoints = 512;
    CanvasJson::LabelInfo info;
    if (!CanvasJson::LabelInfo::FromJson(text, info, limits))
        return 0;
    const QVector<CanvasItem*> items = CanvasJson::toCanvasItems(info, nullptr);
    check(items.size() <= int(info.controlInfos.size()));
    for (CanvasItem* item : items) {
        for (double v : {item->x(), item->y(), item->width(), item->height(), item->rotation()})
            check(std::isfinite(v));
        check(std::abs(item->x()) <= kMaxLabelItemCoordinate && std::abs(item->y()) <= kMaxLabelItemCoordinate);
        check(std::abs(item->width()) <= kMaxLabelItemExtent && std::abs(item->height()) <= kMaxLabelItemExtent);
        if (auto* t = qobject_cast<CanvasText*>(item)) {
            check(t->text().size() <= kMaxLabelTextLength);
            t->updateAutoSize();
            check(std::isfinite(t->width()) && std::isfinite(t->height()));
        }
        item->renderContent();
        check(qint64(item->contentImage().width()) * item->contentImage().height() <= (qint64(1) << 24));
    }
    qDeleteAll(items);
    check(CanvasItem::totalContentPixels() == 0);
    return 0;
}
