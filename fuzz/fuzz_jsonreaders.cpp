// Page payloads: the JSON text helper and every one-key reader on its result,
// including the list readers' elements.
#include "fuzzapp.h"
#include "jsonfieldreaders.h"
#include "jsonparseresult.h"
#include <cstddef>
#include <cstdint>

namespace {

// Takes the whole payload and list elements alike, since both arrive as a JsonParseResult.
void readAll(const JsonParseResult& json)
{
    FuzzApp::check(std::isfinite(jsonVariant_closureCompensation(json)));
    FuzzApp::check(std::isfinite(jsonVariant_shapeAngleCompensation(json)));
    // The first operand is cast to long, so the whole chain adds in long: where that has 64 bits,
    // two values of 2147483647 make 4294967294 instead of overflowing int. The volatile store
    // keeps the results used.
    volatile long ints = long(jsonInt_contentHeight(json)) + jsonInt_contentWidth(json) + jsonInt_type(json)
        + jsonInt_id(json) + jsonInt_x(json) + jsonInt_y(json) + jsonInt_width(json) + jsonInt_height(json)
        + jsonInt_webWidth(json) + jsonInt_webHeight(json) + jsonInt_materialId(json) + jsonInt_maxSpeed(json);
    volatile bool flags = jsonBool_isClickHide(json) || jsonBool_state(json) || jsonBool_isVisible(json);
    volatile int texts = jsonString_contentText(json).size() + jsonString_data(json).size()
        + jsonString_id(json).size() + jsonString_text(json).size() + jsonString_entrance(json.object).size();
    (void)ints;
    (void)flags;
    (void)texts;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Invalid UTF-8 becomes replacement characters, and the explicit length carries zero bytes
    // through to the parser.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const JsonParseResult json = parseJsonObject(text);
    // an error code always comes with its text and an empty object
    FuzzApp::check((json.error == 0) == json.errorString.isEmpty());
    FuzzApp::check(json.error == 0 || json.object.isEmpty());
    // Runs after a failed parse too, so the readers also meet an object with no keys.
    readAll(json);
    // Goes one level deep: lists inside an element are not opened.
    for (const JsonParseResult& element : jsonArray_knifeSelectList(json))
        readAll(element);
    for (const JsonParseResult& element : jsonArray_supportKnifeConfigList(json))
        readAll(element);
    return 0;
}
