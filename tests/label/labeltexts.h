#pragma once

// Labels of many texts, up to the bound on the texts one label may lay out.

#include "canvaslabelconvert.h"
#include "labellimits.h"

#include <QString>

namespace LabelTexts {

// A label of `count` texts of `length` characters in `size`-point type,
// Latin or Chinese, set out ten in a row.
inline CanvasJson::LabelInfo textLabel(int count, int length, int size, bool chinese = false)
{
    QString words;
    while (words.size() < length)
        words += chinese ? QString::fromUtf8("\xE6\xA0\x87\xE7\xAD\xBE") : QStringLiteral("label ");
    CanvasJson::LabelInfo info;
    info.labelWidth = 100;
    info.labelHeight = 200;
    for (int i = 0; i < count; ++i) {
        CanvasJson::LabelElementInfo e;
        e.type = "text";
        e.location.x = 10 + (i % 10) * 50;
        e.location.y = 10 + (i / 10) * 30;
        e.location.width = 400;
        e.location.height = 300;
        CanvasJson::TextElementInfo t;
        t.text = words.left(length).toStdString();
        t.fontName = "Noto Sans CJK SC";
        t.fontIntSize = size;
        e.textInfo = t;
        info.controlInfos.push_back(e);
    }
    return info;
}

// The most texts of that kind one label may hold.
inline int mostTexts(int length, int size, bool chinese = false)
{
    int n = 1;
    while (CanvasJson::textLayoutCost(textLabel(n + 1, length, size, chinese), kMaxLabelLayoutCost)
           <= kMaxLabelLayoutCost)
        ++n;
    return n;
}

}
