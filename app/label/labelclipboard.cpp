/*
 * Converts between clipboard JSON and item records. Reading first runs the text through the bounds
 * check shared with label files, then builds the JSON tree and turns each entry of "items" into a
 * record, taking type-specific keys by the record's type. Small helpers give a default for a
 * missing or mistyped value, so one odd key does not spoil the paste; malformed JSON, a passed
 * bound or an over-long text rejects the whole clipboard. Writing walks the records the other way
 * into an ordered tree and replaces numbers that are not finite by 0. Neither direction lets a
 * standard exception out: failure is the return value.
 */
#include "labelclipboard.h"
#include "labellimits.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <nlohmann/json.hpp>

namespace CanvasJson {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

namespace {

// Points into the given object, so the result lives no longer than the parsed document. A key that
// holds JSON null still gives a pointer; the callers' type checks turn it away.
const json* member(const json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A finite number held to [lo, hi]; anything else is absent.
std::optional<double> optNumber(const json& object, const char* key, double lo, double hi)
{
    const json* v = member(object, key);
    if (!v || !v->is_number())
        return std::nullopt;
    // Integers are numbers too and are converted here, so 12 and 12.0 read alike.
    const double d = v->get<double>();
    if (!std::isfinite(d))
        return std::nullopt;
    // Out-of-range values are clamped, not dropped: with a range of 0 to 10000, 12000 becomes
    // 10000 and -5 becomes 0.
    return d < lo ? lo : d > hi ? hi : d;
}

// The fallback 0 lies inside every range passed in this file, so the result is in range either
// way.
double number(const json& object, const char* key, double lo, double hi)
{
    return optNumber(object, key, lo, hi).value_or(0.0);
}

// A whole number within 32 bits (an integral double included); anything
// else is absent.
std::optional<int> optInteger(const json& object, const char* key)
{
    const json* v = member(object, key);
    if (!v)
        return std::nullopt;
    // Unsigned has to be tested first, because is_number_integer() is true for unsigned values as
    // well. Read as int64_t, 18446744073709551615 would come out as -1 and pass the range test.
    if (v->is_number_unsigned()) {
        if (v->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        return int(v->get<uint64_t>());
    }
    if (v->is_number_integer()) {
        const int64_t i = v->get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(i);
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // 12.0 is accepted as 12, while 12.5 and 1e10 are absent. The range test comes before the
        // cast because converting an out-of-range double to int is undefined.
        if (!std::isfinite(d) || std::trunc(d) != d || d < std::numeric_limits<int>::min()
            || d > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(d);
    }
    return std::nullopt;
}

int integer(const json& object, const char* key)
{
    return optInteger(object, key).value_or(0);
}

// An integer that names one of first..last; otherwise 0.
int choice(const json& object, const char* key, int first, int last)
{
    // The ranges used here all start at 0, so the fallback is itself a valid choice: "ss" of 7
    // with 0 to 5 gives 0.
    const int v = integer(object, key);
    return v >= first && v <= last ? v : 0;
}

bool boolean(const json& object, const char* key)
{
    const json* v = member(object, key);
    // Only a JSON true counts; 1 or "true" reads as false.
    return v && v->is_boolean() && v->get<bool>();
}

std::optional<std::string> optString(const json& object, const char* key, size_t maxBytes)
{
    const json* v = member(object, key);
    // The length is taken through a reference, so an over-long string is not copied first. It is
    // dropped whole rather than cut, which could split a UTF-8 character.
    if (!v || !v->is_string() || v->get_ref<const std::string&>().size() > maxBytes)
        return std::nullopt;
    return v->get<std::string>();
}

// Without maxBytes the length is bounded only by the size limit already checked for the whole
// text.
std::string string(const json& object, const char* key, size_t maxBytes = std::string::npos)
{
    return optString(object, key, maxBytes).value_or(std::string());
}

std::string name(const json& object, const char* key)
{
    return string(object, key, kClipMaxNameLength);
}

// A static object, so the returned reference stays valid. It stands in for a missing or mistyped
// object, and each key looked up in it takes its default.
const json& emptyObject()
{
    static const json empty = json::object();
    return empty;
}

ClipboardSvgElement readElement(const json& e)
{
    ClipboardSvgElement el;
    if (const json* path = member(e, "path"); path && path->is_array()) {
        el.path.reserve(path->size());
        // An entry that is not an object still adds a point, at 0, 0 with t 0, so the number of
        // points matches the array.
        for (const json& p : *path) {
            PathPointInfo point;
            point.x = number(p, "x", -kClipMaxSvgCoordinate, kClipMaxSvgCoordinate);
            point.y = number(p, "y", -kClipMaxSvgCoordinate, kClipMaxSvgCoordinate);
            point.t = integer(p, "t");
            el.path.push_back(point);
        }
    }
    el.fill = name(e, "fill");
    el.stroke = name(e, "stroke");
    el.sw = number(e, "sw", 0, kClipMaxStroke);
    el.ss = choice(e, "ss", 0, 5);
    el.fr = name(e, "fr");
    el.hasImg = boolean(e, "hasImg");
    // Image data counts only with hasImg, and the rectangle only with non-empty data.
    // writeElement() applies the same two conditions, so what it writes reads back in the same
    // shape.
    if (el.hasImg) {
        el.imgData = string(e, "imgData");
        if (!el.imgData.empty()) {
            const json* r = member(e, "imgRect");
            const json& rect = r ? *r : emptyObject();
            const double m = kClipMaxSvgCoordinate;
            // With image data but no "imgRect" the rectangle is set to zeros, not left absent. The
            // casts are needed because brace initialisation refuses to narrow double to float.
            el.imgRect = RectInfo{float(number(rect, "x", -m, m)), float(number(rect, "y", -m, m)),
                                  float(number(rect, "w", -m, m)), float(number(rect, "h", -m, m))};
        }
    }
    return el;
}

ClipboardItem readItem(const json& o)
{
    ClipboardItem item;
    item.type = name(o, "type");
    item.x = number(o, "x", -kClipMaxCoordinate, kClipMaxCoordinate);
    item.y = number(o, "y", -kClipMaxCoordinate, kClipMaxCoordinate);
    item.w = number(o, "w", 0, kClipMaxExtent);
    item.h = number(o, "h", 0, kClipMaxExtent);
    item.rotation = number(o, "rotation", -kClipMaxRotation, kClipMaxRotation);
    item.locked = boolean(o, "locked");
    // The type decides which keys are looked at. An item of another type keeps just the common
    // geometry and the lock, and the rest of the record stays at its defaults.
    if (item.type == "CanvasText") {
        item.text = string(o, "text");
        // Unlike the other fields, an over-long text is not replaced by a default: the exception
        // ends the read and readClipboardItems() returns no items at all.
        if (!labelTextWithinLimit(item.text.data(), item.text.size()))
            throw std::length_error(labelTextTooLongReason());
        item.color = name(o, "color");
        item.fontFamily = name(o, "fontFamily");
        item.fontSize = integer(o, "fontSize");
        item.bold = boolean(o, "bold");
        item.italic = boolean(o, "italic");
        item.underline = boolean(o, "underline");
        // The optional values stay empty when the key is missing or mistyped, so the receiver can
        // tell "not given" from 0.
        item.hAlign = optInteger(o, "hAlign");
        item.vAlign = optInteger(o, "vAlign");
        item.lineSpacing = optNumber(o, "lineSpacing", -kClipMaxStroke, kClipMaxStroke);
        item.letterSpacing = optNumber(o, "letterSpacing", -kClipMaxStroke, kClipMaxStroke);
        item.outlineColor = optString(o, "outlineColor", kClipMaxNameLength);
        item.outlineWidth = optNumber(o, "outlineWidth", 0, kClipMaxStroke);
    } else if (item.type == "CanvasShape") {
        item.shape = choice(o, "shape", 0, 4);
        item.fillColor = name(o, "fillColor");
        item.borderColor = name(o, "borderColor");
        item.borderWidth = number(o, "borderWidth", 0, kClipMaxStroke);
        item.radius = number(o, "radius", 0, kClipMaxExtent);
    } else if (item.type == "CanvasImage") {
        item.source = string(o, "source", 64 * 1024);
        item.fillMode = choice(o, "fillMode", 0, 2);
        item.imageData = string(o, "imageData");
    } else if (item.type == "CanvasSvgShape") {
        item.svgFilePath = string(o, "svgFilePath", 64 * 1024);
        item.roundness = integer(o, "roundness");
        item.fillColor = name(o, "fillColor");
        item.useImageFill = boolean(o, "useImageFill");
        item.borderColor = name(o, "borderColor");
        item.borderWidth = number(o, "borderWidth", 0, kClipMaxStroke);
        item.dashed = boolean(o, "dashed");
        item.dashSegment = number(o, "dashSegment", 0, kClipMaxStroke);
        item.dashGap = number(o, "dashGap", 0, kClipMaxStroke);
        item.fillImageData = string(o, "fillImageData");
        // Anything but an array leaves the item without elements.
        if (const json* elements = member(o, "svgElements"); elements && elements->is_array()) {
            item.svgElements.reserve(elements->size());
            for (const json& e : *elements)
                item.svgElements.push_back(readElement(e));
        }
    }
    return item;
}

// The JSON library prints a number that is not finite as null; 0 keeps the key a number and equals
// what the reader would make of null.
double finite(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

ojson writeElement(const ClipboardSvgElement& el)
{
    ojson e = ojson::object();
    ojson path = ojson::array();
    // A brace list whose entries are pairs starting with a string becomes a JSON object, not an
    // array.
    for (const PathPointInfo& p : el.path)
        path.push_back(ojson{{"x", finite(p.x)}, {"y", finite(p.y)}, {"t", p.t}});
    e["path"] = std::move(path);
    e["fill"] = el.fill;
    e["stroke"] = el.stroke;
    e["sw"] = finite(el.sw);
    e["ss"] = el.ss;
    e["fr"] = el.fr;
    e["hasImg"] = el.hasImg;
    if (el.hasImg && !el.imgData.empty()) {
        e["imgData"] = el.imgData;
        // Data without a rectangle is written with a zero one, since the two keys go out together.
        const RectInfo r = el.imgRect.value_or(RectInfo());
        e["imgRect"] = ojson{{"x", finite(r.x)}, {"y", finite(r.y)}, {"w", finite(r.w)}, {"h", finite(r.h)}};
    }
    return e;
}

ojson writeItem(const ClipboardItem& item)
{
    // The ordered tree keeps insertion order, so the keys appear in the text as they are assigned
    // below.
    ojson o = ojson::object();
    o["type"] = item.type;
    o["x"] = finite(item.x);
    o["y"] = finite(item.y);
    o["w"] = finite(item.w);
    o["h"] = finite(item.h);
    o["rotation"] = finite(item.rotation);
    o["locked"] = item.locked;
    if (item.type == "CanvasText") {
        o["text"] = item.text;
        o["color"] = item.color;
        o["fontFamily"] = item.fontFamily;
        o["fontSize"] = item.fontSize;
        o["bold"] = item.bold;
        o["italic"] = item.italic;
        o["underline"] = item.underline;
        // Empty optionals write no key, which the reader turns back into empty optionals.
        if (item.hAlign)
            o["hAlign"] = *item.hAlign;
        if (item.vAlign)
            o["vAlign"] = *item.vAlign;
        if (item.lineSpacing)
            o["lineSpacing"] = finite(*item.lineSpacing);
        if (item.letterSpacing)
            o["letterSpacing"] = finite(*item.letterSpacing);
        if (item.outlineColor)
            o["outlineColor"] = *item.outlineColor;
        if (item.outlineWidth)
            o["outlineWidth"] = finite(*item.outlineWidth);
    } else if (item.type == "CanvasShape") {
        o["shape"] = item.shape;
        o["fillColor"] = item.fillColor;
        o["borderColor"] = item.borderColor;
        o["borderWidth"] = finite(item.borderWidth);
        o["radius"] = finite(item.radius);
    } else if (item.type == "CanvasImage") {
        o["source"] = item.source;
        o["fillMode"] = item.fillMode;
        // Left out when empty; the reader gives an empty string for the missing key, so nothing is
        // lost.
        if (!item.imageData.empty())
            o["imageData"] = item.imageData;
    } else if (item.type == "CanvasSvgShape") {
        o["svgFilePath"] = item.svgFilePath;
        o["roundness"] = item.roundness;
        o["fillColor"] = item.fillColor;
        o["useImageFill"] = item.useImageFill;
        o["borderColor"] = item.borderColor;
        o["borderWidth"] = finite(item.borderWidth);
        o["dashed"] = item.dashed;
        o["dashSegment"] = finite(item.dashSegment);
        o["dashGap"] = finite(item.dashGap);
        if (!item.fillImageData.empty())
            o["fillImageData"] = item.fillImageData;
        ojson elements = ojson::array();
        for (const ClipboardSvgElement& el : item.svgElements)
            elements.push_back(writeElement(el));
        o["svgElements"] = std::move(elements);
    }
    return o;
}

}

bool ClipboardSvgElement::operator==(const ClipboardSvgElement& o) const
{
    // Numbers are compared exactly, so an element with a NaN does not equal its own copy.
    return path == o.path && fill == o.fill && stroke == o.stroke && sw == o.sw && ss == o.ss && fr == o.fr
           && hasImg == o.hasImg && imgData == o.imgData && imgRect == o.imgRect;
}

bool ClipboardItem::operator==(const ClipboardItem& o) const
{
    // Compares the members of all item types, whatever the type is. A new member has to be added
    // here as well as in readItem() and writeItem().
    return type == o.type && x == o.x && y == o.y && w == o.w && h == o.h && rotation == o.rotation
           && locked == o.locked && text == o.text && color == o.color && fontFamily == o.fontFamily
           && fontSize == o.fontSize && bold == o.bold && italic == o.italic && underline == o.underline
           && hAlign == o.hAlign && vAlign == o.vAlign && lineSpacing == o.lineSpacing
           && letterSpacing == o.letterSpacing && outlineColor == o.outlineColor && outlineWidth == o.outlineWidth
           && shape == o.shape && fillColor == o.fillColor && borderColor == o.borderColor
           && borderWidth == o.borderWidth && radius == o.radius && source == o.source && fillMode == o.fillMode
           && imageData == o.imageData && svgFilePath == o.svgFilePath && roundness == o.roundness
           && useImageFill == o.useImageFill && dashed == o.dashed && dashSegment == o.dashSegment
           && dashGap == o.dashGap && fillImageData == o.fillImageData && svgElements == o.svgElements;
}

bool readClipboardItems(const QByteArray& text, std::vector<ClipboardItem>& items, std::string* why,
                        const LabelLimits& limits)
{
    items.clear();
    // Counts the entries of "items" against the limits before any tree is built, and also finds
    // syntax errors.
    std::string reason = jsonBeyondLimits(text, limits, "items");
    if (reason.empty()) {
        try {
            const json doc = json::parse(text.constBegin(), text.constEnd());
            if (const json* list = member(doc, "items"); list && list->is_array()) {
                items.reserve(list->size());
                // An entry that is not an object still gives an item, with an empty type and
                // default values, so the records keep the positions of the array.
                for (const json& entry : *list)
                    items.push_back(readItem(entry.is_object() ? entry : emptyObject()));
            }
            return true;
        } catch (const json::exception& e) {
            // Only the error number is passed on, because the library's message can quote
            // clipboard text.
            reason = "JSON error " + std::to_string(e.id);
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    // Items read before the failure are thrown away: the caller gets all of them or none.
    items.clear();
    if (why)
        *why = reason;
    return false;
}

QByteArray writeClipboardItems(const std::vector<ClipboardItem>& items)
{
    try {
        // No items still give {"items":[]}, so an empty result stands for failure alone.
        ojson list = ojson::array();
        for (const ClipboardItem& item : items)
            list.push_back(writeItem(item));
        ojson doc = ojson::object();
        doc["items"] = std::move(list);
        // dump() throws on a string that is not UTF-8, which ends in the empty result below.
        const std::string out = doc.dump();
        // Measured against the default limits, whatever limits a later reader passes.
        if (out.size() > size_t(LabelLimits().maxTextBytes))
            return QByteArray();
        return QByteArray(out.data(), int(out.size()));
    } catch (const std::exception&) {
        return QByteArray();
    }
}

}
