#pragma once

// Registers the property toolbar's pictures (":/images/ToolBar_icon/...") and
// its popup pages ("qrc:/ui/qml/MakePage/...").
// The toolbar lives in a static library, so the resource is registered by
// hand; safe to call any number of times.
void ensureToolBarResources();
