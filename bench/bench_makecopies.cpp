// The make page building the most copies allowed (462) of a small design:
// the time from the apply to the last card and to the loading mask's end,
// and the longest stretch in which the event loop served nothing (a 1 ms
// timer's longest gap). Three designs: small shapes (81 to a mat), shapes a
// quarter of a mat, and one shape a mat. Prints one line per design.
// Arguments are ignored (scripts/bench passes Google Benchmark's).

#include "cuttypes.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "sharedmetatypes.h"

#include "common.h"

#include <QApplication>
#include <QTranslator>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>

namespace {

constexpr double kU = 28.35;

STRUCT_ELEMENT_DATA shape(double x, double y, double side, const QString& ctype, const QColor& fill)
{
    STRUCT_ELEMENT_DATA e;
    e.path.addRoundedRect(QRectF(x * kU, y * kU, side * kU, side * kU), 0.3 * kU, 0.3 * kU);
    e.outlinePath = e.path;
    e.pen = QPen(Qt::black, 1);
    e.brush = QBrush(fill);
    e.type = 1;
    e.mergeType = -1;
    e.attributes.insert(QStringLiteral("ctype"), ctype);
    e.attributes.insert(QStringLiteral("id"), QStringLiteral("s%1_%2").arg(x).arg(y));
    return e;
}

STRUCT_BASE_PLATE_DATA generalMat()
{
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
    plate.sizeName = size.name;
    return plate;
}

void measure(const char* name, double side, bool twice = false)
{
    MakePageWindow page;
    page.resize(1400, 900);
    page.show();
    QCoreApplication::processEvents();

    // a red and a blue cut and a pen drawing
    QMap<int, QList<STRUCT_ELEMENT_DATA> > groups;
    groups.insert(cuttypes::ToolGroup, {shape(0, 0, side, QStringLiteral("_ct_hb"), Qt::gray)});
    groups.insert(cuttypes::CutGroup, {shape(0, 0, side, QStringLiteral("_ct_jc"), Qt::red),
                                       shape(5, 0, side, QStringLiteral("_ct_jc"), Qt::blue)});
    page.resetMakeState();
    page.setPlateData(generalMat());
    page.setElementDatas(groups, QString(), ProjectJsonInfo());

    QElapsedTimer clock;
    qint64 lastCard = 0;
    qint64 maskEnd = 0;
    qint64 longestGap = 0;
    qint64 lastTick = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
        if (!lastCard && page.materSetMap().size() == page.matCount() && page.matCount() > 0
            && !page.platePbMap().isEmpty())
            lastCard = now;
    });
    QEventLoop loop;
    QObject::connect(&page, &MakePageWindow::sig_hideLoading, [&] {
        if (!clock.isValid())
            return;
        maskEnd = clock.elapsed();
        loop.quit();
    });
    if (twice) {
        // a job built already: the apply replaces all its cards
        QEventLoop first;
        QObject::connect(&page, &MakePageWindow::sig_hideLoading, &first, &QEventLoop::quit);
        QTimer::singleShot(0, [&] { page.makeApply(MakePageWindow::kMaxCopies - 1); });
        first.exec();
        QCoreApplication::processEvents();
    }
    QTimer::singleShot(0, [&] {
        clock.start();
        lastTick = 0;
        ticker.start();
        page.makeApply(MakePageWindow::kMaxCopies);
    });
    loop.exec();
    ticker.stop();
    std::printf("%-28s %4d mats: last card %6lld ms, mask hidden %6lld ms, longest stall %4lld ms\n", name,
                page.matCount(), static_cast<long long>(lastCard), static_cast<long long>(maskEnd),
                static_cast<long long>(longestGap));
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    registerSharedMetaTypes();
    // the program's English texts, as the program runs with them
    QTranslator english;
    if (english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")))
        QCoreApplication::installTranslator(&english);
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
    const QStringList args = QCoreApplication::arguments();
    const bool only = args.size() > 1 && !args.at(1).startsWith(QLatin1String("--"));
    if (!only || args.contains(QLatin1String("3")))
        measure("462 copies, 3 cm shapes", 3);
    if (!only || args.contains(QLatin1String("10")))
        measure("462 copies, 10 cm shapes", 10);
    if (!only || args.contains(QLatin1String("25")))
        measure("462 copies, 25 cm shapes", 25);
    if (!only || args.contains(QLatin1String("again")))
        measure("462 over 461, 25 cm shapes", 25, true);
    return 0;
}
