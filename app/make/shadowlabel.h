#pragma once

#include <QLabel>

// The floating element panel beside the current element of a mat view. The
// view places and shows it; its buttons are added with the pointer handling.
class ShadowLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget* parent = nullptr);
    // Without moving, the panel keeps only its turn button: 40 x 40.
    void setMoveEnabled(bool on);

signals:
    void sig_rotate();
    void sig_move();
    void sig_hide();
};
