#include "objectnode.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <ctime>
#include <iostream>

namespace sensors_analytics {
namespace utils {

namespace {

const size_t kMaxStringBytes = 8192;

// RFC 3629 byte ranges; of the control characters only tab, LF and CR pass.
bool isValidUtf8(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
                return false;
            ++i;
            continue;
        }
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c == 0xE0) {
            len = 3; lo = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            len = 3;
        } else if (c == 0xED) {
            len = 3; hi = 0x9F;
        } else if (c == 0xF0) {
            len = 4; lo = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            len = 4;
        } else if (c == 0xF4) {
            len = 4; hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (size_t k = 2; k < len; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        }
        i += len;
    }
    return true;
}

void dumpString(const std::string& value, std::string* buffer)
{
    buffer->push_back('"');
    for (const char c : value) {
        switch (c) {
        case '\b': buffer->append("\\b"); break;
        case '\t': buffer->append("\\t"); break;
        case '\n': buffer->append("\\n"); break;
        case '\f': buffer->append("\\f"); break;
        case '\r': buffer->append("\\r"); break;
        case '"':  buffer->append("\\\""); break;
        case '\\': buffer->append("\\\\"); break;
        default:   buffer->push_back(c); break;
        }
    }
    buffer->push_back('"');
}

// %.15g in the "C" locale, whatever locale the application has set.
void dumpDouble(double value, std::string* buffer)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 15);
    buffer->append(text, result.ptr);
}

}

bool ObjectNode::checkString(const std::string& name, const std::string& value)
{
    if (value.size() > kMaxStringBytes) {
        std::cerr << "String property '" << name << "' is too long, value: " << value << std::endl;
        return false;
    }
    if (!isValidUtf8(value)) {
        std::cerr << "String property '" << name << "' is not valid UTF-8 string, value: " << value << std::endl;
        return false;
    }
    return true;
}

void ObjectNode::SetNumber(const std::string& name, double value)
{
    // nan/inf would render as text that is not JSON and spoil the whole batch
    if (!std::isfinite(value)) {
        std::cerr << "Number property '" << name << "' is not a finite number" << std::endl;
        return;
    }
    m_values[name] = value;
}

void ObjectNode::SetNumber(const std::string& name, int32_t value)
{
    m_values[name] = static_cast<int64_t>(value);
}

void ObjectNode::SetNumber(const std::string& name, long value)
{
    m_values[name] = static_cast<int64_t>(value);
}

void ObjectNode::SetNumber(const std::string& name, long long value)
{
    m_values[name] = static_cast<int64_t>(value);
}

void ObjectNode::SetString(const std::string& name, const std::string& value)
{
    if (checkString(name, value))
        m_values[name] = value;
}

void ObjectNode::SetString(const std::string& name, const char* value)
{
    if (!value) {
        std::cerr << "String property '" << name << "' value is NULL" << std::endl;
        return;
    }
    SetString(name, std::string(value));
}

void ObjectNode::SetString(const std::string& name, const std::wstring& value)
{
    SetString(name, QString::fromStdWString(value).toStdString());
}

void ObjectNode::SetBool(const std::string& name, bool value)
{
    m_values[name] = value;
}

void ObjectNode::SetList(const std::string& name, const std::vector<std::string>& value)
{
    for (const std::string& item : value) {
        if (!checkString(name, item))
            return;
    }
    m_values[name] = value;
}

void ObjectNode::SetDateTime(const std::string& name, int64_t seconds, int milliseconds)
{
    m_values[name] = DateTime{seconds, milliseconds};
}

void ObjectNode::SetDateTime(const std::string& name, const std::string& value)
{
    SetString(name, value);
}

void ObjectNode::SetObject(const std::string& name, const ObjectNode& value)
{
    m_values[name] = std::make_shared<const ObjectNode>(value);
}

void ObjectNode::Clear()
{
    m_values.clear();
}

void ObjectNode::Merge(const ObjectNode& other)
{
    for (const auto& entry : other.m_values)
        m_values[entry.first] = entry.second;
}

std::string ObjectNode::ToJson(const ObjectNode& node)
{
    std::string buffer;
    DumpNode(node, &buffer);
    return buffer;
}

void ObjectNode::DumpNode(const ObjectNode& node, std::string* buffer)
{
    buffer->push_back('{');
    bool first = true;
    for (const auto& entry : node.m_values) {
        if (!first)
            buffer->push_back(',');
        first = false;
        buffer->push_back('"');
        buffer->append(entry.first);
        buffer->append("\":");
        dumpValue(entry.second, buffer);
    }
    buffer->push_back('}');
}

void ObjectNode::dumpValue(const Value& value, std::string* buffer)
{
    switch (value.index()) {
    case 0:
        dumpDouble(std::get<double>(value), buffer);
        break;
    case 1:
        buffer->append(std::to_string(std::get<int64_t>(value)));
        break;
    case 2:
        dumpString(std::get<std::string>(value), buffer);
        break;
    case 3: {
        buffer->push_back('[');
        bool first = true;
        for (const std::string& item : std::get<StringList>(value)) {
            if (!first)
                buffer->push_back(',');
            first = false;
            dumpString(item, buffer);
        }
        buffer->push_back(']');
        break;
    }
    case 4: {
        const DateTime& dt = std::get<DateTime>(value);
        const time_t seconds = static_cast<time_t>(dt.seconds);
        struct tm local = {};
        localtime_r(&seconds, &local);
        char text[64];
        snprintf(text, sizeof(text), "\"%04d-%02d-%02d %02d:%02d:%02d.%03d\"", local.tm_year + 1900,
                 local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, dt.milliseconds);
        buffer->append(text);
        break;
    }
    case 5:
        buffer->append(std::get<bool>(value) ? "true" : "false");
        break;
    case 6:
        DumpNode(*std::get<ObjectPtr>(value), buffer);
        break;
    }
}

}
}
