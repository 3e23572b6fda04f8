#pragma once

// Registers the font panel's pictures (images/fontpanel.qrc) once; the
// library is static, so its resources are registered by hand.
void ensureFontPanelResources();
