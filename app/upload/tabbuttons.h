#pragma once

#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

class QFrame;
class QPushButton;

// A segmented tab strip: one text button per tab, the selected one drawn as
// a white pill on the grey strip.
class TabButtons : public QWidget
{
    Q_OBJECT
public:
    TabButtons(QWidget* parent, const QStringList& texts);

    // Selects the tab and emits clicked; an index outside the tabs does nothing.
    void setCurrentIndex(int index);
    QList<QPushButton*> buttons() const { return m_buttons; }
    QFrame* tabFrame(int index) const;

signals:
    void clicked(int index);

private:
    void select(QPushButton* selected);

    QList<QPushButton*> m_buttons;
    QMap<QPushButton*, QFrame*> m_frames;
};
