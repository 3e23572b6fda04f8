#include "itemwarnframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont pixelFont(int pixels, bool bold)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPushButton* darkButton(QWidget* parent, const QString& text, const QString& style)
{
    auto* button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(pixelFont(10, false));
    button->setFixedHeight(36);
    button->setStyleSheet(style);
    button->adjustSize();
    return button;
}

}

ItemWarnFrame::ItemWarnFrame(const QString& title, const QString& content, QWidget* parent)
    : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background-color: #FFFFFF; border-radius: 12px;"));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(16);
    auto* upper = new QVBoxLayout();
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(10);
    auto* header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);

    m_pTitleLabel = new QLabel(title, this);
    m_pTitleLabel->setFont(pixelFont(16, true));
    m_pTitleLabel->setAlignment(Qt::AlignLeft);
    m_pTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setFixedSize(20, 20);
    m_pCloseBtn->setIconSize(m_pCloseBtn->size());
    m_pCloseBtn->setIcon(QIcon(QStringLiteral(":/images/Layer_icon/close.png")));
    m_pCloseBtn->setStyleSheet(QStringLiteral("border:none;background:none;"));
    header->addWidget(m_pTitleLabel);
    header->addStretch();
    header->addWidget(m_pCloseBtn);

    m_pContentLabel = new QLabel(content, this);
    m_pContentLabel->setFixedWidth(220);
    m_pContentLabel->setFont(pixelFont(14, false));
    m_pContentLabel->setWordWrap(true);
    m_pContentLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    upper->addLayout(header, 0);
    upper->addWidget(m_pContentLabel, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    m_pChangePageBtn = darkButton(this, tr("cut_ChangePage"),
                                  QStringLiteral("background: #191A1A;color: #FFFFFF; border-radius:10px;"));
    m_pChangePageBtn->hide();
    m_pAutoSizeBtn = darkButton(this, tr("cut_AutoAdjust"),
                                QStringLiteral("background: #191A1A;color: #FFFFFF;border-radius: 18px;"
                                               "padding: 8px 16px;"));
    buttons->addStretch();
    buttons->addWidget(m_pChangePageBtn);
    buttons->addWidget(m_pAutoSizeBtn);
    main->addLayout(upper, 1);
    main->addLayout(buttons, 0);

    connect(m_pCloseBtn, &QPushButton::clicked, this, [this] {
        if (parentWidget())
            parentWidget()->close();
    });
    connect(m_pChangePageBtn, &QPushButton::clicked, this, &ItemWarnFrame::sig_changePage);
    connect(m_pAutoSizeBtn, &QPushButton::clicked, this, [this] { emit sig_autoSize(m_id, m_rect, m_size); });
}

void ItemWarnFrame::setTitle(const QString& title)
{
    m_pTitleLabel->setText(title);
    adjustSize();
}

void ItemWarnFrame::setContent(const QString& content)
{
    m_pContentLabel->setText(content);
    adjustSize();
}

void ItemWarnFrame::setType(int type)
{
    if (type == 0)
        m_pAutoSizeBtn->hide();
    else if (type == 1 || type == 2)
        m_pAutoSizeBtn->show();
}

void ItemWarnFrame::setWarnData(std::wstring id, QRectF rect, CUTSIZE size)
{
    m_id = std::move(id);
    m_rect = rect;
    m_size = size;
}

// The card moves its dialog itself: its mouse events stop here and do not
// reach the dialog's own dragging as well.
void ItemWarnFrame::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = mapFromGlobal(event->globalPos());
    QFrame::mousePressEvent(event);
    event->accept();
}

void ItemWarnFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastPos = mapFromGlobal(event->globalPos());
    QFrame::mouseReleaseEvent(event);
    event->accept();
}

void ItemWarnFrame::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint now = mapFromGlobal(event->globalPos());
    QWidget* dialog = parentWidget();
    if ((event->buttons() & Qt::LeftButton) && dialog) {
        QRect moved(dialog->pos() + now - m_lastPos, dialog->size());
        // The card stays inside the panel; the right and bottom edges win
        // over the left and top for a card larger than the panel.
        if (QWidget* panel = dialog->parentWidget()) {
            const QRect bounds = panel->rect();
            if (moved.left() < bounds.left())
                moved.moveLeft(bounds.left());
            if (moved.top() < bounds.top())
                moved.moveTop(bounds.top());
            if (moved.right() > bounds.right())
                moved.moveRight(bounds.right());
            if (moved.bottom() > bounds.bottom())
                moved.moveBottom(bounds.bottom());
        }
        dialog->move(moved.topLeft());
    }
    // The dialog moved under the pointer: the position is read again.
    m_lastPos = mapFromGlobal(event->globalPos());
    QFrame::mouseMoveEvent(event);
    event->accept();
}
