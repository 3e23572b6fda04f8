#pragma once

#include "frameworkdata.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QComboBox;
class ColorSetWidget;

// The pen popup of the colour swatch: a list of the pen groups with their
// thickness above the colour panel. Each pen or colour the user picks is
// reported with sig_penBrushColor; filling the list and showing the
// selection's pen report nothing. It hides when focus moves outside it.
class View_PenBrushWidget : public QWidget
{
    Q_OBJECT
public:
    explicit View_PenBrushWidget(QWidget* parent = nullptr);
    ~View_PenBrushWidget() override;

    void setBrushList(QList<STRUCT_BRUSH_DATA> list);
    void setCurrentPen(QString penGroupId, QString penColorId, QString penColor, float alpha);

    QComboBox* penStyleBox() const { return m_penStyleBox; }
    ColorSetWidget* colorWidget() const { return m_colorWidget; }

signals:
    void sig_penBrushColor(const QString& key, const QString& color, float width, bool isChange, QString penGroupId,
                           QString penColorId, float alpha = 1.0);
    void sig_menuShow();

public slots:
    void slot_penBrushStyleClicked(int index);
    void slot_colorChanged(QColor color, float alpha = 1.0);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void emitPen(const QString& color, float alpha);
    void onFocusChanged(QWidget* old, QWidget* now);

    ColorSetWidget* m_colorWidget = nullptr;
    QComboBox* m_penStyleBox = nullptr;
    QList<STRUCT_BRUSH_DATA> m_brushData;
};
