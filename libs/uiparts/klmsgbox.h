#pragma once

#include "klmsgboxframe.h"
#include "uiparts_global.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace Kalvo {

// An application-modal message dialog: a white panel with 26-pixel corners
// and a soft shadow, a bold title at the left, a close button, a wrapped text
// and three buttons.
class UIPARTS_EXPORT KLMsgBox : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable NOTIFY movableChanged)

public:
    explicit KLMsgBox(QWidget* parent = nullptr);
    ~KLMsgBox() override;

    // Runs the dialog: 1 after the close or completed button, 0 after cancel.
    int showWindow(QString title, QString content, bool movable);
    void setCloseTooltip(QString text);
    void setButtonText(QString cancelText, QString completedText, QString confirmText);

signals:
    void movableChanged(bool movable);

protected:
    bool isMovable() const;
    void setMovable(bool movable);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MsgBoxFrame::Drag m_drag;
    bool m_movable = false;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_contentLabel;
    QPointer<QPushButton> m_cancelButton;
    QPointer<QPushButton> m_completedButton;
    QPointer<QPushButton> m_confirmButton;
    QPointer<QPushButton> m_closeButton;
    int m_shadowMargin = MsgBoxFrame::kShadowMargin;
    int m_panelWidth = MsgBoxFrame::kPanelWidth;
};

}
