// The move-to-mat popup: its form, the mat buttons built in batches, which
// mats can take the element, and the user's pick.
#include "moveplatewidget.h"

#include "cglobalnotifycenter.h"
#include "klflowlayout.h"
#include "makeresources.h"
#include "makeunits.h"
#include "plateitem.h"

#include "logcategories.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kPrintThenCut = QStringLiteral("_ct_pc");
const QString kEngraving = QStringLiteral("_ct_dk");
// Cut types that need a carrier mat and no paper.
const QStringList kMatOnlyTypes = {QStringLiteral("_ct_bw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_yw"),
                                   QStringLiteral("_ct_ax"), QStringLiteral("_ct_dk"), QStringLiteral("_ct_kh"),
                                   QStringLiteral("_ct_vav")};
constexpr double kUnits = MakeUnits::kUnitsPerCm;
// A roll without a mat is measured as if it were 125 cm long.
constexpr double kNoneLength = 3543.75;
constexpr int kMergeElement = 97;

QFont pixelFont(int size, bool bold)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

QPushButton* dialogButton(QWidget* parent, const char* objectName, const QString& text)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setFixedHeight(40);
    button->setMinimumWidth(112);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
}

MovePlateWidget::MovePlateWidget(QWidget* parent)
    : QWidget(parent)
{
    ensureMakeResources();
    setAttribute(Qt::WA_DeleteOnClose);
    initUi();
    m_batchTimer = new QTimer(this);
    m_batchTimer->setSingleShot(true);
    // Half the popup's own size is taken off so that its centre, not its corner, lands in the
    // middle: a 1000 wide window and a 700 wide popup give x = 500 - 350 = 150. Passing this as
    // context ends the connection with the popup.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { move(size.width() / 2 - width() / 2, size.height() / 2 - height() / 2); });
}

void MovePlateWidget::initUi()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MAKE_NEW_PLATE_FRAME"));
    outer->addWidget(frame);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(20, 20, 20, 20);
    frameLayout->setSpacing(20);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(this);
    title->setFont(pixelFont(20, true));
    title->setAlignment(Qt::AlignLeft);
    title->setText(tr("cut_MoveObjects"));
    m_closeButton = new QPushButton(this);
    m_closeButton->setFixedSize(30, 30);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/close_tip.png")));
    m_closeButton->setIconSize(m_closeButton->size());
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    titleRow->addWidget(title, 0);
    titleRow->addWidget(m_closeButton, 0);
    frameLayout->addLayout(titleRow);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    auto* guide = new QLabel(this);
    guide->setFont(pixelFont(16, false));
    guide->setWordWrap(true);
    guide->setAlignment(Qt::AlignLeft);
    guide->setText(tr("cut_MoveObjects_guide"));
    body->addWidget(guide);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:#ffffff;border:none;}"));
    // The content has to follow the width of the viewport, since the flow layout wraps by it and
    // there is no horizontal scroll bar to reach anything beyond.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QFrame(this);
    content->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    m_flowLayout = new Kalvo::KLFlowLayout(content, 0, 16, 16);
    m_scrollArea->setWidget(content);
    body->addWidget(m_scrollArea);
    frameLayout->addLayout(body);

    auto* newButton = new PlateItem(this);
    newButton->setCheckable(false);
    newButton->setProperty("enable", true);
    newButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/new.png")));
    newButton->setText(tr("cut_NewPlateColor"));
    newButton->resize(newButton->sizeHint());
    // The key -1 keeps this button apart from the mats, which are keyed by their index. It is not
    // put into the button group, so its click goes straight to sig_new and never passes the mat
    // selection.
    m_buttonMap.insert(-1, newButton);
    m_flowLayout->addWidget(newButton);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(16);
    m_cancelButton = dialogButton(this, "SECOND_BTN", tr("cut_Cancel"));
    m_confirmButton = dialogButton(this, "FIRST_BTN", tr("cut_Confirm"));
    m_confirmButton->setEnabled(false);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_confirmButton);
    buttonRow->addStretch();
    frameLayout->addLayout(buttonRow);

    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(newButton, &QPushButton::clicked, this, [this]() { emit sig_new(m_colorList); });
    connect(m_confirmButton, &QPushButton::clicked, this, &MovePlateWidget::onConfirm);
}

void MovePlateWidget::setCurrentIndex(int index)
{
    // The selection starts on the current mat, which onConfirm refuses, so nothing can be moved
    // until another mat is picked.
    m_currentIndex = index;
    m_selectedIndex = index;
}

void MovePlateWidget::setElementData(ELEMENT_INFO info)
{
    m_elementInfo = std::move(info);
}

void MovePlateWidget::setPlateRectMap(QMap<int, QRectF> map)
{
    m_plateRectMap = std::move(map);
}

void MovePlateWidget::setElementCountMap(QMap<int, int> map)
{
    m_elementCountMap = std::move(map);
}

// Stores the data, splits the mats into batches and starts the timer; the buttons themselves come
// later from slot_timerOut. The current index, the element, the rectangles and the element counts
// are read as each button is made, so they have to be set before the first batch runs.
void MovePlateWidget::initPlateButtons(QMap<int, STRUCT_BASE_PLATE_DATA> plates, QMap<int, ADAPTER_SIZES_DATA> sizes,
                                       QMap<int, STRUCT_PAPER_DATA> papers,
                                       QMap<int, QMap<int, ELEMENT_INFO> > elements, QMap<int, bool> hasPCType,
                                       QMap<int, QString> plateTypes)
{
    m_plateDataMap = std::move(plates);
    m_adapterSizeDataMap = std::move(sizes);
    m_paperDataMap = std::move(papers);
    m_elementInfoMaps = std::move(elements);
    m_hasPCTypeMap = std::move(hasPCType);
    m_plateTypeMap = std::move(plateTypes);
    if (!m_buttonGroup)
        m_buttonGroup = new QButtonGroup(this);

    // Mats are split in index order: 23 mats give batches of 10, 10 and 3. The remainder is
    // appended even when it is empty, so 20 mats give 10, 10 and 0, and no mats give one empty
    // batch, which still takes its turn before isBuilding turns false.
    m_plateBatches.clear();
    QMap<int, STRUCT_BASE_PLATE_DATA> batch;
    for (auto it = m_plateDataMap.cbegin(); it != m_plateDataMap.cend(); ++it) {
        batch.insert(it.key(), it.value());
        if (batch.size() == kBatchSize) {
            m_plateBatches.append(batch);
            batch.clear();
        }
    }
    m_plateBatches.append(batch);

    m_batchIndex = 0;
    // The unique connection keeps a second call from having each expiry handled twice.
    connect(m_batchTimer, &QTimer::timeout, this, &MovePlateWidget::slot_timerOut, Qt::UniqueConnection);
    m_batchTimer->start(0);
    connect(m_buttonGroup, SIGNAL(buttonClicked(QAbstractButton*)), this,
            SLOT(slot_plateButtonGroupClicked(QAbstractButton*)), Qt::UniqueConnection);

    // One entry per distinct colour, in the order of the mat indexes; the list goes out with
    // sig_new.
    m_colorList.clear();
    for (const STRUCT_BASE_PLATE_DATA& plate : qAsConst(m_plateDataMap)) {
        const QColor colour(plate.colour2);
        if (!m_colorList.contains(colour))
            m_colorList.append(colour);
    }
    qCDebug(lcMake) << "move popup:" << m_plateDataMap.size() << "mats in" << m_plateBatches.size() << "batches";
}

bool MovePlateWidget::isBuilding() const
{
    return m_batchIndex < m_plateBatches.size();
}

// Builds one batch, lets pending events run and then arms the timer for the next, so that a long
// row of mats does not block the window.
void MovePlateWidget::slot_timerOut()
{
    // a call of its own counts as an expiry: the timer waits for the next turn
    m_batchTimer->stop();
    if (m_batchIndex >= m_plateBatches.size())
        return;
    const QMap<int, STRUCT_BASE_PLATE_DATA> batch = m_plateBatches.at(m_batchIndex);
    for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
        const int index = it.key();
        auto* button = new PlateItem(this);
        button->setData(index, it.value(), m_adapterSizeDataMap.value(index), m_paperDataMap.value(index),
                        m_elementInfoMaps.value(index), m_hasPCTypeMap.value(index, false),
                        m_plateTypeMap.value(index));
        connect(button, &PlateItem::sig_movePlateToast, this, &MovePlateWidget::sig_movePlateToast);
        m_buttonMap.insert(index, button);
        // With the id -1 the group assigns an id of its own, so the click handler takes the mat
        // index from the button and not from the group.
        m_buttonGroup->addButton(button, -1);
        decideAvailability(button, index, it.value());
        m_flowLayout->addWidget(button, 0, Qt::Alignment());
    }
    // The map also counts the button for a new mat, so the wider size starts at three mats: 3 + 1
    // = 4.
    setFixedWidth(m_buttonMap.size() > 3 ? 710 : 705);
    // The index moves on before events are processed; a nested call of this slot then takes the
    // next batch instead of building this one again.
    ++m_batchIndex;
    // A handler run by processEvents may destroy the popup, so the guarded pointer is asked before
    // a member is touched again.
    QPointer<MovePlateWidget> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    if (m_batchIndex < m_plateBatches.size())
        m_batchTimer->start(0);
    else
        m_batchTimer->stop();
}

QColor MovePlateWidget::getCurrentColor() const
{
    const PlateItem* button = m_buttonMap.value(m_currentIndex);
    return button ? button->getColor() : QColor();
}

void MovePlateWidget::disable(PlateItem* button)
{
    button->setProperty("enable", false);
    button->setEnable(false);
}

// Runs the tests in turn: current mat, cut types against paper, size, barred pairs of cut type and
// mat, full card. The first one that fails disables the button and ends the method; a button that
// passes them all keeps the "enable" set near the top.
void MovePlateWidget::decideAvailability(PlateItem* button, int index, const STRUCT_BASE_PLATE_DATA& plate)
{
    if (index == m_currentIndex) {
        button->setText(tr("cut_Current_pad"));
        disable(button);
        return;
    }
    button->setProperty("enable", true);

    const QStringList types = collectCutTypes(m_elementInfo.elementData);
    const bool paper = m_hasPCTypeMap.value(index, false);
    const QString& kind = plate.plateType;
    const bool none = kind == QLatin1String("None");
    bool refused = false;
    // The order matters for a mixed element: once print-then-cut is among its types, the mat has
    // to have paper, whatever the other types are. A mat-only type refuses paper and the "None"
    // kind, and the remaining types refuse only paper. A mat missing from the map counts as having
    // no paper.
    if (types.contains(kPrintThenCut)) {
        refused = !paper;
    } else if (std::any_of(types.cbegin(), types.cend(),
                           [](const QString& type) { return kMatOnlyTypes.contains(type); })) {
        refused = paper || none;
    } else {
        refused = paper;
    }
    if (refused) {
        disable(button);
        return;
    }

    // A mat without an entry yields an empty rectangle, which only an element without extent can
    // fit.
    QRectF area = m_plateRectMap.value(index);
    // For this kind the area is worked out here and replaces the one in the map. The x and width
    // of both margin rectangles come off the width, their y and height off the length. With a
    // width of 30 and margins of x 1 and width 1 in the first rectangle and zeros in the second,
    // 30 - 2 = 28 remains, times kUnits.
    if (none) {
        const QRectF& m1 = plate.marginRect1;
        const QRectF& m2 = plate.marginRect2;
        area = QRectF(0, 0, plate.plateWidth * kUnits - (m1.x() + m1.width() + m2.x() + m2.width()) * kUnits,
                      kNoneLength - (m1.y() + m1.height() + m2.y() + m2.height()) * kUnits);
    }
    const double areaWidth = MakeUnits::round2(area.width());
    const double areaHeight = MakeUnits::round2(area.height());
    const QRectF bounds = m_elementInfo.path.boundingRect();
    const double width = MakeUnits::round2(bounds.width());
    const double height = MakeUnits::round2(bounds.height());
    // The shorter side is held against the width and the longer against the height, whichever way
    // the element lies. One of 300 by 100 is accepted by an area of 200 by 400, since 100 <= 200
    // and 300 <= 400.
    const double shorter = qMin(width, height);
    const double longer = qMax(width, height);
    // written as "fits" so that an area that is no number takes nothing
    if (!(shorter <= areaWidth && longer <= areaHeight)) {
        disable(button);
        return;
    }

    // This reads the element's own attribute and not the collected types, so it also applies to a
    // hidden element, for which collectCutTypes returns nothing.
    const QString own = m_elementInfo.elementData.attributes.value(QStringLiteral("ctype"));
    if ((own == kPrintThenCut && (none || kind == QLatin1String("Card"))) || (own == kEngraving && none)) {
        disable(button);
        return;
    }

    // A "Four" card that already counts 4 elements is full; a mat missing from the count map
    // counts as 0.
    if (kind == QLatin1String("Card") && plate.sizeRecord.cardType == QLatin1String("Four")
        && m_elementCountMap.value(index, 0) == 4)
        disable(button);
}

// Walks a merged element down to its children and gathers their cut types. A type can occur twice,
// because a child without children of its own is appended unchecked; decideAvailability only tests
// for membership, so repeats do not change its answer.
QStringList MovePlateWidget::collectCutTypes(STRUCT_ELEMENT_DATA element)
{
    const QString ctype = element.attributes.value(QStringLiteral("ctype"));
    const QString visibility = element.attributes.value(QStringLiteral("visibility"));
    // An empty list matches neither special group in decideAvailability, so such an element is
    // treated there like a plain cut and refused only by mats with paper.
    if (ctype == QLatin1String("_ct_yd") || visibility == QLatin1String("hidden")
        || visibility == QLatin1String("none"))
        return {};
    QStringList types;
    if (element.type == kMergeElement && element.mergeType == 6) {
        for (const STRUCT_ELEMENT_DATA& child : qAsConst(element.children)) {
            if (child.children.isEmpty()) {
                types.append(child.attributes.value(QStringLiteral("ctype")));
                continue;
            }
            for (const QString& type : collectCutTypes(child)) {
                if (!types.contains(type))
                    types.append(type);
            }
        }
    } else if (element.type == kMergeElement && element.mergeType == 7) {
        types.append(kPrintThenCut);
    } else {
        types.append(ctype);
    }
    return types;
}

void MovePlateWidget::slot_plateButtonGroupClicked(QAbstractButton* pb)
{
    auto* button = qobject_cast<PlateItem*>(pb);
    if (!button)
        return;
    // An unavailable mat answers with a toast and blocks confirming, but leaves m_selectedIndex at
    // the earlier pick.
    if (!button->isAvailable()) {
        emit sig_movePlateToast(tr("cut_UnableMoveToPlate"));
        m_confirmButton->setEnabled(false);
        return;
    }
    if (button->getIndex() == m_currentIndex) {
        m_confirmButton->setEnabled(false);
        return;
    }
    // The loop over all buttons matters when a click leaves nothing checked: confirming then stays
    // blocked although an index is stored. The button for a new mat is not checkable and so cannot
    // count.
    m_selectedIndex = button->getIndex();
    bool anyChecked = false;
    for (const PlateItem* item : qAsConst(m_buttonMap))
        anyChecked = anyChecked || item->isChecked();
    m_confirmButton->setEnabled(anyChecked);
}

void MovePlateWidget::onConfirm()
{
    const PlateItem* picked = m_buttonMap.value(m_selectedIndex);
    // The pick is tested again here and not only on the click. An index without a button passes
    // the second half, since there is nothing to ask.
    if (m_selectedIndex == m_currentIndex || (picked && !picked->isAvailable())) {
        emit sig_movePlateToast(tr("cut_UnableMoveToPlate"));
        return;
    }
    // The popup closes before the move is reported, so receivers find it already closed. With
    // WA_DeleteOnClose, close() only schedules the deletion, which is why the signal can still be
    // emitted afterwards.
    const int index = m_selectedIndex;
    close();
    emit sig_movePlate(index);
}

// Kept for the popup's signal table; the popup offers no colour buttons and
// no return step.
void MovePlateWidget::slot_return() {}

void MovePlateWidget::slot_colorButtonGroupReleased(QAbstractButton* pb)
{
    Q_UNUSED(pb)
}

void MovePlateWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
