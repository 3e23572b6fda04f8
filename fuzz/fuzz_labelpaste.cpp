// Puts arbitrary bytes on the system clipboard under the label editor's
// items type and pastes them into a paper, as another program's copy would
// arrive: the reader, the items it makes, their text layout and their
// content. Any crash, hang or sanitizer report is a finding; so is a pasted
// item past the item bounds, a text past its length bound, or elements that
// together cost more to make and lay out than a label may hold.

#include "canvaspaper.h"
#include "canvastext.h"
#include "fuzzapp.h"
#include "labellimits.h"
#include <QClipboard>
#include <QMimeData>
#include <cmath>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    auto* mime = new QMimeData;
    mime->setData(CanvasPaper::kClipboardMime, QByteArray(reinterpret_cast<const char*>(data), int(size)));
    QGuiApplication::clipboard()->setMimeData(mime);
    CanvasPaper paper;
    paper.pasteItems();
    qint64 cost = 0;
    for (CanvasItem* item : paper.items())
        cost += item->layoutCost();
    check(cost <= kMaxLabelLayoutCost);
    for (CanvasItem* item : paper.items()) {
        for (double v : {item->x(), item->y(), item->width(), item->height(), item->rotation()})
            check(std::isfinite(v));
        check(std::abs(item->width()) <= kMaxLabelItemExtent && std::abs(item->height()) <= kMaxLabelItemExtent);
        if (auto* t = qobject_cast<CanvasText*>(item)) {
            check(t->text().size() <= kMaxLabelTextLength);
            t->updateAutoSize();
        }
        item->renderContent();
        check(qint64(item->contentImage().width()) * item->contentImage().height() <= (qint64(1) << 24));
    }
    return 0;
}
