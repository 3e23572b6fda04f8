#pragma once

#include "svgdocument.h"

#include <QSlider>
#include <QVariantHash>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class KLPushButton;

// The offset panel's setting is the document's offset record.
using OFFSET_INFO = OffsetToolInfo;

// The slider of the offset panel: a teal bar from zero to the value and a
// tick at zero over the plain slider.
class OffestSlider : public QSlider
{
    Q_OBJECT
public:
    OffestSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The contour offset panel, one per process. Every change of distance,
// corners or welding asks for a new preview (sig_sliderReleased); Apply asks
// for the final outlines (sig_applyedClick) and closes the panel shortly
// after; closing asks to drop the preview (sig_closeOffestWidget). Only
// Apply keeps a setting: each showing starts from the last applied one.
class offestoolWidget : public QWidget
{
    Q_OBJECT
public:
    static offestoolWidget* getInstance();
    ~offestoolWidget() override;

    OFFSET_INFO getOffsetInfo() const { return m_info; }
    // "bShowWeld" shows or hides the weld button; other keys are ignored.
    void setOptions(QVariantHash options);

    QLineEdit* distanceEdit() const { return m_distanceEdit; }
    QLabel* unitLabel() const { return m_unitLabel; }
    OffestSlider* slider() const { return m_slider; }
    QButtonGroup* cornerGroup() const { return m_cornerGroup; }
    KLPushButton* weldButton() const { return m_weldBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QPushButton* applyButton() const { return m_applyBtn; }
    QPushButton* minusButton() const { return m_minusBtn; }
    QPushButton* plusButton() const { return m_plusBtn; }
    // What one press of the minus or plus button changes, in shown units.
    static constexpr double kStepShown = 0.1;
    QString activeSliderStyle() const { return m_activeSliderStyle; }
    QString inactiveSliderStyle() const { return m_inactiveSliderStyle; }

signals:
    void sig_sliderReleased();
    void sig_applyedClick();
    void sig_closeOffestWidget();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    offestoolWidget();
    void onSliderValueChanged(int value);
    void onEditingFinished();
    void onCornerClicked(int id);
    void onWeldClicked(bool checked);
    void onApplyClicked();
    void stepDistance(int direction);
    void onFocusChanged(QWidget* old, QWidget* now);
    void showDistance(double shown);
    void setSliderTo(double shown);

    QString m_activeSliderStyle;
    QString m_inactiveSliderStyle;
    QLineEdit* m_distanceEdit = nullptr;
    QLabel* m_unitLabel = nullptr;
    OffestSlider* m_slider = nullptr;
    QButtonGroup* m_cornerGroup = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_applyBtn = nullptr;
    QPushButton* m_minusBtn = nullptr;
    QPushButton* m_plusBtn = nullptr;
    KLPushButton* m_weldBtn = nullptr;
    int m_sliderRange = 2500;
    OFFSET_INFO m_info;
    OFFSET_INFO m_savedInfo;
};
