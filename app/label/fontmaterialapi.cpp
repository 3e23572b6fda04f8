/*
 * Fetches the font categories and flattens the nested reply into two lists, one of categories and
 * one of fonts, linked by the category id. A request returns at once; its outcome arrives later as
 * a ready or a failed signal. The reply bytes go through KLHttpReader, which is given a parsing
 * step and a step that signals the result. A transport error gives the network message, and a
 * reply that cannot be used gives the loading one.
 */
#include "fontmaterialapi.h"

#include "common.h"
#include "klhttp.h"
#include "klhttpreader.h"
#include "labellog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace {

const char* const kRequestCode = "HTTP_REQUEST_N8_FONT_CATEGORY_MATERIALS";

// Carries the parser's verdict and both lists from the parsing step to the signalling step.
struct Parsed
{
    bool ok = false;
    QVariantList categories;
    QVariantList fonts;
};

// The id as decimal text: a number or a text of digits; anything else, or a
// number outside the 64-bit range, gives "0".
QString idText(const QJsonValue& value)
{
    if (value.isDouble()) {
        // JSON numbers arrive as doubles, and converting one outside the 64-bit range is
        // undefined, hence the bounds: 12 gives "12", 1e19 gives "0". Ids sent as text skip the
        // double and keep all their digits.
        const double d = value.toDouble();
        if (!(d > -9.2e18 && d < 9.2e18))
            return QStringLiteral("0");
        return QString::number(qint64(d));
    }
    return QString::number(value.toVariant().toLongLong());
}

}

FontMaterialApi::FontMaterialApi(QObject* parent)
    : QObject(parent)
    , m_http(new KLHttp(this, true))
{
    // The parser checks the same limit again, so it also holds for bytes that did not come through
    // this client.
    m_http->setMaxReplyBytes(kMaxReplyBytes);
    connect(m_http, &KLHttp::signalReceiveResults, this, &FontMaterialApi::onReply);
    connect(m_http, &KLHttp::signalHttpError, this, &FontMaterialApi::onHttpError);
}

void FontMaterialApi::requestCategoryMaterials(int categoryType)
{
    if (!m_http) {
        emit categoryMaterialsFailed(tr("网络异常，请检查网络设置"));
        return;
    }
    const QString url = Common::Instance()->getHost()
        + QStringLiteral("/neight/material/app/queryCategoryMaterials?categoryType=%1").arg(categoryType);
    m_http->get(QLatin1String(kRequestCode), url);
}

void FontMaterialApi::onReply(const QString& requestCode, const QByteArray& bytes)
{
    Q_UNUSED(requestCode)
    KLHttpReader::read(this, bytes,
        [](const QByteArray& data) {
            // The parsing step captures nothing and works on its argument alone; just the second
            // step touches this object.
            Parsed parsed;
            parsed.ok = parseCategoryMaterials(data, parsed.categories, parsed.fonts);
            return parsed;
        },
        [this](const Parsed& parsed) {
            if (parsed.ok)
                emit categoryMaterialsReady(parsed.categories, parsed.fonts);
            else
                emit categoryMaterialsFailed(tr("加载失败，请稍后重试"));
        });
}

void FontMaterialApi::onHttpError(const QString& error)
{
    Q_UNUSED(error)
    emit categoryMaterialsFailed(tr("网络异常，请检查网络设置"));
}

bool FontMaterialApi::parseCategoryMaterials(const QByteArray& bytes, QVariantList& categories, QVariantList& fonts)
{
    // Cleared before any check, and every failure returns before the first append, so false always
    // comes with two empty lists. An accepted reply without data gives true with empty lists.
    categories.clear();
    fonts.clear();
    if (bytes.size() > kMaxReplyBytes)
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (!root.value(QLatin1String("ok")).toBool(false))
        return false;
    const QJsonArray data = root.value(QLatin1String("data")).toArray();
    bool dropped = false;
    for (const QJsonValue& categoryValue : data) {
        const QJsonObject category = categoryValue.toObject();
        const QJsonArray materials = category.value(QLatin1String("materials")).toArray();
        // Categories without materials are left out and do not count towards the limits. As this
        // test comes first, empty categories after a full list do not cause the warning.
        if (materials.isEmpty())
            continue;
        if (categories.size() >= kMaxCategories || fonts.size() >= kMaxFonts) {
            dropped = true;
            break;
        }
        const QString id = idText(category.value(QLatin1String("id")));
        categories.append(QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), category.value(QLatin1String("name")).toString()}});
        for (const QJsonValue& materialValue : materials) {
            // A category may be cut short: with two places left, one of five fonts keeps its first
            // two. The next category with materials then ends the outer loop. A shortened list
            // still counts as success and is only logged.
            if (fonts.size() >= kMaxFonts) {
                dropped = true;
                break;
            }
            const QJsonObject material = materialValue.toObject();
            fonts.append(QVariantMap{
                {QStringLiteral("family"), material.value(QLatin1String("name")).toString()},
                {QStringLiteral("coverImg"), material.value(QLatin1String("coverImg")).toString()},
                {QStringLiteral("categoryId"), id},
                {QStringLiteral("file"), material.value(QLatin1String("file")).toString()}});
        }
    }
    if (dropped)
        qCWarning(lcLabel) << "[FontMaterialApi] font list too long, the rest is dropped";
    return true;
}
