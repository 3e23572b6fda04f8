#include "cpushbuttonex.h"

#include "sysutil.h"
#include "logcategories.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

CPushButtonEx::CPushButtonEx(QWidget* parent)
    : QPushButton(parent)
{
    setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(8, 0, 0, 0);
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setAlignment(Qt::AlignVCenter);
    m_pIconLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;}"));
    m_pIconLabel->setFixedSize(32, 32);
    m_pIconLabel->setMouseTracking(true);
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setAlignment(Qt::AlignVCenter);
    m_textStyle =
        QStringLiteral("font-family:%2;font-size:14px;font-weight:400;color:%1;background:transparent;border:none;")
            .arg(QStringLiteral("#FFFFFF"), SysUtil::getRegularSystemFont());
    m_pTextLabel->setStyleSheet(m_textStyle);
    m_pTextLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pTextLabel->setMouseTracking(true);
    m_pLayout->addWidget(m_pIconLabel);
    m_pLayout->addSpacing(m_spacing);
    m_pLayout->addWidget(m_pTextLabel);
    m_pLayout->addStretch();
    connect(this, &CPushButtonEx::mannualClicked, this, &CPushButtonEx::onManualClicked);
}

void CPushButtonEx::setIconDir(const QString& dir)
{
    m_strIconDir = dir;
}

void CPushButtonEx::setIcons(const QString& icons)
{
    if (icons.isEmpty())
        return;
    const QStringList parts = icons.split(QLatin1Char(';'));
    const QString prefix = m_strIconDir + QLatin1Char('/');
    m_strNormalIcon = prefix + parts.value(0);
    m_strHoverIcon = prefix + parts.value(1);
    m_strActiveIcon = prefix + parts.value(2);
    showIcon(m_strNormalIcon);
}

void CPushButtonEx::setText(const QString& text)
{
    m_pTextLabel->setText(text);
    if (!text.isEmpty())
        setObjectName(text);
}

void CPushButtonEx::setTextColor(const QString& color)
{
    applyTextColor(color);
    m_strNormalTextColor = color;
    m_strHoverTextColor = color;
    m_strActiveTextColor = color;
}

void CPushButtonEx::setHoverTextColor(const QString& color)
{
    m_strHoverTextColor = color;
    m_strActiveTextColor = color;
}

void CPushButtonEx::setActiveTextColor(const QString& color)
{
    m_strActiveTextColor = color;
}

void CPushButtonEx::setBackgroundColors(const QString& normal, const QString& hover, const QString& active)
{
    m_strNormalBgColor = normal;
    m_strHoverBgColor = hover;
    m_strActiveBgColor = active;
}

void CPushButtonEx::setButtonType(int type)
{
    m_type = type;
}

void CPushButtonEx::setBackgroundMode(int mode)
{
    setButtonType(mode);
}

void CPushButtonEx::setContentsMargins(int left, int top, int right, int bottom)
{
    m_pLayout->setContentsMargins(left, top, right, bottom);
}

void CPushButtonEx::setSpacing(int spacing)
{
    m_spacing = spacing;
    if (auto* box = qobject_cast<QHBoxLayout*>(layout()))
        box->setSpacing(spacing);
}

void CPushButtonEx::setActive(bool active)
{
    m_bActive = active;
    if (!active)
        showLook(m_strNormalTextColor, m_strNormalIcon);
}

void CPushButtonEx::setChoosed(bool choosed)
{
    m_bChoosed = choosed;
}

void CPushButtonEx::setIconSize(const QSize& size)
{
    m_pIconLabel->setFixedSize(size);
}

void CPushButtonEx::setCheckable(bool checkable)
{
    m_bCheckable = true;
    QPushButton::setCheckable(checkable);
}

void CPushButtonEx::appendTextStyle(const QString& rule)
{
    m_textStyle += rule;
    m_stateColor.clear();
    m_pTextLabel->setStyleSheet(m_textStyle);
}

void CPushButtonEx::setTextStyleColor(const QString& color)
{
    appendTextStyle(QStringLiteral("color:%1;").arg(color));
}

void CPushButtonEx::setTextFontFamily(const QString& family)
{
    appendTextStyle(QStringLiteral("font-family:%1;").arg(family));
}

void CPushButtonEx::setTextFontSize(int size)
{
    appendTextStyle(QStringLiteral("font-size:%1px;").arg(size));
}

void CPushButtonEx::setTextFontWeight(int weight)
{
    appendTextStyle(QStringLiteral("font-weight:%1;").arg(weight));
}

void CPushButtonEx::applyTextColor(const QString& color)
{
    m_stateColor = QStringLiteral("color:%1;").arg(color);
    m_pTextLabel->setStyleSheet(m_textStyle + m_stateColor);
}

void CPushButtonEx::showIcon(const QString& path)
{
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        m_pIconLabel->setPixmap(QPixmap());
    else
        m_pIconLabel->setPixmap(pixmap.scaled(m_pIconLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CPushButtonEx::applyBackground(const QString& color)
{
    setStyleSheet(QStringLiteral("QPushButton{border:none;background-color: %1;}").arg(color));
}

void CPushButtonEx::showLook(const QString& color, const QString& icon)
{
    applyTextColor(color);
    showIcon(icon);
}

// Under the mouse: the active slot for a chosen checkable button, else hover.
void CPushButtonEx::showHoverLook()
{
    if (m_bCheckable && m_bChoosed)
        showLook(m_strActiveTextColor, m_strActiveIcon);
    else
        showLook(m_strHoverTextColor, m_strHoverIcon);
}

// After a press or a click from code (the chosen flag already toggled).
void CPushButtonEx::showPressedLook()
{
    if (m_bCheckable)
        showHoverLook();
    else
        showLook(m_strHoverTextColor, m_strActiveIcon);
    if (m_type == 1) {
        showLook(m_strActiveTextColor, m_strActiveIcon);
        applyBackground(m_strActiveBgColor);
    }
}

bool CPushButtonEx::event(QEvent* event)
{
    const bool filled = m_type == 1;
    switch (event->type()) {
    case QEvent::Enter:
        showHoverLook();
        if (filled)
            applyBackground(m_strHoverBgColor);
        break;
    case QEvent::Leave:
        if (m_bCheckable)
            showLook(m_bChoosed ? m_strActiveTextColor : m_strNormalTextColor,
                     m_bChoosed ? m_strActiveIcon : m_strNormalIcon);
        else
            showLook(m_bActive ? m_strHoverTextColor : m_strNormalTextColor,
                     m_bActive ? m_strActiveIcon : m_strNormalIcon);
        if (filled) {
            showLook(m_bActive ? m_strActiveTextColor : m_strNormalTextColor,
                     m_bActive ? m_strActiveIcon : m_strNormalIcon);
            applyBackground(m_bActive ? m_strActiveBgColor : m_strNormalBgColor);
        }
        break;
    case QEvent::MouseButtonPress:
        m_bChoosed = !m_bChoosed;
        showPressedLook();
        emit clientSizeChangeByDrag(true);
        break;
    case QEvent::MouseButtonRelease:
        showHoverLook();
        if (m_bCheckable)
            applyBackground(m_strActiveBgColor);
        emit clientSizeChangeByDrag(false);
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void CPushButtonEx::mousePressEvent(QMouseEvent* event)
{
    const Qt::CursorShape shape = cursor().shape();
    if (shape == Qt::SizeHorCursor || shape == Qt::SizeVerCursor) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CPushButtonEx::onManualClicked()
{
    m_bChoosed = !m_bChoosed;
    qCDebug(lcWidgets) << (m_bCheckable ? "onManualClicked:m_bCheckable" : "onManualClicked:!m_bCheckable");
    showPressedLook();
}
