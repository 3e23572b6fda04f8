// Overlapping elements outlined in the warning colour.
#include "matersetwidget.h"

#include "cuttypes.h"
#include "makerecordutil.h"
#include "matercard.h"

#include <QSet>

using namespace matercard;

namespace {

const QColor kWarning(QStringLiteral("#DD33FF"));
// Stands in for the warning colour on mats close to it; also outlines white print paths.
const QColor kDark(QStringLiteral("#191A1A"));

// Either order of the pair, as the cut run counts overlaps.
bool overlap(const ELEMENT_INFO& a, const ELEMENT_INFO& b)
{
    return a.path.intersects(b.path) || b.path.intersects(a.path) || a.path.intersected(b.path).elementCount() > 0
        || b.path.intersected(a.path).elementCount() > 0;
}

void repen(PATH_INFO& path, bool overlapping, bool paperMode, const QColor& warning)
{
    const QString& ctype = path.cutType;
    if (overlapping && paperMode) {
        if (ctype == cuttypes::kPrintThenCut && path.brush.color().rgb() == qRgb(255, 255, 255)) {
            path.pen.setColor(kDark);
            path.pen.setWidth(1);
        } else {
            path.pen.setWidth(0);
        }
    } else if (overlapping) {
        path.pen.setColor(warning);
    } else if (ctype == cuttypes::kBasicCut || ctype == cuttypes::kRippleCut) {
        path.pen.setColor(isColorClose(path.brush.color(), QColor(Qt::black)) ? QColor(Qt::white) : QColor(Qt::black));
    } else if (ctype == cuttypes::kPrintThenCut) {
        path.pen.setWidth(0);
    }
}

}

void MaterSetWidget::markOverlapElements()
{
    // Visible elements with their boxes grown by a unit, so that flat lines
    // and touching outlines still reach the exact test.
    struct Candidate
    {
        const ELEMENT_INFO* element;
        QRectF reach;
    };
    QVector<Candidate> visible;
    for (const ELEMENT_INFO& element : qAsConst(m_elementInfoMap)) {
        if (element.isVisible)
            visible.append({&element, element.path.boundingRect().adjusted(-1, -1, 1, 1)});
    }
    // Every pair of visible elements; the test is symmetric, so each pair once,
    // and a pair whose elements are both marked already adds nothing.
    QSet<int> marked;
    for (int i = 0; i < visible.size(); ++i) {
        const ELEMENT_INFO& a = *visible[i].element;
        for (int j = i + 1; j < visible.size(); ++j) {
            const ELEMENT_INFO& b = *visible[j].element;
            if (b.index == a.index || (marked.contains(a.index) && marked.contains(b.index)))
                continue;
            if (!visible[i].reach.intersects(visible[j].reach) || !overlap(a, b))
                continue;
            marked.insert(a.index);
            marked.insert(b.index);
        }
    }

    const bool matIsWarning = isColorClose(kWarning, QColor(m_plateData.colour2));
    const QColor warning = matIsWarning ? kDark : kWarning;
    for (ELEMENT_INFO& element : m_elementInfoMap) {
        const bool overlapping = marked.contains(element.index);
        for (PATH_INFO& path : element.pathList) {
            if (isFlattenMerge(path)) {
                for (PATH_INFO& child : path.childList)
                    repen(child, overlapping, m_paperMode, warning);
            } else {
                repen(path, overlapping, m_paperMode, warning);
            }
        }
    }
}
