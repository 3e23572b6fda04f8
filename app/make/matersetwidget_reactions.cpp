// The user's choice of mat kind or size.
#include "matersetwidget.h"

#include "common.h"
#include "matercard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace matercard;

namespace {

// The user's mat colour survives a change of kind or size.
void carryColour(STRUCT_BASE_PLATE_DATA& plate, const STRUCT_BASE_PLATE_DATA& current)
{
    plate.colour2 = current.colour2;
    plate.scale = current.scale;
}

}

void MaterSetWidget::slot_plateChanged(int index)
{
    if (!m_plateCombo || index < 0 || index >= m_plateCombo->count())
        return;
    m_originPlateData = m_plateData;
    STRUCT_BASE_PLATE_DATA plate = m_plateCombo->itemData(index, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>();
    if (isGeneral(kindOf(plate))) {
        const QRectF& border = plate.marginRect1;
        const double innerWidth = plate.plateWidth - (border.x() + border.width());
        const double innerLength = plate.plateHeight - (border.y() + border.height());
        for (const ADAPTER_SIZES_DATA& size : plate.sizes) {
            if (size.width == innerWidth && size.height == innerLength) {
                m_adapterSizeData = size;
                break;
            }
        }
    }
    carryColour(plate, m_plateData);
    m_plateData = plate;
    updateSizeCombo(true);

    const QString kind = kindOf(m_plateData);
    if ((isGeneral(kind) || isCard(kind)) && m_sizeCombo) {
        const bool paper = m_paperMode && isGeneral(kind);
        disconnect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)));
        for (int i = 0; i < m_sizeCombo->count(); ++i) {
            const QVariant data = m_sizeCombo->itemData(i, Qt::UserRole);
            const bool match = paper ? data.value<STRUCT_PAPER_DATA>().width == m_paperData.width
                    && data.value<STRUCT_PAPER_DATA>().height == m_paperData.height
                                     : data.value<ADAPTER_SIZES_DATA>().width == m_adapterSizeData.width
                    && data.value<ADAPTER_SIZES_DATA>().height == m_adapterSizeData.height;
            if (match) {
                m_sizeCombo->setCurrentIndex(i);
                break;
            }
        }
        connect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)),
                Qt::UniqueConnection);
        if (m_sizeStack && m_sizeStack->count() > 0)
            m_sizeStack->setCurrentIndex(0);
    } else if (!isGeneral(kind) && !isCard(kind)) {
        const bool inch = Common::Instance()->getMetric();
        const double factor = inch ? kInchPerCm : 1.0;
        const QString widthText = QString::number(m_plateData.plateWidth * factor, 'f', 2);
        const QString lengthText = QString::number(m_plateData.plateHeight * factor, 'f', 2);
        if (m_widthLabel)
            m_widthLabel->setText(widthText);
        if (m_lengthEdit)
            m_lengthEdit->setText(lengthText);
        if (m_sizeLabel) {
            const QString unit = m_unitLabel ? m_unitLabel->text() : QString();
            m_sizeLabel->setText(widthText + unit + QStringLiteral("x") + lengthText + unit);
        }
        m_adapterSizeData.width = m_plateData.plateWidth;
        m_adapterSizeData.height = m_plateData.plateHeight;
        if (m_sizeStack)
            m_sizeStack->setCurrentIndex(1);
    }
    updateTiedElements(m_originPlateData, m_adapterSizeData);
    emit sig_plateChange(m_plateData);
}

void MaterSetWidget::slot_plateSizeChanged(int index)
{
    if (!m_sizeCombo || index < 0 || index >= m_sizeCombo->count())
        return;
    Common* common = Common::Instance();
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    if (m_paperMode) {
        const auto paper = m_sizeCombo->itemData(index, Qt::UserRole).value<STRUCT_PAPER_DATA>();
        m_paperData = paper;
        const bool t8 = common->currentMachineIsT8();
        const double needed = t8 ? getPaperAreaSize(m_plateData.sizeName).height : paper.height;
        for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
            if (!isGeneral(kindOf(plate)) || plate.plateHeight < needed
                || (t8 && plate.sizeName != m_plateData.sizeName))
                continue;
            STRUCT_BASE_PLATE_DATA chosen = plate;
            chosen.colour1 = m_plateData.colour1;
            chosen.colour2 = m_plateData.colour2;
            m_plateData = chosen;
            break;
        }
        emit sig_materChange(m_plateIndex, paper);
        m_plateImageDirty = true;
        m_previewDirty = true;
        update();
        return;
    }

    const auto size = m_sizeCombo->itemData(index, Qt::UserRole).value<ADAPTER_SIZES_DATA>();
    m_adapterSizeData = size;
    const QString kind = kindOf(m_plateData);
    // The first mat of the kind long enough for the size.
    const auto takeMat = [&](const QString& wanted) {
        for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
            if (kindOf(plate) == wanted && plate.plateHeight >= size.height) {
                STRUCT_BASE_PLATE_DATA chosen = plate;
                carryColour(chosen, m_plateData);
                m_plateData = chosen;
                return;
            }
        }
    };
    if (isGeneral(kind)) {
        takeMat(kind);
        updateTiedElements(m_plateData, size);
        emit sig_plateSizeChange(m_plateIndex, size, true);
    } else if (isNone(kind)) {
        updateTiedElements(m_plateData, m_adapterSizeData);
        emit sig_plateChange(m_plateData);
    } else {
        takeMat(QStringLiteral("Card"));
        updateTiedElements(m_plateData, size);
        emit sig_plateSizeChange(m_plateIndex, size, false);
    }
    m_plateImageDirty = true;
    m_previewDirty = true;
    update();
}
