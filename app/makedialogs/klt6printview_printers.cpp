// The printer dialog's printer list: opening it, the delayed searches and the choice.
#include "klt6printview.h"

#include "foundprinterview.h"
#include "ui_klt6printview.h"

#include "klcombobox.h"
#include "kldoingbutton.h"

#include <QPrinterInfo>
#include <QTimer>

namespace {

// The names are read on the GUI thread, which is blocked meanwhile; the delay gives the searching
// page time to appear first.
const int kSearchDelayMs = 300;
const char* const kArrowOpen = "combobox_open.png";
const char* const kArrowClose = "combobox_close.png";

}

void KLT6PrintView::setPrinterNameSource(PrinterNameSource source)
{
    m_nameSource = std::move(source);
}

QStringList KLT6PrintView::readPrinterNames() const
{
    return m_nameSource ? m_nameSource() : QPrinterInfo::availablePrinterNames();
}

QString KLT6PrintView::comboStyle(const char* arrowImage, const QString& colour) const
{
    return QStringLiteral("QComboBox {font-size: 13px; color: %1;}QComboBox::drop-down {width: 20px;height: 20px;"
                          "image: url(://images/Make_icon/3d_print/%2);margin-top: 8px;margin-right: 8px;}"
                          "QComboBox::down-arrow {image: none;}")
        .arg(colour, QLatin1String(arrowImage));
}

// The placeholder text means that no printer is chosen and is grey; a printer's name is dark.
QString KLT6PrintView::comboTextColour() const
{
    return m_printerCombo->currentText() == tr("cut_SelectPrinter") ? QStringLiteral("#B6B9BC")
                                                                     : QStringLiteral("#19191A");
}

// Opens the list on its searching page and leaves the reading of names to the timer. The combo
// stays disabled until onFirstSearch is done, which keeps the user from opening a second list
// meanwhile.
void KLT6PrintView::onShowPrinterList()
{
    // Handlers from an earlier opening are dropped before connecting again; otherwise they would
    // pile up and one timeout would run several searches.
    m_searchTimer->disconnect(this);
    m_searchTimer->stop();
    m_printerList = new FoundPrinterView(this);
    connect(m_printerList, &FoundPrinterView::sig_closeWindow, this, &KLT6PrintView::onPrinterListClosed);
    connect(m_printerList, &FoundPrinterView::sig_selectOneItem, this, &KLT6PrintView::onSelectPrinter);
    connect(m_printerList, &FoundPrinterView::sig_research, this, &KLT6PrintView::onResearch);
    m_printerList->showSearching();
    m_printerCombo->setStyleSheet(comboStyle(kArrowClose, comboTextColour()));
    m_printerCombo->setEnabled(false);
    connect(m_searchTimer, &QTimer::timeout, this, &KLT6PrintView::onFirstSearch);
    m_printerList->show();
    m_printerList->activateWindow();
    m_searchTimer->start(kSearchDelayMs);
    const QPoint comboTopLeft = m_printerCombo->mapToGlobal(QPoint(0, 0));
    // A combo at screen position (400, 200) that is 36 high puts the list at (390, 228), 8 pixels
    // above the combo's lower edge.
    m_printerList->move(comboTopLeft.x() - 10, comboTopLeft.y() + m_printerCombo->height() - 8);
}

void KLT6PrintView::onPrinterListClosed()
{
    m_printerCombo->setStyleSheet(comboStyle(kArrowOpen, comboTextColour()));
    // The list itself sends the signal that leads here, so its deletion has to wait until its own
    // handler has returned. The QPointer then turns null, which the timer handlers check.
    if (m_printerList)
        m_printerList->deleteLater();
}

void KLT6PrintView::onSelectPrinter(const QString& selectName, const QString& realName)
{
    m_printerCombo->setStyleSheet(comboStyle(kArrowOpen, QStringLiteral("#19191A")));
    m_printerCombo->clear();
    m_printerCombo->addItem(selectName, QString());
    m_printerCombo->setCurrentText(selectName);
    m_printerCombo->setRealName(realName);
    // The job finds the printer by this system name; selectName is what the combo displays.
    m_printerName = realName;
    if (m_printButton) {
        m_printButton->setEnabled(true);
        m_printButton->setFocus();
    }
    if (m_printerList)
        m_printerList->deleteLater();
}

void KLT6PrintView::onResearch()
{
    if (m_printerList)
        m_printerList->showSearching();
    m_printerCombo->setEnabled(false);
    connect(m_searchTimer, &QTimer::timeout, this, &KLT6PrintView::onReSearch);
    m_searchTimer->start(kSearchDelayMs);
}

void KLT6PrintView::onFirstSearch()
{
    m_printerCombo->setStyleSheet(comboStyle(kArrowClose, comboTextColour()));
    const QStringList names = readPrinterNames();
    if (names.isEmpty()) {
        // One placeholder item, however often the list was searched.
        m_printerCombo->clear();
        m_printerCombo->addItem(tr("cut_SelectPrinter"), QString());
        m_printerCombo->setCurrentText(tr("cut_SelectPrinter"));
        m_printerCombo->setRealName(QString());
        // The user may have closed the list during the delay; the combo is still updated and
        // enabled again.
        if (m_printerList)
            m_printerList->setPrinters({}, QString());
    } else if (m_printerList) {
        // Passing on the stored real name marks the row of the printer chosen earlier.
        m_printerList->setPrinters(names, m_printerCombo->getRealName());
    }
    m_printerCombo->setEnabled(true);
}

void KLT6PrintView::onReSearch()
{
    const QStringList names = readPrinterNames();
    // An empty real name matches no named printer, so no row is marked after a repeated search.
    if (m_printerList)
        m_printerList->setPrinters(names, QString());
    m_printerCombo->setEnabled(true);
}
