#pragma once

#include <QWidget>

// A translucent black layer that takes every size the main window announces
// as its fixed size and, when shown, raises the main window's title-bar
// widget, when there is one.
class CShadowMaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CShadowMaskWidget(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
