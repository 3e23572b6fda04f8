// The button of one mat in the move-to-mat popup: its widgets, data, card
// background and its reactions to toggling and the pointer.
#include "plateitem.h"

#include "common.h"
#include "makeresources.h"
#include "makeunits.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString kNewIcon = QStringLiteral(":/images/Make_icon/new.png");
const QString kNewHoverIcon = QStringLiteral(":/images/Make_icon/new_hover.png");
const char* const kTick = ":/images/Make_icon/select_item.png";
const QSize kNewIconSize(48, 48);

// Style rules that match on an object name are resolved when a widget is polished, so a name
// changed later shows only after this unpolish and polish pair.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
}

// The fixed size is set before initUi because the caption label takes its width from width(). The
// toggled connection comes last, once the face and labels that onToggled works on exist.
PlateItem::PlateItem(QWidget* parent)
    : QPushButton(parent)
{
    ensureMakeResources();
    setFixedSize(kWidth, 186);
    setObjectName(QStringLiteral("MATER_PLATE_ITEM"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    initUi();
    connect(this, &QPushButton::toggled, this, &PlateItem::onToggled);
}

void PlateItem::initUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_faceButton = new QPushButton(this);
    m_faceButton->setObjectName(QStringLiteral("MATER_PLATE_ITEM_PB"));
    m_faceButton->setCheckable(true);
    m_faceButton->setFixedSize(kWidth, kFaceHeight);
    m_faceButton->setIconSize(QSize(kThumbWidth, kThumbHeight));
    m_faceButton->setLayoutDirection(Qt::LayoutDirectionAuto);
    // The face lets the pointer through, so clicks reach the outer button, which holds the real
    // checked state; the face's own checked flag is a look that the handlers below set.
    m_faceButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* faceLayout = new QVBoxLayout(m_faceButton);
    faceLayout->setContentsMargins(0, 0, 0, 0);

    m_markLabel = new QLabel(this);
    m_markLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_markLabel->setStyleSheet(QStringLiteral("background: transparent;border-radius: 12px;border: 1px solid #EDEFF0;"));
    m_markLabel->setAlignment(Qt::AlignCenter);
    m_markLabel->setPixmap(QPixmap());
    m_markLabel->hide();
    // The face layout has no margins, so the label covers the whole face and its border frames it,
    // while the alignment keeps the tick in the middle.
    faceLayout->addWidget(m_markLabel);
    layout->addWidget(m_faceButton, 0, Qt::AlignCenter);

    m_captionLabel = new QLabel(this);
    m_captionLabel->setAlignment(Qt::AlignCenter);
    m_captionLabel->setWordWrap(true);
    m_captionLabel->setFixedWidth(width());
    QFont font = m_captionLabel->font();
    font.setPixelSize(14);
    m_captionLabel->setFont(font);
    layout->addWidget(m_captionLabel, 0, Qt::AlignTop);
    layout->addStretch();
}

void PlateItem::setData(int index, STRUCT_BASE_PLATE_DATA plateData, ADAPTER_SIZES_DATA adapterSizeData,
                        STRUCT_PAPER_DATA paperData, QMap<int, ELEMENT_INFO> elementInfoMap, bool hasPCType,
                        QString plateType)
{
    m_index = index;
    m_plateData = std::move(plateData);
    m_adapterSizeData = std::move(adapterSizeData);
    m_paperData = std::move(paperData);
    m_elementInfoMap = std::move(elementInfoMap);
    m_hasPCType = hasPCType;
    m_plateType = std::move(plateType);
    // The card picture depends on the mat kind and the adapter size, so it is loaded after both
    // are stored. The thumbnail is not built here: update() queues a paint, and paintEvent draws
    // it.
    loadCardImage();
    update();
}

void PlateItem::setText(const QString& text)
{
    if (m_captionLabel) {
        m_captionLabel->setText(text);
        m_captionLabel->adjustSize();
    }
    // The 8 matches the layout spacing between face and caption. A caption 40 high gives 160 + 40
    // + 8 = 208, so the minimum of 217 holds; one 60 high gives 228.
    const int caption = m_captionLabel ? m_captionLabel->height() : 0;
    setFixedHeight(qMax(kMinHeight, kFaceHeight + caption + 8));
}

void PlateItem::setIcon(const QIcon& icon)
{
    if (!m_faceButton)
        return;
    m_icon = icon;
    m_faceButton->setIconSize(kNewIconSize);
    m_faceButton->setIcon(icon);
}

QColor PlateItem::getColor() const
{
    return QColor(m_plateData.colour2);
}

// The face's checkable flag doubles as the mark that the look is already applied, which keeps the
// connection below from being made twice. Once it is off, setChecked on the face has no effect, so
// hovering and toggling can no longer give it the checked look.
void PlateItem::setEnable(bool enable)
{
    // only the unavailable look is ever applied, and once
    if (enable || !m_faceButton || !m_faceButton->isCheckable())
        return;
    m_faceButton->setCheckable(false);
    m_faceButton->setObjectName(QStringLiteral("MATER_PLATE_ITEM"));
    repolish(m_faceButton);
    m_markLabel->setPixmap(QPixmap());
    m_markLabel->show();
    connect(m_faceButton, &QPushButton::clicked, this,
            [this]() { emit sig_movePlateToast(tr("cut_UnableMoveToPlate")); });
}

ADAPTER_SIZES_DATA PlateItem::findPaperSize(const QString& key) const
{
    for (const ADAPTER_SIZES_DATA& size : m_paperData.paperSizes) {
        if (size.name == key)
            return size;
    }
    return ADAPTER_SIZES_DATA();
}

void PlateItem::loadCardImage()
{
    if (m_plateData.plateType != QLatin1String("Card"))
        return;
    const double width = MakeUnits::safeLength(m_adapterSizeData.width) * MakeUnits::kUnitsPerCm;
    m_cardImage = Common::Instance()->get(MakeUnits::cardPicturePath(width));
}

// The icon is also kept in m_icon, so that showEvent can apply the latest one again.
void PlateItem::showFaceIcon(const QString& path)
{
    m_icon = QIcon(path);
    if (!m_faceButton)
        return;
    m_faceButton->setIconSize(kNewIconSize);
    m_faceButton->setIcon(m_icon);
}

void PlateItem::onToggled(bool checked)
{
    if (isNewPlateButton()) {
        showFaceIcon(kNewHoverIcon);
        return;
    }
    if (!m_faceButton)
        return;
    m_faceButton->setChecked(checked);
    if (isAvailable()) {
        m_markLabel->setVisible(checked);
        if (checked)
            m_markLabel->setPixmap(MakeUnits::fittedPicture(kTick, 24, 24));
    } else {
        m_markLabel->setPixmap(QPixmap());
        m_markLabel->show();
    }
}

// Hovering borrows the face's checked look without touching this button's own checked state, so no
// toggled signal of this button is sent and leaveEvent can restore the face from isChecked().
void PlateItem::enterEvent(QEvent* event)
{
    if (isNewPlateButton() && !isChecked()) {
        showFaceIcon(kNewHoverIcon);
        if (m_faceButton)
            m_faceButton->setChecked(true);
    } else {
        const bool available = isAvailable();
        if (m_markLabel && !isChecked() && available)
            m_markLabel->setPixmap(QPixmap());
        if (m_faceButton && available)
            m_faceButton->setChecked(true);
    }
    QPushButton::enterEvent(event);
}

void PlateItem::leaveEvent(QEvent* event)
{
    if (isNewPlateButton() && !isChecked()) {
        showFaceIcon(kNewIcon);
        if (m_faceButton)
            m_faceButton->setChecked(false);
    } else {
        const bool available = isAvailable();
        if (m_markLabel && !isChecked() && available)
            m_markLabel->hide();
        if (m_faceButton && available)
            m_faceButton->setChecked(isChecked());
    }
    QPushButton::leaveEvent(event);
}

// In a mat button m_icon is null, so nothing is applied here; its face gets the thumbnail in
// paintEvent instead.
void PlateItem::showEvent(QShowEvent* event)
{
    if (m_faceButton && !m_icon.isNull()) {
        m_faceButton->setIconSize(kNewIconSize);
        m_faceButton->setIcon(m_icon);
    }
    QPushButton::showEvent(event);
}
