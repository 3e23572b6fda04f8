// The calibration's handlers of machine values, in any order and with any
// values: mark offsets, the chosen number and letter, scan points (NaN and
// infinities included), blade radii, progress, statuses, error words, mat
// checks, and blade-pressure knife settings with any pressure, offset and
// bounds. The wizards and the bridge run on the offscreen platform with no
// machine linked. Besides crashes, hangs and sanitizer reports, a value the
// calibration hands to the machine outside the machine's field is a finding.
#include "asciiprotocol.h"
#include "calibridge.h"
#include "common.h"
#include "fuzzapp.h"
#include "fuzzbytes.h"
#include "klmachinecalibration.h"
#include <QApplication>
#include <QComboBox>
#include <QWidget>

using FuzzApp::check;

// Turns the bytes of one input into calls on two wizards and the bridge. Object state carries over
// from one event to the next, so the order of the events is fuzzed as well as their values.
struct CalibrationReplyFuzz : FuzzBytes
{
    using FuzzBytes::FuzzBytes;

    // The braced list is evaluated left to right, so the same bytes give the same settings on
    // every run. Pressures and offset are drawn independently: the minimum may exceed the maximum,
    // and the default may lie outside both.
    QVariantMap knife()
    {
        return {{QStringLiteral("materialTypeId"), number()},    {QStringLiteral("materialId"), number()},
                {QStringLiteral("id"), number()},                {QStringLiteral("minCutPressure"), number()},
                {QStringLiteral("maxCutPressure"), number()},    {QStringLiteral("defaultCutPressure"), number()},
                {QStringLiteral("defaultCutTimes"), byte() % 4}, {QStringLiteral("cutPressureOffset"), number()},
                {QStringLiteral("toolRadius"), byte() % 40}};
    }

    // The delays are set to zero before the wizard is shown, so an input doesn't have to wait for
    // real time to pass. The caller owns the result and deletes it itself, although host is its
    // parent.
    static KLMachineCalibration* wizard(QWidget* host, int kind)
    {
        auto* w = new KLMachineCalibration(host, kind);
        KLMachineCalibration::Timings due;
        due.matRequestDelayMs = 0;
        due.startDelayMs = 0;
        due.pollIntervalMs = 0;
        due.offsetWaitMs = 0;
        w->setTimings(due);
        w->setTitleByType(kind);
        w->resize(1200, 800);
        w->show();
        return w;
    }

    // What went to the machine stays inside its fields.
    static void checkSent(const KLMachineCalibration& w)
    {
        // Values named "radius" have a bound of their own; every other name is held to the mark
        // offset's bound.
        for (const auto& value : w.sentValues()) {
            check(value.second >= 0);
            check(value.second <= (value.first == QLatin1String("radius") ? KLMachineCalibration::kRadiusMax
                                                                           : KLMachineCalibration::kMarkOffsetMax));
        }
    }

    static void checkSent(const CaliBridge& bridge)
    {
        for (qint64 pressure : bridge.sentPressures())
            check(pressure >= 0 && pressure <= AsciiProtocol::kMaxPressure);
    }

    void run(KLMachineCalibration& t7, KLMachineCalibration& blade, CaliBridge& bridge)
    {
        // The cap of 48 events bounds the work for one input, which ends sooner when its bytes run
        // out.
        for (int events = 0; more() && events < 48; ++events) {
            // The remainder picks the event: a byte of 15 gives 3, the scan points.
            switch (byte() % 12) {
            case 0:
                t7.slot_getMachineOffest({{QStringLiteral("SorZroPstOft_X"), number()},
                                          {QStringLiteral("SorZroPstOft_Y"), number()}});
                break;
            case 1:
                // The index runs from -1, which clears the selection, to 16, so a missing choice
                // is covered too. The chooser may be null and is tested first.
                if (t7.m_numberChooser)
                    t7.m_numberChooser->setCurrentIndex(byte() % 18 - 1);
                if (t7.m_letterChooser)
                    t7.m_letterChooser->setCurrentIndex(byte() % 18 - 1);
                break;
            // Sets the flag directly, so it can disagree with what the two choosers show.
            case 2: t7.m_offsetChosen = (byte() & 1) != 0; break;
            case 3: {
                QVector<QPointF> measured, nominal;
                scanPoints(measured, nominal);
                t7.slot_scanSuccess(measured, nominal);
                break;
            }
            case 4: t7.slot_cutCurrRate(number(), byte() & 1); break;
            case 5: t7.slot_cuttingStatus(byte() % 8, byte() % 4); break;
            case 6: t7.slot_errorT7(text(40)); break;
            case 7: t7.onMaterialChecking(byte() & 1); break;
            case 8:
                if (blade.m_letterChooser)
                    blade.m_letterChooser->setCurrentIndex(byte() % 9 - 1);
                blade.slot_eccentricToolRadius(number());
                break;
            case 9: blade.slot_cuttingStatus(byte() % 8, byte() % 4); break;
            case 10: bridge.start_cut(knife()); break;
            case 11: bridge.start_Aligncut(knife()); break;
            }
            // Checked after each event, so a failure points to the event that has just run.
            checkSent(t7);
            checkSent(blade);
            checkSent(bridge);
            // The 16-bit rule itself, on any report and any chosen offset.
            int sent = -1;
            // Starting from -1 means that a call which returns true without writing a value fails
            // the check.
            if (KLMachineCalibration::markOffsetField(number(), real(), &sent))
                check(sent >= 0 && sent <= KLMachineCalibration::kMarkOffsetMax);
        }
    }
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QApplication>();
    // Built once and kept for all inputs; the machine family is likewise registered only once.
    static QWidget* host = [] {
        Common::Instance()->setMachineFamily(QStringLiteral("Fuzz T7"), QStringLiteral("T7"));
        auto* widget = new QWidget;
        widget->resize(1200, 800);
        widget->show();
        return widget;
    }();
    // The first byte decides the connected flag and the rest feeds the events, so at least two
    // bytes are needed.
    if (size < 2)
        return 0;
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Fuzz T7");
    device.connected = (data[0] & 1) != 0;
    // Set before the wizards are built, so their constructors already see this input's device.
    Common::Instance()->setCurrentDeviceData(device);

    KLMachineCalibration* t7 = CalibrationReplyFuzz::wizard(host, 3);
    KLMachineCalibration* blade = CalibrationReplyFuzz::wizard(host, 0);
    auto* bridge = new CaliBridge;
    CalibrationReplyFuzz input{data + 1, size - 1};
    input.run(*t7, *blade, *bridge);
    // Lets queued work run while the bridge and both wizards still exist.
    QCoreApplication::processEvents();
    delete bridge;
    delete blade;
    delete t7;
    // Widgets left directly under the host would otherwise pile up from input to input. No event
    // loop is running here to carry out deleteLater, so the deferred deletions are sent
    // explicitly.
    for (QWidget* child : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
