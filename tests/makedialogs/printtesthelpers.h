#pragma once

// Helpers of the printer dialog tests: a PDF printer factory that records
// what each job was given, the system print dialog answered from a timer,
// and the PDF checked with poppler's pdfinfo and pdftoppm.

#include "klt6printview.h"

#include <QApplication>
#include <QImage>
#include <QMutex>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace PrintTest {

// Installs a factory writing each job as PDF into dir; settings and the
// number of jobs are kept. With a gate, each job waits for one release.
struct PdfJobs
{
    QTemporaryDir dir;
    QMutex mutex;
    QList<KLPrintSettings> settings;
    QSemaphore* gate = nullptr;

    QString path(int job) const { return dir.filePath(QStringLiteral("job%1.pdf").arg(job)); }
    int count()
    {
        QMutexLocker lock(&mutex);
        return settings.size();
    }

    void install()
    {
        KLT6PrintView::setPrinterFactory([this](const KLPrintSettings& s) {
            if (gate)
                gate->acquire();
            int job = 0;
            {
                QMutexLocker lock(&mutex);
                job = settings.size();
                settings << s;
            }
            auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path(job));
            KLT6PrintView::applyPrintSettings(*printer, s);
            return printer;
        });
    }
    ~PdfJobs() { KLT6PrintView::setPrinterFactory({}); }
};

// Answers the next system print dialog once it is the active modal widget:
// act may change it, then it is accepted or rejected. The dialog's printer
// as it was when answered is kept.
struct DialogAnswer
{
    bool seen = false;
    QString printerName;
    int copies = 0;
    QPointer<QTimer> timer;

    ~DialogAnswer() { delete timer; }

    void answer(bool accept, std::function<void(QPrintDialog*)> act = {})
    {
        timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [this, accept, act] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->stop();
            timer->deleteLater();
            seen = true;
            if (act)
                act(dialog);
            if (accept) {
                dialog->accept();
            } else {
                dialog->reject();
            }
            printerName = dialog->printer()->printerName();
            copies = dialog->printer()->copyCount();
        });
        timer->start();
    }
};

// pdfinfo's value for the key ("Pages", "Page size"), or empty.
inline QString pdfInfo(const QString& path, const QString& key)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(30000))
        return {};
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// The PDF's first page as an image at the resolution.
inline QImage pdfPage(const QString& path, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   path, prefix});
    if (!process.waitForFinished(30000))
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

}
