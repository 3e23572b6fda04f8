#include "klpicthumbnail.h"

#include "ui_klpicthumbnail.h"

namespace Kalvo {

namespace {

// The path as a quoted style-sheet string, so that no path can end the url()
// or the rule and add rules of its own.
QString quotedUrl(const QString& path)
{
    QString escaped = path;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.remove(QLatin1Char('\n'));
    escaped.remove(QLatin1Char('\r'));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}

KLPicThumbnail::KLPicThumbnail(QString picturePath, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KLPicThumbnail)
{
    setStyleSheet(QStringLiteral("QWidget#widget{border-image: url(%1);margin:8px;}").arg(quotedUrl(picturePath)));
    ui->setupUi(this);
}

KLPicThumbnail::~KLPicThumbnail()
{
    delete ui;
}

void KLPicThumbnail::setFilePath(QString path)
{
    m_filePath = path;
}

QString KLPicThumbnail::getFilePath() const
{
    return m_filePath;
}

void KLPicThumbnail::on_pushButton_clicked()
{
    emit closeWidget(m_filePath);
}

}
