// The card's events: painting the picture, dragging a card to reorder the
// column and dropping it on another, the hover look and the overlay's size.
#include "matersetwidget.h"

#include "makepaint.h"

#include "multilinelabel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// Format under which the index of the dragged card travels as decimal text, from mouseMoveEvent to
// dropEvent.
const char* const kIndexFormat = "index";
// These are object names for style sheet rules to select on. A widget that is given another one
// needs a repolish before its look follows.
const char* const kHoverName = "MATER_SET_HOVER_WIDGET";
const char* const kCardName = "MATER_SET_WIDGET";
const char* const kDarkLabel = "MAKE_MATERSET_UNCHECKED_LABEL";
const char* const kGreyLabel = "MAKE_MATERSET_LABEL";

}

void MaterSetWidget::paintEvent(QPaintEvent* event)
{
    // Above kManyElements the picture is drawn from a callback, and this pass paints the button as
    // it is. The flag is cleared before update(), so the paint that follows does not ask for the
    // drawing again. Up to and including that number the picture is drawn right here.
    if (m_plateImageDirty && m_elementInfoMap.size() > MakePaint::kManyElements) {
        MakePaint::drawInTurn(this, [this] {
            m_plateImageDirty = false;
            drawPlateImage();
            update();
        });
    } else if (m_plateImageDirty) {
        drawPlateImage();
        m_plateImageDirty = false;
    }
    // The print page (some 32 MB for A4) waits until the printer asks for it
    // (getPcImage): a column of paper-mode cards does not hold one page each.
    QPushButton::paintEvent(event);
}

void MaterSetWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->pos();
    QPushButton::mousePressEvent(event);
}

void MaterSetWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Small movements during a click must not start a drag. The distance is the sum of both axes:
    // 3 pixels across and 4 down count as 7.
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    if (m_dropEnabled) {
        auto* mime = new QMimeData;
        // The mime type serves as the format and also as its content; acceptsDrag looks only for
        // the format.
        mime->setData(m_mimeType, m_mimeType.toLatin1());
        mime->setData(QLatin1String(kIndexFormat), QByteArray::number(m_plateIndex));
        mime->setText(text());
        // The drag takes over the mime data, and Qt disposes of the drag itself once it is
        // finished, so neither is deleted here.
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setHotSpot(event->pos());
        drag->setPixmap(dragPixmap());
        // The page may rebuild its column on the drop.
        const QPointer<MaterSetWidget> self(this);
        drag->exec(Qt::MoveAction);
        // exec() returns only when the drag has ended, after the drop handlers have run. The card
        // may be gone by then, so no member and no base class call may be used before this test.
        if (!self)
            return;
    }
    event->accept();
    QPushButton::mouseMoveEvent(event);
}

QPixmap MaterSetWidget::dragPixmap()
{
    QImage image = grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only the exact hover blue is lightened.
    const QRgb lightened = qPremultiply(qRgba(0xb9, 0xd7, 0xec, 230));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The image holds premultiplied pixels, so each is converted back before it is
            // compared with the plain hover colour. The replacement is stored premultiplied: red
            // 185 at alpha 230 becomes about 185 * 230 / 255 = 167.
            const QRgb colour = qUnpremultiply(line[x]);
            if (qRed(colour) == 222 && qGreen(colour) == 241 && qBlue(colour) == 254)
                line[x] = lightened;
        }
    }
    const QPixmap picture = QPixmap::fromImage(image);
    QPixmap rounded(picture.size());
    // A new pixmap has undefined content. The fill makes the corners outside the rounded clip
    // transparent.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, rounded.width(), rounded.height()), 24, 24);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, picture.scaled(rounded.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return rounded;
}

bool MaterSetWidget::acceptsDrag(const QDropEvent* event) const
{
    if (!event->mimeData() || !event->mimeData()->hasFormat(m_mimeType))
        return false;
    // Another process can write the format; only cards of this column move.
    const auto* source = qobject_cast<const MaterSetWidget*>(event->source());
    if (!source)
        return false;
    // A card accepts itself and its siblings under the same parent. Without a parent it accepts
    // only itself.
    return source == this || (parentWidget() && source->parentWidget() == parentWidget());
}

void MaterSetWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDrag(event))
        event->acceptProposedAction();
    QPushButton::dragEnterEvent(event);
}

void MaterSetWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrag(event)) {
        event->acceptProposedAction();
        // The middle line belongs to the upper half: on a card 100 high, y = 50 gives true and y =
        // 51 false. The signal goes out on each accepted move, not just when the half changes.
        m_dropAtTop = event->pos().y() <= rect().y() + height() / 2;
        emit sig_curIndex(m_plateIndex, m_dropAtTop);
    }
    QPushButton::dragMoveEvent(event);
}

void MaterSetWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void MaterSetWidget::dropEvent(QDropEvent* event)
{
    if (acceptsDrag(event)) {
        // This is the index of the dragged card, not of this one. The target's index and half went
        // out with the last sig_curIndex, so a receiver needs both signals. Data that is not a
        // number reads as 0.
        const int index = event->mimeData()->data(QLatin1String(kIndexFormat)).toInt(nullptr, 10);
        emit sig_dropOver(index);
        event->acceptProposedAction();
    }
    QPushButton::dropEvent(event);
}

void MaterSetWidget::showEvent(QShowEvent* event)
{
    updateChildGeometry();
    if (m_progressBtn) {
        m_progressBtn->setFixedSize(size());
        m_progressBtn->setGeometry(0, 0, m_progressBtn->width(), m_progressBtn->height());
        // The progress button is a full-size overlay and has to lie above the card's other
        // children.
        m_progressBtn->raise();
    }
    QPushButton::showEvent(event);
}

void MaterSetWidget::resizeEvent(QResizeEvent* event)
{
    if (m_progressBtn)
        m_progressBtn->setFixedSize(event->size());
    QPushButton::resizeEvent(event);
}

bool MaterSetWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QPushButton::eventFilter(watched, event);
}

void MaterSetWidget::repolish(QWidget* widget)
{
    if (!widget)
        return;
    // Qt matches style sheet rules when a widget is polished. A changed object name shows only
    // after the old style has been taken off and applied anew.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void MaterSetWidget::setLabelNames(const QString& name)
{
    // Only the names are set; the callers repolish the labels afterwards. Labels that do not exist
    // yet are skipped.
    for (QWidget* label : {static_cast<QWidget*>(m_opTypeLabel), static_cast<QWidget*>(m_stepLabel),
                           static_cast<QWidget*>(m_loadTypeLabel), static_cast<QWidget*>(m_sizeLabel)}) {
        if (label)
            label->setObjectName(name);
    }
}

void MaterSetWidget::enterEvent(QEvent* event)
{
    if (isEnabled()) {
        if (!isChecked()) {
            setObjectName(QLatin1String(kHoverName));
            repolish(this);
            // While cutting, the overlay covers an unchecked card. Hovering swaps it for the
            // cutting icon, and leaveEvent swaps them back.
            if (m_isCutting) {
                m_progressBtn->hide();
                if (m_cutIconLabel)
                    m_cutIconLabel->show();
            }
        }
        m_hovered = true;
        setLabelNames(QLatin1String(kDarkLabel));
        repolish(m_opTypeLabel);
        repolish(m_stepLabel);
        repolish(m_loadTypeLabel);
        repolish(m_sizeLabel);
        m_plateImageDirty = true;
        update();
        // The widget owns its effect: setting a new one deletes the one before, and leaveEvent
        // deletes the shadow by setting null. No pointer to it may be kept.
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setBlurRadius(24);
        QColor shadowColour(QStringLiteral("#000000"));
        shadowColour.setAlphaF(0.2);
        shadow->setColor(shadowColour);
        setGraphicsEffect(shadow);
        update();
    }
    QPushButton::enterEvent(event);
}

void MaterSetWidget::leaveEvent(QEvent* event)
{
    if (isEnabled()) {
        m_hovered = false;
        // A checked card stays dark after the pointer has left. The operation and step labels are
        // not touched in this branch, so they keep the dark name given on entering.
        if (isChecked()) {
            if (m_loadTypeLabel)
                m_loadTypeLabel->setObjectName(QLatin1String(kDarkLabel));
            if (m_sizeLabel)
                m_sizeLabel->setObjectName(QLatin1String(kDarkLabel));
        } else {
            setLabelNames(QLatin1String(kGreyLabel));
            repolish(m_opTypeLabel);
            repolish(m_stepLabel);
            if (m_isCutting) {
                m_progressBtn->setFixedSize(size());
                m_progressBtn->show();
                if (m_cutIconLabel)
                    m_cutIconLabel->hide();
            }
        }
        repolish(m_loadTypeLabel);
        repolish(m_sizeLabel);
        m_plateImageDirty = true;
        update();
        setObjectName(QLatin1String(kCardName));
        repolish(this);
        setGraphicsEffect(nullptr);
        update();
    }
    QPushButton::leaveEvent(event);
}
