#pragma once

#include <QFrame>
#include <QList>
#include <QMetaType>

class QLabel;
class QLineEdit;
class QPushButton;
class UploadSlider;
class UploadStyleButton;

// The edit tool; -1 (no tool) is used beside these by the page and canvas.
enum Manual_Type {
    Manual_Auto = 0,
    Manual_Pick = 1,
    Manual_Erase = 2,
    Manual_Restore = 3,
    Manual_FreeCrop = 4,
    Manual_Crop1x1 = 5,
    Manual_Crop2x3 = 6,
    Manual_Crop3x2 = 7,
    Manual_Crop3x4 = 8,
    Manual_Crop4x3 = 9,
};
Q_DECLARE_METATYPE(Manual_Type)

// Declared for sig_itemClicked only; no value is used.
enum Image_Opt_Type {
    Image_Opt_None = 0,
};
Q_DECLARE_METATYPE(Image_Opt_Type)

// The edit page's tool strip: cut-out tools, crop tools, the hint line, the
// brush width row and the accept/reject pair of a pending crop. It holds no
// image state; it reports the choices by signals.
class ClipItem : public QFrame
{
    Q_OBJECT
public:
    explicit ClipItem(QWidget* parent = nullptr, int kind = 0);
    ~ClipItem() override;

    void clearToolSelection();
    void setAutoRestoreState(bool restore);
    bool autoRestoreState() const;
    void resetAutoRestoreState();
    void resetTools();
    void setRestoreEnabled(bool enabled);
    int brushWidth() const;
    void setBrushWidth(int width);

    const QList<UploadStyleButton*>& buttons() const { return m_btnList; }
    QLabel* hintLabel() const { return m_pHintLabel; }
    QLabel* sizeLabel() const { return m_pSizeLabel; }
    UploadSlider* widthSlider() const { return m_pWidthSlider; }
    QLineEdit* widthEdit() const { return m_pWidthEdit; }
    QPushButton* acceptCropButton() const { return m_pAcceptCropBtn; }
    QPushButton* rejectCropButton() const { return m_pRejectCropBtn; }

signals:
    void sig_itemClicked(Image_Opt_Type type);
    void sig_optType(Manual_Type type);
    void sig_autoCutOut(bool state);
    void sig_acceptCrop();
    void sig_rejectCrop();
    void sig_valueChange(float value);
    void sig_saveOpt();

public slots:
    void slot_btnTextChange(bool statue);
    void slot_OptBtnClicked();
    void slot_widthValueChanged(float value);

private:
    void initUI();
    void relabelAuto();
    void onWidthEdited();

    int m_kind;
    QList<UploadStyleButton*> m_btnList;
    bool m_bRestore = false;
    QLabel* m_pHintLabel = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    UploadSlider* m_pWidthSlider = nullptr;
    QLineEdit* m_pWidthEdit = nullptr;
    QPushButton* m_pAcceptCropBtn = nullptr;
    QPushButton* m_pRejectCropBtn = nullptr;
};
