// Calibration wizard: the printed sheet and its cut outlines, printing it,
// the return to the print step and the T7 cut job after the mark scan.
#include "klmachinecalibration.h"

#include "devicemanager.h"
#include "klt6printview.h"
#include "plt_manager.h"
#include "svgcommon.h"

#include "cnctool.h"
#include "common.h"
#include "klpath.h"
#include "calibrationlog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QAtomicInt>
#include <QMutex>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtConcurrent>

#include <cmath>

namespace {

// Sheets beyond this size (cm) or not finite are not drawn.
constexpr double kMaxSheetCm = 45.0;

// Guards drawPcImage against a pixmap of absurd or undefined size. markInsets is a rectangle used
// as four distances, so x, y, width and height stand for the left, top, right and bottom insets.
// An inset may be zero, but the sheet's own width and height may not.
bool drawableSheet(const STRUCT_PAPER_DATA& paper)
{
    const double values[] = {paper.width, paper.height, paper.markInsets.x(), paper.markInsets.y(),
                             paper.markInsets.width(), paper.markInsets.height()};
    for (double v : values) {
        // The finite test can't be dropped in favour of the range tests: comparisons with NaN are
        // false, so a NaN would pass both of them.
        if (!std::isfinite(v) || v < 0.0 || v > kMaxSheetCm)
            return false;
    }
    return paper.width > 0.0 && paper.height > 0.0;
}

// The orientation triangle above the sheet's top edge.
void drawTriangle(QPainter& painter, double pageCentreX, double top, int height)
{
    const QRect box(int(pageCentreX - 34.02), int(top), 34, height);
    QPolygon triangle;
    triangle << QPoint(box.center().x(), box.top()) << box.bottomRight() << box.bottomLeft();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
}

// With a path given, the same segment is recorded as a separate subpath, so what is drawn and what
// is cut share one set of coordinates. Without one the line is only printed.
void drawLine(QPainter& painter, const QPointF& from, const QPointF& to, QPainterPath* path = nullptr)
{
    painter.drawLine(from, to);
    if (path) {
        path->moveTo(from);
        path->lineTo(to);
    }
}

}

// Besides filling m_printImage, this rebuilds m_linePath, and m_squarePath for the print-then-cut
// kind, through the two sheet functions. Image and cut paths therefore come from the same m_paper,
// and this must run again whenever m_paper changes, as showPrint does for Letter.
void KLMachineCalibration::drawPcImage()
{
    if (m_calibrationKind != MachCal_Blade && m_calibrationKind != MachCal_PrintThenCut)
        return;
    // On refusal the earlier image and paths are left as they were.
    if (!drawableSheet(m_paper)) {
        qCWarning(lcCalibration) << "no drawable calibration sheet" << m_paper.width << m_paper.height;
        return;
    }
    const double k = kPointsPerCm;
    const double w = m_paper.width * k;
    const double h = m_paper.height * k;
    const double l = m_paper.markInsets.x() * k;
    const double t = m_paper.markInsets.y() * k;
    const double r = m_paper.markInsets.width() * k;
    const double b = m_paper.markInsets.height() * k;
    const double s = m_calibrationKind == MachCal_Blade ? kBladeSheetScale : kT7SheetScale;

    // The pixmap is s times the sheet's size in points, cut to whole pixels. The painter gets the
    // same factor below, so the sheet functions work in plain points whatever the resolution.
    m_printImage = QPixmap(int(w * s), int(h * s));
    m_printImage.fill(QColor(100, 100, 100, 0));
    QPainter painter(&m_printImage);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform::fromScale(s, s));
    painter.fillRect(QRectF(0, 0, w, h), Qt::white);
    QFont font = painter.font();
    // The pixel size is in painter units before scaling, so labels grow with s and keep their
    // proportion to the lines.
    font.setPixelSize(14);
    font.setWeight(57);
    painter.setFont(font);
    if (m_calibrationKind == MachCal_Blade)
        drawBladeSheet(painter, w, h, l, t, r, b);
    else
        drawT7Sheet(painter, w, h, l, t, r, b);
    // Painting has to end before the pixmap is converted to an image below.
    painter.end();
    // The preview file is only written, never read back: it is saved off the
    // GUI thread, one save at a time, and a save that a newer sheet has
    // overtaken before it started is dropped.
    static QAtomicInt latest;
    // fetchAndAddOrdered returns the old value, hence the + 1: the first sheet is number 1 and the
    // next is 2. If sheet 1's job gets the lock only after sheet 2 was drawn, it reads 2 and gives
    // up.
    const int mine = latest.fetchAndAddOrdered(1) + 1;
    // A QPixmap belongs to the GUI thread, so the conversion to QImage happens here and the worker
    // receives only the image.
    const QImage preview = m_printImage.toImage();
    const QString path = Kalvo::KLPath::getAppCachePath() + QStringLiteral("print_preview.png");
    QtConcurrent::run([preview, path, mine] {
        static QMutex saving;
        QMutexLocker lock(&saving);
        // Tested after the lock is held, because a newer sheet may have been drawn while this job
        // waited for its turn.
        if (mine != latest.loadAcquire())
            return;
        // The fastest compression: a mostly white sheet stays small.
        if (!preview.save(path, "PNG", 90))
            qCInfo(lcCalibration) << "the sheet preview was not saved";
    });
}

// Draws corner dots, three vertical guides and seven numbered cross lines. Only the cross lines go
// into m_linePath, which is then moved from sheet points to plotter units at the sheet's place on
// the mat.
void KLMachineCalibration::drawBladeSheet(QPainter& painter, double w, double h, double l, double t, double r,
                                          double b)
{
    const double k = kPointsPerCm;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    const float dot = 7.0875f;
    for (const QPointF& corner : {QPointF(l, t), QPointF(w - r, t), QPointF(l, h - b), QPointF(w - r, h - b)})
        painter.drawEllipse(corner, dot, dot);
    // The triangle's base ends at about the height of the dots' upper edge, 7.0875 above their
    // centres.
    drawTriangle(painter, w / 2, t - 7.0875 - 14.175, 14);

    const double d = (w - 2 * l - 2 * r) / 4;
    const double top = 2 * t;
    // With h = 800 and t = b = 30, top is 60 and height is 800 - 360 = 440. The cross lines then
    // lie 55 apart, from y = 115 to y = 445, so none falls on an end of the vertical guides.
    const double height = h - 3 * (2 * t + 2 * b);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2.835));
    for (int i = 1; i <= 3; ++i)
        drawLine(painter, QPointF(l + i * d, top), QPointF(l + i * d, top + height));

    // Emptied on each drawing; otherwise a second call, after a change of paper, would leave the
    // old sheet's lines in the cut.
    m_linePath = QPainterPath();
    for (int j = 1; j <= 7; ++j) {
        const double y = top + j * height / 8;
        painter.setPen(QPen(QColor(190, 194, 194, 255), 2.835));
        drawLine(painter, QPointF(l + d, y), QPointF(l + 3 * d, y), &m_linePath);
        painter.setPen(QPen(Qt::black, 2.835));
        painter.drawText(QPointF(l + d - 19, y + 7), QString::number(j));
    }

    const QRectF& mat = m_plate.marginRect1;
    const float usable = float(m_plate.plateWidth - mat.x() - mat.width());
    // This is the sheet's left edge when its right-hand marks sit on the right edge of the usable
    // mat width, cut to whole points. sheetPlacement uses the same expression in its own unit, so
    // the two must change together.
    const double sx = std::trunc((usable - m_paper.width + m_paper.markInsets.width()) * k);
    const double sy = std::trunc(t);
    // The order of the three moves matters. This shift comes before the scaling and is multiplied
    // by kPlotterPerPoint, while the offsets inside the transform and the final translate are
    // added afterwards, unscaled.
    m_linePath.translate(sx, -sy);
    m_linePath = QTransform(kPlotterPerPoint, 0, 0, kPlotterPerPoint, sx + mat.x() * k, -sy + mat.y() * k)
                     .map(m_linePath);
    m_linePath.translate(-l, -t);
}

// Draws four corner marks, a numbered row and a lettered column of tick pairs, and a test square.
// The cut lines between the ticks are kept in m_linePath but not printed. No mat position is added
// to the paths: initT7PcData passes the scanned marks along with them.
void KLMachineCalibration::drawT7Sheet(QPainter& painter, double w, double h, double l, double t, double r, double b)
{
    const float arm = 56.7f;
    // The square caps reach past the shared corner point, so the two separate arms of each mark
    // join in a full corner with no notch.
    QPen markPen(Qt::black, 5.67, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(markPen);
    painter.setBrush(Qt::NoBrush);
    drawLine(painter, QPointF(l, t), QPointF(l, t + arm));
    drawLine(painter, QPointF(l, t), QPointF(l + arm, t));
    drawLine(painter, QPointF(w - r, t), QPointF(w - r, t + arm));
    drawLine(painter, QPointF(w - r, t), QPointF(w - r - arm, t));
    drawLine(painter, QPointF(l, h - b), QPointF(l, h - b - arm));
    drawLine(painter, QPointF(l, h - b), QPointF(l + arm, h - b));
    drawLine(painter, QPointF(w - r, h - b), QPointF(w - r, h - b - arm));
    drawLine(painter, QPointF(w - r, h - b), QPointF(w - r - arm, h - b));
    drawTriangle(painter, w / 2, t - 5.67 - 17.01, 17);

    m_linePath = QPainterPath();
    m_squarePath = QPainterPath();
    const QPen tickPen(Qt::black, 1.4175);
    // drawTriangle leaves a black brush behind, and without this reset the test square below would
    // be printed solid.
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(painter.font());
    const double tick = 5.67;
    const double band = 68.04;
    const double y0 = t + 39.69;
    for (int n = 1; n <= 16; ++n) {
        const double x = l + 23.814 + (n - 1) * 32.809455;
        // The offsets are in millimetres: dividing by 10 gives centimetres, then points. The list
        // needs at least 16 entries, one for each number.
        const double dk = m_numberOffsets.at(n - 1) / 10 * kPointsPerCm;
        painter.setPen(tickPen);
        drawLine(painter, QPointF(x, y0), QPointF(x, y0 + tick));
        drawLine(painter, QPointF(x, y0 + band - tick), QPointF(x, y0 + band));
        // The ticks are printed at x but the cut is shifted left by dk, so each number shows a
        // different known offset. The cut fills the gap between the ticks, from y0 + 5.67 to y0 +
        // 62.37.
        m_linePath.moveTo(x - dk, y0 + tick);
        m_linePath.lineTo(x - dk, y0 + band - tick);
        painter.setPen(QPen(Qt::black, 2.835));
        const QString label = QString::number(n);
        // drawText takes the baseline, so the ascent is added to put the top of the digits 5 units
        // below the band.
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, y0 + band + 5 + metrics.ascent()), label);
    }
    const double xr = w - r - 33.1695;
    const double xl = xr - 87.885;
    for (int n = 1; n <= 16; ++n) {
        const double y = h - b - 39.69 - (n - 1) * 34.02;
        // The column is drawn from the bottom up while the offsets run from the top down. For n =
        // 1 the label is P with entry 15, and for n = 16 it is A with entry 0. A positive offset
        // moves the cut down.
        const double e = m_letterOffsets.at(16 - n) / 10 * kPointsPerCm;
        painter.setPen(tickPen);
        drawLine(painter, QPointF(xr, y), QPointF(xr - tick, y));
        drawLine(painter, QPointF(xl + tick, y), QPointF(xl, y));
        m_linePath.moveTo(xr - tick, y + e);
        m_linePath.lineTo(xl + tick, y + e);
        painter.setPen(QPen(Qt::black, 2.835));
        painter.drawText(QPointF(xl - 19, y + 7), QString(QChar('P' - (n - 1))));
    }
    const QRectF square(l + 16.1595, t + 283.2165, 141.75, 141.75);
    painter.setPen(tickPen);
    painter.drawRect(square);
    // Kept apart from the lines because it is cut in a run of its own: slot_scanSuccess picks it
    // once an offset has been chosen.
    m_squarePath.addRect(square);

    const QTransform toPlotter = QTransform::fromScale(kPlotterPerPoint, kPlotterPerPoint);
    m_linePath = toPlotter.map(m_linePath);
    m_squarePath = toPlotter.map(m_squarePath);
}

// Runs the print dialog on the GUI thread and the print job on a worker. The outcome comes back
// through onPrintFinished; a cancelled dialog changes nothing.
void KLMachineCalibration::showPrint()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    KLT6PrintView::applyPrintSettings(printer, {printer.printerName(), m_printPageSize, 1});

    QPointer<KLMachineCalibration> self(this);
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, this);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    const int result = dialog->exec();
    // exec runs a nested event loop in which the wizard can be destroyed. Its child dialog is then
    // gone too, so no member may be touched after this point.
    if (!self)
        return;
    delete dialog;
    if (result != QDialog::Accepted)
        return;

    // The choices are copied out because this QPrinter is local and ends with the function; the
    // worker builds its own from them.
    const int copies = printer.copyCount();
    const QPageSize pageSize = printer.pageLayout().pageSize();
    const QString printerName = printer.printerName();
    qCInfo(lcCalibration) << "printer chosen for the sheet, page" << pageSize.name();
    if (pageSize.id() == QPageSize::A4) {
        qCInfo(lcCalibration) << "A4 paper chosen";
    } else if (pageSize.id() == QPageSize::Letter) {
        qCInfo(lcCalibration) << "Letter paper chosen";
        // Only Letter replaces m_paper and redraws. For A4 or another size the present image is
        // printed as it is, and if the list has no Letter entry the redraw uses the present paper.
        for (const STRUCT_PAPER_DATA& paper : Common::Instance()->getLocalPaperData()) {
            if (paper.name == QLatin1String("Letter")) {
                m_paper = paper;
                break;
            }
        }
        drawPcImage();
    } else {
        qCInfo(lcCalibration) << "other paper chosen:" << pageSize.name();
    }

    // Taken after the possible redraw, so the print matches the paths that will be cut.
    const QImage image = m_printImage.toImage();
    const KLPrintSettings settings{printerName, pageSize, copies};
    const KLT6PrintView::PrinterFactory factory = KLT6PrintView::jobPrinterFactory();
    QtConcurrent::run([self, factory, settings, image] {
        bool printed = false;
        try {
            std::unique_ptr<QPrinter> jobPrinter = factory(settings);
            // A factory that returns null counts as a failed print, as does an exception caught
            // below.
            printed = jobPrinter && KLT6PrintView::paintPage(*jobPrinter, image);
        } catch (const std::exception& error) {
            qCWarning(lcCalibration) << "the sheet's print job failed:" << error.what();
        }
        // The result is posted to the GUI thread, and only there is the QPointer tested. Testing
        // it on the worker could race with the wizard's destruction.
        QMetaObject::invokeMethod(
            qApp,
            [self, printed] {
                if (self)
                    self->onPrintFinished(printed);
            },
            Qt::QueuedConnection);
    });
}

void KLMachineCalibration::slot_accessPrint()
{
}

// Puts the wizard back on page 0 as if nothing had been printed or chosen, then has the mat
// ejected. Clearing m_offsetChosen makes the next mark scan cut the line pattern, not the square.
void KLMachineCalibration::clearToPrint()
{
    m_offsetChosen = false;
    m_checkChoice = -1;
    if (m_checkButtonGroup) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the moment.
        m_checkButtonGroup->setExclusive(false);
        if (QAbstractButton* checked = m_checkButtonGroup->checkedButton())
            checked->setChecked(false);
        m_checkButtonGroup->setExclusive(true);
    }
    if (m_checkOkButton)
        m_checkOkButton->setEnabled(false);
    setTitleVisible(true);
    m_printButton->setText(tr("cut_send"));
    m_printed = false;
    m_printDescLabel->setText(m_calibrationKind == MachCal_PrintThenCut ? tr("cut_printDesc") : tr("cut_print_send"));
    m_printedButton->setText(tr("cut_printed_calibration"));
    // Drops whichever slots of this object the button had. Without it, every return to this page
    // would add a connection and one click would run the slot several times.
    disconnect(m_printedButton, &QPushButton::clicked, this, nullptr);
    connect(m_printedButton, &QPushButton::clicked, this, &KLMachineCalibration::slot_printedBtnClicked);
    const QPixmap preview(QStringLiteral(":/images/machineCalibration/tobeprint.png"));
    // Before layout the label may have no size, and scaling to an empty size gives a null pixmap.
    if (!m_printImageLabel->size().isEmpty())
        m_printImageLabel->setPixmap(
            preview.scaled(m_printImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_bladeStack->setCurrentIndex(0);
    if (m_numberChooser)
        m_numberChooser->setCurrentIndex(-1);
    if (m_letterChooser)
        m_letterChooser->setCurrentIndex(-1);
    if (Common::Instance()->currentMachineIsT6())
        DeviceManager::instance()->requestPaperEjection();
    else if (Common::Instance()->currentMachineIsT7())
        DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
}

// Repeats a final pen-down item as a pen-up at the same point, so the blade is lifted where the
// cut ends. "PU0,0;PD10,20;" becomes "CMD_IN;PU0,0;PD10,20;PU10,20;!PG;", and the count is 2
// because it leaves out the added lift.
QString KLMachineCalibration::t7JobText(const QString& plt, int* itemCount)
{
    const QStringList items = plt.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QString text = plt;
    if (!items.isEmpty() && items.last().contains(QLatin1String("PD")))
        text += QString(items.last()).replace(QLatin1String("PD"), QLatin1String("PU")) + QLatin1Char(';');
    if (itemCount)
        *itemCount = items.size();
    return QStringLiteral("CMD_IN;") + text + QStringLiteral("!PG;");
}

bool KLMachineCalibration::markOffsetField(qint64 reported, double chosenMm, int* sent)
{
    // The machine's offset is one 16-bit field: a report must fit it read
    // either way, and the corrected value must fit it as the machine reads it.
    if (reported < kMarkOffsetMin || reported > kMarkOffsetMax || !std::isfinite(chosenMm)
        || std::fabs(chosenMm) > 65.535)
        return false;
    // Millimetres become thousandths, with the rest cut off. A report of 100 and a choice of -0.25
    // give 100 - 250 = -150, which is sent as 65386, the same 16 bits. The output is written only
    // on success.
    qint64 value = reported + qint64(std::trunc(chosenMm * 1000));
    if (value < 0)
        value += 65536;
    if (value < 0 || value > kMarkOffsetMax)
        return false;
    *sent = int(value);
    return true;
}

// Turns a scanned sheet into a running job: check the marks, build the plotter text, correct the
// machine's offset if this is the second run, then queue the packets and send the first. Failures
// found on the way go through stopT7Run before a packet is sent.
void KLMachineCalibration::initT7PcData(QPainterPath path)
{
    // Marks of the scan that no plotter coordinate can hold give no job.
    const auto usable = [](const QVector<QPointF>& points) {
        // This must come before the casts to int32_t below, since converting a value that does not
        // fit is undefined. Empty lists pass.
        for (const QPointF& p : points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::fabs(p.x()) > kMaxScanCoordinate
                || std::fabs(p.y()) > kMaxScanCoordinate)
                return false;
        }
        return true;
    };
    if (!usable(m_sourcePoints) || !usable(m_destPoints)) {
        qCWarning(lcCalibration) << "mark scan points out of range; nothing cut";
        stopT7Run(tr("cut_markScanUnusable"));
        return;
    }
    std::vector<CNCPoint> source;
    std::vector<CNCPoint> destination;
    for (const QPointF& p : qAsConst(m_sourcePoints))
        source.push_back(CNCPoint{int32_t(p.x()), int32_t(p.y())});
    for (const QPointF& p : qAsConst(m_destPoints))
        destination.push_back(CNCPoint{int32_t(p.x()), int32_t(p.y())});
    // With no chooser, or with nothing selected in it, the offset is 0.
    const double n = m_numberChooser ? m_numberChooser->currentData().toDouble() : 0.0;
    const double m = m_letterChooser ? m_letterChooser->currentData().toDouble() : 0.0;
    qCDebug(lcCalibration) << "chosen offsets" << n << m;

    std::string segments = SVGCommon::instance()->pathToSegments(path).toUtf8().toStdString();
    QString plt;
    try {
        plt = QString::fromStdString(CNCTool::getPLTString(segments, CNCDeviceType(2), CNCToolType(3), 0, 1, true,
                                                           0.6f, 0.6f, source, destination, false));
    } catch (const std::exception& error) {
        qCWarning(lcCalibration) << "the calibration cut gives no plotter text:" << error.what();
    }
    // An empty job would cut nothing and still end as a finished cut.
    if (plt.split(QLatin1Char(';'), Qt::SkipEmptyParts).isEmpty()) {
        stopT7Run(tr("cut_markScanUnusable"));
        return;
    }

    if (m_offsetChosen) {
        const int machineX = m_machineOffsets.value(QStringLiteral("SorZroPstOft_X"), 0);
        const int machineY = m_machineOffsets.value(QStringLiteral("SorZroPstOft_Y"), 0);
        qCDebug(lcCalibration) << "machine offsets before" << machineX << machineY;
        int x = 0;
        int y = 0;
        // Both axes are checked before either is sent, so the machine can't end up with one
        // corrected and the other not.
        if (!markOffsetField(machineX, n, &x) || !markOffsetField(machineY, m, &y)) {
            qCWarning(lcCalibration) << "mark offsets out of the machine's field, nothing sent:" << machineX
                                     << machineY << n << m;
            stopT7Run(tr("cut_markOffsetOutOfRange"));
            return;
        }
        m_sentValues.append({QStringLiteral("offsetX"), x});
        m_sentValues.append({QStringLiteral("offsetY"), y});
        DeviceManager::instance()->setOffest(x, y);
        qCDebug(lcCalibration) << "machine offsets sent" << x << y;
        QPointer<KLMachineCalibration> self(this);
        // Waits without freezing the window, giving the machine time to take the offset before the
        // job. The nested loop can outlive the wizard, hence the check after it.
        QEventLoop wait;
        QTimer::singleShot(m_timings.offsetWaitMs, &wait, &QEventLoop::quit);
        wait.exec();
        if (!self)
            return;
    }

    int count = 0;
    m_pendingPackets = PLT_Manager::instance()->splitPackets(QStringLiteral("KALV"), t7JobText(plt, &count));

    DeviceManager* device = DeviceManager::instance();
    // The job settings go out before the first packet. Later packets follow one by one from
    // slot_sendCuttingDataSuccess.
    device->setCutCount(count);
    device->setSP(780);
    device->setCutSpeed(140, 10);
    device->execCommand(CMD_ALIGN_BLADE);
    sendNextPacket();
}

void KLMachineCalibration::stopT7Run(const QString& reason)
{
    // With the queue empty, a late packet reply finds nothing more to send.
    m_pendingPackets.clear();
    m_offsetChosen = false;
    DeviceManager::instance()->execCommand(CMD_PAPER_EJECT);
    setTitleVisible(true);
    m_bladeStack->setCurrentIndex(1);
    raisePopup(popupHost(), tr("cut_Calibration_failed"), reason, tr("cut_I_know"), 480, 172);
}
