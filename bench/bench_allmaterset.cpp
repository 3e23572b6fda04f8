// The legacy all-materials browser with 1,000 materials in 30 types, a third
// of them compatible: filling all three tabs (setMaterials, the cards of the
// all-materials and compatible tabs) and one search over every card.
#include "makeallmaterset.h"

#include "qtbenchmain.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The program's style sheet, as the running program has it.
void useProgramStyleSheet()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFile sheet(QStringLiteral(FERROW_SOURCE_DIR "/resources/ui/ui_style/cut.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

MakeAllMaterSet::MaterMap catalogue()
{
    MakeAllMaterSet::MaterMap map;
    for (int i = 0; i < 1000; ++i) {
        MATER_INFO info;
        info.id = i;
        info.localizedMaterialType = QStringLiteral("Type %1").arg(i % 30, 2, 10, QLatin1Char('0'));
        info.localizedName = QStringLiteral("Material %1").arg(i);
        info.materialTypeId = i % 30;
        info.isCompatible = i % 3 == 0;
        info.inBookmark = i < 10;
        map[info.localizedMaterialType].append(info);
    }
    return map;
}

void BM_AllMaterFill(benchmark::State& state)
{
    useProgramStyleSheet();
    MakeAllMaterSet browser;
    browser.resize(1400, 900);
    const MakeAllMaterSet::MaterMap map = catalogue();
    for (auto _ : state) {
        browser.setMaterials(map);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_AllMaterFill)->Unit(benchmark::kMillisecond);

void BM_AllMaterSearch(benchmark::State& state)
{
    useProgramStyleSheet();
    MakeAllMaterSet browser;
    browser.resize(1400, 900);
    browser.setMaterials(catalogue());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int round = 0;
    for (auto _ : state) {
        browser.allSearch()->setText(QStringLiteral("Material %1").arg(++round % 10));
        browser.allSearchButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_AllMaterSearch)->Unit(benchmark::kMillisecond);

}

FERROW_QT_BENCH_MAIN(QApplication)
