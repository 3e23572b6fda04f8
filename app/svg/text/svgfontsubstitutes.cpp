#include "svgfontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <mutex>

namespace {

// The CJK-capable sans families, best first, for families that are missing.
const QStringList& defaultFamilies()
{
    static const QStringList families{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK"),
                                      QStringLiteral("DejaVu Sans")};
    return families;
}

std::mutex& cacheLock()
{
    static std::mutex lock;
    return lock;
}

// Installed families in lower case, read once.
const QSet<QString>& installedFamilies()
{
    static const QSet<QString> families = [] {
        QSet<QString> lower;
        for (const QString& family : QFontDatabase().families())
            lower.insert(family.toLower());
        return lower;
    }();
    return families;
}

// A family the font database has: one installed at start, or one registered
// since (the default font of the resource folder, downloaded fonts).
bool isKnownFamily(const QString& family)
{
    return installedFamilies().contains(family.toLower()) || QFontDatabase().hasFamily(family);
}

// Asks fontconfig for the fonts in fallback order for family and returns
// the family of the first one that has the code point.
QString askFontconfig(const QString& family, uint codePoint)
{
    if (!FcInit())
        return QString();
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray name = family.toUtf8();
    if (!name.isEmpty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    if (FcCharSet* wanted = FcCharSetCreate()) {
        FcCharSetAddChar(wanted, codePoint);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcCharSetDestroy(wanted);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    QString found;
    for (int i = 0; fonts && i < fonts->nfont && found.isEmpty(); ++i) {
        FcCharSet* has = nullptr;
        FcChar8* foundName = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch && has
            && FcCharSetHasChar(has, codePoint)
            && FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &foundName) == FcResultMatch && foundName)
            found = QString::fromUtf8(reinterpret_cast<const char*>(foundName));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

void InstallSvgFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Song (serif) faces first, then sans faces; DejaVu covers Latin
        // and symbols should a CJK family be missing. The default family
        // maps to the face of the font installed in font/defaultFont.
        const QStringList serif{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                                QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")};
        const QStringList sans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
        // Family names are matched without regard to case ("SIMSUN" too).
        QFont::insertSubstitutions(QStringLiteral("SimSun"), serif);
        QFont::insertSubstitutions(QStringLiteral("宋体"), serif);
        QFont::insertSubstitutions(QStringLiteral("Source Han Sans"), sans);
        QFont::insertSubstitutions(QStringLiteral("思源黑体"), sans);
    });
}

QString ResolveSvgFontFamily(const QString& family)
{
    InstallSvgFontSubstitutes();
    if (!family.isEmpty() && (!QFont::substitutes(family).isEmpty() || isKnownFamily(family)))
        return family;
    for (const QString& fallback : defaultFamilies()) {
        if (isKnownFamily(fallback))
            return fallback;
    }
    return family;
}

QString SvgFallbackFamily(const QString& family, uint codePoint)
{
    static QHash<QPair<QString, uint>, QString> answers;
    const QPair<QString, uint> key(family, codePoint);
    // One question to fontconfig at a time.
    std::lock_guard<std::mutex> lock(cacheLock());
    const auto it = answers.constFind(key);
    if (it != answers.constEnd())
        return it.value();
    const QString found = askFontconfig(family, codePoint);
    // Each text asks for few characters; the table stays small.
    if (answers.size() < 65536)
        answers.insert(key, found);
    return found;
}
