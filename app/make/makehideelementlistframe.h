#pragma once

#include "makerecords.h"

#include <QFrame>
#include <QHash>
#include <QList>

class QPushButton;
namespace Kalvo {
class KLFlowLayout;
}

// The floating list of a mat's hidden elements: one checkable preview per
// element, newest first; Unhide removes the checked rows and reports their
// element indexes. It hides itself when the focus moves outside it.
class MakeHideElementListFrame : public QFrame
{
    Q_OBJECT
public:
    explicit MakeHideElementListFrame(QWidget* parent = nullptr);
    ~MakeHideElementListFrame() override;

    void setElementList(QList<ELEMENT_INFO> list);
    void addElementItem(ELEMENT_INFO info);
    void removeElementItem(ELEMENT_INFO info);
    void clearList();
    QHash<int, ELEMENT_INFO> getItemMap() const { return m_itemMap; }

    QPushButton* unhideButton() const { return m_pUnhidePb; }
    QPushButton* closeButton() const { return m_pClosePb; }
    // The rows in the order they were added.
    QList<QPushButton*> itemButtons() const { return m_itemButtons; }
    Kalvo::KLFlowLayout* flowLayout() const { return m_pFlowLayout; }

    // The 140 x 140 preview of an element as its row shows it.
    static QPixmap previewPixmap(ELEMENT_INFO info);

signals:
    void sig_updateSize(bool state);
    void sig_showElement(QList<int> indexList);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSize();
    bool isChildWidget(QWidget* widget) const;
    void onItemClicked();
    void onUnhide();
    void takeButton(QPushButton* button);

    Kalvo::KLFlowLayout* m_pFlowLayout = nullptr;
    QPushButton* m_pUnhidePb = nullptr;
    QPushButton* m_pClosePb = nullptr;
    QList<QPushButton*> m_itemButtons;
    QHash<int, ELEMENT_INFO> m_itemMap;
};
