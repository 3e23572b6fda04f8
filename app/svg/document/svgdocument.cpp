#include "svgdocument.h"

// The document object: construction, destruction, the view reset and the
// selection values its elements ask for.

#include "actionhistory.h"
#include "canvastile.h"
#include "fileutil.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "svgparallel.h"
#include "undocommandcomposite.h"
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

CSVGDocument::CSVGDocument(QObject* parent)
    : QObject(parent), CSVGElement(this, L"document", SVG_ELEM_DOCUMENT_NODE)
{
    RenewIdEpoch();
    m_ids[IdKey{CSVGSharedText::Of(std::wstring(L"idnoused"))}].MarkNamed();
    m_bModified = false;
    NewCanvasRoot2();

    m_viewMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_rcZoomArea = QRectF(0, 0, 300, 300);
    m_fRotateAngle = 0.0f;
    ResetView();

    m_pSelectGroup = CreateElement(L"g");
    m_pSelectGroup->SetAttribute(L"id", L"select_e", true);
    m_pSelectGroup->SetAttribute(L"visibility", L"hidden", true);

    m_dScale = 1.0;
    m_bSizeLock = true;
    m_bClickState = true;
    m_pUndoManager = new SVGElementUndoManager(this);
    m_actionHistory = std::make_unique<ActionHistory>();

    // Left-over undo snapshots of an earlier run. Without an application
    // data folder the path would be relative to the file-system root.
    // A link in its place is removed as a link: what it points to is not ours.
    const QString appData = FileUtil::getAppdataDir();
    if (!appData.isEmpty()) {
        const QString undo = appData + QStringLiteral("/canvas/undo");
        if (QFileInfo(undo).isSymLink())
            FileUtil::deleteFile(undo);
        else
            FileUtil::deleteDir(undo);
    }

    UpdateNewShapePos();
    StartParseThread();
}

CSVGDocument::~CSVGDocument()
{
    // The worker first: a request it is serving finishes, and results it
    // sent that were never adopted are freed.
    StopParseThread();
    // A running offset task is waited for; previews go while the
    // registries still exist.
    DropOffsetWork();
    // Commands free the elements they hold while the tree and the
    // registries still exist.
    delete m_pPendingCommand;
    m_pPendingCommand = nullptr;
    m_actionHistory.reset();
    if (m_pUndoManager) {
        m_pUndoManager->clear();
        delete m_pUndoManager;
        m_pUndoManager = nullptr;
    }
    m_adornmentCache.clear();
    ClearTiles();
    // The document element has no id, so it would leave its tree alive: the
    // document deletes the whole tree itself. Nothing reads the registries,
    // the selection or the copy list any more, so the elements skip taking
    // themselves out of them one by one.
    m_bClosing = true;
    DeleteTrees(TakeChildren(), true);
    m_pSvgRoot = nullptr;
    if (m_pSelectGroup) {
        // Its members, if any, belong to the tree.
        CSVGElement* group = m_pSelectGroup;
        m_pSelectGroup = nullptr;
        group->TakeChildren();
        DeleteTrees({group}, false);
    }
    m_listSelected.clear();
    m_selectedEntries.clear();
    // The element part is destroyed after the document's members.
    SetDocument(nullptr);
}

void CSVGDocument::ResetView()
{
    m_viewMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_nMouseMode = 0;
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    ClearLayerImageCache();
}

void CSVGDocument::RemoveFromSelection(CSVGElement* element)
{
    // Elements the parse worker builds or deletes are never selected, and
    // its thread must not touch the document.
    if (!element || QThread::currentThread() != thread())
        return;
    UnselectGone(element);
}

void CSVGDocument::UnselectGone(CSVGElement* element)
{
    m_bForegroundDirty = true;
    m_adornmentCache.remove(element);
    const auto entries = m_selectedEntries.find(element);
    if (entries == m_selectedEntries.end())
        return;
    // The first entry goes. A single one is sought outward from the last
    // removal, as a run of deleted elements leaves in list order.
    int index = -1;
    const int count = m_listSelected.size();
    if (entries->second == 1) {
        const int from = std::max(0, std::min(m_nUnselectedAt, count - 1));
        for (int d = 0; index < 0 && (from + d < count || from - d > 0); ++d) {
            if (from + d < count && m_listSelected.at(from + d) == element)
                index = from + d;
            else if (from - d - 1 >= 0 && m_listSelected.at(from - d - 1) == element)
                index = from - d - 1;
        }
    } else {
        index = m_listSelected.indexOf(element);
    }
    if (--entries->second == 0)
        m_selectedEntries.erase(entries);
    if (index < 0)
        return;
    m_listSelected.removeAt(index);
    m_nUnselectedAt = index;
    if (element->IsShape()) {
        if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(element))
            shape->SetInSelectionRecursive(false);
    }
}

void CSVGDocument::DropElementTiles(const CSVGElement* element)
{
    // Elements of the parse worker never enter tiles.
    if (QThread::currentThread() != thread())
        return;
    LeaveElementTiles(element);
}
