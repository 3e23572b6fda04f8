/*
 * Shows a small tool panel that collects an offset distance, a corner style and a weld choice into
 * m_info and signals each change so that a preview can follow. The slider is the hub for the
 * distance: typed numbers, step buttons and restored values all go through it, and its
 * valueChanged handler converts them to document units and refreshes the field. Apply copies
 * m_info to m_savedInfo, and the next show starts from that copy, so edits that were not applied
 * are forgotten. The panel closes itself on Cancel, shortly after Apply, or when the focus moves
 * to another widget, and closing emits sig_closeOffestWidget.
 */
#include "offestoolwidget.h"

#include "common.h"
#include "disconnectchildren.h"
#include "klpushbutton.h"
#include "kltoast.h"
#include "toolbarentries.h"
#include "toolbarresources.h"
#include "toolbarunits.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

const double kMaxShown = 2.5;     // the displayed distance stays within +-2.5
const int kCloseAfterApplyMs = 100;
const int kZeroToastMs = 3000;
const char* const kWeldChecked = ":/images/ToolBar_icon/weld_checked.png";
const char* const kWeldUnchecked = ":/images/ToolBar_icon/weld_unchecked.png";

// Only the colour of the handle's border varies. The constructor builds both variants once, and
// the slider switches between them as its value leaves or reaches zero.
QString sliderStyle(const char* handleBorder)
{
    return QStringLiteral(
               "QSlider::groove:horizontal{height:2px;background-color:#BEC2C2;border-radius:2px;}"
               "QSlider::handle:horizontal{background-color:#FFFFFF;width:8px;margin-top:-7px;margin-bottom:-7px;"
               "margin-left:0;margin-right:0;border-radius:8px;border:4px solid;border-color:%1;}")
        .arg(QLatin1String(handleBorder));
}

// The picture is fitted into the square without distortion, so one that is not square leaves part
// of the label empty.
QLabel* picture(QWidget* parent, const char* path, int size)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setPixmap(QPixmap(QString::fromLatin1(path)).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

// An optionally negative decimal number: what the distance field accepts.
const QRegularExpression& numberPattern()
{
    // Compiled once and shared by the field's validator and readShown, so both agree on what a
    // number looks like.
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return pattern;
}

// The field's number; a number too large for a double reads as infinite (and
// is clamped like any other), text that is no number as nothing.
bool readShown(const QString& text, double* value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    if (ok && std::isfinite(*value))
        return true;
    // Reached when the conversion failed or gave no finite value. A very long row of digits
    // matches the pattern and becomes infinite, while an empty field, "-" or "inf" does not match
    // and is refused.
    if (!numberPattern().match(text).hasMatch())
        return false;
    *value = text.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity();
    return true;
}

// Document units in one displayed unit; getMetric() being true means inches here. Multiply by it
// to go from the field to m_info.distance and divide to come back.
double unitsPerShown()
{
    return Common::Instance()->getMetric() ? kUnitsPerCm / kInchPerCm : kUnitsPerCm;
}

}

// --- slider -----------------------------------------------------------------------------------

OffestSlider::OffestSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void OffestSlider::paintEvent(QPaintEvent* event)
{
    // The base class draws the groove and handle first, so the coloured stretch lies on top of the
    // groove.
    QSlider::paintEvent(event);
    // At zero there is no stretch to colour, and an empty range would divide by zero below.
    if (value() == 0 || maximum() == minimum())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double span = maximum() - minimum();
    const double zero = (0 - minimum()) / span;
    const double pos = (value() - minimum()) / span;
    // The centre of the handle travels only between half a handle from either edge. With a width
    // of 212, a half of 6 and a range of -2500 to 2500, usable is 200, zero lies at 106 and the
    // value 1250 at 156.
    const int half = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this) / 2;
    const int usable = width() - 2 * half;
    const int x0 = int(usable * zero + half);
    const int xv = int(usable * pos + half);
    const int y = height() / 2 - 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#30CCD8")));
    // Colours the part between zero and the handle. The 5 and 6 pixels keep the stretch from
    // running over the middle of the handle.
    if (value() < 0)
        painter.drawRect(xv + 6, y, x0 - xv - 5, 2);
    else
        painter.drawRect(x0, y, xv - x0 - 5, 2);
    // Drawn last so that the mark for zero stays visible over the coloured stretch.
    QPen tick(QColor(QStringLiteral("#BEC2C2")), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(tick);
    painter.drawLine(x0, y - 4, x0, y + 6);
}

// --- panel ------------------------------------------------------------------------------------

offestoolWidget* offestoolWidget::getInstance()
{
    // Made on first use; the window its callers give it as parent deletes
    // it, and the next call makes a new one.
    static QPointer<offestoolWidget> panel;
    if (!panel)
        panel = new offestoolWidget();
    return panel;
}

// Builds the controls first and connects the handlers at the end, so the starting values set on
// the way reach none of them and emit no preview request.
offestoolWidget::offestoolWidget()
    : QWidget(nullptr)
{
    ensureToolBarResources();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // A plain QWidget subclass needs this attribute to paint the background given by a style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    // Lets the panel itself take the focus in showEvent, from where onFocusChanged watches it
    // leave.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFixedSize(332, 300);
    setObjectName(QStringLiteral("OffsetToolWidget"));

    m_activeSliderStyle = sliderStyle("#30CCD8");
    m_inactiveSliderStyle = sliderStyle("#A0A3A3");

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(16, 16, 16, 16);
    main->setSpacing(16);

    auto* distanceRow = new QHBoxLayout();
    auto* distanceLabel = new QLabel(tr("cut_distance"), this);
    distanceLabel->setObjectName(QStringLiteral("OFFEST_DISTANCE"));
    distanceRow->addWidget(distanceLabel);
    distanceRow->addStretch();
    m_distanceEdit = new QLineEdit(this);
    m_distanceEdit->setObjectName(QStringLiteral("OFFEST_DISTANCEEDIT"));
    m_distanceEdit->setFocusPolicy(Qt::StrongFocus);
    m_distanceEdit->setFixedSize(56, 28);
    m_distanceEdit->setAlignment(Qt::AlignCenter);
    // With the validator in place, editingFinished comes only for acceptable text. Unfinished
    // input such as "-" can still stand in the field, so Apply has to check the text again.
    m_distanceEdit->setValidator(new QRegularExpressionValidator(numberPattern(), m_distanceEdit));
    m_distanceEdit->setText(QStringLiteral("0"));
    distanceRow->addWidget(m_distanceEdit);
    distanceRow->addSpacing(8);
    m_unitLabel = new QLabel(tr("cm"), this);
    distanceRow->addWidget(m_unitLabel);
    main->addLayout(distanceRow);

    auto* sliderRow = new QHBoxLayout();
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(12);
    auto stepButton = [this](const char* name, const char* icon, const QString& tip) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(24, 24);
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(24, 24));
        button->setFlat(true);
        // Clicking a step button leaves the focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(tip);
        button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
        return button;
    };
    m_minusBtn = stepButton("OFFEST_MINUS", ":/images/ToolBar_icon/left_circle.png", tr("cut_OffsetSmaller"));
    m_plusBtn = stepButton("OFFEST_PLUS", ":/images/ToolBar_icon/right_circle.png", tr("cut_OffsetLarger"));
    sliderRow->addWidget(m_minusBtn);
    m_slider = new OffestSlider(Qt::Horizontal, this);
    // One slider step is a thousandth of the displayed unit, centimetre or inch: 1250 stands for
    // 1.25.
    m_slider->setRange(-m_sliderRange, m_sliderRange);
    m_slider->setValue(0);
    m_slider->setStyleSheet(m_activeSliderStyle);
    sliderRow->addWidget(m_slider);
    sliderRow->addWidget(m_plusBtn);
    main->addLayout(sliderRow);

    auto* cornerLabel = new QLabel(tr("cut_Corner"), this);
    cornerLabel->setObjectName(QStringLiteral("OFFEST_DISTANCE"));
    main->addWidget(cornerLabel);

    auto* cornerRow = new QHBoxLayout();
    cornerRow->setContentsMargins(0, 0, 0, 0);
    cornerRow->setSpacing(0);
    // The ids carry meaning: 0 is rounded and 1 is square, both in onCornerClicked and in
    // showEvent.
    m_cornerGroup = new QButtonGroup(this);
    auto cornerButton = [this](int id) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("OFFEST_ROUNDED"));
        button->setFixedSize(30, 20);
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(30, 20));
        button->setIcon(QIcon(QStringLiteral(":/images/ToolBar_icon/uncheckedbox.png")));
        // Follows toggled and not clicked, so the icon is also right when showEvent checks a
        // button from code or when the group unchecks the other one.
        connect(button, &QRadioButton::toggled, button, [button](bool on) {
            button->setIcon(QIcon(on ? QStringLiteral(":/images/ToolBar_icon/checkedbox.png")
                                     : QStringLiteral(":/images/ToolBar_icon/uncheckedbox.png")));
        });
        m_cornerGroup->addButton(button, id);
        return button;
    };
    QRadioButton* rounded = cornerButton(0);
    QRadioButton* square = cornerButton(1);
    cornerRow->addWidget(rounded);
    cornerRow->addSpacing(8);
    cornerRow->addWidget(picture(this, ":/images/ToolBar_icon/rounded.png", 16));
    cornerRow->addSpacing(32);
    cornerRow->addWidget(square);
    cornerRow->addSpacing(8);
    cornerRow->addWidget(picture(this, ":/images/ToolBar_icon/square.png", 16));
    cornerRow->addStretch();
    rounded->setChecked(true);
    main->addLayout(cornerRow);

    m_weldBtn = new KLPushButton(this, 9);
    // The layout belongs to the button class and may be absent, so it is tested before use.
    if (QLayout* inner = m_weldBtn->layout()) {
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(8);
    }
    m_weldBtn->setCheckable(true);
    m_weldBtn->setIconPath(QString::fromLatin1(kWeldUnchecked));
    m_weldBtn->setText(tr("cut_Welding"));
    m_weldBtn->setMinimumHeight(20);
    m_weldBtn->setCursor(Qt::PointingHandCursor);
    m_weldBtn->setFontPixelSize(14);
    m_weldBtn->setObjectName(QStringLiteral("OFFEST_WELD"));
    // at the left as wide as the box and its word
    if (QLayout* inner = m_weldBtn->layout())
        m_weldBtn->setMinimumWidth(inner->sizeHint().width());
    main->addWidget(m_weldBtn, 0, Qt::AlignLeft);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(16);
    m_cancelBtn = new QPushButton(tr("cut_Cancel"), this);
    m_cancelBtn->setObjectName(QStringLiteral("OFFEST_CANCEL"));
    m_applyBtn = new QPushButton(tr("cut_Apply"), this);
    m_applyBtn->setObjectName(QStringLiteral("OFFEST_APPLY"));
    for (QPushButton* button : {m_cancelBtn, m_applyBtn}) {
        button->setFixedSize(142, 36);
        button->setCursor(Qt::PointingHandCursor);
        buttonRow->addWidget(button);
    }
    main->addLayout(buttonRow);

    // idClicked reports user clicks only; restoring a corner with setChecked in showEvent
    // therefore requests no preview.
    connect(m_cornerGroup, &QButtonGroup::idClicked, this, &offestoolWidget::onCornerClicked);
    connect(m_weldBtn, &KLPushButton::clicked, this, &offestoolWidget::onWeldClicked);
    connect(m_applyBtn, &QPushButton::clicked, this, &offestoolWidget::onApplyClicked);
    connect(m_minusBtn, &QPushButton::clicked, this, [this] { stepDistance(-1); });
    connect(m_plusBtn, &QPushButton::clicked, this, [this] { stepDistance(1); });
    // Cancel leaves m_savedInfo alone, so the next show returns to the last applied values.
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    // During a drag valueChanged keeps m_info and the field current, while the preview is
    // requested only once, on release.
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        m_info.bPreView = true;
        emit sig_sliderReleased();
    });
    connect(m_slider, &QSlider::valueChanged, this, &offestoolWidget::onSliderValueChanged);
    connect(m_distanceEdit, &QLineEdit::editingFinished, this, &offestoolWidget::onEditingFinished);
    // This signal covers the whole application, so the panel notices the focus moving to any other
    // widget of the program.
    connect(qApp, &QApplication::focusChanged, this, &offestoolWidget::onFocusChanged);
}

offestoolWidget::~offestoolWidget()
{
    // focusChanged and the distance field's editingFinished come while the
    // children go
    disconnectChildren(this);
}

// Without the key the weld button keeps its present visibility.
void offestoolWidget::setOptions(QVariantHash options)
{
    if (options.contains(QStringLiteral("bShowWeld")))
        m_weldBtn->setVisible(options.value(QStringLiteral("bShowWeld")).toBool());
}

// Zero is written as a plain "0", other values with three decimals, which matches the thousandths
// of the slider.
void offestoolWidget::showDistance(double shown)
{
    m_distanceEdit->setText(shown != 0.0 ? QString::number(shown, 'f', 3) : QStringLiteral("0"));
}

// Changes m_info.distance and the field only through valueChanged, which stays silent when the
// step is the same as before. Callers that need an exact distance therefore set it after this
// call.
void offestoolWidget::setSliderTo(double shown)
{
    m_slider->setValue(static_cast<int>(shown * 1000.0));   // whole steps toward zero
}

// Runs for drags and for values set from code alike. 1250 is displayed as 1.250, and 1.25 times
// the units per displayed unit goes into m_info.distance.
void offestoolWidget::onSliderValueChanged(int value)
{
    m_slider->setStyleSheet(value != 0 ? m_activeSliderStyle : m_inactiveSliderStyle);
    const double shown = value / 1000.0;
    m_info.distance = static_cast<float>(shown * unitsPerShown());
    showDistance(shown);
}

void offestoolWidget::onEditingFinished()
{
    double typed = 0.0;
    if (readShown(m_distanceEdit->text(), &typed)) {
        // A typed 7 becomes 2.5, and an infinite reading is cut to the same limit.
        setSliderTo(qBound(-kMaxShown, typed, kMaxShown));
        // The field shows what the slider holds, also when its step hides a digit.
        showDistance(m_slider->value() / 1000.0);
    }
    // Sent even when the text could not be read; m_info then still holds the previous distance.
    emit sig_sliderReleased();
}

// m_info is updated before the signal, so a listener that reads it sees the new corner.
void offestoolWidget::onCornerClicked(int id)
{
    m_info.bRounded = id == 0;
    emit sig_sliderReleased();
}

void offestoolWidget::onWeldClicked(bool checked)
{
    m_info.bWeld = checked;
    if (checked) {
        m_weldBtn->setIconPath(QString::fromLatin1(kWeldChecked));
    } else {
        m_weldBtn->setIconPath(QString::fromLatin1(kWeldUnchecked));
        // Switching weld off first emits the close signal, although the panel stays open, and then
        // the preview request below. Listeners get the two in this order.
        emit sig_closeOffestWidget();
    }
    emit sig_sliderReleased();
}

void offestoolWidget::stepDistance(int direction)
{
    // Converts the displayed step to slider steps. Rounding keeps a product just below a whole
    // number from losing one.
    const int step = static_cast<int>(std::lround(kStepShown * 1000.0));
    // From the nearest whole step, so a typed 0.123 goes to 0.2 or 0.1.
    const int from = static_cast<int>(std::lround(m_slider->value() / double(step))) * step;
    const int target = qBound(m_slider->minimum(), from + direction * step, m_slider->maximum());
    // At the end of the range nothing would change, so no new preview is requested.
    if (target == m_slider->value())
        return;
    // The valueChanged handler runs inside this call, so m_info.distance and the field are up to
    // date before the signal below goes out.
    m_slider->setValue(target);
    m_info.bPreView = true;
    emit sig_sliderReleased();
}

// Reads the field itself, since its text may not have been committed to the slider yet. Success
// saves the settings and closes the panel; a missing or zero distance shows a warning and leaves
// it open with the saved settings untouched.
void offestoolWidget::onApplyClicked()
{
    double shown = 0.0;
    if (readShown(m_distanceEdit->text(), &shown)) {
        shown = qBound(-kMaxShown, shown, kMaxShown);
        setSliderTo(shown);
    } else {
        // Text that is no number is treated like zero and ends in the warning below.
        shown = 0.0;
    }
    // An offset of nothing would only copy the shapes at their own size.
    if (shown * unitsPerShown() == 0.0 || !std::isfinite(shown)) {
        Kalvo::KLToast::showToastInCurWidget(tr("cut_OffsetNeedsDistance"), Kalvo::KLToastEx::Warning, this, true, kZeroToastMs);
        return;
    }
    // Tells the receiver of the signal that this is the final result and not a preview.
    m_info.bPreView = false;
    // Overwrites what the slider handler stored. For a typed 1.2345 the slider holds 1234, that is
    // 1.234, but the distance applied comes from 1.2345.
    m_info.distance = static_cast<float>(shown * unitsPerShown());
    // Stored before the signal, with the exact distance, as the starting point of the next show.
    m_savedInfo = m_info;
    emit sig_applyedClick();
    // The close, and with it sig_closeOffestWidget, follows about 100 ms after sig_applyedClick.
    // With this as context it is dropped if the panel is deleted before then.
    QTimer::singleShot(kCloseAfterApplyMs, this, &QWidget::close);
}

// Closes the panel when another widget of the program gets the focus. It stays open when no widget
// has it, for instance after a switch to another application, and when the focus only moves
// between its own controls.
void offestoolWidget::onFocusChanged(QWidget* old, QWidget* now)
{
    Q_UNUSED(old)
    if (!now || isWithin(now, this) || !isVisible())
        return;
    close();
}

// Puts the last applied settings back into m_info and the controls, then requests a preview of
// them.
void offestoolWidget::showEvent(QShowEvent* event)
{
    // Takes the focus at once, so that a later click elsewhere in the program is seen as the focus
    // leaving.
    setFocus();
    // The numbers are inches when the unit setting says so; the label says so too.
    m_unitLabel->setText(Common::Instance()->getMetric() ? tr("cut_Inch") : tr("cm"));
    m_info.bPreView = true;
    m_info.bRounded = m_savedInfo.bRounded;
    if (QAbstractButton* corner = m_cornerGroup->button(m_savedInfo.bRounded ? 0 : 1))
        corner->setChecked(true);
    m_weldBtn->setIconPath(QString::fromLatin1(m_savedInfo.bWeld ? kWeldChecked : kWeldUnchecked));
    m_info.bWeld = m_savedInfo.bWeld;
    // The next press reports the opposite of the shown choice.
    m_weldBtn->setToggled(m_savedInfo.bWeld);
    // The saved distance is in document units, so it survives a change of the unit setting: one
    // applied as 2 cm reads about 0.787 when the panel next opens in inches.
    const double shown = m_savedInfo.distance / unitsPerShown();
    // Must come before the next two lines, because its handler writes a distance and a text
    // rounded to whole slider steps, which they then replace.
    setSliderTo(shown);
    m_info.distance = m_savedInfo.distance;   // kept exact, not rounded to a slider step
    showDistance(shown);
    // Sent last, once m_info is complete, so the preview appears without the user touching a
    // control.
    emit sig_sliderReleased();
    QWidget::showEvent(event);
}

// Cancel, loss of focus and the delayed close after Apply all pass through here, so the listener
// gets one common signal for the end of the panel.
void offestoolWidget::closeEvent(QCloseEvent* event)
{
    emit sig_closeOffestWidget();
    QWidget::closeEvent(event);
}
