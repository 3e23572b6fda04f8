#pragma once

// Registers the layer panel's pictures (":/images/Layer_icon/...") and those
// of the common widgets it uses; the panel lives in a static library, so
// the resource is registered by hand. Safe to call any number of times.
void ensureLayerResources();
