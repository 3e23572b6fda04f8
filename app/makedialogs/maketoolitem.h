#pragma once

#include "makerecords.h"

#include <QMap>
#include <QWidget>

class LoadItem;
class QHBoxLayout;
class QPushButton;

// The tool-type menu: a row of tool tiles (pen or blade) and an OK button
// that is enabled once a tile was pressed and then reports the choice.
class MakeToolItem : public QWidget
{
    Q_OBJECT
public:
    explicit MakeToolItem(QWidget* parent = nullptr);

    // Adds the tile of one tool: 0 the pen named by its colour, else the blade.
    void setToolType(int type, const QString& name);

    QPushButton* okButton() const { return m_ok; }
    LoadItem* tile(int type) const { return m_tiles.value(type); }

signals:
    void sig_itemPress(int type, int index, QString name);
    void sig_okClicked();

public slots:
    void slot_itemType(int type, int index, PATH_INFO info);

private:
    QHBoxLayout* m_row = nullptr;
    QPushButton* m_ok = nullptr;
    QMap<int, LoadItem*> m_tiles;
    int m_chosenType = -1;
    int m_chosenIndex = -1;
    PATH_INFO m_chosenPath;
    QString m_toolName;
};
