// Feeds arbitrary bytes to the label editor's cloud font readers: the
// category reply and the support API's font reply with its byte tests. Any
// crash, hang or sanitizer report is a finding; so is a category list past
// its caps or a font map that names another category than its own.

#include "fontfileservice.h"
#include "fontmaterialapi.h"
#include "fuzzapp.h"
#include <QSet>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 512 * 1024)
        return 0;
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    QVariantList categories, fonts;
    if (FontMaterialApi::parseCategoryMaterials(bytes, categories, fonts)) {
        check(categories.size() <= FontMaterialApi::kMaxCategories);
        check(fonts.size() <= FontMaterialApi::kMaxFonts);
        QSet<QString> ids;
        for (const QVariant& c : qAsConst(categories))
            ids.insert(c.toMap().value(QStringLiteral("id")).toString());
        for (const QVariant& f : qAsConst(fonts))
            check(ids.contains(f.toMap().value(QStringLiteral("categoryId")).toString()));
        check(fonts.size() >= categories.size());
    } else {
        check(categories.isEmpty() && fonts.isEmpty());
    }

    const QByteArray payload = FontFileService::extractSupportPayload(bytes);
    check(payload.isEmpty() || FontFileService::isFontPayload(payload));
    check(!FontFileService::jsonErrorText(bytes).isEmpty());
    if (FontFileService::isFontPayload(bytes))
        check(!FontFileService::looksLikeJson(bytes) && bytes.size() >= 64);
    return 0;
}
