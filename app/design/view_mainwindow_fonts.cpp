// The design window's font slots: a font that has just been registered put
// on the text selection, or on a new text.
#include "view_mainwindow.h"

#include "common.h"
#include "editorview.h"
#include "logcategories.h"

#include <QDebug>

namespace {

// The horizontal text tool of the document.
constexpr int kHorizontalTextTool = 12;

}

// Each call adds one font to the pending lists, lowers the count of fonts still loading and then
// hands all pending entries to the editor in one go.
void View_MainWindow::slot_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                                    QString fontStyle, bool bChanged)
{
    // The five lists grow in step, so one index describes one font in all of them. An empty family
    // list or style is replaced before it is stored, which keeps a usable entry at that index.
    m_fontIdList << QString::number(fontId);
    m_jsonFontIdList << jsonFontId;
    m_fontNameList << fontName;
    if (families.isEmpty())
        families << QString();
    m_fontFamilyList << families;
    if (fontStyle.isEmpty())
        fontStyle = QStringLiteral("Regular");
    m_fontStyleList << fontStyle;

    --m_loadFontCount;
    qCDebug(lcDesign) << "slot_fontData" << m_loadFontCount << fontId << jsonFontId << fontName << families
             << fontStyle << bChanged;
    // The test is below 1 and not equal to 0 because a style change comes here without raising the
    // count: 0 then becomes -1 and the loading display still goes.
    if (m_loadFontCount < 1)
        emit sig_hideLoading();

    // Every pending entry goes with this one.
    if (m_pEditorView)
        m_pEditorView->SetTextAttribute(pendingFontAttributes(), bChanged);
    // Cleared even without an editor view, so these entries do not reach the next font's call.
    clearPendingFontAttributes();
}

// The shared half of both SVG slots. The count drops before any check, so a font that is turned
// down still counts as finished. On false, keys and values are left untouched.
bool View_MainWindow::takeSvgFont(int fontId, const QString& jsonFontId, const QString& fontName,
                                  const QString& fontStyle, std::vector<std::wstring>& keys,
                                  std::vector<std::wstring>& values)
{
    --m_loadFontCount;
    qCDebug(lcDesign) << "slot_SVGFontData" << fontId << jsonFontId << m_loadFontCount;
    if (m_loadFontCount < 1)
        emit sig_hideLoading();

    const SVG_FONT_TABLE svgFonts = Common::Instance()->getSVGFontFamilyData();
    qCDebug(lcDesign) << "svg fonts:" << svgFonts.keys();
    if (!svgFonts.contains(jsonFontId) || !m_pEditorView)
        return false;
    // The font-face element stored last names the family.
    const QString family = svgFonts.value(jsonFontId).value(QStringLiteral("font-face")).value(
        QStringLiteral("font-family"));

    // Keys and values pair up by position, so a new attribute must go in at the same place in
    // both.
    keys = {L"font-family", L"font-name", L"font-id", L"json-font-id", L"font-style"};
    values = {family.toStdWString(), fontName.toStdWString(), QString::number(fontId).toStdWString(),
              jsonFontId.toStdWString(), fontStyle.toStdWString()};
    return true;
}

void View_MainWindow::slot_SVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes,
                                       QString fontStyle, bool bChanged)
{
    Q_UNUSED(bytes)
    std::vector<std::wstring> keys;
    std::vector<std::wstring> values;
    // True also means that m_pEditorView is set, so it is used without another test.
    if (takeSvgFont(fontId, jsonFontId, fontName, fontStyle, keys, values))
        m_pEditorView->ApplyTextFont(keys, values, bChanged, true);
}

void View_MainWindow::slot_SVGFontDataByAddText(int fontId, QString jsonFontId, QString fontName,
                                                const QByteArray& bytes, QString fontStyle, bool bChanged)
{
    // The bytes are not needed: the family comes from the table held by Common, which must list
    // jsonFontId before this slot runs.
    Q_UNUSED(bytes)
    Q_UNUSED(bChanged)
    std::vector<std::wstring> keys;
    std::vector<std::wstring> values;
    if (takeSvgFont(fontId, jsonFontId, fontName, fontStyle, keys, values))
        m_pEditorView->SetDrawTool(kHorizontalTextTool, keys, values, true, true);
}
