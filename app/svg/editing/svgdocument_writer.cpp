#include "svgdocument.h"

// Writing the design as SVG text: the referenced definitions, the namespace
// declarations of the root and the pass through a scratch document that
// gives the written tree its working form.

#include "svgutil.h"
#include "svgwriter.h"
#include <QDebug>

namespace {

std::wstring writeRoot(CSVGDocument& document)
{
    document.CollectUrlReferences();
    document.FixRootNamespaces();
    CSVGElement* root = document.GetSvgRoot();
    if (!root)
        return std::wstring();
    SvgWriter::SyncPathData(root);
    std::wstring text;
    root->WriteXml(text, 0);
    return text;
}

} // namespace

std::wstring CSVGDocument::GetSvgText()
{
    return L"<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>" + WriteTree();
}

std::wstring CSVGDocument::WriteTree()
{
    // Writing the design out is no change to it: the modified flag stays as
    // it was (and what a running save took stays taken).
    struct KeepModified
    {
        CSVGDocument& document;
        const bool modified;
        ~KeepModified() { document.m_bModified = modified; }
    } keep{*this, m_bModified.load()};
    if (!m_pSvgRoot) {
        CollectUrlReferences();
        return std::wstring();
    }
    m_bRegisterIds = false;
    std::wstring result;
    {
        // The design's own text, however large: the bounds on outside text
        // would write a design that passes them as nothing. It is freed
        // once read.
        CSVGDocument scratch(nullptr);
        scratch.m_bOwnText = true;
        if (scratch.NewCanvasRoot4(writeRoot(*this), QString()))
            result = writeRoot(scratch);
    }
    if (result.empty()) {
        // Never nothing for a design: the tree as it stands.
        qWarning() << "SVG writer: the working form could not be made; the tree is written as it stands";
        result = writeRoot(*this);
    }
    m_bRegisterIds = true;
    return result;
}

void CSVGDocument::FixRootNamespaces()
{
    if (!m_pSvgRoot)
        return;
    m_pSvgRoot->SetAttribute(L"xmlns", SvgWriter::kSvgNamespace, true);
    m_pSvgRoot->SetAttribute(L"xmlns:xlink", SvgWriter::kXLinkNamespace, true);
    m_pSvgRoot->SetAttribute(L"version", L"1.1", true);
    for (const std::wstring& prefix : SvgWriter::CollectPrefixes(m_pSvgRoot)) {
        const std::wstring name = L"xmlns:" + prefix;
        if (m_pSvgRoot->GetAttributes().count(g_svgUtil.GetAttributeId(name)) != 0)
            continue;
        const std::wstring uri = SvgWriter::NamespaceUri(prefix);
        if (!uri.empty())
            m_pSvgRoot->SetAttribute(name, uri, true);
    }
}

void CSVGDocument::CollectUrlReferences()
{
    m_mapDefinitions.clear();
    std::set<CSVGElement*> styles;
    {
        std::lock_guard<std::recursive_mutex> lock(m_styleLock);
        styles.insert(m_vcStyleElements.begin(), m_vcStyleElements.end());
    }
    for (const std::wstring& id : SvgWriter::CollectReferences(m_pSvgRoot, styles))
        m_mapDefinitions[id] = GetElementById(id);
}
