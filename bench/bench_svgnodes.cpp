// Building the elements of an opened project on the parse worker: the node
// records of a project of many shapes, as the project reader hands them over,
// turned into path elements with their cut types, pens, outlines, line kinds
// and boxes. Each shape is a turned twelve-petal flower of cubic curves with
// a round hole, about 60 path items; the grouped rows put them in groups of
// 50, each group turned. 5,000 shapes is a big design, 50,000 ten times that.

#include "projectjsoninfo.h"
#include "svgdocument.h"
#include "svgparse.h"
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

namespace {

// Project path data: a cubic's end point first.
QString flowerPath(double cx, double cy, double radius)
{
    const auto n = [](double v) { return QString::number(v, 'f', 2); };
    QString path = QStringLiteral("M%1,%2;").arg(n(cx + radius), n(cy));
    const int petals = 12;
    const double step = 2 * M_PI / petals;
    for (int i = 0; i < petals; ++i) {
        const double a = i * step;
        const double b = a + step;
        path += QStringLiteral("C%1,%2 %3,%4 %5,%6;")
                    .arg(n(cx + radius * std::cos(b)), n(cy + radius * std::sin(b)),
                         n(cx + 1.6 * radius * std::cos(a + step / 3)), n(cy + 1.6 * radius * std::sin(a + step / 3)),
                         n(cx + 1.6 * radius * std::cos(b - step / 3)), n(cy + 1.6 * radius * std::sin(b - step / 3)));
    }
    path += QStringLiteral("Z;M%1,%2;").arg(n(cx + radius / 3), n(cy));
    for (int i = 1; i <= 8; ++i) {
        const double a = i * M_PI / 4;
        path += QStringLiteral("L%1,%2;").arg(n(cx + radius / 3 * std::cos(a)), n(cy + radius / 3 * std::sin(a)));
    }
    return path + QStringLiteral("Z;");
}

QSharedPointer<Node_JSON> flowerNode(int i)
{
    auto node = QSharedPointer<ShapeNode_JSON>::create();
    const QPointF centre(20 + (i % 200) * 60.0, 20 + (i / 200) * 60.0);
    node->name = QStringLiteral("flower %1").arg(i);
    node->cutType = i % 3 == 0 ? PenCut : BaseCut;
    if (node->cutType == PenCut)
        node->penInfo = PenInfo{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("202020"), 0.5};
    node->materialColor = QStringLiteral("3050a0");
    node->center = centre;
    node->angle = (i * 37) % 360;
    node->path = flowerPath(centre.x(), centre.y(), 20);
    node->id = QStringLiteral("path%1").arg(i);
    node->goodsInfo = {{QStringLiteral("%1").arg(100000 + i % 50), 3}};
    node->parentInfo = {{QStringLiteral("project-1"), 4}};
    return node;
}

NodeList design(int count, bool grouped)
{
    NodeList nodes;
    QSharedPointer<GroupNode_JSON> group;
    for (int i = 0; i < count; ++i) {
        if (!grouped) {
            nodes.append(flowerNode(i));
            continue;
        }
        if (i % 50 == 0) {
            group = QSharedPointer<GroupNode_JSON>::create();
            group->center = QPointF(20 + (i % 200) * 60.0, 20 + (i / 200) * 60.0);
            group->angle = 15;
            nodes.append(group);
        }
        group->children.append(flowerNode(i));
    }
    return nodes;
}

void buildProject(benchmark::State& state, bool grouped)
{
    const NodeList nodes = design(int(state.range(0)), grouped);
    CSVGDocument doc;
    CSVGParse parser;
    parser.SetDocument(&doc);
    for (auto _ : state) {
        state.PauseTiming();
        parser.SetMaxBuiltNodes(kMaxSvgElements);
        state.ResumeTiming();
        std::vector<CSVGElement*> built;
        built.reserve(size_t(nodes.size()));
        for (const QSharedPointer<Node_JSON>& node : nodes) {
            CSVGElement* element = nullptr;
            if (const auto* shape = nodeAs<ShapeNode_JSON>(node.data()))
                element = parser.BuildShapeElement(*shape, QTransform(), nullptr, 0.0f);
            else if (const auto* group = nodeAs<GroupNode_JSON>(node.data()))
                element = parser.BuildGroupElement(*group, QTransform(), nullptr, 0.0f);
            if (!element)
                state.SkipWithError("a node was not built");
            built.push_back(element);
        }
        state.PauseTiming();
        for (CSVGElement* element : built)
            CSVGElement::DeleteDetachedTree(element);
        state.ResumeTiming();
    }
}

void BM_BuildProjectShapes(benchmark::State& state)
{
    buildProject(state, false);
}

void BM_BuildProjectGroups(benchmark::State& state)
{
    buildProject(state, true);
}

} // namespace

BENCHMARK(BM_BuildProjectShapes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildProjectGroups)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // No display needed: offscreen unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
