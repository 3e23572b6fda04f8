// Text layout speed: a 1,000-character text laid out in a system font and
// in an SVG font, and the whole text element relayout with its outline.

#include "common.h"
#include "svgdocument.h"
#include "svgelementtext.h"
#include "svgelementtextcontent.h"
#include <QGuiApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// Letters and spaces, a line feed after every 50 characters.
std::wstring thousandCharacters()
{
    const std::wstring words = L"the quick brown fox jumps over a lazy dog ";
    std::wstring text;
    while (text.size() < 1000) {
        // From the second line on, the count includes the line feed itself. The first one goes in
        // at index 50; at size 100 the distance is 100 - 50 = 50, so the next lands at index 100,
        // and so on up to 950.
        const size_t lineLength = text.size() - (text.rfind(L'\n') == std::wstring::npos ? 0 : text.rfind(L'\n'));
        // The index follows the whole text, so a line feed takes a letter's place instead of
        // shifting the rest: at size 50 it replaces words[50 % 42], the k of "quick".
        text += lineLength >= 50 ? L'\n' : words[text.size() % words.size()];
    }
    return text;
}

// An SVG font with a box-and-bar glyph for every lower-case letter.
void installBenchFont()
{
    QString glyphs;
    for (char c = 'a'; c <= 'z'; ++c) {
        // Widths grow from 300 for a to 550 for z, and the advance adds 60, so no two letters
        // share an outline or an advance.
        const int w = 300 + (c - 'a') * 10;
        glyphs += QStringLiteral("<glyph unicode=\"%1\" horiz-adv-x=\"%2\" "
                                 "d=\"M40 0 L%3 0 L%3 500 L40 500 Z M100 600 C150 700 200 700 250 600 Z\"/>")
                      .arg(QChar(c))
                      .arg(w + 60)
                      .arg(w);
    }
    const QString font = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font horiz-adv-x=\"400\">"
                                        "<font-face font-family=\"Bench\" units-per-em=\"1000\" ascent=\"800\" "
                                        "descent=\"200\"/><missing-glyph horiz-adv-x=\"300\"/>"
                                        "<glyph unicode=\" \" horiz-adv-x=\"250\"/>%1</font></defs></svg>")
                             .arg(glyphs);
    // The id given here must match the one BM_LayoutSvgFont and BM_TextOutlineSvgFont pass as
    // json-font-id.
    Common::Instance(nullptr)->loadSVGFontFamily(QStringLiteral("bench"), font.toUtf8());
}

// An empty fontId leaves json-font-id unset, which is the system font case; the other attributes
// are the same in both cases.
void layoutContent(benchmark::State& state, const std::wstring& fontId)
{
    CSVGDocument doc;
    // The element is not appended to the document here, so this pointer deletes it, and does so
    // before doc because locals are destroyed in reverse order.
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"textcontent"));
    // The cast is unchecked and relies on the tag name above creating this very type.
    auto* content = static_cast<CSVGElementTextContent*>(element.get());
    content->SetAttribute(L"font-family", L"SimSun", false);
    content->SetAttribute(L"font-size", L"24", false);
    if (!fontId.empty())
        content->SetAttribute(L"json-font-id", fontId, false);
    // Set before the loop, so building the text and storing it stay out of the measured time.
    content->SetText(thousandCharacters(), false);
    for (auto _ : state) {
        content->LayoutGlyphs(0, 0);
        benchmark::DoNotOptimize(content->GetGlyphPathMap().size());
    }
    state.counters["glyphs"] = double(content->GetGlyphPathMap().size());
}

void BM_LayoutSystemFont(benchmark::State& state)
{
    layoutContent(state, std::wstring());
}

void BM_LayoutSvgFont(benchmark::State& state)
{
    layoutContent(state, L"bench");
}

// Layout plus the outline: united glyphs for a system font, appended ones
// for an SVG font.
void relayoutText(benchmark::State& state, const std::wstring& fontId)
{
    CSVGDocument doc;
    std::unique_ptr<CSVGElement> element(doc.CreateElement(L"text"));
    auto* text = static_cast<CSVGElementText*>(element.get());
    text->SetAttribute(L"id", L"bench_text", false);
    text->SetAttribute(L"font-family", L"SimSun", false);
    text->SetAttribute(L"font-size", L"24", false);
    if (!fontId.empty())
        text->SetAttribute(L"json-font-id", fontId, false);
    text->SetText(thousandCharacters(), false);
    for (auto _ : state) {
        text->UpdateLayoutTransform(false);
        // Reading the outline inside the loop counts whatever work that call does as part of the
        // relayout.
        benchmark::DoNotOptimize(text->OutlinePath().elementCount());
    }
}

void BM_TextOutlineSystemFont(benchmark::State& state)
{
    relayoutText(state, std::wstring());
}

void BM_TextOutlineSvgFont(benchmark::State& state)
{
    relayoutText(state, L"bench");
}

} // namespace

BENCHMARK(BM_LayoutSystemFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutSvgFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextOutlineSystemFont)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextOutlineSvgFont)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no window is shown.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // by now.
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Must come before the benchmarks run, as they only refer to the font by its id.
    installBenchFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
