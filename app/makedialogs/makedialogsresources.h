#pragma once

// Registers the make-page dialogs' pictures (":/images/...") and those of the
// common widgets once; the library is static, so its resources need this call.
void ensureMakeDialogsResources();
