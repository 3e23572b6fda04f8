// The main window's manual page: the viewer and the picture for the machine and language.
#include "klmainwindow.h"

#include "common.h"
#include "klmainframe.h"
#include "klpdfwidget.h"
#include "logcategories.h"
#include <QDebug>
#include <QImage>
#include <QStackedWidget>

QString KLMainWindow::manualImagePath(const QString& languageName, const QString& machineType, bool machineIsT7)
{
    QString lang = languageName;
    const QString prefix = QStringLiteral("Plotvane_");
    if (lang.startsWith(prefix))
        lang.remove(0, prefix.size());
    const QString pattern = QStringLiteral(":/images/Manual/manual%1_%2.png");
    if (lang.contains(QLatin1String("en")) || (lang.contains(QLatin1String("de")) && !machineIsT7))
        return pattern.arg(machineType, lang);
    return QStringLiteral(":/images/Manual/manual%1_en_US.png").arg(machineType);
}

void KLMainWindow::loadManualPage()
{
    if (!m_manualPage) {
        m_manualPage = new KLPdfWidget(this);
        if (m_pageStack)
            m_pageStack->addWidget(m_manualPage);
    }
    Common* common = Common::Instance();
    const QString lang = KLMainFrame::instance()->languageName();
    const QString type = common->currentMachineType();
    qCDebug(lcMainWindow) << "Manual" << lang << type;
    // a missing picture loads as a null image: the page says there is no manual
    m_manualPage->setImage(QImage(manualImagePath(lang, type, common->currentMachineIsT7())));
    if (m_pageStack)
        m_pageStack->setCurrentWidget(m_manualPage);
}
