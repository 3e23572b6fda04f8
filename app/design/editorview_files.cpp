// How content enters and leaves the editor view other than by editing:
// drops, the clipboard, image files, SVG files and image exports, and the
// material, project and phrase hand-overs of the design window.

#include "editorview.h"

#include "filedialogfolder.h"
#include "svgdocument.h"
#include "svgelementimage.h"
#include "svgelementshape.h"
#include "svglimits.h"
#include "svgutil.h"
#include "logcategories.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QSaveFile>
#include <QUrl>

namespace {

// Compared with GetType in OnReplaceImage, so that only an image element can have its picture
// replaced.
constexpr int kImageElementType = 64;
constexpr int kMaterialItemType = 4;
// 1 << 20 is 1,048,576, counted in the 16-bit units of QString::size(), not in bytes.
constexpr int kMaxLibraryItemText = 1 << 20;

// The program's own drop formats: "text" (SVG text) and "text" followed by
// a file-type word (the image file in Base64), in the order they are tried.
const char* const kImageFormatWords[] = {"jpg",  "bmp", "png", "jpeg", "gif", "tiff", "jfif",
                                         "tif",  "pcx", "tga", "exif", "fpx", "avif"};

// The save dialogs' caption in the program's language.
QString saveAsCaption()
{
    // A free function has no tr() of its own. Naming the context "EditorView" puts the string in
    // the same translation context as the tr() calls of the class.
    return QCoreApplication::translate("EditorView", "另存为");
}

// A file read whole, or nothing for a missing, unreadable or oversized one.
bool readWholeFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kMaxSvgFileBytes) {
        qCWarning(lcDesign) << "File refused:" << path << file.size() << "bytes, more than" << kMaxSvgFileBytes;
        return false;
    }
    // Asks for one byte more than the limit, because the file may have grown since size() was
    // read. A file of exactly the limit passes the test below, while one extra byte makes it fail.
    // After a false result the caller must not use bytes, which may already be filled. An empty
    // file is a success with empty bytes.
    bytes = file.read(kMaxSvgFileBytes + 1);
    file.close();
    return bytes.size() <= kMaxSvgFileBytes;
}

QString firstOpenImageName(QWidget* parent)
{
    const QStringList files = QFileDialog::getOpenFileNames(
        parent, QCoreApplication::translate("EditorView", "打开文件..."), FileDialogFolder::start(),
        QCoreApplication::translate("EditorView", "image (*.png *.jpg *.bmp);;All(*.*)"));
    // The dialog allows several files, but only the first is used. Cancelling gives an empty list
    // and so an empty string, and the remembered folder stays unchanged.
    if (files.isEmpty())
        return QString();
    FileDialogFolder::remember(files.first());
    return files.first();
}

// The image element text of a dropped picture centred on a canvas point.
std::wstring droppedImageText(const QPoint& canvasPoint, const QString& formatWord, const QByteArray& base64)
{
    const QImage image = CSVGElementImage::LoadFromBase64(QString::fromLatin1(base64).toStdWString());
    // A picture that cannot be decoded counts as 0 by 0, which puts its corner on the drop point.
    // Otherwise half the size is subtracted in whole pixels: a 101 by 50 picture dropped at (200,
    // 100) gets x = 200 - 50 = 150 and y = 100 - 25 = 75.
    const int width = image.isNull() ? 0 : image.width();
    const int height = image.isNull() ? 0 : image.height();
    const double x = canvasPoint.x() - width / 2;
    const double y = canvasPoint.y() - height / 2;
    const auto attribute = [](const char* name, const QString& value) {
        return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
    };
    QString text = QStringLiteral("<image");
    text += attribute("x", QString::number(x, 'g', 6));
    // 'g' with 6 keeps six significant digits, not six decimals: 150 is written as "150" and
    // 1234567 as "1.23457e+06".
    text += attribute("y", QString::number(y, 'g', 6));
    text += attribute("width", QString::number(width));
    text += attribute("height", QString::number(height));
    text += attribute("xlink:href",
                      QStringLiteral("data:image/") + formatWord + QStringLiteral("; base64, ") + QString::fromLatin1(base64));
    text += QStringLiteral("/>");
    return text.toStdWString();
}

// Characters copied or cut from a text go on the system clipboard; element
// copies stay with the document.
void putOnClipboard(const std::wstring& text)
{
    // An empty text means that no characters were copied, and the system clipboard then keeps what
    // it held.
    if (!text.empty())
        QApplication::clipboard()->setText(QString::fromStdWString(text), QClipboard::Clipboard);
}

// Writes an image through a temporary file; false when it cannot be written.
bool writeImage(const QImage& image, const QString& path, const char* format, int quality)
{
    // Rendering reports failure through a null image, which is stopped here before a file is
    // opened.
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The format comes from the caller and not from the path, so a name typed without a suffix is
    // written correctly too.
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    // Only commit() puts the temporary file in the place of the target, so an existing file
    // survives each failure above.
    return file.commit();
}

} // namespace

// --- drag and drop -----------------------------------------------------------------------------

void EditorView::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted on entry, whatever it carries. Whether the data is used is decided in
    // dropEvent.
    event->acceptProposedAction();
}

void EditorView::dragMoveEvent(QDragMoveEvent* event)
{
    // Only drags with URLs are accepted explicitly while moving; for others the event keeps the
    // state it arrived with.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void EditorView::dropEvent(QDropEvent* event)
{
    // Drops are taken only in the design-tool mode, which turns them on.
    if (!acceptDrops()) {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();

    if (data->hasText()) {
        // A library item: a project material (type 4) or a picture.
        // Library items are a few hundred bytes; anything far larger is no item.
        const QString text = data->text();
        // Text that is too long or is not a JSON object gives an empty object. Its missing fields
        // then read as empty strings and 0, so the branch below takes the picture signal, not the
        // material one.
        const QJsonObject item = text.size() <= kMaxLibraryItemText
            ? QJsonDocument::fromJson(text.toUtf8()).object()
            : QJsonObject();
        const QString path = item.value(QStringLiteral("path")).toString();
        const QString id = item.value(QStringLiteral("id")).toString();
        const int type = item.value(QStringLiteral("type")).toInt();
        const int projectType = item.value(QStringLiteral("projectType")).toInt();
        const QString localName = item.value(QStringLiteral("localName")).toString();
        if (type == kMaterialItemType)
            emit sig_addMaterialToCanvas(path, id, localName, projectType, false);
        else
            emit sig_addImageToCanvas(id, type, path, localName, QString());
    }

    // This step is independent of the text step above, so a drop that offers both text and URLs
    // goes through both. The program's own formats are looked at only when there are no URLs.
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            const QString path = url.toLocalFile();
            // At least one character must precede ".svg", in upper or lower case: "a.svg" is found
            // at 1 and passes, ".svg" alone is found at 0 and fails. A URL that is not a local
            // file gives an empty path and -1, and is skipped.
            if (path.indexOf(QLatin1String(".svg"), 0, Qt::CaseInsensitive) >= 1) {
                emit loadSvgFilePath(path);
                callMainWindow("openSvgFile", Q_ARG(QString, path));
            }
        }
    } else {
        const QPoint position = event->pos();
        if (m_pDocument) {
            const QByteArray svg = data->data(QStringLiteral("text"));
            if (!svg.isEmpty() && svg.size() <= kMaxSvgFileBytes) {
                // The dropped SVG text is first parsed in a scratch document, and the design
                // receives the text which that document writes back. Text that does not parse
                // never reaches the design.
                CSVGDocument scratch;
                std::wstring text = QString::fromUtf8(svg).toStdWString();
                if (scratch.NewCanvasRoot4(text, QString())) {
                    scratch.DropSvgElements();
                    text = scratch.GetSvgText();
                    m_pDocument->DropAt(text, position);
                }
            }
            bool mapped = false;
            QPoint canvasPoint;
            for (const char* word : kImageFormatWords) {
                const QByteArray base64 = data->data(QStringLiteral("text") + QLatin1String(word));
                // data() returns an empty array for a format the drop does not offer, so those
                // words are passed over. Each format that is present is pasted as its own image.
                if (base64.isEmpty() || base64.size() > kMaxSvgFileBytes)
                    continue;
                // The canvas point is worked out once, before the first paste, and shared by all
                // formats. A drop without any picture does not need it.
                if (!mapped) {
                    canvasPoint = m_pDocument->MapFromView(position);
                    mapped = true;
                }
                m_pDocument->Paste(droppedImageText(canvasPoint, QLatin1String(word), base64));
            }
            m_pDocument->UpdateToolBarState(false);
            if (m_pDocument->IsDirty())
                update();
        }
    }
    event->acceptProposedAction();
}

// --- clipboard ---------------------------------------------------------------------------------

void EditorView::OnCopy()
{
    setFocus();
    if (!m_pDocument)
        return;
    // Copying changes nothing on the canvas, so only the toolbar is updated; OnCut and OnCopyPaste
    // below alter the document and end in refreshAfterEdit.
    putOnClipboard(m_pDocument->CopySelection());
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::OnCut()
{
    setFocus();
    if (!m_pDocument)
        return;
    putOnClipboard(m_pDocument->Cut());
    refreshAfterEdit();
}

void EditorView::OnCopyPaste()
{
    setFocus();
    if (!m_pDocument)
        return;
    putOnClipboard(m_pDocument->Duplicate());
    refreshAfterEdit();
}

void EditorView::OnPaste()
{
    setFocus();
    if (!m_pDocument)
        return;
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    // The clipboard text is handed over even when it is empty, because copied elements are held by
    // the document and not by the system clipboard. The document decides what to paste, and a
    // repaint is requested only if it is dirty afterwards.
    m_pDocument->Paste(text.toStdWString());
    if (m_pDocument->IsDirty())
        update();
    m_pDocument->UpdateToolBarState(false);
}

// --- image files -------------------------------------------------------------------------------

void EditorView::OnDrawImage()
{
    const QString path = firstOpenImageName(this);
    if (!path.isEmpty())
        AddImageFile(path.toStdWString());
}

void EditorView::AddImageFile(const std::wstring& path)
{
    if (!m_pDocument)
        return;
    QByteArray bytes;
    // A missing, unreadable or oversized file ends the command without changing or refreshing the
    // design.
    if (!readWholeFile(QString::fromStdWString(path), bytes))
        return;
    // Base64 consists of ASCII characters, so the Latin-1 conversion loses nothing. Every 3 bytes
    // of the file become 4 characters.
    m_pDocument->AddImageElement(QString::fromLatin1(bytes.toBase64()).toStdWString());
    refreshAfterEdit();
}

void EditorView::OnReplaceImage()
{
    if (!m_pDocument)
        return;
    CSVGElement* element = m_pDocument->GetSingleSelected(true);
    if (!element || element->GetType() != kImageElementType)
        return;
    const QString path = firstOpenImageName(this);
    QByteArray bytes;
    if (path.isEmpty() || !readWholeFile(path, bytes))
        return;
    const std::wstring base64 = QString::fromLatin1(bytes.toBase64()).toStdWString();
    // Both sizes start at 0 and stay so for an empty file, which is not decoded. A null QImage
    // also reports 0 for each.
    int width = 0;
    int height = 0;
    if (!base64.empty()) {
        const QImage image = CSVGElementImage::LoadFromBase64(base64);
        width = image.width();
        height = image.height();
    }
    // The dialog ran an event loop: the element may have gone meanwhile.
    if (m_pDocument->GetSingleSelected(true) != element)
        return;
    element->SetAttribute(L"width", g_svgUtil.IntToStr(width), true);
    element->SetAttribute(L"height", g_svgUtil.IntToStr(height), true);
    element->SetAttribute(L"xlink:href", L"data:image/png;base64," + base64, true);
    // The path is rebuilt only after the new attributes are in place, so that it can follow the
    // new size. An element that is not a CSVGElementShape skips this step.
    if (auto* shape = dynamic_cast<CSVGElementShape*>(element))
        shape->BuildPath();
    // Clearing and adding the element again leaves it as the one selected element, with its
    // selection made after the size change.
    m_pDocument->ClearSelection();
    m_pDocument->AddToSelection(element, Qt::green, true);
    update();
}

// --- SVG files ---------------------------------------------------------------------------------

bool EditorView::SaveFile(QString& fileName)
{
    // Without a known path the name is asked for by SaveFileAs, which sets m_strFilePath and calls
    // back here for the writing. Both save commands thus share the code below.
    if (m_strFilePath.isEmpty() || !m_pDocument)
        return SaveFileAs(fileName);
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n")
        + QString::fromStdWString(m_pDocument->WriteTree());
    // Through a temporary file: a failed write keeps the old file and the
    // design stays modified.
    QSaveFile file(m_strFilePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcDesign) << "Cannot save" << m_strFilePath << file.errorString();
        return false;
    }
    // The declaration above names utf-8, so the text must be encoded as UTF-8 to match it.
    const QByteArray bytes = text.toUtf8();
    // commit() is reached only when every byte was accepted, so a short write cannot replace the
    // old file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcDesign) << "Cannot save" << m_strFilePath << file.errorString();
        file.cancelWriting();
        return false;
    }
    // Cleared only after a successful commit: mayReplaceDesign relies on this flag to ask before
    // unsaved work is replaced.
    m_pDocument->SetModified(false);
    return true;
}

bool EditorView::SaveFileAs(QString& fileName)
{
    m_strFilePath = QFileDialog::getSaveFileName(this, saveAsCaption(), FileDialogFolder::startWith(QStringLiteral("newfile.svg")),
                                                 QStringLiteral("svg(*.svg)"));
    if (m_strFilePath.isEmpty())
        return false;
    FileDialogFolder::remember(m_strFilePath);
    // fileName is filled only after a successful save and without its folder: for "/home/u/a.svg"
    // the caller receives "a.svg".
    const bool saved = SaveFile(fileName);
    if (saved)
        fileName = QFileInfo(m_strFilePath).fileName();
    return saved;
}

void EditorView::SaveAsPng()
{
    if (!m_pDocument)
        return;
    const QString path = QFileDialog::getSaveFileName(this, saveAsCaption(), FileDialogFolder::startWith(tr("新文件")),
                                                      QStringLiteral("png(*.png)"));
    if (path.isEmpty())
        return;
    FileDialogFolder::remember(path);
    QString error;
    // The picture is rendered from the document's SVG text, not grabbed from the widget. A failed
    // rendering gives a null image, so writeImage reports it together with write errors, and the
    // text in error goes to the log.
    const QImage image = CSVGDocument::RenderSvgTextToImage(m_pDocument->GetSvgText(), L"png", &error);
    // A quality of -1 leaves the choice to Qt's default setting.
    if (!writeImage(image, path, "png", -1))
        qCWarning(lcDesign) << "PNG export failed:" << path << error;
}

void EditorView::SaveAsJpg()
{
    if (!m_pDocument)
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("save as"), FileDialogFolder::startWith(tr("new file")),
                                                      QStringLiteral("jpg(*.jpg)"));
    if (path.isEmpty())
        return;
    FileDialogFolder::remember(path);
    QString error;
    const QImage image = CSVGDocument::RenderSvgTextToImage(m_pDocument->GetSvgText(), L"jpg", &error);
    // 100 is the highest JPEG quality, which gives the largest file with the least compression
    // loss.
    if (!writeImage(image, path, "jpg", 100))
        qCWarning(lcDesign) << "JPG export failed:" << path << error;
}

void EditorView::OpenFile(const std::wstring& path)
{
    // In a design window the file replaces the design only after its save
    // prompt agrees; a bare view opens at once.
    if (m_pMainWindow && !mayReplaceDesign())
        return;
    // The signal is sent only for a file that was really loaded; a refused one is reported by
    // loadFile through sig_loadElementSuccess(false).
    if (loadFile(path))
        emit sig_fileOpened(QString::fromStdWString(path));
}

bool EditorView::mayReplaceDesign()
{
    if (!m_pDocument || !m_pDocument->IsModified())
        return true;
    // The design window's save prompt; without one a modified design is
    // not thrown away.
    bool goOn = false;
    // The direct connection makes the call finish before goOn is read. If maybeSave cannot be
    // invoked, invokeMethod returns false and the design is kept, just as when the prompt itself
    // answers false.
    return m_pMainWindow
        && QMetaObject::invokeMethod(m_pMainWindow, "maybeSave", Qt::DirectConnection, Q_RETURN_ARG(bool, goOn))
        && goOn;
}

bool EditorView::takeProjectLoad()
{
    // Reading the flag also clears it, so one load is reported once: after addProjectData has set
    // it, the first call returns true and the next false.
    const bool pending = m_bProjectLoadPending;
    m_bProjectLoadPending = false;
    return pending;
}

bool EditorView::takeRestoredLoad()
{
    // Works like takeProjectLoad, but the flag carries the bDefault value of the last project
    // passed to addProjectData, so it may be false for a pending load.
    const bool pending = m_bRestoredLoadPending;
    m_bRestoredLoadPending = false;
    return pending;
}

bool EditorView::loadFile(const std::wstring& path)
{
    // The design is no longer the one saved as that file.
    if (QString::fromStdWString(path) != m_strFilePath)
        m_strFilePath.clear();
    bool loaded = false;
    if (m_pDocument) {
        // A file that cannot be read or is refused leaves the design as it
        // was, and the window says so; a design just read from its file has
        // nothing unsaved.
        if (m_pDocument->NewCanvasRoot3(path)) {
            loaded = true;
            m_pDocument->SetModified(false);
            // The base directory ends in a slash, ready for a relative name to be appended:
            // "/home/u/a.svg" gives "/home/u/".
            m_pDocument->SetBaseDir((QFileInfo(QString::fromStdWString(path)).absolutePath() + QLatin1Char('/'))
                                        .toStdWString());
        } else {
            emit sig_loadElementSuccess(false);
        }
        // Toolbar and zoom display are updated after a refused file too, from the document as it
        // then stands.
        m_pDocument->UpdateToolBarState(false);
        showZoom(m_pDocument->GetScale());
    }
    update();
    return loaded;
}

void EditorView::ReLoadFile()
{
    if (!m_pDocument)
        return;
    if (!mayReplaceDesign())
        return;
    if (m_strFilePath.isEmpty())
        return;
    // The path is read after the save prompt, so if the prompt changes m_strFilePath, the new file
    // is the one loaded.
    loadFile(m_strFilePath.toStdWString());
}

void EditorView::NewCanvas()
{
    if (!m_pDocument)
        return;
    // No save prompt runs here, so a caller must settle unsaved changes first. Dropping the path
    // makes the next save ask for a name and not write the new canvas over the former file.
    m_strFilePath.clear();
    m_pDocument->NewCanvas();
    // The root elements are announced after the new canvas exists, and the zoom shown next is the
    // scale of that canvas.
    m_pDocument->EmitRootElements();
    showZoom(m_pDocument->GetScale());
    update();
    m_pDocument->UpdateToolBarState(false);
}

QList<STRUCT_ELEMENT_DATA> EditorView::LoadSvgFile(const QString& path)
{
    if (!m_pDocument)
        return {};
    return m_pDocument->LoadSvgFile(path);
}

void EditorView::LoadSVGBuff(QByteArray svgBytes, QVector<GoodsInfo> goods, QVector<QString> topicInfo,
                             MaterialType type, QString name, qint64 styleId)
{
    // Empty or oversized data and a view without a document are reported by signal, since the
    // method returns nothing.
    if (svgBytes.isEmpty() || !m_pDocument || svgBytes.size() > kMaxSvgFileBytes) {
        emit sig_loadElementSuccess(false);
        return;
    }
    // Everything from the first zero byte on is cut off: the six characters "<svg/>" followed by
    // two zero bytes shrink from 8 bytes to 6. Data without a zero byte stays whole.
    const int nul = svgBytes.indexOf('\0');
    if (nul >= 0)
        svgBytes.truncate(nul);
    m_pDocument->LoadSVGBuff(QString::fromUtf8(svgBytes).toStdWString(), name, goods, topicInfo, type, styleId);
}

// --- project and phrase nodes ------------------------------------------------------------------

void EditorView::addProjectData(QList<QSharedPointer<Node_JSON>> nodes, const ProjectJsonInfo& info,
                                bool bEditProject, bool bDefault)
{
    if (!m_pDocument)
        return;
    // The header's project flag: set for a project, clear for a phrase.
    if (info.fromDesignWindow) {
        // Both flags are set before the document starts loading, so code that runs during the load
        // can already fetch them with takeProjectLoad and takeRestoredLoad. The path is cleared
        // because a project does not come from the SVG file saved last. The phrase branch leaves
        // flags and path alone.
        m_bProjectLoadPending = true;
        m_bRestoredLoadPending = bDefault;
        m_strFilePath.clear();
        m_pDocument->addProjectData(nodes, info, bEditProject, bDefault, nullptr, nullptr);
    } else {
        m_pDocument->addPhraseData(nodes, nullptr, nullptr);
    }
}

void EditorView::addPhraseData(QList<QSharedPointer<Node_JSON>> nodes)
{
    if (!m_pDocument)
        return;
    m_pDocument->addPhraseData(nodes, nullptr, nullptr);
    // Phrases added through this method get the standard refresh from the view, unlike those that
    // arrive through addProjectData.
    standardRefresh();
}
