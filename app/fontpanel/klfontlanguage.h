#pragma once

#include <QString>

// The interface language as the font panel reads it: 0 automatic, 1 English,
// 7 Simplified Chinese, other values for other languages.
int fontPanelLanguage();

// True when a language filter entry of that name is preset for the
// interface language: "中文简体" for automatic and Simplified Chinese,
// "english" in any letter case for English, none for other languages.
bool isPresetLanguageEntry(const QString& name, int language);
