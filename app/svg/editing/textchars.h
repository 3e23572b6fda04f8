#pragma once

#include "svgelementtext.h"
#include "svglimits.h"
#include <QList>
#include <QMap>
#include <QString>
#include <algorithm>
#include <string>

// Character selection helpers for the text under inline edit, shared by
// typing, the clipboard and Delete.
namespace svgedit {

// The most characters one edited text holds; input beyond it is refused.
constexpr size_t kMaxTextLength = kMaxSvgTypedTextLength;

inline CSVGElementText* asText(CSVGElement* element)
{
    return element && element->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(element) : nullptr;
}

// The text under inline edit when it is the element given, else null.
inline CSVGElementText* asEditedText(CSVGElement* element)
{
    return element && element->IsEditing() ? asText(element) : nullptr;
}

inline bool isBlank(const std::wstring& text)
{
    return QString::fromStdWString(text).trimmed().isEmpty();
}

// The selected characters in string order; positions without a character
// are skipped.
inline std::wstring selectedChars(const CSVGElementText* text)
{
    QList<int> range = text->GetSelectedCharRange();
    std::sort(range.begin(), range.end());
    const QMap<int, QString> chars = text->CollectCharData();
    std::wstring result;
    for (int position : qAsConst(range)) {
        const auto it = chars.constFind(position);
        if (it != chars.constEnd())
            result += it->toStdWString();
    }
    return result;
}

// Removes the selected characters (positions from 1) from content; the
// caret goes where the first of them was. False without a selection.
inline bool removeSelectedChars(const CSVGElementText* text, std::wstring& content, int& caret)
{
    QList<int> range = text->GetSelectedCharRange();
    // Position 0 is the caret box before the first character, not a
    // character: counting it would remove one character too many.
    range.erase(std::remove_if(range.begin(), range.end(),
                               [&content](int position) { return position < 1 || size_t(position) > content.size(); }),
                range.end());
    if (range.isEmpty())
        return false;
    std::sort(range.begin(), range.end());
    const int first = range.first();
    const size_t start = size_t(std::max(first - 1, 0));
    if (start < content.size())
        content.erase(start, std::min(size_t(range.size()), content.size() - start));
    caret = first == 0 ? 0 : first - 1;
    caret = std::min(caret, int(content.size()));
    return true;
}

} // namespace svgedit
