/*
 * Lays a fixed-width card in the centre of a cover, with stretches above and below it, and starts
 * the animation at once in the constructor. The close cross is a child of the card but in no
 * layout, so placeCross moves it on each resize and show. Its click is forwarded as a signal and
 * nothing here calls close(); once the owner does, WA_DeleteOnClose deletes the toast.
 */
#include "uploadtoast.h"

#include "widgetresources.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

UploadToast::UploadToast(QWidget* parent, const QString& text, bool showClose)
    : QFrame(parent)
    , m_text(text)
    , m_showClose(showClose)
{
    ensureWidgetResources();
    setObjectName(QStringLiteral("UPLOAD_MASK_BG"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("UPLOAD_MASK_CONTENT_FRAME"));
    m_card->setFixedWidth(138);
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setSpacing(8);

    auto* busy = new QLabel(m_card);
    busy->setFixedSize(60, 60);
    m_movie = new QMovie(QStringLiteral(":/images/machineCalibration/calibraing.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(60, 60));
    // The speed is a percentage: at 500 a frame meant to last 100 ms is shown for 20 ms.
    m_movie->setSpeed(500);
    busy->setMovie(m_movie);
    m_movie->start();
    cardLayout->addWidget(busy, 0, Qt::AlignCenter);

    m_message = new QLabel(m_card);
    // Plain text shows any markup in the message as typed instead of rendering it.
    m_message->setTextFormat(Qt::PlainText);
    QFont font;
    font.setPixelSize(14);
    m_message->setFont(font);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setText(m_text);
    m_message->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
    cardLayout->addWidget(m_message);
    layout->addWidget(m_card, 0, Qt::AlignCenter);
    layout->addStretch();
    // The cover's layout asks the card for its height at the cover's width;
    // a long message needs the height of its lines at the card's own width.
    m_card->setMinimumHeight(m_card->heightForWidth(m_card->width()));

    // Created outside cardLayout, so it overlays the card's corner and adds nothing to the height
    // worked out above.
    m_close = new QPushButton(m_card);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFixedSize(28, 28);
    m_close->setIcon(QIcon(QStringLiteral(":/images/upload_page/close28x28.png")));
    m_close->setIconSize(QSize(28, 28));
    m_close->setStyleSheet(QStringLiteral("background: none;border:none;"));
    m_close->setVisible(m_showClose);
    connect(m_close, &QPushButton::clicked, this, &UploadToast::sig_close);
}

// Coordinates are relative to the card, so the right edge is its width less the cross: 138 - 28 =
// 110.
void UploadToast::placeCross()
{
    if (m_close)
        m_close->move(m_card->width() - m_close->width(), 0);
}

void UploadToast::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeCross();
}

void UploadToast::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    placeCross();
}
