#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

// The saturation/value square for one hue: saturation grows to the right,
// value upward. Its colour is always derived from the hue and the cursor.
// Pointer moves report a preview (update false), the release reports once
// with update true; setSV and setHue report with the flag given.
class ColorSVCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSVCanvas(QWidget* parent = nullptr);

    // False, changing nothing, for a hue outside 0..359.
    bool setHue(int hue, bool update);
    int hue() const { return m_hue; }
    // False, changing nothing, outside 0..255 x 0..255.
    bool setSV(int saturation, int value);
    bool setSV(const QPoint& sv);
    QColor currentColor() const;
    QRect contentRect() const;
    QPoint cursorPos() const { return m_cursor; }

    QPoint posToSV(const QPoint& pos) const;
    QPoint svToPos(int saturation, int value) const;

signals:
    void sig_colorChanged(const QColor& color, bool update = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_margin = 5;
    int m_ringRadius = 6;
    int m_saturationMax = 255;
    int m_valueMax = 255;
    int m_hue = 0;
    QPoint m_cursor = QPoint(-1, -1);
};
