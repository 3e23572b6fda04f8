#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

class ColorHueBar;
class ColorSVCanvas;
class CutPushButton;
class KLPushButton;
class QButtonGroup;
class QGridLayout;
class QLabel;

// The colour value panel: 28 preset swatches, the saturation/value square,
// the hue bar and a row with a preview chip and a hex field. setColor shows a
// colour without reporting; every colour the user commits is reported once
// with sig_colorChanged (drags report only at the release).
class ColorSetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSetWidget(QWidget* parent = nullptr);

    // Layout numbers; they count only before initUI.
    void setSwatchSize(int width, int height);
    void setCanvasHeight(int height);
    void setHueBarHeight(int height);
    void setSwatchSpacing(int spacing);
    // Builds the panel; a second call does nothing.
    void initUI();

    void setEditFont(const QFont& font);
    void setAlphaEditVisible(bool visible);
    void setColor(const QColor& color, float alpha);

    QColor color() const { return m_color; }
    float alpha() const { return m_alpha; }
    ColorSVCanvas* canvas() const { return m_canvas; }
    ColorHueBar* hueBar() const { return m_hueBar; }
    QLabel* preview() const { return m_preview; }
    KLPushButton* hexEdit() const { return m_hexEdit; }
    KLPushButton* alphaEdit() const { return m_alphaEdit; }
    QList<CutPushButton*> swatches() const { return m_swatches; }

    // The preset palette, in grid order (lower-case #rrggbb names).
    static QStringList presetColors();

signals:
    void sig_colorChanged(const QColor& color, float alpha = 1.0);

public slots:
    void slot_colorDisplay(const QColor& color, bool update);
    void slot_colorEdit(const QString& text);

private:
    void onSwatchPressed(CutPushButton* swatch);
    void onAlphaEdited(const QString& text);
    void showHex(const QColor& color);
    void showPreview(const QColor& color);
    float alphaFromText() const;

    ColorSVCanvas* m_canvas = nullptr;
    ColorHueBar* m_hueBar = nullptr;
    QGridLayout* m_swatchGrid = nullptr;
    QLabel* m_preview = nullptr;
    KLPushButton* m_hexEdit = nullptr;
    KLPushButton* m_alphaEdit = nullptr;
    QButtonGroup* m_group = nullptr;
    QList<CutPushButton*> m_swatches;
    QColor m_color;
    float m_alpha = 1.0f;
    QSize m_swatchSize = QSize(20, 20);
    int m_canvasHeight = 117;
    int m_hueBarHeight = 16;
    int m_swatchSpacing = 10;
    // Set while the panel writes its own controls, so their signals are not
    // taken for user input.
    bool m_writing = false;
};
