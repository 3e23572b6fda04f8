#pragma once

namespace Kalvo {

// Registers, once at start and before any QML engine loads a page: the
// creatable "WebCommon" (module "KLWebCommon" 1.0), the singletons
// "CommonManager" ("Kalvocore" 1.0) and "UISignalManager" ("IvraCore" 1.0),
// and the module "IvraCore" 1.0. Both singletons stay owned by the program,
// so every engine gets the same objects and none deletes them.
void registerQmlTypes();

}
