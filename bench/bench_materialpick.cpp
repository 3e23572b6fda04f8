// The material pick of one mat of 1,000 paths, as the GUI thread runs it:
// sorting, the path texts and the cut size (the preview renders on the pool
// and is not timed). Three mats: basic cuts only (T8); a mix of cuts, pens
// in five colours and foil with a tenth of print-then-cut outlines, each
// widened by the outline library (T8); the same on a T7 sheet (outlines
// widened by the margin setting). Prints the median and the slowest of 9
// picks per mat. Arguments are ignored (scripts/bench passes Google
// Benchmark's).

#include "makepagewindow.h"
#include "matersetwidget.h"
#include "sharedmetatypes.h"

#include "common.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <algorithm>
#include <cstdio>
#include <vector>

// The page lets its material test reach the current mat; the benchmark
// takes that name to put its mat on the page.
class TestMakePageMaterial
{
public:
    static void setMat(MakePageWindow& page, MaterSetWidget* card)
    {
        page.m_materSetMap.insert(1, card);
        page.m_curIndex = 1;
    }
    static void pick(MakePageWindow& page)
    {
        MATER_INFO info;
        info.id = -1;
        page.slot_materPbClicked(QString(), info);
    }
};

namespace {

constexpr double kU = 28.35;

PATH_INFO path(int i, const QString& cutType, const QColor& colour)
{
    PATH_INFO p;
    const double x = 30 + (i % 40) * 0.7 * kU;
    const double y = 30 + (i / 40) * 0.7 * kU;
    p.path.addRoundedRect(QRectF(x, y, 0.5 * kU, 0.5 * kU), 0.1 * kU, 0.1 * kU);
    p.cutType = cutType;
    p.elementData.pen = QPen(colour, 1);
    p.elementData.type = 1;
    p.elementData.mergeType = -1;
    p.elementData.attributes.insert(QStringLiteral("ctype"), cutType);
    if (cutType == QLatin1String("_ct_vav"))
        p.elementData.attributes.insert(QStringLiteral("ft-style"), QStringLiteral("FN"));
    return p;
}

QMap<int, ELEMENT_INFO> mat(bool mixed)
{
    static const QList<QColor> pens{Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
    QMap<int, ELEMENT_INFO> elements;
    for (int i = 0; i < 1000; ++i) {
        QString type = QStringLiteral("_ct_jc");
        if (mixed) {
            switch (i % 10) {
            case 0: type = QStringLiteral("_ct_pc"); break;
            case 1: case 2: case 3: type = QStringLiteral("_ct_hb"); break;
            case 4: type = QStringLiteral("_ct_vav"); break;
            case 5: type = QStringLiteral("_ct_yw"); break;
            default: break;
            }
        }
        ELEMENT_INFO e;
        e.index = i;
        e.isVisible = true;
        e.pathList = {path(i, type, pens.at(i % pens.size()))};
        e.path = e.pathList.first().path;
        e.elementData.type = 1;
        e.elementData.mergeType = -1;
        elements.insert(i, e);
    }
    return elements;
}

void measure(const char* name, const QString& family, bool mixed, bool paperMode)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Bench series ") + family;
    device.typeName = QStringLiteral("bench-") + family;
    device.connected = true;
    Common::Instance()->setMachineFamily(device.series, family);
    Common::Instance()->setCurrentDeviceData(device);

    MakePageWindow page;
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = QStringLiteral("General");
    plate.plateWidth = 32;
    plate.plateHeight = 32;
    plate.marginRect1 = QRectF(1, 1, 1, 1);
    ADAPTER_SIZES_DATA size;
    size.width = 30;
    size.height = 30;
    size.name = QStringLiteral("short");
    plate.sizes = {size};
    STRUCT_PAPER_DATA paper;
    paper.name = QStringLiteral("A4");
    paper.width = 21;
    paper.height = 29.7;

    auto* card = new MaterSetWidget(&page);
    card->setPaperMode(paperMode);
    card->setPlateData(plate);
    card->initWin();
    card->setPlateSize(size);
    card->setPaperData(paper);
    card->setElementDatas(mat(mixed), false, false);
    TestMakePageMaterial::setMat(page, card);

    std::vector<qint64> times;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer clock;
        clock.start();
        TestMakePageMaterial::pick(page);
        times.push_back(clock.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.1f ms, slowest %7.1f ms\n", name, times[times.size() / 2] / 1e6,
                times.back() / 1e6);
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    registerSharedMetaTypes();
    measure("T8, 1,000 basic cuts", QStringLiteral("T8"), false, false);
    measure("T8, 1,000 mixed (100 print-then-cut)", QStringLiteral("T8"), true, false);
    measure("T7 sheet, 1,000 mixed (100 print-then-cut)", QStringLiteral("T7"), true, true);
    return 0;
}
