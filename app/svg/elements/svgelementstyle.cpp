/*
 * Turns the CSS text of a style element into a list of class rules and back into text. OnParseEnd
 * gathers the text and hands it to ParseCssText, which fills the list; WriteXmlOpen rebuilds the
 * CDATA child from it. The list is worked on under StyleGuard, whose mutex must be recursive
 * because ParseCssText calls FindRule while holding it.
 */
#include "svgelementstyle.h"

#include "common.h"
#include "cssrule.h"
#include "svgdocument.h"
#include "svgutil.h"
#include <memory>
#include <mutex>

namespace {

// Holds the document's style lock when there is a document.
class StyleGuard
{
public:
    explicit StyleGuard(const CSVGElement* element)
    {
        // Without a document the lock stays empty and nothing is locked.
        if (CSVGDocument* document = element->GetDocument())
            m_lock = std::unique_lock<std::recursive_mutex>(document->StyleLock());
    }

private:
    std::unique_lock<std::recursive_mutex> m_lock;
};

bool isCssSpace(wchar_t ch)
{
    return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n';
}

} // namespace

CSVGElementStyle::CSVGElementStyle(CSVGDocument* document)
    : CSVGElement(document, L"style", SVG_ELEM_STYLE)
{
    if (document)
        document->RegisterStyleElement(this);
}

CSVGElementStyle::~CSVGElementStyle()
{
    // Unregistered first, so the document is told to drop this element before its rules are
    // deleted.
    if (CSVGDocument* document = GetDocument())
        document->UnregisterStyleElement(this);
    StyleGuard guard(this);
    for (CssRule* rule : m_rules)
        delete rule;
    m_rules.clear();
}

CSVGElement* CSVGElementStyle::CloneWithId(bool deep)
{
    CSVGElement* copy = CSVGElement::CloneWithId(deep);
    if (CSVGElementStyle* style = dynamic_cast<CSVGElementStyle*>(copy)) {
        StyleGuard guard(this);
        for (CssRule* rule : m_rules) {
            // Each element deletes its own rules, so the copy needs separate ones; shared pointers
            // would be freed twice.
            if (rule)
                style->m_rules.push_back(rule->Create());
        }
    }
    return copy;
}

void CSVGElementStyle::OnParseEnd()
{
    std::wstring css = GetText();
    Common* common = Common::Instance(nullptr);
    for (CSVGElement* child : GetChildren()) {
        if (!child || child->GetType() != SVG_ELEM_CDATA)
            continue;
        // A section's text carries its markers, as WriteXmlOpen stores it, so they are stripped
        // before the text is parsed as CSS.
        std::wstring text = common->StrReplace(child->GetText(), L"<![CDATA[", L"");
        css += common->StrReplace(text, L"]]>", L"");
    }
    ParseCssText(css);
}

void CSVGElementStyle::ParseCssText(const std::wstring& css)
{
    StyleGuard guard(this);
    const std::wstring s = css;
    const size_t n = s.size();
    size_t pos = 0;
    while (pos < n) {
        while (pos < n && isCssSpace(s[pos]))
            ++pos;
        if (pos < n && s[pos] == L'.') {
            size_t selectorEnd = pos + 1;
            while (selectorEnd < n && !isCssSpace(s[selectorEnd]) && s[selectorEnd] != L'{')
                ++selectorEnd;
            const std::wstring selectors = s.substr(pos + 1, selectorEnd - pos - 1);
            const size_t open = s.find(L'{', selectorEnd);
            // A block that never opens or never closes ends the parse; rules read before it stay.
            if (open == std::wstring::npos)
                return;
            const size_t close = s.find(L'}', open + 1);
            if (close == std::wstring::npos)
                return;
            const std::wstring declarations = s.substr(open + 1, close - open - 1);
            for (std::wstring token : g_svgUtil.Split(selectors, L",")) {
                // For ".a,.b{fill:red}" selectors is "a,.b": the first dot was skipped above,
                // later ones go here, and both a and b get the declarations.
                if (!token.empty() && token[0] == L'.')
                    token.erase(0, 1);
                if (token.empty())
                    continue;
                CssRule* rule = FindRule(token);
                if (!rule) {
                    auto fresh = std::make_unique<CssRule>();
                    fresh->SetSelector(token);
                    // Released only after push_back, so the rule is not leaked if the list fails
                    // to grow.
                    m_rules.push_back(fresh.get());
                    rule = fresh.release();
                }
                rule->ParseDeclarations(declarations.c_str());
            }
            pos = close;
        }
        ++pos;
    }
}

CssRule* CSVGElementStyle::FindRule(const std::wstring& name) const
{
    StyleGuard guard(this);
    // AdoptRule can add a second rule of the same name; searching from the back lets the later one
    // win.
    for (auto it = m_rules.rbegin(); it != m_rules.rend(); ++it) {
        if (*it && (*it)->GetSelector() == name)
            return *it;
    }
    return nullptr;
}

std::vector<std::wstring> CSVGElementStyle::GetClassNames() const
{
    StyleGuard guard(this);
    std::vector<std::wstring> names;
    for (CssRule* rule : m_rules) {
        if (rule)
            names.push_back(rule->GetSelector());
    }
    return names;
}

bool CSVGElementStyle::AdoptRule(CssRule* rule)
{
    if (!rule)
        return false;
    StyleGuard guard(this);
    for (CssRule* own : m_rules) {
        if (own && own->GetText() == rule->GetText())
            return false;
    }
    // From here the destructor deletes the rule, so the caller must not.
    m_rules.push_back(rule);
    return true;
}

std::vector<CssRule*> CSVGElementStyle::GetRules() const
{
    StyleGuard guard(this);
    // The vector is a copy but the rules are not: they still belong to this element, and this
    // method's lock is released on return.
    return m_rules;
}

bool CSVGElementStyle::WriteXmlOpen(std::wstring& out, int depth)
{
    if (GetChildCount() == 0 && GetDocument()) {
        if (CSVGElement* section = GetDocument()->CreateElement(L"[CDATA["))
            AppendChild(section, true, true);
    }
    CSVGElement* section = GetChild(0);
    // With several children, or a single one of another type, the content is written as it stands.
    if (GetChildCount() == 1 && section && section->GetType() == SVG_ELEM_CDATA) {
        std::wstring text = L"<![CDATA[\r\n";
        {
            StyleGuard guard(this);
            for (CssRule* rule : m_rules) {
                if (!rule)
                    continue;
                text += L"." + rule->GetSelector() + L" {";
                const auto& properties = rule->GetProperties();
                for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
                    if (!it.value().empty())
                        text += it.key() + L":" + it.value() + L";";
                }
                text += L"}\r\n";
            }
        }
        text += L"]]>\r\n";
        section->SetText(text, true);
        // OnParseEnd already took the own text into the rules, so leaving it would write the same
        // CSS twice.
        SetText(L"", false);
    }
    return CSVGElement::WriteXmlOpen(out, depth);
}
