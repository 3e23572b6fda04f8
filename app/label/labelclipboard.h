#pragma once

#include "labelinfo.h"
#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

// The label paper's item clipboard text: compact UTF-8 JSON {"items": [...]}
// with one object per copied item in paper pixels (300 dots per inch).
// Reading is tolerant key by key: a missing or wrongly typed value takes its
// default, a number that is not finite too, and every number is held to its
// range, so the records are safe to hand to the items as they stand.
namespace CanvasJson {

// Ranges of the numbers read, in paper pixels or degrees.
constexpr double kClipMaxCoordinate = 100000;   // x, y: about 8.5 m either way
constexpr double kClipMaxExtent = 10000;        // width, height
constexpr double kClipMaxRotation = 36000;
constexpr double kClipMaxStroke = 1000;         // border, stroke and dash lengths
constexpr double kClipMaxSvgCoordinate = 1e9;   // SVG user units of outlines and image rectangles
constexpr int kClipMaxNameLength = 1024;        // characters of a colour, font family or fill rule

struct ClipboardSvgElement
{
    std::vector<PathPointInfo> path;   // t: 0 move, 1 line, 2 first control point, 3 curve data
    std::string fill;                  // "#rrggbb"; empty: no fill
    std::string stroke;                // "#rrggbb"; empty: no stroke
    double sw = 0;
    int ss = 0;                        // a Qt pen style, 0 to 5
    std::string fr;                    // the fill-rule text as the SVG held it
    bool hasImg = false;
    std::string imgData;               // Base64 of PNG; only with hasImg
    std::optional<RectInfo> imgRect;   // written together with imgData
    bool operator==(const ClipboardSvgElement& o) const;
};

struct ClipboardItem
{
    std::string type;   // "CanvasText", "CanvasShape", "CanvasImage", "CanvasSvgShape" or another kind
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double rotation = 0;
    bool locked = false;

    // "CanvasText"; the optional members are applied only when present.
    std::string text;
    std::string color;
    std::string fontFamily;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<int> hAlign;
    std::optional<int> vAlign;
    std::optional<double> lineSpacing;
    std::optional<double> letterSpacing;
    std::optional<std::string> outlineColor;   // "#aarrggbb"
    std::optional<double> outlineWidth;

    // "CanvasShape"; fillColor and borderColor are shared with "CanvasSvgShape".
    int shape = 0;
    std::string fillColor;
    std::string borderColor;
    double borderWidth = 0;
    double radius = 0;

    // "CanvasImage"
    std::string source;      // URL text
    int fillMode = 0;        // 0 stretch, 1 fit, 2 crop
    std::string imageData;   // Base64 of PNG; empty without a picture

    // "CanvasSvgShape"
    std::string svgFilePath;   // written, never read back into a shape
    int roundness = 0;
    bool useImageFill = false;
    bool dashed = false;
    double dashSegment = 0;
    double dashGap = 0;
    std::string fillImageData;   // Base64 of PNG
    std::vector<ClipboardSvgElement> svgElements;

    bool operator==(const ClipboardItem& o) const;
};

// The records of the item clipboard text, in the order of its "items" array
// (a root without that array gives none). False, with why (a bound or a
// byte position, never the text), for malformed JSON or a text past a bound
// of limits, whose maxControls bounds the items.
bool readClipboardItems(const QByteArray& text, std::vector<ClipboardItem>& items, std::string* why = nullptr,
                        const LabelLimits& limits = LabelLimits());

// The compact clipboard text of the records; each record writes the keys of
// its type. Empty on failure (a string that is not UTF-8).
QByteArray writeClipboardItems(const std::vector<ClipboardItem>& items);

}
