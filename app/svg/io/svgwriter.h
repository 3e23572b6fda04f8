#pragma once

#include <map>
#include <set>
#include <string>

class CSVGElement;

// The passes the document's SVG writer runs over a tree before it writes it.
namespace SvgWriter {

// The ids that paint ("url(#...)" in a shape's resolved fill or stroke),
// "xlink:href"/"href" and style-sheet rules of the tree reference.
std::set<std::wstring> CollectReferences(CSVGElement* root, const std::set<CSVGElement*>& styleElements);

// The namespace prefixes the tree's tag and attribute names use, sorted
// ("xlink" for "xlink:href"; a name starting with ":" has none).
std::set<std::wstring> CollectPrefixes(const CSVGElement* root);

// The namespace URI written for "xmlns:<prefix>": the known ones, the
// fallback for any other prefix, and empty for "xmlns" and "xml" (which
// are never declared).
std::wstring NamespaceUri(const std::wstring& prefix);

// The URI of the root's own namespace and of the XLink namespace.
extern const wchar_t* const kSvgNamespace;
extern const wchar_t* const kXLinkNamespace;
// What a prefix outside the known ones is bound to.
extern const wchar_t* const kFallbackNamespace;

// Paths the geometry services moved keep their outline and leave "d"
// behind: every path of the tree writes "d" from its outline again.
void SyncPathData(CSVGElement* root);

} // namespace SvgWriter
