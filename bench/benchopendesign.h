#pragma once

// A generated design opened in an editor view, for the benches that start
// from a design of a given size.
#include "editorview.h"
#include "svgdesigns.h"
#include "svgdocument.h"
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>

// Opens the design of count outlines (svgdesigns.h) in the view as the open
// command does; false when it gives no element.
inline bool openDesign(EditorView& view, int count)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("design-%1.svg").arg(count));
    if (!QFile::exists(path)) {
        const std::string text = svgdesigns::design(count);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
            return false;
    }
    // Nothing unsaved to ask about: a fresh window's design.
    view.document()->SetModified(false);
    view.OpenFile(path.toStdWString());
    QCoreApplication::processEvents();
    return view.document()->GetSvgRoot() && !view.document()->GetSvgRoot()->GetChildren().empty();
}
