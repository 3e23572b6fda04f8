#pragma once

#include "klmsgboxframe.h"
#include "uiparts_global.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QResizeEvent;

namespace Kalvo {

// An application-modal message dialog: a white panel with 26-pixel corners, a
// centred bold title, a close button, a text and two buttons; while shown it
// can lay a dark translucent mask over its parent window.
class UIPARTS_EXPORT KLMaskMsgBox : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool showMask READ isShowMask WRITE setShowMask NOTIFY showMaskChanged)
    Q_PROPERTY(bool maskClosable READ isMaskClosable WRITE setMaskClosable NOTIFY maskClosableChanged)
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable NOTIFY movableChanged)

public:
    explicit KLMaskMsgBox(QWidget* parent = nullptr);
    ~KLMaskMsgBox() override;

    // Runs the dialog: 1 after the close or completed button, 0 after cancel.
    int showWindow(QString title, QString content, bool movable);
    void setCloseTooltip(QString text);
    void setButtonText(QString cancelText, QString completedText);
    // Gives an existing mask the parent's whole rectangle.
    void updateMaskSize(QResizeEvent* event);

signals:
    void showMaskChanged(bool showMask);
    void maskClosableChanged(bool maskClosable);
    void movableChanged(bool movable);

protected:
    bool isShowMask() const;
    void setShowMask(bool showMask);
    bool isMaskClosable() const;
    void setMaskClosable(bool closable);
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
    QPointer<QWidget> m_mask;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_contentLabel;
    QPointer<QPushButton> m_cancelButton;
    QPointer<QPushButton> m_completedButton;
    QPointer<QPushButton> m_closeButton;
    bool m_showMask = true;
    bool m_maskClosable = false;
    int m_shadowMargin = MsgBoxFrame::kShadowMargin;
    int m_panelWidth = MsgBoxFrame::kPanelWidth;
};

}
