// Knife codes the machines report for the tool they carry: the tool holder a
// T6 takes and whether the code is the tool the material expects.
#include "makepagewindow.h"

#include "logcategories.h"

#include <QHash>

int MakePageWindow::getToolHeadByKnifeCode(const QString& code)
{
    static const QHash<QString, int> heads{
        {QStringLiteral("FP1"), 0}, {QStringLiteral("DP1"), 0}, {QStringLiteral("E1"), 0},
        {QStringLiteral("D1"), 0},  {QStringLiteral("R1"), 1},  {QStringLiteral("W1"), 1},
        {QStringLiteral("P1"), 1},  {QStringLiteral("S1"), 1},  {QStringLiteral("S2"), 1},
        {QStringLiteral("KB1"), 2},
    };
    return heads.value(code, 0);
}

bool MakePageWindow::toolTypeIsCorrect(const QString& toolType, const QString& knifeCode) const
{
    Q_UNUSED(toolType)
    if (knifeCode.isEmpty() || m_knifeSelectList.isEmpty())
        return false;
    const QPair<QString, QString>& expected = m_knifeSelectList.first();
    qCDebug(lcMake).noquote() << "toolTypeIsCorrect:" << expected.second << ", blade code:" << expected.first
                              << knifeCode.left(16);
    return expected.first == knifeCode;
}
