/*
 * Keeps the state of one step of the page and gives callers the interface to it. Data goes in
 * through the setters and slots, widgets and the current material are read through the getters,
 * and events come back as signals. The widget pointers start as null, so a getter gives null until
 * its widget has been made, and callers must allow for that.
 */
#pragma once

#include "materinfo.h"

#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

// Only pointers to these types appear below, so naming them is enough and their headers need not
// be included here. MATER_INFO is different: m_current holds one by value, so the compiler needs
// its full definition.
class LoadToolItem;
class MakeCutPressureSlider;
class MakeMaterButton;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
namespace Kalvo {
class KLFlowLayout;
}

// One step of the make page's older step list: print (1), material (2),
// load tool and material (3) or start (4). A numbered step button and a
// title over the step's content; reports presses, material choices,
// bookmark requests and pressure changes by signal.
class MakeExecItem : public QWidget
{
    Q_OBJECT
public:
    MakeExecItem(QWidget* parent, int stepType);

    void setIndex(int n);
    void setSizeInfo(float width, float height, const QString& name);
    void updateSizeUnit(bool inch);
    void setExpanded(bool expanded);
    void setTipText(const QString& text);
    void setPressureVisible(bool visible);
    void setTool(int toolType, QString colour);
    void setStepData(int toolType, const QVariant& data);
    void setMaterials(const QList<MATER_INFO>& list);
    void updateMaterials(const QList<MATER_INFO>& list);
    void setAllMaterials(const QMap<QString, QList<MATER_INFO>>& map);
    void refreshBookmarks(const QList<MATER_INFO>& list);
    void setMaterStore(const QString& key, bool state);
    void setCurrentMaterial(const MATER_INFO& info);
    int pressureValue() const;

    int stepType() const { return m_stepType; }
    QTabWidget* tabWidget() const { return m_tabs; }
    QPushButton* stepButton() const { return m_stepButton; }
    QLabel* stepTitle() const { return m_title; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QLabel* tipLabel() const { return m_tipLabel; }
    QLabel* startHint() const { return m_startHint; }
    QFrame* contentFrame() const { return m_content; }
    QFrame* pressureFrame() const { return m_pressureFrame; }
    QPushButton* expandButton() const { return m_expand; }
    QPushButton* printedButton() const { return m_printed; }
    MakeCutPressureSlider* slider() const { return m_slider; }
    // An index without an entry gives null: QMap::value returns a default value for a missing key
    // and adds nothing to the map.
    LoadToolItem* toolHint(int index) const { return m_hints.value(index); }
    QString toolHintPicture() const { return m_hintPicture; }
    // Returns a reference to the member map, not a copy. rebuildTab takes a map of this type by
    // non-const reference, so iterators and button pointers taken from here should not be kept
    // across a call that can change the lists.
    const QMap<QString, MakeMaterButton*>& bookmarkButtons() const { return m_bookmarkButtons; }
    const QMap<QString, MakeMaterButton*>& popularButtons() const { return m_popularButtons; }
    QWidget* emptyBookmarkLabel() const { return m_emptyLabel; }
    MATER_INFO currentMaterial() const { return m_current; }

public slots:
    void slot_materPbClicked(const QString& key, const MATER_INFO& info);
    void slot_materTypeChanged(int index);

signals:
    void sig_itemClicked(int index, bool isOpen);
    void sig_materChecked(QString key, MATER_INFO info);
    void sig_showAllMaterDia();
    void sig_materTypeChanged();
    void sig_materStore(MATER_INFO info, bool state);
    void sig_printerSet();
    void sig_editCutType();
    void sig_pressureValueChange(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Writing class before QVBoxLayout and QHBoxLayout declares both names on the spot, so the
    // three declarations after this one can use them bare. This one must therefore stay first.
    void buildPrint(class QVBoxLayout* column, class QHBoxLayout* header);
    void buildMaterial(QVBoxLayout* column, QHBoxLayout* header);
    void buildLoad(QVBoxLayout* column, QHBoxLayout* header);
    void buildStart(QVBoxLayout* column, QHBoxLayout* header);
    void rebuildTab(Kalvo::KLFlowLayout* flow, QMap<QString, MakeMaterButton*>& buttons,
                    const QList<MATER_INFO>& list, bool compatibleOnly, bool bookmarks);
    void refreshLists();
    void fitTabs(int tab);
    void returnFromAllTab();
    void checkButtons(const QString& key);
    void writeSizeText(bool inch);
    void setSliderFrom(int minimum, int maximum, int value);

    // Has no default value, unlike the plain numbers and pointers below, so the constructor must
    // set it.
    int m_stepType;
    int m_toolType = 0;
    float m_width = 0;
    float m_height = 0;
    QString m_sizeName;
    QTabWidget* m_tabs = nullptr;
    Kalvo::KLFlowLayout* m_bookmarkFlow = nullptr;
    Kalvo::KLFlowLayout* m_popularFlow = nullptr;
    Kalvo::KLFlowLayout* m_allFlow = nullptr;
    QPushButton* m_expand = nullptr;
    QPushButton* m_editTool = nullptr;
    QPushButton* m_printed = nullptr;
    QFrame* m_content = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QPushButton* m_stepButton = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_tipLabel = nullptr;
    QLabel* m_startHint = nullptr;
    QFrame* m_pressureFrame = nullptr;
    MakeCutPressureSlider* m_slider = nullptr;
    MATER_INFO m_current;
    int m_lastListTab = 0;
    QMap<QString, QList<MATER_INFO>> m_all;
    QList<MATER_INFO> m_bookmarks;
    QList<MATER_INFO> m_popular;
    QMap<QString, MakeMaterButton*> m_bookmarkButtons;
    QMap<QString, MakeMaterButton*> m_popularButtons;
    QMap<int, LoadToolItem*> m_hints;
    // A QPointer turns null by itself when the label is deleted, so emptyBookmarkLabel() does not
    // hand out a dangling pointer after that.
    QPointer<QWidget> m_emptyLabel;
    QString m_hintPicture;
};
