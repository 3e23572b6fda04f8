#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

// A measuring scale along one edge of the canvas view: ticks and numbers in
// millimetres or inches, a band over a fixed range (the safe area) and a
// highlight over a second range (the selected item), clipped to the first.
class CanvasRuler : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(double pxPerMm READ pxPerMm WRITE setPxPerMm NOTIFY pxPerMmChanged)
    Q_PROPERTY(int unitMode READ unitMode WRITE setUnitMode NOTIFY unitModeChanged)
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(double fixedRangeMin READ fixedRangeMin WRITE setFixedRangeMin NOTIFY fixedRangeChanged)
    Q_PROPERTY(double fixedRangeMax READ fixedRangeMax WRITE setFixedRangeMax NOTIFY fixedRangeChanged)
    Q_PROPERTY(QColor fixedRangeColor READ fixedRangeColor WRITE setFixedRangeColor NOTIFY fixedRangeChanged)
    Q_PROPERTY(double highlightPos READ highlightPos WRITE setHighlightPos NOTIFY highlightChanged)
    Q_PROPERTY(double highlightSize READ highlightSize WRITE setHighlightSize NOTIFY highlightChanged)
    Q_PROPERTY(bool highlightVisible READ highlightVisible WRITE setHighlightVisible NOTIFY highlightChanged)
public:
    explicit CanvasRuler(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    double pxPerMm() const { return m_pxPerMm; }
    void setPxPerMm(double pxPerMm);
    int unitMode() const { return m_unitMode; }
    void setUnitMode(int unitMode);
    double offset() const { return m_offset; }
    void setOffset(double offset);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor& color);
    double fixedRangeMin() const { return m_fixedRangeMin; }
    void setFixedRangeMin(double value);
    double fixedRangeMax() const { return m_fixedRangeMax; }
    void setFixedRangeMax(double value);
    QColor fixedRangeColor() const { return m_fixedRangeColor; }
    void setFixedRangeColor(const QColor& color);
    double highlightPos() const { return m_highlightPos; }
    void setHighlightPos(double value);
    double highlightSize() const { return m_highlightSize; }
    void setHighlightSize(double value);
    bool highlightVisible() const { return m_highlightVisible; }
    void setHighlightVisible(bool visible);

    // What one paint draws along the ruler, for tests and benchmarks.
    struct Tick
    {
        double pos;      // item pixels along the ruler
        double length;   // pixels across
        QString label;   // empty when the tick carries no number
    };
    struct Layout
    {
        double step = 0;           // units between ticks
        double labelInterval = 0;  // units between numbers
        bool crowded = false;
        QList<Tick> ticks;
        double fixedStart = 0, fixedLength = 0;          // band along the ruler; length 0: none
        double highlightStart = 0, highlightLength = 0;  // likewise
    };
    Layout layout() const;

signals:
    void orientationChanged();
    void pxPerMmChanged();
    void unitModeChanged();
    void offsetChanged();
    void colorChanged();
    void bgColorChanged();
    void fixedRangeChanged();
    void highlightChanged();

private:
    Qt::Orientation m_orientation = Qt::Horizontal;
    double m_pxPerMm = 300.0 / 25.4;
    int m_unitMode = 0;
    double m_offset = 0;
    QColor m_color = QColor(QStringLiteral("#777C8D"));
    QColor m_bgColor = QColor(QStringLiteral("#FFFFFF"));
    QFont m_labelFont;
    QColor m_highlightColor = QColor(QStringLiteral("#30CCD8"));
    double m_fixedRangeMin = 0;
    double m_fixedRangeMax = 94.0;
    QColor m_fixedRangeColor = QColor(QStringLiteral("#30CCD8"));
    double m_highlightPos = 0;
    double m_highlightSize = 0;
    bool m_highlightVisible = false;
};
