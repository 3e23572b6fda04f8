// Command keys of the design window's menus and of the layer panel, each
// ending in one editor-view command on the selection.
#include "view_mainwindow.h"

#include "layerctrlframe.h"

#include "canvastoolbar.h"

#include "editorview.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "logcategories.h"

#include <QAbstractButton>
#include <QDebug>
#include <QVariant>
#include <iterator>

namespace {

using ViewCommand = void (EditorView::*)();

struct KeyCommand
{
    const char* key;
    ViewCommand command;
};

// Menu rows ("key" of the row).
const KeyCommand kMenuKeys[] = {
    {"up", &EditorView::LayerUP},
    {"top", &EditorView::LayerTop},
    {"down", &EditorView::LayerDown},
    {"bottom", &EditorView::LayerBottom},
    {"cut", &EditorView::OnCut},
    {"copy", &EditorView::OnCopy},
    {"paste", &EditorView::OnPaste},
    {"copyPaste", &EditorView::OnCopyPaste},
    {"delete", &EditorView::OnDel},
    {"slice", &EditorView::layerSection},
    {"attach", &EditorView::layerAttach},
    {"unattach", &EditorView::layerUnAttach},
    {"flat", &EditorView::layerFlat},
    {"unflat", &EditorView::layerUnFlat},
    {"weld", &EditorView::layerWeld},
    {"unified", &EditorView::layerUnified},
    {"sub", &EditorView::layerSub},
    {"intersect", &EditorView::layerIntersect},
    {"difference", &EditorView::layerDifference},
    {"merge_merge", &EditorView::layerMerge},
};

// Layer panel keys matched whole.
const KeyCommand kPanelKeys[] = {
    {"weld", &EditorView::layerWeld},
    {"unified", &EditorView::layerUnified},
    {"sub", &EditorView::layerSub},
    {"intersect", &EditorView::layerIntersect},
    {"difference", &EditorView::layerDifference},
    {"undo", &EditorView::OnUndo},
    {"redo", &EditorView::OnRedo},
    {"group", &EditorView::Group},
    {"ungroup", &EditorView::UnGroup},
    {"copyPaste", &EditorView::OnCopyPaste},
    {"cut", &EditorView::OnCut},
    {"copy", &EditorView::OnCopy},
    {"paste", &EditorView::OnPaste},
    {"delete", &EditorView::OnDel},
    {"layerTop", &EditorView::LayerTop},
    {"layerBottom", &EditorView::LayerBottom},
    {"layerUp", &EditorView::LayerUP},
    {"layerDown", &EditorView::LayerDown},
    {"selectAll", &EditorView::SelectAll},
    {"slice", &EditorView::layerSection},
    {"attach", &EditorView::layerAttach},
    {"unattach", &EditorView::layerUnAttach},
    {"flat", &EditorView::layerFlat},
    {"unflat", &EditorView::layerUnFlat},
    {"merge_merge", &EditorView::layerMerge},
};

// Alignment buttons.
const KeyCommand kAlignKeys[] = {
    {"left_align", &EditorView::LeftAlign},
    {"hor_line_align", &EditorView::HorLineAlign},
    {"right_align", &EditorView::RightAlign},
    {"top_align", &EditorView::TopAlign},
    {"ver_line_align", &EditorView::VerLineAlign},
    {"bottom_align", &EditorView::BottomAlign},
    {"center_align", &EditorView::CenterAlign},
    {"ver_distribution", &EditorView::VerticalAlign},
    {"hor_distribution", &EditorView::HorizontalAlign},
};

enum KeyTable { MenuTable, PanelTable, AlignTable, ArrangeTable, EditorTable };

// The first four menu keys order the selection, the next five are the
// clipboard and delete.
constexpr int kArrangeFirst = 0;
constexpr int kArrangeCount = 4;
constexpr int kEditorFirst = 4;
constexpr int kEditorCount = 5;

// The logged form of a typed text stays short.
constexpr int kMaxLoggedText = 256;

QString buttonKey(const QAbstractButton* button)
{
    return button ? button->property("key").toString() : QString();
}

} // namespace

bool View_MainWindow::runViewCommand(const QString& key, int table)
{
    const KeyCommand* first = nullptr;
    const KeyCommand* last = nullptr;
    switch (table) {
    case MenuTable:
        first = std::begin(kMenuKeys);
        last = std::end(kMenuKeys);
        break;
    case PanelTable:
        first = std::begin(kPanelKeys);
        last = std::end(kPanelKeys);
        break;
    case AlignTable:
        first = std::begin(kAlignKeys);
        last = std::end(kAlignKeys);
        break;
    case ArrangeTable:
        first = kMenuKeys + kArrangeFirst;
        last = first + kArrangeCount;
        break;
    case EditorTable:
        first = kMenuKeys + kEditorFirst;
        last = first + kEditorCount;
        break;
    default:
        return false;
    }
    for (const KeyCommand* entry = first; entry != last; ++entry) {
        if (key == QLatin1String(entry->key)) {
            if (m_pEditorView)
                (m_pEditorView->*entry->command)();
            return true;
        }
    }
    return false;
}

void View_MainWindow::slot_mergeOpt(QString mergeType, QString inputEventText)
{
    qCDebug(lcDesign) << "slot_mergeOpt" << mergeType.left(kMaxLoggedText) << "input length" << inputEventText.size();
    if (!m_pEditorView)
        return;
    if (runViewCommand(mergeType, PanelTable))
        return;

    EditorView* view = m_pEditorView;
    if (mergeType.contains(QLatin1String("merge_undo"))) {
        view->layerUndoMerge(mergeType);
    } else if (mergeType.contains(QLatin1String("zoom_plus"))) {
        view->ZoomIn();
    } else if (mergeType.contains(QLatin1String("zoom_minus"))) {
        view->ZoomOut();
    } else if (mergeType.contains(QLatin1String("zoom_1"))) {
        view->ZoomTo(1.0f);
    } else if (mergeType.contains(QLatin1String("backspace"))) {
        view->BackSpace();
    } else if (mergeType.contains(QLatin1String("left"))) {
        view->MoveLeft();
    } else if (mergeType.contains(QLatin1String("right"))) {
        view->MoveRight();
    } else if (mergeType.contains(QLatin1String("inputText"))) {
        std::wstring typed = inputEventText.toStdWString();
        view->InputText(typed);
    }
}

void View_MainWindow::slot_layerArrange(QAbstractButton* button)
{
    runViewCommand(buttonKey(button), ArrangeTable);
    hideContextMenu();
}

void View_MainWindow::slot_layerAlign(QAbstractButton* button)
{
    runViewCommand(buttonKey(button), AlignTable);
}

void View_MainWindow::slot_layerEditor(QAbstractButton* button)
{
    runViewCommand(buttonKey(button), EditorTable);
    hideContextMenu();
}

void View_MainWindow::slot_toolClicked()
{
    auto* row = qobject_cast<KLPushButton*>(sender());
    if (!row)
        return;
    runViewCommand(row->property("key").toString(), MenuTable);
    hideContextMenu();
}

void View_MainWindow::OnGroup()
{
    if (m_pEditorView)
        m_pEditorView->Group();
    hideContextMenu();
}

void View_MainWindow::OnUnGroup()
{
    if (m_pEditorView)
        m_pEditorView->UnGroup();
    hideContextMenu();
}

void View_MainWindow::hideContextMenu()
{
    // The merge sub-menu hides with it.
    if (m_pContextMenu)
        m_pContextMenu->hide();
}

void View_MainWindow::onContextMenuRequested(const QPoint& pos)
{
    if (!m_pContextMenu)
        return;
    // Over the panel's colour page no menu opens; over its layer page the
    // rename row renames the single selected row.
    LayerCtrlFrame* panel = layerPanel();
    const bool overPanel = panel && panel->isVisible()
                           && QRect(panel->mapTo(this, QPoint(0, 0)), panel->size()).contains(pos);
    if (overPanel && panel->currentPage() == 1)
        return;
    if (KLPushButton* rename = menuRow(QStringLiteral("rename"))) {
        const bool shown = overPanel && panel->currentPage() == 0;
        rename->setVisible(shown);
        rename->setEnabled(shown && panel->getSelectCount() == 1);
        rename->update();
    }

    m_pContextMenu->adjustSize();
    const QPoint global = mapToGlobal(pos);
    // Below the pointer, or above it when it would run past the window's
    // bottom edge (never above the window's top).
    const auto place = [this, global] {
        QWidget* top = window();
        const QRect area(top->mapToGlobal(QPoint(0, 0)), top->size());
        const int height = m_pContextMenu->height();
        int y = global.y();
        if (y + height > area.y() + area.height())
            y = qMax(area.y(), global.y() - height);
        m_pContextMenu->setGeometry(global.x(), y, m_pContextMenu->width(), height);
    };
    place();
    m_pContextMenu->show();
    m_pContextMenu->adjustSize();
    place();
    m_pContextMenu->keepOnScreen();
    if (auto* toolBar = qobject_cast<CanvasToolBar*>(m_pToolBar.data()))
        toolBar->hideMenus();
    if (panel)
        panel->slot_menuShow();
}
