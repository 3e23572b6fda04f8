// The feedback dialog's program side: opening the page, picking and
// compressing pictures on the thread pool, the upload and the report.
#include "kluserinfoviewmgr.h"
#include "usercentrelog.h"

#include "commonqml.h"
#include "imgloader.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "qmlhostwidget.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "klpath.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator64>
#include <QUrl>
#include <QtConcurrent>
#include <cmath>

namespace {

const QString kFeedbackSource = QStringLiteral("qrc:/ui/qml/FeedBack/FeedbackDialog.qml");
// Both limits count pixels, not bytes. A picture above kDecodeLimit is scaled down while it is
// read, and one still above kEncodeLimit is scaled once more before the JPEG search starts.
constexpr qint64 kDecodeLimit = 70000000;
constexpr qint64 kEncodeLimit = 50000000;
// Each round after the first works at 70% of the previous side lengths, so the eighth and last one
// is at about 8% of the original width and height.
constexpr int kQualityRounds = 8;
constexpr int kReportTimeoutMs = 3000;
constexpr int kMaxFileKeys = 16;
constexpr int kMaxFileKeyText = 1024;
constexpr int kMaxContactText = 254;

// Rounding down keeps the scaled area within the limit the factor was worked out for. The floor of
// 1 keeps a very thin picture from ending with a side of zero, which would be an empty size.
QSize scaledBy(const QSize& size, double s)
{
    return QSize(qMax(1, int(std::floor(size.width() * s))), qMax(1, int(std::floor(size.height() * s))));
}

QString feedbackFolder()
{
    return QDir(Kalvo::KLPath::getAppCachePath()).filePath(QStringLiteral("feedback"));
}

// Parse errors and non-object replies are logged here and come back as an empty object. Callers
// then read a missing "ok" as false, and use isEmpty() to avoid logging the same failure twice.
QJsonObject replyObject(const QByteArray& data, const char* what)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcUserCentre) << what << "parse json failed:" << error.errorString();
        return QJsonObject();
    }
    if (!document.isObject()) {
        qCWarning(lcUserCentre) << what << ": response is not object";
        return QJsonObject();
    }
    return document.object();
}

}

KLQuickWidget* KLUserInfoViewMgr::feedbackDialog() const
{
    return m_feedbackDialog.data();
}

// Numbers from the page that are not 2 or 3 fall back to the cut-result function, so callers get a
// usable value for any input.
KLUserInfoViewMgr::FeedbackFunction KLUserInfoViewMgr::feedbackFunctionFromInt(int functionType)
{
    switch (functionType) {
    case 2:
        return FeedbackAiDesign;
    case 3:
        return FeedbackOther;
    default:
        return FeedbackCutResult;
    }
}

// Only the cut-result function has built-in tags; the others get an empty list. The id is separate
// from the position: the last entry carries id 0, so code must not take the list index for the id.
QVariantList KLUserInfoViewMgr::defaultFeedbackTagOptions(KLUserInfoViewMgr::FeedbackFunction function)
{
    if (function != FeedbackCutResult)
        return QVariantList();
    static const QList<QPair<int, const char*>> tags = {
        {1, "cut_cutMisaligned"}, {2, "cut_cutNotThrough"},     {3, "cut_cutOverThrough"},
        {4, "cut_MaterialTorn"},  {5, "cut_DetailLoss"},        {6, "cut_printScalingIssus"},
        {7, "cut_printLocNotFull"}, {0, "cut_others1"},
    };
    QVariantList options;
    for (const auto& tag : tags)
        options.append(QVariantMap{{QStringLiteral("id"), tag.first},
                                   {QStringLiteral("labelKey"), QString::fromLatin1(tag.second)}});
    return options;
}

// The dialog is created on the first call and reused while it exists. Its close signal deletes it,
// so the next call after that builds a new one. Properties, geometry and stacking are set again on
// each call, because the function, the tags or the main window's size may have changed.
void KLUserInfoViewMgr::showFeedbackDialog(int function, const QVariantList& tagOptions)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    const FeedbackFunction kind = feedbackFunctionFromInt(function);
    if (!m_feedbackDialog) {
        ensureCommonQmlResources();
        auto* dialog = new KLQuickWidget(window, true, true);
        dialog->setObjectName(QStringLiteral("feedbackDialog"));
        // The bridge has to be in the context before setSource loads the page, since the page's
        // bindings are evaluated during loading.
        dialog->setContextProperty(QStringLiteral("feedbackBridge"), this);
        dialog->setSource(QUrl(kFeedbackSource));
        // closeClicked is declared in QML and has no C++ member to point at, hence the string form
        // of connect. deleteLater lets the page finish its own signal handler before the dialog
        // goes.
        if (QQuickItem* root = dialog->rootObject())
            connect(root, SIGNAL(closeClicked()), dialog, SLOT(deleteLater()));
        m_feedbackDialog = dialog;
    }
    if (QQuickItem* root = m_feedbackDialog->rootObject())
        applyFeedbackDialogProperties(root, kind, tagOptions);
    m_feedbackDialog->setGeometry(0, 0, window->width(), window->height());
    m_feedbackDialog->show();
    m_feedbackDialog->raise();
}

// The properties are written first and resetDialog is invoked last, so the page resets itself with
// the new function and tags already in place.
void KLUserInfoViewMgr::applyFeedbackDialogProperties(QObject* rootObj, KLUserInfoViewMgr::FeedbackFunction function,
                                                      const QVariantList& tagOptions)
{
    if (!rootObj)
        return;
    rootObj->setProperty("i18n", Common::Instance()->getLanguage());
    rootObj->setProperty("feedbackFunction", int(function));
    // A caller's own tags win; an empty list means the defaults for this function.
    rootObj->setProperty("tagOptions", tagOptions.isEmpty() ? defaultFeedbackTagOptions(function) : tagOptions);
    QMetaObject::invokeMethod(rootObj, "resetDialog");
}

// remainCount is how many more pictures the page can take; it is capped at kMaxFeedbackImages
// whatever the page sends. The file dialog itself does not limit the selection, so the worker
// applies the cap.
void KLUserInfoViewMgr::chooseImages(int remainCount)
{
    if (remainCount < 1)
        return;
    remainCount = qMin(remainCount, kMaxFeedbackImages);
    const QStringList paths = QFileDialog::getOpenFileNames(nullptr, tr("cut_chooseimage"), QString(),
                                                            tr("Images (*.png *.jpg *.jpeg *.bmp *.webp)"));
    if (paths.isEmpty())
        return;
    emit feedbackShowLoading();
    QPointer<KLUserInfoViewMgr> self(this);
    // Decoding and the repeated JPEG encoding take long for large pictures, so they run on the
    // thread pool while the page shows its loading state.
    QtConcurrent::run([self, paths, remainCount] {
        QStringList kept;
        bool failed = false;
        // The cap counts pictures that were compressed, not those picked. With remainCount 2 and
        // picks A, B, C, D where A cannot be read, A sets failed, B and C are kept, and D is never
        // opened.
        for (const QString& path : paths) {
            if (!self)
                return;
            const QString compressed = self->compressFeedbackImage(path);
            if (compressed.isEmpty()) {
                failed = true;
                continue;
            }
            kept.append(compressed);
            if (kept.size() >= remainCount)
                break;
        }
        QVariantList items;
        for (const QString& path : kept)
            items.append(QVariantMap{{QStringLiteral("path"), path},
                                     {QStringLiteral("url"), QUrl::fromLocalFile(path).toString()}});
        if (!self)
            return;
        // The result is queued to the manager's own thread, so the page receives the signals there
        // and not on a pool thread. Each picked file is either kept or marks a failure until the
        // cap is reached, so at least one of the two signals answers feedbackShowLoading. Both are
        // sent, the failure first, when only some pictures worked.
        QMetaObject::invokeMethod(
            self.data(),
            [self, failed, items] {
                if (!self)
                    return;
                if (failed)
                    emit self->feedbackImageCompressFailed();
                if (!items.isEmpty())
                    emit self->imagesSelected(items);
            },
            Qt::QueuedConnection);
    });
}

// The product is taken in 64 bits because two int sides can overflow 32. Example: 10000 x 10000 is
// 100 million pixels, the factor is sqrt(0.7), about 0.8367, and the result is 8366 x 8366, just
// under 70 million.
QSize KLUserInfoViewMgr::feedbackDecodeSize(const QSize& stored)
{
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (pixels <= kDecodeLimit)
        return stored;
    return scaledBy(stored, std::sqrt(double(kDecodeLimit) / double(pixels)));
}

// The same calculation with the lower limit, applied to the picture as read. The 8366 x 8366
// picture from the decode step becomes 7071 x 7071, just under 50 million pixels.
QSize KLUserInfoViewMgr::feedbackEncodeSize(const QSize& read)
{
    const qint64 pixels = qint64(read.width()) * read.height();
    if (pixels <= kEncodeLimit)
        return read;
    return scaledBy(read, std::sqrt(double(kEncodeLimit) / double(pixels)));
}

// Looks for the highest JPEG quality from 20 to 100 that fits limitBytes, and shrinks the picture
// only when no tried quality fits. Returns an empty array if all rounds fail. The optional rounds
// receives the number of rounds run: 1 means the original size was enough.
QByteArray KLUserInfoViewMgr::encodeFeedbackJpeg(const QImage& image, int limitBytes, int* rounds)
{
    QImage working = image;
    QByteArray best;
    int round = 0;
    for (; round < kQualityRounds && best.isEmpty(); ++round) {
        if (round > 0) {
            // Integer arithmetic: 1000 pixels become 700, then 490. Each round scales the previous
            // round's picture, so the reductions add up.
            const QSize smaller(qMax(1, working.width() * 7 / 10), qMax(1, working.height() * 7 / 10));
            qCDebug(lcUserCentre) << "downscale image:" << working.size() << "->" << smaller;
            working = working.scaled(smaller, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        int lo = 20;
        int hi = 100;
        // Binary search, relying on the size growing with the quality. The first try is 60; if it
        // fits, 80 is next, and if 80 is too large, 70. Each fit replaces best with a higher
        // quality, so best holds the highest one that fitted.
        while (lo <= hi) {
            const int q = (lo + hi) / 2;
            QByteArray encoded;
            QBuffer buffer(&encoded);
            if (!buffer.open(QIODevice::WriteOnly))
                break;
            QImageWriter writer(&buffer, "jpg");
            writer.setQuality(q);
            // This break leaves only the quality search. A result found earlier in the round is
            // still returned; without one, the next round tries again with a smaller picture.
            if (!writer.write(working))
                break;
            if (encoded.size() <= limitBytes) {
                best = encoded;
                lo = q + 1;
            } else {
                hi = q - 1;
            }
        }
    }
    if (rounds)
        *rounds = round;
    return best;
}

// Returns the path of a new JPEG in the feedback cache folder, or an empty string on any failure;
// chooseImages takes the empty string as its failure mark. The picked file itself is only read.
QString KLUserInfoViewMgr::compressFeedbackImage(const QString& filePath) const
{
    QImageReader reader(filePath);
    // The orientation kept in the picture's metadata is applied while reading, so the pixels
    // written to the new JPEG are already upright.
    reader.setAutoTransform(true);
    // The format comes from the file's content, so a JPEG that was renamed to .png can still be
    // read.
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        const qint64 pixels = qint64(stored.width()) * stored.height();
        qCDebug(lcUserCentre) << "origin image size:" << stored << "pixels:" << pixels;
        // The header decides before any decoding: pictures above the loaders' cap are refused.
        if (!ImgLoader::sizeAllowed(stored)) {
            qCWarning(lcUserCentre) << "read image failed: too many pixels" << stored;
            return QString();
        }
        // The scaled size must be set before read(), so the picture arrives already reduced and is
        // never held at full size in the returned image.
        const QSize decoded = feedbackDecodeSize(stored);
        if (decoded != stored)
            reader.setScaledSize(decoded);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcUserCentre) << "read image failed:" << reader.errorString();
        return QString();
    }
    // Uses the size of the image actually read, not the stored one: decoding may have scaled it,
    // and the orientation step may have swapped width and height.
    const QSize target = feedbackEncodeSize(image.size());
    if (target != image.size()) {
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        qCDebug(lcUserCentre) << "final image:" << image.size() << double(image.sizeInBytes()) / (1024.0 * 1024.0)
                              << "MB";
    }
    if (image.isNull()) {
        qCWarning(lcUserCentre) << "read image failed: scaling";
        return QString();
    }
    const QString folder = feedbackFolder();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcUserCentre) << "create cache dir failed";
        return QString();
    }
    // The time in milliseconds plus 32 random bits keeps names apart even when several pictures
    // are finished within the same millisecond.
    const QString outPath = QStringLiteral("%1/%2_%3.jpg")
                                .arg(folder)
                                .arg(QDateTime::currentMSecsSinceEpoch())
                                .arg(QRandomGenerator64::global()->generate() & 0xffffffffu);
    const QByteArray best = encodeFeedbackJpeg(image, kMaxFeedbackImageBytes);
    if (best.isEmpty()) {
        qCWarning(lcUserCentre) << "compress failed";
        return QString();
    }
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcUserCentre) << "compress feedback image failed: open output failed" << out.errorString();
        return QString();
    }
    // A short write, for example on a full disk, would leave a cut-off JPEG, so the file is
    // removed and the picture counts as failed.
    if (out.write(best) < best.size()) {
        qCWarning(lcUserCentre) << "compress feedback image failed: write output failed" << out.errorString();
        out.close();
        out.remove();
        return QString();
    }
    out.close();
    qCDebug(lcUserCentre) << "compress success, size:" << double(best.size()) / (1024.0 * 1024.0) << "MB";
    return outPath;
}

// First of two requests: the pictures go up, and the file keys in the reply then go into the
// report. The text, contact and types are copied into the reply handler, because the caller's
// references may be gone when the answer arrives.
void KLUserInfoViewMgr::uploadFeedbackImages(const QStringList& paths, const QString& contact, const QString& content,
                                             const QList<int>& types, int functionType)
{
    const FeedbackFunction function = feedbackFunctionFromInt(functionType);
    // One request object per upload. Whichever handler runs, result or error, releases it with
    // deleteLater, which is needed because the object is still emitting at that moment.
    auto* http = new KLHttp(this, true);
    http->setMaxReplyBytes(kMaxFeedbackReplyBytes);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, contact, content, types, function](const QString&, const QByteArray& data) {
                http->deleteLater();
                uploadFeedbackImagesResult(data, contact, content, types, function);
            });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        http->deleteLater();
        qCWarning(lcUserCentre) << "/feedback/image/upload:" << error.left(200);
        emit feedbackNetworkError();
    });
    http->uploadMultiFiles(QStringLiteral("HTTP_REQUEST_FEEDBACK_IMAGE_UPLOAD"),
                           Common::Instance()->getHost() + QStringLiteral("/feedback/image/upload"),
                           paths.mid(0, kMaxFeedbackImages));
}

// If the upload is refused or its reply unreadable, the whole feedback ends here with
// feedbackResult(false) and no report is sent.
void KLUserInfoViewMgr::uploadFeedbackImagesResult(const QByteArray& data, const QString& contact,
                                                   const QString& content, const QList<int>& types,
                                                   KLUserInfoViewMgr::FeedbackFunction function)
{
    const QJsonObject reply = replyObject(data, "uploadFeedbackImagesResult");
    if (!reply.value(QLatin1String("ok")).toBool(false)) {
        if (!reply.isEmpty())
            qCWarning(lcUserCentre) << "uploadFeedbackImagesResult failed";
        emit feedbackResult(false);
        return;
    }
    QStringList keys;
    // Entries without a key, with a key over 1024 characters, or beyond the sixteenth key are
    // skipped without failing the feedback. The report is sent even when no key is left.
    for (const QJsonValue& element : reply.value(QLatin1String("data")).toArray()) {
        const QString key = element.toObject().value(QLatin1String("fileKey")).toString();
        if (!key.isEmpty() && key.size() <= kMaxFileKeyText && keys.size() < kMaxFileKeys)
            keys.append(key);
    }
    // The function travels as an int and is mapped again on the other side, so FeedbackAiDesign
    // and FeedbackOther must keep the values 2 and 3 for the mapping to return the same function.
    submitFeedbackContent(keys, contact, content, types, function);
}

// Sends the report itself. At least one type is required, while fileKeys may be empty and then
// gives an empty list in the body. Lists and texts are cut to their limits, not rejected.
void KLUserInfoViewMgr::submitFeedbackContent(const QStringList& fileKeys, const QString& contact,
                                              const QString& content, const QList<int>& types, int functionType)
{
    if (types.isEmpty()) {
        qCWarning(lcUserCentre) << "submit feedback aborted: feedback types are empty";
        emit feedbackResult(false);
        return;
    }
    const FeedbackFunction function = feedbackFunctionFromInt(functionType);
    QJsonArray typeArray;
    for (int type : types.mid(0, kMaxFeedbackTypes))
        typeArray.append(type);
    QJsonArray keyArray;
    for (const QString& key : fileKeys.mid(0, kMaxFileKeys))
        keyArray.append(key);
    const QJsonObject body{{QStringLiteral("content"), content.left(kMaxFeedbackText)},
                           {QStringLiteral("feedbackFunction"), int(function)},
                           {QStringLiteral("contact"), contact.left(kMaxContactText)},
                           {QStringLiteral("type"), typeArray},
                           {QStringLiteral("imageFileKeyList"), keyArray}};
    auto* http = new KLHttp(this, true);
    http->setMaxReplyBytes(kMaxFeedbackReplyBytes);
    http->setHttpRequestTimeOut(kReportTimeoutMs);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString& code, const QByteArray& data) {
        if (code != QLatin1String("HTTP_REQUEST_FEEDBACK_REPORT"))
            return;
        http->deleteLater();
        submitFeedbackContentResult(data);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        http->deleteLater();
        qCWarning(lcUserCentre) << "/feedback/report:" << error.left(200);
        emit feedbackNetworkError();
    });
    // This request name is what the result handler compares its code with; the two literals must
    // stay equal or the reply is ignored.
    http->post(QStringLiteral("HTTP_REQUEST_FEEDBACK_REPORT"),
               Common::Instance()->getHost() + QStringLiteral("/feedback/report"), body);
}

// An unreadable reply, a missing "ok" and an explicit refusal all end in feedbackResult(false).
// Transport errors do not come this way; they raise feedbackNetworkError instead.
void KLUserInfoViewMgr::submitFeedbackContentResult(const QByteArray& data)
{
    const QJsonObject reply = replyObject(data, "submitFeedbackContentResult");
    const bool ok = reply.value(QLatin1String("ok")).toBool(false);
    if (!ok && !reply.isEmpty())
        qCWarning(lcUserCentre) << "submitFeedbackContentResult failed";
    emit feedbackResult(ok);
}
