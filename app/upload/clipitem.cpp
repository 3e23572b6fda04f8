/*
 * Builds the strip of tool buttons and turns clicks and brush width edits into signals, while
 * showing just the controls the chosen tool needs. One slot handles every tool button: it finds
 * the sender, checks it alone, announces the tool, then shows the hint, the brush row or the
 * accept/reject pair. The brush width lives in both a slider and a text box, and each handler
 * updates the other control before it emits sig_valueChange. m_bRestore decides whether the Auto
 * button offers a cut-out or its reversal; the owner sets it from outside.
 */
#include "clipitem.h"

#include "uploadslider.h"
#include "uploadstylebutton.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Declared at global scope on purpose: inside the unnamed namespace below, the same line would
// declare a different function, local to this file.
void initUploadEditResources();

namespace {

// The label is only a translation key here. QT_TRANSLATE_NOOP marks it for extraction, and initUI
// calls tr() on it at run time, because this static table may be set up before a translator is
// installed.
struct ToolSpec {
    const char* icon;
    const char* label;
};

// In Manual_Type order.
const ToolSpec kTools[] = {
    {":/images/upload_page/auto.svg", QT_TRANSLATE_NOOP("ClipItem", "cut_Auto")},
    {":/images/upload_page/chose.png", QT_TRANSLATE_NOOP("ClipItem", "cut_EditPick")},
    {":/images/upload_page/erase.png", QT_TRANSLATE_NOOP("ClipItem", "cut_Erase")},
    {":/images/upload_page/restore.png", QT_TRANSLATE_NOOP("ClipItem", "cut_Restore")},
    {":/images/upload_page/freeCrop.png", QT_TRANSLATE_NOOP("ClipItem", "cut_Freestyle")},
    {":/images/upload_page/crop1x1.png", QT_TRANSLATE_NOOP("ClipItem", "1:1")},
    {":/images/upload_page/crop2x3.png", QT_TRANSLATE_NOOP("ClipItem", "2:3")},
    {":/images/upload_page/crop3x2.png", QT_TRANSLATE_NOOP("ClipItem", "3:2")},
    {":/images/upload_page/crop3x4.png", QT_TRANSLATE_NOOP("ClipItem", "3:4")},
    {":/images/upload_page/crop4x3.png", QT_TRANSLATE_NOOP("ClipItem", "4:3")},
};

// Starts hidden explicitly, so showing the strip does not reveal the button; slot_OptBtnClicked
// shows it when a crop tool is chosen.
QPushButton* makeCropButton(QWidget* parent, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("UPLOAD_SECOND_BTN"));
    button->setFixedSize(134, 40);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    return button;
}

}

ClipItem::ClipItem(QWidget* parent, int kind)
    : QFrame(parent)
    , m_kind(kind)
{
    // Both enums travel as signal arguments, and queued connections need them registered.
    qRegisterMetaType<Manual_Type>("Manual_Type");
    qRegisterMetaType<Image_Opt_Type>("Image_Opt_Type");
    initUploadEditResources();
    setMinimumWidth(320);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    initUI();
}

void ClipItem::initUI()
{
    auto* cutTitle = new QLabel(tr("cut_out"), this);
    auto* cropTitle = new QLabel(tr("cut_tailor"), this);

    QFont labelFont = font();
    labelFont.setPixelSize(13);
    // The index serves as table row, button type and position in m_btnList at once. Row 4 is the
    // free crop, Manual_FreeCrop is 4, and the grids below fetch it as m_btnList[Manual_FreeCrop].
    // A tool added to the table therefore needs its enum value at the same place.
    for (int type = 0; type < int(sizeof(kTools) / sizeof(kTools[0])); ++type) {
        auto* button = new UploadStyleButton(this, type);
        button->setIcon(QPixmap(QString::fromLatin1(kTools[type].icon)));
        button->setLabelText(tr(kTools[type].label));
        button->setLabelFont(labelFont);
        connect(button, &QPushButton::clicked, this, &ClipItem::slot_OptBtnClicked);
        m_btnList.append(button);
    }

    m_pHintLabel = new QLabel(tr("cut_quickbackground"), this);
    m_pHintLabel->setStyleSheet(QStringLiteral("color: #6C7070;"));
    QFont hintFont = m_pHintLabel->font();
    hintFont.setPixelSize(12);
    m_pHintLabel->setFont(hintFont);
    m_pHintLabel->setAlignment(Qt::AlignLeft);
    m_pHintLabel->setWordWrap(true);
    m_pHintLabel->setFixedHeight(50);
    m_pHintLabel->hide();

    m_pSizeLabel = new QLabel(tr("cut_Erasersize"), this);
    QFont sizeFont = m_pSizeLabel->font();
    sizeFont.setPixelSize(14);
    m_pSizeLabel->setFont(sizeFont);
    m_pSizeLabel->setAlignment(Qt::AlignLeft);
    m_pSizeLabel->setWordWrap(true);
    m_pSizeLabel->hide();

    m_pWidthSlider = new UploadSlider(this, 0);
    m_pWidthSlider->setRange(1.0f, 100.0f);
    m_pWidthSlider->setValue(50.0f);
    m_pWidthSlider->hide();

    m_pWidthEdit = new QLineEdit(this);
    m_pWidthEdit->setObjectName(QStringLiteral("UPLOAD_VALUE_LE"));
    m_pWidthEdit->setFixedSize(57, 26);
    m_pWidthEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont editFont = m_pWidthEdit->font();
    editFont.setPixelSize(14);
    m_pWidthEdit->setFont(editFont);
    m_pWidthEdit->setAlignment(Qt::AlignCenter);
    m_pWidthEdit->setText(QStringLiteral("50"));
    // The same range as the slider. With a validator set, pressing Return on an empty box or on 0
    // does not emit editingFinished, so onWidthEdited is not reached.
    m_pWidthEdit->setValidator(new QIntValidator(1, 100, m_pWidthEdit));
    m_pWidthEdit->hide();

    m_pAcceptCropBtn = makeCropButton(this, QStringLiteral(":/images/upload_page/OKCrop.png"));
    m_pRejectCropBtn = makeCropButton(this, QStringLiteral(":/images/upload_page/close24x24.png"));

    // Connected only now that both width controls exist: slot_widthValueChanged writes to
    // m_pWidthEdit, which is still null while the slider gets its first value above.
    connect(m_pWidthSlider, &UploadSlider::sig_valueChanged, this, &ClipItem::slot_widthValueChanged);
    connect(m_pWidthEdit, &QLineEdit::editingFinished, this, &ClipItem::onWidthEdited);
    connect(m_pAcceptCropBtn, &QPushButton::clicked, this, &ClipItem::sig_acceptCrop);
    connect(m_pRejectCropBtn, &QPushButton::clicked, this, &ClipItem::sig_rejectCrop);

    auto* widthRow = new QHBoxLayout;
    widthRow->setContentsMargins(0, 0, 0, 0);
    widthRow->setSpacing(0);
    widthRow->addWidget(m_pSizeLabel);
    widthRow->addStretch();
    widthRow->addWidget(m_pWidthEdit);
    auto* widthBlock = new QVBoxLayout;
    widthBlock->setContentsMargins(0, 0, 0, 0);
    widthBlock->setSpacing(0);
    widthBlock->addLayout(widthRow);
    widthBlock->addWidget(m_pWidthSlider);

    auto* cutGrid = new QGridLayout;
    cutGrid->setHorizontalSpacing(8);
    cutGrid->setVerticalSpacing(10);
    cutGrid->addWidget(cutTitle, 0, 0);
    cutGrid->addWidget(m_btnList[Manual_Auto], 1, 0);
    cutGrid->addWidget(m_btnList[Manual_Pick], 1, 1);
    cutGrid->addWidget(m_btnList[Manual_Erase], 1, 2);
    cutGrid->addWidget(m_btnList[Manual_Restore], 2, 0);
    auto* cutSection = new QVBoxLayout;
    cutSection->setContentsMargins(0, 0, 0, 0);
    cutSection->setSpacing(8);
    cutSection->addLayout(cutGrid);
    cutSection->addWidget(m_pHintLabel);
    cutSection->addLayout(widthBlock);
    auto* cutWrap = new QVBoxLayout;
    cutWrap->setContentsMargins(0, 0, 0, 0);
    cutWrap->setSpacing(0);
    cutWrap->addLayout(cutSection);

    auto* cropRow = new QHBoxLayout;
    cropRow->setContentsMargins(0, 0, 0, 0);
    cropRow->addWidget(m_pRejectCropBtn);
    cropRow->addStretch();
    cropRow->addWidget(m_pAcceptCropBtn);
    auto* cropGrid = new QGridLayout;
    cropGrid->setHorizontalSpacing(8);
    cropGrid->setVerticalSpacing(10);
    cropGrid->addWidget(cropTitle, 0, 0);
    cropGrid->addWidget(m_btnList[Manual_FreeCrop], 1, 0);
    cropGrid->addWidget(m_btnList[Manual_Crop1x1], 1, 1);
    cropGrid->addWidget(m_btnList[Manual_Crop2x3], 1, 2);
    cropGrid->addWidget(m_btnList[Manual_Crop3x2], 2, 0);
    cropGrid->addWidget(m_btnList[Manual_Crop3x4], 2, 1);
    cropGrid->addWidget(m_btnList[Manual_Crop4x3], 2, 2);
    // Starts at row 3 and spans all three columns, so the stretch inside the row pushes reject to
    // the left edge and accept to the right.
    cropGrid->addLayout(cropRow, 3, 0, 3, 3);
    auto* cropWrap = new QVBoxLayout;
    cropWrap->setContentsMargins(0, 0, 0, 0);
    cropWrap->setSpacing(0);
    cropWrap->addLayout(cropGrid);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(20);
    column->addLayout(cutWrap);
    column->addLayout(cropWrap);
    column->addStretch();

    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(0);
    strip->addLayout(column);
    strip->addStretch();
}

// Emits none of the strip's own signals, since setChecked does not raise clicked; an owner that
// tracks the active tool must reset its own copy. The brush width and the Auto label stay as they
// are.
void ClipItem::clearToolSelection()
{
    m_pHintLabel->hide();
    m_pSizeLabel->hide();
    m_pWidthEdit->hide();
    m_pWidthSlider->hide();
    m_pAcceptCropBtn->hide();
    m_pRejectCropBtn->hide();
    for (UploadStyleButton* button : qAsConst(m_btnList))
        button->setChecked(false);
}

// Changes the Auto button only. Its "restore" wording means taking the automatic cut-out back and
// has nothing to do with the Manual_Restore brush, which has a button of its own.
void ClipItem::relabelAuto()
{
    const QString text = m_bRestore ? tr("cut_Restore") : tr("cut_Auto");
    for (UploadStyleButton* button : qAsConst(m_btnList)) {
        if (button->styleType() == Manual_Auto)
            button->setLabelText(text);
    }
}

void ClipItem::setAutoRestoreState(bool restore)
{
    m_bRestore = restore;
    relabelAuto();
}

void ClipItem::slot_btnTextChange(bool statue)
{
    setAutoRestoreState(statue);
}

bool ClipItem::autoRestoreState() const
{
    return m_bRestore;
}

void ClipItem::resetAutoRestoreState()
{
    m_bRestore = false;
    relabelAuto();
}

// Leaves m_bRestore alone; resetAutoRestoreState is the separate call for that. The Restore brush
// stays disabled until the owner calls setRestoreEnabled(true).
void ClipItem::resetTools()
{
    clearToolSelection();
    setRestoreEnabled(false);
    m_pWidthEdit->setText(QStringLiteral("50"));
    m_pWidthSlider->setValue(50.0f);
    // Announced directly, so listeners get the width 50 whatever the controls held before.
    emit sig_valueChange(50.0f);
    adjustSize();
}

void ClipItem::setRestoreEnabled(bool enabled)
{
    for (UploadStyleButton* button : qAsConst(m_btnList)) {
        if (button->styleType() == Manual_Restore)
            button->setEnabled(enabled);
    }
}

// Reads the box, not the slider, so digits still being typed already count and an empty box gives
// 0.
int ClipItem::brushWidth() const
{
    return m_pWidthEdit->text().toInt(nullptr, 10);
}

// Does not clamp, so the caller keeps the width within 1 to 100. The text is written last, so the
// box ends up with the given number even if the slider's own signal wrote to it first.
void ClipItem::setBrushWidth(int width)
{
    m_pWidthSlider->setValue(float(width));
    m_pWidthEdit->setText(QString::number(width));
}

void ClipItem::slot_OptBtnClicked()
{
    // sender() is null when the slot is called as a plain function, and then nothing happens.
    auto* sender = qobject_cast<UploadStyleButton*>(this->sender());
    if (!sender)
        return;
    // Setting each button also re-checks the sender, so a second click on the active tool cannot
    // leave the strip with no tool marked.
    for (UploadStyleButton* button : qAsConst(m_btnList))
        button->setChecked(button == sender);

    const int type = sender->styleType();
    // Goes out before sig_autoCutOut, so listeners know the Auto tool is active when the request
    // arrives. The visibility calls further down run after both signals and override what a
    // directly connected listener hid or showed.
    emit sig_optType(static_cast<Manual_Type>(type));

    switch (type) {
    case Manual_Auto:
        // Sends true to ask for the cut-out and false to take it back. The flag is not flipped
        // here: the owner reports the new state through setAutoRestoreState, which also renames
        // the button.
        emit sig_autoCutOut(!m_bRestore);
        m_pHintLabel->setText(tr("cut_quickbackground"));
        break;
    case Manual_Pick:
        m_pHintLabel->setText(tr("cut_area_remove"));
        break;
    case Manual_Erase:
        m_pHintLabel->setText(tr("cut_area_delete"));
        break;
    case Manual_Restore:
        m_pHintLabel->setText(tr("cut_area_restore"));
        break;
    // Crop tools keep the previous hint text, which does not show because cutOut is false for
    // them.
    default:
        break;
    }

    // Relies on the enum keeping the cut-out tools at 0 to 3 and the crop tools at 4 to 9. Erase
    // (2) shows the hint and the brush row; Crop1x1 (5) shows just the accept/reject pair.
    const bool cutOut = type >= Manual_Auto && type <= Manual_Restore;
    const bool brush = type == Manual_Erase || type == Manual_Restore;
    const bool crop = type >= Manual_FreeCrop && type <= Manual_Crop4x3;
    m_pHintLabel->setVisible(cutOut);
    m_pSizeLabel->setVisible(brush);
    m_pWidthEdit->setVisible(brush);
    m_pWidthSlider->setVisible(brush);
    m_pAcceptCropBtn->setVisible(crop);
    m_pRejectCropBtn->setVisible(crop);
    adjustSize();
}

void ClipItem::slot_widthValueChanged(float value)
{
    m_pWidthEdit->setText(QString::number(static_cast<int>(value)));
    emit sig_valueChange(value);
}

// Clamps to the slider's range, so 250 would become 100, and text that is not a number reads as 0
// and becomes 1. Box and slider both hold the clamped value before it is announced.
void ClipItem::onWidthEdited()
{
    float v = m_pWidthEdit->text().toFloat();
    if (v > m_pWidthSlider->maximum())
        v = float(m_pWidthSlider->maximum());
    else if (v < m_pWidthSlider->minimum())
        v = float(m_pWidthSlider->minimum());
    m_pWidthEdit->setText(QString::number(v, 'g', 6));
    m_pWidthSlider->setValue(v);
    emit sig_valueChange(v);
}

// The child widgets outlive this body: the QWidget destructor deletes them, after members such as
// m_btnList are already gone.
ClipItem::~ClipItem()
{
    // A focused box reports its edit as it goes, when this strip is no
    // longer whole.
    if (m_pWidthEdit)
        disconnect(m_pWidthEdit, nullptr, this, nullptr);
}
