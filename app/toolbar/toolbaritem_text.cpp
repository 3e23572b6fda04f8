// The text item from the selection's text attributes: spacing, size, anchor,
// font and the styles its font has on disk, and the curve button.
#include "toolbaritem.h"

#include "common.h"
#include "klfontcache.h"
#include "klpath.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "logcategories.h"
#include "svgutil.h"
#include "toolbarentries.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <cmath>

namespace {

// Pseudo-attributes the document adds to the text attributes.
const int kVerticalScale = -100;
// An absent value counts as "1"; only "0" hides the curve button.
const int kSingleLine = -101;
// An absent value follows the visible argument of updateTextOptions(); when present, only "0"
// disables the curve button.
const int kCurveEnabled = -102;
// The value "1" turns off line spacing and the alignment buttons; an absent value counts as not
// curved.
const int kCurved = -103;

// A fontList.ini is a few hundred bytes; anything this large is not one.
const qint64 kMaxFontListBytes = 256 * 1024;

// Each row pairs the style name that a menu entry carries in its "style" property with the key in
// fontList.ini. An entry whose style has no row here finds no path and is hidden once the font's
// folder is found.
const char* const kStyleKeys[][2] = {
    {"Regular", "fontRegular"},         {"Medium", "fontMedium"},
    {"Bold", "fontBold"},               {"Black", "fontBlack"},
    {"Italic", "fontItalic"},           {"MediumItalic", "fontMediumItalic"},
    {"BoldItalic", "fontBoldItalic"},   {"BlackItalic", "fontBlackItalic"},
};

// An attribute that is not in the map comes back as an empty string, which the callers treat as
// unset.
QString attribute(const QMap<int, QString>& attrs, const wchar_t* name)
{
    return attrs.value(g_svgUtil.GetAttributeId(name));
}

// QString's number conversion accepts texts such as "inf" and "nan", and these must not reach a
// field.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// A spacing text as the field shows it: "-" (mixed) and empty read as 0.
double spacingValue(const QString& text)
{
    if (text == QLatin1String("-") || text.isEmpty())
        return 0.0;
    return finiteOrZero(text.toDouble());
}

double fontSizeValue(const QString& size, const QString& scaleText)
{
    // A mixed or missing size, or a mixed scale, reads as 0. A missing or unreadable scale also
    // ends as 0, because toFloat() returns 0 and the size is multiplied by it.
    if (size == QLatin1String("-") || size.isEmpty() || scaleText == QLatin1String("-"))
        return 0.0;
    const float scale = scaleText.toFloat();
    QString number = size;
    double value = 0.0;
    // The unit counts only with at least one character before it. "12pt" is multiplied by the
    // point factor, whereas "12px" and a bare "12" are taken as they are: with a scale of 1.5 they
    // give 18.
    if (number.indexOf(QLatin1String("pt"), 0, Qt::CaseInsensitive) >= 1) {
        number.remove(QLatin1String("pt"), Qt::CaseInsensitive);
        value = g_svgUtil.StrToNumber(number.toStdWString()) * g_svgUtil.PointSizeFactor();
    } else {
        number.remove(QLatin1String("px"), Qt::CaseInsensitive);
        value = g_svgUtil.StrToNumber(number.toStdWString());
    }
    return finiteOrZero(value * finiteOrZero(scale));
}

// Style name -> file of the font's fontList.ini; empty when the file is
// missing, too large or lacks the key.
QHash<QString, QString> readFontList(const QString& folder)
{
    QHash<QString, QString> table;
    const QString path = folder + QDir::separator() + QStringLiteral("fontList.ini");
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFontListBytes) {
        // A missing file is passed over silently; the warning is kept for something that exists
        // but is refused.
        if (info.exists())
            qCWarning(lcToolBar) << "fontList.ini refused, size" << info.size();
        return table;
    }
    QSettings ini(path, QSettings::IniFormat);
    for (const auto& style : kStyleKeys)
        table.insert(QLatin1String(style[0]), ini.value(QLatin1String(style[1])).toString());
    return table;
}

}

QString ToolBarItem::fontFolderRoot()
{
    return Kalvo::KLPath::getAppDataPath() + QDir::separator() + QStringLiteral("font") + QDir::separator() +
           QStringLiteral("downloadFonts");
}

// Fills the text item from one set of attributes, where "-" stands for mixed values. Values are
// shown even when visible is false; that flag closes the style menu and disables line spacing,
// alignment and, by default, the curve button.
void ToolBarItem::updateTextOptions(QMap<int, QString> attrs, bool visible)
{
    if (!visible && m_pFontStyleMenu && m_pFontStyleMenu->isVisible())
        m_pFontStyleMenu->hide();
    if (m_pKerningBtn)
        m_pKerningBtn->setValue(spacingValue(attribute(attrs, L"letter-spacing")));
    if (m_pLineSpaceBtn)
        m_pLineSpaceBtn->setValue(spacingValue(attribute(attrs, L"leading")));
    if (m_pFontSizeBtn)
        m_pFontSizeBtn->setValue(fontSizeValue(attribute(attrs, L"font-size"), attrs.value(kVerticalScale)));

    const bool curved = attrs.value(kCurved, QStringLiteral("0")) == QLatin1String("1");
    const bool editable = visible && !curved;
    if (m_pLineSpaceBtn)
        m_pLineSpaceBtn->setEnabled(editable);
    const QString anchor = attribute(attrs, L"text-anchor");
    // The button whose "value" property equals the anchor text is checked and the others are
    // unchecked.
    for (KLPushButton* button : m_alignBtnList)
        button->setChecked(button->property("value").toString() == anchor);
    for (KLPushButton* button : m_alignBtnList)
        button->setEnabled(editable);

    QString fontName = attribute(attrs, L"font-name");
    // A missing name is treated like a mixed one, so the style part below needs a single test for
    // both.
    if (fontName.isEmpty())
        fontName = QStringLiteral("-");
    const QString fontId = attribute(attrs, L"json-font-id");
    if (m_pFontBtn) {
        // The default font's stored name is the maker's Chinese one: shown
        // as a word of the interface language.
        const QString shown = fontId == QLatin1String("-1") ? tr("cut_DefaultFontName") : fontName;
        m_pFontBtn->setText(shown);
        m_pFontBtn->setToolTipInfo(shown, QString(), QString());
        // The properties keep the stored id and name, not the translated word that may be shown as
        // the text.
        m_pFontBtn->setProperty("font_id", fontId);
        m_pFontBtn->setProperty("font_name", fontName);
    }
    Common::Instance()->setDefaultFont(fontName);

    const QString style = attribute(attrs, L"font-style");
    if (m_pFontStyleBtn) {
        if (fontName == QLatin1String("-")) {
            const bool mixed = style == QLatin1String("-") || style.isEmpty();
            m_pFontStyleBtn->setText(mixed ? QStringLiteral("-") : style);
        } else {
            // The raw style is set first; offerFontStyles() may then replace it with the menu's
            // spelling, for example "bold" with "Bold".
            m_pFontStyleBtn->setText(style);
            if (m_pFontStyleMenu)
                offerFontStyles(fontName, fontId, style);
        }
    }

    if (m_pCurveBtn) {
        const bool shown = attrs.value(kSingleLine, QStringLiteral("1")) != QLatin1String("0");
        const bool enabled =
            attrs.value(kCurveEnabled, visible ? QStringLiteral("1") : QStringLiteral("0")) != QLatin1String("0");
        m_pCurveBtn->setVisible(shown);
        m_pCurveBtn->setEnabled(enabled);
        m_pCurveBtn->setTextCurvature(attribute(attrs, L"text-curvature").toInt());
        // The popup must not stay open once its button is hidden or disabled.
        if ((!shown || !enabled) && m_pCurvePopup && m_pCurvePopup->isVisible())
            m_pCurvePopup->hide();
    }
    adjustItemWidth();
    // Copied late because the style button's text has been set above.
    if (m_pLineSpaceBtn && m_pFontStyleBtn)
        m_pLineSpaceBtn->setFixedWidth(m_pFontStyleBtn->width());
}

// Shows the menu entries for which the font has a file and marks the current style. The caller has
// already tested m_pFontStyleBtn and m_pFontStyleMenu, which are used here unchecked.
void ToolBarItem::offerFontStyles(const QString& fontName, const QString& fontId, const QString& style)
{
    const QList<KLPushButton*> entries = menuEntries(m_pFontStyleMenu);
    bool found = false;
    // The cache keeps a font under its name, or under a name made from its
    // id when the name is not one plain folder name; links are not followed.
    const QString wanted = KLFontCache::folderName(fontName, fontId);
    const QDir root(fontFolderRoot());
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& folder : folders) {
        // The wanted name is compared with the real subfolders instead of being joined to the
        // root, so a name that is not a direct subfolder matches nothing.
        if (folder != wanted)
            continue;
        found = true;
        const QHash<QString, QString> table = readFontList(root.filePath(folder));
        for (KLPushButton* entry : entries) {
            const QString name = entry->property("style").toString();
            const QString path = table.value(name);
            if (path.isEmpty()) {
                entry->setVisible(false);
            } else {
                entry->setVisible(true);
                entry->setProperty("stylePath", path);
                // Case is ignored here, while the table lookup above needs the exact style name.
                const bool current = style.compare(name, Qt::CaseInsensitive) == 0;
                if (current) {
                    m_pFontStyleBtn->setProperty("style", name);
                    m_pFontStyleBtn->setText(name);
                }
                entry->setChecked(current);
            }
            entry->update();
        }
    }
    // Without a folder for the font only the Regular entry is offered.
    if (!found) {
        for (KLPushButton* entry : entries)
            entry->setVisible(entry->property("style").toString() == QLatin1String("Regular"));
    }
}
