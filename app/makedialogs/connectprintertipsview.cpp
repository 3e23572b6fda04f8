/*
 * Shows a dark, frameless tool window with a title and a scrollable set of three guide cards, each
 * a picture over a caption. The constructor sets the window attributes and has initUI build the
 * content once, with createGuideCard making the cards. From then on only event() matters: the
 * window closes as soon as it loses activation. Closing also deletes it, so it must be created
 * with new, and a plain pointer to it dangles afterwards.
 */
#include "connectprintertipsview.h"

#include "makedialogsresources.h"

#include "klflowlayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const char* const kScrollStyle =
    "QScrollArea{border:none;background:transparent;}"
    "QScrollBar:vertical{width:8px;background:rgba(0, 0, 0, 0.9);margin:0px;border:none;}"
    "QScrollBar::handle:vertical{background:rgba(255, 255, 255, 0.4);border-radius:4px;min-height:40px;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";

}

ConnectPrinterTipsView::ConnectPrinterTipsView(QWidget* parent)
    : QWidget(parent)
{
    // Comes before initUI, which loads its pictures from resource paths.
    ensureMakeDialogsResources();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Without this the corners outside the panel's 8 pixel rounding would be filled with the
    // window background.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    initUI();
}

void ConnectPrinterTipsView::initUI()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ConnectPrinterTipsPanel"));
    panel->setFixedSize(532, 360);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral(
        "QWidget#ConnectPrinterTipsPanel{border-radius: 8px;background: rgba(0, 0, 0, 0.9);}"));
    outer->addWidget(panel);

    auto* column = new QVBoxLayout(panel);
    // No right margin, so that the scroll bar sits at the edge of the panel.
    column->setContentsMargins(16, 16, 0, 16);
    column->setSpacing(0);
    m_title = new QLabel(tr("cut_howtoconnect_title"), panel);
    m_title->setFixedHeight(20);
    m_title->setStyleSheet(QStringLiteral("\n    QLabel {\n        font-size: 14px;\n        font-weight: 500;\n"
                                          "        line-height: 20px;\n        color: #FFFFFF;\n    }"));
    column->addWidget(m_title);
    column->addSpacing(16);

    auto* scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setStyleSheet(QLatin1String(kScrollStyle));
    column->addWidget(scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("CONNECTCOT"));
    // The id selector limits the dark background to this widget; a bare rule would reach the cards
    // and captions too.
    content->setStyleSheet(
        QStringLiteral("\n        #CONNECTCOT {\n            background: rgba(0, 0, 0, 0.9);\n        }\n    "));
    m_cardLayout = new Kalvo::KLFlowLayout(content, 0, 20, 16);
    // Ties the minimum and maximum size of the content to what the layout asks for, so the scroll
    // area knows how far to scroll.
    m_cardLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_cardLayout->addWidget(createGuideCard(tr("cut_howtoconnect_guide1"),
                                            QStringLiteral(":/images/Make_icon/3d_print/connect_to_printer.png")));
    m_cardLayout->addWidget(createGuideCard(tr("cut_howtoconnect_guide2"),
                                            QStringLiteral(":/images/Make_icon/3d_print/connect_to_same_wifi.png")));
    m_cardLayout->addWidget(createGuideCard(tr("cut_howtoconnect_guide3"),
                                            QStringLiteral(":/images/Make_icon/3d_print/connect_by_usb.png")));
    // Set last, with the layout already in place; the scroll area then owns the content and the
    // cards in it.
    scroll->setWidget(content);
}

QFrame* ConnectPrinterTipsView::createGuideCard(const QString& text, const QString& imagePath)
{
    // Has no parent yet; it gets one when the caller adds it to the card layout.
    auto* card = new QFrame;
    card->setStyleSheet(QStringLiteral("\n        QFrame {\n            background-color: transparent;\n        }\n    "));
    // Of the panel's 532 pixels, 16 go to the left margin and 8 to the scroll bar. The remaining
    // 508 hold two cards side by side but not three.
    card->setFixedWidth(240);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* picture = new QLabel(card);
    picture->setFixedSize(150, 150);
    // Fits the picture inside the square without distortion: 300 x 200 becomes 150 x 100 and is
    // centred in the label.
    picture->setPixmap(QPixmap(imagePath).scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture, 0, Qt::AlignCenter);

    auto* caption = new QLabel(text, card);
    caption->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: normal; color: #DEE0E0;"));
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption, 0, Qt::AlignTop | Qt::AlignHCenter);
    return card;
}

bool ConnectPrinterTipsView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QWidget::event(event);
}
