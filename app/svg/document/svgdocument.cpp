#include "svgdocument.h"

// The document object: construction, destruction, the view reset and the
// selection values its elements ask for.

#include "canvastile.h"
#include "fileutil.h"
#include "svgelementshape.h"
#include <QDir>
#include <QThread>

CSVGDocument::CSVGDocument(QObject* parent)
    : QObject(parent), CSVGElement(this, L"document", SVG_ELEM_DOCUMENT_NODE)
{
    m_mapIdElements[L"idnoused"] = nullptr;
    m_bModified = false;
    m_pSvgRoot = CreateElement(L"svg");
    AppendChild(m_pSvgRoot, true, false);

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

    // Left-over undo snapshots of an earlier run. Without an application
    // data folder the path would be relative to the file-system root.
    const QString appData = FileUtil::getAppdataDir();
    if (!appData.isEmpty())
        QDir(appData + QDir::separator() + QStringLiteral("canvas") + QDir::separator() + QStringLiteral("undo"))
            .removeRecursively();

    // Newly added content goes under the view point (311.85, 311.85).
    CSVGMatrix inverse = m_viewMatrix;
    inverse.Invert();
    const CSVGPoint insert = CSVGPoint(311.85f, 311.85f).Transform(inverse);
    m_ptInsertPos = QPointF(insert.x + 10, insert.y + 3).toPoint();
}

CSVGDocument::~CSVGDocument()
{
    m_adornmentCache.clear();
    ClearTiles();
    // The document element has no id, so it would leave its tree alive: the
    // document deletes the whole tree itself while its registries still exist.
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
    // Elements the parse worker builds or deletes are never selected, so its
    // thread returns here without touching the document.
    if (!element || !m_listSelected.contains(element))
        return;
    m_listSelected.removeAll(element);
    if (element->IsShape()) {
        if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(element))
            shape->SetSelected(false);
    }
    m_bForegroundDirty = true;
}

void CSVGDocument::DropElementTiles(const CSVGElement* element)
{
    // Elements of the parse worker never enter tiles.
    if (QThread::currentThread() != thread())
        return;
    LeaveElementTiles(element);
}
