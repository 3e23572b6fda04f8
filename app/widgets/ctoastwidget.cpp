#include "ctoastwidget.h"

#include "klhelper.h"
#include "sysutil.h"
#include "widgetresources.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 250;
constexpr int kHeight = 42;

QFont systemFont(int pointSize)
{
    QFont font(SysUtil::getRegularSystemFont());
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

}

CToastWidget::CToastWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::FramelessWindowHint);
}

CToastWidget::CToastWidget(int flags, const QString& text, QWidget* parent)
    : CToastWidget(parent)
{
    m_flags = flags;
    m_strText = text;
    build();
}

void CToastWidget::build()
{
    ensureWidgetResources();
    setFixedSize(kWidth, kHeight);
    m_pMainLayout = new QVBoxLayout(this);

    if (m_flags & (0x1 | 0x10 | 0x100)) {
        m_pTopLayout = new QHBoxLayout;
        m_pTopLayout->setContentsMargins(10, 10, 10, 10);
        if (m_flags & 0x1) {
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setFixedSize(16, 16);
            m_pTopLayout->addWidget(m_pIconLabel);
        }
        if (m_flags & 0x10) {
            m_pTitleLabel = new QLabel(this);
            m_pTitleLabel->setTextFormat(Qt::PlainText);
            m_pTitleLabel->setFixedHeight(32);
            m_pTopLayout->addWidget(m_pTitleLabel);
        }
        if (m_flags & 0x100) {
            m_pCloseButton = new QPushButton(this);
            m_pCloseButton->setFixedSize(32, 32);
            m_pCloseButton->setStyleSheet(QStringLiteral(
                "QPushButton{border-image: url(:/images/Toast/close.png);}"
                "QPushButton:hover{border-image: url(:/images/Toast/close-hover.png);}"
                "QPushButton:pressed{border-image: url(:/images/Toast/close-click.png);}"));
            connect(m_pCloseButton, &QPushButton::clicked, this, &QWidget::close);
            connect(m_pCloseButton, &QPushButton::clicked, this, &CToastWidget::closeBtnClicked);
            m_pTopLayout->addStretch();
            m_pTopLayout->addWidget(m_pCloseButton);
        }
    }

    m_pTextLayout = new QVBoxLayout;
    m_pTextLayout->setContentsMargins(0, 0, 0, 0);
    // What a notice says is shown as it is, never as markup.
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setTextFormat(Qt::PlainText);
    m_pTextLabel->setText(m_strText);
    m_pTextLayout->addWidget(m_pTextLabel, 0, Qt::AlignCenter);
    fitText();

    if ((m_flags & 0x10001) || (m_flags & 0x10010)) {
        m_pButtonLayout = new QHBoxLayout;
        m_pButtonLayout->setContentsMargins(10, 10, 10, 10);
        m_pButtonLayout->setSpacing(10);
        if (m_flags & 0x10001) {
            m_pOkButton = new QPushButton(tr("cut_Ok"), this);
            connect(m_pOkButton, &QPushButton::clicked, this, &QWidget::close);
            connect(m_pOkButton, &QPushButton::clicked, this, &CToastWidget::okBtnClicked);
            m_pButtonLayout->addStretch();
            m_pButtonLayout->addWidget(m_pOkButton);
        }
        if (m_flags & 0x10010) {
            m_pCancelButton = new QPushButton(tr("cut_Cancel"), this);
            connect(m_pCancelButton, &QPushButton::clicked, this, &QWidget::close);
            connect(m_pCancelButton, &QPushButton::clicked, this, &CToastWidget::cancelBtnClicked);
            m_pButtonLayout->addWidget(m_pCancelButton);
        }
    }

    m_pMainLayout->addStretch();
    if (m_pTopLayout)
        m_pMainLayout->addLayout(m_pTopLayout);
    m_pMainLayout->addLayout(m_pTextLayout);
    if (m_pButtonLayout)
        m_pMainLayout->addLayout(m_pButtonLayout);
    m_pMainLayout->addStretch();
}

void CToastWidget::setBackgroundColor(const QColor& color)
{
    m_bgColor = color;
    update();
}

void CToastWidget::setFontSize(int size)
{
    if (!m_pTextLabel)
        return;
    m_pTextLabel->setFont(systemFont(size));
    fitText();
}

void CToastWidget::fitText()
{
    const float textWidth = float(QFontMetricsF(m_pTextLabel->font()).boundingRect(m_strText).width());
    // Kept clear on each side within the window.
    constexpr int kWindowMargin = 24;
    const int room = qMax(kWidth, (parentWidget() ? parentWidget()->window()->width()
                                                  : KLHelper::getAvailableScreenRect().width())
                                      - 2 * kWindowMargin);
    m_pTextLabel->setWordWrap(false);
    m_pTextLabel->setMinimumSize(0, 0);
    m_pTextLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (textWidth + 12 > room) {
        // Wider than the window lets it be: wrapped, its lines all shown.
        m_pTextLabel->setWordWrap(true);
        // (the lines as they are drawn: the metrics' box may be a pixel taller)
        const int height = QFontMetrics(m_pTextLabel->font())
                               .boundingRect(QRect(0, 0, room - 12, QWIDGETSIZE_MAX / 2), Qt::TextWordWrap, m_strText)
                               .height();
        m_pTextLabel->setFixedSize(room - 12, qMax(height, m_pTextLabel->heightForWidth(room - 12)));
        setFixedSize(room, qMax(kHeight, m_pTextLabel->height() + kHeight - 25));
        return;
    }
    // One line, as tall as the font needs.
    const int lineHeight = qMax(25, QFontMetrics(m_pTextLabel->font()).height());
    m_pTextLabel->setFixedHeight(lineHeight);
    const int height = qMax(kHeight, lineHeight + kHeight - 25);
    if (textWidth > kWidth)
        setFixedSize(int(textWidth + 12), height);
    else
        setFixedSize(kWidth, height);
}

void CToastWidget::setTextColor(int red, int green, int blue)
{
    if (m_pTextLabel)
        m_pTextLabel->setStyleSheet(QStringLiteral("color:rgb(%1, %2, %3)").arg(red).arg(green).arg(blue));
}

void CToastWidget::setTitle(const QString& title)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(title);
}

void CToastWidget::setTitleFontSize(int size)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setFont(systemFont(size));
}

void CToastWidget::setTitleColor(int red, int green, int blue)
{
    if (m_pTitleLabel)
        m_pTitleLabel->setStyleSheet(QStringLiteral("color:rgb(%1, %2, %3)").arg(red).arg(green).arg(blue));
}

void CToastWidget::setIcon(const QString& path)
{
    if (m_pIconLabel)
        m_pIconLabel->setPixmap(QPixmap(path).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void CToastWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(m_bgColor);
        painter.drawRoundedRect(rect(), 4, 4);
    }
    QWidget::paintEvent(event);
}
