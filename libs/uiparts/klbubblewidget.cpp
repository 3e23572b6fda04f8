#include "klbubblewidget.h"

#include "klhttp.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kalvo {

namespace {

const int kLabelHeight = 23;
const int kTitleHeight = 26;
const int kButtonHeight = 38;

bool uiLanguageIsChinese()
{
    return KLHttp::getI18nName().contains(QLatin1String("zh"), Qt::CaseSensitive);
}

// Content margins for a direction; false for directions without their own.
bool marginsFor(int direction, QMargins* margins)
{
    switch (direction) {
    case 1: *margins = QMargins(44, 30, 30, 30); return true;
    case 2:
    case 3: *margins = QMargins(30, 44, 30, 30); return true;
    case 4: *margins = QMargins(30, 30, 30, 44); return true;
    case 5: *margins = QMargins(30, 30, 44, 30); return true;
    case 6: *margins = QMargins(30, 30, 30, 44); return true;
    case 7: *margins = QMargins(30, 44, 30, 30); return true;
    default: return false;
    }
}

QHBoxLayout* centredRow(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

int singleLineWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, text).width();
}

}

KLBubbleWidget::KLBubbleWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KLBubbleWidget::setBubbleContent(const QString& title, const QString& content, bool nextStep,
                                      ArrowDirection direction)
{
    m_direction = direction;

    delete m_titleLabel;
    delete m_contentLabel;
    delete m_nextButton;
    m_titleLabel = nullptr;
    m_contentLabel = nullptr;
    m_nextButton = nullptr;
    delete layout();   // nested boxes go with it

    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    QMargins margins;
    if (marginsFor(m_direction, &margins))
        box->setContentsMargins(margins);
    int contentHeight = 0;

    if (!title.isEmpty()) {
        m_titleLabel = new QLabel;
        m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_titleLabel->setStyleSheet(QStringLiteral("color: #171717;font-size: 18px;font-weight: bold;"));
        m_titleLabel->setText(title);
        m_titleLabel->setFixedSize(120, kTitleHeight);
        box->addWidget(m_titleLabel);
        box->addSpacing(4);
        contentHeight += m_titleLabel->height();
    }
    if (!content.isEmpty()) {
        m_contentLabel = new QLabel;
        m_contentLabel->setStyleSheet(QStringLiteral("color: #171717;font-size: 16px;"));
        m_contentLabel->setText(content);
        m_contentLabel->setAlignment(Qt::AlignCenter);
        QFont font = m_contentLabel->font();
        font.setPixelSize(16);
        m_contentLabel->setFixedSize(singleLineWidth(font, content) + 5, kLabelHeight);
        box->addLayout(centredRow(m_contentLabel));
        contentHeight += m_contentLabel->height();
    }
    if (nextStep) {
        m_nextButton = new QPushButton(tr("cut_Next"));
        m_nextButton->setFixedHeight(kButtonHeight);
        m_nextButton->setMinimumWidth(80);
        m_nextButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_nextButton->setCursor(Qt::PointingHandCursor);
        connect(m_nextButton, &QPushButton::clicked, this, &KLBubbleWidget::sig_clickNextStep);
        m_nextButton->setStyleSheet(QStringLiteral(
            "QPushButton{color:#FF171717;background-color:#FFFFFFFF;border-radius:13px;"
            "border:2px solid #FF171717;font-size:16px;padding:0px 12px;}"
            "QPushButton:hover{color:#CC171717;background-color:#CCE7E7E7;border:2px solid #FF171717;}"
            "QPushButton:pressed{color:#FFFFFFFF;background-color:#FF171717;border:2px solid #FF171717;}"
            "QPushButton:disabled{color:#FFB2B2B2;background-color:#FFFFFFFF;border:2px solid #FFB2B2B2;}"));
        box->addSpacing(10);
        box->addLayout(centredRow(m_nextButton));
        contentHeight += m_nextButton->height();
    }
    setLayout(box);

    const QMargins used = box->contentsMargins();
    const int labelWidth = m_contentLabel ? m_contentLabel->width() : 0;
    setFixedSize(labelWidth + used.left() + used.right(), used.top() + contentHeight + used.bottom());
}

void KLBubbleWidget::changeBubbleContent(const QString& content, bool nextStep, ArrowDirection direction)
{
    if (m_contentLabel) {
        m_contentLabel->setText(content);
        m_contentLabel->setFixedSize(singleLineWidth(m_contentLabel->font(), content), kLabelHeight);
    }
    m_direction = direction;
    if (m_nextButton)
        m_nextButton->setVisible(nextStep);

    QMargins margins;
    if (layout() && m_direction != 4 && marginsFor(m_direction, &margins))
        layout()->setContentsMargins(margins);

    const QMargins used = layout() ? layout()->contentsMargins() : QMargins();
    const int labelWidth = m_contentLabel ? m_contentLabel->width() : 0;
    const int labelHeight = m_contentLabel ? m_contentLabel->height() : 0;
    const int buttonHeight = (nextStep && m_nextButton) ? m_nextButton->height() : 0;
    setFixedSize(labelWidth + used.left() + used.right(), used.top() + labelHeight + buttonHeight + used.bottom());
    update();
}

void KLBubbleWidget::setNextStep(bool visible)
{
    if (m_nextButton)
        m_nextButton->setVisible(visible);
}

void KLBubbleWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();

    QPainterPath body;
    body.addRoundedRect(QRectF(0, 14, w, h - 28), 14, 14, Qt::AbsoluteSize);

    QPolygon pointer(3);   // all corners at (0, 0): no pointer
    switch (m_direction) {
    case 1: pointer = QPolygon({QPoint(w - 15, h / 2 - 10), QPoint(w, h / 2), QPoint(w - 15, h / 2 + 10)}); break;
    case 2:
    case 3: pointer = QPolygon({QPoint(w / 2 - 10, h - 15), QPoint(w / 2, h), QPoint(w / 2 + 10, h - 15)}); break;
    case 4:
        pointer = uiLanguageIsChinese()
            ? QPolygon({QPoint(w - 78, h - 15), QPoint(w - 64, h), QPoint(w - 50, h - 15)})
            : QPolygon({QPoint(w - 98, h - 15), QPoint(w - 84, h), QPoint(w - 70, h - 15)});
        break;
    case 5: pointer = QPolygon({QPoint(15, h / 2 - 10), QPoint(0, h / 2), QPoint(15, h / 2 + 10)}); break;
    case 6: pointer = QPolygon({QPoint(w / 2 - 14, 15), QPoint(w / 2, 0), QPoint(w / 2 + 14, 15)}); break;
    case 7: pointer = QPolygon({QPoint(w - 53, 15), QPoint(w - 39, 0), QPoint(w - 25, 15)}); break;
    default: break;
    }
    pointer << pointer.first();
    QPainterPath triangle;
    triangle.addPolygon(pointer);
    const QPainterPath path = body.united(triangle);

    painter.setBrush(QColor(255, 255, 255, 255));
    painter.setPen(QPen(QColor(QStringLiteral("#2CD2DB")), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(path);
    QWidget::paintEvent(event);
}

}
