#pragma once

// Registers the upload pages' pictures (images/uploadpage.qrc) once; the
// library is static, so the pages call it before they load one.
void ensureUploadPageResources();
