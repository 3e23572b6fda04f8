#pragma once

#include "svgelement.h"
#include <QBrush>
#include <QMap>
#include <QPen>
#include <QVector>

// An element with a style: its own properties (presentation attributes, the
// "style" text and its class rules), the cascaded computed style and the
// fill brush and stroke pen made from it. Computation is lazy: every reader
// recomputes first when the style is dirty.
class CSVGElementStyleable : public CSVGElement
{
public:
    CSVGElementStyleable(CSVGDocument* document, const std::wstring& tag, short type);
    ~CSVGElementStyleable() override;

    CSVGElement* Clone(bool deep) override;
    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::wstring GetAttribute(const std::wstring& name) const override;
    bool IsStyleable() const override;
    void CollectAttributeNameIds(std::vector<int>& ids) const override;

    // SetAttribute of this class for a name whose id is known.
    void SetStyledAttributeById(int id, const std::wstring& value, bool notify);
    // The same with a text held elsewhere already, shared instead of copied.
    void SetStyledAttributeById(int id, const CSVGSharedText& value, bool notify);
    // False (nothing changes) when the name is not a style property.
    bool SetStyleProperty(const std::wstring& name, const std::wstring& value, bool notify);
    // True also marks the shape descendants dirty.
    void InvalidateStyle(bool dirty);
    bool IsStyleDirty() const { return m_bStyleDirty; }
    // The cascade; parentSource (may be null) replaces the parent as the
    // source of inherited values.
    void ComputeStyle(CSVGElementStyleable* parentSource);
    const CSVGAttributeList& GetComputedStyle();
    const CSVGAttributeList& GetSpecifiedStyle();
    std::wstring GetComputedStyleValue(int id);
    // GetComputedStyleValue without a copy; valid until the style changes.
    const std::wstring& ComputedStyleRef(int id);
    // Whether the style property id holds value, non-empty, both as an own
    // property and as an attribute, without any style text: SetAttribute
    // with it would change no value then.
    bool HoldsStyleProperty(int id, const std::wstring& value) const;
    // The same for a text held already: no characters are compared where
    // the property and the attribute share it.
    bool HoldsStyleProperty(int id, const CSVGSharedText& value) const;
    const QBrush& GetFillBrush();
    const QPen& GetStrokePen();
    // As of the last style computation.
    bool IsFillSolid()
    {
        SettlePaint();
        return m_bFillSolid;
    }
    // Computes the dirty shape ancestors, outermost first.
    void RefreshParentStyle();
    void ApplyStyleText(const std::wstring& text);
    // name:value items; the first non-empty value of a name wins.
    static void ParseStyleText(CSVGAttributeList& map, const std::wstring& text);
    static std::wstring BuildStyleText(const CSVGAttributeList& map);
    void ApplyClassRules(const std::wstring& classText);
    void UpdateBrush();
    void UpdatePen();
    // The pen of these computed values (the dash offset read only with a dash array).
    static QPen MakePen(const std::wstring& stroke, const std::wstring& strokeOpacity, const std::wstring& strokeWidth,
                        const std::wstring& dashArray, const std::wstring& dashOffset);
    // Dash lengths in pen widths.
    static void ParseDashArray(const std::wstring& text, float width, QVector<qreal>& out);
    // Moves the style text and class rules into the element's own
    // properties, on the element and its shape descendants.
    void FlattenStyleRecursive();

    // An own property as it stands, without computing the style.
    std::wstring SpecifiedValue(int id) const { return m_specifiedStyle.value(id); }
    // Its shared text, without a copy; null when it is not set.
    const CSVGSharedText* SpecifiedText(int id) const { return m_specifiedStyle.findShared(id); }
    // GetAttribute for a name whose id is known, without a copy; valid until
    // the attribute or the own properties change.
    const std::wstring& AttributeValueRef(int id) const;
    // The shared text AttributeValueRef reads; null when it reads none.
    const CSVGSharedText* SharedAttributeValue(int id) const;
    // SetStyledAttributeById of each text (null: none) under its id with
    // notice, in turn, on an element without a style text and for ids other
    // than "style": the notices of the element as a whole are given once.
    void SetStyledAttributesById(const std::vector<std::pair<int, const CSVGSharedText*>>& values);

protected:

private:
    // HoldsStyleProperty for either kind of text.
    template <typename Text>
    bool HoldsStylePropertyOf(int id, const Text& value) const;
    // SetStyleProperty for a name whose id is known already.
    // Whether the specified style holds value for id already: writing it
    // again leaves the computed style as it is.
    template <typename Text>
    bool SpecifiesAlready(int id, const Text& value) const;
    bool StoreStyleProperty(int id, const std::wstring& value, bool notify);
    bool StoreStyleProperty(int id, const CSVGSharedText& value, bool notify);
    // SetStyledAttributeById's step after a style property is stored.
    void KeepStyleTextInStep(int id, const std::wstring& value, bool notify);
    void FlattenOwnStyle();
    // Makes the brush and pen of the last style computation, which leaves
    // them for the first reader: the import reads its paint as text only.
    void SettlePaint();

    // An element sets a handful of style properties.
    CSVGAttributeList m_computedStyle{8};
    CSVGAttributeList m_specifiedStyle{8};
    QBrush m_fillBrush;
    QPen m_strokePen;
    bool m_bStyleDirty = true;
    bool m_bFillSolid = false;
    bool m_bPaintPending = false;   // brush and pen not yet made from the computed style
};
