#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>

class KLHttp;

// One request for the cloud font materials of a category type; the reply
// becomes a flat list of categories and one of fonts for the font picker.
class FontMaterialApi : public QObject
{
    Q_OBJECT
public:
    explicit FontMaterialApi(QObject* parent = nullptr);

    void requestCategoryMaterials(int categoryType);

    // Reads a reply: false when it is not a JSON object with "ok" true.
    // Categories without materials are skipped; at most kMaxCategories
    // categories and kMaxFonts fonts are kept, the rest dropped.
    static bool parseCategoryMaterials(const QByteArray& bytes, QVariantList& categories, QVariantList& fonts);

    static constexpr qint64 kMaxReplyBytes = 4LL * 1024 * 1024;
    static constexpr int kMaxCategories = 500;
    static constexpr int kMaxFonts = 20000;

signals:
    void categoryMaterialsReady(QVariantList categories, QVariantList fonts);
    void categoryMaterialsFailed(QString error);

private:
    void onReply(const QString& requestCode, const QByteArray& bytes);
    void onHttpError(const QString& error);

    KLHttp* m_http = nullptr;
};
