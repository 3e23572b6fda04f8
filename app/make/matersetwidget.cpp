// Construction, accessors, the chosen size or paper and the current state.
#include "matersetwidget.h"

#include "common.h"
#include "disconnectchildren.h"
#include "klpushbutton.h"
#include "makemirrortipframe.h"
#include "matercard.h"
#include "makerecordutil.h"
#include "makeresources.h"
#include "multilinelabel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace matercard;

// The card's own pictures (images/matercard.qrc); the library is static.
static void initMaterCardResources()
{
    Q_INIT_RESOURCE(matercard);
}

bool matercard::hasLongRoll()
{
    // Asked anew on each call, so noneLength() follows a change of machine.
    Common* common = Common::Instance();
    return common->currentMachineIsT6() || common->currentMachineIsT7();
}

MaterSetWidget::MaterSetWidget(QWidget* parent)
    : QPushButton(parent)
{
    // The function static registers both picture sets once, for the first card, and before the
    // icon below is requested by its resource path.
    static const bool resources = (ensureMakeResources(), initMaterCardResources(), true);
    Q_UNUSED(resources);
    setObjectName(QStringLiteral("MATER_SET_WIDGET"));
    setFixedWidth(280);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setCheckable(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);

    m_progressBtn = new QPushButton(this);
    m_progressBtn->setStyleSheet(
        QStringLiteral("background: rgba(0, 0, 0, 0.4);border-radius: 12px;border:none;"));
    // The overlay covers the card without taking its mouse events, so presses still reach the
    // card.
    m_progressBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_progressBtn->setIcon(QIcon(QStringLiteral(":/images/Make_icon/cut.png")));
    m_progressBtn->setIconSize(QSize(80, 81));
    m_progressBtn->setGeometry(QRect(QPoint(0, 0), m_progressBtn->size()));
    m_progressBtn->hide();
    m_progressBtn->raise();

    connect(this, &QAbstractButton::toggled, this, &MaterSetWidget::onToggled);
    connect(this, &QAbstractButton::clicked, this, &MaterSetWidget::onClicked);
    connect(qApp, &QApplication::focusChanged, this, &MaterSetWidget::onFocusChanged);
}

MaterSetWidget::~MaterSetWidget()
{
    // focusChanged and the length field's editingFinished come while the
    // children go
    disconnectChildren(this);
    if (m_mirrorTip) {
        m_mirrorTip->close();
        // Tested again because close() may already have deleted the bubble; the QPointer is null
        // in that case.
        if (m_mirrorTip)
            m_mirrorTip->deleteLater();
        m_mirrorTip = nullptr;
    }
    if (m_progressBtn) {
        m_progressBtn->deleteLater();
        m_progressBtn = nullptr;
    }
    m_previewPixmap = QPixmap();
    m_elementInfoMap.clear();
    m_pcImage = QImage();
    m_cardPlatePixmap = QPixmap();
}

void MaterSetWidget::setIndex(int index)
{
    m_index = index;
    // The number is kept even while there is no label to show it.
    if (m_stepLabel)
        m_stepLabel->setText(tr("cut_mat_stepnumber").arg(index));
}

void MaterSetWidget::setPlateData(STRUCT_BASE_PLATE_DATA plateData)
{
    m_plateData = plateData;
    // Both records start out equal. Later setPlateSize writes a roll's width and length into the
    // current one only, so the origin keeps what was set here.
    m_originPlateData = plateData;
    m_cutTypeNameList.clear();
}

// Marks the pictures for redrawing instead of drawing them, so several changes in a row cost one
// drawing. Call it after the new size is stored, because the card picture is chosen by that width.
// With preview false an earlier preview mark stays set.
void MaterSetWidget::markChanged(bool preview)
{
    loadCardPlatePixmap();
    m_plateImageDirty = true;
    if (preview)
        m_previewDirty = true;
    update();
}

void MaterSetWidget::selectSizeEntry(const ADAPTER_SIZES_DATA& size)
{
    if (!m_sizeCombo)
        return;
    // Disconnected so that selecting by code does not run the slot as if the user had chosen a
    // size. Every path after this point must reach the connect below, or later choices go
    // unnoticed.
    disconnect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)));
    for (int i = 0; i < m_sizeCombo->count(); ++i) {
        const auto entry = m_sizeCombo->itemData(i, Qt::UserRole).value<ADAPTER_SIZES_DATA>();
        // The first entry that is large enough on both sides wins, so the order of the list
        // matters: with 30 x 30 before 30 x 60, a wanted 30 x 40 selects the second. If none is
        // large enough the selection stays.
        if (atLeast(entry.width, size.width) && atLeast(entry.height, size.height)) {
            m_sizeCombo->setCurrentIndex(i);
            break;
        }
    }
    connect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)),
            Qt::UniqueConnection);
}

// Elements count as tied when they are the primary copy and their stored mat has the reference's
// kind and colour2. They receive the card's current record, not the reference, so a caller can
// pass an older record to find the elements laid out for it.
void MaterSetWidget::updateTiedElements(const STRUCT_BASE_PLATE_DATA& reference, const ADAPTER_SIZES_DATA& size)
{
    for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it) {
        ELEMENT_INFO& element = it.value();
        if (element.isPrimary && element.plateData.plateType == reference.plateType
            && element.plateData.colour2 == reference.colour2) {
            element.plateData = m_plateData;
            element.plateSize = size;
        }
    }
}

void MaterSetWidget::setPlateSize(ADAPTER_SIZES_DATA size)
{
    // In paper mode the size comes through setPaperData, and the combo entries hold paper records
    // instead of sizes.
    if (m_paperMode)
        return;
    m_adapterSizeData = size;
    if (isNone(kindOf(m_plateData)) && m_lengthEdit) {
        // The field shows the length in the chosen unit, while the record stays in cm: 125 cm is
        // shown as 125 x 0.39375 = 49.22 inches. setText does not emit editingFinished, so this
        // does not count as typed input.
        const double length = Common::Instance()->getMetric() ? size.height * kInchPerCm : size.height;
        m_lengthEdit->setText(QString::number(length, 'f', 2));
        if (m_sizeLabel)
            m_sizeLabel->setText(customSizeText());
        // A roll's size is part of its mat record, so the record is changed and then copied into
        // the combo's roll entry, which would otherwise keep the old length.
        m_plateData.plateWidth = size.width;
        m_plateData.plateHeight = size.height;
        if (m_plateCombo) {
            for (int i = 0; i < m_plateCombo->count(); ++i) {
                const auto plate = m_plateCombo->itemData(i, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>();
                if (isNone(plate.plateType)) {
                    m_plateCombo->setItemData(i, QVariant::fromValue(m_plateData), Qt::UserRole);
                    break;
                }
            }
        }
    } else {
        // Also reached for a roll while the length field does not exist.
        selectSizeEntry(size);
        if (m_sizeLabel && m_sizeCombo)
            m_sizeLabel->setText(m_sizeCombo->currentText());
    }
    // The card's own kind and colour: the elements still tied to it follow.
    updateTiedElements(m_plateData, m_adapterSizeData);
    markChanged(true);
}

// Width, "x", length and the unit label's text, joined without spaces.
QString MaterSetWidget::customSizeText() const
{
    return (m_widthLabel ? m_widthLabel->text() : QString()) + QStringLiteral("x")
        + (m_lengthEdit ? m_lengthEdit->text() : QString()) + (m_unitLabel ? m_unitLabel->text() : QString());
}

void MaterSetWidget::showEditableKind()
{
    const QString plateText = m_plateCombo ? m_plateCombo->currentText() : QString();
    const bool comboShown = !m_paperMode || Common::Instance()->currentMachineIsT8();
    // The combo and the label are switched in opposition, so one of them shows the kind. The
    // label's text is refreshed even when it stays hidden.
    if (m_plateCombo)
        m_plateCombo->setVisible(comboShown);
    if (m_loadTypeLabel) {
        m_loadTypeLabel->setText(plateText);
        m_loadTypeLabel->setVisible(!comboShown);
    }
}

QString MaterSetWidget::readOnlySizeText() const
{
    // Page 1 of the stack holds the roll's width and length fields. The unit word follows the
    // current setting and not the unit label's text.
    if (m_sizeStack && m_sizeStack->currentIndex() == 1) {
        const bool inch = Common::Instance()->getMetric();
        return (m_widthLabel ? m_widthLabel->text() : QString()) + QStringLiteral("x")
            + (m_lengthEdit ? m_lengthEdit->text() : QString()) + QStringLiteral(" ")
            + (inch ? tr("cut_Inch") : tr("cut_cm"));
    }
    return m_sizeCombo ? m_sizeCombo->currentText() : QString();
}

void MaterSetWidget::setPaperData(STRUCT_PAPER_DATA paper)
{
    if (!m_paperMode)
        return;
    // Stored before the combo is looked at, so the paper is kept even when there is no combo.
    m_paperData = paper;
    if (!m_sizeCombo)
        return;
    disconnect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)));
    for (int i = 0; i < m_sizeCombo->count(); ++i) {
        const auto entry = m_sizeCombo->itemData(i, Qt::UserRole).value<STRUCT_PAPER_DATA>();
        // Unlike selectSizeEntry this needs equal sides, not merely large enough ones: 29.69 does
        // not match 29.70. Without a match the selection stays.
        if (sameLength(entry.width, paper.width) && sameLength(entry.height, paper.height)) {
            m_sizeCombo->setCurrentIndex(i);
            break;
        }
    }
    connect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)),
            Qt::UniqueConnection);
}

ADAPTER_SIZES_DATA MaterSetWidget::getPaperAreaSize(const QString& name) const
{
    return sizeByName(m_paperData.paperSizes, name);
}

ADAPTER_SIZES_DATA MaterSetWidget::getPaperWorkSize(const QString& name) const
{
    return sizeByName(m_paperData.workSizes, name);
}

// Switches between choice widgets and read-only text. While editing, the current card shows its
// combos or fields and the others show labels; in exec mode the size is a label on the current
// card too, and the edit button appears there only for a material id of -1.
void MaterSetWidget::setCurrent(bool current)
{
    m_isCurrent = current;
    const QString plateText = m_plateCombo ? m_plateCombo->currentText() : QString();
    if (current) {
        if (m_editBtn && m_execMode && m_materInfo.id == -1)
            m_editBtn->show();
        if (!m_execMode) {
            showEditableKind();
            if (m_sizeLabel)
                m_sizeLabel->hide();
            if (m_sizeStack)
                m_sizeStack->show();
        } else {
            if (m_sizeStack)
                m_sizeStack->hide();
            if (m_sizeLabel)
                m_sizeLabel->show();
        }
    } else if (!m_execMode) {
        if (m_plateCombo)
            m_plateCombo->hide();
        if (m_loadTypeLabel) {
            m_loadTypeLabel->setText(plateText);
            m_loadTypeLabel->show();
            m_loadTypeLabel->adjustSize();
        }
        if (m_sizeStack)
            m_sizeStack->hide();
        if (m_sizeLabel) {
            // Taken from the fields at this moment, so the label shows the last choice made while
            // the card was current.
            m_sizeLabel->setText(readOnlySizeText());
            m_sizeLabel->show();
        }
    } else if (m_editBtn) {
        m_editBtn->hide();
    }
    m_plateImageDirty = true;
    m_previewDirty = true;
    // Runs after the switches above, because hidden widgets add nothing to the height.
    updateChildGeometry();
    loadCardPlatePixmap();
    update();
}

void MaterSetWidget::setDropEnabled(bool enabled)
{
    setAcceptDrops(enabled);
    m_dropEnabled = enabled;
}

namespace {

int visibleHeight(const QWidget* widget)
{
    // isHidden() and not !isVisible(): children of a card that is not on screen yet are invisible
    // but not hidden, and must still count.
    if (!widget || widget->isHidden())
        return 0;
    // A widget without a height yet is measured by its size hint.
    return widget->height() > 0 ? widget->height() : widget->sizeHint().height();
}

int rowHeight(const QWidget* a, const QWidget* b = nullptr, const QWidget* c = nullptr)
{
    // The tallest visible widget sets the row; a row with none gives 0 and drops out together with
    // its spacing.
    return qMax(visibleHeight(a), qMax(visibleHeight(b), visibleHeight(c)));
}

}

// Computes the card's fixed height from what is shown, so call it after showing, hiding or
// changing text. Example: a 24 high top row, a 100 high preview and two text rows of 20 give 16 +
// (8 + 24) + (8 + 100) + (8 + 20 + 8 + 20) + 16 = 228.
void MaterSetWidget::updateChildGeometry()
{
    for (QWidget* label : {static_cast<QWidget*>(m_opTypeLabel), static_cast<QWidget*>(m_loadTypeLabel),
                           static_cast<QWidget*>(m_sizeLabel)}) {
        if (label && !label->isHidden())
            label->updateGeometry();
    }
    constexpr int margin = 16;
    constexpr int spacing = 8;
    int total = margin;
    const auto addBlock = [&](int h) {
        if (h > 0)
            total += spacing + h;
    };
    int rows = 0;
    const auto addRow = [&](int h) {
        if (h > 0)
            rows += (rows > 0 ? spacing : 0) + h;
    };
    addBlock(rowHeight(m_stepLabel, m_editBtn, m_cutIconLabel));
    addBlock(visibleHeight(m_previewLabel));
    addRow(rowHeight(m_opTypeTitle, m_opTypeLabel));
    addRow(rowHeight(m_loadTypeTitle, m_loadTypeLabel));
    addRow(rowHeight(m_sizeTitle, m_sizeLabel));
    // The combos and fields count only on a checked card. The roll fields and the size combo take
    // the same place, so the mat kind decides which one is measured.
    if (isChecked()) {
        addBlock(visibleHeight(m_plateCombo));
        if (isNone(kindOf(m_plateData)))
            addRow(rowHeight(m_widthLabel, m_lengthEdit));
        else
            addRow(rowHeight(m_sizeCombo));
    }
    addRow(rowHeight(m_mirrorTipBtn, m_mirrorBtn));
    addBlock(rows);
    total += margin;
    // Setting the height only when it differs avoids needless layout passes.
    if (height() != total)
        setFixedHeight(total);
}

void MaterSetWidget::loadCardPlatePixmap()
{
    // For other kinds the pixmap keeps its last content, so check the kind before using it.
    if (!isCard(kindOf(m_plateData)))
        return;
    // The size record is in cm and the path function expects mat units.
    const QString path = MakeUnits::cardPicturePath(m_adapterSizeData.width * kUnitsPerCm);
    m_cardPlatePixmap = path.isEmpty() ? QPixmap() : Common::Instance()->get(path);
}

QComboBox* MaterSetWidget::plateCombo() const
{
    // Defined here because QPointer needs the complete QComboBox type to convert its pointer, and
    // the header only declares the class.
    return m_plateCombo.data();
}
