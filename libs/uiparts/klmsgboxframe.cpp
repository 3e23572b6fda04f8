#include "klmsgboxframe.h"

#include "klbuttonlevelstylesheet.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace Kalvo {

namespace MsgBoxFrame {

namespace {

QString translated(const QDialog* dialog, const char* key)
{
    return QCoreApplication::translate(dialog->metaObject()->className(), key);
}

}

QString styleSheet()
{
    return kButtonLevelStyleSheet + QStringLiteral("QDialog{background:#FFFFFF;}");
}

QLabel* makeTitle(QDialog* dialog)
{
    auto* label = new QLabel(dialog);
    label->setStyleSheet(QStringLiteral("font-size:16px; font-weight:bold; color:#3D3D3D;"));
    return label;
}

QLabel* makeContent(QDialog* dialog)
{
    auto* label = new QLabel(dialog);
    label->setStyleSheet(QStringLiteral("font-size:14px;color:#3D3D3D;"));
    return label;
}

QPushButton* makeCloseButton(QDialog* dialog)
{
    auto* button = new QPushButton(dialog);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(20, 20);
    button->setToolTip(translated(dialog, "Close"));
    button->setStyleSheet(QStringLiteral(
        "QPushButton {border-image: url(:/images/close_normal.png); background: none;}"
        "QPushButton:hover {border-image: url(:/images/close_hover.png);}"
        "QPushButton:pressed {border-image: url(:/images/close_pressed.png);}"
        "QPushButton:disabled {border-image: url(:/images/close_disabled.png);}"));
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

QPushButton* makeButton(QDialog* dialog, const char* key, const char* objectName)
{
    auto* button = new QPushButton(translated(dialog, key), dialog);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPushButton* makeCancelButton(QDialog* dialog, const char* objectName)
{
    QPushButton* button = makeButton(dialog, "cut_Cancel", objectName);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}

QPushButton* makeCompletedButton(QDialog* dialog, const char* objectName)
{
    QPushButton* button = makeButton(dialog, "cut_Completed", objectName);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

void setTexts(QLabel* title, QLabel* content, const QString& titleText, const QString& contentText)
{
    if (title)
        title->setText(titleText);
    if (content)
        content->setText(contentText);
}

void paintPanel(QWidget* dialog, bool shadow)
{
    const int m = kShadowMargin;
    QPainter painter(dialog);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect r = dialog->rect().adjusted(m, m, -m, -m);
    if (shadow) {
        painter.setBrush(QColor(0, 0, 0, 25));
        for (int i = 0; i < m; ++i) {
            painter.setOpacity(m * 0.01 * (m - i));
            painter.drawRoundedRect(r.adjusted(-i, -i, i, i), 26 + i, 26 + i, Qt::AbsoluteSize);
        }
    }
    painter.setOpacity(1.0);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(r, 26, 26, Qt::AbsoluteSize);
}

void Drag::press(QWidget* dialog, QMouseEvent* event, bool movable)
{
    if (event->button() == Qt::LeftButton && movable) {
        dragging = true;
        offset = event->globalPos() - dialog->frameGeometry().topLeft();
    }
}

void Drag::move(QWidget* dialog, QMouseEvent* event) const
{
    if (dragging)
        dialog->move(event->globalPos() - offset);
}

void Drag::release(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
}

}

}
