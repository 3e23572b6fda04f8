// The card's reactions: its check and click, the mirror switch and its tip,
// and the user's choice of mat kind or size.
#include "matersetwidget.h"

#include "common.h"
#include "klpushbutton.h"
#include "makemirrortipframe.h"
#include "makerecordutil.h"
#include "matercard.h"
#include "multilinelabel.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace matercard;

namespace {

// The user's mat colour survives a change of kind or size.
void carryColour(STRUCT_BASE_PLATE_DATA& plate, const STRUCT_BASE_PLATE_DATA& current)
{
    plate.colour2 = current.colour2;
    // scale is the mat's opacity in drawPlateImage, so it belongs to the colour.
    plate.scale = current.scale;
}

}

// Takes over the mat chosen in the combo box, brings the size in line with it, updates the tied
// elements and reports the new mat. An index outside the list, such as the -1 of an empty combo
// box, changes nothing.
void MaterSetWidget::slot_plateChanged(int index)
{
    if (!m_plateCombo || index < 0 || index >= m_plateCombo->count())
        return;
    // The old mat has to be saved before m_plateData is overwritten, because updateTiedElements is
    // given it at the end.
    m_originPlateData = m_plateData;
    STRUCT_BASE_PLATE_DATA plate = m_plateCombo->itemData(index, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>();
    if (isGeneral(kindOf(plate))) {
        const QRectF& border = plate.marginRect1;
        const double innerWidth = plate.plateWidth - (border.x() + border.width());
        const double innerLength = plate.plateHeight - (border.y() + border.height());
        // Picks the size that fills the mat inside its margins: a mat 32.48 wide with margins of 1
        // on each side looks for 30.48. If no size matches in both directions, the previous one
        // stays.
        for (const ADAPTER_SIZES_DATA& size : plate.sizes) {
            if (sameLength(size.width, innerWidth) && sameLength(size.height, innerLength)) {
                m_adapterSizeData = size;
                break;
            }
        }
    }
    // Must run while m_plateData is still the old mat, which holds the colour to keep.
    carryColour(plate, m_plateData);
    m_plateData = plate;
    updateSizeCombo(true);

    const QString kind = kindOf(m_plateData);
    if ((isGeneral(kind) || isCard(kind)) && m_sizeCombo) {
        const bool paper = m_paperMode && isGeneral(kind);
        // Disconnected while the entry is selected, since setCurrentIndex would otherwise run
        // slot_plateSizeChanged and choose a mat again in the middle of this change.
        disconnect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)));
        for (int i = 0; i < m_sizeCombo->count(); ++i) {
            const QVariant data = m_sizeCombo->itemData(i, Qt::UserRole);
            // The entries hold paper records in paper mode on a general mat and cutting sizes
            // otherwise, so the type read has to follow the mode. If nothing matches, the combo
            // box keeps its selection.
            const bool match = paper
                ? sameLength(data.value<STRUCT_PAPER_DATA>().width, m_paperData.width)
                    && sameLength(data.value<STRUCT_PAPER_DATA>().height, m_paperData.height)
                : sameLength(data.value<ADAPTER_SIZES_DATA>().width, m_adapterSizeData.width)
                    && sameLength(data.value<ADAPTER_SIZES_DATA>().height, m_adapterSizeData.height);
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
        // The remaining kinds have no list of sizes, so their measures are written out as text.
        // Lengths are kept in centimetres and converted for display alone: 30.48 reads 12.00 in
        // inches.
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
        // The size follows the mat here, because the picture and the placement read
        // m_adapterSizeData for this kind too.
        m_adapterSizeData.width = m_plateData.plateWidth;
        m_adapterSizeData.height = m_plateData.plateHeight;
        if (m_sizeStack)
            m_sizeStack->setCurrentIndex(1);
    }
    updateTiedElements(m_originPlateData, m_adapterSizeData);
    emit sig_plateChange(m_plateData);
}

// Takes over the chosen paper or size, then looks for a mat that can hold it. Paper mode is
// handled first and returns early, as its entries carry another record type.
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
        // A T8 measures by the paper area belonging to the mat's size name, and the loop then
        // accepts only mats of that same name. Other machines need a mat at least as long as the
        // paper.
        const double needed = t8 ? getPaperAreaSize(m_plateData.sizeName).height : paper.height;
        for (const STRUCT_BASE_PLATE_DATA& plate : plates) {
            if (!isGeneral(kindOf(plate)) || !atLeast(plate.plateHeight, needed)
                || (t8 && plate.sizeName != m_plateData.sizeName))
                continue;
            STRUCT_BASE_PLATE_DATA chosen = plate;
            chosen.colour1 = m_plateData.colour1;
            chosen.colour2 = m_plateData.colour2;
            m_plateData = chosen;
            // The first match in the order of getBasePlateData() wins; without one the current mat
            // stays.
            break;
        }
        emit sig_materChange(m_plateIndex, paper);
        // Marking both pictures dirty defers the drawing to later. m_previewDirty also makes
        // getPcImage render the page anew if it is asked for first.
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
            // For a size 30 long and mats of 24, 33 and 60 in that order, the 33 one is taken. If
            // all are too short, m_plateData stays as it is.
            if (kindOf(plate) == wanted && atLeast(plate.plateHeight, size.height)) {
                STRUCT_BASE_PLATE_DATA chosen = plate;
                carryColour(chosen, m_plateData);
                m_plateData = chosen;
                return;
            }
        }
    };
    // General and card mats may change along with the size and report through sig_plateSizeChange,
    // whose flag is true for general mats. A roll keeps its mat and reports through
    // sig_plateChange.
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

void MaterSetWidget::showCheckedRows()
{
    showEditableKind();
    if (m_sizeLabel)
        m_sizeLabel->hide();
    if (m_sizeStack)
        m_sizeStack->show();
}

// The mirror switch is enabled after updateCheckedStyle on purpose: that method reads whether the
// switch was enabled before this click. Enabling it earlier would let the click that checks the
// card also flip a switch that had been disabled.
void MaterSetWidget::onToggled(bool checked)
{
    updateCheckedStyle(checked);
    if (m_mirrorBtn)
        m_mirrorBtn->setEnabled(checked && m_optEnabled && !isEmpty());
    // The picture depends on the check, as an unchecked card is drawn dimmed, so it has to be made
    // again.
    m_plateImageDirty = true;
    m_previewDirty = true;
    loadCardPlatePixmap();
    updateChildGeometry();
    update();
}

// Switches the card between its editable rows and its read-only labels. In execution mode the
// checked card shows the read-only size as well.
void MaterSetWidget::updateCheckedStyle(bool checked)
{
    if (checked) {
        setObjectName(QStringLiteral("MATER_SET_WIDGET"));
        // Style sheet rules that match an object name are not applied again when the name changes,
        // so the widget has to be repolished after each renaming.
        repolish(this);
        setLabelNames(QStringLiteral("MAKE_MATERSET_UNCHECKED_LABEL"));
        if (m_execMode) {
            if (m_sizeStack)
                m_sizeStack->hide();
            if (m_sizeLabel)
                m_sizeLabel->show();
        } else {
            showCheckedRows();
        }
    } else {
        setLabelNames(QStringLiteral("MAKE_MATERSET_LABEL"));
        if (!m_execMode) {
            if (m_plateCombo)
                m_plateCombo->hide();
            if (m_loadTypeLabel) {
                // The label takes the combo box's text at this moment, so the hidden choice can
                // still be read.
                m_loadTypeLabel->setText(m_plateCombo ? m_plateCombo->currentText() : QString());
                m_loadTypeLabel->show();
            }
            if (m_sizeStack)
                m_sizeStack->hide();
            if (m_sizeLabel) {
                m_sizeLabel->setText(readOnlySizeText());
                m_sizeLabel->show();
            }
        }
    }
    // In execution mode the edit button appears on a checked card whose mat id is -1, and is
    // hidden in all other cases.
    if (m_editBtn && m_execMode)
        m_editBtn->setVisible(checked && m_materInfo.id == -1);
    if (m_mirrorBtn) {
        // A click on an unchecked card's switch checks the card; the same
        // click works a switch that was enabled already.
        m_mirrorBtn->setAttribute(Qt::WA_TransparentForMouseEvents, !checked);
        const QWidget* host = m_mirrorBtn->parentWidget();
        // The button's geometry is in its parent's coordinates, so the pointer is mapped into the
        // parent before the test.
        if (checked && m_mirrorBtn->isEnabled() && host
            && m_mirrorBtn->geometry().contains(host->mapFromGlobal(QCursor::pos()))) {
            // setChecked does not emit clicked, so the mirroring has to be requested by the signal
            // that follows.
            m_mirrorBtn->setChecked(!m_mirrorBtn->isChecked());
            emit sig_mirror();
        }
    }
    // During a cut the progress button covers an unchecked card at its full size, while a checked
    // one shows the small icon instead.
    if (m_isCutting) {
        m_progressBtn->setFixedSize(size());
        m_progressBtn->setVisible(!checked);
        if (m_cutIconLabel)
            m_cutIconLabel->setVisible(checked);
    }
    repolish(m_opTypeLabel);
    repolish(m_stepLabel);
    repolish(m_loadTypeLabel);
    repolish(m_sizeLabel);
}

void MaterSetWidget::onClicked()
{
    // A click on a card that is already checked need not bring a toggle, so the editable look is
    // restored here as well.
    if (isChecked() && !m_execMode) {
        setObjectName(QStringLiteral("MATER_SET_WIDGET"));
        repolish(this);
        setLabelNames(QStringLiteral("MAKE_MATERSET_UNCHECKED_LABEL"));
        showCheckedRows();
    }
    // A receiver of the signal may delete this card. The guarded pointer then turns null, and no
    // member may be touched any more.
    const QPointer<MaterSetWidget> self(this);
    emit sig_selectIndex(m_plateIndex, m_plateData, m_elementInfoMap);
    if (!self)
        return;
    // After the signal: the page still sees the flag from before the click.
    m_movedIn = true;
    // The cover goes once the user has picked the card, even if the click changed nothing about
    // its check.
    if (m_isCutting) {
        m_progressBtn->hide();
        if (m_cutIconLabel)
            m_cutIconLabel->show();
    }
    if (m_paperMode) {
        m_previewDirty = true;
        update();
    }
    updateChildGeometry();
}

void MaterSetWidget::slot_mirror(bool)
{
    // The current mat is the page's to mirror.
    if (isChecked()) {
        emit sig_mirror();
        return;
    }
    // All elements share one axis through the centre of the whole group, so the group flips in
    // place. In a group from x = 10 to 110 the axis is at 60, and an element at 10 to 30 moves to
    // 90 to 110.
    QPainterPath all;
    for (const ELEMENT_INFO& element : qAsConst(m_elementInfoMap))
        all.addPath(element.path);
    const QPointF centre = all.boundingRect().center();
    QTransform mirror;
    // The last step acts first on a point: to the origin, flipped in x, and back. The y values
    // stay the same.
    mirror.translate(centre.x(), centre.y());
    mirror.scale(-1, 1);
    mirror.translate(-centre.x(), -centre.y());
    // Card mats keep their pictures the right way round.
    const bool turnPictures = !isCard(kindOf(m_plateData));
    // All outlines are mirrored, but the stored transform changes for images alone, as that is
    // what turns the picture itself.
    const auto mirrorPath = [&](PATH_INFO& path) {
        path.path = mirror.map(path.path);
        if (turnPictures && path.elementData.type == kElementTypeImage)
            path.transform = path.transform * mirror;
    };
    for (ELEMENT_INFO& element : m_elementInfoMap) {
        element.path = mirror.map(element.path);
        for (PATH_INFO& path : element.pathList) {
            if (isFlattenMerge(path)) {
                for (PATH_INFO& child : path.childList)
                    mirrorPath(child);
            } else {
                mirrorPath(path);
            }
        }
        // The corners are mirrored as points and keep their names, so topLeft lies on the right
        // afterwards. The centre is taken afresh from the mirrored path.
        element.topLeft = mirror.map(element.topLeft);
        element.topRight = mirror.map(element.topRight);
        element.bottomLeft = mirror.map(element.bottomLeft);
        element.bottomRight = mirror.map(element.bottomRight);
        element.center = element.path.boundingRect().center();
    }
    m_plateImageDirty = true;
    m_previewDirty = true;
    update();
    // Sent last, so receivers get the map with every path and corner already mirrored.
    emit sig_updateElementData(m_plateIndex, m_elementInfoMap);
}

void MaterSetWidget::onMirrorSwitched(bool on)
{
    if (m_mirrorBtn)
        m_mirrorBtn->setIcon(QIcon(on ? QStringLiteral(":/images/Make_icon/switch.png")
                                      : QStringLiteral(":/images/Make_icon/switch_close.png")));
}

// Whichever button of the group was clicked, the request is the same, so the argument is not
// needed.
void MaterSetWidget::slot_buttonGroupCilcked(QAbstractButton*)
{
    emit sig_mirror();
}

void MaterSetWidget::slot_tipClicked()
{
    if (m_mirrorTipBtn)
        MakeMirrorTipFrame::toggleTip(m_mirrorTip, this, m_mirrorTipBtn);
}

void MaterSetWidget::showMirrorTip()
{
    if (m_mirrorTipBtn)
        MakeMirrorTipFrame::showTip(m_mirrorTip, this, m_mirrorTipBtn);
}

// The tip may not exist, hence the null check before its visibility is asked.
void MaterSetWidget::closeMirrorTip()
{
    if (m_mirrorTip && m_mirrorTip->isVisible())
        m_mirrorTip->close();
}

QPushButton* MaterSetWidget::mirrorTipButton() const
{
    return m_mirrorTipBtn;
}

// Can be null, so callers have to check the result.
MakeMirrorTipFrame* MaterSetWidget::mirrorTip() const
{
    return m_mirrorTip.data();
}
