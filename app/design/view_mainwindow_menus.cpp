// The design window's right-click menu and merge sub-menu (their rows and the
// handlers wired when they are built) and the left dock with the tool menu.
#include "view_mainwindow.h"

#include "layerctrlframe.h"

#include "editorview.h"
#include "klhelper.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "view_menu_frame.h"

#include <QCursor>
#include <QDockWidget>
#include <QTimer>
#include <iterator>

using Kalvo::KLToolMenu;

namespace {

const char* const kRowName = "KL_MENU_BTN";
constexpr int kRowFontPixels = 14;
constexpr int kRowHeight = 30;
// The sub-menu's top sits this far above the merge row's top.
constexpr int kMergeMenuRise = 10;

// A context-menu row; a null key marks a separator.
struct ContextRow {
    const char* textKey;
    const char* shortcut;
    const char* key;
};

// The array order is the order on screen. The macro only marks the texts for translation; tr()
// looks them up when the menu is built. The shortcuts are shown as text and bind no key here. The
// row keys are compared by name in createContextMenu, so a renamed key can lose its handler.
const ContextRow kContextRows[] = {
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_RenameLayer"), "", "rename"},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_EditText"), "", "editText"},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_Combo"), "Ctrl+G", "group"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_Ungroup"), "Ctrl+Shift+G", "ungroup"},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_Cut"), "Ctrl+X", "cut"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_Copy"), "Ctrl+C", "copy"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_Paste"), "Ctrl+V", "paste"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_CopyAndPaste"), "Ctrl+D", "copyPaste"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_Delete"), "Del", "delete"},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_MoveToFront"), "", "top"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_MoveUp"), "", "up"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_MoveDown"), "", "down"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_SendToBack"), "", "bottom"},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_slice"), "", "slice"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_merge"), "", "merge"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_attach"), "", "attach"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_unAttach"), "", "unattach"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_flatten"), "", "flat"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_unFlatten"), "", "unflat"},
};

struct MergeRow {
    const char* textKey;
    const char* key;
    const char* animation;
};

// Each row shares its index with kMergeExplanations. A row added, removed or moved here needs the
// same change there, or a tooltip shows the wrong text or the loop reads past the end of that
// array.
const MergeRow kMergeRows[] = {
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_weld"), "weld", ":/images/Layer_icon/layer_merge_weld.gif"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_unify"), "unified", ":/images/Layer_icon/layer_merge_unify.gif"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_subtract"), "sub", ":/images/Layer_icon/layer_merge_sub.gif"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_intersect"), "intersect",
     ":/images/Layer_icon/layer_merge_intersect.gif"},
    {QT_TRANSLATE_NOOP("View_MainWindow", "cut_differenceSet"), "difference",
     ":/images/Layer_icon/layer_merge_diffrenceSet.gif"},
};

// Explanation keys of the merge rows, named here so the catalogues find them.
const char* const kMergeExplanations[] = {
    QT_TRANSLATE_NOOP("View_MainWindow", "cut_weld_explain"),
    QT_TRANSLATE_NOOP("View_MainWindow", "cut_unify_explain"),
    QT_TRANSLATE_NOOP("View_MainWindow", "cut_subtract_explain"),
    QT_TRANSLATE_NOOP("View_MainWindow", "cut_intersect_explain"),
    QT_TRANSLATE_NOOP("View_MainWindow", "cut_differenceSet_explain"),
};

// Finds a row by the "key" property that createMenuRow sets. Null for a missing menu, for an
// unknown key, and for a match that is not a KLPushButton.
KLPushButton* rowWithKey(const KLToolMenu* menu, const QString& key)
{
    if (!menu)
        return nullptr;
    const QList<QWidget*> rows = menu->actions();
    for (QWidget* row : rows) {
        if (row->property("key").toString() == key)
            return qobject_cast<KLPushButton*>(row);
    }
    return nullptr;
}

}

void View_MainWindow::buildLeftDock()
{
    m_pMenuFrame = new View_Menu_Frame(this);
    m_pLeftDock = new QDockWidget(this);
    m_pLeftDock->setMouseTracking(true);
    m_pLeftDock->setTitleBarWidget(new QWidget(m_pLeftDock));
    // The dock has a fixed width of zero, so it takes no room from the canvas at this point
    // although it holds the menu frame.
    m_pLeftDock->setFixedWidth(0);
    m_pLeftDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    m_pLeftDock->setWidget(m_pMenuFrame);
    addDockWidget(Qt::LeftDockWidgetArea, m_pLeftDock);
    connect(m_pMenuFrame, &View_Menu_Frame::clientSizeChangeByDrag, this, &View_MainWindow::clientSizeChangeByDrag);
}

// Makes a row for either menu. It starts disabled, so it gives no click until it is enabled; the
// key property is what menuRow later finds it by.
KLPushButton* View_MainWindow::createMenuRow(int type, const QString& key)
{
    auto* row = new KLPushButton(this, type);
    row->setObjectName(QString::fromLatin1(kRowName));
    row->setFontPixelSize(kRowFontPixels);
    row->setFixedHeight(kRowHeight);
    row->setEnabled(false);
    row->setProperty("key", key);
    return row;
}

// Looks in the context menu first, so a key used in both menus would give the context row. Merge
// rows are found only once createMergeMenu has run, so callers must expect null.
KLPushButton* View_MainWindow::menuRow(const QString& key) const
{
    if (KLPushButton* row = rowWithKey(m_pContextMenu, key))
        return row;
    return rowWithKey(m_pMergeMenu, key);
}

// Builds the menu once; a second call returns at once, so no row or connection is doubled.
void View_MainWindow::createContextMenu()
{
    if (m_pContextMenu)
        return;
    m_pContextMenu = new KLToolMenu(this);
    m_pContextMenu->hide();
    for (const ContextRow& spec : kContextRows) {
        // Separators must leave the loop here: their text and shortcut are null too, and the
        // shortcut is dereferenced further down.
        if (!spec.key) {
            m_pContextMenu->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(spec.key);
        KLPushButton* row = nullptr;
        // The merge row acts on hover and leave and gets no click handler, as it only opens the
        // sub-menu.
        if (key == QLatin1String("merge")) {
            row = createMenuRow(12, key);
            row->setText(tr(spec.textKey));
            row->setIconPath(QStringLiteral(":/images/Layer_icon/right.png"));
            m_pMergeRow = row;
            connect(row, &KLPushButton::hover, this, &View_MainWindow::onMergeRowHover);
            connect(row, &KLPushButton::leave, this, &View_MainWindow::onMergeRowLeave);
        } else {
            row = createMenuRow(13, key);
            row->setLeftText(tr(spec.textKey));
            // Tests the first character, so an empty shortcut leaves the right side of the row
            // unset.
            if (*spec.shortcut)
                row->setRightText(QString::fromLatin1(spec.shortcut));
            // Four keys have a handler of their own; the others, from "cut" to "unflat", share
            // slot_toolClicked.
            if (key == QLatin1String("rename"))
                connect(row, &KLPushButton::clicked, this, &View_MainWindow::onRenameClicked);
            else if (key == QLatin1String("editText"))
                connect(row, &KLPushButton::clicked, this, &View_MainWindow::onEditTextClicked);
            else if (key == QLatin1String("group"))
                connect(row, &KLPushButton::clicked, this, &View_MainWindow::OnGroup);
            else if (key == QLatin1String("ungroup"))
                connect(row, &KLPushButton::clicked, this, &View_MainWindow::OnUnGroup);
            else
                connect(row, &KLPushButton::clicked, this, &View_MainWindow::slot_toolClicked);
        }
        m_pContextMenu->addActionWidget(row);
    }
    // The sub-menu closes along with the context menu. It is built on demand, so its pointer is
    // tested when the signal comes and not when the connection is made.
    connect(m_pContextMenu, &KLToolMenu::sig_hide, this, [this] {
        if (m_pMergeMenu)
            m_pMergeMenu->hide();
    });
}

// The rows are built on the first call only, but the link to the context menu is set on each call,
// so a context menu made after the sub-menu can still be joined to it.
void View_MainWindow::createMergeMenu()
{
    if (!m_pMergeMenu) {
        m_pMergeMenu = new KLToolMenu(this);
        m_pMergeMenu->hide();
        // One index walks both tables: the row gives the text, key and animation, the other table
        // the explanation in the tooltip.
        for (size_t i = 0; i < std::size(kMergeRows); ++i) {
            const MergeRow& spec = kMergeRows[i];
            KLPushButton* row = createMenuRow(14, QString::fromLatin1(spec.key));
            row->setText(tr(spec.textKey));
            row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            row->setToolTipInfo(tr(kMergeExplanations[i]), tr(spec.textKey), QString::fromLatin1(spec.animation));
            row->setToolTipBesideWindow(true);
            connect(row, &KLPushButton::clicked, this, &View_MainWindow::slot_toolClicked);
            m_pMergeMenu->addActionWidget(row);
        }
        m_pMergeMenu->addSeparator();

        KLPushButton* undo = createMenuRow(14, QStringLiteral("merge_undo"));
        undo->setText(tr("cut_UndoDifferrnce"));
        undo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Holds the value that onMergeUndoClicked passes to the editor. It starts empty and has to
        // be set before the undo row is of use.
        undo->setProperty("value", QString());
        undo->setToolTipInfo(tr("cut_UndoMerge"), QString(), QString());
        undo->hide();
        connect(undo, &KLPushButton::clicked, this, &View_MainWindow::onMergeUndoClicked);
        m_pMergeMenu->addActionWidget(undo);

        KLPushButton* layers = createMenuRow(14, QStringLiteral("merge_merge"));
        layers->setText(tr("cut_mergeLayers"));
        layers->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layers->setToolTipInfo(tr("cut_mergeLayers"), QString(), QString());
        // Like the undo row, this one is created hidden, so at first the sub-menu shows only the
        // five merge kinds.
        layers->hide();
        connect(layers, &KLPushButton::clicked, this, &View_MainWindow::slot_toolClicked);
        m_pMergeMenu->addActionWidget(layers);
    }
    if (m_pContextMenu)
        m_pContextMenu->setSecondMenu(m_pMergeMenu);
}

void View_MainWindow::onRenameClicked()
{
    if (LayerCtrlFrame* panel = layerPanel())
        panel->refreshSelectedItems();
    if (m_pContextMenu)
        m_pContextMenu->hide();
}

void View_MainWindow::onEditTextClicked()
{
    if (m_pEditorView)
        m_pEditorView->EnterTextEdit();
    if (m_pContextMenu)
        m_pContextMenu->hide();
}

// Opens the sub-menu beside the merge row, building it on first use. While it is visible a further
// hover changes nothing, so it does not jump under the pointer.
void View_MainWindow::onMergeRowHover()
{
    if (!m_pMergeMenu)
        createMergeMenu();
    if (m_pMergeMenu->isVisible() || !m_pMergeRow)
        return;
    const int rowWidth = m_pMergeRow->width();
    const int rowHeight = m_pMergeRow->height();
    // The two offsets add up to the row's right edge, 10 pixels above its top. For a row of 200 by
    // 30 at global (500, 400), the mapped point is (500, 420), and adding (200, -30) gives (700,
    // 390).
    const QPoint p = m_pMergeRow->mapToGlobal(QPoint(0, rowHeight - kMergeMenuRise)) + QPoint(rowWidth, -rowHeight);
    m_pMergeMenu->setGeometry(QRect(p, m_pMergeMenu->size()));
    m_pMergeMenu->show();
    // Must come before g is built, since the edge tests below need the menu's final size.
    m_pMergeMenu->adjustSize();

    // Judged on the place asked for: the menu's own show may already have
    // pulled it in from an edge. Past the right edge it opens on the row's left.
    const QRect s = Kalvo::KLHelper::getAvailableScreenRect();
    const QRect g(p, m_pMergeMenu->size());
    int dx = 0;
    int dy = 0;
    if (g.left() < s.left())
        dx += s.left() - g.left();
    if (g.top() < s.top())
        dy += s.top() - g.top();
    // Moving left by the row's and the menu's width puts the menu against the row's left edge.
    // With the screen ending at 1919, a row of 200 at 1600 and a menu of 160 at 1800, the right
    // edge 1959 is too far; the shift of 360 gives 1440, so the menu ends at 1599.
    if (g.right() > s.right())
        dx -= rowWidth + g.width();
    // Here the menu moves only by the overlap: a bottom at 1100 on a screen ending at 1079 gives
    // -21.
    if (g.bottom() > s.bottom())
        dy += s.bottom() - g.bottom();
    m_pMergeMenu->move(g.x() + dx, g.y() + dy);
}

void View_MainWindow::onMergeRowLeave()
{
    // The delay gives the pointer time to cross from the row into the sub-menu, and only its place
    // when the timer fires counts. With the window as context, the call is dropped if the window
    // is destroyed first.
    QTimer::singleShot(kMergeMenuLeaveDelayMs, this, [this] {
        if (m_pMergeMenu && !m_pMergeMenu->geometry().contains(QCursor::pos()))
            m_pMergeMenu->hide();
    });
}

void View_MainWindow::onMergeUndoClicked()
{
    // sender() is set only while a signal is being delivered. Called directly, this passes an
    // empty value to the editor.
    auto* row = qobject_cast<KLPushButton*>(sender());
    const QString value = row ? row->property("value").toString() : QString();
    if (m_pEditorView)
        m_pEditorView->layerUndoMerge(value);
    if (m_pMergeMenu)
        m_pMergeMenu->hide();
    if (m_pContextMenu)
        m_pContextMenu->hide();
}
