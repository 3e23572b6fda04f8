#pragma once

#include <QComboBox>

// A result chooser of the calibration wizard: a combo box the mouse wheel
// never changes (the wheel goes on to the widgets behind it).
class ResultComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ResultComboBox(QWidget* parent = nullptr);
    ~ResultComboBox() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
