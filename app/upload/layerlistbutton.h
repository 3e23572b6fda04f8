#pragma once

#include "imagedata.h"
#include <QPushButton>

class QHBoxLayout;
class QLabel;

// One variant of a colour-layer conversion: its number and a swatch per
// layer colour.
class LayerListButton : public QPushButton
{
    Q_OBJECT
public:
    explicit LayerListButton(QWidget* parent = nullptr);

    void setNumber(int number);
    int number() const { return m_number; }
    // Adds one swatch per ";"-separated colour of the record.
    void setImageData(const IMAGE_DATA& data);
    IMAGE_DATA imageData() const { return m_data; }

signals:
    void sig_colorData(IMAGE_DATA imageData);

private:
    QLabel* m_pNumberLabel;
    QHBoxLayout* m_pColorLayout;
    IMAGE_DATA m_data;
    int m_number = 9;
};
