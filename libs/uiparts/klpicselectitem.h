#pragma once

#include "uiparts_global.h"

#include <QWidget>

namespace Kalvo {

// A selectable picture tile with rounded corners; a click selects it and
// reports it, so the owner can keep one tile of a set selected.
class UIPARTS_EXPORT KLPicSelectItem : public QWidget
{
    Q_OBJECT
public:
    explicit KLPicSelectItem(QWidget* parent = nullptr);
    ~KLPicSelectItem() override;

    // No signal.
    void setItemChecked(bool checked);
    bool itemIsChecked() const;
    void setPicPath(QString path);
    QString getPicPath() const;

signals:
    void changeItemCheckStatus(KLPicSelectItem* item, bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_markPath;
    bool m_checked = false;
    QString m_picPath;
};

}
