#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class ColorSetWidget;
class CutPushButton;
class QAbstractButton;
class QButtonGroup;
class QPushButton;
namespace Kalvo {
class KLFlowLayout;
}

// Chooser of a new mat's colour: one swatch per mat colour in use, a colour
// panel for any other colour, Cancel and New. New reports the selected
// swatch's colour; nothing happens while none is selected.
class MoveNewPlateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MoveNewPlateWidget(QWidget* parent = nullptr);

    void initUi(const QList<QColor>& colors, const QColor& current);

    ColorSetWidget* colorPanel() const { return m_colorPanel; }
    QList<CutPushButton*> swatches() const { return m_swatches; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* newButton() const { return m_new; }
    Kalvo::KLFlowLayout* swatchLayout() const { return m_swatchLayout; }

signals:
    void sig_colorChanged(QString color, float alpha = 1.0);
    void sig_cancel();

public slots:
    void slot_colorChanged(const QColor& color, float alpha = 1.0);
    void slot_activeButtonClicked(QAbstractButton* pb);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildSwatches();
    CutPushButton* addSwatch(const QColor& color, const QVariant& alpha);
    void onNew();
    void onCancel();

    ColorSetWidget* m_colorPanel = nullptr;
    Kalvo::KLFlowLayout* m_swatchLayout = nullptr;
    QButtonGroup* m_group = nullptr;
    QList<QColor> m_colors;
    QList<CutPushButton*> m_swatches;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_new = nullptr;
};
