#pragma once

// main() of the benchmarks that need a Qt application: offscreen, and
// without debug lines (the element destructor's would dominate the timings).

#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <cstdlib>

template <typename App>
int runQtBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}

#define FERROW_QT_BENCH_MAIN(App)                   \
    int main(int argc, char** argv)                 \
    {                                               \
        return runQtBenchmarks<App>(argc, argv);    \
    }
