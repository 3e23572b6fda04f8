#include "svgwriter.h"

#include "cssrule.h"
#include "svgelementpath.h"
#include "svgelementshape.h"
#include "svgelementstyle.h"
#include "svgutil.h"
#include <vector>

namespace SvgWriter {

const wchar_t* const kSvgNamespace = L"http://www.w3.org/2000/svg";
const wchar_t* const kXLinkNamespace = L"http://www.w3.org/1999/xlink";
const wchar_t* const kFallbackNamespace = L"http://www.w3.org/2000/svg#unknown-prefix";

namespace {

void addReference(std::set<std::wstring>& ids, const std::wstring& value)
{
    const std::wstring id = g_svgUtil.GetUrlRefId(value);
    if (!id.empty())
        ids.insert(id);
}

std::vector<CSVGElement*> subtree(CSVGElement* root)
{
    std::vector<CSVGElement*> all;
    if (root)
        root->CollectSubtree(all, true);
    return all;
}

} // namespace

std::set<std::wstring> CollectReferences(CSVGElement* root, const std::set<CSVGElement*>& styleElements)
{
    std::set<std::wstring> ids;
    for (CSVGElement* element : subtree(root)) {
        if (element->IsShape()) {
            if (auto* shape = dynamic_cast<CSVGElementShape*>(element)) {
                for (const wchar_t* name : {L"fill", L"stroke"}) {
                    const std::wstring value = shape->GetStyleValueByName(name);
                    if (value.find(L"url(") != std::wstring::npos)
                        addReference(ids, value);
                }
            }
        }
        for (const wchar_t* name : {L"xlink:href", L"href"}) {
            const std::wstring value = element->GetAttribute(name);
            if (!value.empty() && value[0] == L'#')
                addReference(ids, value);
        }
    }
    for (CSVGElement* element : styleElements) {
        auto* style = dynamic_cast<CSVGElementStyle*>(element);
        if (!style)
            continue;
        for (CssRule* rule : style->GetRules()) {
            if (!rule)
                continue;
            for (const std::wstring& id : rule->GetUrlReferences())
                if (!id.empty())
                    ids.insert(id);
        }
    }
    return ids;
}

std::set<std::wstring> CollectPrefixes(const CSVGElement* root)
{
    std::set<std::wstring> names;
    if (root)
        root->CollectNamespaces(names);
    std::set<std::wstring> prefixes;
    for (const std::wstring& name : names) {
        const size_t colon = name.find(L':');
        if (colon != std::wstring::npos && colon > 0)
            prefixes.insert(name.substr(0, colon));
    }
    return prefixes;
}

std::wstring NamespaceUri(const std::wstring& prefix)
{
    static const std::map<std::wstring, std::wstring> known = {
        {L"dc", L"http://purl.org/dc/elements/1.1/"},
        {L"cc", L"http://creativecommons.org/ns#"},
        {L"rdf", L"http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
        {L"svg", kSvgNamespace},
        {L"xlink", kXLinkNamespace},
        {L"sodipodi", L"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"},
        {L"inkscape", L"http://www.inkscape.org/namespaces/inkscape"},
        {L"xmlns", L""},
        {L"xml", L""},
    };
    const auto it = known.find(prefix);
    return it != known.end() ? it->second : std::wstring(kFallbackNamespace);
}

void SyncPathData(CSVGElement* root)
{
    for (CSVGElement* element : subtree(root)) {
        if (element->GetType() != SVG_ELEM_PATH)
            continue;
        if (auto* path = dynamic_cast<CSVGElementPath*>(element))
            path->SyncPathDataFromOutline();
    }
}

} // namespace SvgWriter
