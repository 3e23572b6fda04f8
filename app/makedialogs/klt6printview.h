#pragma once

#include <QImage>
#include <QPageSize>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class FoundPrinterView;
class QPrinter;
class QTimer;

namespace Ui {
class KLT6PrintView;
}

namespace Kalvo {
class KLComboBox;
class KLDoingButton;
class KLNumberInput;
}

// What one print job prints with: the system name of the printer, the page
// size and the number of copies (left to the printer).
struct KLPrintSettings
{
    QString printerName;
    QPageSize pageSize;
    int copies = 1;
};

// The print-then-cut printer dialog: a preview of the page with its
// registration marks, the system's printers, a copy count and the system's
// print dialog; the page is painted on the global thread pool. Afterwards it
// offers to print again or to finish. A child card of the main window's
// content frame; its owner deletes it on either of its signals.
class KLT6PrintView : public QWidget
{
    Q_OBJECT
public:
    // Makes the printer a print job paints on; runs on the pool thread.
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>(const KLPrintSettings&)>;
    // The system's printer names.
    using PrinterNameSource = std::function<QStringList()>;

    explicit KLT6PrintView(QWidget* parent = nullptr);
    ~KLT6PrintView() override;

    void setPreviewImages(const QImage& image);
    void setPageSize(const QPageSize& size, const QString& name);
    void setHasCenterLine(bool hasCenterLine) { m_hasCenterLine = hasCenterLine; }
    bool hasCenterLine() const { return m_hasCenterLine; }

    int copies() const { return m_copies; }
    QString printerName() const { return m_printerName; }
    QPageSize pageSize() const { return m_pageSize; }
    QPixmap previewPixmap() const { return m_previewPixmap; }

    // The factory for later print jobs; an empty one restores native output
    // to the chosen system printer (makeNativePrinter). GUI thread.
    static void setPrinterFactory(PrinterFactory factory);
    // The factory a print job uses now: the one set, else makeNativePrinter.
    static PrinterFactory jobPrinterFactory();
    // Where this dialog reads printer names; empty: the print system's list.
    void setPrinterNameSource(PrinterNameSource source);

    // The settings every printer of the dialog gets: screen resolution,
    // colour, full page, no margins, and the given name, page size and copies.
    static void applyPrintSettings(QPrinter& printer, const KLPrintSettings& settings);
    static std::unique_ptr<QPrinter> makeNativePrinter(const KLPrintSettings& settings);
    // Draws the image on one page, scaled to fit and keeping its aspect
    // ratio; false when nothing could be painted.
    static bool paintPage(QPrinter& printer, const QImage& image);

signals:
    void sig_closeWindow();
    void sig_finishPrint();

private slots:
    void on_btnClose_clicked();
    void on_btnReprint_clicked();
    void on_btnFinished_clicked();
    void on_btnConnectPrinterTips_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initUI();
    void moveToCenter();

    // Printing (klt6printview_printing.cpp).
    void startPrint();
    void doPrint(const QString& printerName, int copies);
    void onPrintFinished(bool printed);

    // The printer list (klt6printview_printers.cpp).
    void onShowPrinterList();
    void onPrinterListClosed();
    void onSelectPrinter(const QString& selectName, const QString& realName);
    void onResearch();
    void onFirstSearch();
    void onReSearch();
    QStringList readPrinterNames() const;
    QString comboStyle(const char* arrowImage, const QString& colour) const;
    QString comboTextColour() const;

    Ui::KLT6PrintView* ui;
    int m_copies = 1;
    QString m_printerName;
    QPageSize m_pageSize = QPageSize(QPageSize::A4);
    Kalvo::KLDoingButton* m_printButton = nullptr;
    Kalvo::KLNumberInput* m_copiesInput = nullptr;
    Kalvo::KLComboBox* m_printerCombo = nullptr;
    QTimer* m_searchTimer = nullptr;
    QPixmap m_previewPixmap;
    bool m_hasCenterLine = false;
    QPointer<FoundPrinterView> m_printerList;
    PrinterNameSource m_nameSource;
};
