// The paper's label files: saving and loading through the label records.
#include "canvasimage.h"
#include "canvaslabelconvert.h"
#include "canvaspaper.h"
#include "fileutil.h"
#include "imgloader.h"
#include "labellog.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

// Writes the paper to a label file and rebuilds it from one, with CanvasJson::LabelInfo as the
// form in between. Both directions first pass the name through localPath, which turns a file: URL
// into a local path and returns other text unchanged. Saving gathers the paper's fields and items
// into the record and replaces the file as its last fallible step. Loading runs all its refusals
// before clearAll, so a refused label leaves the paper as it was. m_currentFile changes only when
// the whole operation has succeeded.
QString CanvasPaper::localPath(const QString& filePath)
{
    if (filePath.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(filePath, QUrl::TolerantMode).toLocalFile();
    return filePath;
}

bool CanvasPaper::saveToFile(const QString& filePath)
{
    const QString path = localPath(filePath);
    CanvasJson::LabelInfo info;
    info.labelName = "label";
    info.labelWidth = float(m_paperWmm);
    info.labelHeight = float(m_paperHmm);
    info.version = 1;
    info.paperBackgroundColor = CanvasJson::colorToString(m_backgroundColor);
    if (!m_paperImage.isEmpty())
        info.backgroundImageUrl = m_paperImage.toString().toStdString();
    // The background's pixels are embedded as base64 PNG beside its URL, and each is stored
    // whether or not the other exists.
    if (!m_paperImageData.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        m_paperImageData.save(&buffer, "PNG");
        info.backgroundImageData = png.toBase64().toStdString();
    }
    info.useImageFill = m_useImageFill;
    // Pictures not encoded since they last changed are encoded side by side.
    QVector<CanvasImage*> pending;
    for (CanvasItem* item : qAsConst(m_items)) {
        auto* image = qobject_cast<CanvasImage*>(item);
        if (image && !image->hasEncodedImage())
            pending.append(image);
    }
    if (!pending.isEmpty()) {
        // Each worker gets its own Job with its own QImage, so the threads don't touch the
        // CanvasImage objects, which belong to the GUI thread. Copying a QImage only shares its
        // pixels.
        struct Job {
            QImage picture;
            QString encoded;
        };
        QVector<Job> jobs;
        for (CanvasImage* image : qAsConst(pending))
            jobs.append(Job{image->image(), QString()});
        QtConcurrent::blockingMap(jobs, [](Job& job) { job.encoded = CanvasJson::imageToBase64(job.picture); });
        // blockingMap has returned, so all results are ready. jobs was filled in the order of
        // pending, which lets the index pair them up.
        for (int i = 0; i < pending.size(); ++i)
            pending.at(i)->setEncodedImage(jobs.at(i).encoded);
    }
    // Comes after the encoding, so that every picture already has its encoded text when the record
    // is filled.
    CanvasJson::fromCanvasItems(info, m_items.toVector(), this);
    const QByteArray text = CanvasJson::LabelInfo::ToJson(info);
    // Empty text means that the conversion failed; stopping here leaves the existing file
    // untouched.
    if (text.isEmpty()) {
        qCWarning(lcLabel) << "CanvasPaper: LabelInfo::ToJson failed";
        return false;
    }
    qCDebug(lcLabel) << "[SAVE] JSON total length=" << text.size();
    // These searches through the whole text cost nothing unless debug output is on, as qCDebug
    // skips its arguments otherwise.
    qCDebug(lcLabel) << "[SAVE] JSON contains 'base64String':" << text.contains("base64String");
    qCDebug(lcLabel) << "[SAVE] JSON contains 'photoInfo':" << text.contains("photoInfo");
    qCDebug(lcLabel) << "[SAVE] JSON contains 'imgStr':" << text.contains("imgStr");
    // Written whole through a temporary file, or not at all: a failed write
    // keeps the old label.
    // Into an existing folder only: a save creates no folders.
    if (path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir() || !FileUtil::writeToFile(path, text)) {
        // An empty path, a missing folder and a failed write all end here. Only the file name is
        // logged, not its folder.
        qCWarning(lcLabel) << "CanvasPaper: cannot save to" << QFileInfo(path).fileName();
        return false;
    }
    m_currentFile = path;
    emit currentFileChanged();
    return true;
}

bool CanvasPaper::loadFromFile(const QString& filePath)
{
    const QString path = localPath(filePath);
    QFile file(path);
    // Looks at the reported size first, so that an oversized file isn't even opened. A missing
    // file reports 0, passes this test and fails at open.
    if (QFileInfo(path).size() > kMaxLabelFileBytes) {
        qCWarning(lcLabel) << "CanvasPaper: cannot load from" << QFileInfo(path).fileName()
                           << "- larger than" << kMaxLabelFileBytes << "bytes";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLabel) << "CanvasPaper: cannot load from" << QFileInfo(path).fileName();
        return false;
    }
    // Reads at most one byte past the limit, which bounds memory even if the file has grown or
    // reports a wrong size. A file of exactly the limit passes; one byte more proves that it is
    // too large.
    const QByteArray bytes = file.read(kMaxLabelFileBytes + 1);
    file.close();
    if (bytes.size() > kMaxLabelFileBytes) {
        qCWarning(lcLabel) << "CanvasPaper: cannot load from" << QFileInfo(path).fileName()
                           << "- larger than" << kMaxLabelFileBytes << "bytes";
        return false;
    }
    CanvasJson::LabelInfo info;
    if (!CanvasJson::LabelInfo::FromJson(bytes, info)) {
        qCWarning(lcLabel) << "CanvasPaper: LabelInfo::FromJson failed";
        return false;
    }
    // Every element is made, laid out and drawn at once: a label past the
    // bound is refused whole before anything changes.
    if (CanvasJson::textLayoutCost(info, kMaxLabelLayoutCost) > kMaxLabelLayoutCost) {
        qCWarning(lcLabel) << "CanvasPaper: cannot load from" << QFileInfo(path).fileName()
                           << "- its texts cost more than" << kMaxLabelLayoutCost << "to lay out";
        emit noticeRequested(tr("The label was not opened: its texts are more than the editor can lay out at once."));
        return false;
    }
    // The texts were measured on their own first, so a label heavy in text gets the notice about
    // texts and this one covers the elements as a whole.
    if (CanvasJson::layoutCost(info, kMaxLabelLayoutCost) > kMaxLabelLayoutCost) {
        qCWarning(lcLabel) << "CanvasPaper: cannot load from" << QFileInfo(path).fileName()
                           << "- its elements cost more than" << kMaxLabelLayoutCost << "to make and draw";
        emit noticeRequested(tr("The label was not opened: it holds more elements than the editor can show at once."));
        return false;
    }
    // From here on the old label is gone: the undo history is emptied and its items are deleted.
    // No step below returns false.
    clearAll();
    // A width that is missing, zero, negative or not finite keeps the paper's present width; the
    // height is treated the same way on its own.
    if (info.labelWidth > 0 && std::isfinite(info.labelWidth))
        m_paperWmm = boundedPaperMm(info.labelWidth, m_pxPerMm);
    if (info.labelHeight > 0 && std::isfinite(info.labelHeight))
        m_paperHmm = boundedPaperMm(info.labelHeight, m_pxPerMm);
    updatePaperPixelSize();
    m_backgroundColor = info.paperBackgroundColor.empty() ? QColor(Qt::white)
                                                           : CanvasJson::stringToColor(info.paperBackgroundColor);
    m_useImageFill = info.useImageFill;
    if (!info.backgroundImageUrl.empty())
        m_paperImage = QUrl(QString::fromStdString(info.backgroundImageUrl), QUrl::TolerantMode);
    // The pictures of the label are held together to what one paste decodes.
    const CanvasJson::LabelPictures pictures = CanvasJson::decodeLabelPictures(info);
    m_paperImageData = pictures.background;
    m_sheetDirty = true;
    const QVector<CanvasItem*> items = CanvasJson::toCanvasItems(info, this, pictures);
    clearSelection();
    // While this is set, finishCreateItem doesn't select the items it adds. Without it each item
    // would be selected in turn, only to lose the selection to the next.
    m_loadingItems = true;
    // The two true arguments keep size and position as loaded, so neither onPlaced nor the cascade
    // for new items moves anything.
    for (CanvasItem* item : items)
        finishCreateItem(item, item->x(), item->y(), true, true);
    m_loadingItems = false;
    if (!items.isEmpty())
        selectItem(items.first());
    // Sent after all items are in place, so a handler that reads the paper doesn't meet a
    // half-built label.
    emit paperSizeChanged();
    emit backgroundColorChanged();
    emit paperImageChanged();
    emit useImageFillChanged();
    update();
    m_currentFile = path;
    emit currentFileChanged();
    // Pictures left out don't make the load fail: the user gets a notice and the result is still
    // true.
    const QString leftOut = picturesLeftOutNotice(pictures.leftOutBySize, pictures.leftOutBySum);
    if (!leftOut.isEmpty())
        emit noticeRequested(leftOut);
    return true;
}

// Returns an empty string when nothing was left out. Limits are shown in whole megapixels by
// integer division, so 1,500,000 pixels would read as 1.
QString CanvasPaper::picturesLeftOutNotice(int bySize, int bySum)
{
    const qint64 one = ImgLoader::maxPixels() / 1000000;
    const qint64 all = kMaxLabelPicturePixels / 1000000;
    // Tested first, since either of the single cases below would also match and hide the other
    // reason.
    if (bySize > 0 && bySum > 0)
        return tr("Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.")
            .arg(one)
            .arg(all);
    if (bySize > 0)
        return tr("Some pictures were left out: one picture holds at most %1 megapixels.").arg(one);
    if (bySum > 0)
        return tr("Some pictures were left out: the pictures of one label hold at most %1 megapixels together.").arg(all);
    return QString();
}
