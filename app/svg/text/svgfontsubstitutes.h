#pragma once

// Maps the families that designs name but Linux lacks (the Song face of
// new texts, the default sans family of font id "-1") to the installed
// Noto CJK and DejaVu families. Safe to call often; the table is set once.
void InstallSvgFontSubstitutes();
