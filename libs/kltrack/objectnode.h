#pragma once

#include "kltrack_global.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sensors_analytics {

class TrackQueue;

namespace utils {

// A set of named, typed values that renders as one compact JSON object with
// its names in ascending byte order. Refused values leave the set unchanged
// and write one line to stderr.
class KLTRACK_EXPORT ObjectNode
{
public:
    ObjectNode() = default;
    ObjectNode(const ObjectNode&) = default;
    ObjectNode(ObjectNode&&) noexcept = default;
    ObjectNode& operator=(const ObjectNode&) = default;
    ObjectNode& operator=(ObjectNode&&) noexcept = default;
    virtual ~ObjectNode() = default;

    void SetNumber(const std::string& name, double value);
    void SetNumber(const std::string& name, int32_t value);
    // 64-bit integers: both spellings, so int64_t and qint64 callers resolve.
    void SetNumber(const std::string& name, long value);
    void SetNumber(const std::string& name, long long value);
    void SetString(const std::string& name, const std::string& value);
    void SetString(const std::string& name, const char* value);
    void SetString(const std::string& name, const std::wstring& value);
    void SetBool(const std::string& name, bool value);
    void SetList(const std::string& name, const std::vector<std::string>& value);
    void SetDateTime(const std::string& name, int64_t seconds, int milliseconds);
    void SetDateTime(const std::string& name, const std::string& value);
    void SetObject(const std::string& name, const ObjectNode& value);
    void Clear();

    // Number of values held.
    size_t Size() const { return m_values.size(); }
    bool Empty() const { return m_values.empty(); }

    static std::string ToJson(const ObjectNode& node);
    static void DumpNode(const ObjectNode& node, std::string* buffer);

    // Merges the other set into this one; its values replace same-named ones.
    void Merge(const ObjectNode& other);

private:
    friend class sensors_analytics::TrackQueue;

    struct DateTime
    {
        int64_t seconds = 0;
        int milliseconds = 0;
    };
    using StringList = std::vector<std::string>;
    using ObjectPtr = std::shared_ptr<const ObjectNode>;
    // Index order: double, integer, string, list, date-time, bool, object.
    using Value = std::variant<double, int64_t, std::string, StringList, DateTime, bool, ObjectPtr>;

    static bool checkString(const std::string& name, const std::string& value);
    static void dumpValue(const Value& value, std::string* buffer);

    std::map<std::string, Value> m_values;
};

}
}
