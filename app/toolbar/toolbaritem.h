/*
 * Holds the controls, menus and popups of one toolbar group. State comes in as hashes and
 * attribute maps through the update methods, and user choices leave as signals. Control pointers
 * start null, so slots such as slot_OptMenu and slot_optInfoSet test them before use. The pen and
 * foil lists arrive by server reply and then feed the pickers as well as the default pen and foil
 * colour. Part of the state the slots share sits in dynamic properties of the cut-type button and
 * the swatch, so those property names must stay the same across the source files.
 */
#pragma once

#include "colorworkbench.h"
#include "frameworkdata.h"
#include "kldevicedata.h"
#include "kltoolmenu.h"
#include "qmlhostpopup.h"
#include "view_penbrushwidget.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>

#include <string>
#include <vector>

// Names are enough here because the class holds just pointers to these types; a source file that
// calls into one includes its header, as the colour code does with cutpushbutton.h.
class QAbstractButton;
class QAction;
class QLabel;
class QVBoxLayout;
class QQuickItem;
class CutPushButton;
class KLPushButton;

// One titled group of controls in the property toolbar. The kind picks the
// panel; the item builds its controls once, the toolbar's state updates show
// and fill them, and each user action becomes one of the item's signals. The
// item never touches the document.
class ToolBarItem : public QFrame
{
    Q_OBJECT
public:
    // The constructor and kind() use plain int, so the numbers themselves are part of the
    // interface: renumbering changes the meaning of a literal passed by a caller. The initial
    // m_nType of 0 equals KindOperate.
    enum Kind {
        KindOperate = 0,
        KindText = 1,
        KindLayout = 2,
        KindWarp = 3,
        KindOffset = 4,
        KindSize = 5,
        KindPosition = 6,
    };

    ToolBarItem(QWidget* parent, int type, const QString& title);
    ~ToolBarItem() override;

    // Qt calls this for objects on which the item was installed as event filter; returning true
    // stops the event before it reaches the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

    int kind() const { return m_nType; }

    // Selection state (the document's tool-state hash) into the item's look.
    void updateOptionState(QVariantHash hash);
    void adjustItemWidth();
    void setMetric(bool bInch);
    // The text item from the selection's text attributes (ids of the SVG
    // attribute table, -100..-103 the document's text flags); reads only.
    void updateTextOptions(QMap<int, QString> attrs, bool visible);
    // Where downloaded fonts keep their folders (one per font, named as the
    // font cache names it).
    static QString fontFolderRoot();

    // Pen and foil lists from the server, kept here and in the framework.
    void getPainterBrush();
    // The table changes in onVavColorReply, and just for a reply that was read without error.
    // Until then vavBrushHash() gives the former table, which starts out empty, and foil choices
    // fall back to a default colour.
    void getVavMaterialColor();

    void initOptMenu();
    void initFoilStyleMenu();
    void initFontStyleMenu();
    void initMoveUpMenu();
    void initMoveDownMenu();
    void initFlipMenu();
    void initAlignMenu();
    void initGroupMenu();
    Kalvo::KLToolMenu* createToolMenu(KLPushButton* button, const QStringList& texts, const QStringList& keys,
                                      const char* noEntryKey = nullptr);
    void updateMenuEnabled(Kalvo::KLToolMenu* menu, const QVariantHash& hash);
    void onDeviceChanged(Kalvo::KL_DEVICE_DATA device);

    // Controls and menus, for the toolbar and for tests.
    QLabel* titleLabel() const { return m_pTitleLabel; }
    KLPushButton* cutTypeButton() const { return m_pCutTypeBtn; }
    CutPushButton* colorButton() const { return m_pColorBtn; }
    KLPushButton* copyButton() const { return m_pCopyBtn; }
    KLPushButton* pasteButton() const { return m_pPasteBtn; }
    KLPushButton* cutButton() const { return m_pCutBtn; }
    KLPushButton* deleteButton() const { return m_pDeleteBtn; }
    KLPushButton* fontButton() const { return m_pFontBtn; }
    QList<KLPushButton*> anchorButtons() const { return m_alignBtnList; }
    KLPushButton* curveButton() const { return m_pCurveBtn; }
    KLPushButton* fontSizeButton() const { return m_pFontSizeBtn; }
    KLPushButton* kerningButton() const { return m_pKerningBtn; }
    KLPushButton* fontStyleButton() const { return m_pFontStyleBtn; }
    KLPushButton* lineSpaceButton() const { return m_pLineSpaceBtn; }
    KLPushButton* selectAllButton() const { return m_pSelectAllBtn; }
    KLPushButton* moveUpButton() const { return m_pMoveUpBtn; }
    KLPushButton* moveDownButton() const { return m_pMoveDownBtn; }
    KLPushButton* moveUpIcon() const { return m_pMoveUpIcon; }
    KLPushButton* moveDownIcon() const { return m_pMoveDownIcon; }
    KLPushButton* flipButton() const { return m_pFlipBtn; }
    KLPushButton* alignButton() const { return m_pAlignBtn; }
    KLPushButton* rotateButton() const { return m_pRotateBtn; }
    KLPushButton* groupButton() const { return m_pGroupBtn; }
    KLPushButton* warpButton() const { return m_pWarpBtn; }
    KLPushButton* offsetButton() const { return m_pOffsetBtn; }
    KLPushButton* widthButton() const { return m_pWidthBtn; }
    KLPushButton* heightButton() const { return m_pHeightBtn; }
    KLPushButton* lockButton() const { return m_pLockBtn; }
    KLPushButton* posXButton() const { return m_pPosXBtn; }
    KLPushButton* posYButton() const { return m_pPosYBtn; }
    float widthBase() const { return m_fWidth; }
    float heightBase() const { return m_fHeight; }
    double posXBase() const { return m_dPosX; }
    double posYBase() const { return m_dPosY; }
    Kalvo::KLToolMenu* optMenu() const { return m_pOpt_menu; }
    Kalvo::KLToolMenu* foilStyleMenu() const { return m_pFoilStyleMenu; }
    Kalvo::KLToolMenu* fontStyleMenu() const { return m_pFontStyleMenu; }
    Kalvo::KLToolMenu* moveUpMenu() const { return m_pMoveUpMenu; }
    Kalvo::KLToolMenu* moveDownMenu() const { return m_pMoveDownMenu; }
    Kalvo::KLToolMenu* flipMenu() const { return m_pFlipMenu; }
    Kalvo::KLToolMenu* alignMenu() const { return m_pAlignMenu; }
    Kalvo::KLToolMenu* groupMenu() const { return m_pGroupMenu; }
    // Null until a swatch press first needs the picker, and null again if the widget is destroyed,
    // because the field is a QPointer. Callers must test the result.
    View_PenBrushWidget* penBrushWidget() const { return m_pPenBrushWidget; }
    ColorWorkbench* colorWorkbench() const { return m_pColorWorkbench; }
    // Null until openFoilColorMenu first runs; later openings clear and refill the same menu, so
    // entries taken from it must not be kept between openings.
    Kalvo::KLToolMenu* foilColorMenu() const { return m_pFoilColorMenu; }
    KLQuickPopup* curvePopup() const { return m_pCurvePopup; }
    KLQuickPopup* distortPopup() const { return m_pDistortPopup; }
    // Returned by value: Qt containers share their data until written to, so the copy is cheap,
    // and a caller that edits it does not change the item's list.
    QList<STRUCT_BRUSH_DATA> brushList() const { return m_brushList; }
    QHash<QString, STRUCT_BRUSH_DATA> vavBrushHash() const { return m_vavBrushHash; }

signals:
    // Carries the "key" property of the triggered action when it comes from slot_menuTriggered; an
    // action without that property yields an empty key.
    void sig_canvasOpt(QString key);
    void sig_optValueChange(QString key, double value, bool bClicked);
    void sig_sizeChange(float sx, float sy);
    void sig_posChange(float x, float y);
    void sig_showTextFilterView(QString fontId, QString fontName, QPoint pos);
    void sig_fontStyleChange(QString stylePath, QString fontName, QString styleName, QString fontId);
    void sig_attrChange(QString key, QString value);
    // Names and values are parallel lists, matched by index. One user choice is sent as one
    // emission, so its attributes stay together: choosing "base" sends ctype "_ct_jc", an empty
    // stroke-dasharray, stroke-opacity "1" and fill-opacity "1".
    void sig_attributesChanged(std::vector<std::wstring> vcAttrName, std::vector<std::wstring> vcAttrValue);
    void sig_selectAll(bool bSelectAll);
    void sig_sizeLock(bool bLock);
    // Emitted when the pen picker or the material colour picker reports that it is shown, and
    // after the foil colour menu has been opened by its timer.
    void sig_menuShow();
    void sig_elementDistortion(QVariantMap distortData);
    void sig_restoreDistortionParam();
    void sig_elementCurvature(int curvature, bool preView);
    void sig_activeCurvature(bool bActive);

public slots:
    // Finds the chosen entry through sender(), so it has to run as the slot of a KLPushButton
    // signal. Without such a sender it returns before anything changes. The checked argument just
    // decides the entry's tick icon.
    void slot_OptMenu(bool checked);
    void slot_FontStyleMenu();
    void slot_MoveUpMenu();
    void slot_MoveBottomMenu();
    void slot_layerAlign(QAbstractButton* button);
    void slot_menuTriggered(QAction* action);
    // Stores the new value as the base in m_dPosX and emits nothing itself. The signature is also
    // named in text by SIGNAL/SLOT connections, so a rename or changed argument compiles but fails
    // to connect at run time.
    void slot_posXValueChange(double value, bool isClick);
    void slot_posYValueChange(double value, bool isClick);
    // Opens the picker that fits the current cut type and swatch style, or none when the selection
    // mixes cut types or no case matches.
    void slot_optInfoSet();
    void slot_optBtnClicked();
    // With isMChange false this just restyles the swatch; with true it also sends the colour as
    // document attributes for the "pen" and "brush" keys. Pass false when showing a state that the
    // document already has, otherwise the display update would be sent back as an edit.
    void slot_penBrushColor(QString key, QString color, float width, bool isMChange,
                            QString penGroupId = QString(), QString penColorId = QString(), float alpha = 1.0f);
    void slot_elementDistortion(QVariant distortData);
    void slot_distortionHide();
    void slot_menuShow();
    void slot_closeCurvature();
    Q_INVOKABLE void showDistortionPopup();

private:
    void initWin();
    void buildOperatePanel(QVBoxLayout* panel);
    void buildTextPanel(QVBoxLayout* panel);
    void buildLayoutPanel(QVBoxLayout* panel);
    void buildWarpPanel(QVBoxLayout* panel);
    void buildOffsetPanel(QVBoxLayout* panel);
    void buildSizePanel(QVBoxLayout* panel);
    void buildPositionPanel(QVBoxLayout* panel);

    // Control recipes shared by the panels.
    KLPushButton* iconLabel(const QString& icon, const char* toolTipKey);
    KLPushButton* commandButton(const QString& key, const QString& icon, const QString& toolTip);
    KLPushButton* dropDownButton(const char* textKey);
    KLPushButton* valueField(int type, double minimum, double maximum, double step, int decimals, double value);
    KLPushButton* bigButton(const char* textKey, const QString& icon);
    // Places menu at (-10, height - 10) of button and shows it 15 ms later.
    void openMenuAt(Kalvo::KLToolMenu* menu, QWidget* button, bool fitContents);

    void onFontButtonClicked();
    void onSelectAllClicked();
    void onRotateValueChange(double value, bool bClicked);
    void onWidthValueChange(double value);
    void onHeightValueChange(double value);
    void onLockClicked();
    void onPosXValueChange(double value);
    void onPosYValueChange(double value);
    void onOptMenuShow();
    void onFoilStyleMenuShow();
    void openFoilStyleMenu();
    void closeFoilStyleMenu();
    void markCurrentFoilStyle();
    void onFontStyleChosen();
    void offerFontStyles(const QString& fontName, const QString& fontId, const QString& style);

    // Dereferences m_pColorBtn without a test, so the caller must have checked it, as
    // slot_optInfoSet does.
    QPoint swatchAnchor() const;
    void openFoilColorMenu(const QString& foilStyle, const QString& penColor, const QPoint& anchor);
    void onFoilColorChosen();
    // This and onMaterialPickerShown each hide the other picker and the cut-type menu, so opening
    // one swatch picker closes the other.
    void onPenPickerShown();
    void onMaterialPickerShown();

    void onCurveClicked();
    void onCurvePopupStatus(QQuickWidget::Status status);
    void showCurvePopup();
    void onCurveClickAway();
    void onWarpClicked();
    void makeDistortPopup(bool setUp);
    bool connectDistortRoot();
    void onDistortPopupStatus(QQuickWidget::Status status);
    void onSetUpPopupStatus(QQuickWidget::Status status);
    void writeDistortValues(QQuickItem* root, bool withLanguage);
    void showDistortPopup();
    void sendDistortionClosing();
    void onDistortClickAway();
    void onOffsetClicked();

    void updateOperateState(const QVariantHash& hash);
    void updateLayoutState(const QVariantHash& hash);
    void updateSizeState(const QVariantHash& hash);
    void updatePositionState(const QVariantHash& hash);
    void setColorButtonToolTip(const char* key);
    void showSizeUnit(bool inch);
    void applyFoilStyle(const QStringList& styles, const QString& code);

    // Sends one request whose reply goes to the member function given as onReply; the two list
    // requests differ just in id, path, device type, handler and error label.
    void postBrushRequest(const char* requestId, const QString& path, const QString& deviceType,
                          void (ToolBarItem::*onReply)(const QString&, const QByteArray&), const char* errorLabel);
    void onPainterBrushReply(const QString& requestId, const QByteArray& data);
    void onVavColorReply(const QString& requestId, const QByteArray& data);

    QString m_strTitle;
    int m_nType = 0;
    QLabel* m_pTitleLabel = nullptr;
    // Its "type" property holds the key of the chosen menu entry and its "cType" property a code
    // such as "_ct_hb". The swatch logic reads both: "type" to detect mixed selections, "cType" to
    // pick the popup.
    KLPushButton* m_pCutTypeBtn = nullptr;
    // Doubles as the store of the swatch state: "style", "pen_color", "ft_style", "pen_group_id",
    // "brush_list" and others are dynamic properties read back on a press. A misspelt property
    // name gives an invalid QVariant, hence an empty string, not a compile error.
    CutPushButton* m_pColorBtn = nullptr;
    KLPushButton* m_pCopyBtn = nullptr;
    KLPushButton* m_pPasteBtn = nullptr;
    KLPushButton* m_pCutBtn = nullptr;
    KLPushButton* m_pDeleteBtn = nullptr;
    KLPushButton* m_pFontBtn = nullptr;
    KLPushButton* m_pAlignLeftBtn = nullptr;
    KLPushButton* m_pAlignCenterBtn = nullptr;
    KLPushButton* m_pAlignRightBtn = nullptr;
    KLPushButton* m_pCurveBtn = nullptr;
    KLPushButton* m_pFontSizeBtn = nullptr;
    KLPushButton* m_pKerningBtn = nullptr;
    KLPushButton* m_pFontStyleBtn = nullptr;
    KLPushButton* m_pLineSpaceBtn = nullptr;
    KLPushButton* m_pSelectAllBtn = nullptr;
    KLPushButton* m_pMoveUpBtn = nullptr;
    KLPushButton* m_pMoveDownBtn = nullptr;
    KLPushButton* m_pMoveUpIcon = nullptr;     // the arrow beside m_pMoveUpBtn: one step forward
    KLPushButton* m_pMoveDownIcon = nullptr;   // the arrow beside m_pMoveDownBtn: one step backward
    KLPushButton* m_pFlipBtn = nullptr;
    KLPushButton* m_pAlignBtn = nullptr;
    KLPushButton* m_pRotateBtn = nullptr;
    KLPushButton* m_pGroupBtn = nullptr;
    KLPushButton* m_pWarpBtn = nullptr;
    KLPushButton* m_pOffsetBtn = nullptr;
    KLPushButton* m_pWidthBtn = nullptr;
    KLPushButton* m_pHeightBtn = nullptr;
    KLPushButton* m_pLockBtn = nullptr;
    float m_fWidth = 0.0f;      // width last shown, display unit: base of the width scale
    float m_fHeight = 0.0f;
    bool m_bInchShown = false;  // unit of the size fields and their bases
    KLPushButton* m_pPosXBtn = nullptr;
    KLPushButton* m_pPosYBtn = nullptr;
    double m_dPosX = 0.0;       // X last shown, display unit: base of the move offset
    double m_dPosY = 0.0;
    Kalvo::KLToolMenu* m_pOpt_menu = nullptr;
    Kalvo::KLToolMenu* m_pFontStyleMenu = nullptr;
    // Handed out as anchorButtons(); the button and menu behind alignButton() and alignMenu() are
    // separate controls.
    QList<KLPushButton*> m_alignBtnList;
    Kalvo::KLToolMenu* m_pMoveUpMenu = nullptr;
    Kalvo::KLToolMenu* m_pMoveDownMenu = nullptr;
    Kalvo::KLToolMenu* m_pFlipMenu = nullptr;
    Kalvo::KLToolMenu* m_pAlignMenu = nullptr;
    Kalvo::KLToolMenu* m_pGroupMenu = nullptr;
    Kalvo::KLToolMenu* m_pFoilColorMenu = nullptr;      // foil colours of the swatch, made on first use
    // Order matters: the first pen supplies the group id and stroke width when the pen cut type is
    // chosen while the swatch has no pen group.
    QList<STRUCT_BRUSH_DATA> m_brushList;
    // Keyed by foil style code; the slim, common and thick entries look up "FM", "FN" and "FB".
    QHash<QString, STRUCT_BRUSH_DATA> m_vavBrushHash;
    // A QPointer clears itself when its widget is destroyed, so the null test before use also
    // covers a picker that is gone, and the next press builds a new one.
    QPointer<View_PenBrushWidget> m_pPenBrushWidget;   // pen picker of the swatch, made on first use
    QPointer<ColorWorkbench> m_pColorWorkbench;
    QPointer<Kalvo::KLToolMenu> m_pFoilStyleMenu;
    QPointer<KLQuickPopup> m_pCurvePopup;     // over the main window, gone when closed
    QPointer<KLQuickPopup> m_pDistortPopup;
};
