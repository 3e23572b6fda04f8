#pragma once

#include <QString>
#include <cstddef>
#include <map>
#include <string>

class CSVGDocument;
class CSVGElement;

// How a parse of SVG text ended.
enum class SvgParseStatus {
    Ok,              // everything read (bad markup is read by the fixed rules)
    TooDeep,         // elements nested deeper than kMaxSvgNesting
    TooManyElements, // more than kMaxSvgElements elements
    TooLarge,        // more than kMaxSvgTextLength characters
    TooManyStops,    // more than kMaxSvgGradientStops gradient stops
    TooManySegments, // more than kMaxSvgPathSegments path and points segments
    TextTooLong,     // a text element of more than kMaxSvgTypedTextLength characters
    TooManyLines,    // a text element of more than kMaxSvgTextLines tspan elements
};

// The SVG reader of the document and of its parse worker: one pass from
// left to right over wide text (or an ASCII text's bytes), building
// elements through the document's factory under a root while it goes. It
// accepts any text and reads bad markup by fixed rules (end tags close the
// innermost open element whatever their name, a cut-off token ends the
// parse and keeps what was made).
//
// Every start tag, comment, processing instruction, declaration and CDATA
// section becomes an element: comments, instructions and declarations keep
// their raw text, delimiters included (the XML declaration becomes a
// comment element). Attribute values and text runs are stored decoded: the
// five predefined entities and numeric character references are replaced;
// other references stay as written. Text runs are not trimmed, but blanks
// before a token are skipped except inside an open text element whose
// "xml:space" is "preserve" (the outermost one). An element keeps one text:
// a run that follows a child element of its parent is dropped.
//
// Not built, and logged once per kind and parse: script, filter, mask,
// foreignObject and the animation elements (with everything inside them),
// and event attributes ("on..."). Elements are appended without registering
// ids and without notifying the document. Nothing calls processEvents: the
// caller's thread is busy until the parse ends.
//
// A text longer than kMaxSvgTextLength characters, or past one of the
// bounds of svglimits.h on elements, gradient stops, path segments or the
// characters of one text element (its tspan lines together), is refused
// before anything is built: a quick look ahead of the pass counts them. One
// nested deeper than kMaxSvgNesting is refused by the pass: whatever it had
// appended to the root is deleted again.
class SvgTokenizer
{
public:
    explicit SvgTokenizer(CSVGDocument* document);

    // Reads text[0, length), ending early at a 0 unit, into root.
    SvgParseStatus Parse(const wchar_t* text, size_t length, CSVGElement* root);
    // The same of bytes, each the character of its value: an ASCII text's
    // own bytes read without a wide copy (the same elements, statuses and
    // bounds as Parse of the bytes widened one by one).
    SvgParseStatus ParseAscii(const char* text, size_t length, CSVGElement* root);

    // Text the program wrote itself from a design it holds: read whatever
    // its length and counts (only the nesting bound stays). Off by default.
    void SetOwnText(bool own) { m_ownText = own; }

    // Counts of what the last Parse left out, by kind ("script", "filter",
    // ..., "event attribute", "attribute name").
    const std::map<std::wstring, int>& Skipped() const { return m_skipped; }

    // The text with "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#N;" and
    // "&#xH;" replaced (character references only for code points 1 to
    // 0x10FFFF outside the surrogates); everything else as written.
    static std::wstring DecodeEntities(const wchar_t* begin, const wchar_t* end);

    // What a text asks to be built, counted in one quick look that reads
    // the tokens as the pass does (up to a 0 unit) but builds nothing. Each
    // count is at least what the pass makes of the text: elements of the
    // left-out kinds count too.
    struct Census
    {
        size_t elements = 0;    // start tags, comments, instructions, declarations, CDATA sections
        size_t stops = 0;       // "stop" start tags
        size_t segments = 0;    // of every "d" (numbers shared out by each command's, an arc four) and "points" (pairs)
        size_t longestText = 0; // characters, decoded, of the longest outermost text element, its lines together
        size_t mostLines = 0;   // tspan start tags inside one outermost text element, at most

        // Ok, or the status of the first bound passed: the text, its lines,
        // stops, segments, elements.
        SvgParseStatus Verdict() const;
    };
    static Census TakeCensus(const wchar_t* text, size_t length);
    // The same of bytes, each the character of its value.
    static Census TakeAsciiCensus(const char* text, size_t length);

    // Why a text was refused, with the bound it passed (for the log); empty
    // for Ok.
    static QString RefusalReason(SvgParseStatus status);

private:
    // Parse of wide characters or of bytes.
    template <typename Char>
    SvgParseStatus ParseUnits(const Char* text, size_t length, CSVGElement* root);
    void Skip(const std::wstring& kind) { ++m_skipped[kind]; }
    void LogSkipped() const;

    CSVGDocument* m_document;
    bool m_ownText = false;
    std::map<std::wstring, int> m_skipped;
};
