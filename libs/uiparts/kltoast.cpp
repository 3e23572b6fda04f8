#include "kltoast.h"

#include "dpiutil.h"
#include "klhelper.h"
#include "sysutil.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace Kalvo {

namespace {

const QSize kPictureSize(99, 75);

}

KLToast::KLToast(QWidget* parent)
    : QWidget(parent)
{
    initBase();
}

KLToast::KLToast(const QString& text, QWidget* parent, int fontPixelSize, bool hasCloseButton, bool checkVisible,
                 const QString& extra)
    : QWidget(parent)
    , m_extra(extra)
    , m_text(text)
    , m_fontPixelSize(fontPixelSize)
    , m_hasCloseButton(hasCloseButton)
    , m_checkVisible(checkVisible)
{
    initBase();

    m_rowLayout = new QHBoxLayout(this);

    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setFixedSize(kPictureSize);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->hide();
    m_pictureLabel->setStyleSheet(QStringLiteral("background: #FFFFFF; border: none; border-radius: 22px;"));
    m_rowLayout->addWidget(m_pictureLabel);

    QFont font;
    font.setPixelSize(m_fontPixelSize);

    m_contentLabel = new QLabel(this);
    // What a notice says is shown as it is, never as markup.
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setFont(font);
    m_contentLabel->setText(m_text);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_contentLabel->adjustSize();
    m_rowLayout->addWidget(m_contentLabel);

    m_rowLayout->addStretch();

    m_checkButton = new QPushButton(this);
    m_checkButton->setCursor(Qt::PointingHandCursor);
    m_checkButton->setFont(font);
    m_checkButton->setText(tr("check"));
    m_checkButton->setVisible(m_checkVisible);
    m_checkButton->setStyleSheet(QStringLiteral("QPushButton{background:none;border:none;}"));
    m_checkButton->adjustSize();
    m_rowLayout->addWidget(m_checkButton);

    if (m_hasCloseButton) {
        m_closeButton = new QPushButton(this);
        m_closeButton->setCursor(Qt::PointingHandCursor);
        m_closeButton->setIcon(QIcon());
        m_closeButton->setFixedSize(32, 32);
        m_closeButton->setStyleSheet(QStringLiteral(
            "QPushButton{background:none;border:none;border-image: url(:/images/Toast/close.png);}"
            "QPushButton:hover{background:none;border:none;border-image: url(:/images/Toast/close-hover.png);}"
            "QPushButton:pressed{background:none;border:none;border-image: url(:/images/Toast/close-click.png);}"));
    }
}

KLToast::~KLToast() = default;

void KLToast::initBase()
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
}

void KLToast::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void KLToast::setContentFontSize(int size)
{
    if (!m_contentLabel)
        return;
    const QFont font(SysUtil::getRegularSystemFont(), static_cast<int>(DpiUtil::Scaled(size)));
    m_contentLabel->setFont(font);
}

void KLToast::setContentTextColor(int r, int g, int b)
{
    if (m_contentLabel)
        m_contentLabel->setStyleSheet(QStringLiteral("color:rgb(%1, %2, %3)").arg(r).arg(g).arg(b));
}

void KLToast::setContentText(const QString& text)
{
    if (m_contentLabel)
        m_contentLabel->setText(text);
}

void KLToast::setOkText(const QString& text)
{
    if (!m_checkButton)
        return;
    m_checkButton->show();
    m_checkButton->setText(text);
    const qreal width = QFontMetricsF(m_checkButton->font()).boundingRect(text).width();
    m_checkButton->setFixedWidth(static_cast<int>(KLHelper::pointsToPixels(width)));
}

void KLToast::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    if (!m_pictureLabel)
        return;
    if (pixmap.isNull()) {
        m_rowLayout->setContentsMargins(72, 0, 72, 0);
        return;
    }
    m_rowLayout->setContentsMargins(12, 12, 30, 12);
    m_rowLayout->setSpacing(24);
    m_pictureLabel->show();
    m_pictureLabel->setPixmap(
        pixmap.scaled(m_pictureLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void KLToast::fitContent(int windowWidth)
{
    if (!m_contentLabel || !m_rowLayout)
        return;
    // Kept clear on each side within the window.
    constexpr int kWindowMargin = 24;
    int besides = m_rowLayout->contentsMargins().left() + m_rowLayout->contentsMargins().right() + 2 * kWindowMargin;
    if (m_pictureLabel && !m_pictureLabel->isHidden())
        besides += m_pictureLabel->width() + m_rowLayout->spacing();
    if (m_checkButton && !m_checkButton->isHidden())
        besides += m_checkButton->sizeHint().width() + m_rowLayout->spacing();
    const int room = qMax(120, windowWidth - besides);
    m_contentLabel->ensurePolished();
    const int natural = QFontMetrics(m_contentLabel->font()).horizontalAdvance(m_contentLabel->text()) + 2;
    if (natural <= room)
        return;
    // Wider than the window lets it be: wrapped, its lines all shown.
    m_contentLabel->setWordWrap(true);
    // (the lines as they are drawn: the metrics' box may be a pixel taller)
    const int height = QFontMetrics(m_contentLabel->font())
                           .boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX / 2), Qt::TextWordWrap, m_contentLabel->text())
                           .height();
    m_contentLabel->setFixedSize(room, qMax(height, m_contentLabel->heightForWidth(room)));
}

void KLToast::showEvent(QShowEvent* event)
{
    if (m_closeButton)
        m_closeButton->setGeometry(width() - m_closeButton->width() - 10, 10, m_closeButton->width(),
                                   m_closeButton->height());
    update();
    QWidget::showEvent(event);
}

void KLToast::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_backgroundColor);
    painter.drawRoundedRect(rect(), 36, 36, Qt::AbsoluteSize);
    QWidget::paintEvent(event);
}

void KLToast::showToast(const QString& text, QWidget* parent, int fontPixelSize, int msec, const QPixmap& pixmap,
                        bool hasCloseButton, bool checkVisible, const QPoint& pos, const QString& /*extra*/)
{
    auto* toast = new KLToast(text, parent, fontPixelSize, hasCloseButton, checkVisible, QString());
    toast->setBackgroundColor(QColor(36, 36, 33, 204));
    toast->setContentTextColor(255, 255, 255);
    toast->setPixmap(pixmap);
    toast->fitContent(parent ? parent->window()->width() : KLHelper::getAvailableScreenRect().width());
    toast->adjustSize();
    toast->setFixedHeight(qMax(100, toast->sizeHint().height()));
    toast->show();

    const int w = toast->width();
    const int h = toast->height();
    QPoint at;
    if (!pos.isNull()) {
        at = QPoint(pos.x() - w / 2, pos.y());
    } else if (parent) {
        at = QPoint(parent->width() / 2 - w / 2, parent->height() / 2 - h / 2);
    } else {
        const QRect screen = KLHelper::getAvailableScreenRect();
        at = QPoint(screen.width() / 2 - w / 2, screen.height() / 2 - h / 2);
    }
    toast->move(at);
    QTimer::singleShot(msec, toast, [toast] { toast->close(); });
}

void KLToast::showToastEx(const QString& text, KLToastEx::ToastType type, QWidget* parent, bool wordWrap, int msec)
{
    if (!parent)
        return;
    auto* toast = new KLToastEx(parent);
    toast->setContent(text, type, wordWrap);
    toast->showWithTimeout(msec);
    toast->move(parent->mapToGlobal(QPoint(parent->width() / 2 - toast->width() / 2, 90)));
}

void KLToast::showToastEx2(const QString& text, KLToastEx::ToastType type, QPoint pos, QWidget* parent,
                           bool wordWrap, int msec)
{
    auto* toast = new KLToastEx(parent);
    toast->setContent(text, type, wordWrap);
    toast->showWithTimeout(msec);
    toast->move(pos.x() - toast->width() / 2, pos.y() + 20);
}

void KLToast::showToastInCurWidget(const QString& text, KLToastEx::ToastType type, QWidget* widget, bool wordWrap,
                                   int msec)
{
    if (!widget)
        return;
    auto* toast = new KLToastEx(widget);
    toast->setContent(text, type, wordWrap);
    toast->showWithTimeout(msec);
    // the toast is the widget's child: placed in the widget's own coordinates
    toast->move(widget->width() / 2 - toast->width() / 2, 102);
}

}
