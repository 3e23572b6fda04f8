#pragma once

#include "uiparts_global.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Kalvo {

// The kit's short-lived notice window: a white rounded panel with a border in
// the colour of the notice type, the type's icon, a text and an optional
// link; it closes and deletes itself after a given time.
class UIPARTS_EXPORT KLToastEx : public QWidget
{
    Q_OBJECT
public:
    enum ToastType {
        Success = 1,
        Info = 2,
        Warning = 3,
        Error = 4,
    };

    explicit KLToastEx(QWidget* parent = nullptr);
    ~KLToastEx() override;

    // The word-wrap flag changes only together with a new text. The text
    // is shown whole and as it is (plain text): a text that is asked to
    // wrap, or that is wider than the toast may be, wraps at the narrower
    // of its own width and kMaxTextWidth, within the width of the parent's
    // window (of the screen without a parent).
    void setContent(const QString& text, ToastType type, bool wordWrap);
    // The widest the text of a toast is before it wraps.
    static constexpr int kMaxTextWidth = 600;
    // An empty text or URL hides the link. Call it before showWithTimeout.
    void setLink(const QString& text, const QString& url);
    // Shows the toast at its final size and closes it after msec.
    void showWithTimeout(int msec);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void handleLinkClick();

private:
    // The widest the text may be in this toast's window.
    int textRoom() const;
    void fitText(const QString& text, bool wordWrap);

    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QPushButton* m_linkButton = nullptr;
    int m_type = 0;
    QWidget* m_linkArea = nullptr;
    QTimer m_closeTimer;
};

}
