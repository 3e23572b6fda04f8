#pragma once

#include <QMap>
#include <map>
#include <string>
#include <vector>

// One rule of a style sheet: a class selector and its declarations. Owned
// by the style element that holds it.
class CssRule
{
public:
    CssRule();
    ~CssRule();

    // A heap copy of this rule; the caller owns it.
    CssRule* Create() const;

    void SetSelector(const std::wstring& selector) { m_strSelector = selector; }
    std::wstring GetSelector() const { return m_strSelector; }
    // The declaration text the properties were parsed from.
    std::wstring GetText() const { return m_strText; }
    const QMap<std::wstring, std::wstring>& GetProperties() const { return m_properties; }

    // Replaces text and properties; a null text changes nothing.
    void ParseDeclarations(const wchar_t* text);
    std::wstring GetValue(const std::wstring& name) const;
    // The id of a "url(" fill, if any.
    std::vector<std::wstring> GetUrlReferences() const;
    void ReplaceUrlReference(const std::wstring& oldId, const std::wstring& newId);
    // Gives the rule a new time-based selector and records old -> new.
    void MakeStyleId(std::map<std::wstring, std::wstring>& renames);

private:
    QMap<std::wstring, std::wstring> m_properties;   // ordered by name
    std::wstring m_strSelector;
    std::wstring m_strText;
};
