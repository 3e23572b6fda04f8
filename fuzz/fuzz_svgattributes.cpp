// The SVG attribute readers that take text from files and pasted designs:
// the "style" text, CSS rules of a style sheet (with classes applied to an
// element), "points", "stroke-dasharray", "viewBox" and "transform". The
// first byte picks the reader; the rest is the attribute text (bytes as wide
// characters, pairs above 0xF0 as characters beyond Latin-1). Any crash,
// hang or sanitizer report is a finding; so is a non-finite number where a
// reader hands out geometry.
#include "cssrule.h"
#include "fuzzapp.h"
#include "svgdocument.h"
#include "svgelementpolyline.h"
#include "svgelementstyle.h"
#include "svgelementstyleable.h"
#include "svgelementsvg.h"
#include "svgmatrix.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

using FuzzApp::check;
using FuzzApp::checkPath;

namespace {

// One NaN or infinity among the six entries is enough to fail the matrix.
bool finite(const CSVGMatrix& m)
{
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d)
        && std::isfinite(m.e) && std::isfinite(m.f);
}

// The returned pointer owns the element and frees it when the reader ends. Callers downcast with
// static_cast, which checks nothing, so the tag must be one for which CreateElement() makes the
// class they cast to.
std::unique_ptr<CSVGElement> make(CSVGDocument& doc, const wchar_t* tag)
{
    return std::unique_ptr<CSVGElement>(doc.CreateElement(tag));
}

// Takes the text through two routes: parsed, rebuilt and parsed again as a list, then set as the
// attribute of a rect whose brush and pen are read from it.
void readStyle(CSVGDocument& doc, const std::wstring& text)
{
    CSVGAttributeList map;
    CSVGElementStyleable::ParseStyleText(map, text);
    const std::wstring rebuilt = CSVGElementStyleable::BuildStyleText(map);
    CSVGAttributeList again;
    CSVGElementStyleable::ParseStyleText(again, rebuilt);

    auto rect = make(doc, L"rect");
    rect->SetAttribute(L"width", L"10", false);
    rect->SetAttribute(L"height", L"10", false);
    rect->SetAttribute(L"style", text, false);
    auto* styled = static_cast<CSVGElementStyleable*>(rect.get());
    styled->GetFillBrush();
    styled->GetStrokePen();
    styled->FlattenStyleRecursive();
}

void readCss(CSVGDocument& doc, const std::wstring& text)
{
    auto sheet = make(doc, L"style");
    auto* style = static_cast<CSVGElementStyle*>(sheet.get());
    style->ParseCssText(text);
    for (const std::wstring& name : style->GetClassNames()) {
        // Every name the sheet lists must lead to a rule; the check stands before the pointer is
        // used.
        CssRule* rule = style->FindRule(name);
        check(rule != nullptr);
        rule->GetUrlReferences();
        auto rect = make(doc, L"rect");
        rect->SetAttribute(L"class", name, false);
        static_cast<CSVGElementStyleable*>(rect.get())->GetStrokePen();
    }
    // The same text goes in as bare declarations, so the declaration parser is exercised even when
    // the sheet yields no class name.
    CssRule rule;
    rule.ParseDeclarations(text.c_str());
    rule.GetUrlReferences();
}

// Parses the text directly and then through a polygon, since points that are finite on their own
// must also give a finite outline.
void readPoints(CSVGDocument& doc, const std::wstring& text)
{
    for (const CSVGPoint& point : CSVGElementPolyline::ParsePoints(text))
        check(std::isfinite(point.x) && std::isfinite(point.y));
    auto polygon = make(doc, L"polygon");
    polygon->SetAttribute(L"points", text, false);
    auto* shape = static_cast<CSVGElementShape*>(polygon.get());
    shape->BuildPath();
    checkPath(shape->OutlinePath());
}

void readDashArray(const std::wstring& text, uint8_t widthByte)
{
    // pen widths from hair-thin to wide
    const float widths[] = {0.0f, 0.005f, 0.0101f, 0.5f, 1.0f, 3.0f, 1e6f, 3.4e38f};
    // The divisor 8 must match the length of the table. Qt measures dashes in pen widths, so zero
    // and a width near the largest float are where a computed dash could stop being finite.
    QVector<qreal> dashes;
    CSVGElementStyleable::ParseDashArray(text, widths[widthByte % 8], dashes);
    for (qreal dash : dashes)
        check(std::isfinite(dash));
}

void readViewBox(CSVGDocument& doc, const std::wstring& text)
{
    auto root = make(doc, L"svg");
    auto* svg = static_cast<CSVGElementSVG*>(root.get());
    // The result must be true for any text, malformed included, so it cannot be read as the value
    // being valid. The box is checked separately for that reason.
    check(svg->ParseRootAttribute(L"viewBox", text));
    const CSVGRect box = svg->GetViewBox();
    check(std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.width) && std::isfinite(box.height));
}

// The order matters: the CTM is checked as parsed, with no parent matrix, before
// NormalizeAttributes() can change the element. The remaining transform and the outline are
// checked after it. The width and height give the rect an outline to build.
void readTransform(CSVGDocument& doc, const std::wstring& text)
{
    auto rect = make(doc, L"rect");
    rect->SetAttribute(L"width", L"10", false);
    rect->SetAttribute(L"height", L"10", false);
    rect->SetAttribute(L"transform", text, false);
    rect->UpdateCTM(nullptr);
    check(finite(rect->GetCTM()));
    rect->NormalizeAttributes();
    check(finite(rect->GetTransformMatrix()));
    auto* shape = static_cast<CSVGElementShape*>(rect.get());
    shape->BuildPath();
    checkPath(shape->OutlinePath());
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The upper bound keeps each run short and includes the selector byte.
    if (size < 1 || size > 16 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    // The document is shared by all inputs and never deleted, while the elements made from it last
    // for one reader call.
    static CSVGDocument* doc = new CSVGDocument;
    const std::wstring text = FuzzApp::wideText(data + 1, size - 1);
    switch (data[0] % 6) {
    case 0: readStyle(*doc, text); break;
    case 1: readCss(*doc, text); break;
    case 2: readPoints(*doc, text); break;
    // The quotient varies while the remainder keeps this reader chosen: a first byte of 33 gives
    // remainder 3 and quotient 5, the pen width 3.0.
    case 3: readDashArray(text, data[0] / 6); break;
    case 4: readViewBox(*doc, text); break;
    default: readTransform(*doc, text); break;
    }
    return 0;
}
