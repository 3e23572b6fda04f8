#pragma once

#include "svgelement.h"
#include "svgmatrix.h"
#include "svgrect.h"
#include <QList>
#include <QObject>
#include <QPointF>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class CssRule;

// The design document: a QObject and, at the same time, the element that
// holds the canvas root svg element. Its implementation is split by concern:
//   svgdocument.cpp           construction, destruction, modified flag, view
//   svgdocument_registry.cpp  element factory, id and style registries, tree services
//
// The factory, the id registry, the id counter and the style registry are
// also used by the parse worker's thread; they are guarded by locks. All
// other members belong to the GUI thread.
class CSVGDocument : public QObject, public CSVGElement
{
    Q_OBJECT
public:
    explicit CSVGDocument(QObject* parent = nullptr);
    ~CSVGDocument() override;

    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

    // --- view values the elements ask for ----------------------------------
    float GetScale() const { return float(m_dScale); }
    CSVGMatrix GetViewMatrix() const { return m_viewMatrix; }
    QPointF GetViewOffset() const { return QPointF(m_viewMatrix.e, m_viewMatrix.f); }

    // --- selection (as far as elements use it) -----------------------------------
    void RemoveFromSelection(CSVGElement* element);
    // Drops the element (and group members) from the cached layer images.
    // The element layer cache does not exist yet, so there is nothing to drop.
    void DetachElementImages(CSVGElement* element);

    // --- factory -------------------------------------------------------------------
    // A new detached element owned by the caller; null for an empty tag.
    CSVGElement* CreateElement(const std::wstring& tag);

    // --- ids -------------------------------------------------------------------------
    CSVGElement* GetElementById(const std::wstring& id) const;
    void RegisterElementId(CSVGElement* element, const std::wstring& id);
    void UnregisterElement(CSVGElement* element);
    // Not locked: for the GUI thread while no parse request is in flight.
    const std::set<std::wstring>& GetIdRegistry() const { return m_mapIdRegistry; }
    bool IsIdRegistered(const std::wstring& id) const;
    std::wstring MakeUniqueId(const std::wstring& prefix);
    void ReleaseId(std::wstring id);
    // Called by an element's destructor: forgets the id-to-element entry
    // when it still names that element.
    void ForgetElement(CSVGElement* element, const std::wstring& id);
    void SetRegisterIds(bool on) { m_bRegisterIds = on; }
    bool IsRegisteringIds() const { return m_bRegisterIds; }

    // --- style sheets ------------------------------------------------------------------
    void RegisterStyleElement(CSVGElement* style);
    bool UnregisterStyleElement(CSVGElement* style);
    // Registration order; within one style element the newest rule wins.
    CssRule* FindCssRule(const std::wstring& selector) const;
    // The rule of the style sheet nearest to the element: the one whose
    // style element shares the deepest ancestor with it; a sheet of another
    // tree only when no sheet of its own tree has the rule. The properties
    // are copied under the style lock.
    bool CopyCssRuleProperties(const CSVGElement* element, const std::wstring& selector,
                               std::map<std::wstring, std::wstring>& properties) const;
    // Held while a style element's rules are read or changed.
    std::recursive_mutex& StyleLock() const { return m_styleLock; }
    bool FindDefinition(const std::wstring& id) const { return m_mapDefinitions.count(id) != 0; }

    // --- tree order ----------------------------------------------------------------------
    void RenumberElements();
    void RenumberElementTree(CSVGElement* element, int& counter);
    bool NeedsRenumber() const { return m_bNeedRenumber; }
    void SetNeedRenumber(bool need) { m_bNeedRenumber = need; }
    std::vector<CSVGElement*> CollectAllElements();
    std::wstring GetSiblingAbove(CSVGElement* element) const;
    std::wstring GetSiblingBelow(CSVGElement* element) const;
    std::wstring GetSiblingBottom(CSVGElement* element) const;
    std::wstring TurnRightTransform(CSVGElement* element) const;
    std::wstring TurnLeftTransform(CSVGElement* element) const;

    // --- picking -----------------------------------------------------------------------------
    // Top-level shapes that meet the rectangle, topmost first.
    std::vector<CSVGElement*> HoverElementAt(const CSVGRect& rect) const;

    // --- small services ------------------------------------------------------------------------
    void SetCaretVisible(bool visible);
    bool IsCaretVisible() const { return m_bCaretVisible; }
    bool IsCaretActive() const { return m_nCaretIndex >= 0; }
    void InvalidateElementLayer() { m_bElementsDirty = true; }
    CSVGElement* GetSvgRoot() const { return m_pSvgRoot; }
    void SetBaseDir(const std::wstring& dir) { m_strBaseDir = dir; }
    std::wstring GetBaseDir() const { return m_strBaseDir; }
    std::wstring GetDefaultFontFamily() const { return m_strFontFamily; }
    std::wstring GetSelectionWidthText() const;
    std::wstring GetSelectionHeightText() const;

    CSVGElement* GetSelectGroup() const { return m_pSelectGroup; }
    const QList<CSVGElement*>& GetSelectedList() const { return m_listSelected; }

protected:
    bool m_bParsing = true;
    bool m_bRegisterIds = true;
    std::vector<CSVGElement*> m_vcStyleElements;
    std::map<std::wstring, CSVGElement*> m_mapIdElements;
    std::set<std::wstring> m_mapIdRegistry;
    std::wstring m_strBaseDir;
    std::wstring m_strFontFamily = L"SIMSUN";
    bool m_bModified = false;
    int m_nIdCounter = 0;
    std::atomic<bool> m_bNeedRenumber{false};
    CSVGElement* m_pSvgRoot = nullptr;
    QList<CSVGElement*> m_listSelected;
    CSVGElement* m_pEditElement = nullptr;
    CSVGMatrix m_viewMatrix{1, 0, 0, 1, 20, 20};
    bool m_bBackgroundDirty = true;
    bool m_bForegroundDirty = true;
    bool m_bElementsDirty = true;
    int m_nCaretIndex = -1;
    bool m_bCaretVisible = true;
    std::map<std::wstring, CSVGElement*> m_mapDefinitions;
    CSVGElement* m_pSelectGroup = nullptr;
    double m_dScale = 1.0;

private:
    std::wstring TurnTransform(CSVGElement* element, float angle) const;
    std::wstring SelectionSizeText(bool width) const;

    // Guards m_mapIdElements, m_mapIdRegistry and m_nIdCounter.
    mutable std::mutex m_registryLock;
    // Guards m_vcStyleElements and the rules of every style element.
    mutable std::recursive_mutex m_styleLock;
};
