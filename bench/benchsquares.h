#pragma once

// Designs of many small squares for the benchmarks of the canvas.

#include "svgdocument.h"
#include <QString>

// Square number index of the rows of 100: a filled path with a basic cut
// type, appended to parent.
inline CSVGElement* addSquare(CSVGDocument& doc, CSVGElement* parent, int index)
{
    const float x = 5 + (index % 100) * 14.0f;
    const float y = 5 + (index / 100) * 16.0f;
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", QStringLiteral("p%1").arg(index).toStdWString(), false);
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z")
                                 .arg(x)
                                 .arg(y)
                                 .arg(x + 10)
                                 .arg(y + 10)
                                 .toStdWString(),
                       true);
    path->SetAttribute(L"fill", L"#3050a0", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    parent->AppendChild(path, true, true);
    doc.UpdateElementBound(path, false);
    doc.RefreshElement(path);
    return path;
}

// Squares in rows of 100 on the root.
inline void addSquares(CSVGDocument& doc, int count)
{
    for (int index = 0; index < count; ++index)
        addSquare(doc, doc.GetSvgRoot(), index);
    doc.RenumberElements();
}
