#pragma once

// Registers the QML of the mat setting and big image views
// ("qrc:/ui/qml/PadSetting/...", "qrc:/ui/qml/Common/BigImageView.qml") and
// their pictures, with the Make tooltip's. The library is static, so the
// resource is registered by hand; safe to call more than once.
void ensurePadSettingResources();
