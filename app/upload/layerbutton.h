#pragma once

#include "imagedata.h"
#include <QList>
#include <QPushButton>

class QLabel;

// A small square button of the layer bar: one layer's preview, or an icon
// on the layer's colour.
class LayerButton : public QPushButton
{
    Q_OBJECT
public:
    explicit LayerButton(QWidget* parent = nullptr);

    // Keeps the record with its rendered preview as curImage.
    void setImageData(const IMAGE_DATA& data);
    // A record that carries its rendering already (curImage), shown by the
    // preview given (drawn at the label's size elsewhere): nothing rendered here.
    void setRenderedImageData(const IMAGE_DATA& data, const QImage& preview);
    IMAGE_DATA imageData() const { return m_data; }
    void setImageDataList(const QList<IMAGE_DATA>& list) { m_dataList = list; }
    QList<IMAGE_DATA> imageDataList() const { return m_dataList; }
    void setIcon(const QPixmap& pixmap);

signals:
    void sig_colorData(IMAGE_DATA imageData);

private:
    QLabel* m_pImageLabel;
    IMAGE_DATA m_data;
    QList<IMAGE_DATA> m_dataList;
};
