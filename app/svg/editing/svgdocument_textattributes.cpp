// Attribute edits from the property and text toolbars and the font panel:
// font, size, colour and spacing of texts, the canvas size, outline fonts.
// Each call is one undo step of attribute commands.
#include "svgdocument.h"

#include "svgeditutil.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgutil.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "logcategories.h"
#include <QDebug>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using svgedit::asShape;

namespace {

// The smallest side a selected text keeps (0.15 cm).
constexpr float kMinTextSide = 4.2525f;
// Limits of the numbers a user types into the toolbars.
constexpr double kMaxFontSize = 10000.0;
constexpr double kMaxSpacing = 10000.0;
constexpr double kMaxCanvasSide = 1000000.0;
// Counted in wide characters. A longer text is refused, not cut off.
constexpr size_t kMaxTextLength = 100000;

QString str(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// A typed number with an optional unit; false for NaN, infinities and text
// that is no number.
bool readTypedNumber(const std::wstring& text, double& out)
{
    // Only the number is captured; a unit is accepted and dropped without conversion, so "12pt"
    // and "12px" both give 12. ".5" and "1e3" pass, while "1,5" and "12 34" do not.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*(?:pt|px|em|cm|mm|in|%)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(str(text));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    // The C locale reads the point as decimal separator whatever the user's language is. "1e999"
    // fits the pattern but is not a finite double, so it is refused.
    out = QLocale::c().toDouble(match.captured(1), &ok);
    return ok && std::isfinite(out);
}

// Whether the value of a numeric key is a number within its limits; other
// keys pass. With nothing selected "width" and "height" size the canvas.
bool acceptableValue(const std::wstring& key, const std::wstring& value, bool canvasSize)
{
    double number = 0;
    if (key == L"font-size")
        return readTypedNumber(value, number) && number > 0 && number <= kMaxFontSize;
    // Spacing may be zero or negative, unlike a font size, so the limit applies to its absolute
    // value.
    if (key == L"letter-spacing" || key == L"leading")
        return readTypedNumber(value, number) && std::fabs(number) <= kMaxSpacing;
    if (canvasSize && (key == L"width" || key == L"height"))
        return readTypedNumber(value, number) && number > 0 && number <= kMaxCanvasSide;
    if (key == L"textcontent")
        return value.size() <= kMaxTextLength;
    return true;
}

// Keys that change the layout of a text; UpdateTextElement selects an element under inline editing
// afresh after one of them.
bool isEditRelayoutKey(const std::wstring& key)
{
    return key == L"letter-spacing" || key == L"leading" || key == L"font-style" || key == L"font-weight" ||
           key == L"font-id" || key == L"font-size";
}

// Writes a text's cut type, recorded in composite when there is one.
void setTextCutType(CSVGDocument* document, CSVGElement* text, const std::wstring& cutType,
                    UndoCommandComposite* composite)
{
    // The command is created while the text still holds its old cut type. With a null composite
    // the change is written but not recorded.
    if (composite)
        composite->addCommand(new UndoCommandAttr(document, text, L"ctype", cutType, false));
    text->SetAttribute(L"ctype", cutType, true);
}

// Does nothing for null or for elements that are not texts, as the cast then yields null.
void relayout(CSVGElement* element)
{
    if (auto* text = dynamic_cast<CSVGElementText*>(element)) {
        text->UpdateLayoutTransform(true);
        text->UpdateTextTransform(true);
    }
}

} // namespace

// Appends from the inside outwards and stops below the root. Two texts in one group list that
// group twice; duplicates are not removed.
void CSVGDocument::AppendWithAncestors(QList<CSVGElement*>& changed, CSVGElement* element) const
{
    for (CSVGElement* e = element; e && e != m_pSvgRoot; e = e->GetParent())
        changed.append(e);
}

// Reads the records when called, so it belongs after all changes and bound updates.
void CSVGDocument::EmitChangedRecords(const QList<CSVGElement*>& changed)
{
    QVector<ELEMENT_DATA> records;
    records.reserve(changed.size());
    for (CSVGElement* element : changed) {
        if (element)
            records.append(element->GetElementInfo());
    }
    emit sig_updateElement(records);
}

// keys and values are parallel lists: values[i] belongs to keys[i].
void CSVGDocument::UpdateTextElement(const std::vector<std::wstring>& keys, const std::vector<std::wstring>& values,
                                     bool bDefault)
{
    if (keys.size() != values.size() || !m_pSvgRoot)
        return;
    const bool canvasSize = m_listSelected.isEmpty();
    // Checks all values before the first one is written, so one bad number refuses the whole edit
    // and not just its own key.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!acceptableValue(keys[i], values[i], canvasSize)) {
            qCWarning(lcSvg) << "Attribute value refused:" << str(keys[i]) << "(" << values[i].size() << "characters)";
            return;
        }
    }

    if (canvasSize) {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != L"width" && keys[i] != L"height")
                continue;
            m_pSvgRoot->SetAttribute(keys[i], values[i], true);
            // The side that is not being set is read from the root, so viewBox has both numbers
            // after each pass. Setting width 300 and height 200 on a 100 x 100 canvas writes "0 0
            // 300 100" and then "0 0 300 200".
            const std::wstring w = keys[i] == L"width" ? values[i] : m_pSvgRoot->GetAttribute(L"width");
            const std::wstring h = keys[i] == L"height" ? values[i] : m_pSvgRoot->GetAttribute(L"height");
            m_pSvgRoot->SetAttribute(L"viewBox", L"0 0 " + w + L" " + h, true);
            // The conversion to int drops the fraction: 210.9 becomes 210.
            m_nDocWidth = int(g_svgUtil.StrToNumber(w));
            m_nDocHeight = int(g_svgUtil.StrToNumber(h));
            m_bBackgroundDirty = true;
        }
    }

    InvalidateElementLayer();
    auto* composite = new UndoCommandComposite(this);
    QList<CSVGElement*> changed;
    const auto familyKey = std::find(keys.begin(), keys.end(), std::wstring(L"font-family"));
    // A copy, because the loop itself calls ClearSelection and AddToSelection, which would change
    // the list it runs over.
    const QList<CSVGElement*> selection = m_listSelected;
    for (CSVGElement* element : selection) {
        if (!element)
            continue;
        const bool isText = element->GetType() == SVG_ELEM_TEXT;
        auto* text = isText ? dynamic_cast<CSVGElementText*>(element) : nullptr;
        // With several elements selected, a text that already has the new family is passed over
        // for all keys, not just for the family.
        if (familyKey != keys.end() && isText && selection.size() >= 2 &&
            element->GetAttribute(L"font-family") == values[size_t(familyKey - keys.begin())])
            continue;
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::wstring& key = keys[i];
            const std::wstring& value = values[i];
            // Text content goes through SetText and skips the attribute handling below. Elements
            // of other types treat the key like any other attribute.
            if (key == L"textcontent" && text) {
                if (element->IsEditing()) {
                    // Under inline editing the character selection is emptied and the element
                    // selected afresh before the text is replaced, since the old selection refers
                    // to the old characters.
                    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
                    ClearSelection();
                    AddToSelection(element, Qt::green, true);
                }
                element->SetText(value, true);
                continue;
            }
            // Created before the attribute is written, while the element still holds its old
            // value. The same order is kept throughout these methods.
            composite->addCommand(new UndoCommandAttr(this, element, key, value, bDefault));
            element->SetAttribute(key, value, true);

            if (key == L"font-size" && text) {
                // Keeps the typed size: a text scaled by its transform is scaled back.
                const qreal m22 = svgedit::unrotatedVerticalScale(text);
                if (m22 != 1.0 && std::isfinite(m22) && m22 != 0.0)
                    UpdateSize(float(1.0 / m22), float(1.0 / m22));
            }
            const short type = element->GetType();
            // These containers receive the value a second time through SetAttributeWithUndo. It is
            // handed the composite, so what it records belongs to the same step.
            if (type == SVG_ELEM_G || type == SVG_ELEM_DISTORT ||
                (type == SVG_ELEM_MERGE && element->GetMergeType() != 7))
                element->SetAttributeWithUndo(key, value, composite, true);

            // Read after the write above, so when the key is "ctype" the new value decides whether
            // the attach group follows.
            const std::wstring cutType = element->GetAttribute(L"ctype");
            if (cutType.empty() || cutType == L"_ct_jc" || cutType == L"_ct_bw") {
                CSVGElement* attach = FindAttachGroup(element);
                if (attach && attach != element) {
                    composite->addCommand(new UndoCommandAttr(this, attach, key, value, bDefault));
                    attach->SetAttribute(key, value, true);
                    for (CSVGElement* leaf : attach->GetShapeLeaves()) {
                        // The element already has the value, and leaves with "_ct_pc" and merges
                        // of type 7 keep their own. Of the other leaves, each is reported as
                        // changed, but just a fill is written to it.
                        if (leaf == element || leaf->GetAttribute(L"ctype") == L"_ct_pc" ||
                            (leaf->GetType() == SVG_ELEM_MERGE && leaf->GetMergeType() == 7))
                            continue;
                        if (key == L"fill") {
                            composite->addCommand(new UndoCommandAttr(this, leaf, L"fill", value, bDefault));
                            leaf->SetAttribute(L"fill", value, true);
                        }
                        changed.append(leaf);
                    }
                }
            }

            if (element->IsEditing() && (isEditRelayoutKey(key) || (key == L"text-curvature" && text))) {
                element->SetAttribute(L"visibility", L"hidden", true);
                if (text)
                    text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
                // Leaves this element as the only selected one. The outer loop goes on over its
                // copy of the selection.
                ClearSelection();
                AddToSelection(element, Qt::green, true);
            }
        }
        if (text) {
            // The layout must be rebuilt and the box updated before the size is read, or the test
            // below would judge the text as it was before the edit.
            relayout(text);
            UpdateElementBound(text, true);
            const QRectF bound = text->GetBoundRect();
            const float w = float(bound.width());
            const float h = float(bound.height());
            // A text without extent has no size to keep.
            if ((w < kMinTextSide || h < kMinTextSide) && w > 0 && h > 0) {
                // Scales both axes by the need of the shorter side, which keeps the proportions: a
                // 20 x 2 text is enlarged by 4.2525 / 2 to about 42.5 x 4.25.
                const float side = h <= w ? h : w;
                UpdateSize(kMinTextSide / side, kMinTextSide / side);
            }
        }
        // Ancestors are reported along with the element because their boxes can change with it.
        AppendWithAncestors(changed, element);
        changed += element->GetTextLeaves();
    }

    if (bDefault) {
        // Remembers the family as the document's own; if the key occurs twice, the later value
        // stays.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == L"font-family")
                m_strFontFamily = values[i];
        }
    }
    // Pushed once the loop is done, so the commands of all elements and keys form one entry. The
    // attributes already hold their new values by then.
    m_pUndoManager->push(composite);
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    EmitChangedRecords(changed);
    UpdateToolBarState(false);
}

// Works on the given ids, not on the selection. Unknown ids, empty ids and elements that are not
// shapes are passed over.
void CSVGDocument::updateLayerColor(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue,
                                    bool bChanged)
{
    if (!m_pSvgRoot || attrKey.empty())
        return;
    auto* composite = new UndoCommandComposite(this);
    QList<CSVGElement*> changed;
    for (const std::wstring& id : ids) {
        CSVGElement* element = id.empty() ? nullptr : m_pSvgRoot->FindById(id);
        if (!element || !element->IsShape())
            continue;
        composite->addCommand(new UndoCommandAttr(this, element, attrKey, attrValue, bChanged));
        element->SetAttribute(attrKey, attrValue, bChanged);
        // A name is no colour, so it needs no colour style; a text that is renamed has its editing
        // switched off instead.
        if (attrKey != L"name")
            ApplyLayerColorStyle(element, composite);
        else if (element->GetType() == SVG_ELEM_TEXT)
            element->SetTextEditable(false);
        AppendWithAncestors(changed, element);
    }
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    m_bForegroundDirty = true;
    RefreshElementTree(m_pSvgRoot);
    m_pUndoManager->push(composite);
    // Without bChanged, listeners get the refreshed tree but no element records.
    if (bChanged)
        EmitChangedRecords(changed);
}

void CSVGDocument::ApplyTextFont(const std::vector<std::wstring>& keys, const std::vector<std::wstring>& values,
                                 const bool& bUndo, bool bSvgFont)
{
    // A single selected text is changed directly. In every other case, be it no selection, several
    // elements or one that is not a text, the texts of the whole document are matched by their
    // "json-font-id".
    if (keys.size() != values.size() || !m_pSvgRoot)
        return;
    UndoCommandComposite* composite = bUndo ? new UndoCommandComposite(this) : nullptr;
    QList<CSVGElement*> changed;
    const auto applyAll = [&](CSVGElement* target) {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (composite)
                composite->addCommand(new UndoCommandAttr(this, target, keys[i], values[i], false));
            target->SetAttribute(keys[i], values[i], true);
        }
    };
    CSVGElement* single = m_listSelected.size() == 1 ? m_listSelected.first() : nullptr;
    auto* text = single && single->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(single) : nullptr;
    if (text) {
        // Read before the font attributes are written, as they may change the answer.
        const bool hadSvgFont = text->UsesSvgFont();
        // Saves the cut type once. Going from one outline font to a second leaves the saved value
        // alone, so the cut type from before the first one survives.
        if (bSvgFont && text->GetAttribute(L"pre-text-ctype").empty())
            text->SetAttribute(L"pre-text-ctype", text->GetAttribute(L"ctype"), true);
        // Applies on the change from an ordinary to an outline font, and just when undo is
        // recorded.
        if (bSvgFont && !hadSvgFont && composite) {
            setTextCutType(this, text, L"_ct_hb", composite);
            composite->addCommand(new UndoCommandAttr(this, text, L"stroke", L"#000000", false));
            text->SetAttribute(L"stroke", L"#000000", true);
        }
        const std::wstring saved = text->GetAttribute(L"pre-text-ctype");
        // Back to an ordinary font: the saved cut type returns and the store is emptied, so that
        // the next outline font saves a fresh value.
        if (!bSvgFont && !saved.empty()) {
            setTextCutType(this, text, saved, nullptr);
            text->SetAttribute(L"pre-text-ctype", L"", true);
        }
        // Comes after the cut type and stroke handling, so a "ctype" or "stroke" among the keys
        // overrides what was set above.
        applyAll(text);
        relayout(text);
        UpdateElementBound(text, true);
        AppendWithAncestors(changed, text);
    } else {
        const auto idKey = std::find(keys.begin(), keys.end(), std::wstring(L"json-font-id"));
        for (CSVGElement* leaf : m_pSvgRoot->GetShapeLeavesAllMerges()) {
            if (leaf->GetType() != SVG_ELEM_TEXT)
                continue;
            // Without a "json-font-id" key no text receives the values, yet every text in the
            // document is still laid out again below.
            if (idKey != keys.end() && leaf->GetAttribute(L"json-font-id") == values[size_t(idKey - keys.begin())]) {
                applyAll(leaf);
                AppendWithAncestors(changed, leaf);
            }
            relayout(leaf);
            UpdateElementBound(leaf, true);
        }
    }
    if (composite)
        m_pUndoManager->push(composite);
    UpdateElementBound(m_pSelectGroup, true);
    RefreshElementTree(m_pSvgRoot);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    EmitChangedRecords(changed);
}

// With nothing selected, values are matched to texts by font id. Otherwise each text leaf of the
// selection receives all values.
void CSVGDocument::SetTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bUndo)
{
    if (!m_pSvgRoot)
        return;
    UndoCommandComposite* composite = bUndo ? new UndoCommandComposite(this) : nullptr;
    QList<CSVGElement*> changed;
    if (m_listSelected.isEmpty()) {
        ApplyFontDataById(attributes, composite, &changed, nullptr);
    } else {
        QList<CSVGElement*> leaves;
        for (CSVGElement* selected : m_listSelected) {
            if (selected)
                leaves += selected->GetShapeLeavesAllMerges();
        }
        for (CSVGElement* leaf : leaves) {
            if (leaf->GetType() != SVG_ELEM_TEXT)
                continue;
            for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it) {
                const std::wstring key = it.key().toStdWString();
                // The values of one key are written in turn, each with its own command, so the
                // last stays: "A", "B" leaves "B". ApplyFontDataById instead picks one value by
                // position.
                for (const QString& value : it.value()) {
                    if (composite)
                        composite->addCommand(new UndoCommandAttr(this, leaf, key, value.toStdWString(), false));
                    leaf->SetAttribute(key, value.toStdWString(), true);
                }
            }
            // Runs after the attributes, so a saved cut type wins over a "ctype" that was just
            // written.
            const std::wstring saved = leaf->GetAttribute(L"pre-text-ctype");
            if (!saved.empty()) {
                setTextCutType(this, leaf, saved, nullptr);
                leaf->SetAttribute(L"pre-text-ctype", L"", true);
            }
            relayout(leaf);
            UpdateElementBound(leaf, true);
            AppendWithAncestors(changed, leaf);
        }
    }
    if (composite)
        m_pUndoManager->push(composite);
    UpdateElementBound(m_pSelectGroup, true);
    RefreshElementTree(m_pSvgRoot);
    m_adornmentCache.rebuildAll();
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    EmitChangedRecords(changed);
    UpdateToolBarState(false);
}

// Matches by font id whatever is selected. The records are collected during the walk, whereas
// SetTextAttribute collects elements and reads their records at the end.
void CSVGDocument::SetProjectTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bUndo)
{
    if (!m_pSvgRoot)
        return;
    UndoCommandComposite* composite = bUndo ? new UndoCommandComposite(this) : nullptr;
    QVector<ELEMENT_DATA> records;
    ApplyFontDataById(attributes, composite, nullptr, &records);
    UpdateElementBound(m_pSelectGroup, true);
    RefreshElementTree(m_pSvgRoot);
    m_adornmentCache.rebuildAll();
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    if (composite)
        m_pUndoManager->push(composite);
    emit sig_updateElement(records);
}

void CSVGDocument::ApplyFontDataById(const QMap<QString, QStringList>& attributes, UndoCommandComposite* composite,
                                     QList<CSVGElement*>* changed, QVector<ELEMENT_DATA>* records)
{
    // The map is a table whose columns are the font ids. With ids "7", "9" and "font-family"
    // holding "A", "B", a text with id "9" has n = 1 and gets "B". Without ids no text is touched,
    // not even laid out again.
    const QStringList ids = attributes.value(QStringLiteral("json-font-id"));
    for (CSVGElement* leaf : m_pSvgRoot->GetShapeLeavesAllMerges()) {
        if (leaf->GetType() != SVG_ELEM_TEXT || ids.isEmpty())
            continue;
        // Finds the first match, so a repeated id uses its first column.
        const int n = ids.indexOf(str(leaf->GetAttribute(L"json-font-id")));
        const bool matched = n >= 0;
        if (matched) {
            for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it) {
                // The id itself stays as it is, and a list too short to have an entry for this
                // column leaves its attribute unchanged.
                if (it.key() == QLatin1String("json-font-id") || n >= it.value().size())
                    continue;
                const std::wstring key = it.key().toStdWString();
                const std::wstring value = it.value().at(n).toStdWString();
                qCDebug(lcSvg) << "Font attribute" << it.key() << "=" << it.value().at(n);
                if (composite)
                    composite->addCommand(new UndoCommandAttr(this, leaf, key, value, false));
                leaf->SetAttribute(key, value, true);
            }
        }
        // Also done for texts without a match, as their layout may depend on font data that has
        // changed meanwhile.
        relayout(leaf);
        UpdateElementBound(leaf, true);
        if (changed && matched)
            AppendWithAncestors(*changed, leaf);
        // Unlike changed, records takes in unmatched texts too. A group holding several texts is
        // recorded once for each, with its state at that moment.
        if (records) {
            QList<CSVGElement*> chain;
            AppendWithAncestors(chain, leaf);
            for (CSVGElement* e : chain) {
                if (CSVGElementShape* shape = asShape(e))
                    records->append(shape->getElementInfo());
            }
        }
    }
}
