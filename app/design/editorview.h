#pragma once

#include "cutsize.h"
#include "elementdata.h"
#include "goodsinfo.h"
#include "projectjsoninfo.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

#include <string>
#include <vector>

class CSVGDocument;
struct Node_JSON;
struct OffsetToolInfo;
class QFrame;
class QKeyEvent;
class QMouseEvent;
class QPushButton;

// The canvas widget of the design window: draws the document it owns, feeds
// it mouse, wheel and key events, carries the zoom widget in its bottom-left
// corner, blinks the text caret and forwards the design window's editing
// commands to the document, refreshing itself afterwards.
//
// The parent is the design window. The view reaches it only through Qt's
// meta-object system: the document's signals are connected by signature
// text to the design window's slots that it has, and `callMainWindow`
// invokes its slots or invokable methods by name (`requestSaveProject`,
// `openSvgFile(QString)`), so any parent widget works and none is needed.
class EditorView : public QWidget
{
    Q_OBJECT

public:
    // Tool codes handed to the document's tool requests.
    enum Tool {
        ToolSelect = 0,
        ToolLine = 1,
        ToolRect = 2,
        ToolCircle = 3,
        ToolEllipse = 4,
        ToolPolyline = 5,
        ToolContinuePolyline = 6,
        ToolPolygon = 7,
        ToolContinuePolygon = 8,
        ToolPath = 9,
        ToolContinuePath = 10,
        ToolText = 11,
        ToolPasteAtPoint = 17,
    };

    // Limits and step of the zoom widget, in percent.
    static constexpr int kMinZoomPercent = 30;
    static constexpr int kMaxZoomPercent = 600;
    static constexpr int kZoomStepPercent = 30;
    // Side of the zoom widget's step buttons (px).
    static constexpr int kZoomStepButtonSide = 24;
    // Placement of the zoom widget: from the left edge and above the bottom.
    static constexpr int kScaleWidgetLeft = 35;
    static constexpr int kScaleWidgetBottom = 15;
    // Caret blink: timer period and the quiet time after an input.
    static constexpr int kCaretTimerMs = 200;
    static constexpr int kCaretQuietMs = 500;

    explicit EditorView(QWidget* parent = nullptr);
    ~EditorView() override;

    CSVGDocument* document() const { return m_pDocument; }
    QFrame* scaleWidget() const { return m_pScaleWidget; }
    QPushButton* scaleButton() const { return m_pScaleButton; }
    QString filePath() const { return m_strFilePath; }
    // True once after a project (not a phrase) was handed to the document:
    // the next load report ends that project's load.
    bool takeProjectLoad();
    // True once after that project was the restored autosave (bDefault).
    bool takeRestoredLoad();
    bool isSpacePressed() const { return m_bSpacePressed; }
    int caretTimerId() const { return m_nCaretTimerId; }

    // --- queries -----------------------------------------------------------------------
    bool IsModified() const;
    // Marks the design saved (false) or changed (true).
    void SetModified(bool modified);
    float GetScale() const;
    QPoint GetViewStart() const;
    QTransform GetViewTransform() const;
    QRect GetCanvasRect() const;
    QList<STRUCT_ELEMENT_DATA> getMakeELementData();
    QList<ELEMENT_DATA> GetRootElementData();
    QList<GoodsInfo> getGoodsInfoList();
    QVector<QString> getTopicInfoList();
    bool IsUndoStackEmpty() const;
    QPointF CheckPlateFit(const QList<STRUCT_ELEMENT_DATA>* records = nullptr);
    QStringList GetProcessTypeTexts();
    QImage RenderToImage(int width, int height);

    // --- zoom and scroll ---------------------------------------------------------------
    void ZoomIn();
    void ZoomOut();
    void ZoomTo(float scale);
    void ResetView();
    void MoveView(float dx, float dy, bool flag);
    void ShowGridAndRefresh();
    void ToggleShowGrid();
    void ToggleShowRuler();

    // --- toolbar state -----------------------------------------------------------------
    void UpdateToolBarState();
    void RefreshToolBarState();

    // --- typing (editorview_keys.cpp) --------------------------------------------------
    QString FilterInputText(const QString& text);
    void InputText(std::wstring& text);
    void BackSpace();
    void MoveLeft();
    void MoveRight();

    // --- files, drops and content (editorview_files.cpp) -------------------------------
    bool SaveFile(QString& fileName);
    bool SaveFileAs(QString& fileName);
    void SaveAsPng();
    void SaveAsJpg();
    // Opens an SVG file as the design; in a design window a modified design
    // goes only after the window's save prompt ("maybeSave") agrees. A file
    // that replaced the design is reported by sig_fileOpened.
    void OpenFile(const std::wstring& path);
    // Opens the saved file again, after the same prompt; a modified design
    // in a view without a design window stays.
    void ReLoadFile();
    void NewCanvas();
    QList<STRUCT_ELEMENT_DATA> LoadSvgFile(const QString& path);
    void LoadSVGBuff(QByteArray svgBytes, QVector<GoodsInfo> goods, QVector<QString> topicInfo, MaterialType type,
                     QString name, qint64 styleId);
    void addProjectData(QList<QSharedPointer<Node_JSON>> nodes, const ProjectJsonInfo& info, bool bEditProject,
                        bool bDefault);
    void addPhraseData(QList<QSharedPointer<Node_JSON>> nodes);
    void AddImageFile(const std::wstring& path);

    // --- editing commands (editorview_commands.cpp) ------------------------------------
    void LayerTop();
    void LayerBottom();
    void LayerUP();
    void LayerDown();
    void Group();
    void UnGroup();
    void TurnRight();
    void TurnLeft();
    void MirrorRight();
    void MirrorBottom();
    void LeftAlign();
    void TopAlign();
    void RightAlign();
    void BottomAlign();
    void VerLineAlign();
    void HorLineAlign();
    void CenterAlign();
    void VerticalAlign();
    void HorizontalAlign();
    void AlignHorSpace();
    void AlignVerSpace();
    void AlignSameWidth();
    void AlignSameHeight();
    void AlignSameSize();
    void UpdateSize(float width, float height);
    void UpdatePos(float x, float y);
    void AutoSize(std::wstring id, QRectF rect, CUTSIZE size);
    void SetCutType();
    void UpdateTextElement(const std::vector<std::wstring>& names, const std::vector<std::wstring>& values,
                           bool flag);
    void ApplyTextFont(const std::vector<std::wstring>& names, const std::vector<std::wstring>& values,
                       bool bChanged, bool svgFont);
    void SetTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bChanged);
    void SetProjectTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bChanged);
    void ApplyFillUrl(const std::wstring& svgText);
    void LockSelected();
    void SetSizeLock(bool bLock);
    void UnlockAll();
    void SetTextCurvature(bool on);
    void SetSelectionMaterialNode(QVector<GoodsInfo> goods, QVector<QString> topics);
    void SetGroupMembersValue(std::wstring id, QVector<GoodsInfo> goods);
    void SelectAll();
    void ClearSelection();
    void ExitTextEdit();
    // Ends a text's edit, the text staying selected with its values in the
    // toolbar; false when no text was under edit.
    bool FinishTextEdit();
    void SetDrawTool(int tool, const std::vector<std::wstring>& names, const std::vector<std::wstring>& values,
                     bool caretAtEnd, bool applyAttributes);
    void SelectFromLayerPanel(QStringList ids);
    void EnterTextEdit();

    // Layer operations, the resource lists and the make checks
    // (editorview_layers.cpp).
    QTransform GetDeviceTransform() const;
    QList<GoodsInfo> CollectTreeListC();
    QList<GoodsInfo> CollectTreeListD();
    bool HasVisibleElements();
    bool CollectVisibleForMake();
    void layerWeld();
    void layerUnAttach();
    void layerUnFlat();
    void layerSection();
    // The offset panel's settings come from the caller.
    void layerOffest(const OffsetToolInfo& info);
    void layerOffestClear();
    void layerUnified();
    void layerDifference();
    void layerSub();
    void layerIntersect();
    void layerAttach();
    void layerFlat();
    void layerMerge();
    void layerDistort(QVariantMap distortData);
    void layerUndoDistort();
    // "merge_undo_unified", "merge_undo_sub", "merge_undo_intersect" or
    // "merge_undo_difference" takes those results apart; any other kind
    // only refreshes.
    void layerUndoMerge(QString kind);
    void UndoTextCurvature(int curvature, bool bPreView);

    // Canvas autosave: the top-level records without the machine answers.
    QList<ELEMENT_DATA> GetRootSaveRecords();

signals:
    void sig_canvasMove(int hMove, int vMove);
    void sig_canvasScale(float scale);
    void sig_loadCanvasFont(QList<QString> fontIdList);
    void loadSvgFilePath(QString filePath);
    // The SVG file at filePath replaced the design (OpenFile).
    void sig_fileOpened(QString filePath);
    void sig_makeProject(ProjectJsonInfo projectInfo);
    void sig_loadElementSuccess(bool success = true);
    void sig_autoCTypeSuccess();
    void sig_showLoading();
    void sig_hideLoading();
    // A library item dropped on the view: a project material, or a picture
    // (for the canvas manager, which adds them).
    void sig_addMaterialToCanvas(QString fileKey, QString id, QString name, int projectType, bool enciphered);
    void sig_addImageToCanvas(QString id, int type, QString url, QString name, QString data);

public slots:
    void OntextChanged(QString strName, QString strValue);
    void OnCopy();
    void OnPaste();
    void OnCut();
    void OnCopyPaste();
    void OnDel();
    void OnUndo();
    void OnRedo();
    void OnGroup();
    void OnUnGroup();
    void OnRotate(float nValue, bool bFinish);
    void OnZoomSize(int nWidth, int nHeight, bool bFinish);
    void OnDrawLine();
    void OnDrawRect();
    void OnDrawCircle();
    void OnDrawEllipse();
    void OnDrawPolyline();
    void OnDrawPolygon();
    void OnDrawPath();
    void OnDrawText();
    void OnDrawImage();
    void OnDrawContinue();
    void OnCanvasNoBack();
    void OnCanvasDeepBlue();
    void OnCanvasMidBlue();
    void OnCanvasLightBlue();
    void OnCanvasWhite();
    void OnCanvasDeepBlack();
    void OnCanvasMoreColor();
    void OnReplaceImage();
    void updateLayerColor(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChanged);
    void OnSetElementVisible(QList<std::wstring> idList, std::wstring visible);
    void appendChildToParent(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId,
                             std::wstring toId, bool toTop);
    void slot_zoomScale(float scale);
    // Shows the zoom of scale in the zoom field, announcing nothing.
    void showZoom(float scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    // The design window, or null; invokes one of its slots or invokable
    // methods by name. False when there is none or it lacks the method.
    bool callMainWindow(const char* method, QGenericArgument arg = QGenericArgument(nullptr));

    // Repaint when the document is dirty, then the ordinary toolbar state.
    void refreshAfterEdit();
    // Whether the design may be replaced: unchanged, or the design window's
    // save prompt agreed.
    bool mayReplaceDesign();
    // True when the file replaced the design.
    bool loadFile(const std::wstring& path);
    // The document's selection refresh, then refreshAfterEdit.
    void standardRefresh();
    // Stops the caret timer and starts it again with the caret shown.
    void restartCaretTimer();
    // After a press or double-click: blink the caret of a text under edit.
    void startCaret();

private:
    void InitScaleWidget();
    void LoadStyleSheet();
    void UpdateCursor(int code);
    void OnMouseMove(QMouseEvent* event);
    void OnLButtonDown(QMouseEvent* event);
    void OnLButtonUp(QMouseEvent* event);
    void OnLButtonDblClk(QMouseEvent* event);
    void OnRButtonDown(QMouseEvent* event);
    void OnMButtonDown(QMouseEvent* event);
    void OnMButtonUp(QMouseEvent* event);
    void setShortcutkeyOpt();
    void OnKeyEvent(QKeyEvent* event);
    void OnKeyRelease(QKeyEvent* event);
    // Filters and types a key's or a commit's text at the caret.
    void typeText(const QString& text);
    void moveCaretOrSelection(bool (CSVGDocument::*move)());

    void onZoomOutReleased();
    void onZoomInReleased();
    void placeScaleWidget();
    void setScaleHover(bool hover);
    void connectDocument();
    // The offset panel's requests run the document's offset on this view.
    void connectOffsetPanel();
    void runPanelOffset();
    void connectToMainWindow(const char* signal, const char* slot);
    void setCanvasBackground(const QColor& colour);

    CSVGDocument* m_pDocument = nullptr;
    QWidget* m_pMainWindow = nullptr;
    QFrame* m_pScaleWidget = nullptr;
    QPushButton* m_pScaleButton = nullptr;
    QString m_strFilePath;
    bool m_bProjectLoadPending = false;
    bool m_bRestoredLoadPending = false;
    int m_nCaretTimerId = -1;
    QDateTime m_lastInputTime;
    bool m_bSpacePressed = false;
};
