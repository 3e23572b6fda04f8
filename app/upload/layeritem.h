#pragma once

#include "imagedata.h"
#include <QPushButton>
#include <QTransform>

class QLabel;

// A large tile of the spread-out layers: one layer fitted and centred on a
// checkerboard, with a round number badge.
class LayerItem : public QPushButton
{
    Q_OBJECT
public:
    explicit LayerItem(QWidget* parent = nullptr);

    void setNumber(int number);
    void setImageData(const IMAGE_DATA& data);
    // A record that carries its rendering already, drawn from tile (that
    // rendering fitted into the tile elsewhere): nothing rendered here.
    void setRenderedImageData(const IMAGE_DATA& data, const QImage& tile);
    IMAGE_DATA imageData() const { return m_data; }
    QTransform viewTransform() const { return m_transform; }
    QString numberText() const;

signals:
    void sig_colorData(IMAGE_DATA imageData);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pNumberLabel;
    void fitImage(const QImage& image);

    IMAGE_DATA m_data;
    QImage m_shown;       // what is drawn: the rendering, or its tile
    QTransform m_transform;
    int m_number = 1;
};
