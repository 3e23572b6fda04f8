#include "klglobaltooltip.h"

#include "ui_klglobaltooltip.h"

#include <QGraphicsDropShadowEffect>

KLGlobalToolTip::KLGlobalToolTip(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KLGlobalToolTip)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto* shadow = new QGraphicsDropShadowEffect(ui->labContent);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    shadow->setColor(QColor(0, 0, 0, 26));
    ui->labContent->setGraphicsEffect(shadow);
}

KLGlobalToolTip::~KLGlobalToolTip()
{
    delete ui;
}

void KLGlobalToolTip::setTipText(const QString& text)
{
    ui->labContent->setText(text);
    adjustSize();
}

QString KLGlobalToolTip::tipText() const
{
    return ui->labContent->text();
}

void KLGlobalToolTip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
