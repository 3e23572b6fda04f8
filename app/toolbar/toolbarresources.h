#pragma once

// Registers the property toolbar's pictures (":/images/ToolBar_icon/...").
// The toolbar lives in a static library, so the resource is registered by
// hand; safe to call any number of times.
void ensureToolBarResources();
