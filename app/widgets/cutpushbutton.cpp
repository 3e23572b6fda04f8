#include "cutpushbutton.h"

#include "kltooltip.h"
#include "widgetresources.h"

#include <QMouseEvent>
#include <QPainter>

using Kalvo::KLToolTip;

namespace {

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(qMax(1, pixels));
    return font;
}

// The character whose code is the hexadecimal text, or nothing.
QString glyphOf(const QString& code)
{
    bool ok = false;
    const uint value = code.toUInt(&ok, 16);
    if (!ok || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return QString();
    const char32_t ucs4 = value;
    return QString::fromUcs4(&ucs4, 1);
}

QColor halfAlpha(QColor color)
{
    color.setAlphaF(0.5);
    return color;
}

}

CutPushButton::CutPushButton(QWidget* parent)
    : QPushButton(parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFont(pixelFont(16));
    setStyleSheet(QStringLiteral("border:none;"));
}

void CutPushButton::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void CutPushButton::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void CutPushButton::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

void CutPushButton::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void CutPushButton::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void CutPushButton::setFontSize(int size)
{
    m_fontSize = size;
    setFont(pixelFont(size));
    update();
}

void CutPushButton::setPixmapPath(const QString& path)
{
    m_pixmapPath = path;
    m_pixmap = QPixmap(path);
    update();
}

void CutPushButton::setHex(const QString& hex)
{
    m_hex = hex;
    m_glyph = hex;
    update();
}

void CutPushButton::setLefttopColor(const QColor& color)
{
    m_lefttopColor = color;
    update();
}

void CutPushButton::setRightbottomColor(const QColor& color)
{
    m_rightbottomColor = color;
    update();
}

void CutPushButton::setToolTipInfo(const QString& key, const QString& text, const QString& detail)
{
    m_toolTipKey = key;
    m_toolTipText = text;
    m_toolTipDetail = detail;
}

void CutPushButton::setHoverColor(const QColor& color)
{
    m_hoverColor = color;
    update();
}

void CutPushButton::setCheckedColor(const QColor& color)
{
    m_checkedColor = color;
    update();
}

void CutPushButton::setSecondPixmapPath(const QString& path)
{
    m_secondPixmap = QPixmap(path);
    update();
}

void CutPushButton::setDisabledPixmapPath(const QString& path)
{
    m_disabledPixmap = QPixmap(path);
    update();
}

void CutPushButton::setRightPixmapPath(const QString& path)
{
    m_rightPixmap = QPixmap(path);
    update();
}

void CutPushButton::setSecondText(const QString& text)
{
    m_secondText = text;
    update();
}

void CutPushButton::setLeftMargin(int margin)
{
    m_leftMargin = margin;
    update();
}

void CutPushButton::setTextAlignment(const QString& horizontal, const QString& vertical)
{
    Qt::Alignment h;
    if (horizontal == QLatin1String("left"))
        h = Qt::AlignLeft;
    else if (horizontal == QLatin1String("center"))
        h = Qt::AlignHCenter;
    else if (horizontal == QLatin1String("right"))
        h = Qt::AlignRight;
    Qt::Alignment v;
    if (vertical == QLatin1String("top"))
        v = Qt::AlignTop;
    else if (vertical == QLatin1String("center"))
        v = Qt::AlignVCenter;
    else if (vertical == QLatin1String("bottom"))
        v = Qt::AlignBottom;
    m_alignment = (h && v) ? (h | v) : Qt::Alignment(Qt::AlignCenter);
    update();
}

void CutPushButton::showToolTipNow(bool immediate)
{
    if (m_toolTipKey.isEmpty())
        return;
    KLToolTip::Instance()->showToolTip(m_toolTipText, m_toolTipKey, m_toolTipDetail, this, KLToolTip::AtCursor, 0,
                                       immediate);
}

void CutPushButton::mousePressEvent(QMouseEvent* event)
{
    setProperty("press", "Y");
    if (event->button() == Qt::LeftButton)
        setProperty("pressType", "1");
    else if (event->button() == Qt::RightButton)
        setProperty("pressType", "2");
    else if (event->button() == Qt::MiddleButton)
        setProperty("pressType", "3");
    const QString style = property("style").toString();
    if (style == QLatin1String("other") || style == QLatin1String("none"))
        showToolTipNow(true);
    update();
    QPushButton::mousePressEvent(event);
}

void CutPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (isCheckable() && property("pressType").toString() == QLatin1String("1"))
        setProperty("state", isChecked() ? "unchecked" : "checked");
    if (property("press").toString() == QLatin1String("Y"))
        emit buttonPressed();
    setProperty("press", "N");
    setProperty("hover", "N");
    update();
    QPushButton::mouseReleaseEvent(event);
}

void CutPushButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
}

void CutPushButton::enterEvent(QEvent* event)
{
    setProperty("hover", "Y");
    emit hover(true);
    update();
    showToolTipNow(false);
    QPushButton::enterEvent(event);
}

void CutPushButton::leaveEvent(QEvent* event)
{
    setProperty("hover", "N");
    emit hover(false);
    update();
    if (!m_toolTipKey.isEmpty())
        KLToolTip::Instance()->hideToolTip();
    QPushButton::leaveEvent(event);
}

void CutPushButton::paintSwatch(QPainter& painter)
{
    const QString style = property("style").toString();
    const QRect r = rect();
    const qreal radius = m_borderRadius;
    if (style == QLatin1String("pen")) {
        painter.setPen(QPen(QColor(property("pen_color").toString()), 5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(r, radius, radius);
    } else if (style == QLatin1String("brush")) {
        painter.setBrush(QColor(property("brush_color").toString()));
        painter.setPen(QPen(Qt::black, m_borderWidth));
        painter.drawRoundedRect(r, radius, radius);
    } else if (style == QLatin1String("other")) {
        painter.setPen(QColor(204, 204, 204));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(r, radius, radius);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    } else if (style == QLatin1String("none")) {
        QColor red(255, 0, 0);
        if (!isEnabled())
            red = halfAlpha(red);
        painter.setPen(QPen(red, 3));
        painter.drawLine(r.bottomLeft(), r.topRight());
        painter.setPen(QPen(QColor(204, 204, 204), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(r, radius, radius);
    } else if (style == QLatin1String("color")) {
        painter.setBrush(m_backColor);
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.drawRoundedRect(r, radius, radius);
        painter.setBrush(Qt::NoBrush);
        if (property("hover").toString() == QLatin1String("Y")) {
            painter.setPen(QPen(QColor(Qt::gray), 4));
            painter.drawRoundedRect(r, radius, radius);
        }
        if (isChecked()) {
            painter.setPen(QPen(QColor(0x2C, 0xD2, 0xDB), 2));
            painter.drawRoundedRect(r, radius, radius);
            ensureWidgetResources();
            const QPixmap mark = QPixmap(QStringLiteral(":/images/ToolBar_icon/checked.png"))
                                     .scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QPoint c = r.center();
            painter.drawPixmap(QRect(c.x() - 4, c.y() - 4, 10, 10), mark);
        }
    }
}

void CutPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isEnabled()) {
        QColor fill = m_backColor;
        if (isChecked())
            fill = m_checkedColor;
        else if (property("hover").toString() == QLatin1String("Y"))
            fill = m_hoverColor;
        painter.setBrush(fill);
    }
    painter.setFont(pixelFont(m_fontSize));

    const int W = width();
    const int H = height();
    const int right = W - 1;
    const int bottom = H - 1;
    const int L = m_leftMargin;
    const int F = m_fontSize;
    const qreal radius = m_borderRadius;
    const QPen framePen(m_borderColor, m_borderWidth, Qt::SolidLine);
    const QPen textPen(m_fontColor, m_borderWidth, Qt::SolidLine);
    const bool disabled = !isEnabled();
    auto frame = [&] {
        painter.setPen(framePen);
        painter.drawRoundedRect(rect(), radius, radius);
    };
    auto framed = [&] {
        frame();
        painter.setPen(textPen);
    };
    auto dims = [&] {
        if (disabled)
            painter.setPen(QPen(halfAlpha(m_fontColor), m_borderWidth, Qt::SolidLine));
    };
    auto icon = [&](const QPixmap& normal) -> const QPixmap& { return disabled ? m_disabledPixmap : normal; };
    auto square = [](int x, int y, const QPixmap& p) { return QRect(x, y, p.width(), p.width()); };
    auto glyph = [&](const QRect& iconRect) {
        painter.drawText(QRect(iconRect.right(), iconRect.bottom() - 3, 6, 3), Qt::AlignCenter, glyphOf(m_glyph));
    };

    switch (m_type) {
    case 18:
        paintSwatch(painter);
        break;
    case 1: {
        if (m_borderWidth > 0) {
            frame();
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(textPen);
        dims();
        const QPixmap& p = icon(m_pixmap);
        painter.drawText(QRect(0, 0, W, H - m_pixmap.height() + 2), Qt::AlignCenter, text());
        painter.drawPixmap((W - m_pixmap.width()) / 2, bottom - m_pixmap.height(), p);
        break;
    }
    case 2: {
        framed();
        painter.drawText(QRect(0, 0, W, F), m_alignment, text());
        const QRect iconRect = square(W / 2 - m_pixmap.width() / 2 - 6, F + 5, m_pixmap);
        painter.drawPixmap(iconRect, m_pixmap);
        glyph(iconRect);
        break;
    }
    case 3: {
        framed();
        dims();
        const QRect iconRect = square(W / 2 - m_pixmap.width() / 2, 0, m_pixmap);
        painter.drawPixmap(iconRect, icon(m_pixmap));
        painter.drawText(QRect(2, m_pixmap.height() + 2, W, F), m_alignment, text());
        break;
    }
    case 4: {
        framed();
        const QRect iconRect = square(W / 2 - m_pixmap.width() / 2 - 6, 0, m_pixmap);
        painter.drawPixmap(iconRect, m_pixmap);
        glyph(iconRect);
        painter.drawText(QRect(0, m_pixmap.height() + 5, W, F), m_alignment, text());
        break;
    }
    case 7:
        framed();
        dims();
        painter.drawText(QRect(L, 0, W - 30, H), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.drawPixmap(right - m_rightPixmap.width() - 10, (H - m_rightPixmap.height()) / 2, icon(m_rightPixmap));
        break;
    case 8:
        painter.drawPixmap(rect(), icon(m_pixmap));
        break;
    case 9: {
        framed();
        dims();
        const QPixmap& shown = isChecked() ? m_pixmap : m_secondPixmap;
        const QRect iconRect = square(L, H / 2 - m_pixmap.height() / 2, m_pixmap);
        painter.drawPixmap(iconRect, disabled ? m_disabledPixmap : shown);
        painter.drawText(QRect(iconRect.right() + 5, 0, W - iconRect.right() - 5, H), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
        break;
    }
    case 10: {
        framed();
        const QRect iconRect = square(L, 0, m_secondPixmap);
        if (isChecked())
            painter.drawPixmap(iconRect, m_secondPixmap);
        painter.drawText(QRect(iconRect.right() + 5, 0, W - iconRect.right() - 5, H), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
        break;
    }
    case 11: {
        frame();
        const QRect iconRect(L, H / 2 - m_pixmap.height() / 2, m_pixmap.width(), m_pixmap.height());
        painter.drawPixmap(iconRect.topLeft(), m_pixmap);
        painter.setPen(textPen);
        painter.drawText(QRect(iconRect.right() + 5, 0, W - iconRect.right() - 5, H), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
        if (isChecked())
            painter.drawPixmap(square(right - m_secondPixmap.width() - 6, 0, m_secondPixmap), m_secondPixmap);
        break;
    }
    case 12:
        frame();
        painter.drawPixmap(right - m_pixmap.width(), H / 2 - m_pixmap.height() / 2, m_pixmap);
        painter.setPen(textPen);
        dims();
        painter.drawText(QRect(0, 0, W - m_pixmap.width() - 6, H), Qt::AlignCenter, text());
        break;
    case 13:
        framed();
        dims();
        painter.drawText(QRect(L, 0, W - 30, H), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.drawText(QRect(L, 0, W - 30, H), Qt::AlignRight | Qt::AlignVCenter, m_secondText);
        break;
    case 14:
        framed();
        dims();
        painter.drawText(QRect(L, 0, W - 30, H), Qt::AlignLeft | Qt::AlignVCenter, text());
        break;
    case 15:
        framed();
        dims();
        painter.drawText(QRect(4, 0, W, H), Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.drawPixmap(right - m_rightPixmap.width() - 2, (H - m_rightPixmap.height()) / 2, icon(m_rightPixmap));
        break;
    case 17: {
        if (property("hover").toString() == QLatin1String("Y")) {
            painter.setBrush(m_hoverColor);
            painter.setPen(QPen());
            painter.drawRoundedRect(rect(), radius, radius);
        }
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xDE, 0xF1, 0xFF));
            painter.drawRoundedRect(rect(), radius, radius);
        }
        const QRect box(0, (H - 20) / 2, 20, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_checkedColor);
        painter.drawRoundedRect(box, 3, 3);
        const QRect textRect(box.right() + 9, 0, W - 29, H);
        painter.setPen(m_checkedColor);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.setPen(m_borderColor);
        painter.drawLine(textRect.bottomLeft(), textRect.bottomRight());
        break;
    }
    default:
        frame();
        painter.drawText(rect(), Qt::AlignCenter, text());
        break;
    }
}
