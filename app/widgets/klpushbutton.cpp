/*
 * Builds a button whose child labels, editor and step buttons depend on a type number, and sizes
 * it around them. The constructor stores the type and builds the children once; later setters act
 * on the children that exist and mostly skip the missing ones. Text setters end in a fitting step
 * that measures the children and resizes the button, so fonts, margins and minimum width should be
 * set before the text. Numeric types keep a stored value beside the editor's text: setValue writes
 * both silently, while finished edits and steps change the value and emit sig_valueChange. Mouse
 * events drive a delayed clicked signal, hover signals and a shared tooltip.
 */
#include "klpushbutton.h"

#include "kltooltip.h"
#include "widgetresources.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using Kalvo::KLToolTip;

namespace {

// Lets the button's own background show through the child widgets.
const char* const kNoFrame = "background: transparent;border: none;";

// Delay between a press and the button's own clicked signal.
constexpr int kClickDelayMs = 10;

// A label that is transparent for the mouse is never the widget under the cursor, so presses and
// hovering reach the button directly.
QLabel* transparentLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}

KLPushButton::KLPushButton(QWidget* parent, int type)
    : QPushButton(parent)
    , m_type(type)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Types 13 and 14 size themselves to their text while this property is true. An owner that
    // sets the row size itself turns it off before setting text.
    setProperty("adjustSize", true);
    initUI();
}

void KLPushButton::initUI()
{
    // Type 0 gets no layout and m_mainLayout stays null. Code that uses the layout must first
    // check it, or a child that exists only together with it.
    if (m_type == 0)
        return;
    // Comes before the switch because some cases load pictures from the :/images resources.
    ensureWidgetResources();
    m_mainLayout = new QHBoxLayout;
    m_mainLayout->setContentsMargins(10, 0, 10, 0);
    m_mainLayout->setSpacing(2);

    switch (m_type) {
    case 1:
    // Both types stack text and picture: type 1 has the wrapping text on top, type 3 the picture.
    case 3: {
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        m_textLabel = transparentLabel(this);
        m_textLabel->setAlignment(Qt::AlignCenter);
        m_iconLabel = transparentLabel(this);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        if (m_type == 1) {
            m_textLabel->setWordWrap(true);
            column->addWidget(m_textLabel);
            column->addWidget(m_iconLabel, 0, Qt::AlignCenter);
        } else {
            column->addWidget(m_iconLabel, 0, Qt::AlignCenter);
            column->addWidget(m_textLabel);
        }
        m_mainLayout->addLayout(column);
        break;
    }
    case 9:
        m_iconLabel = new QLabel(this);
        // The fixed size also sets the picture's size, since setIconPath scales to the label.
        m_iconLabel->setFixedSize(20, 20);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
        m_textLabel = new QLabel(this);
        m_mainLayout->addWidget(m_textLabel);
        break;
    case 12:
        m_mainLayout->setContentsMargins(10, 0, 10, 0);
        m_textLabel = new QLabel(this);
        m_mainLayout->addWidget(m_textLabel);
        m_mainLayout->addStretch();
        m_iconLabel = new QLabel(this);
        m_iconLabel->setFixedSize(20, 20);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
        break;
    case 13:
        m_mainLayout->setContentsMargins(10, 0, 10, 0);
        m_mainLayout->setSpacing(10);
        m_leftLabel = new QLabel(this);
        m_leftLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_mainLayout->addWidget(m_leftLabel);
        // The stretch takes up spare width, keeping the left text and the right text at opposite
        // ends of a wide row.
        m_mainLayout->addStretch();
        m_rightLabel = new QLabel(this);
        m_rightLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_mainLayout->addWidget(m_rightLabel);
        break;
    case 14:
        // No picture label here: ensureRowIcon inserts one later if needed, so m_iconLabel may be
        // null for this type.
        m_textLabel = transparentLabel(this);
        m_textLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_textLabel);
        break;
    case 16: {
        m_mainLayout->setContentsMargins(2, 0, 6, 0);
        m_mainLayout->setSpacing(2);
        m_textLabel = transparentLabel(this);
        m_textLabel->setStyleSheet(kNoFrame);
        m_textLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_textLabel);
        m_iconLabel = transparentLabel(this);
        m_iconLabel->setStyleSheet(kNoFrame);
        // Must come before the pixmap, which is scaled to the label's current size.
        m_iconLabel->setFixedSize(8, 8);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/images/ToolBar_icon/down.png"))
                                   .scaled(m_iconLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_mainLayout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
        break;
    }
    case 19: {
        m_mainLayout->setContentsMargins(0, 0, 6, 0);
        m_mainLayout->setSpacing(0);
        m_valueEdit = new LineEdit(this);
        m_valueEdit->setStyleSheet(kNoFrame);
        m_valueEdit->setTextMargins(3, 0, 3, 0);
        m_valueEdit->setAlignment(Qt::AlignCenter);
        // Qt emits this on Return and also when the editor loses focus, so the slot must cope with
        // being called again for the same text.
        connect(m_valueEdit, &QLineEdit::editingFinished, this, &KLPushButton::slot_spinboxEditingFinished);
        m_mainLayout->addWidget(m_valueEdit);
        m_unitLabel = new QLabel(this);
        // Stays hidden until setUnitText gives it a text, and updateValueFieldWidth leaves it out
        // of the width while hidden.
        m_unitLabel->hide();
        m_unitLabel->setStyleSheet(kNoFrame);
        m_unitLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_unitLabel, 0, Qt::AlignCenter);
        auto* steps = new QVBoxLayout;
        steps->setContentsMargins(5, 0, 1, 0);
        steps->setSpacing(0);
        m_plusButton = new QPushButton(this);
        m_minusButton = new QPushButton(this);
        const struct {
            QPushButton* button;
            const char* icon;
        } indicators[] = {{m_plusButton, ":/images/ToolBar_icon/up.png"},
                          {m_minusButton, ":/images/ToolBar_icon/down.png"}};
        for (const auto& indicator : indicators) {
            indicator.button->setFixedWidth(8);
            indicator.button->setIconSize(QSize(8, 8));
            indicator.button->setIcon(QIcon(QString::fromLatin1(indicator.icon)));
            // The shared object name lets a style sheet address both step buttons with one
            // selector.
            indicator.button->setObjectName(QStringLiteral("SPINBOX_INDICATOR_BTN"));
            steps->addWidget(indicator.button);
        }
        // These are plain QPushButtons, so a step follows Qt's own click on release, not the
        // delayed clicked of this class.
        connect(m_plusButton, &QPushButton::clicked, this, &KLPushButton::slot_addValue);
        connect(m_minusButton, &QPushButton::clicked, this, &KLPushButton::slot_subValue);
        m_mainLayout->addLayout(steps);
        break;
    }
    case 20:
        QPushButton::setStyleSheet(QStringLiteral("QPushButton{background:#EDEFF3;border:none;border-radius:4px;}"));
        m_valueEdit = new LineEdit(this);
        m_valueEdit->setAlignment(Qt::AlignCenter);
        m_valueEdit->setStyleSheet(kNoFrame);
        connect(m_valueEdit, &QLineEdit::editingFinished, this, &KLPushButton::slot_spinboxEditingFinished);
        m_mainLayout->addWidget(m_valueEdit);
        break;
    case 23:
        QPushButton::setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
        m_valueEdit = new LineEdit(this);
        m_valueEdit->setStyleSheet(QStringLiteral("background: transparent;border: none;border-bottom: 2px solid #0078D6;"));
        m_valueEdit->setTextMargins(5, 0, 0, 0);
        m_mainLayout->addWidget(m_valueEdit);
        m_iconLabel = new QLabel(this);
        m_iconLabel->setFixedSize(20, 20);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
        break;
    case 24:
        m_iconLabel = new QLabel(this);
        m_iconLabel->setFixedSize(20, 20);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_iconLabel);
        m_textLabel = new QLabel(this);
        m_textLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_textLabel);
        m_mainLayout->addStretch();
        // Holds a picture in this type, filled by setIconPixmap, whereas type 13 uses the same
        // member for text.
        m_rightLabel = new QLabel(this);
        m_rightLabel->setFixedSize(20, 20);
        m_rightLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_rightLabel);
        break;
    case 25:
        m_iconLabel = new QLabel(this);
        m_iconLabel->setFixedSize(24, 24);
        m_iconLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_iconLabel);
        // Gets its colour in fitToText from the button's "color" property.
        m_swatchLabel = new QLabel(this);
        m_swatchLabel->setFixedSize(24, 24);
        m_swatchLabel->setAlignment(Qt::AlignCenter);
        m_mainLayout->addWidget(m_swatchLabel);
        m_textLabel = new QLabel(this);
        m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_textLabel->setWordWrap(true);
        m_mainLayout->addWidget(m_textLabel);
        break;
    default:
        break; // 8 and unknown types: the empty layout
    }
    setLayout(m_mainLayout);
}

// Needs a layout. The callers make sure of it by checking the type or a label first.
int KLPushButton::marginsWidth() const
{
    const QMargins m = m_mainLayout->contentsMargins();
    return m.left() + m.right();
}

int KLPushButton::marginsHeight() const
{
    const QMargins m = m_mainLayout->contentsMargins();
    return m.top() + m.bottom();
}

// Fixed notation with m_decimals places: 3.14159 with two decimals gives "3.14".
QString KLPushButton::formatted(double value) const
{
    return QString::number(value, 'f', m_decimals);
}

void KLPushButton::setText(const QString& text)
{
    // A text label wins over an editor. Writing to the editor here does not touch m_value, so
    // value() keeps the old number; setValue changes both.
    if (m_textLabel) {
        m_textLabel->setText(text);
        fitToText();
    } else if (m_valueEdit) {
        m_valueEdit->setText(text);
        if (m_type == 19)
            updateValueFieldWidth();
    }
}

// Sizes the button after a text change. adjustSize must run before a label's width is read, or the
// old width would count. Types without a case, such as 12, keep the size they were given.
void KLPushButton::fitToText()
{
    const int spacing = m_mainLayout->spacing();
    switch (m_type) {
    case 14:
        if (!property("adjustSize").toBool())
            return;
        m_textLabel->adjustSize();
        // The picture and the gap count only once ensureRowIcon has made the label. A text 40 wide
        // with default margins gives 60; with a 20 pixel picture and its gap of 8 it gives 88.
        resize(m_textLabel->width() + (m_iconLabel ? m_iconLabel->width() + spacing : 0) + marginsWidth(),
               m_textLabel->height());
        break;
    case 9:
        m_textLabel->adjustSize();
        resize(m_textLabel->width() + m_iconLabel->width() + spacing + marginsWidth(), m_textLabel->height());
        break;
    case 1:
    case 3:
        m_textLabel->adjustSize();
        setFixedSize(m_textLabel->width(), height());
        break;
    case 16: {
        // With the height fixed first, adjustSize can change only the width.
        m_textLabel->setFixedHeight(height());
        m_textLabel->adjustSize();
        int width = m_textLabel->width() + m_iconLabel->width() + spacing + marginsWidth();
        // Below the minimum the text label takes up the slack. Margins 2 + 6, gap 2 and arrow 8
        // make 18, so a text of 30 gives 48; with a minimum of 60 the label becomes 42 wide and
        // the button 60.
        if (width < m_minWidth) {
            m_textLabel->resize(m_minWidth - spacing - m_iconLabel->width() - marginsWidth(), height());
            width = m_minWidth;
        }
        setFixedSize(width, m_textLabel->height());
        break;
    }
    case 24:
        m_textLabel->adjustSize();
        resize(m_textLabel->width() + m_iconLabel->width() + m_rightLabel->width() + 2 * spacing + marginsWidth(),
               m_textLabel->height() + marginsHeight());
        break;
    case 25:
        // The swatch is coloured nowhere else, so the "color" property must be set before setText,
        // and a later change shows only after the next setText.
        m_swatchLabel->setStyleSheet(QStringLiteral("border-radius: 4px;background: %1;")
                                         .arg(property("color").toString()));
        m_textLabel->adjustSize();
        resize(m_textLabel->width() + m_iconLabel->width() + m_swatchLabel->width() + 2 * spacing + marginsWidth(),
               m_textLabel->height() + marginsHeight());
        break;
    default:
        break;
    }
}

QString KLPushButton::text() const
{
    if (m_textLabel)
        return m_textLabel->text();
    if (m_valueEdit)
        return m_valueEdit->text();
    return QPushButton::text();
}

void KLPushButton::setLeftText(const QString& text)
{
    if (!m_leftLabel)
        return;
    m_leftLabel->setText(text);
    fitMenuRow();
}

void KLPushButton::setRightText(const QString& text)
{
    if (!m_rightLabel)
        return;
    m_rightLabel->setText(text);
    fitMenuRow();
}

// A two-text menu row fits both texts side by side.
void KLPushButton::fitMenuRow()
{
    // Type 24 also has a right label but no left one, and the type check keeps it out. Texts of 50
    // and 30 with the default gap of 10 and margins of 20 give a width of 110.
    if (m_type != 13 || !property("adjustSize").toBool() || !m_leftLabel || !m_rightLabel)
        return;
    m_leftLabel->adjustSize();
    m_rightLabel->adjustSize();
    resize(m_leftLabel->width() + m_rightLabel->width() + m_mainLayout->spacing() + marginsWidth(),
           m_leftLabel->height());
}

void KLPushButton::setUnitText(const QString& text)
{
    if (m_type != 19 || !m_unitLabel)
        return;
    // Shown before the width is recomputed, because updateValueFieldWidth counts the unit only
    // when it is not hidden.
    m_unitLabel->show();
    m_unitLabel->setText(text);
    m_unitLabel->setFixedWidth(QFontMetrics(m_unitLabel->font()).horizontalAdvance(text));
    updateValueFieldWidth();
}

void KLPushButton::setIconPath(const QString& path)
{
    // Stored even when no child can show it, so iconPath() returns the last path given.
    m_iconPath = path;
    if (m_type == 8) {
        setIcon(QIcon(path));
        return;
    }
    if (m_type == 14 && !path.isEmpty())
        ensureRowIcon();
    if (!m_iconLabel)
        return;
    // An empty path clears the picture but keeps the label and its room. Otherwise the picture is
    // scaled to the label's size at this moment, so set the icon size first: a later setIconSize
    // resizes the label without scaling the picture again.
    if (path.isEmpty())
        m_iconLabel->setPixmap(QPixmap());
    else
        m_iconLabel->setPixmap(QPixmap(path).scaled(m_iconLabel->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
}

// A menu row of type 14 gets its picture label, before the text, only
// when it is given a picture: rows of text alone keep their layout.
void KLPushButton::ensureRowIcon()
{
    // Does nothing when the label exists, so both icon setters may call it in either order.
    if (m_iconLabel || !m_mainLayout)
        return;
    m_iconLabel = transparentLabel(this);
    // A default QSize is invalid, which tells "no size set yet" from a size given earlier through
    // setIconSize.
    m_iconLabel->setFixedSize(m_iconSize.isValid() ? m_iconSize : QSize(20, 20));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // Replaces the gap of 2 set in initUI; fitToText reads the new spacing at the next text
    // change.
    m_mainLayout->setSpacing(8);
    m_mainLayout->insertWidget(0, m_iconLabel, 0, Qt::AlignVCenter);
}

void KLPushButton::setIconSize(int width, int height)
{
    // Stored first because ensureRowIcon reads it when it creates the label.
    m_iconSize = QSize(width, height);
    if (m_type == 14)
        ensureRowIcon();
    if (m_type == 8)
        QPushButton::setIconSize(m_iconSize);
    else if (m_iconLabel)
        m_iconLabel->setFixedSize(m_iconSize);
}

void KLPushButton::setIconPixmap(const QString& path, const QSize& size)
{
    if (!m_rightLabel)
        return;
    m_rightLabel->setFixedSize(size);
    // Unlike setIconPath, this does not scale the picture to the label, so the file should already
    // have the wanted size.
    m_rightLabel->setPixmap(QPixmap(path));
}

void KLPushButton::setFontPixelSize(int pixels)
{
    // Starts from the application's default font, so an earlier family or weight on the children
    // is lost. Nothing is measured again here: set the font before the text.
    QFont font;
    font.setPixelSize(pixels);
    for (QWidget* w : {static_cast<QWidget*>(m_textLabel), static_cast<QWidget*>(m_leftLabel),
                       static_cast<QWidget*>(m_rightLabel), static_cast<QWidget*>(m_unitLabel),
                       static_cast<QWidget*>(m_valueEdit)}) {
        if (w)
            w->setFont(font);
    }
}

void KLPushButton::setAlignment(Qt::Alignment alignment)
{
    if (m_textLabel)
        m_textLabel->setAlignment(alignment);
    if (m_valueEdit)
        m_valueEdit->setAlignment(alignment);
}

// Hides QWidget's method of the same name and changes the layout's margins instead, which the
// fitting methods add to the width at the next text change.
void KLPushButton::setContentsMargins(int left, int top, int right, int bottom)
{
    if (m_mainLayout)
        m_mainLayout->setContentsMargins(left, top, right, bottom);
}

void KLPushButton::setMinWidth(int width)
{
    // Read by types 16 and 19 the next time they compute their width; the present size does not
    // change.
    m_minWidth = width;
}

void KLPushButton::setLabelPadding(int left, int top, int right, int bottom)
{
    // Replaces any style sheet the label already has.
    if (m_textLabel)
        m_textLabel->setStyleSheet(QStringLiteral("padding-left: %1px;padding-top: %2px;padding-right: %3px;padding-bottom: %4px;")
                                       .arg(left).arg(top).arg(right).arg(bottom));
}

void KLPushButton::setValue(double value)
{
    if (!m_valueEdit)
        return;
    const QString text = formatted(value);
    // Storing the rounded text rather than the argument makes an untouched field compare equal
    // when editing finishes. With two decimals 3.14159 is kept as 3.14. The range is not applied,
    // and setDecimals must come first.
    m_value = text.toDouble();
    m_valueEdit->setText(text);
    if (m_type == 19)
        updateValueFieldWidth();
}

// Reads what stands in the editor now, which may differ from value() while the user types. Text
// that is no number gives 0.
double KLPushButton::inputValue() const
{
    return m_valueEdit ? m_valueEdit->text().toDouble() : 0.0;
}

void KLPushButton::setRange(double minimum, double maximum)
{
    // Applies to later edits and steps; the stored value is not clamped here. Both bounds start at
    // 0, so until a range is set a typed number ends up as 0.
    m_minimum = minimum;
    m_maximum = maximum;
}

void KLPushButton::setMinimum(double minimum)
{
    m_minimum = minimum;
}

void KLPushButton::setSingleStep(double step)
{
    m_step = step;
}

void KLPushButton::setDecimals(int decimals)
{
    // Affects the next formatting only; the text on display stays as it is.
    m_decimals = decimals;
}

void KLPushButton::setValidator(const QValidator* validator)
{
    if (m_valueEdit)
        m_valueEdit->setValidator(validator);
}

void KLPushButton::setTextInputMode(bool on)
{
    // When on, a finished edit emits editingFinished with the raw text and skips parsing, clamping
    // and sig_valueChange.
    m_textInputMode = on;
}

void KLPushButton::setToolTipInfo(const QString& key, const QString& text, const QString& detail)
{
    m_toolTipKey = key;
    m_toolTipText = text;
    m_toolTipDetail = detail;
}

void KLPushButton::showToolTip()
{
    // An empty key means no tooltip, here and in enterEvent. This call places it at the cursor,
    // while hovering places it below the button or beside the window.
    if (m_toolTipKey.isEmpty())
        return;
    KLToolTip::Instance()->showToolTip(m_toolTipText, m_toolTipKey, m_toolTipDetail, this, KLToolTip::AtCursor,
                                       0, false);
}

void KLPushButton::hideGlobalToolTip()
{
    KLToolTip::Instance()->hideToolTip();
}

void KLPushButton::setDistortNumber(int number)
{
    if (m_distortNumber != number)
        m_distortNumber = number;
}

void KLPushButton::setCurveValue(int value)
{
    // Negative values are stored as 0.
    value = qMax(0, value);
    if (m_curveValue != value)
        m_curveValue = value;
}

void KLPushButton::setTextCurvature(int curvature)
{
    if (m_textCurvature != curvature)
        m_textCurvature = curvature;
}

void KLPushButton::slot_spinboxEditingFinished()
{
    if (!m_valueEdit)
        return;
    const QString text = m_valueEdit->text();
    if (m_textInputMode) {
        emit editingFinished(text);
        return;
    }
    double typed = text.toDouble();
    if (std::isnan(typed))
        typed = 0; // "nan" is no number; infinities are clamped below
    // Also ends the repeat that clearFocus below can cause: losing focus may report the same edit
    // again, and by then the stored value equals the text, so no second signal goes out.
    if (typed == m_value) {
        m_valueEdit->clearFocus();
        return;
    }
    m_value = typed;
    // With a range of 0 to 100, typing 250 stores 100, rewrites the text and reports 100. The
    // false in the signal marks a typed value, the true in step() a button press.
    if (m_value > m_maximum) {
        m_value = m_maximum;
        m_valueEdit->setText(formatted(m_value));
    } else if (m_value < m_minimum) {
        m_value = m_minimum;
        m_valueEdit->setText(formatted(m_value));
    }
    emit sig_valueChange(m_value, false);
    m_valueEdit->clearFocus();
    if (m_type == 19)
        updateValueFieldWidth();
}

void KLPushButton::slot_addValue()
{
    step(m_step, true);
}

void KLPushButton::slot_subValue()
{
    step(-m_step, false);
}

// One step of the plus or minus button; a step past a bound is taken back
// without a word. The stored value is the raw sum, only the text is rounded.
void KLPushButton::step(double delta, bool up)
{
    m_value += delta;
    // Only the bound in the step's direction is tested, so a value already outside the range can
    // still move back towards it. With a maximum of 10, a step of 1 from 9.5 stays at 9.5 and does
    // not stop at 10.
    if (up ? m_value > m_maximum : m_minimum > m_value) {
        m_value -= delta;
        return;
    }
    // Sent before the text changes: a directly connected slot gets the new number from value() but
    // still the old one from inputValue().
    emit sig_valueChange(m_value, true);
    if (m_valueEdit)
        m_valueEdit->setText(formatted(m_value));
    if (m_type == 19)
        updateValueFieldWidth();
}

void KLPushButton::updateValueFieldWidth()
{
    if (m_type != 19)
        return;
    int width = 6;
    int editWidth = 0;
    if (m_valueEdit) {
        // Measures with the editor's own font, so the field grows and shrinks with its text. A
        // text 20 wide gives an editor of 33; with a unit of 12 and the step buttons' 8 the button
        // becomes 6 + 33 + 12 + 8 = 59 wide.
        editWidth = QFontMetrics(m_valueEdit->font()).horizontalAdvance(m_valueEdit->text()) + 13;
        width += editWidth;
    }
    int unitWidth = 0;
    // isVisibleTo asks whether the unit would show if the button did. isVisible would be false
    // before the button appears, and the unit would be left out.
    if (m_unitLabel && m_unitLabel->isVisibleTo(this)) {
        m_unitLabel->adjustSize();
        unitWidth = m_unitLabel->width();
        width += unitWidth;
    }
    const int plusWidth = m_plusButton ? m_plusButton->width() : 0;
    width += plusWidth;
    if (width < m_minWidth) {
        width = m_minWidth;
        // The editor absorbs the spare width: a minimum of 80 with a unit of 12 and step buttons
        // of 8 leaves it 60.
        if (m_valueEdit)
            m_valueEdit->setFixedWidth(m_minWidth - unitWidth - plusWidth);
    } else if (m_valueEdit) {
        m_valueEdit->setFixedWidth(editWidth);
    }
    setFixedWidth(width);
}

void KLPushButton::mousePressEvent(QMouseEvent* event)
{
    // Flipped before the timer starts, so isToggled() is already new when the signal arrives.
    if (isCheckable())
        m_toggled = !m_toggled;
    // The lambda reads m_toggled when it fires, not when the press happens. Passing this as
    // context drops the call if the button is destroyed in the meantime.
    QTimer::singleShot(kClickDelayMs, this, [this] { emit clicked(m_toggled); });
    KLToolTip::Instance()->hideToolTip();
    QPushButton::mousePressEvent(event);
}

void KLPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
}

void KLPushButton::enterEvent(QEvent* event)
{
    // The tooltip does not depend on the enabled state, so a disabled button can still explain
    // itself; hover and leave are held back.
    if (!m_toolTipKey.isEmpty())
        KLToolTip::Instance()->showToolTip(m_toolTipText, m_toolTipKey, m_toolTipDetail, this,
                                           m_toolTipBeside ? KLToolTip::BesideWindow : KLToolTip::BelowAnchor, 0,
                                           false);
    if (isEnabled())
        emit hover();
    QPushButton::enterEvent(event);
}

void KLPushButton::leaveEvent(QEvent* event)
{
    // A leave event with the cursor still inside the button is ignored, so the tooltip stays, and
    // neither leave nor the base class handling runs.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    KLToolTip::Instance()->hideToolTip();
    if (isEnabled())
        emit leave();
    QPushButton::leaveEvent(event);
}

void KLPushButton::showEvent(QShowEvent* event)
{
    // The font or style may have changed since the last text was set, so the width is measured
    // again before the button appears.
    if (m_type == 19)
        updateValueFieldWidth();
    QPushButton::showEvent(event);
}
