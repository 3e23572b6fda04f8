// trackEvent throughput: events queued per second from several threads.
#include "kltrack.h"
#include "propertiesnode.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

using Kalvo::KLTrack;

namespace {

// Times KLTrack::trackEvent with a ready property node and with a JSON string. Thread 0 alone does
// the one-time setup before its loop; the benchmark library holds all threads at the loop start
// until every one arrives, so no event precedes the setup.
void startTracking()
{
    // A plain bool is enough because only thread 0 gets here, though the library calls each
    // benchmark function repeatedly.
    static bool started = false;
    if (started)
        return;
    started = true;
    // own data folder and no tracking server: events stay in the capped queue
    static QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // QCoreApplication keeps references to argc and argv, so they must live as long as app.
    static int argc = 1;
    static char name[] = "bench_kltrack";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    app.setOrganizationName("kalv");
    app.setApplicationName("ferrow");
    KLTrack::setDeviceUuid("0f8fad5b-d9cb-469f-a165-70867728950e");
    KLTrack::init(std::string(), false, std::string(), "1.9.0");
}

void BM_TrackEventWithProperties(benchmark::State& state)
{
    if (state.thread_index() == 0)
        startTracking();
    sensors_analytics::PropertiesNode properties;
    properties.SetString("page", "design");
    properties.SetString("element_type", "text");
    properties.SetNumber("count", 3);
    properties.SetBool("from_library", true);
    for (auto _ : state)
        KLTrack::trackEvent("PCElementClick", properties);
    // Counts from all threads are summed: 4 threads of 1000 iterations give 4000 items.
    state.SetItemsProcessed(state.iterations());
}

void BM_TrackEventWithJson(benchmark::State& state)
{
    if (state.thread_index() == 0)
        startTracking();
    const std::string json = R"({"page":"design","element_type":"text","count":3,"from_library":true})";
    for (auto _ : state)
        KLTrack::trackEvent("PCElementExposure", json);
    state.SetItemsProcessed(state.iterations());
}

}

// Wall time makes the rate reflect elapsed time, not CPU time.
BENCHMARK(BM_TrackEventWithProperties)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_TrackEventWithJson)->Threads(4)->UseRealTime();

BENCHMARK_MAIN();
