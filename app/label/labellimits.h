#pragma once

#include <QtGlobal>
#include <cstddef>
#include <string>

// Bounds of the label editor's readers against files that would take the
// program's memory or time. The SVG bounds are those of the design engine.
constexpr qint64 kMaxLabelSvgFileBytes = 64LL * 1024 * 1024;   // an SVG file read at once
constexpr int kMaxLabelSvgTextLength = 64 * 1024 * 1024;       // characters of one SVG text
constexpr int kMaxLabelSvgElements = 1000000;                  // XML elements of one SVG text
constexpr int kMaxLabelSvgPathSegments = 1000000;              // path segments of one SVG text
constexpr int kMaxLabelSvgNesting = 256;                       // element nesting of one SVG text
// Pixels of all the pictures one SVG text decodes (each is also held to the
// image loader's 100 megapixels): two of the largest, 800 MB in ARGB32.
constexpr qint64 kMaxLabelSvgPicturePixels = 200LL * 1000 * 1000;

// Pixels of all the pictures one label file or one paste decodes (each is
// also held to the image loader's 100 megapixels): four of the largest,
// 1.6 GB in ARGB32.
constexpr qint64 kMaxLabelPicturePixels = 400LL * 1000 * 1000;

// Positions and sizes of label elements, in paper pixels (8.5 m either way):
// larger values and non-finite ones never reach the drawing.
constexpr double kMaxLabelItemCoordinate = 100000;
constexpr double kMaxLabelItemExtent = 100000;
// The paper's width and height, and its guide measurements, in paper
// pixels: held as the items' extents are, whatever sets them (files,
// property writers, typed values).
constexpr double kMaxLabelPaperExtent = kMaxLabelItemExtent;

// Characters (UTF-16 units) of one label text: what the editor lets a user
// type, and what files and the clipboard may bring.
constexpr int kMaxLabelTextLength = 500;

// What the elements of one label may cost together to make, lay out and
// draw: a text in characters, each wrapped line counting 10 and each text
// 200 more (CanvasText::layoutCost); any other element kLabelElementCost
// and one for so many pixels of its content image (CanvasItem::layoutCost:
// a picture's pixels, scaled from the picture, cost twice a shape's), an SVG
// shape one more for each point of its outlines. The editor makes and draws
// every element at once, and a label at the bound opens in under a second,
// its elements as large as they may be. Short lines of large type cost far
// more a character than the same text set small.
constexpr qint64 kMaxLabelLayoutCost = 40000;
constexpr qint64 kLabelElementCost = 200;
constexpr qint64 kLabelShapePixelsPerCost = 1500;
constexpr qint64 kLabelPicturePixelsPerCost = 700;

// Whether UTF-8 text stays within kMaxLabelTextLength characters; a text of
// more than three bytes a character cannot, so long texts are not decoded.
bool labelTextWithinLimit(const char* utf8, size_t bytes);
// Why a text past that bound is refused, as readers of files and the
// clipboard say it.
std::string labelTextTooLongReason();
