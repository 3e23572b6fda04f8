#pragma once

#include "makerecords.h"

#include <QFrame>

class QLabel;

// One tile of the tool-type menu: a tool picture over its name. A press
// reports the tile and marks its picture selected.
class LoadItem : public QFrame
{
    Q_OBJECT
public:
    explicit LoadItem(QWidget* parent = nullptr);

    void setImage(const QPixmap& pixmap);
    void setName(const QString& text);
    void setType(int type) { m_type = type; }
    void setIndex(int index) { m_index = index; }
    void setSelected(bool selected);

    int type() const { return m_type; }
    int index() const { return m_index; }
    bool isSelected() const { return m_selected; }
    QLabel* pictureLabel() const { return m_picture; }
    QLabel* nameLabel() const { return m_name; }

signals:
    void sig_itemPress(int type, int index, PATH_INFO info);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_picture = nullptr;
    QLabel* m_name = nullptr;
    int m_type = -1;       // 0 pen, 1 blade
    int m_index = -1;      // position within its type
    PATH_INFO m_pathInfo;  // carried by the press; nothing sets it yet
    bool m_selected = false;
};
