/*
 * Keeps one style rule as its source text and as a name-to-value map parsed from it.
 * ParseDeclarations is the single place that fills both from text, and ReplaceUrlReference goes
 * through it too, so the two stay in step.
 */
#include "cssrule.h"

#include "svgutil.h"

namespace {

bool isDeclarationSpace(wchar_t ch)
{
    return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n';
}

std::wstring trimmed(const std::wstring& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isDeclarationSpace(text[begin]))
        ++begin;
    while (end > begin && isDeclarationSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace

CssRule::CssRule()
{
    // A new rule holds this one entry until ParseDeclarations clears the map.
    m_properties.insert(L"noused", L"");
}

CssRule::~CssRule() = default;

CssRule* CssRule::Create() const
{
    CssRule* copy = new CssRule;
    copy->m_properties = m_properties;
    copy->m_strSelector = m_strSelector;
    copy->m_strText = m_strText;
    return copy;
}

void CssRule::ParseDeclarations(const wchar_t* text)
{
    if (!text)
        return;
    m_strText = text;
    m_properties.clear();
    const std::wstring& s = m_strText;
    const size_t n = s.size();
    size_t pos = 0;
    while (pos < n && isDeclarationSpace(s[pos]))
        ++pos;
    std::wstring name;
    while (pos < n) {
        // Without a ':' ahead, the value belongs to the previous name.
        const size_t colon = s.find(L':', pos);
        if (colon != std::wstring::npos) {
            name = trimmed(s.substr(pos, colon - pos));
            pos = colon + 1;
        }
        // A plain space does not end a value, so "font:12px Arial;" gives "12px Arial".
        size_t end = pos;
        while (end < n && s[end] != L';' && s[end] != L'\t' && s[end] != L'\r' && s[end] != L'\n')
            ++end;
        // A repeated name overwrites: "fill:red;fill:blue" leaves blue.
        m_properties.insert(name, trimmed(s.substr(pos, end - pos)));
        pos = end;
        while (pos < n && (s[pos] == L';' || isDeclarationSpace(s[pos])))
            ++pos;
    }
}

std::wstring CssRule::GetValue(const std::wstring& name) const
{
    // Text without any colon is stored under the empty name; this test keeps it from being
    // returned.
    if (name.empty())
        return std::wstring();
    return m_properties.value(name);
}

std::vector<std::wstring> CssRule::GetUrlReferences() const
{
    // Only fill is looked at, so there is at most one id; a rule without fill yields an empty
    // list.
    const std::wstring fill = m_properties.value(L"fill");
    if (fill.find(L"url(") == std::wstring::npos)
        return {};
    return {g_svgUtil.GetUrlRefId(fill)};
}

void CssRule::ReplaceUrlReference(const std::wstring& oldId, const std::wstring& newId)
{
    const std::wstring text = g_svgUtil.ReplaceAll(m_strText, L"url(#" + oldId, L"url(#" + newId);
    ParseDeclarations(text.c_str());
}

void CssRule::MakeStyleId(std::map<std::wstring, std::wstring>& renames)
{
    const std::wstring id = L"st" + g_svgUtil.MakeTimeId();
    // Has to come before the assignment, while the old selector is still there to serve as the
    // key.
    renames[m_strSelector] = id;
    m_strSelector = id;
}
