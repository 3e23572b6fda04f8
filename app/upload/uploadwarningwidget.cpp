/*
 * Builds two notices that delete themselves when closed: a warning overlay with a centred card,
 * and a compact one-line toast. The overlay's close icon sits outside the layout, so the resize
 * and show handlers first make the layout place the card and then put the icon relative to it. The
 * overlay also takes its size from the main window, through the global notify center. The toast
 * works out its fixed size once, in its constructor, and passes a click on its link on as a signal
 * instead of acting on it.
 */
#include "uploadwarningwidget.h"
#include "cglobalnotifycenter.h"
#include "uploadlog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QLabel derives from QFrame, so the toast frame's "QFrame{...}" rule also matches the labels
// inside it. Without this override the icon and the text would each get their own border and white
// background.
const QString kNoFrame = QStringLiteral("QLabel{background: transparent;border: none;}");

}

UploadWarningWidget::UploadWarningWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    // The object is gone soon after close(), so it has to live on the heap and a pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pCard = new QFrame(this);
    m_pCard->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
    m_pCard->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The fixed width makes long text wrap: with 20 px margins the labels get 440 px, and more
    // text makes the card taller, not wider.
    m_pCard->setFixedWidth(480);
    m_pCard->setMinimumHeight(152);
    // With a centre alignment the card keeps its own size in the middle of the overlay; without
    // one the layout would stretch it.
    outer->addWidget(m_pCard, 0, Qt::AlignCenter);

    auto* cardLayout = new QVBoxLayout(m_pCard);
    cardLayout->setContentsMargins(20, 20, 20, 20);
    cardLayout->setSpacing(12);
    QFont titleFont = font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_pTitleLabel = new QLabel(m_pCard);
    m_pTitleLabel->setFont(titleFont);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setWordWrap(true);
    m_pTitleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QFont textFont = font();
    textFont.setPixelSize(14);
    textFont.setBold(false);
    m_pContentLabel = new QLabel(m_pCard);
    m_pContentLabel->setFont(textFont);
    m_pContentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pContentLabel->setWordWrap(true);
    m_pContentLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    cardLayout->addWidget(m_pTitleLabel);
    cardLayout->addWidget(m_pContentLabel);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 8, 0, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    m_pButton = new QPushButton(tr("cut_I_know"), m_pCard);
    m_pButton->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_pButton->setFixedHeight(32);
    m_pButton->setMinimumWidth(104);
    m_pButton->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_pButton);
    cardLayout->addLayout(buttons);

    // The icon is a child of the overlay and in no layout, so placeCloseButton has to move it
    // whenever the card may have moved.
    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setCursor(Qt::PointingHandCursor);
    m_pCloseBtn->setFixedSize(20, 20);
    m_pCloseBtn->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_pCloseBtn->setIconSize(QSize(20, 20));
    m_pCloseBtn->setStyleSheet(QStringLiteral("background: none;border:none;"));

    connect(m_pButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &QWidget::close);
    // The fixed size leads to a resizeEvent, which places the close icon again. Passing this as
    // the context ends the connection when the widget is destroyed.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](const QSize& size) { setFixedSize(size); });
}

void UploadWarningWidget::setTitle(const QString& title)
{
    // The label is sized to the new text before the card, because the card's size depends on its
    // contents.
    m_pTitleLabel->setText(title);
    m_pTitleLabel->adjustSize();
    m_pCard->adjustSize();
}

void UploadWarningWidget::setContent(const QString& content)
{
    m_pContentLabel->setText(content);
    m_pContentLabel->adjustSize();
    m_pCard->adjustSize();
}

void UploadWarningWidget::setButtonText(const QString& text)
{
    m_pButton->setText(text);
}

// Puts the icon 10 px inside the card's top right corner. A card at (100, 50), 480 wide, gives x =
// 100 + 480 - 20 - 10 = 550 and y = 60. The card's geometry must be current, so callers activate
// the layout first.
void UploadWarningWidget::placeCloseButton()
{
    const QRect card = m_pCard->geometry();
    m_pCloseBtn->move(card.x() + card.width() - m_pCloseBtn->width() - 10, card.y() + 10);
    // The card is a sibling of the icon and would otherwise be able to cover it and take its
    // clicks.
    m_pCloseBtn->raise();
}

void UploadWarningWidget::keyPressEvent(QKeyEvent* event)
{
    // close() only schedules the deletion, so the base class call below still runs on a live
    // object.
    if (event->key() == Qt::Key_Escape)
        close();
    QFrame::keyPressEvent(event);
}

void UploadWarningWidget::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcUpload) << "====UploadWarningWidget::resizeEvent====";
    QFrame::resizeEvent(event);
    // The layout places the card first.
    if (layout())
        layout()->activate();
    placeCloseButton();
}

void UploadWarningWidget::showEvent(QShowEvent* event)
{
    qCDebug(lcUpload) << "====UploadWarningWidget::showEvent====";
    // Applies a pending layout now; the card's geometry could otherwise still be the old one when
    // the icon is placed.
    if (layout())
        layout()->activate();
    placeCloseButton();
    // Key events go to the focused widget, so without this Escape would not work until the user
    // clicked into the overlay.
    setFocus();
    QFrame::showEvent(event);
}

ToastWidget::ToastWidget(const QString& text, int fontPixelSize, bool showCheck, bool error, QWidget* parent)
    : QWidget(parent),
      m_text(text),
      m_nFontSize(fontPixelSize),
      m_bShowCheck(showCheck),
      m_bError(error),
      m_accent(error ? QStringLiteral("#E55149") : QStringLiteral("#2CD2DB"))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Lets the area outside the frame's rounded corners show what lies behind the toast.
    setAttribute(Qt::WA_TranslucentBackground);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setFixedHeight(62);
    m_pFrame->setStyleSheet(
        QStringLiteral("QFrame{border: 1px solid %1; border-radius: 16px;background-color:#FFFFFF}").arg(m_accent.name()));
    outer->addWidget(m_pFrame);

    auto* row = new QHBoxLayout(m_pFrame);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    auto* icon = new QLabel(m_pFrame);
    icon->setFixedSize(20, 20);
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(kNoFrame);
    icon->setPixmap(QPixmap(error ? QStringLiteral(":/images/upload_page/failed.png")
                                  : QStringLiteral(":/images/upload_page/success.png"))
                        .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QFont textFont = font();
    textFont.setPixelSize(m_nFontSize);
    auto* label = new QLabel(m_text, m_pFrame);
    label->setStyleSheet(kNoFrame);
    label->setFont(textFont);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->adjustSize();
    m_pCheckBtn = new QPushButton(tr("cut_Check"), m_pFrame);
    m_pCheckBtn->setFont(textFont);
    m_pCheckBtn->setStyleSheet(QStringLiteral("QPushButton{background:none;border:none;color:#2CD2DB;}"));
    m_pCheckBtn->setCursor(Qt::PointingHandCursor);
    m_pCheckBtn->adjustSize();
    // A hidden button takes no room in the row, so this has to be settled before the frame is
    // measured below.
    m_pCheckBtn->setVisible(m_bShowCheck);
    row->addWidget(icon);
    row->addWidget(label);
    row->addStretch();
    row->addWidget(m_pCheckBtn);
    connect(m_pCheckBtn, &QPushButton::clicked, this, &ToastWidget::okBtnClicked);

    // The order matters: the frame shrinks to its contents, is widened to kMinWidth if needed, and
    // then fixes the toast's size. Contents needing 180 px give a toast of 240 x 62, contents
    // needing 300 px one of 300 x 62.
    m_pFrame->adjustSize();
    if (m_pFrame->width() < kMinWidth)
        m_pFrame->resize(kMinWidth, m_pFrame->height());
    setFixedSize(m_pFrame->size());
}

void ToastWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

void ToastWidget::showEvent(QShowEvent* event)
{
    qCDebug(lcUpload) << "====ToastWidget::showEvent====";
    QWidget::showEvent(event);
}
