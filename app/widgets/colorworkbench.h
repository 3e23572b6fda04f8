#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class ColorSetWidget;
class CutPushButton;
namespace Kalvo {
class KLFlowLayout;
}
class QAbstractButton;
class QButtonGroup;

// The colour popup of an option: a floating card with a title, a row of the
// colours in use and the colour value panel. It reports the chosen colour
// with sig_colorChanged and hides as soon as focus moves to a widget outside
// it.
class ColorWorkbench : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWorkbench(QWidget* parent = nullptr);
    ~ColorWorkbench() override;

    void setColor(const QColor& color, float alpha);
    // Rebuilds the row: one swatch per colour, the first one checked.
    void setColors(const QList<QColor>& colors);

    ColorSetWidget* panel() const { return m_panel; }
    QList<CutPushButton*> rowSwatches() const { return m_rowSwatches; }

signals:
    void sig_colorChanged(const QColor& color, float alpha = 1.0);
    void sig_menuShow();

public slots:
    void slot_activeButtonClicked(QAbstractButton* pb);
    void slot_colorChanged(const QColor& color, float alpha = 1.0);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CutPushButton* newSwatch();
    void clearRow();
    void onFocusChanged(QWidget* old, QWidget* now);

    ColorSetWidget* m_panel = nullptr;
    Kalvo::KLFlowLayout* m_swatchRow = nullptr;
    QList<QColor> m_colors;
    QList<CutPushButton*> m_rowSwatches;
    QButtonGroup* m_group = nullptr;
    QMetaObject::Connection m_focusWatch;
};
