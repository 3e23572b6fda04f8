/*
 * Sets up designs of exact boxes, selects elements by id and turns the document into text, so that
 * a test can compare whole states. A test adds boxes, selects, runs an edit, and keeps the written
 * text from before and after it. COMPARE_UNDO_ROUND_TRIPS then steps the undo manager back and
 * forth and checks the text through COMPARE_WRITTEN. Both macros leave the calling test function
 * on a mismatch, so they belong in functions that return void.
 */
#pragma once

// Helpers for the arrange, align and size tests: boxes of any size, a
// document that selects by id, and the written design to compare states.

#include "editfixtures.h"
#include "svgelementundomanager.h"
#include <QStringList>
#include <cmath>

namespace arrangefixtures {

using namespace editfixtures;

// A filled rectangular path w x h at (x, y), boxed and entered in its tiles.
inline CSVGElementShape* addBox(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, double x, double y,
                                double w, double h)
{
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id, false);
    // arg() prints six significant digits, so 1234.567 is stored as 1234.57. A box of 30 x 40 at
    // (10, 20) becomes "M10 20 L40 20 L40 60 L10 60 Z".
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z")
                                 .arg(x)
                                 .arg(y)
                                 .arg(x + w)
                                 .arg(y + h)
                                 .toStdWString(),
                       true);
    path->SetAttribute(L"fill", L"#ff0000", true);
    path->SetAttribute(L"stroke", L"none", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    parent->AppendChild(path, true, true);
    doc.UpdateElementBound(path, true);
    doc.RefreshElement(path);
    return shapeOf(path);
}

// The last argument is true, where editfixtures::selectOnly passes false to keep groups from being
// promoted.
inline void select(CSVGDocument& doc, const QStringList& ids)
{
    doc.ClearSelection();
    for (const QString& id : ids)
        doc.AddToSelection(byId(doc, id.toStdWString()), Qt::green, true);
}

inline QStringList selectedIds(const CSVGDocument& doc)
{
    QStringList ids;
    for (CSVGElement* element : doc.GetSelectedList())
        ids << q(element->GetId());
    return ids;
}

// The design as the writer writes it.
inline QString written(CSVGDocument& doc)
{
    return q(doc.WriteTree());
}

// Where two written designs part, for failure messages.
inline QString difference(const QString& actual, const QString& expected)
{
    // Stops at the first differing character, or at the end of the shorter text when one is a
    // prefix of the other.
    int i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    const int from = qMax(0, i - 120);
    // Shows up to 120 characters before the difference and 120 from it on: i = 500 gives 380 to
    // 619, i = 50 gives 0 to 239. The two-string arg() fills both places at once, so a "%2" inside
    // a design stays as it is.
    return QStringLiteral("\n  actual:   ...%1\n  expected: ...%2").arg(actual.mid(from, 240), expected.mid(from, 240));
}

#define COMPARE_WRITTEN(actual, expected)                                                                             \
    do {                                                                                                               \
        const QString a_ = (actual);                                                                                   \
        const QString e_ = (expected);                                                                                 \
        QVERIFY2(a_ == e_, qPrintable(arrangefixtures::difference(a_, e_)));                                          \
    } while (false)

// Undo gives back the design written before, redo the one written after,
// twice over.
#define COMPARE_UNDO_ROUND_TRIPS(doc, before, after)                                                                  \
    for (int round_ = 0; round_ < 2; ++round_) {                                                                       \
        (doc).GetUndoManager()->undo();                                                                                \
        COMPARE_WRITTEN(arrangefixtures::written(doc), before);                                                        \
        (doc).GetUndoManager()->redo();                                                                                \
        COMPARE_WRITTEN(arrangefixtures::written(doc), after);                                                         \
    }

inline int steps(const CSVGDocument& doc)
{
    return doc.GetUndoManager()->count();
}

// The id must name an existing shape, as the lookup result is dereferenced directly.
inline QRectF boxOf(CSVGDocument& doc, const std::wstring& id)
{
    return shapeOf(byId(doc, id))->GetRotatedBoundRect();
}

// The tolerance itself still counts as near; a NaN compares as not near.
inline bool near(double a, double b, double tolerance = 0.01)
{
    return std::fabs(a - b) <= tolerance;
}

// Position and size are compared separately, so right and bottom edges may differ by up to twice
// the tolerance.
inline bool nearRect(const QRectF& a, const QRectF& b, double tolerance = 0.01)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance) && near(a.width(), b.width(), tolerance)
           && near(a.height(), b.height(), tolerance);
}

inline QString text(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace arrangefixtures
