/*
 * Turns each kind of path segment into its text form for the caller's wide buffer. Each Format
 * override builds narrow text in a SegText according to the format mode, then passes it to Emit,
 * which does the bounds check, the widening and the terminator. A kind without text in some mode
 * goes through the base Format, which leaves an empty string.
 */
#include "svgpathseg.h"

#include "svgformat.h"

using SegText = SvgFormat::SegmentText;

int CSVGPathSeg::Emit(wchar_t* buffer, int size, const char* text, int length)
{
    if (!buffer || size <= 0)
        return -1;
    // The whole text is written or none of it. With size 8, a length of 6 fits, while 7 gives -1
    // and an empty string; a size of 1 always fails.
    if (length >= size - 1) {
        buffer[0] = 0;
        return -1;
    }
    for (int i = 0; i < length; ++i)
        buffer[i] = wchar_t(text[i]);
    buffer[length] = 0;
    return length;
}

// Returns 0, not -1, so callers can tell "no text for this segment" from "buffer too small".
int CSVGPathSeg::Format(wchar_t* buffer, int size) const
{
    if (buffer && size > 0)
        buffer[0] = 0;
    return 0;
}

int CSVGPathSegMoveto::Format(wchar_t* buffer, int size) const
{
    SegText t('M');
    if (GetFormatMode() == 1)
        t.num(x, 0).sep(',').num(y, 0);
    else
        t.num(x, 2).sep(' ').num(y, 2);
    return Emit(buffer, size, t.data(), t.length());
}

int CSVGPathSegLineto::Format(wchar_t* buffer, int size) const
{
    SegText t('L');
    if (GetFormatMode() == 1)
        t.num(x, 0).sep(',').num(y, 0);
    else
        t.num(x, 2).sep(' ').num(y, 2);
    return Emit(buffer, size, t.data(), t.length());
}

int CSVGPathSegCurvetoCubic::Format(wchar_t* buffer, int size) const
{
    // Mode 1 changes only the separator within a pair here; unlike moveto and lineto, curves keep
    // two decimals.
    const char pair = GetFormatMode() == 1 ? ',' : ' ';
    SegText t('C');
    t.num(c1x, 2).sep(pair).num(c1y, 2).sep(' ').num(c2x, 2).sep(pair).num(c2y, 2)
        .sep(' ').num(x, 2).sep(pair).num(y, 2);
    return Emit(buffer, size, t.data(), t.length());
}

int CSVGPathSegCurvetoQuadratic::Format(wchar_t* buffer, int size) const
{
    const char pair = GetFormatMode() == 1 ? ',' : ' ';
    SegText t('Q');
    t.num(c1x, 2).sep(pair).num(c1y, 2).sep(' ').num(x, 2).sep(pair).num(y, 2);
    return Emit(buffer, size, t.data(), t.length());
}

int CSVGPathSegCurvetoCubicSmooth::Format(wchar_t* buffer, int size) const
{
    const char pair = GetFormatMode() == 1 ? ',' : ' ';
    SegText t('S');
    t.num(c2x, 2).sep(pair).num(c2y, 2).sep(' ').num(x, 2).sep(pair).num(y, 2);
    return Emit(buffer, size, t.data(), t.length());
}

int CSVGPathSegArc::Format(wchar_t* buffer, int size) const
{
    // Arcs have no comma form, so mode 1 yields empty text and 0.
    if (GetFormatMode() == 1)
        return CSVGPathSeg::Format(buffer, size);
    SegText t('A');
    t.num(r1, 2).sep(' ').num(r2, 2).sep(' ').num(angle, 2).sep(' ').flag(largeArc).sep(' ')
        .flag(sweep).sep(' ').num(x, 2).sep(' ').num(y, 2);
    return Emit(buffer, size, t.data(), t.length());
}

int CSVGPathSegClosePath::Format(wchar_t* buffer, int size) const
{
    return Emit(buffer, size, "Z", 1);
}
