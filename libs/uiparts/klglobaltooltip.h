#pragma once

#include <QWidget>

namespace Ui {
class KLGlobalToolTip;
}

// The small window that stands in for Qt's own tooltip popup: a short text on
// a white rounded card with a soft shadow, above other windows, never taking
// the focus. Deleted on close. Internal to the kit; KLAppGlobalEventFilter
// makes, fills, places and shows it.
class KLGlobalToolTip : public QWidget
{
    Q_OBJECT
public:
    explicit KLGlobalToolTip(QWidget* parent);
    ~KLGlobalToolTip() override;

    // Sets the text and fits the window to it.
    void setTipText(const QString& text);
    QString tipText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::KLGlobalToolTip* ui;
};
