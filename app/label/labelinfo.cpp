/*
 * Reads and writes label files as JSON. Reading makes two passes: an event pass counts values,
 * nesting and elements against the limits, and only then is the tree built and copied into the
 * records by from_json(), which picks a reader by each member's type. Writing counts the elements
 * first, fills an ordered tree through the to_json() functions and prints it with its own printer,
 * which controls the digits of the numbers. Reading is strict: a present key of the wrong kind
 * rejects the whole label, while an absent key leaves the member alone. Errors travel as
 * exceptions inside and become false, empty bytes or a reason string at the three entry points.
 */
#include "labelinfo.h"

#include "labellimits.h"
#include "labellog.h"
#include <type_traits>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace CanvasJson {

using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

namespace {

// A text that is not a label, or passes a bound: "FromJson failed".
struct ReadError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// to_chars without a format gives the shortest digits that read back as the same double,
// regardless of locale: 0.1 gives "0.1". 64 characters are ample for that form.
std::string shortest(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

double finiteDouble(double value)
{
    // Refuses rather than replaces: a NaN or infinity anywhere in the label makes ToJson() give
    // empty bytes.
    if (!std::isfinite(value))
        throw std::domain_error("a number is not finite");
    return value;
}

// The JSON tree holds numbers as doubles: a float is held as the double
// read from the float's own shortest text, whose shortest text is that same
// text, so the printer writes exactly the float's digits.
double floatCarrier(float value)
{
    if (!std::isfinite(value))
        throw std::domain_error("a number is not finite");
    char buffer[64];
    // Formats as float, not double. For 0.1f this gives "0.1", and the carrier becomes the double
    // 0.1; plain widening would print 0.10000000149011612.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double carrier = 0;
    std::from_chars(buffer, end, carrier);
    // Confirms the promise above for this value, so a float whose digits would change stops the
    // write instead of being altered.
    if (shortest(carrier) != std::string_view(buffer, size_t(end - buffer)))
        throw std::logic_error("a single-precision number has no exact text");
    return carrier;
}

// Pretty printing as the file is written: two spaces a level, "key": value.
void print(std::string& out, const ojson& value, int indent)
{
    // indent is the number of spaces of the line the value starts on. For {"a":[1]} the key stands
    // at 2, the 1 at 4, and the closing bracket returns to 2.
    switch (value.type()) {
    case ojson::value_t::object:
    case ojson::value_t::array: {
        const bool object = value.is_object();
        // Empty containers stay on one line, without the line breaks used below.
        if (value.empty()) {
            out += object ? "{}" : "[]";
            return;
        }
        out += object ? "{\n" : "[\n";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ",\n";
            first = false;
            out.append(size_t(indent + 2), ' ');
            if (object) {
                // The key goes through the library as a JSON string, which adds the quotes and
                // escapes; like a value, it throws when it is not UTF-8.
                out += ojson(it.key()).dump();
                out += ": ";
            }
            print(out, it.value(), indent + 2);
        }
        out += '\n';
        out.append(size_t(indent), ' ');
        out += object ? '}' : ']';
        return;
    }
    case ojson::value_t::string:
        // Throws on text that is not UTF-8.
        out += value.dump();
        return;
    case ojson::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case ojson::value_t::number_integer:
        out += std::to_string(value.get<int64_t>());
        return;
    case ojson::value_t::number_unsigned:
        out += std::to_string(value.get<uint64_t>());
        return;
    case ojson::value_t::number_float: {
        // Negative zero as 0: "-0" would read back as the integer 0.
        const double number = finiteDouble(value.get<double>());
        // A whole double prints without a fraction: 300.0 becomes 300. It reads back as an integer
        // token, which the readers for double and float accept.
        out += number == 0 ? std::string("0") : shortest(number);
        return;
    }
    default:
        // Null ends up here, so every slot created in the tree must have been filled before
        // printing.
        throw std::logic_error("a value of no label kind");
    }
}

// Readers of one member: a present key must hold a value of the member's
// kind (null never does); an absent key leaves the default.
void read(const json& v, const char* key, bool& out)
{
    // The message names the key but not the value found, so it can be logged without quoting the
    // file.
    if (!v.is_boolean())
        throw ReadError(std::string("\"") + key + "\" is not true or false");
    out = v.get<bool>();
}

void read(const json& v, const char* key, int64_t& out)
{
    // The parser stores non-negative integers as unsigned, so this branch takes the usual case.
    // 9223372036854775808, one above the largest int64_t, is refused instead of turning negative.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            throw ReadError(std::string("\"") + key + "\" is beyond 64 bits");
        out = int64_t(v.get<uint64_t>());
        return;
    }
    // A number with a fraction or exponent is refused here even when it is whole, such as 3.0.
    if (!v.is_number_integer())
        throw ReadError(std::string("\"") + key + "\" is not a whole number");
    out = v.get<int64_t>();
}

void read(const json& v, const char* key, int& out)
{
    // Reads in 64 bits first, so that 2147483648 is reported as too large instead of wrapping to a
    // negative int.
    int64_t wide = 0;
    read(v, key, wide);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        throw ReadError(std::string("\"") + key + "\" is beyond 32 bits");
    out = int(wide);
}

void read(const json& v, const char* key, double& out)
{
    if (!v.is_number())
        throw ReadError(std::string("\"") + key + "\" is not a number");
    // Integer tokens are accepted too; very large ones are rounded to the nearest double.
    out = v.get<double>();
    if (!std::isfinite(out))
        throw ReadError(std::string("\"") + key + "\" is not a finite number");
}

void read(const json& v, const char* key, float& out)
{
    double wide = 0;
    read(v, key, wide);
    // Tested before the cast, because converting a double outside the float range is undefined:
    // 1e39 is refused. Digits beyond float precision are rounded by the cast.
    if (std::abs(wide) > double(std::numeric_limits<float>::max()))
        throw ReadError(std::string("\"") + key + "\" is beyond single precision");
    out = float(wide);
}

void read(const json& v, const char* key, std::string& out)
{
    if (!v.is_string())
        throw ReadError(std::string("\"") + key + "\" is not a string");
    out = v.get_ref<const std::string&>();
}

// The return type limits this overload to types that have a from_json(), which leaves numbers,
// strings, optionals and vectors to the other overloads.
template<typename Record>
auto read(const json& v, const char* key, Record& out) -> decltype(from_json(v, out))
{
    if (!v.is_object())
        throw ReadError(std::string("\"") + key + "\" is not an object");
    from_json(v, out);
}

template<typename T>
void read(const json& v, const char* key, std::optional<T>& out)
{
    // emplace() starts from a fresh default value, so keys missing inside the record take that
    // type's defaults. An absent key does not get here, and the optional stays as it was.
    read(v, key, out.emplace());
}

template<typename T>
void read(const json& v, const char* key, std::vector<T>& out)
{
    if (!v.is_array())
        throw ReadError(std::string("\"") + key + "\" is not an array");
    // Cleared before resizing so that each entry starts from defaults; resizing alone would leave
    // old entries, whose values would survive wherever a key is absent.
    out.clear();
    out.resize(v.size());
    // Entries are reported under the list's key, without their index.
    for (size_t i = 0; i < v.size(); ++i)
        read(v[i], key, out[i]);
}

template<typename T>
void field(const json& object, const char* key, T& out)
{
    // Absent keys leave out untouched, and keys that nobody asks for are ignored, so a file may
    // hold more than the records know.
    const auto it = object.find(key);
    if (it != object.end())
        read(*it, key, out);
}

template<typename T>
void put(ojson& object, const char* key, const std::optional<T>& value)
{
    // A record is written into its slot of the finished object: a number it
    // refuses then throws with nothing half-made outside a whole value
    // (nlohmann-json leaks a value whose converting constructor threw).
    if (value) {
        // Chosen at compile time: records are classes and have a to_json(), while numbers are
        // assigned directly. An empty optional writes no key at all.
        if constexpr (std::is_class_v<T>)
            to_json(object[key], *value);
        else
            object[key] = *value;
    }
}

// A list of records, each written into its slot of the finished array.
template <typename T>
void putList(ojson& object, const char* key, const std::vector<T>& values)
{
    // The reference points into the ordered object, whose storage can move when a key is added, so
    // nothing may be added to object while list is in use.
    ojson& list = object[key];
    // Set before the loop, so an empty list is written as [] and not left as null, which the
    // printer refuses.
    list = ojson::array();
    for (const T& value : values) {
        // Appends a null placeholder, which the next line fills in place.
        list.push_back(ojson());
        to_json(list.back(), value);
    }
}

// A first pass over the text (nlohmann-json's event reader, linear) that
// counts its values, nesting and label elements and stops at the first
// bound passed or the first syntax error, so that the tree built after it
// is known to be within the bounds.
class ParseBudget : public nlohmann::json_sax<json>
{
public:
    // Keeps references to both arguments; they must outlive the parse.
    ParseBudget(const LabelLimits& limits, const char* listKey) : m_limits(limits), m_listKey(listKey) {}

    // The handlers return true to go on. A passed bound stops the parse by throwing, so the
    // callers need not look at the parser's own result.
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    // Required by the interface; JSON text has no binary values.
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& key) override
    {
        // Remembers the key for the value event that follows, which is where open() picks it up.
        // Keys themselves are not counted as values.
        if (!m_frames.empty())
            m_frames.back().keyKind = kindOfKey(key, m_listKey);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override
    {
        // The library's text quotes the input: report where, not what.
        throw ReadError("malformed JSON at byte " + std::to_string(position) + " (error " + std::to_string(e.id) + ")");
    }

private:
    enum class Kind { Other, Controls, SvgElements, Path };
    // One open object or array. The stack of frames tells a new value whether its parent is an
    // array and which list that array is.
    struct Frame
    {
        bool array;
        Kind kind;      // of an array: what its entries are
        Kind keyKind;   // of an object: what its last key names
    };

    static Kind kindOfKey(const std::string& key, const char* listKey)
    {
        // Goes by the name alone, wherever it stands: an array under "path" counts towards the
        // points even in an object that is not an SVG element.
        if (key == listKey)
            return Kind::Controls;
        if (key == "svgElements")
            return Kind::SvgElements;
        if (key == "path")
            return Kind::Path;
        return Kind::Other;
    }

    bool value()
    {
        // Containers count as well as plain values: {"a":[1,2]} makes 4, the object, the array and
        // the two numbers.
        if (++m_values > m_limits.maxValues)
            throw ReadError("more than " + std::to_string(m_limits.maxValues) + " JSON values");
        countInParent();
        return true;
    }

    bool open(bool array)
    {
        // Counts the container as an entry of its parent, so it has to run before the new frame is
        // pushed.
        value();
        // Checked before the push, so exactly maxDepth containers may be open. With a limit of 2,
        // {"a":[1]} passes and {"a":[[1]]} does not.
        if (int(m_frames.size()) >= m_limits.maxDepth)
            throw ReadError("nested deeper than " + std::to_string(m_limits.maxDepth) + " levels");
        // The kind comes from the parent's last key. In {"controlInfos":[{},{}]} the array becomes
        // Controls, and each of the two objects then adds one to m_controls. An array directly
        // inside an array has no key and is Other.
        const Kind kind = !m_frames.empty() && !m_frames.back().array ? m_frames.back().keyKind : Kind::Other;
        m_frames.push_back({array, kind, Kind::Other});
        return true;
    }

    bool close()
    {
        if (!m_frames.empty())
            m_frames.pop_back();
        return true;
    }

    void countInParent()
    {
        // Only direct entries of an array count; the members of an object, and a value at the
        // root, do not.
        if (m_frames.empty() || !m_frames.back().array)
            return;
        switch (m_frames.back().kind) {
        case Kind::Controls:
            if (++m_controls > m_limits.maxControls)
                throw ReadError("more than " + std::to_string(m_limits.maxControls) + " elements");
            break;
        case Kind::SvgElements:
            // The counters run over the whole text and are not reset for each array: two shapes
            // with 30 SVG elements each count as 60.
            if (++m_svgElements > m_limits.maxSvgElements)
                throw ReadError("more than " + std::to_string(m_limits.maxSvgElements) + " SVG elements");
            break;
        case Kind::Path:
            if (++m_points > m_limits.maxPathPoints)
                throw ReadError("more than " + std::to_string(m_limits.maxPathPoints) + " path points");
            break;
        case Kind::Other:
            break;
        }
    }

    const LabelLimits& m_limits;
    const char* m_listKey;   // the key of the element list
    std::vector<Frame> m_frames;
    qint64 m_values = 0;
    int m_controls = 0;
    int m_svgElements = 0;
    int m_points = 0;
};

// The writer's side of the same bounds.
std::string countsBeyond(const LabelInfo& info, const LabelLimits& limits)
{
    // Compares sizes that are already known, so a label that is too large is refused before any
    // tree is built. An empty result means it is within the bounds.
    if (info.controlInfos.size() > size_t(limits.maxControls))
        return "more than " + std::to_string(limits.maxControls) + " elements";
    size_t elements = 0;
    size_t points = 0;
    for (const LabelElementInfo& control : info.controlInfos) {
        // Uses the same text limit as the reader, so a text it would refuse is not written.
        if (control.textInfo && !labelTextWithinLimit(control.textInfo->text.data(), control.textInfo->text.size()))
            return labelTextTooLongReason();
        if (!control.svgShapeInfo)
            continue;
        // Totals over all controls, as the reading side counts them.
        elements += control.svgShapeInfo->svgElements.size();
        for (const SvgPathElementInfo& element : control.svgShapeInfo->svgElements)
            points += element.path.size();
    }
    if (elements > size_t(limits.maxSvgElements))
        return "more than " + std::to_string(limits.maxSvgElements) + " SVG elements";
    if (points > size_t(limits.maxPathPoints))
        return "more than " + std::to_string(limits.maxPathPoints) + " path points";
    return std::string();
}

}

// Per-record members, in the order the file writes them.

void to_json(ojson& j, const RectInfo& v)
{
    j = ojson::object();
    // Float members go through floatCarrier() and double members through finiteDouble(). Assigning
    // a float directly would widen it, so 0.3f would be written as 0.30000001192092896.
    j["x"] = floatCarrier(v.x);
    j["y"] = floatCarrier(v.y);
    j["w"] = floatCarrier(v.w);
    j["h"] = floatCarrier(v.h);
}

void from_json(const json& j, RectInfo& v)
{
    // Each key must be spelled as in the to_json() above; a mismatch raises no error, the member
    // just keeps its default.
    field(j, "x", v.x);
    field(j, "y", v.y);
    field(j, "w", v.w);
    field(j, "h", v.h);
}

void to_json(ojson& j, const PathPointInfo& v)
{
    j = ojson::object();
    j["x"] = finiteDouble(v.x);
    j["y"] = finiteDouble(v.y);
    // Integers, booleans and strings are assigned directly, as they need neither check nor
    // conversion.
    j["t"] = v.t;
}

void from_json(const json& j, PathPointInfo& v)
{
    field(j, "x", v.x);
    field(j, "y", v.y);
    field(j, "t", v.t);
}

void to_json(ojson& j, const SvgPathElementInfo& v)
{
    j = ojson::object();
    // Written as [] when there are no points, so the key is always present.
    putList(j, "path", v.path);
    j["fill"] = v.fill;
    j["stroke"] = v.stroke;
    j["sw"] = finiteDouble(v.sw);
    j["ss"] = v.ss;
    j["fr"] = v.fr;
    j["hasImg"] = v.hasImg;
    j["imgData"] = v.imgData;
    // The key is missing from the file when there is no rectangle, and reading then leaves the
    // optional empty. A rectangle of zeros is written and stays distinct from none.
    put(j, "imgRect", v.imgRect);
    j["isImgElem"] = v.isImgElem;
    j["embImgData"] = v.embImgData;
    put(j, "embImgRect", v.embImgRect);
}

void from_json(const json& j, SvgPathElementInfo& v)
{
    field(j, "path", v.path);
    field(j, "fill", v.fill);
    field(j, "stroke", v.stroke);
    field(j, "sw", v.sw);
    field(j, "ss", v.ss);
    field(j, "fr", v.fr);
    field(j, "hasImg", v.hasImg);
    field(j, "imgData", v.imgData);
    // A present "imgRect" has to be an object; null is refused and does not mean "no rectangle".
    field(j, "imgRect", v.imgRect);
    field(j, "isImgElem", v.isImgElem);
    field(j, "embImgData", v.embImgData);
    field(j, "embImgRect", v.embImgRect);
}

void to_json(ojson& j, const SvgShapeElementInfo& v)
{
    j = ojson::object();
    j["svgSource"] = v.svgSource;
    j["roundness"] = v.roundness;
    j["fillColor"] = v.fillColor;
    j["useImageFill"] = v.useImageFill;
    j["borderColor"] = v.borderColor;
    j["borderWidth"] = finiteDouble(v.borderWidth);
    j["dashed"] = v.dashed;
    j["dashSegment"] = finiteDouble(v.dashSegment);
    j["dashGap"] = finiteDouble(v.dashGap);
    j["fillImageData"] = v.fillImageData;
    // Nested lists go through the same helper: the elements written here write their own paths in
    // turn.
    putList(j, "svgElements", v.svgElements);
    j["viewBoxX"] = finiteDouble(v.viewBoxX);
    j["viewBoxY"] = finiteDouble(v.viewBoxY);
    j["viewBoxW"] = finiteDouble(v.viewBoxW);
    j["viewBoxH"] = finiteDouble(v.viewBoxH);
}

void from_json(const json& j, SvgShapeElementInfo& v)
{
    field(j, "svgSource", v.svgSource);
    field(j, "roundness", v.roundness);
    field(j, "fillColor", v.fillColor);
    field(j, "useImageFill", v.useImageFill);
    field(j, "borderColor", v.borderColor);
    field(j, "borderWidth", v.borderWidth);
    field(j, "dashed", v.dashed);
    field(j, "dashSegment", v.dashSegment);
    field(j, "dashGap", v.dashGap);
    field(j, "fillImageData", v.fillImageData);
    // Reads the whole nested list; one bad point in one path rejects the label.
    field(j, "svgElements", v.svgElements);
    field(j, "viewBoxX", v.viewBoxX);
    field(j, "viewBoxY", v.viewBoxY);
    field(j, "viewBoxW", v.viewBoxW);
    field(j, "viewBoxH", v.viewBoxH);
}

void to_json(ojson& j, const ShapeElementInfo& v)
{
    j = ojson::object();
    j["shapeType"] = v.shapeType;
    j["lineWidth"] = v.lineWidth;
    // Independent of lineWidth: both values are stored as they are and neither is derived from the
    // other.
    j["lineWidth_mm"] = floatCarrier(v.lineWidth_mm);
    j["fill"] = v.fill;
    j["fillColor"] = v.fillColor;
    j["lineType"] = v.lineType;
    j["rectangleRadius"] = floatCarrier(v.rectangleRadius);
    j["color"] = v.color;
    j["reverse"] = v.reverse;
    j["isRedBlack"] = v.isRedBlack;
    j["equalRatioStretch"] = v.equalRatioStretch;
}

void from_json(const json& j, ShapeElementInfo& v)
{
    // Values are taken as the file gives them. Apart from kind and number range nothing is checked
    // here, so code that uses such a number must expect one it does not know.
    field(j, "shapeType", v.shapeType);
    field(j, "lineWidth", v.lineWidth);
    field(j, "lineWidth_mm", v.lineWidth_mm);
    field(j, "fill", v.fill);
    field(j, "fillColor", v.fillColor);
    field(j, "lineType", v.lineType);
    field(j, "rectangleRadius", v.rectangleRadius);
    field(j, "color", v.color);
    field(j, "reverse", v.reverse);
    field(j, "isRedBlack", v.isRedBlack);
    field(j, "equalRatioStretch", v.equalRatioStretch);
}

void to_json(ojson& j, const ImageElementInfo& v)
{
    j = ojson::object();
    j["ossId"] = v.ossId;
    j["base64String"] = v.base64String;
    j["tile"] = v.tile;
    j["colorModel"] = v.colorModel;
    j["cropType"] = v.cropType;
    j["angle"] = v.angle;
    // Written only when set, unlike the members around it, which appear with their defaults too.
    put(j, "cropFrame", v.cropFrame);
    j["brightness"] = v.brightness;
    j["contrast"] = v.contrast;
    j["labelStickerUrl"] = v.labelStickerUrl;
    j["scale"] = floatCarrier(v.scale);
    j["equalRatioStretch"] = v.equalRatioStretch;
    j["url"] = v.url;
    j["imgStr"] = v.imgStr;
    j["LRMirror"] = v.LRMirror;
    j["fillMode"] = v.fillMode;
}

void from_json(const json& j, ImageElementInfo& v)
{
    field(j, "ossId", v.ossId);
    field(j, "base64String", v.base64String);
    field(j, "tile", v.tile);
    field(j, "colorModel", v.colorModel);
    field(j, "cropType", v.cropType);
    field(j, "angle", v.angle);
    // Stays empty when the file has no such key, which the equality test tells apart from a value
    // of defaults.
    field(j, "cropFrame", v.cropFrame);
    field(j, "brightness", v.brightness);
    field(j, "contrast", v.contrast);
    field(j, "labelStickerUrl", v.labelStickerUrl);
    field(j, "scale", v.scale);
    field(j, "equalRatioStretch", v.equalRatioStretch);
    field(j, "url", v.url);
    field(j, "imgStr", v.imgStr);
    field(j, "LRMirror", v.LRMirror);
    field(j, "fillMode", v.fillMode);
}

void to_json(ojson& j, const TextElementInfo& v)
{
    j = ojson::object();
    j["autoFontSize"] = v.autoFontSize;
    j["wordWrap"] = v.wordWrap;
    // The spelling of the key is part of the file format. It has to stay the same here and in
    // from_json(), or alignments in existing files would be silently ignored.
    put(j, "aligment", v.aligment);
    put(j, "aligmentVertical", v.aligmentVertical);
    j["arcDirection"] = v.arcDirection;
    j["arcAngle"] = floatCarrier(v.arcAngle);
    j["autoAddCount"] = v.autoAddCount;
    j["autoAddNumber"] = v.autoAddNumber;
    j["reverse"] = v.reverse;
    j["bold"] = v.bold;
    j["isRedBlack"] = v.isRedBlack;
    j["color"] = v.color;
    j["fontID"] = v.fontID;
    j["fontIntSize"] = v.fontIntSize;
    j["fontName"] = v.fontName;
    j["fontSize"] = v.fontSize;
    j["italic"] = v.italic;
    j["kerning"] = v.kerning;
    j["leading"] = v.leading;
    // A float like arcAngle, whereas the cd spacing values further down are doubles; the helper
    // has to follow the member's type.
    j["lineSpace"] = floatCarrier(v.lineSpace);
    j["strikethrough"] = v.strikethrough;
    j["text"] = v.text;
    j["underline"] = v.underline;
    j["number"] = v.number;
    j["blackBackground"] = v.blackBackground;
    j["excelColumn"] = v.excelColumn;
    j["priceLabelType"] = v.priceLabelType;
    j["itemFitType"] = v.itemFitType;
    j["cdLineSpacing"] = finiteDouble(v.cdLineSpacing);
    j["cdLetterSpacing"] = finiteDouble(v.cdLetterSpacing);
    j["cdOutlineColor"] = v.cdOutlineColor;
    j["cdOutlineWidth"] = finiteDouble(v.cdOutlineWidth);
}

void from_json(const json& j, TextElementInfo& v)
{
    field(j, "autoFontSize", v.autoFontSize);
    field(j, "wordWrap", v.wordWrap);
    field(j, "aligment", v.aligment);
    field(j, "aligmentVertical", v.aligmentVertical);
    field(j, "arcDirection", v.arcDirection);
    field(j, "arcAngle", v.arcAngle);
    field(j, "autoAddCount", v.autoAddCount);
    field(j, "autoAddNumber", v.autoAddNumber);
    field(j, "reverse", v.reverse);
    field(j, "bold", v.bold);
    field(j, "isRedBlack", v.isRedBlack);
    field(j, "color", v.color);
    field(j, "fontID", v.fontID);
    field(j, "fontIntSize", v.fontIntSize);
    field(j, "fontName", v.fontName);
    field(j, "fontSize", v.fontSize);
    field(j, "italic", v.italic);
    field(j, "kerning", v.kerning);
    field(j, "leading", v.leading);
    field(j, "lineSpace", v.lineSpace);
    field(j, "strikethrough", v.strikethrough);
    field(j, "text", v.text);
    // Checked right after the text is read. A text over the limit rejects the whole label instead
    // of being cut; an absent one leaves the default to be tested.
    if (!labelTextWithinLimit(v.text.data(), v.text.size()))
        throw ReadError(labelTextTooLongReason());
    field(j, "underline", v.underline);
    field(j, "number", v.number);
    field(j, "blackBackground", v.blackBackground);
    field(j, "excelColumn", v.excelColumn);
    field(j, "priceLabelType", v.priceLabelType);
    field(j, "itemFitType", v.itemFitType);
    field(j, "cdLineSpacing", v.cdLineSpacing);
    field(j, "cdLetterSpacing", v.cdLetterSpacing);
    field(j, "cdOutlineColor", v.cdOutlineColor);
    field(j, "cdOutlineWidth", v.cdOutlineWidth);
}

void to_json(ojson& j, const ElementLocation& v)
{
    j = ojson::object();
    j["x"] = finiteDouble(v.x);
    j["y"] = finiteDouble(v.y);
    // Left out when unset, so a file can tell "no z given" from a z of 0.
    put(j, "z", v.z);
    j["width"] = finiteDouble(v.width);
    j["height"] = finiteDouble(v.height);
    j["rotateAngle"] = v.rotateAngle;
}

void from_json(const json& j, ElementLocation& v)
{
    field(j, "x", v.x);
    field(j, "y", v.y);
    field(j, "z", v.z);
    field(j, "width", v.width);
    field(j, "height", v.height);
    field(j, "rotateAngle", v.rotateAngle);
}

void to_json(ojson& j, const LabelElementInfo& v)
{
    j = ojson::object();
    j["id"] = v.id;
    j["type"] = v.type;
    j["locked"] = v.locked;
    j["flip"] = v.flip;
    j["mirroredId"] = v.mirroredId;
    j["mirrorType"] = v.mirrorType;
    // The location is not optional and is written for every element. It is filled in its slot of
    // the object, as put() does for optional records.
    to_json(j["location"], v.location);
    // Each of these four is written whenever it is set; neither writing nor reading compares them
    // with the type member.
    put(j, "textInfo", v.textInfo);
    put(j, "photoInfo", v.photoInfo);
    put(j, "shapeInfo", v.shapeInfo);
    put(j, "svgShapeInfo", v.svgShapeInfo);
}

void from_json(const json& j, LabelElementInfo& v)
{
    field(j, "id", v.id);
    field(j, "type", v.type);
    field(j, "locked", v.locked);
    field(j, "flip", v.flip);
    field(j, "mirroredId", v.mirroredId);
    field(j, "mirrorType", v.mirrorType);
    // An element without a location is accepted and keeps the default one; a location that is not
    // an object is an error.
    field(j, "location", v.location);
    field(j, "textInfo", v.textInfo);
    field(j, "photoInfo", v.photoInfo);
    field(j, "shapeInfo", v.shapeInfo);
    field(j, "svgShapeInfo", v.svgShapeInfo);
}

void to_json(ojson& j, const LabelInfo& v)
{
    j = ojson::object();
    j["dpi"] = v.dpi;
    j["labelName"] = v.labelName;
    j["labelWidth"] = floatCarrier(v.labelWidth);
    j["labelHeight"] = floatCarrier(v.labelHeight);
    j["version"] = v.version;
    j["paperBackgroundColor"] = v.paperBackgroundColor;
    j["backgroundImageUrl"] = v.backgroundImageUrl;
    j["backgroundImageData"] = v.backgroundImageData;
    j["useImageFill"] = v.useImageFill;
    // The key has to be the one FromJson() gives to ParseBudget, or the limit on the number of
    // elements would not apply.
    putList(j, "controlInfos", v.controlInfos);
}

void from_json(const json& j, LabelInfo& v)
{
    // The header values are optional in the file as well, so {} is accepted as a label whose
    // members all keep what they held.
    field(j, "dpi", v.dpi);
    field(j, "labelName", v.labelName);
    field(j, "labelWidth", v.labelWidth);
    field(j, "labelHeight", v.labelHeight);
    field(j, "version", v.version);
    field(j, "paperBackgroundColor", v.paperBackgroundColor);
    field(j, "backgroundImageUrl", v.backgroundImageUrl);
    field(j, "backgroundImageData", v.backgroundImageData);
    field(j, "useImageFill", v.useImageFill);
    field(j, "controlInfos", v.controlInfos);
}

std::string jsonBeyondLimits(const QByteArray& text, const LabelLimits& limits, const char* listKey)
{
    try {
        // The cheapest test comes first, so an oversized text is not scanned at all.
        if (text.size() > limits.maxTextBytes)
            return "text larger than " + std::to_string(limits.maxTextBytes) + " bytes";
        ParseBudget budget(limits, listKey);
        // The return value can be ignored because syntax errors and passed bounds both throw out
        // of the budget. An empty string then means well-formed and within limits.
        json::sax_parse(text.constBegin(), text.constEnd(), &budget);
        return std::string();
    } catch (const ReadError& e) {
        // The more specific types come before std::exception, which would otherwise take them all
        // and put the library's message, with its quoted input, into the result.
        return e.what();
    } catch (const json::exception& e) {
        return "JSON error " + std::to_string(e.id);
    } catch (const std::exception& e) {
        return e.what();
    }
}

bool LabelInfo::FromJson(const QByteArray& text, LabelInfo& info, const LabelLimits& limits)
{
    try {
        // Pass a default-constructed info: absent keys keep what it already holds, and a failure
        // part-way leaves it partly filled, so it must not be used after false.
        if (text.size() > limits.maxTextBytes)
            throw ReadError("text larger than " + std::to_string(limits.maxTextBytes) + " bytes");
        ParseBudget budget(limits, "controlInfos");
        json::sax_parse(text.constBegin(), text.constEnd(), &budget);
        // The tree is built only after the count has passed, so its size is bounded by the limits.
        // Of duplicate keys the tree keeps the last, though the budget has counted the contents of
        // each.
        const json doc = json::parse(text.constBegin(), text.constEnd());
        // The budget pass accepts any JSON value at the root, such as 5 or [], so the kind is
        // checked here.
        if (!doc.is_object())
            throw ReadError("the text is not a JSON object");
        from_json(doc, info);
        return true;
    } catch (const json::parse_error& e) {
        // The library's text quotes the input: report where, not what.
        qCWarning(lcLabel) << "LabelInfo::FromJson failed: malformed JSON at byte" << e.byte << "error" << e.id;
    } catch (const json::exception& e) {
        // Numbers out of range, and the like; the text would quote them.
        qCWarning(lcLabel) << "LabelInfo::FromJson failed: JSON error" << e.id;
    } catch (const ReadError& e) {
        // These messages hold fixed words, key names from this code and numbers, so they are
        // logged in full.
        qCWarning(lcLabel) << "LabelInfo::FromJson failed:" << e.what();
    } catch (const std::exception& e) {
        qCWarning(lcLabel) << "LabelInfo::FromJson exception:" << e.what();
    } catch (...) {
        qCWarning(lcLabel) << "LabelInfo::FromJson unknown exception";
    }
    return false;
}

QByteArray LabelInfo::ToJson(const LabelInfo& info, const LabelLimits& limits)
{
    try {
        // Runs before the tree is built, so a label that is too large costs only the counting.
        const std::string beyond = countsBeyond(info, limits);
        if (!beyond.empty()) {
            qCWarning(lcLabel) << "LabelInfo::ToJson refused:" << beyond.c_str();
            return QByteArray();
        }
        ojson doc;
        // Starts from a null document, which to_json() turns into an object. A label always writes
        // its fixed keys, so empty bytes can only mean failure.
        to_json(doc, info);
        std::string out;
        print(out, doc, 0);
        // The length is known only after printing, so this test cannot be made earlier. It uses
        // the limit that FromJson() applies, so text from here is not refused for its size under
        // the same limits.
        if (qint64(out.size()) > limits.maxTextBytes) {
            qCWarning(lcLabel) << "LabelInfo::ToJson refused: text larger than" << limits.maxTextBytes << "bytes";
            return QByteArray();
        }
        return QByteArray(out.data(), int(out.size()));
    } catch (const json::exception& e) {
        // Text that is not UTF-8; the library's text would quote it.
        qCWarning(lcLabel) << "LabelInfo::ToJson exception: JSON error" << e.id;
    } catch (const std::exception& e) {
        qCWarning(lcLabel) << "LabelInfo::ToJson exception:" << e.what();
    } catch (...) {
        qCWarning(lcLabel) << "LabelInfo::ToJson unknown exception";
    }
    return QByteArray();
}

// Member-by-member equality of the records.

bool RectInfo::operator==(const RectInfo& o) const
{
    // Exact comparison without tolerance. 0 and -0 are equal, which fits the printer writing both
    // as 0, and a NaN makes a record unequal even to itself.
    return x == o.x && y == o.y && w == o.w && h == o.h;
}

bool PathPointInfo::operator==(const PathPointInfo& o) const
{
    return x == o.x && y == o.y && t == o.t;
}

bool SvgPathElementInfo::operator==(const SvgPathElementInfo& o) const
{
    // Two empty optionals are equal, but an empty one differs from a rectangle of zeros. Lists are
    // equal only with the same entries in the same order.
    return path == o.path && fill == o.fill && stroke == o.stroke && sw == o.sw && ss == o.ss && fr == o.fr
           && hasImg == o.hasImg && imgData == o.imgData && imgRect == o.imgRect && isImgElem == o.isImgElem
           && embImgData == o.embImgData && embImgRect == o.embImgRect;
}

bool SvgShapeElementInfo::operator==(const SvgShapeElementInfo& o) const
{
    // The view box counts too, so two shapes with the same outlines but another view box are
    // different.
    return svgSource == o.svgSource && roundness == o.roundness && fillColor == o.fillColor
           && useImageFill == o.useImageFill && borderColor == o.borderColor && borderWidth == o.borderWidth
           && dashed == o.dashed && dashSegment == o.dashSegment && dashGap == o.dashGap
           && fillImageData == o.fillImageData && svgElements == o.svgElements && viewBoxX == o.viewBoxX
           && viewBoxY == o.viewBoxY && viewBoxW == o.viewBoxW && viewBoxH == o.viewBoxH;
}

bool ShapeElementInfo::operator==(const ShapeElementInfo& o) const
{
    // A member added to the record has to be added here and in both JSON functions; leaving it out
    // of one compiles without complaint.
    return shapeType == o.shapeType && lineWidth == o.lineWidth && lineWidth_mm == o.lineWidth_mm && fill == o.fill
           && fillColor == o.fillColor && lineType == o.lineType && rectangleRadius == o.rectangleRadius
           && color == o.color && reverse == o.reverse && isRedBlack == o.isRedBlack
           && equalRatioStretch == o.equalRatioStretch;
}

bool ImageElementInfo::operator==(const ImageElementInfo& o) const
{
    return ossId == o.ossId && base64String == o.base64String && tile == o.tile && colorModel == o.colorModel
           && cropType == o.cropType && angle == o.angle && cropFrame == o.cropFrame && brightness == o.brightness
           && contrast == o.contrast && labelStickerUrl == o.labelStickerUrl && scale == o.scale
           && equalRatioStretch == o.equalRatioStretch && url == o.url && imgStr == o.imgStr
           && LRMirror == o.LRMirror && fillMode == o.fillMode;
}

bool TextElementInfo::operator==(const TextElementInfo& o) const
{
    // Compares stored values, not looks: two texts that would be drawn alike still differ when,
    // for example, only excelColumn differs.
    return autoFontSize == o.autoFontSize && wordWrap == o.wordWrap && aligment == o.aligment
           && aligmentVertical == o.aligmentVertical && arcDirection == o.arcDirection && arcAngle == o.arcAngle
           && autoAddCount == o.autoAddCount && autoAddNumber == o.autoAddNumber && reverse == o.reverse
           && bold == o.bold && isRedBlack == o.isRedBlack && color == o.color && fontID == o.fontID
           && fontIntSize == o.fontIntSize && fontName == o.fontName && fontSize == o.fontSize
           && italic == o.italic && kerning == o.kerning && leading == o.leading && lineSpace == o.lineSpace
           && strikethrough == o.strikethrough && text == o.text && underline == o.underline
           && number == o.number && blackBackground == o.blackBackground && excelColumn == o.excelColumn
           && priceLabelType == o.priceLabelType && itemFitType == o.itemFitType
           && cdLineSpacing == o.cdLineSpacing && cdLetterSpacing == o.cdLetterSpacing
           && cdOutlineColor == o.cdOutlineColor && cdOutlineWidth == o.cdOutlineWidth;
}

bool ElementLocation::operator==(const ElementLocation& o) const
{
    // An unset z is not equal to a z of 0.
    return x == o.x && y == o.y && z == o.z && width == o.width && height == o.height && rotateAngle == o.rotateAngle;
}

bool LabelElementInfo::operator==(const LabelElementInfo& o) const
{
    // The id is part of the comparison, so a copy of an element under a new id does not equal its
    // source.
    return id == o.id && type == o.type && locked == o.locked && flip == o.flip && mirroredId == o.mirroredId
           && mirrorType == o.mirrorType && location == o.location && textInfo == o.textInfo
           && photoInfo == o.photoInfo && shapeInfo == o.shapeInfo && svgShapeInfo == o.svgShapeInfo;
}

bool LabelInfo::operator==(const LabelInfo& o) const
{
    // The order of the elements matters: the same elements listed in another order make a
    // different label.
    return dpi == o.dpi && labelName == o.labelName && labelWidth == o.labelWidth && labelHeight == o.labelHeight
           && version == o.version && paperBackgroundColor == o.paperBackgroundColor
           && backgroundImageUrl == o.backgroundImageUrl && backgroundImageData == o.backgroundImageData
           && useImageFill == o.useImageFill && controlInfos == o.controlInfos;
}

}
