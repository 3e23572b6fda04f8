/*
 * Maps a point by an affine matrix, adding the translation last.
 */
#include "svgpoint.h"

#include "svgmatrix.h"

CSVGPoint CSVGPoint::Transform(const CSVGMatrix& m) const
{
    return CSVGPoint(x * m.a + y * m.c + m.e, x * m.b + y * m.d + m.f);
}
