#pragma once

#include "kldevicedata.h"

#include <QMap>
#include <QVariantHash>
#include <QVariantMap>
#include <QWidget>

#include <string>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class ToolBarItem;

// The strip above the design canvas: one scrollable row of the seven option
// items. It hands the document's state to its items, relays their signals
// under the same names, fetches the pen and foil lists, and scrolls its row
// with two arrow buttons when the row is wider than the window.
class CanvasToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasToolBar(QWidget* parent = nullptr);
    ~CanvasToolBar() override;

    // Builds the row; called once, right after construction.
    void initWin();

    void setMetric(bool bInch);
    void updateScrollButtons();
    // Hides every open menu of the items (another menu of the window opens).
    void hideMenus();

    ToolBarItem* operateItem() const { return m_pOperateItem; }
    ToolBarItem* textItem() const { return m_pTextItem; }
    ToolBarItem* layoutItem() const { return m_pLayoutItem; }
    ToolBarItem* warpItem() const { return m_pWarpItem; }
    ToolBarItem* offsetItem() const { return m_pOffsetItem; }
    ToolBarItem* sizeItem() const { return m_pSizeItem; }
    ToolBarItem* positionItem() const { return m_pPosItem; }
    QScrollArea* scrollArea() const { return m_pScrollArea; }
    QPushButton* leftButton() const { return m_pLeftBtn; }
    QPushButton* rightButton() const { return m_pRightBtn; }

    // Clears the process-wide "lists not fetched yet" flag state (tests).
    static void resetListFetch();

public slots:
    void toolBarChange(QVariantHash hash);
    void textToolbarChange(QMap<int, QString> attrs, bool visible);
    void onDeviceChanged(Kalvo::KL_DEVICE_DATA device);
    void slot_menuShow();

signals:
    void sig_canvasOpt(QString key);
    void sig_optValueChange(QString key, double value, bool bClicked);
    void sig_sizeChange(float sx, float sy);
    void sig_posChange(float x, float y);
    void sig_showTextFilterView(QString fontId, QString fontName, QPoint pos);
    void sig_fontStyleChange(QString stylePath, QString fontName, QString styleName, QString fontId);
    void sig_attrChange(QString key, QString value);
    void sig_attributesChanged(std::vector<std::wstring> vcAttrName, std::vector<std::wstring> vcAttrValue);
    void sig_selectAll(bool bSelectAll);
    void sig_sizeLock(bool bLock);
    void sig_menuShow();
    void sig_elementDistortion(QVariantMap distortData);
    void sig_restoreDistortionParam();
    void sig_elementCurvature(int curvature, bool preView);
    void sig_activeCurvature(bool bActive);
    void sig_setUpDistort();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ToolBarItem* addItem(int kind, const char* titleKey);
    void addSeparator();
    void relayItem(ToolBarItem* item);
    void onItemMenuShow();
    void scrollBy(int step);
    void onSetUpDistort();

    QHBoxLayout* m_pItemLayout = nullptr;
    ToolBarItem* m_pOperateItem = nullptr;
    ToolBarItem* m_pTextItem = nullptr;
    ToolBarItem* m_pLayoutItem = nullptr;
    ToolBarItem* m_pWarpItem = nullptr;
    ToolBarItem* m_pOffsetItem = nullptr;
    ToolBarItem* m_pSizeItem = nullptr;
    ToolBarItem* m_pPosItem = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContentWidget = nullptr;
    QPushButton* m_pLeftBtn = nullptr;
    QPushButton* m_pRightBtn = nullptr;
    int m_nScrolled = 0;   // pixels the scroll animation moved since the last click
};
