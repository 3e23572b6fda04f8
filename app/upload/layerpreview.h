#pragma once

#include "imagedata.h"
#include <QImage>

// The preview of one colour layer: the layer's SVG wrapped in an svg element
// of the record's picture size, written to the work file "buttonLayer.svg"
// and rendered on transparent black.
QImage renderLayerPreview(const IMAGE_DATA& data);

// At least two digits, zero-padded: 3 gives "03", 123 gives "123".
QString twoDigitNumber(int number);
