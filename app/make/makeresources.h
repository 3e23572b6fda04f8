#pragma once

// Registers the make page's pictures (images/make.qrc); the library is static.
void ensureMakeResources();
