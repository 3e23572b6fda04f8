/*
 * Runs two separate flows for the font picker. Loading sets the state to loading, asks the
 * material API for the lists, and ends in ready, empty or error when the API signals back.
 * Applying checks the text item through its meta-object, then either sets the family at once when
 * no font file is given, or stores item, file key and family as the single pending pick and asks
 * the font service for the file. The service answers with a file key, and an answer has an effect
 * only when that key matches the pending pick, so a newer pick replaces an older one.
 */
#include "fontpickerviewmodel.h"

#include "fontfileservice.h"
#include "fontmaterialapi.h"
#include "labellog.h"

#include <QMetaMethod>
#include <QVariantMap>

namespace {

// Must stay in the normalized form that indexOfMethod compares: no spaces, and a const QString&
// parameter written as plain QString.
const char* const kApplyLoadedFont = "applyLoadedFont(QString,QString)";

bool hasApplyLoadedFont(const QObject* object)
{
    return object->metaObject()->indexOfMethod(kApplyLoadedFont) >= 0;
}

}

FontPickerViewModel::FontPickerViewModel(QObject* parent)
    : QObject(parent)
    , m_api(new FontMaterialApi(this))
    , m_service(new FontFileService(this))
{
    connect(m_api, &FontMaterialApi::categoryMaterialsReady, this, &FontPickerViewModel::onCategoryMaterialsReady);
    connect(m_api, &FontMaterialApi::categoryMaterialsFailed, this, &FontPickerViewModel::onCategoryMaterialsFailed);
    connect(m_service, &FontFileService::fontReady, this, &FontPickerViewModel::onFontReady);
    connect(m_service, &FontFileService::fontFailed, this, &FontPickerViewModel::onFontFailed);
}

FontPickerViewModel::~FontPickerViewModel() = default;

void FontPickerViewModel::setCurrentCategoryId(const QString& id)
{
    if (m_currentCategoryId == id)
        return;
    m_currentCategoryId = id;
    emit currentCategoryIdChanged();
}

void FontPickerViewModel::load()
{
    // The state changes before the request goes out, so an answer given during the call is not
    // overwritten by "loading". The old lists stay in place meanwhile.
    setState(QStringLiteral("loading"));
    if (m_api)
        m_api->requestCategoryMaterials(2);
}

void FontPickerViewModel::reload()
{
    load();
}

QVariantList FontPickerViewModel::fontsByCategory(const QString& categoryId) const
{
    QVariantList result;
    for (const QVariant& font : m_fonts) {
        if (font.toMap().value(QStringLiteral("categoryId")).toString() == categoryId)
            result.append(font);
    }
    return result;
}

QVariantList FontPickerViewModel::primaryCategories(int maxCount) const
{
    if (maxCount <= 0)
        return QVariantList();
    // mid() stops at the end of the list. With 7 categories, a count of 5 gives indexes 0 to 4
    // here, and moreCategories(5) gives 5 and 6.
    return m_categories.mid(0, maxCount);
}

QVariantList FontPickerViewModel::moreCategories(int skipCount) const
{
    if (skipCount >= m_categories.size())
        return QVariantList();
    return m_categories.mid(qMax(0, skipCount));
}

QObject* FontPickerViewModel::asCanvasText(QObject* item)
{
    // A canvas text item: itemType "CanvasText" and the font applier.
    if (!item || item->property("itemType").toString() != QLatin1String("CanvasText") || !hasApplyLoadedFont(item))
        return nullptr;
    return item;
}

void FontPickerViewModel::applyLoadedFont(QObject* text, const QString& renderFamily, const QString& displayName)
{
    QMetaObject::invokeMethod(text, "applyLoadedFont", Qt::DirectConnection,
                              Q_ARG(QString, renderFamily), Q_ARG(QString, displayName));
}

void FontPickerViewModel::applyFont(QObject* textItem, const QString& family, const QString& fontFile)
{
    QObject* text = asCanvasText(textItem);
    if (!text) {
        qCWarning(lcLabel) << "[FontPickerViewModel] applyFont: invalid text item" << textItem;
        emit applyFailed(QStringLiteral("invalid text item"));
        return;
    }
    // Without a file there is nothing to wait for. The pending pick is dropped first, so a late
    // answer for it cannot replace the family set here.
    if (fontFile.isEmpty()) {
        clearPending();
        setApplying(false);
        applyLoadedFont(text, family, family);
        emit applySucceeded(family);
        return;
    }
    // Compared before the fields are overwritten, and signalled after all three are set, so a
    // handler sees the whole new pick.
    const bool familyChanged = family != m_pendingFamily;
    m_pendingItem = text;
    m_pendingFileKey = fontFile;
    m_pendingFamily = family;
    if (familyChanged)
        emit pendingFamilyChanged();
    // Pick and flag are in place before the service is called, so an answer within the call finds
    // them.
    setApplying(true);
    m_service->ensureFont(fontFile, family);
}

void FontPickerViewModel::onCategoryMaterialsReady(const QVariantList& categories, const QVariantList& fonts)
{
    m_categories = categories;
    m_fonts = fonts;
    if (m_categories.isEmpty()) {
        m_currentCategoryId.clear();
        emit currentCategoryIdChanged();
        setState(QStringLiteral("empty"));
    } else {
        // Each successful load selects the first category again, whatever was selected before.
        m_currentCategoryId = m_categories.first().toMap().value(QStringLiteral("id")).toString();
        emit currentCategoryIdChanged();
        setState(QStringLiteral("ready"));
    }
    emit dataChanged();
}

void FontPickerViewModel::onCategoryMaterialsFailed(const QString& error)
{
    Q_UNUSED(error)
    setState(QStringLiteral("error"));
}

void FontPickerViewModel::onFontReady(const QString& fileKey, const QString& renderFamily, const QString& displayName)
{
    // An empty pending key means no pick is waiting, so even an answer with an empty key must not
    // match.
    if (fileKey == m_pendingFileKey && !m_pendingFileKey.isEmpty())
        applyToPending(renderFamily, displayName);
}

void FontPickerViewModel::applyToPending(const QString& renderFamily, const QString& displayName)
{
    // Item and display name are taken before clearPending() wipes the fields they come from.
    QObject* item = m_pendingItem.data();
    const QString display = m_pendingFamily.isEmpty() ? displayName : m_pendingFamily;
    setApplying(false);
    if (item) {
        applyLoadedFont(item, renderFamily, display);
        // Cleared before the signal, so a handler that starts another pick does not have it wiped.
        clearPending();
        emit applySucceeded(display);
        return;
    }
    clearPending();
    qCWarning(lcLabel) << "[FontPickerViewModel] applyToPending: text item gone";
    emit applyFailed(QStringLiteral("text item gone"));
}

void FontPickerViewModel::onFontFailed(const QString& fileKey, const QString& error)
{
    if (fileKey != m_pendingFileKey || m_pendingFileKey.isEmpty())
        return;
    setApplying(false);
    clearPending();
    qCWarning(lcLabel) << "[FontPickerViewModel] applyFont failed:" << error;
    emit applyFailed(error);
}

void FontPickerViewModel::clearPending()
{
    const bool hadFamily = !m_pendingFamily.isEmpty();
    m_pendingItem.clear();
    m_pendingFileKey.clear();
    m_pendingFamily.clear();
    if (hadFamily)
        emit pendingFamilyChanged();
}

void FontPickerViewModel::setState(const QString& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void FontPickerViewModel::setApplying(bool applying)
{
    if (m_applying == applying)
        return;
    m_applying = applying;
    emit applyingChanged();
}
