// The mat kind and mat size choices: what the card offers, what its elements
// fit, and the texts in inch or cm.
#include "matersetwidget.h"

#include "common.h"
#include "matercard.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace matercard;

namespace {

using platearea::round2;

// An element's or a size's extent in cm, to two decimals.
struct Extent
{
    double width = 0;
    double length = 0;
    // Both sides are compared at two decimals, since extentInCm has already rounded the extent. A
    // width of 30.004 cm is kept as 30.00 and fits a usable 30; an equal side counts as fitting.
    bool fits(double usableWidth, double usableLength) const
    {
        return width <= round2(usableWidth) && length <= round2(usableLength);
    }
};

// The box is in drawing units, kUnitsPerCm of them to a centimetre. Only its size matters here;
// its position is dropped.
Extent extentInCm(const QRectF& box)
{
    return Extent{round2(box.width() / kUnitsPerCm), round2(box.height() / kUnitsPerCm)};
}

// Width and length of a size less the mat's second margin set.
bool sizeFits(const Extent& extent, double width, double length, const QRectF& margins)
{
    // The first margin set goes in as an empty rectangle, so only the given margins narrow the
    // area. updatePlateCombo passes both sets where it compares the usable lengths of general
    // mats.
    const QSizeF usable = platearea::workArea(width, length, QRectF(), margins);
    return extent.fits(usable.width(), usable.height());
}

// A mat with an empty size list fits nothing, so its row is disabled as soon as the card holds an
// element.
bool anySizeFits(const Extent& extent, const STRUCT_BASE_PLATE_DATA& plate)
{
    return std::any_of(plate.sizes.cbegin(), plate.sizes.cend(), [&](const ADAPTER_SIZES_DATA& size) {
        return sizeFits(extent, size.width, size.height, plate.marginRect2);
    });
}

void disableEntry(QComboBox* combo, int index)
{
    // The default model of a QComboBox keeps an item's flags under the role Qt::UserRole - 1.
    // Writing 0 there clears enabled and selectable, so the user can't pick the row, while
    // setCurrentIndex can still show it.
    combo->setItemData(index, 0, Qt::UserRole - 1);
    combo->setItemData(index, QBrush(QColor(192, 192, 192, 255)), Qt::BackgroundRole);
}

QString unitText(bool inch)
{
    return inch ? MaterSetWidget::tr("cut_Inch") : MaterSetWidget::tr("cm");
}

// "%1*%2%3": width and length in the unit, then the unit.
QString sizeText(double width, double length, bool inch, const QString& unit)
{
    Common* common = Common::Instance();
    // Sizes are held in cm and converted only for the text. The item data behind a row therefore
    // stays in cm whichever unit is shown.
    const double factor = inch ? kInchPerCm : 1.0;
    return QStringLiteral("%1*%2%3").arg(common->formatDouble(width * factor, 2),
                                         common->formatDouble(length * factor, 2), unit);
}

}

// The flags are only stored; the mat combo follows them at the next updatePlateCombo.
void MaterSetWidget::setDisplayFlags(bool showNone, bool showCard, bool showGeneral)
{
    m_showNonePlate = showNone;
    m_showCardPlate = showCard;
    m_showGeneralPlate = showGeneral;
}

// Tells whether the combo holds a mat of the same plateType. It changes no selection, and without
// a combo the answer is false.
bool MaterSetWidget::selectPlate(STRUCT_BASE_PLATE_DATA plateData) const
{
    if (!m_plateCombo)
        return false;
    for (int i = 0; i < m_plateCombo->count(); ++i) {
        if (m_plateCombo->itemData(i, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>().plateType == plateData.plateType)
            return true;
    }
    return false;
}

void MaterSetWidget::updatePlateCombo()
{
    QComboBox* combo = m_plateCombo;
    if (!combo)
        return;
    Common* common = Common::Instance();
    combo->setEnabled(!m_elementInfoMap.isEmpty());
    // clear(), addItem() and setCurrentIndex() all change the current row. The slot is taken off
    // for the rebuild, so that none of these steps is handled as a choice by the user, and is
    // connected again at the end.
    disconnect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateChanged(int)));
    // The old row number is the fallback. It is put back when the card has no elements, because
    // the matching loop below then never runs, and also when no row matches the card's own mat.
    int selected = combo->currentIndex();
    combo->clear();

    // On a T8 in paper mode the general mats get two texts, short and long, and so up to two rows.
    // Elsewhere they share one text and one row.
    const bool padNames = m_paperMode && common->currentMachineIsT8();
    const double elementsLength = round2(calcElementsBound().height() / kUnitsPerCm);
    for (const STRUCT_BASE_PLATE_DATA& plate : common->getBasePlateData()) {
        const QString kind = kindOf(plate);
        QString text;
        if (isNone(kind) && m_showNonePlate)
            text = tr("cut_onMatNone");
        else if (isCard(kind) && m_showCardPlate)
            text = tr("cut_OnCardMat");
        else if (isGeneral(kind) && m_showGeneralPlate && padNames)
            text = plate.sizeName == QLatin1String("short") ? tr("cut_OnShortPad") : tr("cut_OnLongPad");
        else if (isGeneral(kind) && m_showGeneralPlate)
            text = tr("cut_onMatGeneral");
        // The text stays empty for a kind whose display flag is off, and such a mat gets no row.
        if (text.isEmpty())
            continue;
        // There is one row per text. A second mat with a "none" or card text already listed is
        // dropped, so the first one stays; only general mats can replace the one held.
        const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found < 0) {
            combo->addItem(text, QVariant::fromValue(plate));
        } else if (isGeneral(kind)) {
            // Among mats of one text, the first whose usable length exceeds the elements'.
            const auto held = combo->itemData(found, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>();
            // Say the usable lengths are 30, 60 and 90 cm and the elements are 45 long: 30 is
            // replaced by 60, and 60 stays because it exceeds 45. With elements 100 long each mat
            // gives way to the next, and the 90 one remains. An equal length is replaced too.
            const double usable = round2(
                platearea::workArea(held.plateWidth, held.plateHeight, held.marginRect1, held.marginRect2).height());
            if (usable <= elementsLength)
                combo->setItemData(found, QVariant::fromValue(plate), Qt::UserRole);
        }
    }

    const QString ownKind = kindOf(m_plateData);
    for (const ELEMENT_INFO& element : qAsConst(m_elementInfoMap)) {
        QPainterPath outline = element.path;
        if (element.angle != 0) {
            // The element is measured as it was before its rotation. QTransform applies the last
            // call first: the centre moves to the origin, the outline turns back by the angle, and
            // the centre returns to its place.
            const QPointF centre = outline.boundingRect().center();
            QTransform undo;
            undo.translate(centre.x(), centre.y());
            undo.rotate(-element.angle);
            undo.translate(-centre.x(), -centre.y());
            outline = undo.map(outline);
        }
        QRectF box = outline.boundingRect();
        // Wider than the work area: counted turned.
        if (box.width() >= box.height() && round2(box.width()) > round2(m_workRect.width()))
            box = QRectF(box.center().x() - box.height() / 2, box.center().y() - box.width() / 2, box.height(),
                         box.width());
        // With a work area 30 wide, a box 40 wide and 20 long arrives here as 20 wide and 40 long,
        // so the mat has to take the 40 as length. A box longer than wide is never swapped.
        const Extent extent = extentInCm(box);
        // Every element is checked against every row, and nothing in the loop enables a row again.
        // One element that does not fit is therefore enough to disable a mat. The card's own row
        // becomes the selected one even if it is disabled.
        for (int i = 0; i < combo->count(); ++i) {
            const auto plate = combo->itemData(i, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>();
            const QString kind = kindOf(plate);
            bool offered = true;
            if (isNone(kind)) {
                offered = m_showNonePlate && sizeFits(extent, plate.plateWidth, plate.plateHeight, plate.marginRect2);
                if (kind == ownKind)
                    selected = i;
            } else if (isCard(kind)) {
                offered = m_showCardPlate && anySizeFits(extent, plate);
                if (kind == ownKind)
                    selected = i;
            } else if (isGeneral(kind)) {
                offered = m_showGeneralPlate && anySizeFits(extent, plate);
                // Kind alone does not settle it for general mats, as the short and the long pad
                // are both of that kind; width and height have to match the card's mat as well.
                if (kind == ownKind && sameLength(plate.plateWidth, m_plateData.plateWidth)
                    && sameLength(plate.plateHeight, m_plateData.plateHeight))
                    selected = i;
            }
            if (!offered)
                disableEntry(combo, i);
        }
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(selected);
    connect(combo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateChanged(int)), Qt::UniqueConnection);
}

// With store set, the size picked here replaces the one the card holds; otherwise the combo mostly
// just shows it. Two values are written either way: the fallback paper, and the adapter size of a
// "none" mat.
void MaterSetWidget::updateSizeCombo(bool store)
{
    if (!m_sizeCombo)
        return;
    Common* common = Common::Instance();
    // A true getMetric() means inch here, as it selects the inch factor and the inch text.
    const bool inch = common->getMetric();
    disconnect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)));
    m_sizeCombo->clear();

    const Extent elements = extentInCm(calcElementsBound());
    const QString kind = kindOf(m_plateData);
    const QRectF& margins = m_plateData.marginRect2;
    const auto listFittingSizes = [&]() {
        for (const ADAPTER_SIZES_DATA& size : m_plateData.sizes) {
            if (sizeFits(elements, size.width, size.height, margins))
                m_sizeCombo->addItem(sizeText(size.width, size.height, inch, unitText(inch)), QVariant::fromValue(size));
        }
    };
    // The first size at least as large as the card's, or the given fallback.
    const auto selectCardSize = [&](bool singleFallback) {
        // The list holds only sizes the elements fit. With rows 30 x 30 and 30 x 60 and a card
        // size of 30 x 45, the second row is chosen. If no row is large enough, nothing is
        // selected or stored here, except that singleFallback accepts a list of exactly one row.
        int chosen = -1;
        for (int i = 0; i < m_sizeCombo->count() && chosen < 0; ++i) {
            const auto size = m_sizeCombo->itemData(i, Qt::UserRole).value<ADAPTER_SIZES_DATA>();
            if (atLeast(size.width, m_adapterSizeData.width) && atLeast(size.height, m_adapterSizeData.height))
                chosen = i;
        }
        if (chosen < 0 && singleFallback && m_sizeCombo->count() == 1)
            chosen = 0;
        if (chosen < 0)
            return;
        m_sizeCombo->setCurrentIndex(chosen);
        if (store)
            m_adapterSizeData = m_sizeCombo->itemData(chosen, Qt::UserRole).value<ADAPTER_SIZES_DATA>();
    };
    const auto showComboPage = [&]() {
        // The label repeats the combo's current text, so this has to run after a row has been
        // chosen. Page 0 of the stack holds the combo, page 1 the fields of the "none" mat.
        if (m_sizeLabel)
            m_sizeLabel->setText(m_sizeCombo->currentText());
        if (m_sizeStack)
            m_sizeStack->setCurrentIndex(0);
    };

    if (isGeneral(kind) && m_paperMode) {
        const bool t8 = common->currentMachineIsT8();
        bool matched = false;
        const auto offerPaper = [&](const STRUCT_PAPER_DATA& paper, float usableWidth, float usableLength,
                                    double width, double length) {
            // The usable sides are worked out in float. The rounding in fits() hides the float
            // error: 29.7 held as a float is slightly more than 29.7 but compares as 29.70.
            if (!elements.fits(usableWidth, usableLength))
                return;
            m_sizeCombo->addItem(sizeText(width, length, inch, unitText(inch)) + QStringLiteral(" (%1)").arg(paper.name),
                                 QVariant::fromValue(paper));
            // The row of the card's current paper is selected. The search goes on after a match,
            // so if several rows match, the last one stays selected.
            if (sameLength(paper.width, m_paperData.width) && sameLength(paper.height, m_paperData.height)) {
                m_sizeCombo->setCurrentIndex(m_sizeCombo->count() - 1);
                matched = true;
                if (store)
                    m_paperData = paper;
            }
        };
        for (const STRUCT_PAPER_DATA& paper : common->getLocalPaperData()) {
            // The rectangle is used as four insets: x and width both come off the paper's width, y
            // and height off its length. A paper 21 wide with x = 1 and width = 1 leaves 19.
            const QRectF& work = paper.workInsets;
            if (t8) {
                // On a T8 the paper counts only through its size named like the mat's sizeName,
                // less the work insets; a paper without that name gets no row. Other machines use
                // the paper's own size and take off the mark insets as well.
                for (const ADAPTER_SIZES_DATA& size : paper.paperSizes) {
                    if (size.name != m_plateData.sizeName)
                        continue;
                    offerPaper(paper, float(size.width) - float(work.x()) - float(work.width()),
                               float(size.height) - float(work.y()) - float(work.height()), size.width, size.height);
                }
            } else {
                const QRectF& mark = paper.markInsets;
                offerPaper(paper,
                           float(paper.width) - float(mark.x()) - float(mark.width()) - float(work.x())
                               - float(work.width()),
                           float(paper.height) - float(mark.y()) - float(mark.height()) - float(work.y())
                               - float(work.height()),
                           paper.width, paper.height);
            }
        }
        // The card's paper is not among the rows. The first paper at least as large as the
        // elements then becomes the card's, whatever store says; if there is none, m_paperData is
        // left alone.
        if (!matched) {
            for (int i = 0; i < m_sizeCombo->count(); ++i) {
                const auto paper = m_sizeCombo->itemData(i, Qt::UserRole).value<STRUCT_PAPER_DATA>();
                if (atLeast(paper.width, elements.width) && atLeast(paper.height, elements.length)) {
                    m_sizeCombo->setCurrentIndex(i);
                    m_paperData = paper;
                    break;
                }
            }
        }
        showComboPage();
    } else if (isGeneral(kind)) {
        listFittingSizes();
        selectCardSize(false);
        showComboPage();
    } else if (isCard(kind)) {
        listFittingSizes();
        // Unlike a general mat, a card mat with one row left accepts that row even if it is
        // smaller than the size held.
        selectCardSize(true);
        showComboPage();
    } else if (isNone(kind)) {
        const QRectF content = calcElementsUnionBound();
        // The margins are in cm and the content in drawing units, so the sum is made in units and
        // divided back on storing. Margins of 1 cm at both ends and content 20 cm long give 22 cm,
        // held between kNoneMinLength and noneLength().
        const double needed = margins.y() * kUnitsPerCm + content.height() + margins.height() * kUnitsPerCm;
        if (store)
            m_plateData.plateHeight = qBound(kNoneMinLength, needed / kUnitsPerCm, noneLength());
        const double factor = inch ? kInchPerCm : 1.0;
        if (m_widthLabel)
            m_widthLabel->setText(QString::number(m_plateData.plateWidth * factor, 'f', 2));
        if (m_lengthEdit)
            m_lengthEdit->setText(QString::number(m_plateData.plateHeight * factor, 'f', 2));
        if (m_sizeLabel)
            m_sizeLabel->setText(customSizeText());
        // A "none" mat has no list of sizes. Its own extent is copied to the adapter size, from
        // which updateMetric later takes the width and length it shows.
        m_adapterSizeData.width = m_plateData.plateWidth;
        m_adapterSizeData.height = m_plateData.plateHeight;
        // Picking "None" later hands the fitted length on.
        if (m_plateCombo) {
            for (int i = 0; i < m_plateCombo->count(); ++i) {
                if (isNone(m_plateCombo->itemData(i, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>().plateType)) {
                    m_plateCombo->setItemData(i, QVariant::fromValue(m_plateData), Qt::UserRole);
                    break;
                }
            }
        }
        if (m_sizeStack)
            m_sizeStack->setCurrentIndex(1);
    }
    connect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)),
            Qt::UniqueConnection);
}

// Rewrites texts and limits for the new unit without rebuilding the combo. Stored sizes stay in cm
// and the selected row stays where it is.
void MaterSetWidget::updateMetric(bool inch)
{
    const double factor = inch ? kInchPerCm : 1.0;
    if (isNone(kindOf(m_plateData))) {
        if (m_lengthEdit) {
            // QLineEdit does not own its validator, so each unit change would otherwise leave one
            // more child behind. The new one is set before the old one is deleted, and a validator
            // with another parent is left alone. The upper limit is the mat's current length in
            // the shown unit.
            const QValidator* previous = m_lengthEdit->validator();
            m_lengthEdit->setValidator(inch ? new QDoubleValidator(2.49, m_plateData.plateHeight * kInchPerCm, 3, m_lengthEdit)
                                            : new QDoubleValidator(kNoneMinLength, m_plateData.plateHeight, 3, m_lengthEdit));
            if (previous && previous->parent() == m_lengthEdit)
                delete previous;
        }
        const QString widthText = QString::number(m_adapterSizeData.width * factor, 'f', 2);
        const QString lengthText = QString::number(m_adapterSizeData.height * factor, 'f', 2);
        if (m_unitLabel)
            m_unitLabel->setText(inch ? tr("cut_Inch") : tr("cut_cm"));
        if (m_widthLabel)
            m_widthLabel->setText(widthText);
        if (m_lengthEdit)
            m_lengthEdit->setText(lengthText);
        if (m_sizeLabel)
            m_sizeLabel->setText(customSizeText());
        return;
    }
    if (!m_sizeCombo)
        return;
    Common* common = Common::Instance();
    const QString unit = inch ? tr("cut_Inch") : tr("cut_cm");
    for (int i = 0; i < m_sizeCombo->count(); ++i) {
        if (m_paperMode) {
            const auto paper = m_sizeCombo->itemData(i, Qt::UserRole).value<STRUCT_PAPER_DATA>();
            ADAPTER_SIZES_DATA shown{};
            if (common->currentMachineIsT8()) {
                shown = getPaperAreaSize(m_plateData.sizeName);
            } else {
                shown.width = paper.width;
                shown.height = paper.height;
                shown.name = paper.name;
            }
            m_sizeCombo->setItemText(i, sizeText(shown.width, shown.height, inch, unit) + QStringLiteral(" ") + shown.name);
        } else {
            const auto size = m_sizeCombo->itemData(i, Qt::UserRole).value<ADAPTER_SIZES_DATA>();
            m_sizeCombo->setItemText(i, sizeText(size.width, size.height, inch, unit));
        }
    }
}
