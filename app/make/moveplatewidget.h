#pragma once

#include "makerecords.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

class PlateItem;
class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QScrollArea;
class QTimer;
namespace Kalvo {
class KLFlowLayout;
}

// The popup in which the user sends the selected element of the current mat
// to another mat or asks for a new one: one button per mat, built ten per
// turn of the event loop, those that cannot take the element unavailable.
// It only reports the choice; it deletes itself on close.
class MovePlateWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBatchSize = 10;

    explicit MovePlateWidget(QWidget* parent = nullptr);

    void setCurrentIndex(int index);
    void setElementData(ELEMENT_INFO info);
    void setPlateRectMap(QMap<int, QRectF> map);
    void setElementCountMap(QMap<int, int> map);
    // All keyed by mat index; starts building the mat buttons.
    void initPlateButtons(QMap<int, STRUCT_BASE_PLATE_DATA> plates, QMap<int, ADAPTER_SIZES_DATA> sizes,
                          QMap<int, STRUCT_PAPER_DATA> papers, QMap<int, QMap<int, ELEMENT_INFO> > elements,
                          QMap<int, bool> hasPCType, QMap<int, QString> plateTypes);

    QList<QColor> getColorList() const { return m_colorList; }
    // The current mat's colour; invalid while its button is not built.
    QColor getCurrentColor() const;

    // The cut types an element brings: none for a guide or a hidden element.
    static QStringList collectCutTypes(STRUCT_ELEMENT_DATA element);

    int currentIndex() const { return m_currentIndex; }
    int selectedIndex() const { return m_selectedIndex; }
    int batchIndex() const { return m_batchIndex; }
    int batchCount() const { return m_plateBatches.size(); }
    // True while mat buttons are still to be built.
    bool isBuilding() const;
    QMap<int, PlateItem*> buttonMap() const { return m_buttonMap; }
    QButtonGroup* buttonGroup() const { return m_buttonGroup; }
    QPushButton* confirmButton() const { return m_confirmButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    Kalvo::KLFlowLayout* flowLayout() const { return m_flowLayout; }
    QTimer* batchTimer() const { return m_batchTimer; }

signals:
    void sig_movePlate(int index);
    void sig_addPlate(QString color);
    void sig_new(QList<QColor> colorList);
    void sig_movePlateToast(QString content);
    void sig_drawImage(int index, BASE_PLATE_DATA m_plateData, ADAPTER_SIZES_DATA m_adapterSizeData,
                       PAPER_DATA m_paperData, QMap<int, ELEMENT_INFO> m_elementInfoMap, bool hasPCType,
                       QString m_plateType);

public slots:
    void slot_return();
    void slot_colorButtonGroupReleased(QAbstractButton* pb);
    void slot_plateButtonGroupClicked(QAbstractButton* pb);
    void slot_timerOut();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initUi();
    // Sets the button's "enable" and, when it cannot take the element, its look.
    void decideAvailability(PlateItem* button, int index, const STRUCT_BASE_PLATE_DATA& plate);
    void disable(PlateItem* button);
    void onConfirm();

    Kalvo::KLFlowLayout* m_flowLayout = nullptr;
    QPushButton* m_confirmButton = nullptr;
    ELEMENT_INFO m_elementInfo;
    QMap<int, QRectF> m_plateRectMap;
    QMap<int, int> m_elementCountMap;
    int m_currentIndex = 0;
    int m_selectedIndex = 0;
    QButtonGroup* m_buttonGroup = nullptr;
    QMap<int, PlateItem*> m_buttonMap;
    QList<QColor> m_colorList;
    int m_batchIndex = 0;
    QList<QMap<int, STRUCT_BASE_PLATE_DATA> > m_plateBatches;
    QMap<int, STRUCT_BASE_PLATE_DATA> m_plateDataMap;
    QMap<int, ADAPTER_SIZES_DATA> m_adapterSizeDataMap;
    QMap<int, STRUCT_PAPER_DATA> m_paperDataMap;
    QMap<int, QMap<int, ELEMENT_INFO> > m_elementInfoMaps;
    QMap<int, bool> m_hasPCTypeMap;
    QMap<int, QString> m_plateTypeMap;
    QTimer* m_batchTimer = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QScrollArea* m_scrollArea = nullptr;
};
