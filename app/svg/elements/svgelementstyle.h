#pragma once

#include "svgelement.h"
#include <vector>

class CssRule;

// A style sheet: class rules read from the CSS text of a "style" tag and
// written back as one CDATA section. Only class selectors are understood.
// The element owns its rules; it is registered with its document for its
// whole life, and its rules are read and changed under the document's
// style lock.
class CSVGElementStyle : public CSVGElement
{
public:
    explicit CSVGElementStyle(CSVGDocument* document);
    ~CSVGElementStyle() override;

    // The copy also gets a copy of every rule, whatever deep says.
    CSVGElement* CloneWithId(bool deep) override;
    // Joins the own text and the CDATA children's content and parses it.
    void OnParseEnd() override;

    // A selector this element already has gets the new declarations; rules
    // of other style elements are never touched.
    void ParseCssText(const std::wstring& css);
    // Newest rule of that exact name, or null.
    CssRule* FindRule(const std::wstring& name) const;
    std::vector<std::wstring> GetClassNames() const;
    // False (the caller keeps the rule) when a rule with the same
    // declaration text exists; otherwise this element takes it.
    bool AdoptRule(CssRule* rule);
    std::vector<CssRule*> GetRules() const;

protected:
    // Rebuilds the CDATA child from the rules before the usual writing.
    bool WriteXmlOpen(std::wstring& out, int depth) override;

private:
    std::vector<CssRule*> m_rules;
};
