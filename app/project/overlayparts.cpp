#include "overlayparts.h"

#include <QLabel>
#include <QMovie>

QLabel* makeOverlayAnimation(QWidget* parent, const QString& gif, int side)
{
    auto* animation = new QLabel(parent);
    animation->setFixedSize(side, side);
    animation->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;border-radius:16px;}"));
    auto* movie = new QMovie(gif, QByteArray(), animation);
    movie->setScaledSize(animation->size());
    movie->setSpeed(500);
    animation->setMovie(movie);
    movie->start();
    return animation;
}

QLabel* makeOverlayText(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;color:#FFFFFF;}"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
