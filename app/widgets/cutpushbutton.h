#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QString>

// A push button that paints itself from its properties. The program uses
// paint type 18, the swatch, whose look is picked by the dynamic property
// "style" ("pen", "brush", "other", "none", "color"); the other paint types
// lay out text, icons and marks. Paint state lives in the dynamic properties
// "hover", "press", "pressType" and "state".
class CutPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(QString pixmapPath READ pixmapPath WRITE setPixmapPath)
    Q_PROPERTY(QString hex READ hex WRITE setHex)
    Q_PROPERTY(QColor lefttopColor READ lefttopColor WRITE setLefttopColor)
    Q_PROPERTY(QColor rightbottomColor READ rightbottomColor WRITE setRightbottomColor)
public:
    explicit CutPushButton(QWidget* parent = nullptr);

    void setButtonType(int type) { m_type = type; }
    int buttonType() const { return m_type; }

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor& color);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    int borderRadius() const { return m_borderRadius; }
    void setBorderRadius(int radius);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    QString pixmapPath() const { return m_pixmapPath; }
    void setPixmapPath(const QString& path);
    QString hex() const { return m_hex; }
    void setHex(const QString& hex);
    QColor lefttopColor() const { return m_lefttopColor; }
    void setLefttopColor(const QColor& color);
    QColor rightbottomColor() const { return m_rightbottomColor; }
    void setRightbottomColor(const QColor& color);

    void setToolTipInfo(const QString& key, const QString& text, const QString& detail);
    // The text given first to setToolTipInfo.
    QString toolTipInfo() const { return m_toolTipKey; }
    void setHoverColor(const QColor& color);
    void setCheckedColor(const QColor& color);
    void setSecondPixmapPath(const QString& path);
    void setDisabledPixmapPath(const QString& path);
    void setRightPixmapPath(const QString& path);
    void setSecondText(const QString& text);
    void setLeftMargin(int margin);
    // Horizontal "left", "center" or "right" with vertical "top", "center" or
    // "bottom"; any other pair centres.
    void setTextAlignment(const QString& horizontal, const QString& vertical);
    Qt::Alignment textAlignment() const { return m_alignment; }

signals:
    void buttonPressed();
    void hover(bool state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintSwatch(QPainter& painter);
    void showToolTipNow(bool immediate);

    QColor m_backColor = QColor(255, 255, 255, 0);
    QColor m_borderColor = QColor(255, 255, 255, 0);
    QColor m_fontColor = QColor(0x24, 0x24, 0x21);
    int m_borderWidth = 0;
    int m_borderRadius = 0;
    int m_fontSize = 16;
    QString m_pixmapPath;
    QString m_hex;
    QColor m_lefttopColor = QColor(0xFF, 0xCB, 0xC2);
    QColor m_rightbottomColor = QColor(0xCD, 0xCB, 0xC2);
    int m_type = 0;
    QColor m_hoverColor = QColor(255, 255, 255, 0);
    QColor m_checkedColor = QColor(255, 255, 255, 0);
    QPixmap m_pixmap;
    QPixmap m_secondPixmap;
    QPixmap m_disabledPixmap;
    QPixmap m_rightPixmap;
    QString m_glyph;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QString m_secondText;
    int m_leftMargin = 20;
    QString m_toolTipKey;
    QString m_toolTipText;
    QString m_toolTipDetail;
};
