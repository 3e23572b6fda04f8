#pragma once

#include "uiparts_global.h"

#include <QWidget>

namespace Ui {
class KLPicThumbnail;
}

namespace Kalvo {

// A picture thumbnail with a small close button at its top right; the button
// reports the stored file path, and the owner removes the thumbnail.
class UIPARTS_EXPORT KLPicThumbnail : public QWidget
{
    Q_OBJECT
public:
    KLPicThumbnail(QString picturePath, QWidget* parent);
    ~KLPicThumbnail() override;

    void setFilePath(QString path);
    QString getFilePath() const;

signals:
    void closeWidget(QString objName);

private slots:
    void on_pushButton_clicked();

private:
    Ui::KLPicThumbnail* ui;
    QString m_filePath;
};

}
