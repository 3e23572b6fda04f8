// The merge menu of the layer panel: its rows, how it opens beside the merge
// button, the command of a clicked row, and its rows from the tool state.
#include "layerctrlframe.h"

#include "klpushbutton.h"
#include "kltoolmenu.h"

#include <QTimer>

using Kalvo::KLToolMenu;

namespace {

// Builds the merge menu from a fixed table, opens it beside the merge button and turns a clicked
// row into a sig_mergeType command. Rows are told apart by their dynamic property "key"; the undo
// row also has "value", the command it really sends, which updateMergeMenu rewrites from the tool
// state. createMergeMenu has to run before the other panel methods here, as they use m_pMergeMenu
// without a null test.
const QString kIconFolder = QStringLiteral(":/images/Layer_icon/");
// Delay between the click on the merge button and the menu showing (ms).
constexpr int kMenuShowDelayMs = 15;

struct MergeRow
{
    const char* key;
    const char* icon;
    // text and tipText hold untranslated source strings: QT_TRANSLATE_NOOP only marks them, and
    // tr() looks them up when the row is made. The context has to stay "LayerCtrlFrame" for that
    // lookup to match.
    const char* text;
    const char* tipText;
    const char* animation;   // nullptr: the tooltip is the text only
};

// The rows in menu order; a null key stands for a separator.
const MergeRow kMergeRows[] = {
    {"weld", "weld.png", QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_weld"),
     QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_weld_explain"), "layer_merge_weld.gif"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"unified", "unify.png", QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_unify"),
     QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_unify_explain"), "layer_merge_unify.gif"},
    {"sub", "sub.png", QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_subtract"),
     QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_subtract_explain"), "layer_merge_sub.gif"},
    {"intersect", "intersect.png", QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_intersect"),
     QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_intersect_explain"), "layer_merge_intersect.gif"},
    {"difference", "difference.png", QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_differenceSet"),
     QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_differenceSet_explain"), "layer_merge_diffrenceSet.gif"},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"merge_undo", "undo.png", QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_UndoDifferrnce"),
     QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_UndoMerge"), nullptr},
    {"merge_merge", "merge_merge.png", QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_mergeLayers"),
     QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_mergeLayers"), nullptr},
};

// The undo row's text and command by the kind of merge it reverts.
struct UndoKind
{
    int mergeType;
    const char* text;
    const char* command;
};

const UndoKind kUndoKinds[] = {
    {2, QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_UndoUnification"), "merge_undo_unified"},
    {3, QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_UndoSub"), "merge_undo_sub"},
    {4, QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_UndoIntersect"), "merge_undo_intersect"},
    {5, QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_UndoDifferrnce"), "merge_undo_difference"},
};
const UndoKind kOtherUndo{0, QT_TRANSLATE_NOOP("LayerCtrlFrame", "cut_UndoMultiple"), "merge_undo_other"};

// Finds the undo wording and command by merge type, falling back to kOtherUndo: 3 gives
// "merge_undo_sub", while 0 or 7 gives "merge_undo_other". The reference points at a file-level
// constant, so it stays valid after the call.
const UndoKind& undoKind(int mergeType)
{
    for (const UndoKind& kind : kUndoKinds) {
        if (kind.mergeType == mergeType)
            return kind;
    }
    return kOtherUndo;
}

}

void LayerCtrlFrame::createMergeMenu()
{
    m_pMergeMenu = new KLToolMenu(this);
    // Hidden explicitly, so that showing the panel does not show the menu with it.
    m_pMergeMenu->hide();
    for (const MergeRow& spec : kMergeRows) {
        if (!spec.key) {
            m_pMergeMenu->addSeparator();
            continue;
        }
        auto* row = new KLPushButton(this, 14);
        row->setObjectName(QStringLiteral("ICON_BTN"));
        row->setFontPixelSize(14);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->setFixedHeight(30);
        row->setProperty("key", QString::fromLatin1(spec.key));
        row->setIconPath(kIconFolder + QLatin1String(spec.icon));
        if (spec.animation)
            row->setToolTipInfo(tr(spec.tipText), tr(spec.text), kIconFolder + QLatin1String(spec.animation));
        else
            row->setToolTipInfo(tr(spec.tipText), QString(), QString());
        row->setText(tr(spec.text));
        // The command sent until updateMergeMenu puts one for a particular kind of merge in its
        // place.
        if (qstrcmp(spec.key, "merge_undo") == 0)
            row->setProperty("value", QStringLiteral("merge_undo"));
        connect(row, &KLPushButton::clicked, this, [this, row] { onMergeRowClicked(row); });
        m_pMergeMenu->addActionWidget(row);
    }
}

void LayerCtrlFrame::showMergeMenu()
{
    // The point lies 10 pixels left of the button and 10 above its bottom edge, so the menu
    // overlaps it slightly: for a button 30 high it is (-10, 20) in the button's coordinates.
    const QPoint corner = m_pMergeBtn->mapToGlobal(QPoint(-10, m_pMergeBtn->height() - 10));
    // A top-level window is moved in screen coordinates, a child widget in those of its parent.
    m_pMergeMenu->move(m_pMergeMenu->isWindow() ? corner : m_pMergeMenu->parentWidget()->mapFromGlobal(corner));
    // With the panel as context object, the delayed call is dropped if the panel is destroyed
    // first.
    QTimer::singleShot(kMenuShowDelayMs, this, [this] {
        emit sig_menuShow();
        m_pMergeMenu->show();
        m_pMergeMenu->raise();
        m_pMergeMenu->adjustSize();
    });
}

void LayerCtrlFrame::onMergeRowClicked(KLPushButton* row)
{
    // The first click hides the menu, so a second one arriving after it sends nothing.
    if (!row->isEnabled() || !m_pMergeMenu->isVisible())
        return;
    const QString key = row->property("key").toString();
    const QString command = key == QLatin1String("merge_undo") ? row->property("value").toString() : key;
    emit sig_mergeType(command, QString());
    m_pMergeMenu->hide();
}

QList<KLPushButton*> LayerCtrlFrame::mergeMenuRows() const
{
    QList<KLPushButton*> rows;
    // The menu may list widgets that are not buttons; the cast drops them, so callers only meet
    // rows that can carry a "key".
    for (QWidget* widget : m_pMergeMenu->actions()) {
        if (auto* row = qobject_cast<KLPushButton*>(widget))
            rows << row;
    }
    return rows;
}

// Returns nullptr when no row has the key, so the result needs a test before use.
KLPushButton* LayerCtrlFrame::mergeMenuRow(const QString& key) const
{
    for (KLPushButton* row : mergeMenuRows()) {
        if (row->property("key").toString() == key)
            return row;
    }
    return nullptr;
}

// A key missing from the hash means different things by row: the undo and "merge_merge" rows stay
// as they are, but each other row is disabled, because an absent value converts to false.
void LayerCtrlFrame::updateMergeMenu(const QVariantHash& hash)
{
    for (KLPushButton* row : mergeMenuRows()) {
        const QString key = row->property("key").toString();
        if (key == QLatin1String("merge_undo")) {
            if (!hash.contains(key))
                continue;
            const bool offered = hash.value(key).toBool();
            row->setHidden(!offered);
            row->setProperty("adjustSize", false);
            if (offered) {
                // With "merge_undo" true and "merge_undo_type" 4, the row takes the intersect
                // wording and its "value" becomes "merge_undo_intersect", which the next click
                // sends.
                const UndoKind& kind = undoKind(hash.value(QStringLiteral("merge_undo_type")).toInt());
                row->setText(tr(kind.text));
                row->setToolTipInfo(tr(kind.text), QString(), QString());
                row->setProperty("value", QString::fromLatin1(kind.command));
            }
        } else if (key == QLatin1String("merge_merge")) {
            if (hash.contains(key))
                row->setHidden(!hash.value(key).toBool());
        } else {
            row->setEnabled(hash.value(key).toBool());
        }
    }
    // Rows shown, hidden or reworded above change the room the menu needs.
    m_pMergeMenu->adjustSize();
}
