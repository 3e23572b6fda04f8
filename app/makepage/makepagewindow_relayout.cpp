// A new mat record for the current card: its size chosen again, fitting
// cards of the same kind and colour merged into it, its elements split over
// as many cards as the new mat needs, the cards numbered 1..n again.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "klflowlayout.h"
#include "makerecordutil.h"
#include "matercard.h"
#include "matersetwidget.h"

#include "common.h"

#include <QButtonGroup>
#include <QLabel>
#include <QTimer>

using namespace makepage;

namespace {

// Applies a new mat record to the current card and lays its elements out again. setPlateData picks
// a size, updates the canvas, pulls in the elements of matching cards and splits the lot into
// chunks, with RowPacker filling rows for rolls and general mats. The first chunk stays on the
// current card and the others go to inserted cards. A last stage removes emptied cards and
// renumbers the rest, so the order matters: merging must be over before empty cards are looked
// for. Lengths in the records are cm and are multiplied by k for packing.
constexpr double k = MakePageWindow::kUnitsPerCm;
constexpr double kGap = MakePageWindow::kGap;

// Decides both which cards may give up their elements to the current one and which empty cards are
// removed at the end.
bool sameKindAndColour(const STRUCT_BASE_PLATE_DATA& a, const STRUCT_BASE_PLATE_DATA& b)
{
    return a.plateType == b.plateType && a.colour2 == b.colour2;
}

// Rows over the groups in key order; each group opens a chunk, the row state
// runs on from group to group. The first element of a group is m = 0.
struct RowPacker
{
    // The space to fill, in mat units; just its width and height are used.
    QRectF area;
    bool noneRule = false;   // rows of a roll: the gap follows every element
    // x is the width used in the current row, rowHeight its tallest element, and total the height
    // used so far with the current row included.
    double x = 0;
    double rowHeight = 0;
    double total = 0;

    // Turns the element as needed and books its space. Returns false when the height is used up;
    // the state then already describes a new mat that begins with this element, so the caller has
    // to start a new chunk.
    bool place(ELEMENT_INFO& element, int m)
    {
        // Undo the element's own rotation first, so that the quarter turn and the box below start
        // from the straight shape.
        if (element.angle != 0) {
            turnElement(element, -element.angle);
            element.angle = 0;
        }
        turnUpright(element, area.width());
        const QRectF box = roundedBounds(element.path);
        const double w = box.width();
        const double h = box.height();
        if (noneRule) {
            x += w;
            if (x > area.width()) {
                x = w;
                rowHeight = h;
                total += h + kGap;
            } else {
                x += kGap;
                if (m == 0) {
                    rowHeight = h;
                    total += h;
                }
                grow(h);
            }
        } else {
            // Example for one group on an area 100 wide with gap g: the first element, 60 wide,
            // gives x = 60; a second one of 60 gives 120 + g, which is over 100, so it opens a new
            // row and total grows by its height plus g.
            x += m == 0 ? w : w + kGap;
            if (x > area.width()) {
                x = w + kGap;
                rowHeight = h;
                total += m == 0 ? h : h + kGap;
            } else {
                if (m == 0) {
                    rowHeight = h;
                    total += h;
                }
                grow(h);
            }
        }
        // Compared in cm at two decimals, so rounding noise does not open a new mat: 20.004 cm
        // still fit into 20.
        if (round2(area.height() / k) >= round2(total / k))
            return true;
        rowHeight = h;
        total = h + kGap;
        x = w + kGap;
        return false;
    }

    void grow(double h)
    {
        // total already holds the old row height, so it is swapped for the new one: a total of 50
        // with a row of 20 becomes 60 when an element of 30 joins.
        if (h > rowHeight) {
            total = total - rowHeight + h;
            rowHeight = h;
        }
    }
};

// Splits the groups into chunks, one per mat; elements of different groups don't share a chunk.
// The packer is passed by reference, and the caller reads its total afterwards.
QList<QMap<int, ELEMENT_INFO> > packGroups(const QMap<QString, QMap<int, ELEMENT_INFO> >& groups, RowPacker& packer)
{
    QList<QMap<int, ELEMENT_INFO> > chunks;
    for (const QMap<int, ELEMENT_INFO>& group : groups) {
        QMap<int, ELEMENT_INFO> chunk;
        int m = 0;
        // A copy, because place turns the element; the turned one is what goes into the chunk.
        for (ELEMENT_INFO element : group) {
            // place must stay on the left of the &&, as it has to run for each element. An element
            // too tall even for an empty chunk is still inserted, so nothing is lost and no empty
            // chunk arises.
            if (!packer.place(element, m) && !chunk.isEmpty()) {
                chunks.append(chunk);
                chunk.clear();
            }
            // Indices restart at 0 in each chunk, while m runs on through the group, so after a
            // split the next element is not taken for the group's first.
            element.index = chunk.size();
            chunk.insert(element.index, element);
            ++m;
        }
        if (!chunk.isEmpty())
            chunks.append(chunk);
    }
    return chunks;
}

}

// Gives the current card a new mat record and rebuilds the cards around it. Without elements on
// the card it stops after updating the card and canvas; without a current card it goes straight to
// the final stage.
void MakePageWindow::setPlateData(STRUCT_BASE_PLATE_DATA plateData)
{
    m_plateData = plateData;
    m_plateRect = getPlateWorkRect(plateData);
    const QString& kind = plateData.plateType;
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    STRUCT_BASE_PLATE_DATA origin;

    if (card) {
        if (isGeneralKind(kind)) {
            const QRectF& border = plateData.marginRect1;
            // x and width of the border are its left and right margins: a plate 30 wide with 0.5
            // on both sides must match a size of 29. If none matches, the card keeps the size it
            // has.
            const double innerWidth = round2(plateData.plateWidth - border.x() - border.width());
            const double innerHeight = round2(plateData.plateHeight - border.y() - border.height());
            for (const ADAPTER_SIZES_DATA& size : plateData.sizes) {
                if (round2(size.width) == innerWidth && round2(size.height) == innerHeight) {
                    card->setPlateSize(size);
                    break;
                }
            }
        } else if (isCardKind(kind)) {
            double widest = 0;
            double highest = 0;
            for (const ELEMENT_INFO& element : card->getElementDatas()) {
                QRectF box = element.path.boundingRect();
                // Wider than tall elements are measured as if turned upright, so 12 x 8 counts as
                // 8 wide and 12 high. The element itself isn't changed here.
                if (box.width() > box.height())
                    box = turnAbout(box.center(), 90).map(element.path).boundingRect();
                widest = qMax(widest, box.width());
                highest = qMax(highest, box.height());
            }
            widest = round2(widest / k);
            highest = round2(highest / k);
            const QRectF& offset = plateData.marginRect2;
            // The first size that holds the widest and the highest box is taken, so the order of
            // plateData.sizes decides between several that fit.
            for (const ADAPTER_SIZES_DATA& size : plateData.sizes) {
                if (round2(size.width - offset.x() - offset.width()) >= widest
                    && round2(size.height - offset.y() - offset.height()) >= highest) {
                    card->setPlateSize(size);
                    break;
                }
            }
        }
        m_pCanvasView->setPlateData(plateData);
        m_pCanvasView->setPaperMode(card->isPaperMode());
        if (card->isPaperMode()) {
            m_pCanvasView->setPaperData(card->getPaperData(), false);
        } else {
            const ADAPTER_SIZES_DATA size = card->getPlateSize();
            m_pCanvasView->setPlateSize(size.width, size.height);
        }
        if (card->isEmpty())
            return;

        const STRUCT_PAPER_DATA paper = card->getPaperData();
        // Other cards are matched by this record, not by the new one, since they still carry the
        // old kind and colour.
        origin = card->getOriginPlateData();
        ADAPTER_SIZES_DATA size = card->getPlateSize();
        QMap<int, ELEMENT_INFO> all = card->getElementDatas();
        const QString label = card->getPlateLabel();
        const QRectF fit = roundSize2(card->arrangeElements());

        // Another card is merged in if it matches in kind and colour, accepts the new record and
        // its elements' bounds are no larger than the current card's. selectPlate comes last in
        // the test, so it is not called on cards that don't match.
        for (MaterSetWidget* other : qAsConst(m_materSetMap)) {
            if (!other || other == card || !sameKindAndColour(other->getPlateData(), origin)
                || !other->selectPlate(plateData))
                continue;
            const QRectF bounds = roundSize2(other->calcElementsBound());
            if (bounds.height() > fit.height() || bounds.width() > fit.width())
                continue;
            for (const ELEMENT_INFO& element : other->getElementDatas())
                all.insert(all.size(), element);
            // Leaves the other card empty, which is what makes the final stage remove it.
            other->clearElementDatas();
        }

        QMap<QString, QMap<int, ELEMENT_INFO> > groups;
        for (const ELEMENT_INFO& element : qAsConst(all)) {
            // Print-then-cut is asked first and wins over cut or ripple. On a mat whose colour2 is
            // "#FFFFFF" both share a group. QMap sorts by key, so "#FFFFFF" is packed before
            // "none-hb".
            QString key = QStringLiteral("none-hb");
            if (isPrintCutElement(element.elementData))
                key = QStringLiteral("#FFFFFF");
            else if (isCutOrRippleElement(element.elementData))
                key = plateData.colour2;
            QMap<int, ELEMENT_INFO>& group = groups[key];
            ELEMENT_INFO numbered = element;
            numbered.index = group.size();
            group.insert(numbered.index, numbered);
        }

        QList<QMap<int, ELEMENT_INFO> > chunks;
        const QRectF& offset = plateData.marginRect2;
        const QRectF& border = plateData.marginRect1;
        if (isCardKind(kind)) {
            // Cards are filled by count, not by space: with "Four", nine elements give chunks of
            // 4, 4 and 1.
            const int perCard = plateData.sizeRecord.cardType == QLatin1String("Four") ? 4 : 1;
            QMap<int, ELEMENT_INFO> chunk;
            for (ELEMENT_INFO element : qAsConst(all)) {
                element.index = chunk.size();
                chunk.insert(element.index, element);
                if (chunk.size() == perCard) {
                    chunks.append(chunk);
                    chunk.clear();
                }
            }
            if (!chunk.isEmpty())
                chunks.append(chunk);
        } else if (isNoneKind(kind)) {
            RowPacker packer;
            packer.noneRule = true;
            packer.area =
                round2(shrinkByCm(QRectF(0, 0, size.width * k, matercard::noneLength() * k), offset));
            chunks = packGroups(groups, packer);
            const double length = round2((packer.total + (offset.y() + offset.height()) * k) / k) + border.y()
                + border.height() + offset.y() + offset.height();
            // The roll's size is raised when the layout needs more, and not reduced when it needs
            // less.
            if (length > size.height)
                size.height = length;
            // Without chunks the loop below doesn't run, so the size has to be set here.
            if (chunks.isEmpty())
                card->setPlateSize(size);
        } else if (isGeneralKind(kind)) {
            RowPacker packer;
            if (card->isPaperMode()) {
                if (Common::Instance()->currentMachineIsT8()) {
                    // On a T8 the work size with the mat's size name applies; if the paper lists
                    // none, the card's own size is used. Other machines get the paper less its
                    // insets.
                    double width = size.width;
                    double height = size.height;
                    for (const ADAPTER_SIZES_DATA& work : paper.workSizes) {
                        if (work.name == plateData.sizeName) {
                            width = work.width;
                            height = work.height;
                            break;
                        }
                    }
                    packer.area = QRectF(paper.workInsets.x() * k, paper.workInsets.y() * k, width * k, height * k);
                } else {
                    packer.area = shrinkByCm(QRectF(0, 0, paper.width * k, paper.height * k), paper.workInsets);
                }
            } else {
                packer.area = shrinkByCm(QRectF(0, 0, size.width * k, size.height * k), offset);
            }
            packer.area = round2(packer.area);
            chunks = packGroups(groups, packer);
        }

        // Card mats had their size chosen above from the element boxes; the other kinds get theirs
        // after the elements are set.
        const bool sized = !isCardKind(kind);
        for (int i = 0; i < chunks.size(); ++i) {
            if (i == 0) {
                card->setElementDatas(chunks.first(), true, true);
                if (sized)
                    card->setPlateSize(size);
                continue;
            }
            // With the current card at 2 and three chunks, chunk 0 stays on card 2 and the others
            // are inserted at 3 and 4.
            MaterSetWidget* extra = insertCard(m_curIndex + i, label, card->isPaperMode(), plateData, size, paper,
                                               chunks.at(i), true, true);
            if (sized)
                extra->setPlateSize(size);
        }
    }

    // Final stage: empty cards of the changed kind go, the rest are numbered 1..n.
    QMap<int, MaterSetWidget*> renumbered;
    int count = 0;
    const int current = m_curIndex;
    int shift = 0;
    // The kept cards are gathered in a second map, so the one being iterated isn't changed.
    for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it) {
        MaterSetWidget* each = it.value();
        if (!each)
            continue;
        if (each->isEmpty() && sameKindAndColour(each->getPlateData(), origin)) {
            // Taken out of the button group before the widget is retired, so the group no longer
            // refers to it.
            m_pMaterButtonGroup->removeButton(each);
            retireWidgets({each});
            if (it.key() < current)
                ++shift;
            continue;
        }
        ++count;
        each->setPlateIndex(count);
        each->setIndex(count);
        renumbered.insert(count, each);
    }
    // Each card removed ahead of the current one moves it down by one: if it was 4 and cards 1 and
    // 3 went, it is now 2.
    m_curIndex = current - shift;
    // Looked up in renumbered because m_materSetMap still has the old keys at this point.
    if (MaterSetWidget* now = renumbered.value(m_curIndex)) {
        now->setCurrent(true);
        now->setChecked(true);
        showCardOnCanvas(now, now->getElementDatas(), false, false);
    }
    // Has to precede the rebuilds and the count below, which work from the new numbering.
    m_materSetMap = renumbered;
    rebuildCardColumn(m_materSetMap.values());

    // Runs once control is back in the event loop, after this method has finished its rebuilds;
    // with the page as context it is dropped if the page goes first.
    QTimer::singleShot(0, this, [this] {
        focusNextButtonGuide();
        keepCurrentCardInView();
    });
    rebuildPlateStrip();
    refreshHiddenElements();
    m_matCount = m_materSetMap.size();
    m_pMatCountLabel->setText(QString::number(m_matCount));
}
