#pragma once

#include <QString>

// Maps the families that designs name but Linux lacks (the Song face of
// new texts, the default sans family of font id "-1") to the installed
// Noto CJK and DejaVu families. Safe to call often; the table is set once.
void InstallSvgFontSubstitutes();

// The family a text is laid out in: the named family when it is installed
// or mapped above, otherwise a CJK-capable default, so that a design naming
// a family this computer lacks still shows Chinese and Latin text.
QString ResolveSvgFontFamily(const QString& family);

// The family of an installed font that has the character (a Unicode code
// point), in fontconfig's order of fallback for family; empty when no
// installed font has it. Answers are kept; safe from any thread.
QString SvgFallbackFamily(const QString& family, uint codePoint);
