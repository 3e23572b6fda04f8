#include "klmessagebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kalvo {

namespace {

const QSize kPictureSize(300, 194);

QFont pixelFont(int size, bool bold)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

QPushButton* dialogButton(QWidget* parent, const char* objectName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(40);
    button->setMinimumWidth(160);
    button->hide();
    return button;
}

}

KLMessageBox::KLMessageBox(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME"));
    m_panelLayout = new QVBoxLayout;
    m_panelLayout->setContentsMargins(30, 30, 30, 30);

    auto* contentBlock = new QVBoxLayout;
    contentBlock->setContentsMargins(0, 0, 0, 0);
    contentBlock->setSpacing(16);
    m_titleBlock = new QVBoxLayout;
    m_titleBlock->setContentsMargins(0, 0, 0, 0);
    m_titleBlock->setSpacing(20);

    m_titleLabel = new QLabel(m_panel);
    m_titleLabel->setFont(pixelFont(18, true));
    m_titleBlock->addWidget(m_titleLabel, 0, Qt::AlignLeft);

    m_pictureLabel = new QLabel(m_panel);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setFixedSize(kPictureSize);
    m_pictureLabel->setFont(pixelFont(18, true));
    m_pictureLabel->hide();
    m_pictureLabel->setStyleSheet(QStringLiteral("border-radius:26px;"));
    m_titleBlock->addWidget(m_pictureLabel, 0, Qt::AlignCenter);
    contentBlock->addLayout(m_titleBlock);

    m_contentLabel = new QLabel(m_panel);
    m_contentLabel->setFont(pixelFont(14, false));
    m_contentLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setStyleSheet(QStringLiteral("margin-bottom: 20px;"));
    contentBlock->addWidget(m_contentLabel);

    m_panelLayout->addLayout(contentBlock);
    m_panelLayout->addStretch();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(30);
    m_cancelButton = dialogButton(m_panel, "SECOND_BTN");
    m_enterButton = dialogButton(m_panel, "FIRST_BTN");
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    buttonRow->addWidget(m_enterButton);
    buttonRow->addStretch();
    m_panelLayout->addLayout(buttonRow);
    connect(m_cancelButton, &QPushButton::clicked, this, &KLMessageBox::sig_cancel);
    connect(m_enterButton, &QPushButton::clicked, this, &KLMessageBox::sig_ok);

    m_closeButton = new QPushButton(this);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_closeButton->setStyleSheet(QStringLiteral("background: none;border:none;"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_panel->setLayout(m_panelLayout);
}

KLMessageBox::~KLMessageBox() = default;

void KLMessageBox::setTitleText(const QString& text, Qt::Alignment alignment)
{
    m_titleBlock->removeWidget(m_titleLabel);
    m_titleLabel->setAlignment(alignment);
    m_titleLabel->setText(text);
    m_titleLabel->QLabel::adjustSize();
    m_titleBlock->insertWidget(0, m_titleLabel, 0, alignment);
}

void KLMessageBox::setContentText(const QString& text)
{
    m_contentLabel->setText(text);
    m_contentLabel->QLabel::adjustSize();
}

void KLMessageBox::setCancelText(const QString& text)
{
    m_cancelButton->show();
    m_cancelButton->setText(text);
}

void KLMessageBox::setEnterText(const QString& text)
{
    m_enterButton->show();
    m_enterButton->setText(text);
}

void KLMessageBox::setMessageSize(int width, int minimumHeight)
{
    m_panel->setFixedWidth(width);
    m_panel->setMinimumHeight(minimumHeight);
}

void KLMessageBox::setPixmap(QPixmap pixmap)
{
    m_pictureLabel->show();
    m_pictureLabel->setPixmap(pixmap.scaled(m_pictureLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void KLMessageBox::setMovie(const QString& path)
{
    m_pictureLabel->show();
    auto* movie = new QMovie(path, QByteArray(), this);
    movie->setScaledSize(m_pictureLabel->size());
    movie->start();
    m_pictureLabel->setMovie(movie);
}

void KLMessageBox::setCloseEnable(bool enable)
{
    m_closeButton->setVisible(enable);
}

void KLMessageBox::setMainContentsMargins(int left, int top, int right, int bottom)
{
    m_panelLayout->setContentsMargins(left, top, right, bottom);
}

void KLMessageBox::adjustSize()
{
    int height = 60;
    if (m_titleLabel->isVisible())
        height += m_titleLabel->height() + 20;
    if (m_pictureLabel->isVisible())
        height += m_pictureLabel->height();
    height += m_contentLabel->height() + 16;
    if (m_enterButton->isVisible() || m_cancelButton->isVisible())
        height += 40;
    height += m_panelLayout->spacing();
    m_panel->setFixedHeight(qMax(height, m_panel->minimumHeight()));
}

void KLMessageBox::showEvent(QShowEvent* event)
{
    adjustSize();
    placePanel();
    QFrame::showEvent(event);
}

void KLMessageBox::resizeEvent(QResizeEvent* event)
{
    placePanel();
    QFrame::resizeEvent(event);
}

void KLMessageBox::placePanel()
{
    const QPoint c = rect().center();
    const QPoint p(c.x() - m_panel->width() / 2, c.y() - m_panel->height() / 2);
    m_panel->move(p);
    m_closeButton->move(p.x() + m_panel->width() - m_closeButton->width() - 20, p.y() + 20);
}

}
