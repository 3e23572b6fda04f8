// The document's tool state fanned out to the panels and the element menus,
// and the property toolbar's commands turned into editor-view operations.
#include "view_mainwindow.h"

#include "common.h"
#include "editorview.h"
#include "klmainframe.h"

#include "klpushbutton.h"
#include "kltoolmenu.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QTimer>

#include <functional>

using Kalvo::KLToolMenu;

namespace {

// Calls a slot of a panel that is reached by name; a panel without it is skipped.
void invokePanel(QObject* panel, const char* method, QGenericArgument arg = QGenericArgument(nullptr))
{
    if (!panel)
        return;
    // The direct connection runs the slot in the calling thread before this returns, so the order
    // of calls in the handlers below is the order the panels see. The result is not looked at: a
    // name the panel lacks shows up as a Qt warning at run time, not as a compile error. The
    // default argument has a null name, which Qt takes as the end of the arguments.
    QMetaObject::invokeMethod(panel, method, Qt::DirectConnection, arg);
}

// The object must not be null. Inherited signals count too, and normalizing makes spacing
// irrelevant: "sig_x(QString, bool)" is looked up as "sig_x(QString,bool)".
bool hasSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// Label key and "value" of the merge-undo row by merge type.
struct MergeUndoLabel {
    // Holds the untranslated key. tr() turns it into text when the row is filled, so the language
    // in use at that moment applies; the context in QT_TRANSLATE_NOOP has to stay the class whose
    // tr() is called.
    const char* textKey;
    const char* value;
};

// Types outside 2 to 5 get the general label, including the 0 that a missing or non-numeric type
// converts to.
MergeUndoLabel mergeUndoLabel(int type)
{
    switch (type) {
    case 2:
        return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoUnification"), "merge_undo_unified"};
    case 3:
        return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoSub"), "merge_undo_sub"};
    case 4:
        return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoIntersect"), "merge_undo_intersect"};
    case 5:
        return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoDifferrnce"), "merge_undo_difference"};
    default:
        return {QT_TRANSLATE_NOOP("View_MainWindow", "cut_UndoMultiple"), "merge_undo_other"};
    }
}

// Menu rows that a single selection shows only when the tool state allows them.
bool isSingleSelectionRow(const QString& key)
{
    static const QStringList keys{QStringLiteral("slice"),   QStringLiteral("merge"), QStringLiteral("attach"),
                                  QStringLiteral("unattach"), QStringLiteral("flat"),  QStringLiteral("unflat")};
    return keys.contains(key);
}

bool isFlattenRow(const QString& key)
{
    return key == QLatin1String("flat") || key == QLatin1String("unflat");
}

void showAndEnable(QWidget* row, bool on)
{
    row->setVisible(on);
    row->setEnabled(on);
}

}

// May be called again to swap panels, and either argument may be null. The event filter and the
// layer panel's menu signal are taken off the old widgets before the members are overwritten,
// because the old pointers are lost after that. Only pointers are kept here; no ownership is
// taken.
void View_MainWindow::attachPanels(QWidget* toolBar, QWidget* layerPanel)
{
    if (m_pToolBar)
        m_pToolBar->removeEventFilter(this);
    // The panels are plain QWidget pointers, so signals are matched by text at run time. Looking
    // the signal up first avoids Qt's warning for a panel that does not have it.
    if (m_pLayerCtrlFrame && hasSignal(m_pLayerCtrlFrame, "sig_menuShow()"))
        disconnect(m_pLayerCtrlFrame, SIGNAL(sig_menuShow()), this, SLOT(slot_layerPanelMenuShow()));
    m_pToolBar = toolBar;
    m_pLayerCtrlFrame = layerPanel;
    if (m_pToolBar) {
        m_pToolBar->installEventFilter(this);
        // Runs only with a toolbar set, since connectToolBar reads its meta object without a null
        // check.
        connectToolBar();
    }
    if (m_pLayerCtrlFrame && hasSignal(m_pLayerCtrlFrame, "sig_menuShow()"))
        connect(m_pLayerCtrlFrame, SIGNAL(sig_menuShow()), this, SLOT(slot_layerPanelMenuShow()),
                Qt::UniqueConnection);
}

// Running this again on the same toolbar adds nothing, as Qt::UniqueConnection refuses a pair that
// is already connected; without it one signal would run its handler twice. Nothing in the table is
// checked by the compiler, so a renamed slot or a changed parameter list must be followed here by
// hand.
void View_MainWindow::connectToolBar()
{
    // Signal of the toolbar -> handler of this window, where the toolbar has the signal.
    static const std::pair<const char*, const char*> channels[] = {
        {SIGNAL(sig_canvasOpt(QString)), SLOT(slot_canvasOPt(QString))},
        {SIGNAL(sig_optValueChange(QString, double, bool)), SLOT(slot_toolBarValueChange(QString, double, bool))},
        {SIGNAL(sig_sizeChange(float, float)), SLOT(slot_toolBarSizeChange(float, float))},
        {SIGNAL(sig_posChange(float, float)), SLOT(slot_toolBarPosChange(float, float))},
        {SIGNAL(sig_selectAll(bool)), SLOT(slot_toolBarSelectAll(bool))},
        {SIGNAL(sig_sizeLock(bool)), SLOT(slot_toolBarSizeLock(bool))},
        {SIGNAL(sig_elementDistortion(QVariantMap)), SLOT(slot_toolBarDistortion(QVariantMap))},
        {SIGNAL(sig_restoreDistortionParam()), SLOT(slot_toolBarRestoreDistortion())},
        {SIGNAL(sig_elementCurvature(int, bool)), SLOT(slot_toolBarCurvature(int, bool))},
        {SIGNAL(sig_activeCurvature(bool)), SLOT(slot_toolBarActiveCurvature(bool))},
        {SIGNAL(sig_menuShow()), SLOT(slot_toolBarMenuShow())},
        {SIGNAL(sig_attrChange(QString, QString)), SLOT(onToolbarAttrChange(QString, QString))},
        {SIGNAL(sig_attributesChanged(std::vector<std::wstring>, std::vector<std::wstring>)),
         SLOT(onToolbarAttributesChanged(std::vector<std::wstring>, std::vector<std::wstring>))},
        {SIGNAL(sig_fontStyleChange(QString, QString, QString, QString)),
         SLOT(slot_fontStyleChange(QString, QString, QString, QString))},
        {SIGNAL(sig_showTextFilterView(QString, QString, QPoint)), SLOT(showFontWidget(QString, QString, QPoint))},
    };
    for (const auto& channel : channels) {
        // SIGNAL() texts carry a one-character code in front of the signature.
        if (hasSignal(m_pToolBar, channel.first + 1))
            connect(m_pToolBar, channel.first, this, channel.second, Qt::UniqueConnection);
    }
}

// --- tool state --------------------------------------------------------------------------------

void View_MainWindow::slot_toolBarChange(QVariantHash hash)
{
    invokePanel(m_pToolBar, "toolBarChange", Q_ARG(QVariantHash, hash));

    // A state without "make" leaves both the flag and the main page alone. On a fresh canvas the
    // first state with "make" only uses up m_bNewCanvas, and the next one is the first to be sent.
    // Clearing the flag also lets the element relays emit canvasItemChange again.
    if (hash.contains(QStringLiteral("make"))) {
        if (m_bNewCanvas) {
            // notifyCanvasReady has announced the fresh canvas already.
            m_bNewCanvas = false;
        } else {
            // The page gets text, not a boolean: "make" true is sent as isVilable "1", false as
            // "0".
            const bool nothingToMake = hash.value(QStringLiteral("make")).toBool();
            const QJsonObject payload{
                {QStringLiteral("isVilable"), nothingToMake ? QStringLiteral("1") : QStringLiteral("0")}};
            KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("MakeEnableCheck"),
                                                QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Indented)));
        }
    }

    // The rows are set before adjustSize() so that the menu is measured with the rows that are now
    // visible.
    applyContextMenuState(hash);
    if (m_pContextMenu)
        m_pContextMenu->adjustSize();
    // Emitted for every tool state, whether or not it carries "make".
    emit sig_saveCurrCanvasProject();
    invokePanel(m_pLayerCtrlFrame, "toolBarChange", Q_ARG(QVariantHash, hash));
}

// Each row is matched to the state by its "key" property. A key missing from the hash reads as
// false, so its row ends up disabled. Visibility is settled first and the enabled state second,
// and the second step has the last word.
void View_MainWindow::applyContextMenuState(const QVariantHash& hash)
{
    if (!m_pContextMenu)
        return;
    const bool single = hash.value(QStringLiteral("bSingle")).toBool();
    // Both rows share one visibility for a single selection. With group false and ungroup true
    // both are shown, and the "group" row is merely disabled further down.
    const bool groupable = hash.value(QStringLiteral("group")).toBool() || hash.value(QStringLiteral("ungroup")).toBool();
    const bool t8 = Common::Instance()->currentMachineIsT8();

    for (QWidget* widget : m_pContextMenu->actions()) {
        auto* row = qobject_cast<KLPushButton*>(widget);
        if (!row)
            continue;
        const QString key = row->property("key").toString();
        const bool value = hash.value(key).toBool();

        // Visibility.
        if (single) {
            // For a single selection these rows disappear when not allowed instead of being greyed
            // out. Rows not named in this branch keep the visibility they had, apart from
            // "editText" below.
            if (isSingleSelectionRow(key)) {
                if (!value)
                    row->setVisible(false);
                else
                    showAndEnable(row, !(isFlattenRow(key) && t8));
            } else if (key == QLatin1String("group") || key == QLatin1String("ungroup")) {
                row->setVisible(groupable);
            }
        } else if (isFlattenRow(key)) {
            // With several elements the pair is shown even when its value is false; the enabling
            // done here is then overruled by the state step below.
            showAndEnable(row, !t8);
        } else {
            row->setVisible(true);
        }

        // State. The flatten pair stays disabled where it is hidden for the family.
        if (key == QLatin1String("editText")) {
            // Overrides the visibility chosen above: the row is either shown and usable or hidden,
            // for single and multiple selections alike.
            showAndEnable(row, value);
        } else {
            // For example, "flat" true on a T8 machine gives a hidden, disabled row, while on
            // another machine it is shown and enabled. The merge menu is refreshed only when
            // "merge" is true; otherwise its rows keep their last state.
            row->setEnabled(value && !(isFlattenRow(key) && t8));
            if (key == QLatin1String("merge") && value)
                applyMergeMenuState(hash);
        }
        row->update();
    }
}

// Missing keys are treated in two ways: "merge_undo" and "merge_merge" rows stay as they are,
// while other rows are disabled.
void View_MainWindow::applyMergeMenuState(const QVariantHash& hash)
{
    if (!m_pMergeMenu)
        return;
    for (QWidget* widget : m_pMergeMenu->actions()) {
        auto* row = qobject_cast<KLPushButton*>(widget);
        if (!row)
            continue;
        const QString key = row->property("key").toString();
        if (key == QLatin1String("merge_undo")) {
            if (!hash.contains(key))
                continue;
            const bool undoable = hash.value(key).toBool();
            // This row is shown or hidden but never greyed out, so it is left enabled even while
            // hidden.
            row->setVisible(undoable);
            row->setEnabled(true);
            row->setProperty("adjustSize", false);
            if (undoable) {
                // With merge_undo_type 3 the row takes the text of cut_UndoSub and the value
                // "merge_undo_sub". The value has to change together with the text, or the row
                // would show one operation and carry another.
                const MergeUndoLabel label = mergeUndoLabel(hash.value(QStringLiteral("merge_undo_type")).toInt());
                const QString text = tr(label.textKey);
                row->setText(text);
                row->setProperty("value", QString::fromLatin1(label.value));
                row->setToolTipInfo(text, QString(), QString());
            }
        } else if (key == QLatin1String("merge_merge")) {
            if (!hash.contains(key))
                continue;
            row->setVisible(hash.value(key).toBool());
            row->setEnabled(true);
        } else {
            row->setEnabled(hash.value(key).toBool());
        }
    }
    // Comes last because both hidden rows and a new undo text can change the size needed.
    m_pMergeMenu->adjustSize();
}

// --- toolbar commands --------------------------------------------------------------------------

void View_MainWindow::slot_canvasOPt(QString key)
{
    // Without an editor view even the commands handled by the window itself, such as "cut" and
    // "paste", are dropped.
    if (!m_pEditorView)
        return;
    using Operation = std::function<void(View_MainWindow*, EditorView*)>;
    // Built once and shared by all windows, so the lambdas capture nothing and receive the window
    // and view on each call. A captured this would tie the table to the first window that used it.
    static const QHash<QString, Operation> operations{
        {QStringLiteral("cut"), [](View_MainWindow* w, EditorView*) { w->cut(); }},
        {QStringLiteral("copy"), [](View_MainWindow* w, EditorView*) { w->copy(); }},
        {QStringLiteral("paste"), [](View_MainWindow* w, EditorView*) { w->paste(); }},
        {QStringLiteral("copyPaste"), [](View_MainWindow* w, EditorView*) { w->copyPaste(); }},
        {QStringLiteral("delete"), [](View_MainWindow* w, EditorView*) { w->del(); }},
        {QStringLiteral("group"), [](View_MainWindow*, EditorView* v) { v->Group(); }},
        {QStringLiteral("ungroup"), [](View_MainWindow*, EditorView* v) { v->UnGroup(); }},
        {QStringLiteral("up"), [](View_MainWindow*, EditorView* v) { v->LayerUP(); }},
        {QStringLiteral("top"), [](View_MainWindow*, EditorView* v) { v->LayerTop(); }},
        {QStringLiteral("down"), [](View_MainWindow*, EditorView* v) { v->LayerDown(); }},
        {QStringLiteral("bottom"), [](View_MainWindow*, EditorView* v) { v->LayerBottom(); }},
        {QStringLiteral("horFlip"), [](View_MainWindow*, EditorView* v) { v->MirrorRight(); }},
        {QStringLiteral("verFlip"), [](View_MainWindow*, EditorView* v) { v->MirrorBottom(); }},
        {QStringLiteral("left_align"), [](View_MainWindow*, EditorView* v) { v->LeftAlign(); }},
        {QStringLiteral("ver_line_align"), [](View_MainWindow*, EditorView* v) { v->VerLineAlign(); }},
        {QStringLiteral("right_align"), [](View_MainWindow*, EditorView* v) { v->RightAlign(); }},
        {QStringLiteral("top_align"), [](View_MainWindow*, EditorView* v) { v->TopAlign(); }},
        {QStringLiteral("hor_line_align"), [](View_MainWindow*, EditorView* v) { v->HorLineAlign(); }},
        {QStringLiteral("bottom_align"), [](View_MainWindow*, EditorView* v) { v->BottomAlign(); }},
        {QStringLiteral("center_align"), [](View_MainWindow*, EditorView* v) { v->CenterAlign(); }},
        {QStringLiteral("ver_distribution"), [](View_MainWindow*, EditorView* v) { v->VerticalAlign(); }},
        {QStringLiteral("hor_distribution"), [](View_MainWindow*, EditorView* v) { v->HorizontalAlign(); }},
    };
    // Unknown keys are ignored. Looking up with constFind matters, as calling the empty function
    // that a plain value lookup returns for a missing key would throw.
    const auto found = operations.constFind(key);
    if (found != operations.constEnd())
        (*found)(this, m_pEditorView);
}

void View_MainWindow::setUpDistort()
{
    // A signal is also a method of the meta object, so invoking it by name makes the toolbar emit
    // its own signal.
    if (m_pToolBar && hasSignal(m_pToolBar, "sig_setUpDistort()"))
        invokePanel(m_pToolBar, "sig_setUpDistort");
}

void View_MainWindow::slot_toolBarValueChange(QString key, double value, bool bClicked)
{
    // Only "rotate" has an effect here; other keys are dropped, and the value is passed on
    // unchanged.
    Q_UNUSED(bClicked)
    if (key == QLatin1String("rotate"))
        rotate(value);
}

void View_MainWindow::slot_toolBarSizeChange(float sx, float sy)
{
    if (m_pEditorView)
        m_pEditorView->UpdateSize(sx, sy);
}

void View_MainWindow::slot_toolBarPosChange(float x, float y)
{
    if (m_pEditorView)
        m_pEditorView->UpdatePos(x, y);
}

void View_MainWindow::slot_toolBarSelectAll(bool bSelectAll)
{
    if (!m_pEditorView)
        return;
    if (bSelectAll)
        m_pEditorView->SelectAll();
    else
        m_pEditorView->ClearSelection();
}

void View_MainWindow::slot_toolBarSizeLock(bool bLock)
{
    if (m_pEditorView)
        m_pEditorView->SetSizeLock(bLock);
}

void View_MainWindow::slot_toolBarDistortion(QVariantMap distortData)
{
    if (m_pEditorView)
        m_pEditorView->layerDistort(distortData);
}

void View_MainWindow::slot_toolBarRestoreDistortion()
{
    if (m_pEditorView)
        m_pEditorView->layerUndoDistort();
}

void View_MainWindow::slot_toolBarCurvature(int curvature, bool preView)
{
    if (m_pEditorView)
        m_pEditorView->UndoTextCurvature(curvature, preView);
}

void View_MainWindow::slot_toolBarActiveCurvature(bool bActive)
{
    if (m_pEditorView)
        m_pEditorView->SetTextCurvature(bActive);
}

// --- one pop-up menu at a time -----------------------------------------------------------------

void View_MainWindow::slot_toolBarMenuShow()
{
    // The menu that has just opened in the toolbar stays; the context menu is hidden and the layer
    // panel is told through its slot. The layer panel's handler below mirrors this.
    hideContextMenu();
    invokePanel(m_pLayerCtrlFrame, "slot_menuShow");
}

void View_MainWindow::slot_layerPanelMenuShow()
{
    hideContextMenu();
    invokePanel(m_pToolBar, "slot_menuShow");
}

void View_MainWindow::slot_mainWindowMoved(int dx, int dy)
{
    Q_UNUSED(dx)
    Q_UNUSED(dy)
    hideContextMenu();
    // A move has no panel of origin, so both are told. The distance does not matter.
    invokePanel(m_pLayerCtrlFrame, "slot_menuShow");
    invokePanel(m_pToolBar, "slot_menuShow");
}
