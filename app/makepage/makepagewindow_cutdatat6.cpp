// T6 cut data: the current mat's path texts per pass in machine units, the
// first tool announced, the framed files of each pen colour and blade cut
// type, and where a job resumes after a reconnect.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_p.h"

#include "devicemanager.h"
#include "matersetwidget.h"

#include "common.h"
#include "logcategories.h"

#include <QFutureWatcher>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThreadPool>
#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace makepage;
using namespace cutdata;

namespace {

constexpr double k = MakePageWindow::kUnitsPerCm;
// Outlines of print-then-cut elements are widened by 1 mm before cutting.
constexpr float kOutlineWidening = 2.835f;
constexpr int kChunk = 200;
constexpr int kHidChunk = 41;
// Paths a piece of the texts' work.
constexpr int kPathsPerPiece = 64;
// How much nicer than the window's thread the texts' threads run.
constexpr int kTextsNice = 5;

// The cores the process may run on.
int usableCores()
{
    // The affinity mask counts the cores this process is allowed, which can be fewer than the
    // machine has. A failing call falls back to Qt's count, and both results are held at 1 or more
    // so the pool and the helper loop get at least one thread.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return std::max(1, QThread::idealThreadCount());
    return std::max(1, CPU_COUNT(&set));
}

// The T6 path texts are converted on threads of their own, one a core the
// process may use, each nicer than the window's thread: on a busy machine
// the window's thread gets a core from them at once when it wakes, instead
// of waiting behind every one of them.
QThreadPool& textsPool()
{
    // Both statics are set up on the first call, and C++ runs each initialiser once even when
    // threads arrive together. The lambda only exists to size the pool a single time.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(usableCores());
        return true;
    }();
    Q_UNUSED(sized)
    return pool;
}

// Runs at the start of each helper. It relies on Linux treating a thread id passed to setpriority
// as that one thread, so the window's thread keeps its own nice value. The thread_local flag
// limits it to one try per pool thread.
void yieldToWindowThread()
{
    thread_local bool niced = false;
    if (niced)
        return;
    niced = true;
    const id_t thread = id_t(syscall(SYS_gettid));
    // getpriority may return -1 as a real nice value, so only errno tells a failure apart, and it
    // has to be cleared first. The value is only ever raised, which needs no privilege.
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && now < kTextsNice)
        setpriority(PRIO_PROCESS, thread, kTextsNice);
}

// Runs work(begin, end) over [0, count) in pieces on the texts' threads and
// returns once every piece is done; this thread only waits, or does the
// work itself when no thread of theirs is free. The first exception a piece
// throws is thrown here once every piece has ended.
void forEachPiece(int count, const std::function<void(int, int)>& work)
{
    // Rounds up: 130 paths give (130 + 63) / 64 = 3 pieces, covering 0..64, 64..128 and 128..130.
    // A count of 0 gives no pieces, starts no helper and returns without calling work.
    const int pieces = (count + kPathsPerPiece - 1) / kPathsPerPiece;
    std::atomic<int> next{0};
    std::mutex failedLock;
    std::exception_ptr failed;
    // Every helper runs this same loop, drawing piece numbers from the shared counter until none
    // are left, so a few threads can finish any number of pieces. It refers to locals of this
    // function, which stay alive because the function waits for all helpers before it returns.
    const auto takePieces = [&] {
        for (int piece = next.fetch_add(1); piece < pieces; piece = next.fetch_add(1)) {
            try {
                work(piece * kPathsPerPiece, std::min(count, (piece + 1) * kPathsPerPiece));
            } catch (...) {
                // The exception is caught here because one leaving the helper would skip
                // finished.release() and leave the caller waiting. The remaining pieces still run,
                // and later exceptions are dropped.
                const std::lock_guard<std::mutex> lock(failedLock);
                if (!failed)
                    failed = std::current_exception();
            }
        }
    };
    QSemaphore finished;
    int helpers = 0;
    for (int i = 0; i < std::min(pieces, usableCores()); ++i) {
        // tryStart never queues: it refuses when no thread is free at once. The helpers started so
        // far then share all the pieces, so stopping early costs speed but no work.
        const bool started = textsPool().tryStart([&takePieces, &finished] {
            yieldToWindowThread();
            takePieces();
            finished.release();
        });
        if (!started)
            break;
        ++helpers;
    }
    if (helpers == 0)
        takePieces();
    // Waits for one release per started helper; with none started it returns at once. After this
    // no helper touches the locals, so failed can be read without the lock.
    finished.acquire(helpers);
    if (failed)
        std::rethrow_exception(failed);
}

}

// Turns converted text into the frames of one file. For 450 characters without USB-HID the data
// chunks are 200, 200 and 50 bytes, numbered 2, 3 and 0. An empty text yields the header frame
// alone.
QList<QByteArray> cutdata::t6Frames(const QString& text, bool hid)
{
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // Latin-1 gives one byte per QChar, so text.size() in the header equals the number of bytes
    // cut into chunks.
    const QByteArray bytes = text.toLatin1();
    QList<QByteArray> frames{manager->buildFileHeaderFrame(kFileName, text.size())};
    const int chunk = hid ? kHidChunk : kChunk;
    int index = 1;
    for (int at = 0; at < bytes.size(); at += chunk) {
        ++index;
        // Checks for the end with >=, so a text that fills its last chunk exactly still ends in 0:
        // 400 bytes give frames 2 and 0, with no empty frame behind them.
        if (at + chunk >= bytes.size())
            index = 0;
        frames << manager->buildFileDataFrame(bytes.mid(at, chunk), index);
        // The increment at the top of the loop turns this 1 into 2, so numbering skips both 0,
        // kept for the last chunk, and 1.
        if (index == 255)
            index = 1;
    }
    return frames;
}

namespace {

// The registration-scan command of a print-then-cut mat and its corners.
QString scanCommand(const MakePageWindow::CutDataInput& input, QVector<QPointF>* corners)
{
    // Without a card the command is empty and corners is left as the caller passed it.
    if (!input.hasCard)
        return QString();
    const STRUCT_BASE_PLATE_DATA& mat = input.plate;
    const STRUCT_PAPER_DATA& paper = input.paper;
    const QRectF& inset = paper.markInsets;   // x left, y top, width right, height bottom
    // Centimetres to whole plotter units, cut toward zero: 2.5 cm gives 1000. Non-finite values
    // become 0, and the clamp keeps the conversion to int within range.
    const auto units = [](double cm) {
        const double v = std::trunc(cm * 400.0);
        return std::isfinite(v) ? int(qBound(-1.0e9, v, 1.0e9)) : 0;
    };
    // Distance of the paper's right mark edge from the left content edge. A 30 cm plate with
    // margins of 1 and 1, a 21 cm paper and a right inset of 1 give 8 cm, or 3200 units.
    // marginRect1.width() serves as the right margin here, not as a rectangle's width.
    const int x =
        units(mat.plateWidth - mat.marginRect1.x() - mat.marginRect1.width() - paper.width + inset.width());
    const int y = units(inset.y());
    const int w = units(paper.width - inset.x() - inset.width());
    const int h = units(paper.height - inset.y() - inset.height());
    *corners = {QPointF(x, y), QPointF(x, y + h), QPointF(x - w, y + h), QPointF(x - w, y)};
    return QString::fromStdString(CNCTool::getScanPLTString(x, y, w, h));
}

}

// Takes the input by value because it uses up the tool queue as it goes. Pens come first, sharing
// one tool, then the cut types in list order with one tool each. The first refused conversion ends
// the work and discards every frame made.
MakePageWindow::CutDataResult MakePageWindow::buildCutDataT6(CutDataInput input)
{
    CutDataResult result;
    result.valid = true;
    result.t6 = true;
    result.curKnifeCode = input.curKnifeCode;
    const std::vector<CNCPoint> none;
    bool ok = true;
    bool scanned = false;   // the scan command went out with a text already
    // Hands out the scan command at most once per job, and only when there is outline text. The
    // pens ask first, so it lands in the first pen file if there is one, otherwise in the first
    // blade file.
    const auto takeScan = [&]() -> QString {
        if (scanned || !input.cutPathDataMap.contains(kOutline))
            return QString();
        scanned = true;
        QVector<QPointF> corners;
        const QString command = scanCommand(input, &corners);
        if (input.hasCard)
            reportScan(QVector<QPointF>(), corners);
        return command;
    };

    if (!input.penPaths.isEmpty()) {
        // The returned tool is not needed, but its queue entry must be used up; otherwise the
        // first blade pass would be given the pen's entry.
        takeTool(input.knives, result.curKnifeCode);
        const QString scan = takeScan();
        const Conversion c = penConversion(input.mater, 1);
        bool first = true;
        for (auto it = input.penPaths.constBegin(); it != input.penPaths.constEnd() && ok; ++it) {
            QString text;
            ok = convert(it.value().join(QString()), c, none, none, text);
            qCDebug(lcMake).noquote() << "T6 pen text:" << it.key() << text.size();
            // Added after the conversion, so the scan command itself does not pass through the
            // converter.
            if (first)
                text.prepend(scan);
            first = false;
            appendClosingPenUp(text);
            qCDebug(lcMake).noquote() << "T6 pen data:" << text.size();
            result.penFrames.insert(it.key(), t6Frames(text, input.hid));
        }
    }

    if (!input.cutPathDataMap.isEmpty() && ok) {
        const QString scan = takeScan();
        qCDebug(lcMake).noquote() << "Blade data:" << input.cutTypeList << input.cutPathDataMap.keys();
        // This only logs. The loop below follows cutTypeList, so text under another key gets no
        // file of its own.
        for (const QString& key : input.cutPathDataMap.keys()) {
            if (!input.cutTypeList.contains(key))
                qCWarning(lcMake).noquote() << "T6 cut data: blade text of" << key << "is outside the T6 order";
        }
        bool first = true;
        for (const QString& code : qAsConst(input.cutTypeList)) {
            // Skipped before a tool is taken, since the merged outline is cut with the base cut's
            // tool. This depends on kBaseCut standing ahead of kOutline in cutTypeList.
            if (code == kOutline && result.outlineMerged)
                continue;
            // Taken before the text is looked up, so a listed type without text still uses up its
            // entry and later types keep theirs.
            const PassTool tool = takeTool(input.knives, result.curKnifeCode);
            if (!input.cutPathDataMap.contains(code))
                continue;
            Conversion c;
            c.device = 1;
            c.tool = getToolTypeByKnifeCode(tool.tool);
            // True only when the outline has a pass of its own; merged into the base cut, it is
            // converted with printCut false.
            c.printCut = code == kOutline;
            // Tool type 3 has a fixed radius of 20 and ignores the setting's radius. Other types
            // start at 0 and take the setting's value if one is found.
            c.radius = c.tool == 3 ? 20 : 0;
            if (const MATER_KNIFECONFIG_INFO* setting = bladeSetting(input.mater, tool.knife)) {
                if (c.tool != 3)
                    c.radius = settingRadius(*setting);
                c.passes = setting->defaultCutTimes;
                c.sharpAngle = setting->shapeAngleCompensation;
                c.closure = setting->closureCompensation;
            }
            // Must stay after the setting is read, because it overrides the sharpAngle taken from
            // there.
            if (tool.tool == QLatin1String("FP1") && input.guide)
                c.sharpAngle = 0.6f;
            QString text = input.cutPathDataMap.value(code);
            if (code == kBaseCut) {
                // With no outline, value() adds an empty text and outlineMerged is set all the
                // same.
                text += input.cutPathDataMap.value(kOutline);
                result.outlineMerged = true;
            }
            QString converted;
            ok = convert(text, c, none, none, converted);
            if (!ok)
                break;
            if (first)
                converted.prepend(scan);
            first = false;
            qCDebug(lcMake).noquote() << "T6 blade data:" << code << converted.size();
            result.cutFrames.insert(code, t6Frames(converted, input.hid));
        }
    }

    if (!ok) {
        // Starts from a fresh result so no frames of earlier passes survive. Only the knife code
        // reached so far is carried over.
        CutDataResult failed;
        failed.valid = failed.t6 = failed.failed = true;
        failed.curKnifeCode = result.curKnifeCode;
        return failed;
    }
    // Each file counts 100: two pen colours and one cut type make 300.
    result.totalRate = 100 * (result.penFrames.size() + result.cutFrames.size());
    return result;
}

// Reads the card and paths here, starts the conversion on another thread and returns before any
// text exists. The page's maps change only when m_applyT6Texts runs, either from the watcher or
// from settleT6Texts.
void MakePageWindow::ProcessT6CutData()
{
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    if (!card)
        return;
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const bool t6 = Common::Instance()->currentMachineIsT6();

    const QStringList cutTypes = t6 ? t6CutOrder() : QStringList();

    const ADAPTER_SIZES_DATA size = card->getPlateSize();
    const STRUCT_PAPER_DATA paper = card->getPaperData();
    const bool paperMode = card->isPaperMode();
    const double marginLeft = plate.marginRect1.x() * k;
    const double marginTop = plate.marginRect1.y() * k;
    const QPointF origin = checkPlateArea(plate, size, paper, paperMode).topLeft();

    // A paper on a T6 lies against the scan points: its right mark edge.
    QTransform shift;
    if (paperMode && t6) {
        const float contentWidth = float(plate.plateWidth - plate.marginRect1.x() - plate.marginRect1.width());
        // The same sum as x in scanCommand, but in mat units, so the paths and the scan corners
        // share one reference.
        const double dx = std::trunc((contentWidth - paper.width + paper.markInsets.width()) * k);
        const double dy = std::trunc(paper.markInsets.y() * k);
        qCDebug(lcMake) << "Offset from the scan mark:" << dx << dy;
        if (std::isfinite(dx) && std::isfinite(dy))
            shift.translate(dx, -dy);
    }
    QTransform toMachine;
    // QTransform applies the last call to a point first: subtract origin, scale, add origin back,
    // then take off the margins. If origin.x and marginLeft are both 28.35, a point at 56.7 lies 1
    // cm right of the origin and ends at 400.
    toMachine.translate(-marginLeft, -marginTop);
    toMachine.translate(origin.x(), origin.y());
    toMachine.scale(kPlotterScale, kPlotterScale);
    toMachine.translate(-origin.x(), -origin.y());

    // The paths are converted side by side on the pool, their order kept;
    // the page takes the texts once all are made. The job reads a copy of
    // the paths that shares their data.
    struct Item
    {
        int key;
        // Points into the copy held by paths, so the job must keep that shared pointer as long as
        // items are in use. A change to m_toolPathMap meanwhile detaches the page's map and leaves
        // these pointers valid.
        const PATH_INFO* info;
    };
    primePaths(m_toolPathMap);
    const auto paths = std::make_shared<const QMap<int, QList<PATH_INFO> > >(m_toolPathMap);
    auto items = std::make_shared<QVector<Item> >();
    for (auto it = paths->constBegin(); it != paths->constEnd(); ++it) {
        for (const PATH_INFO& info : it.value()) {
            if (info.isVisible)
                items->append(Item{it.key(), &info});
        }
    }
    const std::function<MachinePath(const Item&)> convertItem = [shift, toMachine, paths](const Item& item) {
        const float widening = item.info->cutType == kOutline ? kOutlineWidening : 0.0f;
        return machinePath(item.info->path, widening, shift, toMachine);
    };
    // The texts grouped by pass as the page keeps them.
    struct Texts
    {
        QHash<QString, QString> foilColorNames;
        QMap<QString, QStringList> penPaths, foilMinPaths, foilMidPaths, foilBigPaths;
        QMap<QString, QString> cutPaths;
        QStringList cutTypes;
        int refused = 0;
    };
    const auto made = std::make_shared<Texts>();
    const QFuture<void> future = QtConcurrent::run([items, paths, convertItem, cutTypes, made] {
        QVector<MachinePath> texts(items->size());
        // Taken once before the threads start, so the vector cannot detach under them. Each index
        // is written by a single piece, which is why no lock is needed.
        MachinePath* const converted = texts.data();
        try {
            forEachPiece(items->size(), [converted, &items, &convertItem](int begin, int end) {
                for (int i = begin; i < end; ++i)
                    converted[i] = convertItem(items->at(i));
            });
        } catch (...) {
            // a path the converter could not take: nothing of the mat is sent
            qCWarning(lcMake) << "T6 cut data: the paths could not be converted";
            for (MachinePath& text : texts)
                text.refused = true;
        }
        Texts& out = *made;
        out.cutTypes = cutTypes;
        // Grouping runs on one thread in item order, so joined texts do not depend on which piece
        // finished first.
        for (int i = 0; i < items->size(); ++i) {
            const PATH_INFO& info = *items->at(i).info;
            if (texts.at(i).refused) {
                ++out.refused;
                continue;
            }
            const QString& text = texts.at(i).text;
            const QString colour = info.elementData.pen.color().name();
            // Tested before the cut type, so anything under key 0 counts as a pen path whatever
            // its cutType says.
            if (items->at(i).key == 0) {
                out.penPaths[colour].append(text);
            } else if (info.cutType == kFoilCode) {
                const QString tool = foilToolOf(info.elementData.attributes.value(QStringLiteral("ft-style")));
                QMap<QString, QStringList>& foils =
                    tool == kFoilMin ? out.foilMinPaths : (tool == kFoilMid ? out.foilMidPaths : out.foilBigPaths);
                foils[colour].append(text);
                out.foilColorNames.insert(colour, info.elementData.attributes.value(QStringLiteral("color-name")));
            } else {
                out.cutPaths[info.cutType] += text;
            }
        }
        // Drops cut types that received no text and keeps the order of the rest.
        for (auto it = out.cutTypes.begin(); it != out.cutTypes.end();)
            it = out.cutPaths.contains(*it) ? it + 1 : out.cutTypes.erase(it);
    });

    // Numbers this run so that the watcher of an earlier one, finishing late, can tell that it has
    // been replaced.
    const int run = ++m_t6TextsRun;
    m_bT6TextsRunning = true;
    m_applyT6Texts = [this, made, plate] {
        Texts& texts = *made;
        // Read before the texts are reset below, since that also sets refused back to 0. The maps
        // are then replaced with empty ones, so no data of the previous mat remains.
        m_bT6PathsRefused = texts.refused > 0;
        if (m_bT6PathsRefused) {
            // A mat is cut whole or not at all: one path the texts could not
            // take holds the whole mat back, and the user is told.
            qCWarning(lcMake) << "T6 cut data:" << texts.refused << "paths could not be converted, the mat is not cut";
            texts = Texts();
            showCutDataRefused();
        }
        m_foilColorNameMap = texts.foilColorNames;
        m_penPathDataMap = texts.penPaths;
        m_foilMinPathDataMap = texts.foilMinPaths;
        m_foilMidPathDataMap = texts.foilMidPaths;
        m_foilBigPathDataMap = texts.foilBigPaths;
        m_allCutPathData.clear();
        m_cutPathDataMap = texts.cutPaths;
        m_cutTypeList = texts.cutTypes;
        m_bReportCutContent = true;

        announceFirstTool(plate);
        // Comes last so that the waiting step finds the new maps in place.
        finishT6Texts();
    };
    m_t6TextsFuture = future;
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        if (run != m_t6TextsRun || !m_applyT6Texts)
            return;   // a later run replaced this one, or the texts were settled
        // Moved out and cleared before the call, because applying can run the waiting step, and
        // that may start a new run whose own m_applyT6Texts must not be wiped.
        std::function<void()> apply = std::move(m_applyT6Texts);
        m_applyT6Texts = nullptr;
        apply();
    });
    // Set after connecting, so a job that is already done still delivers its finished signal.
    watcher->setFuture(future);
}

void MakePageWindow::finishT6Texts()
{
    // Flag and callback are cleared before the callback runs, so it may call settleT6Texts or set
    // a new m_afterT6Texts without interference.
    m_bT6TextsRunning = false;
    std::function<void()> next = std::move(m_afterT6Texts);
    m_afterT6Texts = nullptr;
    if (next)
        next();
}

// For callers that need the texts at once: blocks until the latest run is done and applies it
// here. The watcher's signal arrives later, finds that run already applied and does nothing.
void MakePageWindow::settleT6Texts()
{
    if (!m_bT6TextsRunning)
        return;
    m_t6TextsFuture.waitForFinished();
    std::function<void()> apply = std::move(m_applyT6Texts);
    m_applyT6Texts = nullptr;
    if (apply)
        apply();
}

// Resumes a waiting job. m_curToolKey holds a colour during pen passes and a cut type during blade
// passes, so the map that still contains it tells which kind was interrupted; in neither map, the
// job may have ended.
void MakePageWindow::reSendDataT6()
{
    qCDebug(lcMake) << "reSendDataT6======" << m_machineRate << m_curToolKey << m_curToolRate
                    << m_cutPathPltDataMap.keys() << m_penFrameMap.keys();
    if (!m_bWaiting)
        return;
    m_bReportCutContent = true;
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    MaterSetWidget* card = m_materSetMap.value(m_curIndex);
    const QString matColour = card ? card->getPlateData().colour2 : STRUCT_BASE_PLATE_DATA().colour2;

    // The interrupted pass is credited as done before it starts again.
    const auto closePass = [this](const char* where) {
        if (m_curToolRate == 0)
            return;
        // With a total of 300, 140 done and the current pass at 40, this adds 60 to reach 200 and
        // reports 66. A pass still at 0 is not credited.
        m_doneRate += 100 - m_curToolRate;
        m_curToolRate = 100;
        const float value = m_totalRate > 0 ? float(m_doneRate * 1.0 / m_totalRate * 100) : 0.0f;
        emit sig_updateCutCurrRate(int(value), false);
        qCDebug(lcMake) << where << m_totalRate << m_doneRate << value;
    };

    if (m_penFrameMap.contains(m_curToolKey)) {
        qCDebug(lcMake) << "reSendDataT6-1:" << m_machineRate << m_curToolKey << "pen data left after reconnect";
        // While data is being sent, the pass is carried on through the send handler instead of
        // being announced again.
        if (m_bSendingData) {
            slot_sendCuttingDataSuccess(true);
            return;
        }
        closePass("reSendDataT6-1 total progress:");
        qCDebug(lcMake) << "Switching to the pen:" << m_penFrameMap.firstKey() << m_penFrameMap.keys();
        m_curToolRate = 0;
        // Restarts with the first colour left in the map, which need not be the interrupted one.
        // The contains() check above guarantees that the map is not empty.
        const QString colour = m_penFrameMap.firstKey();
        emit sig_switchTool(0, colour, kPenCode, QString());
        m_curToolKey = colour;
        drawCutPathImage(0, kPenCode, matColour, colour);
        manager->requestReadyCut();
        return;
    }
    if (m_cutPathPltDataMap.contains(m_curToolKey)) {
        qCDebug(lcMake) << "reSendDataT6-2:" << m_machineRate << m_curToolKey << "blade data left after reconnect";
        if (m_bSendingData) {
            slot_sendCuttingDataSuccess(true);
            return;
        }
        closePass("reSendDataT6-2 total progress:");
        // first() needs a non-empty list, and the frame map holding a key does not ensure that.
        if (m_cutTypeList.isEmpty()) {
            qCWarning(lcMake) << "reSendDataT6: blade frames left but no cut type to name";
            return;
        }
        qCDebug(lcMake) << "Switching to the blade:" << m_cutTypeList.first() << m_cutPathPltDataMap.keys();
        m_curToolRate = 0;
        const QString code = m_cutTypeList.first();
        m_curToolKey = code;
        emit sig_switchTool(1, QString(), code, QString());
        drawCutPathImage(1, code, matColour, QStringLiteral("#000000"));
        manager->requestReadyCut();
        return;
    }
    qCDebug(lcMake) << "reSendDataT6-3:" << m_machineRate << m_curToolKey << "did the cut end after reconnect?";
    // Only a machine rate of exactly 100 counts as finished; at any other value nothing is sent or
    // changed here.
    if (m_machineRate == 100) {
        closePass("reSendDataT6-3 total progress:");
        slot_cuttingStatus(1, 0);
    }
}
