#pragma once

#include "imagedata.h"
#include <QWidget>

class ConverItem;
class QButtonGroup;
class QFrame;

// The conversion kind chosen on the conversion page.
enum Conver_Type { Conver_Layer = 0, Conver_Flat = 1 };

// The upload wizard's conversion page: colour layers (previewed as a
// nine-colour conversion) or a flat full-colour picture wrapped into SVG.
class ChoseConverPageView : public QWidget
{
    Q_OBJECT
public:
    explicit ChoseConverPageView(QWidget* parent = nullptr);
    ~ChoseConverPageView() override;

    void setImageData(const IMAGE_DATA& data);
    // The checked card's record with the page record's base image.
    IMAGE_DATA currentImageData();
    bool isFlatImageChecked() const;
    bool isLayerConverChecked() const;
    bool isConverted() const { return m_converted; }
    IMAGE_DATA imageData() const { return m_data; }
    ConverItem* layerCard() const { return m_pLayerItem; }
    ConverItem* flatCard() const { return m_pFlatItem; }
    QFrame* cardFrame() const { return m_pCardFrame; }

public slots:
    void slot_next();
    void slot_prev();
    void slot_ConverItemClicked(int id);
    void slot_imageToSVGResult(QList<IMAGE_DATA> imageDataList);
    void slot_updateImageData(IMAGE_DATA imageData);

signals:
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void sig_imageConverToSVG(QString imagePath, int count, bool isSelectSingle = false);
    void sig_uploadSvg(QString name, QString filePath, IMAGE_DATA baseImageData);
    void sig_uploadLocalSvg(IMAGE_DATA baseImageData);
    void sig_converTypeChange(Conver_Type converType);
    void sig_converSuccess();
    void loginFromInvalidLogin();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateCardSizes();
    void onSignedIn();
    void reportClick(bool layer);

    IMAGE_DATA m_data;
    QFrame* m_pCardFrame;
    ConverItem* m_pLayerItem;
    ConverItem* m_pFlatItem;
    QButtonGroup* m_pGroup;
    bool m_converted = false;
    int m_clickedId = 0;
};

Q_DECLARE_METATYPE(Conver_Type)
