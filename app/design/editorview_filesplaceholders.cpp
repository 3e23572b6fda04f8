/*
 * Provides do-nothing bodies for the drop, clipboard, file and project methods of EditorView, so
 * that the class links without that support. The save methods report false, LoadSvgFile returns an
 * empty list, and the rest return at once without touching the document or sending a signal. A
 * program may hold one definition of each method, so this source and editorview_files.cpp must not
 * be linked together.
 */
#include "editorview.h"

// Drops, the clipboard and files of the editor view: empty until their own
// file replaces this one.

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

bool EditorView::SaveFile(QString&)
{
    return false;
}

bool EditorView::SaveFileAs(QString&)
{
    return false;
}

void EditorView::SaveAsPng() {}

void EditorView::SaveAsJpg() {}

void EditorView::OpenFile(const std::wstring&) {}

void EditorView::ReLoadFile() {}

void EditorView::NewCanvas() {}

QList<STRUCT_ELEMENT_DATA> EditorView::LoadSvgFile(const QString&)
{
    return {};
}

void EditorView::LoadSVGBuff(QByteArray, QVector<GoodsInfo>, QVector<QString>, MaterialType, QString, qint64) {}

void EditorView::addProjectData(QList<QSharedPointer<Node_JSON>>, const ProjectJsonInfo&, bool, bool) {}

void EditorView::addPhraseData(QList<QSharedPointer<Node_JSON>>) {}

void EditorView::AddImageFile(const std::wstring&) {}

void EditorView::OnCopy() {}

void EditorView::OnPaste() {}

void EditorView::OnCut() {}

void EditorView::OnCopyPaste() {}

void EditorView::OnDrawImage() {}

void EditorView::OnReplaceImage() {}

void EditorView::dragEnterEvent(QDragEnterEvent*) {}

void EditorView::dragMoveEvent(QDragMoveEvent*) {}

void EditorView::dropEvent(QDropEvent*) {}
