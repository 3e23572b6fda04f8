/*
 * Stacks an animation label and a text label in a white box and centres that box in the frame. The
 * constructor starts the movie at once, while the text stays hidden until setText gives it
 * something to show. The frame takes its size from the global resize signal, so until the first
 * one arrives its creator has to size it.
 */
#include "cutloadwidget.h"

#include "makedialogsresources.h"

#include "cglobalnotifycenter.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

CutLoadWidget::CutLoadWidget(QWidget* parent)
    : QFrame(parent)
{
    ensureMakeDialogsResources();
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new QFrame(this);
    m_content->setStyleSheet(
        QStringLiteral("QFrame{background-color: #FFFFFF;border:none;border-radius:16px; padding:0px 12px}"));
    m_content->setMinimumSize(160, 160);
    m_content->setMaximumWidth(240);
    layout->addWidget(m_content, 0, Qt::AlignCenter);

    auto* box = new QVBoxLayout(m_content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_animation = new QLabel(m_content);
    m_animation->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;border-radius:16px;}"));
    m_text = new QLabel(m_content);
    m_text->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;color:#30CCD8;}"));
    QFont font = m_text->font();
    font.setPixelSize(16);
    m_text->setFont(font);
    m_text->setWordWrap(true);
    box->addStretch();
    box->addWidget(m_animation, 0, Qt::AlignCenter);
    box->addWidget(m_text, 0, Qt::AlignCenter);
    box->addStretch();

    m_movie = new QMovie(QStringLiteral(":/images/common/loading.gif"), QByteArray(), this);
    m_movie->setScaledSize(m_animation->size());
    m_movie->start();
    m_animation->setMovie(m_movie);
    m_movie->setScaledSize(QSize(48, 48));
    m_text->hide();

    // With this as the context object, the connection ends when the widget is deleted, so a later
    // resize cannot reach it.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { setFixedSize(size.width(), size.height()); });
}

void CutLoadWidget::setText(const QString& text)
{
    // Showing comes first because a layout skips hidden widgets, and adjustSize would otherwise
    // measure the box without the text.
    m_text->show();
    m_text->setText(text);
    m_content->adjustSize();
}
