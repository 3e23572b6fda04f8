#pragma once

#include <QFrame>

class OptButton;

// The floating element panel beside the current element of a mat view: a
// round rotate button above a frame with the hide and move buttons.
class ShadowLabel : public QFrame
{
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget* parent = nullptr);
    // Off hides the hide/move frame and keeps only the rotate button (40 x 40);
    // on changes nothing.
    void setMoveEnabled(bool on);

    OptButton* rotateButton() const { return m_pRotateButton; }
    OptButton* hideButton() const { return m_pHideButton; }
    OptButton* moveButton() const { return m_pMoveButton; }
    QFrame* hideMoveFrame() const { return m_pHideMoveFrame; }

signals:
    void sig_rotate();
    void sig_hide();
    void sig_move();

private:
    OptButton* makeButton(const char* tip, const QString& normal, const QString& hover);

    QFrame* m_pHideMoveFrame = nullptr;
    OptButton* m_pRotateButton = nullptr;
    OptButton* m_pHideButton = nullptr;
    OptButton* m_pMoveButton = nullptr;
};
