#pragma once

// Registers the pages' common QML folder ("qrc:/ui/qml/Common": KLButton and
// the I18n singleton), its text tables ("qrc:/ui/qml/i18n/<code>.json") and
// their reader (KLQmlTextTables, "FerrowCommon" 1.0).
// The library is static, so the resource's initialiser is only kept when
// something calls it; safe to call more than once.
void ensureCommonQmlResources();
