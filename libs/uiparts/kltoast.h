#pragma once

#include "kltoastex.h"
#include "uiparts_global.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Kalvo {

// A rounded, semi-transparent text panel with an optional picture, check
// button and close button, painted inside its parent; and the static
// functions through which the program shows its notices.
class UIPARTS_EXPORT KLToast : public QWidget
{
    Q_OBJECT
public:
    // A bare panel without children; the setters that act on children do nothing.
    explicit KLToast(QWidget* parent = nullptr);
    KLToast(const QString& text, QWidget* parent, int fontPixelSize, bool hasCloseButton, bool checkVisible,
            const QString& extra);
    ~KLToast() override;

    void setBackgroundColor(const QColor& color);
    // The system font at DpiUtil::Scaled(size) points.
    void setContentFontSize(int size);
    void setContentTextColor(int r, int g, int b);
    void setContentText(const QString& text);
    void setOkText(const QString& text);
    void setPixmap(const QPixmap& pixmap);

    // A text panel centred on the parent (or the screen), or with its top
    // edge centred at pos; closed and deleted after msec.
    static void showToast(const QString& text, QWidget* parent, int fontPixelSize, int msec, const QPixmap& pixmap,
                          bool hasCloseButton, bool checkVisible, const QPoint& pos, const QString& extra);
    // A type toast centred 90 pixels below the parent's top; nothing without a parent.
    static void showToastEx(const QString& text, KLToastEx::ToastType type, QWidget* parent, bool wordWrap,
                            int msec);
    // A type toast centred 20 pixels below a global point.
    static void showToastEx2(const QString& text, KLToastEx::ToastType type, QPoint pos, QWidget* parent,
                             bool wordWrap, int msec);
    // A type toast 102 pixels below the widget's top; nothing without a widget.
    static void showToastInCurWidget(const QString& text, KLToastEx::ToastType type, QWidget* widget, bool wordWrap,
                                     int msec);

signals:
    void closeBtnClicked();
    void okBtnClicked();
    void cancelBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initBase();
    // A text wider than the window allows wraps to fit within it.
    void fitContent(int windowWidth);

    QHBoxLayout* m_rowLayout = nullptr;
    QLabel* m_pictureLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_checkButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QString m_extra;
    QPixmap m_pixmap;
    QString m_text;
    int m_fontPixelSize = 14;
    bool m_hasCloseButton = false;
    bool m_checkVisible = false;
    QColor m_backgroundColor = QColor(255, 255, 255, 204);
};

}
