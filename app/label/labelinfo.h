#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The label editor's label file: the records a label is held in, and the
// conversion of the records to and from the file's JSON text. Strings hold
// UTF-8; the members are the file's keys, in the order they are written.
namespace CanvasJson {

// Bounds of a label text read or written; a label beyond one is refused whole.
struct LabelLimits
{
    qint64 maxTextBytes = 256LL * 1024 * 1024;
    int maxControls = 10000;            // elements of the label
    int maxSvgElements = 1000000;       // SVG elements of all its SVG shapes
    int maxPathPoints = 1000000;        // path points of all those elements
    int maxDepth = 64;                  // JSON nesting (a label needs seven levels)
    qint64 maxValues = 5000000;         // JSON values of any kind, unknown keys included
};

// Empty when the JSON text is well formed and within the bounds, the
// entries of every array under listKey counting as the elements; otherwise
// why not (a bound or a byte position, never the text itself).
std::string jsonBeyondLimits(const QByteArray& text, const LabelLimits& limits, const char* listKey);

struct RectInfo
{
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool operator==(const RectInfo& o) const;
};

struct PathPointInfo
{
    double x = 0;
    double y = 0;
    int t = 0;      // 0 move, 1 line, 2 cubic (first control), 3 curve data
    bool operator==(const PathPointInfo& o) const;
};

struct SvgPathElementInfo
{
    std::vector<PathPointInfo> path;
    std::string fill;
    std::string stroke;
    double sw = 1.0;
    int ss = 1;
    std::string fr;
    bool hasImg = false;
    std::string imgData;
    std::optional<RectInfo> imgRect;
    bool isImgElem = false;
    std::string embImgData;
    std::optional<RectInfo> embImgRect;
    bool operator==(const SvgPathElementInfo& o) const;
};

struct SvgShapeElementInfo
{
    std::string svgSource;
    int roundness = 0;
    std::string fillColor;
    bool useImageFill = false;
    std::string borderColor = "#000000";
    double borderWidth = 1.5;
    bool dashed = false;
    double dashSegment = 6.0;
    double dashGap = 4.0;
    std::string fillImageData;
    std::vector<SvgPathElementInfo> svgElements;
    double viewBoxX = 0;
    double viewBoxY = 0;
    double viewBoxW = 0;
    double viewBoxH = 0;
    bool operator==(const SvgShapeElementInfo& o) const;
};

struct ShapeElementInfo
{
    int shapeType = 0;
    int lineWidth = 0;
    float lineWidth_mm = 0;
    bool fill = false;
    std::string fillColor;
    int lineType = 0;
    float rectangleRadius = 0;
    std::string color = "#000000";
    bool reverse = false;
    bool isRedBlack = false;
    bool equalRatioStretch = false;
    bool operator==(const ShapeElementInfo& o) const;
};

struct ImageElementInfo
{
    int64_t ossId = 0;
    std::string base64String;
    bool tile = false;
    int colorModel = 0;
    int cropType = 0;
    int angle = 0;
    std::optional<RectInfo> cropFrame;
    int brightness = 0;
    int contrast = 0;
    std::string labelStickerUrl;
    float scale = 1.0f;
    bool equalRatioStretch = false;
    std::string url;
    std::string imgStr;
    int LRMirror = 0;
    int fillMode = 1;
    bool operator==(const ImageElementInfo& o) const;
};

struct TextElementInfo
{
    bool autoFontSize = false;
    bool wordWrap = false;
    std::optional<int> aligment;
    std::optional<int> aligmentVertical;
    int arcDirection = 0;
    float arcAngle = 0;
    int autoAddCount = 0;
    int autoAddNumber = 0;
    bool reverse = false;
    bool bold = false;
    bool isRedBlack = false;
    std::string color;
    std::string fontID;
    int fontIntSize = 0;
    std::string fontName;
    std::string fontSize;
    bool italic = false;
    int kerning = 0;
    int leading = 0;
    float lineSpace = 0;
    bool strikethrough = false;
    std::string text;
    bool underline = false;
    std::string number;
    bool blackBackground = false;
    std::string excelColumn;
    int priceLabelType = 0;
    int itemFitType = 2;
    double cdLineSpacing = 0;
    double cdLetterSpacing = 0;
    std::string cdOutlineColor;
    double cdOutlineWidth = 0;
    bool operator==(const TextElementInfo& o) const;
};

struct ElementLocation
{
    double x = 0;
    double y = 0;
    std::optional<int> z;
    double width = 0;
    double height = 0;
    int rotateAngle = 0;
    bool operator==(const ElementLocation& o) const;
};

struct LabelElementInfo
{
    std::string id;
    std::string type;       // "text", "photo", "shape" or "svgShape"
    int locked = 0;
    int flip = 0;
    std::string mirroredId;
    int mirrorType = 0;
    ElementLocation location;
    std::optional<TextElementInfo> textInfo;
    std::optional<ImageElementInfo> photoInfo;
    std::optional<ShapeElementInfo> shapeInfo;
    std::optional<SvgShapeElementInfo> svgShapeInfo;
    bool operator==(const LabelElementInfo& o) const;
};

struct LabelInfo
{
    int dpi = 203;
    std::string labelName;
    float labelWidth = 0;
    float labelHeight = 0;
    int version = 1;
    std::string paperBackgroundColor = "#FFFFFFFF";
    std::string backgroundImageUrl;
    std::string backgroundImageData;
    bool useImageFill = false;
    std::vector<LabelElementInfo> controlInfos;
    bool operator==(const LabelInfo& o) const;

    // Fills info (default-constructed by the caller) from the UTF-8 JSON
    // text; false, with a warning, when the text is not a label or passes
    // a bound. info may then be partly filled.
    static bool FromJson(const QByteArray& text, LabelInfo& info, const LabelLimits& limits = LabelLimits());
    // The label as pretty-printed UTF-8 JSON; empty on failure (a string
    // that is not UTF-8, a number that is not finite, a count past a bound).
    static QByteArray ToJson(const LabelInfo& info, const LabelLimits& limits = LabelLimits());
};

}
