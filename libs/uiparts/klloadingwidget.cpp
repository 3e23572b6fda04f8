#include "klloadingwidget.h"

#include "ui_klloadingwidget.h"

#include <QMovie>

namespace Kalvo {

KLLoadingWidget::KLLoadingWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KLLoadingWidget)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    m_movie = new QMovie(QStringLiteral(":/images/common/loading.gif"), QByteArray(), this);
    m_movie->setScaledSize(ui->labLoading->size());
    m_movie->start();
    ui->labLoading->setMovie(m_movie);
}

KLLoadingWidget::~KLLoadingWidget()
{
    delete ui;
}

void KLLoadingWidget::setPromptText(const QString& text)
{
    ui->labPrompt->setText(text);
}

}
