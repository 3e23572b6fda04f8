#pragma once

#include "imagedata.h"
#include <QWidget>

class QLineEdit;
class UploadCanvasView;

// A wizard page that names a converted image before its upload: a name
// field of at most 50 characters above a read-only preview.
class UploadSavePageView : public QWidget
{
    Q_OBJECT
public:
    explicit UploadSavePageView(QWidget* parent = nullptr);

    void setSvgFilePath(const QString& path);
    void setImageData(IMAGE_DATA data);
    void resetPage();
    bool isSvgSource() const { return m_imageData.isSvg; }
    QLineEdit* nameEdit() const { return m_pNameEdit; }

public slots:
    void slot_prev();
    void slot_uploadSvgData();

signals:
    void sig_canUploadChanged(bool state);
    void sig_uploadSvg(QString name, QString filePath);
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void loginFromInvalidLogin();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initUI();

    QString m_svgFilePath;
    IMAGE_DATA m_imageData;
    QLineEdit* m_pNameEdit = nullptr;
    UploadCanvasView* m_pCanvasView = nullptr;
};
