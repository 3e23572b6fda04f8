// The Make press from the click to the decision (the make request or the
// mat-setting view) on a T8 machine with five mats: the design's records,
// the makeable check, the fit and operation checks of the document, the
// make groups, the per-mat rating and the readiness check. 10,000 paths of
// mixed operations that fit every mat (so each one is measured against
// every mat), and a row at 10x.
// BM_MakePressToPage: the whole road a user waits for, from the click to the
// make page shown with its mats built and their pictures drawn, and the
// longest stretch in which the window's thread served nothing (a 1 ms
// timer's longest gap, counter "stall_ms").
// BM_MakePressToPageRealistic: the same road on designs of 10,000 and
// 50,000 outlines as users' files hold them (svgdesigns.h), opened as the
// open command opens a file.

#include "klcanvasmgr.h"
#include "makepagewindow.h"
#include "makepaint.h"
#include "sharedmetatypes.h"
#include "svgdocument.h"
#include "editorview.h"
#include "view_mainwindow.h"
#include "common.h"
#include "klconfigmanager.h"
#include "qtbenchmain.h"
#include "benchopendesign.h"
#include <QFile>
#include <functional>
#include <QApplication>
#include <QMap>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

STRUCT_BASE_PLATE_DATA mat(const QString& kind, double width, double height, const QString& sizeName)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = kind;
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.sizeName = sizeName;
    plate.marginRect1 = QRectF(1, 1, 1, 1);
    plate.marginRect2 = QRectF(0.5, 0.5, 0.5, 0.5);
    ADAPTER_SIZES_DATA card;
    card.width = 12.1;
    card.height = 17.2;
    card.name = QStringLiteral("card");
    plate.sizes = {card};
    return plate;
}

void useT8WithFiveMats()
{
    Common* common = Common::Instance();
    common->setMachineFamily(QStringLiteral("Bench T8"), QStringLiteral("T8"));
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Bench T8");
    device.typeName = QStringLiteral("BT8");
    device.connected = true;
    common->setCurrentDeviceData(device);
    common->setBasePlateData({mat(QStringLiteral("None"), 40, 40, QString()),
                              mat(QStringLiteral("General"), 32, 32, QStringLiteral("short")),
                              mat(QStringLiteral("Card"), 30, 30, QString()),
                              mat(QStringLiteral("General"), 32, 62, QStringLiteral("long")),
                              mat(QStringLiteral("Multiple"), 32, 32, QString())});
    common->setDefaultPlateData(3);
    Kalvo::KLConfigManager::instance()->setPrinterThenCut(0);
}

// Small paths in rows of 100 over a 28 x 28 cm area: basic cuts, pen
// drawings, scoring, foil and embossing, five fills.
void addPaths(CSVGDocument& doc, int count)
{
    static const wchar_t* types[] = {L"_ct_jc", L"_ct_hb", L"_ct_kh", L"_ct_vav", L"_ct_yw"};
    static const wchar_t* fills[] = {L"#3050a0", L"#a03050", L"#50a030", L"#000000", L"#ffffff"};
    const int rows = (count + 99) / 100;
    const float step = 28 * 28.35f / 100;
    const float rowStep = 28 * 28.35f / float(rows);
    for (int index = 0; index < count; ++index) {
        const float x = (index % 100) * step;
        const float y = (index / 100) * rowStep;
        CSVGElement* path = doc.CreateElement(L"path");
        path->SetAttribute(L"id", QStringLiteral("p%1").arg(index).toStdWString(), false);
        path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %2 L%4 %5 L%1 %5 Z")
                                     .arg(x)
                                     .arg(y)
                                     .arg(x + step * 0.8f)
                                     .arg(x + step * 0.6f)
                                     .arg(y + rowStep * 0.8f)
                                     .toStdWString(),
                           true);
        path->SetAttribute(L"fill", fills[index % 5], true);
        path->SetAttribute(L"ctype", types[(index / 7) % 5], true);
        doc.GetSvgRoot()->AppendChild(path, true, true);
        doc.UpdateElementBound(path, false);
        doc.RefreshElement(path);
    }
    doc.RenumberElements();
}

void BM_MakePress(benchmark::State& state)
{
    qRegisterMetaType<QList<ELEMENT_DATA>>();
    qRegisterMetaType<QMap<int, QList<ELEMENT_DATA> > >();
    useT8WithFiveMats();
    auto design = std::make_unique<View_MainWindow>();
    addPaths(*design->editorView()->document(), int(state.range(0)));
    KLCanvasMgr manager;
    manager.setMakeDesignWindow(design.get());
    QSignalSpy made(&manager, &KLCanvasMgr::sig_make);
    for (auto _ : state) {
        manager.onMakeBtnClick(ProjectJsonInfo());
        // a big design's press goes on in steps
        while (manager.isMakePressRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (made.count() != int(state.iterations()))
        state.SkipWithError("the press did not end in a make request");
    state.counters["paths"] = double(state.range(0));
}

// The make road's own share: groups, rating of every mat, readiness.
void BM_MakeDispatch(benchmark::State& state)
{
    qRegisterMetaType<QList<ELEMENT_DATA>>();
    qRegisterMetaType<QMap<int, QList<ELEMENT_DATA> > >();
    useT8WithFiveMats();
    View_MainWindow design;
    addPaths(*design.editorView()->document(), int(state.range(0)));
    const QList<ELEMENT_DATA> records = design.getElementDataList();
    KLCanvasMgr manager;
    QSignalSpy made(&manager, &KLCanvasMgr::sig_make);
    for (auto _ : state)
        manager.dispatchMake(records);
    if (made.count() != int(state.iterations()))
        state.SkipWithError("the dispatch did not end in a make request");
}

// The whole road: the press in steps, the page building its cards, the
// pictures of the mats drawn; the window's thread watched by a 1 ms timer.
void pressToPage(benchmark::State& state, const std::function<bool(View_MainWindow&)>& fill)
{
    registerSharedMetaTypes();
    useT8WithFiveMats();
    auto design = std::make_unique<View_MainWindow>();
    if (!fill(*design)) {
        state.SkipWithError("the design did not open");
        return;
    }
    KLCanvasMgr manager;
    manager.setMakeDesignWindow(design.get());
    MakePageWindow page;
    page.resize(1400, 900);
    page.show();
    // what the main window does with the make request
    QObject::connect(&manager, &KLCanvasMgr::sig_make, &page,
                     [&page](BASE_PLATE_DATA plate, QMap<int, QList<ELEMENT_DATA> > groups, QString projectId,
                             ProjectJsonInfo info, QList<ELEMENT_DATA>) {
                         page.resetMakeState();
                         page.setPlateData(plate);
                         page.setElementDatas(groups, projectId, info);
                     });
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    QCoreApplication::processEvents();
    int mats = 0;
    qint64 worst = 0;
    for (auto _ : state) {
        longest = 0;
        lastTick = 0;
        clock.start();
        ticker.start();
        manager.onMakeBtnClick(ProjectJsonInfo());
        while (manager.isMakePressRunning() || page.isBuilding() || page.materSetMap().isEmpty()
               || MakePaint::waitingPictures() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // the pictures' paints
        QCoreApplication::processEvents();
        longest = std::max(longest, clock.elapsed() - lastTick);
        ticker.stop();
        worst = std::max(worst, longest);
        mats = page.materSetMap().size();
    }
    state.counters["paths"] = double(state.range(0));
    state.counters["mats"] = mats;
    state.counters["stall_ms"] = double(worst);
}

void BM_MakePressToPage(benchmark::State& state)
{
    pressToPage(state, [&state](View_MainWindow& design) {
        addPaths(*design.editorView()->document(), int(state.range(0)));
        return true;
    });
}

void BM_MakePressToPageRealistic(benchmark::State& state)
{
    pressToPage(state, [&state](View_MainWindow& design) { return openDesign(*design.editorView(), int(state.range(0))); });
}

}

BENCHMARK(BM_MakePressToPage)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakePressToPageRealistic)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakeDispatch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakePress)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

FERROW_QT_BENCH_MAIN(QApplication)
