#include "klpicselectitem.h"

#include "kitimage.h"

#include <QPaintEvent>
#include <QPainter>

namespace Kalvo {

KLPicSelectItem::KLPicSelectItem(QWidget* parent)
    : QWidget(parent)
    , m_markPath(QStringLiteral("://images/item_slected.png"))
{
    setCursor(Qt::PointingHandCursor);
}

KLPicSelectItem::~KLPicSelectItem() = default;

void KLPicSelectItem::setItemChecked(bool checked)
{
    m_checked = checked;
    update();
}

bool KLPicSelectItem::itemIsChecked() const
{
    return m_checked;
}

void KLPicSelectItem::setPicPath(QString path)
{
    m_picPath = path;
}

QString KLPicSelectItem::getPicPath() const
{
    return m_picPath;
}

void KLPicSelectItem::mousePressEvent(QMouseEvent*)
{
    // A click only ever selects; the owner unchecks the others.
    if (m_checked)
        return;
    m_checked = true;
    emit changeItemCheckStatus(this, true);
    update();
}

void KLPicSelectItem::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#BCBCBC")));
    painter.drawRoundedRect(event->rect(), 16, 16);

    const QPixmap picture = loadPicture(m_picPath);
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::FastTransformation));

    if (m_checked) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(QStringLiteral("#0078D6")), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRoundedRect(rect(), 16, 16);
        const QPixmap mark =
            QPixmap(m_markPath).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawPixmap(width() / 2 - mark.width() / 2, height() / 2 - mark.height() / 2, mark);
    }
    QWidget::paintEvent(event);
}

}
