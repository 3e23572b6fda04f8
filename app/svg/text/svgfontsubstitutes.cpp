#include "svgfontsubstitutes.h"

#include <QFont>
#include <QStringList>
#include <mutex>

void InstallSvgFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Song (serif) faces first, then sans faces; DejaVu covers Latin
        // and symbols should a CJK family be missing.
        const QStringList serif{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                                QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans")};
        const QStringList sans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
        // Family names are matched without regard to case ("SIMSUN" too).
        QFont::insertSubstitutions(QStringLiteral("SimSun"), serif);
        QFont::insertSubstitutions(QStringLiteral("宋体"), serif);
        QFont::insertSubstitutions(QStringLiteral("Source Han Sans"), sans);
        QFont::insertSubstitutions(QStringLiteral("思源黑体"), sans);
    });
}
