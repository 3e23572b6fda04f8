// The length a user types for a roll without mat: clamped to the machine's
// limits, long enough for the elements, handed to the elements and the page.
#include "matersetwidget.h"

#include "common.h"
#include "logcategories.h"
#include "matercard.h"

#include <QComboBox>
#include <QLineEdit>

using namespace matercard;

namespace {

// The field's text when the focus last entered a card's length field.
QString& previousLengthText()
{
    static QString text;
    return text;
}

// The typed number; what is no number reads as 0, a length too short.
float typedLength(const QString& text)
{
    const float value = text.toFloat();
    return qIsFinite(value) ? value : 0.0f;
}

double unitFactor()
{
    return Common::Instance()->getMetric() ? kInchPerCm : 1.0;
}

// A typed roll length (cm) held to the machine's limits and raised to what
// the elements need (units); a longest roll takes the mat's width.
struct RollLength
{
    float cm;
    bool widthFollows;
    bool raised;   // raised for the elements, within the limits
};

RollLength clampRollLength(float cm, double needed)
{
    RollLength roll{cm, false, false};
    const bool tooShort = needed > cm * kUnitsPerCm;
    if (tooShort)
        roll.cm = float(needed / kUnitsPerCm);
    const float highest = float(noneLength());
    if (roll.cm < float(kNoneMinLength)) {
        roll.cm = float(kNoneMinLength);
    } else if (roll.cm > highest) {
        roll.cm = highest;
        roll.widthFollows = true;
    } else {
        roll.raised = tooShort;
    }
    return roll;
}

}

QString MaterSetWidget::lengthText(double cm) const
{
    return QString::number(cm * unitFactor(), 'f', 2);
}

double MaterSetWidget::neededRollLength() const
{
    const QRectF& margins = m_plateData.marginRect2;
    return (margins.y() + margins.height()) * kUnitsPerCm + calcElementsBound().height();
}

// Stores the length, tells the elements that follow the mat and the page.
void MaterSetWidget::applyRollLength(double length, bool widthFollows)
{
    if (m_lengthEdit)
        m_lengthEdit->setText(lengthText(length));
    m_plateData.plateHeight = length;
    m_adapterSizeData.height = length;
    if (widthFollows) {
        m_plateData.plateWidth = m_adapterSizeData.width;
        if (m_plateCombo) {
            for (int i = 0; i < m_plateCombo->count(); ++i) {
                if (isNone(m_plateCombo->itemData(i, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>().plateType)) {
                    m_plateCombo->setItemData(i, QVariant::fromValue(m_plateData), Qt::UserRole);
                    break;
                }
            }
        }
    }
    updateTiedElements(m_plateData, m_adapterSizeData);
    emit sig_plateSizeChange(m_plateIndex, m_adapterSizeData, true);
}

bool MaterSetWidget::typedRollLength(float* cm) const
{
    const double factor = unitFactor();
    const float typed = typedLength(m_lengthEdit->text());
    if (platearea::round2(typed) == platearea::round2(m_adapterSizeData.height * factor)) {
        qCDebug(lcMake) << "No-mat length unchanged:" << m_adapterSizeData.height << typed;
        return false;
    }
    *cm = float(typed / factor);
    return true;
}

void MaterSetWidget::commitRollLength(float cm, bool widthFollows, bool printPageDirty)
{
    const QPointer<MaterSetWidget> self(this);
    applyRollLength(cm, widthFollows);
    if (!self)
        return;
    loadCardPlatePixmap();
    m_plateImageDirty = true;
    if (printPageDirty)
        m_previewDirty = true;
    update();
}

void MaterSetWidget::onLengthEditingFinished()
{
    if (!m_lengthEdit)
        return;
    if (isEmpty()) {
        m_lengthEdit->setText(lengthText(m_adapterSizeData.height));
        return;
    }
    float length = 0;
    if (!typedRollLength(&length))
        return;
    const double needed = neededRollLength();
    qCDebug(lcMake) << "roll length" << length * kUnitsPerCm << "needed" << needed;
    const RollLength roll = clampRollLength(length, needed);
    commitRollLength(roll.cm, roll.widthFollows, true);
}

void MaterSetWidget::onFocusChanged(QWidget* old, QWidget* now)
{
    if (!m_lengthEdit)
        return;
    if (old != m_lengthEdit) {
        if (now == m_lengthEdit)
            previousLengthText() = m_lengthEdit->text();
        return;
    }
    float length = 0;
    if (!typedRollLength(&length))
        return;
    RollLength roll = clampRollLength(length, neededRollLength());
    if (roll.raised) {
        // Too short for the elements: the entry is undone (an entry that
        // exactly fits stays); without an earlier entry the needed length holds.
        const float previous = float(typedLength(previousLengthText()) / unitFactor());
        if (previous > 0)
            roll.cm = qBound(float(kNoneMinLength), previous, float(noneLength()));
    }
    commitRollLength(roll.cm, roll.widthFollows, false);
}
