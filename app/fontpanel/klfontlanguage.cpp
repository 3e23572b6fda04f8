/*
 * Reads the panel's interface language code and tests a filter entry's name against a code the
 * caller passes in, so neither function keeps any state.
 */
#include "klfontlanguage.h"

#include "common.h"
#include "frameworkdata.h"
#include "kllanguagemanager.h"

int fontPanelLanguage()
{
    return Common::Instance()->getLanguageType(KLLanguageManager::baseName());
}

bool isPresetLanguageEntry(const QString& name, int language)
{
    if (language == LANGUAGE_SYSTEM || language == LANGUAGE_ZH)
        return name.contains(QStringLiteral("中文简体"));
    if (language == LANGUAGE_EN)
        return name.contains(QLatin1String("english"), Qt::CaseInsensitive);
    return false;
}
