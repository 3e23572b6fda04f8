// Attribute edits of the design window: style and text attributes of the
// selection by name and value, each handed to the view as one undo step.
#include "view_mainwindow.h"

#include "canvastoolbar.h"

#include "editorview.h"
#include "svgutil.h"

#include <QAbstractButton>
#include <QVariant>
#include <array>

namespace {

// Dash and gap lengths alternate, in canvas units.
constexpr std::array<const wchar_t*, 15> kDashPresets = {
    L"",
    L"18 8 10 10",
    L"4 4",
    L"12 5 5 5 8 8",
    L"12 5 5 5 5 5 8 8",
    L"18 28",
    L"18 10 10 10",
    L"18 6 14 14",
    L"12 12 8 8",
    L"14 8 14 8",
    L"10 12",
    L"10 8",
    L"4 2",
    L"2 3",
    L"1 2",
};

// Opacity and colour of a stroke or fill; a fully transparent colour sets the
// opacity alone and leaves the colour as it was.
void colourEdit(const QColor& clr, const wchar_t* opacityName, const wchar_t* colourName,
                std::vector<std::wstring>& names, std::vector<std::wstring>& values)
{
    if (clr.alpha() != 0) {
        names = {opacityName, colourName};
        values = {L"1", g_svgUtil.ColorToText(clr)};
    } else {
        names = {opacityName};
        values = {L"0"};
    }
}

} // namespace

std::wstring View_MainWindow::strokeDashPreset(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(kDashPresets.size()))
        return std::wstring();
    return kDashPresets[size_t(nIndex)];
}

void View_MainWindow::applyAttributes(const std::vector<std::wstring>& names, const std::vector<std::wstring>& values)
{
    if (m_pEditorView)
        m_pEditorView->UpdateTextElement(names, values, true);
}

void View_MainWindow::onToolbarAttrChange(QString key, QString value)
{
    applyAttributes({key.toStdWString()}, {value.toStdWString()});
}

void View_MainWindow::onToolbarAttributesChanged(std::vector<std::wstring> vcAttrName,
                                                 std::vector<std::wstring> vcAttrValue)
{
    applyAttributes(vcAttrName, vcAttrValue);
}

void View_MainWindow::slot_textToolbarChange(QMap<int, QString> attrs, bool visible)
{
    if (auto* toolBar = qobject_cast<CanvasToolBar*>(m_pToolBar.data()))
        toolBar->textToolbarChange(attrs, visible);
    // The font panel's current font follows the text selection.
    if (visible)
        setFontPanelFontId(attrs);
}

void View_MainWindow::OnStrokeWidth(int nIndex)
{
    applyAttributes({L"stroke-width"}, {g_svgUtil.IntToStr(nIndex)});
}

void View_MainWindow::OnStrokeDashType(int nIndex)
{
    applyAttributes({L"stroke-dasharray"}, {strokeDashPreset(nIndex)});
}

void View_MainWindow::OnStrokeColor(QColor clr)
{
    std::vector<std::wstring> names;
    std::vector<std::wstring> values;
    colourEdit(clr, L"stroke-opacity", L"stroke", names, values);
    applyAttributes(names, values);
}

void View_MainWindow::OnFillColor(QColor clr)
{
    std::vector<std::wstring> names;
    std::vector<std::wstring> values;
    colourEdit(clr, L"fill-opacity", L"fill", names, values);
    applyAttributes(names, values);
}

void View_MainWindow::OnFillUrl(std::wstring str)
{
    if (m_pEditorView)
        m_pEditorView->ApplyFillUrl(str);
}

void View_MainWindow::slot_letterSpacingChange(QString text)
{
    applyAttributes({L"letter-spacing"}, {text.toStdWString()});
}

void View_MainWindow::slot_leadingChange(QString text)
{
    applyAttributes({L"leading"}, {text.toStdWString()});
}

void View_MainWindow::slot_text_align(QAbstractButton* button)
{
    // A button without a key names no attribute.
    const QString key = button ? button->property("key").toString() : QString();
    if (key.isEmpty())
        return;
    applyAttributes({key.toStdWString()}, {button->property("value").toString().toStdWString()});
}
