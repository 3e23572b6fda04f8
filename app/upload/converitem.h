#pragma once

#include "imagedata.h"
#include <QPixmap>
#include <QPushButton>

class QLabel;

// A choice card of the conversion page: the layer card previews the image
// converted into nine colours, the flat card shows the image itself.
class ConverItem : public QPushButton
{
    Q_OBJECT
public:
    ConverItem(QWidget* parent, int type);

    int type() const { return m_type; }
    // Starts the waiting animation and the card's preview.
    void setImageData(const IMAGE_DATA& data);
    void updatePreview();
    // Flat card: writes the record's SVG text to its svgPath first.
    IMAGE_DATA getImageData();
    void setConvertResult(const QList<IMAGE_DATA>& list);
    void setPreviewPixmap(const QPixmap& pixmap);
    QPixmap previewPixmap() const { return m_preview; }
    QLabel* imageLabel() const { return m_pImageLabel; }

signals:
    void sig_imageConverToSVG(QString imagePath, int count, bool isSelectSingle = false);
    void sig_converSuccess();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPreview();

    int m_type;
    QLabel* m_pImageLabel;
    IMAGE_DATA m_data;
    QPixmap m_preview;
};
