#pragma once

#include "makerecords.h"
#include <QFrame>
#include <QMap>

class PlatePushButton;
class QScrollArea;
class QTimer;
namespace Kalvo {
class KLFlowLayout;
}

// The T6 overview of every plate of the job: a wrapping grid of plate cards in
// a vertical scroll area. A click selects a plate, a card dropped on another
// reorders them; the make page owns the plates and acts on both signals.
class GridPreviewPage : public QFrame
{
    Q_OBJECT
public:
    explicit GridPreviewPage(QWidget* parent = nullptr);

    void addPlate(int index, STRUCT_BASE_PLATE_DATA plate, ADAPTER_SIZES_DATA plateSize, STRUCT_PAPER_DATA paper,
                  QMap<int, ELEMENT_INFO> elements, QString plateKind, bool paperMode);
    void setPlateElementData(int index, QMap<int, ELEMENT_INFO> elements);
    void clearPlates();
    void selectPlate(int index);
    void clearSelection();
    void hideOverlays();
    void movePlate(int index, int targetPosition);

    // Read-only state for the make page and the tests.
    QMap<int, PlatePushButton*> plates() const { return m_plateMap; }
    Kalvo::KLFlowLayout* flowLayout() const { return m_pFlowLayout; }
    QScrollArea* scrollArea() const { return m_pScrollArea; }
    QTimer* scrollTimer() const { return m_pScrollTimer; }
    int scrollDirection() const { return m_scrollDirection; }
    int dropPosition() const { return m_dropPosition; }

signals:
    void sig_selectIndex(int index);
    void sig_dragMove(int toIndex, int fromIndex);

public slots:
    void slot_dragMove(int index, int fromIndex, bool isLeft);
    void slot_dropOver(int index);
    void scrollDown();

private:
    void initUi();
    void onCardSelected(int index);
    void renumber();
    void ensureCheckedVisible();

    Kalvo::KLFlowLayout* m_pFlowLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QMap<int, PlatePushButton*> m_plateMap;
    QTimer* m_pScrollTimer = nullptr;
    int m_scrollDirection = 1;  // 0 up, 1 none, 2 down
    int m_dropPosition = -1;
};
