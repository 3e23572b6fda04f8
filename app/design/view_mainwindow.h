#pragma once

#include "elementdata.h"
#include "goodsinfo.h"
#include "nodejson.h"
#include "projectjsoninfo.h"

#include "kldevicedata.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMainWindow>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <QVector>
#include <functional>
#include <string>
#include <vector>

class EditorView;
class KLPushButton;
class LayerCtrlFrame;
class QAbstractButton;
class QColor;
class QDockWidget;
class QGridLayout;
class QJsonObject;
class QThread;
class QScrollBar;
class QTimer;
class QWidget;
class View_Menu_Frame;

namespace Kalvo {
class KLToolMenu;
}

// The design page: the editor view over the SVG document with a scroll bar on
// its right and one below, inside a canvas area that is shown and hidden with
// the canvas. Relays the document's element changes and load results, tells
// the main page when a fresh canvas is ready and offers the canvas manager and
// the main window the document's element lists and image. Holds the left tool
// menu (in a dock of width 0), the right-click menu and its merge sub-menu.
// The layer panel sits in a dock on the right; the font panel is not part
// of the window yet: it skips its share of every relay. GUI thread.
class View_MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit View_MainWindow(QWidget* parent = nullptr);
    ~View_MainWindow() override;

    // Forwarding operations; each answers the default named when there is no view.
    QList<GoodsInfo> getGoodsInfoList() const;        // empty
    QVector<QString> getTopicInfoList() const;        // empty
    QList<GoodsInfo> getParentInfoList() const;       // empty
    QList<GoodsInfo> collectTreeListD() const;        // empty
    bool hasVisibleElements() const;                  // false
    bool isOperationSupported() const;                // true
    QImage getCanvasImage(int width, int height) const;   // null image
    float getCanvasScale() const;                     // 1.0
    QPoint getViewStart() const;                      // (0, 0)
    QList<ELEMENT_DATA> getElementDataList() const;   // empty
    bool hasElementsToMake() const;                   // !getElementDataList().isEmpty()
    // !getElementDataList().isEmpty(), leaving the leaves' outlines as
    // building the list does, without the list.
    bool holdMakeOutlines() const;                    // false
    QList<ELEMENT_DATA> getShownElementDataList() const;  // empty
    bool hasShownElements() const;                    // !getShownElementDataList().isEmpty()
    bool isUndoStackEmpty() const;                    // false
    QPointF checkPlateFit(const QList<ELEMENT_DATA>* records = nullptr) const;                    // (0, 0)

    void exitEditing();
    void clearLayerItems();
    void setMetric(bool bInch);
    void onDeviceChanged(Kalvo::KL_DEVICE_DATA device);

    // Empties the document, shows the canvas and sends "MakeEnableCheck";
    // the relays stay quiet until the next tool state that carries "make".
    void notifyCanvasReady();
    // Keeps the project and queues its fonts ("-1" first, no duplicates);
    // a project without text goes to the document at once.
    void addProjectDatas(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                         bool bEditProject);
    void addImageData(QByteArray bytes, QVector<GoodsInfo> resources, QVector<QString> topicIds,
                      MaterialType materialType, QString name, qint64 styleId);
    // Opens the path when it ends in a lower-case ".svg" after its first character.
    Q_INVOKABLE void openSvgFile(QString filePath);
    Q_INVOKABLE void requestSaveProject();
    // The save prompt asked before the design is replaced by a file: true
    // when the design may go (unchanged, saved, or its changes let go),
    // false when it stays (Cancel, a save that did not happen, or a prompt
    // already open).
    Q_INVOKABLE bool maybeSave();
    // The design has changes that were not saved.
    bool isDesignModified() const;
    // The design as it is now counts as saved.
    void markDesignSaved();
    // The design is a stored project as it stands (just opened or saved),
    // not a new design, an imported file or a restored one.
    bool isStoredDesign() const { return m_bStoredDesign; }
    void setStoredDesign(bool stored) { m_bStoredDesign = stored; }
    // A save took the design as it is now: a change from now on is not
    // counted as saved by it.
    void takeDesignForSave();
    // That save ended; true when the design still has unsaved changes.
    bool endDesignSave(bool saved);
    // Font ids of a text node, or of the texts inside a group and its nested
    // groups; nesting deeper than the project reader's limit is not followed.
    static QStringList collectFontIds(QSharedPointer<Node_JSON> node);

    bool isCanvasViewVisible() const;

    EditorView* editorView() const { return m_pEditorView; }
    QScrollBar* verticalBar() const { return m_pVScrollBar; }
    QScrollBar* horizontalBar() const { return m_pHScrollBar; }
    QWidget* canvasWindow() const { return m_pCanvasWindow; }
    // The font ids of the current font batch, in load order.
    QStringList pendingFontIds() const { return m_fontBatchIds; }
    QList<QSharedPointer<Node_JSON>> pendingNodes() const { return m_pendingNodes; }
    bool isNewCanvas() const { return m_bNewCanvas; }
    bool isGuidePending() const { return m_bGuidePending; }
    // The pending text attributes of the loaded texts, applied by the next
    // successful load report and dropped by a failed one.
    void setPendingFontAttributes(const QStringList& fontIds, const QStringList& jsonFontIds,
                                  const QStringList& fontNames, const QStringList& fontFamilies,
                                  const QStringList& fontStyles);
    bool hasPendingFontAttributes() const;

    // The "stroke-dasharray" of a dash preset; the solid pattern (empty)
    // for 0 and for an index outside 0 to 14.
    static std::wstring strokeDashPreset(int nIndex);

    // How long an element update waits before it reaches the relays (ms).
    static constexpr int kUpdateRelayDelayMs = 100;

    // The right-click menu, its merge sub-menu and the left tool menu.
    Kalvo::KLToolMenu* contextMenu() const { return m_pContextMenu; }
    Kalvo::KLToolMenu* mergeMenu() const { return m_pMergeMenu; }
    View_Menu_Frame* menuFrame() const { return m_pMenuFrame; }
    QDockWidget* leftDock() const { return m_pLeftDock; }
    // The row of either menu whose "key" is key, or null.
    KLPushButton* menuRow(const QString& key) const;
    // How long the merge sub-menu stays after the pointer leaves the merge row (ms).
    static constexpr int kMergeMenuLeaveDelayMs = 100;

    // Canvas autosave: the shown records as saving reads them (no machine
    // answers: cut-type support and oversize are left at their defaults);
    // empty without a view.
    QList<ELEMENT_DATA> getShownElementSaveList() const;

signals:
    void sig_showLoading();
    void sig_hideLoading();
    void sig_saveProject();
    void sig_saveCurrCanvasProject();
    void loadSvgFilePath(QString filePath);
    // The SVG file at filePath replaced the design (opened or dropped).
    void svgFileOpened(QString filePath);
    void canvasItemChange();
    void loadFont();
    void sig_autoCTypeSuccess();
    // Declared for the main window's connections; this window never emits them.
    void sig_newCanvas();
    void sig_resetProjectName();
    void sig_loadProjectError();
    // Relayed from the left tool menu's buttons.
    void clientSizeChangeByDrag(bool bPress);
    // Relayed from the font panel.
    void loginFromInvalidLogin();
    // Relayed from the layer panel: its tutorial button, a row renamed in
    // design-tool mode, the settings link of a row's warning card.
    void sig_layerCtrlFramHelp();
    void sig_changeLayerName(QString name, ELEMENT_DATA elementData);
    void sig_changePage();

public slots:
    // Element and load relays.
    void slot_addSvgRootElement(QList<ELEMENT_DATA> elementData, std::wstring rootId,
                                QList<ELEMENT_DATA> selectInfos);
    void slot_saveDoProject();
    void slot_addElement(QVector<ELEMENT_DATA> elementDatas);
    void slot_removeElement(QVector<ELEMENT_DATA> elementDatas);
    void slot_updateElement(QVector<ELEMENT_DATA> elementDatas);
    void slot_selectElement(QStringList ids);
    void slot_selectElement(ELEMENT_DATA elementData, bool checked);
    void slot_clearAllSelectElement();
    void slot_addSVGShapeData(QByteArray bytes, QString name, QString materialId, MaterialType materialType);
    void slot_materialNodeData(QSharedPointer<Node_JSON> pMaterialNode);
    void slot_projectDatas(QList<QSharedPointer<Node_JSON>> datas, bool bEditProject);
    void slot_showWarnContent(QString content);
    void OpenFolder(QAction* action);
    void OpenByDefault(QAction* action);
    void ReLoadFile(QAction* action);

    // Canvas area and scroll bars.
    void showCanvas();
    void hideCanvas();
    void slot_canvasVBarValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);

    // Attribute edits: each hands one name/value edit of the selection (or,
    // with nothing selected, of the canvas) to the view as one undo step.
    void onToolbarAttrChange(QString key, QString value);
    void onToolbarAttributesChanged(std::vector<std::wstring> vcAttrName, std::vector<std::wstring> vcAttrValue);
    void slot_textToolbarChange(QMap<int, QString> attrs, bool visible);
    void OnStrokeWidth(int nIndex);
    void OnStrokeDashType(int nIndex);
    void OnStrokeColor(QColor clr);
    void OnFillColor(QColor clr);
    void OnFillUrl(std::wstring str);
    void slot_letterSpacingChange(QString text);
    void slot_leadingChange(QString text);
    // Applies the button's "key" property with its "value" property.
    void slot_text_align(QAbstractButton* button);

    // The layer panel's command keys: an exact key runs its command, else
    // the first known text that the key contains ("merge_undo…", "zoom_…",
    // caret keys, "inputText" with the typed text).
    void slot_mergeOpt(QString mergeType, QString inputEventText = QString());
    // Button channels by the button's "key": order, alignment, clipboard.
    void slot_layerArrange(QAbstractButton* button);
    void slot_layerAlign(QAbstractButton* button);
    void slot_layerEditor(QAbstractButton* button);
    // Menu rows: runs the command named by the sending row's "key" and hides
    // the context menu; group and ungroup.
    void slot_toolClicked();
    void OnGroup();
    void OnUnGroup();
    // ---- Reading projects and phrases; font batches ------------------------------------
public:
    // A project document (restored canvas): false when data is not a JSON
    // object the project reader accepts; its nodes go on as a project.
    bool parseProjectJson(const QByteArray& data, const QString& name, bool bDefault);
    // An element array: false when it does not parse or yields no node.
    bool parsePhraseJson(const QByteArray& data, const ProjectJsonInfo& info, bool bDefault);
    bool parseShapeJson(const QJsonObject& element, ShapeNode_JSON* node);
    bool parseTextJson(const QJsonObject& element, TextNode_JSON* node);
    bool parseImageJson(const QJsonObject& element, ImageNode_JSON* node);
    // False only when groups nest deeper than the reader's limit.
    bool parseGroupJson(const QJsonObject& element, GroupNode_JSON* node);
    // Reads and deciphers the autosaved canvas off the GUI thread, then
    // loads it as a project.
    void loadCurrCanvasProject();
    // Runs one font batch over the queue: one font load task per server id,
    // each on its own thread. Project mode (false) hands the waiting nodes
    // over after the last final report; direct mode applies each font as it
    // comes. Batches run apart: each task reports into the batch that
    // started it, and a project batch hands over the nodes parked at its start.
    void loadDefaultProjectFont(bool bApplyDirectly);
    // Registers the fonts shipped in the resource folder's font/defaultFont.
    void loadDefaultFont();
    int loadFontCount() const { return m_loadFontCount; }
    bool isApplyingFontsDirectly() const { return m_bApplyFontDirectly; }
    // Font tasks started and not yet finished, over all batches.
    int runningFontTasks() const;
    // The pending font attributes by attribute key ("font-id", "json-font-id",
    // "font-name", "font-family", "font-style").
    QMap<QString, QStringList> pendingFontAttributes() const;
    // Largest autosave file read back.
    static constexpr qint64 kMaxAutosaveBytes = 256LL * 1024 * 1024;

public slots:
    void onPhraseDatas(QList<QSharedPointer<Node_JSON>> datas);
    void onImageDatas(QByteArray bytes, QString name, QString materialId, MaterialType materialType);

private:
    // Parks read nodes and starts their fonts, or hands them over at once.
    bool takeReadNodes(const QList<QSharedPointer<Node_JSON>>& nodes, const ProjectJsonInfo& info, bool bDefault);
    // Font ids of the parked nodes: each once, "-1" first.
    QStringList pendingNodeFontIds() const;
    // Starts the parked nodes' font batch; false when they name no font.
    bool startPendingNodeFonts();
    void startFontTask(const QString& fontId);
    // A final report of a task of batch (request error, failure or success).
    void onFontTaskFinal(quint64 batch, QThread* thread, const QString& fontId, bool loaded);
    void finishFontThreads();

    // One font batch: its mode, the fonts still out, the entries it
    // collected and, in project mode, the nodes it hands over at the end.
    struct FontBatch
    {
        bool direct = false;
        int count = 0;
        QStringList fontIds, jsonFontIds, fontNames, fontFamilies, fontStyles;
        QList<QSharedPointer<Node_JSON>> nodes;
        ProjectJsonInfo info;
        bool bEditProject = true;
        bool bDefault = false;
    };
    void recordFontEntry(FontBatch& batch, const QString& fontId, const QString& jsonFontId,
                         const QString& fontName, const QStringList& families, const QString& fontStyle);
    void recordDefaultFont(FontBatch& batch, const QString& jsonFontId);
    void applyFontDirectly(int fontId, const QString& jsonFontId, const QString& fontName,
                           const QStringList& families, const QString& fontStyle);
    // Counts one font of the batch done; the batch ends at 0.
    void countFontDone(quint64 batch);
    void handOverBatch(FontBatch& batch);

    bool m_bApplyFontDirectly = false;
    bool m_bPendingDefault = false;       // bDefault of the waiting project
    quint64 m_fontBatch = 0;              // the latest batch
    QMap<quint64, FontBatch> m_fontBatches;   // batches with fonts still out
    QStringList m_fontBatchIds;           // ids of the latest batch, in load order
    QList<QPointer<QThread>> m_fontThreads;   // task threads not yet finished

public slots:
    // Opens the font panel at pos (made and wired on the first call) with the
    // font of the selected text chosen (view_mainwindow_fontpanel.cpp).
    void showFontWidget(QString fontId, QString fontName, QPoint pos);
    // Fonts put on text. Each call counts one finished font against the
    // pending font count and hides the busy indicator once it drops below 1.
    // A registered font: applied, with every pending font entry, to the text
    // selection (or, without one, to the texts of the entries' font ids);
    // the pending entries are then gone.
    void slot_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                       QString fontStyle = QStringLiteral("Regular"), bool bChanged = false);
    // An SVG font of the SVG font table, applied to the text selection; an
    // id the table lacks changes nothing. bytes are not read.
    void slot_SVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes,
                          QString fontStyle = QStringLiteral("Regular"), bool bChanged = false);
    // The same font on a new text, opened for editing.
    void slot_SVGFontDataByAddText(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes,
                                   QString fontStyle = QStringLiteral("Regular"), bool bChanged = false);
    // Another style of a cached font for the text selection: applied at once
    // when the font database knows it, else registered from the font's cache
    // folder or downloaded by its storage key, then applied as one undo step.
    // A font without cache folder is left alone.
    void slot_fontStyleChange(const QString& stylePath, const QString& fontName, const QString& styleName,
                              const QString& fontId);

private:
    // Counts the SVG font in and, when the SVG font table knows jsonFontId,
    // gives the five font attributes as parallel lists.
    bool takeSvgFont(int fontId, const QString& jsonFontId, const QString& fontName, const QString& fontStyle,
                     std::vector<std::wstring>& keys, std::vector<std::wstring>& values);
    // Starts the task on a thread of its own through one emission of
    // loadFont (onLoadStyle when cachedStyle, else onLoadFont); the fonts it
    // reports are applied to the selection in styleName as one undo step,
    // and its final report hides the busy indicator.
    void runStyleTask(class KLLoadFontTask* task, bool cachedStyle, const QString& styleName, int request);
    void onStyleDownloaded(const QByteArray& bytes, const QString& fontName, const QString& fontId,
                           const QString& styleName, int request);

private:
    void buildForm();
    void buildCanvasArea();
    void connectEditorView();
    void connectBars();
    void disconnectBars();
    // The canvas bounds in view pixels and the view rectangle.
    QRectF canvasBoundsInView() const;
    QRectF viewRect() const;
    void onCanvasMoved();
    void onCanvasScaled();
    void onLoadElementSuccess(bool success);
    void onLoadCanvasFont(QList<QString> fontIdList);
    void clearPendingFontAttributes();
    QWidget* toastParent();
    // Runs the view command of key from one of the key tables; false when
    // the table lacks the key.
    bool runViewCommand(const QString& key, int table);
    // Hides the context menu, and with it the merge sub-menu.
    void hideContextMenu();
    // Opens the context menu at pos (window coordinates), kept on the screen.
    void onContextMenuRequested(const QPoint& pos);
    void applyAttributes(const std::vector<std::wstring>& names, const std::vector<std::wstring>& values);
    void buildLeftDock();
    void createContextMenu();
    void createMergeMenu();
    KLPushButton* createMenuRow(int type, const QString& key);
    void onRenameClicked();
    void onEditTextClicked();
    void onMergeRowHover();
    void onMergeRowLeave();
    void onMergeUndoClicked();

    QGridLayout* m_pViewLayout = nullptr;     // "gLay_view"
    QMainWindow* m_pCanvasWindow = nullptr;   // toolbar row, view and bars
    EditorView* m_pEditorView = nullptr;
    QScrollBar* m_pVScrollBar = nullptr;
    QScrollBar* m_pHScrollBar = nullptr;
    int m_nLastVScrollValue = 20;
    int m_nLastHScrollValue = 20;

    QStringList m_loadFontIdList;             // font ids of the current batch
    QStringList m_fontIdList;
    QStringList m_jsonFontIdList;
    QStringList m_fontNameList;
    QStringList m_fontFamilyList;
    QStringList m_fontStyleList;
    int m_loadFontCount = 0;
    // Numbers the style changes; only the latest one changes the text.
    int m_styleRequest = 0;
    QList<QSharedPointer<Node_JSON>> m_pendingNodes;
    ProjectJsonInfo m_pendingProjectInfo;
    bool m_bEditProject = true;
    bool m_bNewCanvas = false;
    bool m_bGuidePending = false;

    View_Menu_Frame* m_pMenuFrame = nullptr;
    QDockWidget* m_pLeftDock = nullptr;
    Kalvo::KLToolMenu* m_pContextMenu = nullptr;
    Kalvo::KLToolMenu* m_pMergeMenu = nullptr;
    KLPushButton* m_pMergeRow = nullptr;

    // --- Window events, command slots, tool state and the property toolbar's
    // commands (view_mainwindow_commands.cpp, view_mainwindow_toolstate.cpp).
public:
    // Lists the files to open, or nothing when the user cancels.
    using FileChooser = std::function<QStringList(QWidget* parent)>;

    // The property toolbar and the layer panel. They are reached through
    // their meta-objects: the toolbar's "toolBarChange(QVariantHash)",
    // "slot_menuShow()" and "sig_setUpDistort()", the layer panel's
    // "toolBarChange(QVariantHash)", "slot_menuShow()" and "sig_menuShow()";
    // the toolbar's command and value signals are connected to the handlers
    // below where it has them. Either may be null.
    void attachPanels(QWidget* toolBar, QWidget* layerPanel);
    // The open dialog of fileOpen; by default a file dialog for existing files.
    void setFileChooser(FileChooser chooser);
    static QStringList chooseSvgFiles(QWidget* parent);
    // Asks the property toolbar to open its distortion set-up.
    Q_INVOKABLE void setUpDistort();
    bool isRuleShown() const { return m_bShowRule; }
    bool isGridShown() const { return m_bShowGrid; }
    // Single-shot; started by a toolbar resize during the beginner guide.
    QTimer* guideTimer() const { return m_pGuideTimer; }
    // Start of the guide timer after a toolbar resize during the guide (ms).
    static constexpr int kGuideDelayMs = 300;
    // The beginner guide's first design step: the guide mask with its hole
    // over the property toolbar and the tutorials entrance reported.
    void showDesignGuide();
    // Delay of the focus hand-over after a text tool with editing (ms).
    static constexpr int kTextFocusDelayMs = 200;

public slots:
    void slot_mousePressPos(QPoint pos);
    void onChangeEditViewToCursor(int cursorShape);

    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void fileSaveASPng();
    void fileSaveASJpg();
    void copy();
    void paste();
    void cut();
    void copyPaste();
    void del();
    void undo();
    void redo();
    void arrow();
    void drawline();
    void drawrect();
    void drawcircle();
    void drawellipse();
    void drawpolyline();
    void drawpolygon();
    void drawpath();
    void drawtext();
    void drawtextAAA();
    void drawtextAAA(bool bEdit);
    void zoomin();
    void zoomout();
    void zoommove();
    void drawcustom(QString strText);
    void drawimage();
    void drawcontinue();
    void zoomrestore();
    void rotate(double rotate);
    void layerUnified();
    void layerDifference();
    void layerSub();
    void layerIntersect();
    void layertop();
    void layerbottom();
    void layerup();
    void layerdown();
    void mirrorright();
    void mirrorbottom();
    void turnright();
    void turnleft();
    void alignleft();
    void aligntop();
    void alignright();
    void alignbottom();
    void alignverline();
    void alignhorline();
    void aligncenter();
    void alignhorspace();
    void alignverspace();
    void alignsamewidth();
    void alignsameheight();
    void alignsamesize();
    void OntextBold();
    void OntextItalic();
    void OntextUnderLine();
    void OntextColor(QColor clr);
    void OnShowRule();
    void OnShowGrid();
    void OnLock();
    void OnUnlock();
    // No effect.
    void perpertyview();
    void drawarc();
    void drawtextv();
    void arrowmatrix();
    void tabClose(int index);
    void tabcurrentChanged(int index);

    // The document's tool state, fanned out to the toolbar, the main page,
    // the element menus and the layer panel.
    void slot_toolBarChange(QVariantHash hash);
    // One property-toolbar command by key; other keys do nothing.
    void slot_canvasOPt(QString key);

    // The property toolbar's channels.
    void slot_toolBarValueChange(QString key, double value, bool bClicked);
    void slot_toolBarSizeChange(float sx, float sy);
    void slot_toolBarPosChange(float x, float y);
    void slot_toolBarSelectAll(bool bSelectAll);
    void slot_toolBarSizeLock(bool bLock);
    void slot_toolBarDistortion(QVariantMap distortData);
    void slot_toolBarRestoreDistortion();
    void slot_toolBarCurvature(int curvature, bool preView);
    void slot_toolBarActiveCurvature(bool bActive);
    // Menu exclusivity: the toolbar or the layer panel opened a menu, or
    // the main window moved.
    void slot_toolBarMenuShow();
    void slot_layerPanelMenuShow();
    void slot_mainWindowMoved(int dx, int dy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The guide timer, the window's own filter and timer, the move hub.
    void initCommands();
    void setDrawTool(int code, bool caretAtEnd = false);
    void updateTextStyle(const wchar_t* name, const std::wstring& value);
    void applyContextMenuState(const QVariantHash& hash);
    void applyMergeMenuState(const QVariantHash& hash);
    void connectToolBar();
    void setFontPanelFontId(const QMap<int, QString>& attrs);

    QPointer<QWidget> m_pToolBar;             // CanvasToolBar
    QPointer<QWidget> m_pLayerCtrlFrame;      // LayerCtrlFrame
    QPointer<QWidget> m_pFontWidget;          // KLFontWidget, made on first use
    QTimer* m_pGuideTimer = nullptr;
    FileChooser m_fileChooser;
    bool m_bShowRule = true;
    bool m_bShowGrid = false;

    // --- The layer panel in its right dock (view_mainwindow_layers.cpp).
public:
    LayerCtrlFrame* layerPanel() const;
    QDockWidget* rightDock() const { return m_pRightDock; }

private:
    void buildRightDock();
    // An attribute edit of the panel's rows; a rename is confirmed by a toast.
    void onLayerPanelUpdate(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChange);
    QDockWidget* m_pRightDock = nullptr;

    // --- The save prompt (view_mainwindow_saveprompt.cpp).
    // Answers of the save prompt.
    enum SavePromptAnswer { AnswerCancel = 0, AnswerDiscard = 2, AnswerSave = 3 };
    int askSaveBeforeReplace();
    bool saveBeforeReplace();
    bool m_bSavePromptOpen = false;
    bool m_bStoredDesign = false;
};
