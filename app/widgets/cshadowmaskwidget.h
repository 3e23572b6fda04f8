#pragma once

#include <QWidget>

// A translucent black layer that takes every size the main window announces
// as its fixed size and, when shown, raises the title-bar strip of its window
// (the widget named "titleBar"), when there is one.
class CShadowMaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CShadowMaskWidget(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
