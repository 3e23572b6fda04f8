// The card's child widgets and their first filling.
#include "matersetwidget.h"

#include "common.h"
#include "klpushbutton.h"
#include "matercard.h"
#include "multilinelabel.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QVBoxLayout>

using namespace matercard;

namespace {

// The mat's picture as drawn, also while the card is disabled (its column
// is while a mat cuts): a disabled label would grey the picture out.
class PictureLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Draws nothing but the pixmap: the base class's paintEvent is not called, so text, frame,
    // style sheet border and the label's own alignment have no effect on what appears. Without a
    // pixmap the label stays blank.
    void paintEvent(QPaintEvent*) override
    {
        // The ReturnByValue overload gives a null pixmap when none is set, which the next test
        // relies on.
        const QPixmap picture = pixmap(Qt::ReturnByValue);
        if (picture.isNull())
            return;
        // The pixmap's size is in device pixels and the target's in logical ones, so a 320 x 340
        // pixmap with ratio 2 fills 160 x 170. Nothing is scaled to the label: a smaller picture
        // is centred with a margin, a larger one is cut off evenly on both sides.
        QRect target(QPoint(0, 0), picture.size() / picture.devicePixelRatio());
        target.moveCenter(rect().center());
        QPainter painter(this);
        painter.drawPixmap(target, picture);
    }
};

// The mat kind entry's key, or none for a kind the card never offers.
const char* kindKey(const QString& kind)
{
    // The macro only marks the key for the translation tools and returns it untranslated;
    // initWin() passes it to tr(), which looks it up in the same MaterSetWidget context.
    if (isNone(kind))
        return QT_TRANSLATE_NOOP("MaterSetWidget", "cut_onMatNone");
    if (isCard(kind))
        return QT_TRANSLATE_NOOP("MaterSetWidget", "cut_OnCardMat");
    if (isGeneral(kind))
        return QT_TRANSLATE_NOOP("MaterSetWidget", "cut_onMatGeneral");
    // The null key makes the fill loop in initWin() skip this plate.
    return nullptr;
}

// Gives the combo box a style instance of its own, whatever style the application runs with.
void useWindowsStyle(QComboBox* combo)
{
    // The factory returns a new object and setStyle() does not take ownership, so the style is
    // parented to the combo and goes away with it. If the style cannot be created, the combo keeps
    // the one it has.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
        style->setParent(combo);
        combo->setStyle(style);
    }
}

}

// Builds the card once, reading m_plateData, m_paperMode and the m_show...Plate flags, which
// therefore have to be set beforehand. A second call would create a second set of children, and Qt
// would refuse the new layout because the widget already has one.
void MaterSetWidget::initWin()
{
    Common* common = Common::Instance();
    // Here true selects inches and false centimetres, as the unit texts and the factor below show.
    // Plate sizes themselves stay in centimetres.
    const bool inch = common->getMetric();

    // The layout is attached to the card only at the end, so until then no child is resized by it
    // and size() or width() of a child gives its initial value.
    auto* mainLayout = new QVBoxLayout;
    mainLayout->setContentsMargins(16, 16, 16, 16);
    mainLayout->setSpacing(8);

    // setFont() copies the font, so this one object is altered further down for the smaller texts
    // without touching the title row.
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 16, 0);
    m_stepLabel = new QLabel(this);
    m_stepLabel->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    m_stepLabel->setFont(font);
    m_stepLabel->setText(tr("cut_mat_stepnumber"));
    titleRow->addWidget(m_stepLabel);
    m_editBtn = new QPushButton(this);
    m_editBtn->setObjectName(QStringLiteral("MAKE_EDIT_PB"));
    m_editBtn->setFont(font);
    m_editBtn->setText(tr("cut_Edit"));
    m_editBtn->setCursor(Qt::PointingHandCursor);
    m_editBtn->hide();
    connect(m_editBtn, &QPushButton::clicked, this, &MaterSetWidget::sig_edit);
    titleRow->addWidget(m_editBtn);
    m_cutIconLabel = new QLabel(this);
    m_cutIconLabel->setFixedSize(24, 24);
    const QPixmap cutIcon = common->get(QStringLiteral(":/images/Make_icon/cut.png"));
    // Scaling a null pixmap only produces a warning, so a missing image leaves the label empty.
    if (!cutIcon.isNull())
        m_cutIconLabel->setPixmap(cutIcon.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_cutIconLabel->hide();
    titleRow->addWidget(m_cutIconLabel);
    mainLayout->addLayout(titleRow);

    m_previewLabel = new PictureLabel(this);
    m_previewLabel->setFixedSize(160, 170);
    m_previewLabel->setStyleSheet(QStringLiteral("border: 0px solid #FF0000;"));
    m_previewLabel->setAlignment(Qt::AlignCenter);
    mainLayout->addWidget(m_previewLabel, 0, Qt::AlignHCenter);

    font.setPixelSize(14);
    font.setBold(false);

    auto* opRow = new QHBoxLayout;
    opRow->setContentsMargins(0, 0, 0, 0);
    opRow->setSpacing(0);
    m_opTypeTitle = new QLabel(this);
    m_opTypeTitle->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    m_opTypeTitle->setFont(font);
    m_opTypeTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_opTypeTitle->setText(tr("cut_OperationType"));
    opRow->addWidget(m_opTypeTitle);
    opRow->addStretch();
    m_opTypeLabel = new MultiLineLabel(this);
    m_opTypeLabel->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    m_opTypeLabel->setFont(font);
    m_opTypeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption still has the width of a new child here.
    m_opTypeLabel->setFixedWidth(width() - m_opTypeTitle->width() - 60);
    opRow->addWidget(m_opTypeLabel);
    mainLayout->addLayout(opRow);

    auto* loadRow = new QHBoxLayout;
    loadRow->setContentsMargins(0, 0, 0, 0);
    loadRow->setSpacing(6);
    m_loadTypeTitle = new MultiLineLabel(tr("cut_LoadType"), this);
    m_loadTypeTitle->setMaxLines(2);
    m_loadTypeTitle->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    m_loadTypeTitle->setFont(font);
    m_loadTypeTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    loadRow->addWidget(m_loadTypeTitle);
    m_loadTypeLabel = new QLabel(this);
    m_loadTypeLabel->setMinimumHeight(30);
    m_loadTypeLabel->setFont(font);
    m_loadTypeLabel->setWordWrap(true);
    m_loadTypeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_loadTypeLabel->hide();
    m_loadTypeLabel->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    loadRow->addWidget(m_loadTypeLabel);
    mainLayout->addLayout(loadRow);

    auto* plateCombo = new QComboBox(this);
    m_plateCombo = plateCombo;
    // The combo takes ownership of the view. An explicit list view lets style sheet rules for the
    // popup's rows take effect.
    plateCombo->setView(new QListView(plateCombo));
    // The card's eventFilter() sees the combo's events before the combo does; the size combo and
    // the mirror switch are hooked up the same way.
    plateCombo->installEventFilter(this);
    plateCombo->setMinimumHeight(36);
    plateCombo->setFont(font);
    // Neither a click nor Tab gives this combo the keyboard focus, so keys cannot switch the mat
    // by accident.
    plateCombo->setFocusPolicy(Qt::NoFocus);
    useWindowsStyle(plateCombo);
    mainLayout->addWidget(plateCombo);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(6);
    m_sizeTitle = new MultiLineLabel(tr("cut_MatSize2"), this);
    m_sizeTitle->setMaxLines(2);
    m_sizeTitle->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    m_sizeTitle->setFont(font);
    m_sizeTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sizeRow->addWidget(m_sizeTitle);
    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    m_sizeLabel->setMinimumHeight(30);
    m_sizeLabel->setWordWrap(true);
    m_sizeLabel->setFont(font);
    m_sizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeRow->addWidget(m_sizeLabel);
    mainLayout->addLayout(sizeRow);

    // Two pages share one place: index 0 is the list of mat sizes, index 1 the fixed width with an
    // editable length. The order of the addWidget() calls sets these indexes, and the first page
    // is current at the start.
    m_sizeStack = new QStackedWidget(this);
    m_sizeStack->setContentsMargins(0, 0, 0, 0);
    m_sizeStack->hide();
    m_sizeCombo = new QComboBox(m_sizeStack);
    m_sizeCombo->setView(new QListView(m_sizeCombo));
    m_sizeCombo->installEventFilter(this);
    m_sizeCombo->setMinimumHeight(36);
    m_sizeCombo->setFont(font);
    useWindowsStyle(m_sizeCombo);
    m_sizeStack->addWidget(m_sizeCombo);
    auto* lengthFrame = new QFrame(m_sizeStack);
    auto* lengthRow = new QHBoxLayout(lengthFrame);
    lengthRow->setContentsMargins(0, 0, 0, 0);
    m_widthLabel = new QLabel(lengthFrame);
    m_widthLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_widthLabel->setFont(font);
    lengthRow->addWidget(m_widthLabel);
    auto* timesLabel = new QLabel(lengthFrame);
    timesLabel->setFont(font);
    timesLabel->setText(QStringLiteral("x"));
    lengthRow->addWidget(timesLabel);
    m_lengthEdit = new QLineEdit(lengthFrame);
    // Keeps macOS from drawing its focus ring around the border set in the style sheet.
    m_lengthEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_lengthEdit->setFont(font);
    m_lengthEdit->setFixedHeight(30);
    m_lengthEdit->setStyleSheet(QStringLiteral("border: 1px solid #EAEAEA;border-radius: 4px;background: #FFFFFF;"));
    m_lengthEdit->setValidator(new QDoubleValidator(kNoneMinLength, m_plateData.plateHeight, 3, m_lengthEdit));
    // Emitted on Return and again when the focus leaves. The repeat does no harm, because the slot
    // returns early when the typed number equals the stored height to two decimals.
    connect(m_lengthEdit, &QLineEdit::editingFinished, this, &MaterSetWidget::onLengthEditingFinished);
    lengthRow->addWidget(m_lengthEdit);
    m_unitLabel = new QLabel(lengthFrame);
    m_unitLabel->setFont(font);
    m_unitLabel->setText(QStringLiteral(" ") + (inch ? tr("cut_Inch") : tr("cut_cm")));
    lengthRow->addWidget(m_unitLabel);
    m_sizeStack->addWidget(lengthFrame);
    mainLayout->addWidget(m_sizeStack);

    auto* mirrorRow = new QHBoxLayout;
    mirrorRow->setContentsMargins(0, 0, 0, 0);
    mirrorRow->setSpacing(4);
    auto* mirrorLabel = new QLabel(this);
    mirrorLabel->setObjectName(QStringLiteral("MAKE_MATERSET_LABEL"));
    mirrorLabel->setFont(font);
    // a longer word takes a second line beside the switch
    mirrorLabel->setWordWrap(true);
    mirrorLabel->setText(tr("cut_MirrorImage"));
    mirrorRow->addWidget(mirrorLabel);
    m_mirrorTipBtn = new KLPushButton(this, 8);
    m_mirrorTipBtn->setStyleSheet(QStringLiteral("QPushButton{background: transparent;border:none;}"));
    m_mirrorTipBtn->setFixedSize(18, 18);
    m_mirrorTipBtn->setIconSize(18, 18);
    m_mirrorTipBtn->setIcon(QIcon(QStringLiteral(":/images/Make_icon/mirror.png")));
    connect(m_mirrorTipBtn, &KLPushButton::clicked, this, &MaterSetWidget::slot_tipClicked);
    connect(m_mirrorTipBtn, &KLPushButton::hover, this, &MaterSetWidget::showMirrorTip);
    connect(m_mirrorTipBtn, &KLPushButton::leave, this, &MaterSetWidget::closeMirrorTip);
    mirrorRow->addWidget(m_mirrorTipBtn);
    mirrorRow->addStretch();
    m_mirrorBtn = new QPushButton(this);
    m_mirrorBtn->installEventFilter(this);
    m_mirrorBtn->setObjectName(QStringLiteral("MAKE_MIRRIR_PB"));
    m_mirrorBtn->setCheckable(true);
    m_mirrorBtn->setChecked(false);
    // An unchecked card's switch lets clicks through to the card.
    m_mirrorBtn->setAttribute(Qt::WA_TransparentForMouseEvents, !isChecked());
    // The icon size is taken once from the button's present size and does not follow a later
    // resize.
    m_mirrorBtn->setIconSize(m_mirrorBtn->size());
    m_mirrorBtn->setIcon(QIcon(QStringLiteral(":/images/Make_icon/switch_close.png")));
    // clicked comes from the user's click only, while toggled also follows setChecked() from code.
    // A change made by the program thus reaches onMirrorSwitched() but not slot_mirror().
    connect(m_mirrorBtn, SIGNAL(clicked(bool)), this, SLOT(slot_mirror(bool)));
    connect(m_mirrorBtn, &QAbstractButton::toggled, this, &MaterSetWidget::onMirrorSwitched);
    mirrorRow->addWidget(m_mirrorBtn);
    mainLayout->addLayout(mirrorRow);
    mainLayout->addStretch();

    // Mat kinds of the machine, one entry a text; the card's kind current.
    const QString ownKind = kindOf(m_plateData);
    // In this mode entries are named after the pad's length instead of the mat kind.
    const bool padNames = m_paperMode && common->currentMachineIsT8();
    for (const STRUCT_BASE_PLATE_DATA& plate : common->getBasePlateData()) {
        const QString kind = kindOf(plate);
        // A kind is listed only when its own flag allows it; the card's present kind gets no
        // exception.
        const bool offered = (isNone(kind) && m_showNonePlate) || (isCard(kind) && m_showCardPlate)
            || (isGeneral(kind) && m_showGeneralPlate);
        const char* key = offered ? kindKey(kind) : nullptr;
        if (!key)
            continue;
        QString text = tr(key);
        int item = plateCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item < 0) {
            // The text changes after the search above, so the next plate of this kind does not
            // find the entry and gets its own. A short and a long plate of one kind thus stay
            // apart instead of being merged.
            if (padNames)
                text = plate.sizeName == QLatin1String("short") ? tr("cut_OnShortPad") : tr("cut_OnLongPad");
            plateCombo->addItem(text, QVariant::fromValue(plate));
            item = plateCombo->count() - 1;
        } else {
            // Of several plates under one text the entry keeps the larger, replaced only if
            // neither side shrinks: with 30 x 30 held, 30 x 60 takes its place but 20 x 60 does
            // not. Equal sizes go to the later plate.
            const auto held = plateCombo->itemData(item, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>();
            if (plate.plateWidth >= held.plateWidth && plate.plateHeight >= held.plateHeight)
                plateCombo->setItemData(item, QVariant::fromValue(plate), Qt::UserRole);
        }
        // If several entries have the card's kind, the last one becomes current. If none has, the
        // first entry stays current, as Qt selects it when it is added to an empty combo.
        if (ownKind == kind)
            plateCombo->setCurrentIndex(item);
    }
    // Connected only after the filling, since adding the first item and setCurrentIndex() both
    // change the index and would run the slot on a half-built card.
    connect(plateCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateChanged(int)));

    // For a roll without mat the size list stays empty.
    if (isGeneral(ownKind) || isCard(ownKind)) {
        const double factor = inch ? kInchPerCm : 1.0;
        const QString unit = inch ? tr("cut_Inch") : tr("cm");
        for (const ADAPTER_SIZES_DATA& size : m_plateData.sizes) {
            // Only the text is converted: a 30.48 x 60.96 size reads as about 12 by 24 in inches,
            // while the item's data keeps the centimetres.
            m_sizeCombo->addItem(QStringLiteral("%1*%2%3")
                                     .arg(common->formatDouble(size.width * factor, 2),
                                          common->formatDouble(size.height * factor, 2), unit),
                                 QVariant::fromValue(size));
        }
    }
    // Also connected late, so that the first size becoming current does not count as a choice by
    // the user.
    connect(m_sizeCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_plateSizeChanged(int)));

    setLayout(mainLayout);
}
