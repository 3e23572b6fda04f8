#pragma once

#include "uiparts_global.h"

#include <QFrame>
#include <QPixmap>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Kalvo {

// A message box drawn inside a window: a frame the caller stretches over the
// window as a dark mask, with a white panel centred on it holding a title, an
// optional picture or animation, a text and up to two buttons, and a close
// button. Not modal; the buttons report by signals and the close button
// closes (and deletes) the box.
class UIPARTS_EXPORT KLMessageBox : public QFrame
{
    Q_OBJECT
public:
    explicit KLMessageBox(QWidget* parent = nullptr);
    ~KLMessageBox() override;

    void setTitleText(const QString& text, Qt::Alignment alignment);
    void setContentText(const QString& text);
    // A button shows once it has a text.
    void setCancelText(const QString& text);
    void setEnterText(const QString& text);
    // The panel's width and minimum height.
    void setMessageSize(int width, int minimumHeight);
    void setPixmap(QPixmap pixmap);
    void setMovie(const QString& path);
    void setCloseEnable(bool enable);
    void setMainContentsMargins(int left, int top, int right, int bottom);
    // Fixes the panel's height to its content; never lower than before.
    void adjustSize();

signals:
    void sig_ok();
    void sig_cancel();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placePanel();

    QVBoxLayout* m_panelLayout = nullptr;
    QVBoxLayout* m_titleBlock = nullptr;
    QFrame* m_panel = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_pictureLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_enterButton = nullptr;
};

}
