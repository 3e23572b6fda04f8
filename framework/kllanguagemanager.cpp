#include "kllanguagemanager.h"

#include "fileutil.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

namespace {

// Table code -> catalogue name.
const struct { const char* code; const char* catalogue; } kLanguages[] = {
    {"zh", "zh_CN"}, {"en", "en_US"}, {"fr", "fr"}, {"de", "de"}, {"es", "es"},
    {"it", "it"},    {"ja", "ja"},    {"ru", "ru"}, {"tr", "tr"}, {"ar", "ar"},
};

// The saved file holds one short code; anything larger is not ours.
constexpr qint64 kMaxSavedChoiceBytes = 256;

QBasicMutex g_mutex;
QString g_code;                 // resolved table code, empty until first needed
QCoreApplication* g_installedOn = nullptr;

QString systemCode()
{
    const QString name = QLocale::system().name();             // "de_DE", "zh_CN", "C"
    const QString code = name.section(QLatin1Char('_'), 0, 0).toLower();
    return KLLanguageManager::catalogueName(code).isEmpty() ? QStringLiteral("en") : code;
}

QString savedChoice()
{
    QFile file(KLLanguageManager::savedChoicePath());
    if (file.size() > kMaxSavedChoiceBytes || !file.open(QIODevice::ReadOnly))
        return QString();
    QDataStream in(&file);
    QString code;
    in >> code;
    if (in.status() != QDataStream::Ok)
        return QString();
    return code.trimmed();
}

QString resolveCode()
{
    const QString saved = savedChoice();
    if (!KLLanguageManager::catalogueName(saved).isEmpty())
        return saved;
    if (!saved.isEmpty() && saved != QLatin1String("system"))
        qCWarning(lcFramework) << "unknown saved language, using the system language; length" << saved.size();
    return systemCode();
}

QString currentCode()
{
    if (g_code.isEmpty())
        g_code = resolveCode();
    return g_code;
}

// Below the chosen catalogue: the English one, for keys the chosen language
// lacks, and Qt's own texts (file dialogs, standard buttons) in that language.
QTranslator* englishFallback()
{
    static QTranslator translator;
    return &translator;
}

QTranslator* qtTexts()
{
    static QTranslator translator;
    return &translator;
}

QString catalogueFile(const QString& code)
{
    return QStringLiteral(":/i18n/Plotvane_%1.qm").arg(KLLanguageManager::catalogueName(code));
}

}

QTranslator* KLLanguageManager::translator()
{
    static QTranslator translator;
    return &translator;
}

void KLLanguageManager::init(QCoreApplication* app)
{
    QMutexLocker lock(&g_mutex);
    g_code = resolveCode();
    QTranslator* tr = translator();
    if (g_installedOn) {
        g_installedOn->removeTranslator(tr);
        g_installedOn->removeTranslator(qtTexts());
        g_installedOn->removeTranslator(englishFallback());
    }
    g_installedOn = nullptr;

    const QString file = catalogueFile(g_code);
    if (!tr->load(file)) {
        qCWarning(lcFramework) << "language catalogue not found:" << file;
        return;
    }
    if (!app)
        return;
    g_installedOn = app;
    // Asked last-installed first: the chosen catalogue, Qt's texts, English.
    // An English program gets no Qt catalogue, so its dialogs stay English.
    const bool english = g_code == QLatin1String("en");
    if (!english && englishFallback()->load(catalogueFile(QStringLiteral("en"))))
        app->installTranslator(englishFallback());
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!english && qtTexts()->load(QStringLiteral("qtbase_") + catalogueName(g_code), qtFolder))
        app->installTranslator(qtTexts());
    else if (!english)
        qCInfo(lcFramework) << "no Qt catalogue for" << g_code << "in" << qtFolder;
    app->installTranslator(tr);
    qCInfo(lcFramework) << "interface language" << g_code;
}

QString KLLanguageManager::baseName()
{
    QMutexLocker lock(&g_mutex);
    return QStringLiteral("Plotvane_") + catalogueName(currentCode());
}

QString KLLanguageManager::languageName()
{
    QMutexLocker lock(&g_mutex);
    return currentCode();
}

QStringList KLLanguageManager::languageNames()
{
    QStringList codes;
    for (const auto& language : kLanguages)
        codes << QLatin1String(language.code);
    return codes;
}

QString KLLanguageManager::catalogueName(const QString& code)
{
    for (const auto& language : kLanguages) {
        if (code == QLatin1String(language.code))
            return QLatin1String(language.catalogue);
    }
    return QString();
}

QString KLLanguageManager::savedChoicePath()
{
    return FileUtil::getAppdataDir()
        + QStringLiteral("/recently used/language/last_language_seralize.dat");
}
