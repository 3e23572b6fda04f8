#pragma once

#include "makerecords.h"
#include "frameworkdata.h"
#include "materinfo.h"

#include <QImage>
#include <QMap>
#include <QPageSize>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QString>
#include <QStringList>

class KLPushButton;
class MakeMirrorTipFrame;
class MultiLineLabel;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

// One mat of the job as a card in the make page's column: it holds the mat
// record, the chosen size (or paper), the material and the elements on the
// mat, lays them out in the mat's work area, offers the mat kinds and sizes
// they fit and reports the user's choices to the page.
class MaterSetWidget : public QPushButton
{
    Q_OBJECT
public:
    explicit MaterSetWidget(QWidget* parent = nullptr);
    ~MaterSetWidget() override;

    // Child widgets; the creator calls it once the mat record is in.
    void initWin();

    bool isCurrent() const { return m_isCurrent; }
    void setCurrent(bool current);
    void setPlateIndex(int index) { m_plateIndex = index; }
    int getPlateIndex() const { return m_plateIndex; }
    void setIndex(int index);
    void setPlateLabel(const QString& label) { m_plateLabel = label; }
    QString getPlateLabel() const { return m_plateLabel; }
    QPixmap getPreviewPixmap() const { return m_previewPixmap; }

    void setPlateData(STRUCT_BASE_PLATE_DATA plateData);
    STRUCT_BASE_PLATE_DATA getPlateData() const { return m_plateData; }
    STRUCT_BASE_PLATE_DATA getOriginPlateData() const { return m_originPlateData; }
    void setPlateSize(ADAPTER_SIZES_DATA size);
    ADAPTER_SIZES_DATA getPlateSize() const { return m_adapterSizeData; }
    void setPaperData(STRUCT_PAPER_DATA paper);
    STRUCT_PAPER_DATA getPaperData() const { return m_paperData; }
    // The first size of that name in the paper's area (work) sizes; none: 0 x 0.
    ADAPTER_SIZES_DATA getPaperAreaSize(const QString& name) const;
    ADAPTER_SIZES_DATA getPaperWorkSize(const QString& name) const;

    void setPaperMode(bool paperMode) { m_paperMode = paperMode; }
    bool isPaperMode() const { return m_paperMode; }
    void setDropEnabled(bool enabled);
    void updateChildGeometry();

    // Elements.
    void setElementDatas(QMap<int, ELEMENT_INFO> datas, bool place, bool sizeFlag);
    void addElementData(ELEMENT_INFO data, bool place, bool sizeFlag);
    // An element that lies on one of this mat's elements moves to the first
    // free spot of the area beside them (the area's corner first, then right
    // of and below each element, top rows first); true when it moved. One
    // that lies free, or finds no free spot, stays.
    bool placeBesideOthers(ELEMENT_INFO& element, const QRectF& area) const;
    // Adds them in order as addElementData would one by one, with the
    // choices, placement and picture worked out once for all of them.
    void addElementDatas(QList<ELEMENT_INFO> datas, bool place, bool sizeFlag);
    void updatePenColor(QString color);
    void setOperationTypeText(const QString& text);
    ELEMENT_INFO takeSelectElementData();
    ELEMENT_INFO getSelectElementData() const;
    void clearElementDatas();
    QMap<int, ELEMENT_INFO> getElementDatas() const { return m_elementInfoMap; }
    void refresh(bool place);

    bool isEmpty() const { return m_elementInfoMap.isEmpty(); }
    int elementCount() const { return m_elementInfoMap.size(); }
    bool hasVisibleElement() const;
    bool hasHiddenElement() const;
    bool hasModifiedElement() const;
    bool isMirrorChecked() const;
    void setMovedIn(bool movedIn) { m_movedIn = movedIn; }
    bool isMovedIn() const { return m_movedIn; }
    bool isElementTaken() const { return m_elementTaken; }
    int hasNoBaseCut() const { return m_hasNoBaseCut; }
    bool isCutting() const { return m_isCutting; }
    void setOptEnabled(bool enabled);
    void setTipVisible(bool visible);
    void setMaterInfo(MATER_INFO info);
    MATER_INFO getMaterInfo() const { return m_materInfo; }
    QString getBasePlateType() const;
    QStringList getFoilStyleList() const;
    void setExecMode(bool on);
    void setCutting(bool on);
    // The mat was printed for print-then-cut (the printer dialog's finish).
    void setPrinted(bool printed) { m_printed = printed; }
    bool isPrinted() const { return m_printed; }

    // Work area, placement and extents, in mat units.
    QRectF arrangeElements();
    void placeElements();
    QRectF calcElementsBound() const;
    QRectF calcElementsUnionBound() const;
    void markOverlapElements();

    // Mat kind and size choices.
    void setDisplayFlags(bool showNone, bool showCard, bool showGeneral);
    bool selectPlate(STRUCT_BASE_PLATE_DATA plateData) const;
    void updatePlateCombo();
    void updateSizeCombo(bool store);
    void updateMetric(bool inch);

    void loadCardPlatePixmap();
    // The mat picture into the preview, drawn by the paint event once after a
    // change marked it; in paper mode the printer's page, drawn when asked for.
    void drawPlateImage();
    void drawPcImage();

    // The card's look for its check state.
    void updateCheckedStyle(bool checked);
    // The bubble beside the mirror icon: one at a time.
    void showMirrorTip();
    void closeMirrorTip();

    // Print-then-cut: the page for the printer (rendered first when a change
    // marked it), its page size and the paper's name as the card shows it.
    QImage getPcImage();
    QPageSize getPageSize() const;
    QString getPaperName() const;

    // Children, records and redraw flags, for the make page's tests and diagnostics.
    QLabel* stepLabel() const { return m_stepLabel; }
    QPushButton* editButton() const { return m_editBtn; }
    QLabel* cutIconLabel() const { return m_cutIconLabel; }
    MultiLineLabel* opTypeLabel() const { return m_opTypeLabel; }
    QComboBox* plateCombo() const;
    QLabel* loadTypeLabel() const { return m_loadTypeLabel; }
    QComboBox* sizeCombo() const { return m_sizeCombo; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QStackedWidget* sizeStack() const { return m_sizeStack; }
    QLabel* widthLabel() const { return m_widthLabel; }
    QLineEdit* lengthEdit() const { return m_lengthEdit; }
    QLabel* unitLabel() const { return m_unitLabel; }
    QPushButton* mirrorButton() const { return m_mirrorBtn; }
    QPushButton* progressButton() const { return m_progressBtn; }
    QStringList cutTypeNames() const { return m_cutTypeNameList; }
    // The card holds elements of which the machine makes nothing (shapes
    // without a cut type, say): its Operations row says so.
    bool isNothingToCut() const { return m_bNothingToCut; }
    QRectF workRect() const { return m_workRect; }
    bool plateImageDirty() const { return m_plateImageDirty; }
    bool previewDirty() const { return m_previewDirty; }
    bool isExecMode() const { return m_execMode; }
    QLabel* previewLabel() const { return m_previewLabel; }
    QPushButton* mirrorTipButton() const;
    MakeMirrorTipFrame* mirrorTip() const;
    bool isHovered() const { return m_hovered; }
    bool dropAtTop() const { return m_dropAtTop; }
    // The drag's picture of the card: its grab with the hover blue lightened,
    // in a rounded frame.
    QPixmap dragPixmap();

signals:
    void sig_selectIndex(int index, BASE_PLATE_DATA plateData, QMap<int, ELEMENT_INFO> datas);
    void sig_plateChange(BASE_PLATE_DATA plateData);
    void sig_plateSizeChange(int index, ADAPTER_SIZES_DATA plateSizeData, bool isReset = true);
    void sig_materChange(int index, PAPER_DATA paperData);
    void sig_mirror();
    void sig_edit();
    void sig_curIndex(int index, bool isTop);
    void sig_dropOver(int index);
    void sig_updateElementData(int index, QMap<int, ELEMENT_INFO> data);

public slots:
    void slot_plateChanged(int index);
    void slot_plateSizeChanged(int index);
    void slot_buttonGroupCilcked(QAbstractButton* pb);
    void slot_tipClicked();
    void slot_mirror(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Reactions to the card's own check and click, its mirror switch and the
    // roll length field.
    void onToggled(bool checked);
    void onClicked();
    void onMirrorSwitched(bool on);
    void onLengthEditingFinished();
    void onFocusChanged(QWidget* old, QWidget* now);
    // The length a roll may take here (cm) and what the elements need (units).
    double neededRollLength() const;
    // The typed length in cm; false when it is the length shown (the field's
    // two decimals in its unit), so nothing changes.
    bool typedRollLength(float* cm) const;
    void applyRollLength(double length, bool widthFollows);
    // Applies the length and redraws the mat picture (and the print page).
    void commitRollLength(float cm, bool widthFollows, bool printPageDirty);
    QString lengthText(double cm) const;
    // Whether a drag comes from a card of this page in the card format.
    bool acceptsDrag(const QDropEvent* event) const;
    // The read-only labels' look: checked cards dark, others grey.
    void setLabelNames(const QString& name);
    void repolish(QWidget* widget);
    // The kind and size rows of a checked card being edited.
    void showCheckedRows();

    void collectCutTypes(const ELEMENT_INFO& element);
    void showCutTypeText();
    void setOptionsEnabled(bool enabled);
    void selectSizeEntry(const ADAPTER_SIZES_DATA& size);
    void updateTiedElements(const STRUCT_BASE_PLATE_DATA& reference, const ADAPTER_SIZES_DATA& size);
    QString customSizeText() const;
    // The kind choice of a card being edited: the combo, or in paper mode on
    // T6 and T7 the read-only text.
    void showEditableKind();
    // The size as the read-only label shows it: the roll's width x length and
    // unit, or the size entry's text.
    QString readOnlySizeText() const;
    void markChanged(bool preview);

    QLabel* m_stepLabel = nullptr;
    QPushButton* m_editBtn = nullptr;
    QLabel* m_cutIconLabel = nullptr;
    QLabel* m_previewLabel = nullptr;
    QLabel* m_opTypeTitle = nullptr;
    MultiLineLabel* m_opTypeLabel = nullptr;
    QPointer<QComboBox> m_plateCombo;
    MultiLineLabel* m_loadTypeTitle = nullptr;
    QLabel* m_loadTypeLabel = nullptr;
    MultiLineLabel* m_sizeTitle = nullptr;
    QComboBox* m_sizeCombo = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QStackedWidget* m_sizeStack = nullptr;
    QLabel* m_widthLabel = nullptr;
    QLineEdit* m_lengthEdit = nullptr;
    QLabel* m_unitLabel = nullptr;
    KLPushButton* m_mirrorTipBtn = nullptr;
    QPushButton* m_mirrorBtn = nullptr;
    QPushButton* m_progressBtn = nullptr;
    bool m_isCurrent = false;
    int m_plateIndex = 0;
    int m_index = 0;
    QString m_plateLabel;
    QPixmap m_previewPixmap;
    STRUCT_BASE_PLATE_DATA m_plateData;
    ADAPTER_SIZES_DATA m_adapterSizeData;
    STRUCT_PAPER_DATA m_paperData;
    STRUCT_BASE_PLATE_DATA m_originPlateData;
    bool m_showNonePlate = true;
    bool m_showCardPlate = true;
    bool m_showGeneralPlate = true;
    QStringList m_cutTypeNameList;
    QMap<int, ELEMENT_INFO> m_elementInfoMap;
    QRectF m_workRect;
    bool m_movedIn = false;
    bool m_isCutting = false;
    bool m_printed = false;
    bool m_execMode = false;
    bool m_elementTaken = false;
    MATER_INFO m_materInfo;
    bool m_plateImageDirty = false;
    bool m_previewDirty = false;
    bool m_optEnabled = true;
    QPoint m_pressPos;
    QString m_mimeType = QStringLiteral("application/mater-set-item");
    bool m_dropEnabled = true;
    bool m_dropAtTop = true;
    bool m_hovered = false;
    bool m_materChanged = false;
    QPointer<MakeMirrorTipFrame> m_mirrorTip;
    QImage m_pcImage;
    bool m_paperMode = false;
    QPixmap m_cardPlatePixmap;
    int m_hasNoBaseCut = 0;
    bool m_bNothingToCut = false;

};
