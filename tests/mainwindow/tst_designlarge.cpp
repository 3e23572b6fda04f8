// A large design through the real window (xvfb): Import SVG of 50,000
// outlines, every one on the canvas, compared with what rsvg-convert paints
// of the file. A program of its own, so its long work has a time limit of
// its own and the other design flows stay short.

#include "framefixture.h"
#include "testmain.h"
#include "webtest.h"

#include "klwebcommgr.h"
#include "qmlregistration.h"

#include "klconfigmanager.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

using namespace FrameFixture;
using namespace WebTest;

namespace {

int leaves(const QList<ELEMENT_DATA>& elements)
{
    int count = 0;
    for (const ELEMENT_DATA& element : elements)
        count += element.children.isEmpty() ? 1 : leaves(element.children);
    return count;
}

// Shapes on the canvas (an opened file is one group of its shapes).
int shownShapes()
{
    return leaves(design()->getShownElementDataList());
}

// A design of count filled outlines of about points points each on a grid,
// as lettering makes them: long blobs, half polygons, half paths of lines
// and closes, every third turned about its own centre.
QByteArray outlinesDesign(int count, int points)
{
    const int columns = int(std::ceil(std::sqrt(double(count))));
    const int cell = 60;
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(columns * cell)
                     + "\" height=\"" + QByteArray::number(columns * cell) + "\">\n";
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        const double cx = (i % columns) * cell + cell / 2.0;
        const double cy = (i / columns) * cell + cell / 2.0;
        const int n = points - 5 + int(random.bounded(11));
        QList<QPointF> outline;
        for (int k = 0; k < n; ++k) {
            const double angle = 2 * M_PI * k / n;
            const double radius = 1 + 0.2 * random.generateDouble();
            outline << QPointF(cx + 24 * radius * std::cos(angle), cy + 10 * radius * std::sin(angle));
        }
        const QByteArray turn = i % 3 == 0 ? " transform=\"rotate(30 " + QByteArray::number(cx) + " "
                                                 + QByteArray::number(cy) + ")\""
                                           : QByteArray();
        QByteArray data;
        for (const QPointF& point : outline)
            data += QByteArray::number(point.x(), 'f', 2) + ',' + QByteArray::number(point.y(), 'f', 2) + ' ';
        if (i % 2) {
            svg += "<polygon points=\"" + data.trimmed() + "\" fill=\"#000\"" + turn + "/>\n";
        } else {
            data.replace(',', ' ');
            svg += "<path d=\"M" + data.trimmed().replace("  ", " ") + "Z\" fill=\"#000\"" + turn + "/>\n";
        }
    }
    return svg + "</svg>\n";
}

// Pixels whose alpha is at least half, as a mask.
QImage maskOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage mask(argb.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = qAlpha(in[x]) >= 128 ? 255 : 0;
    }
    return mask;
}

QRect boundsOf(const QImage& mask)
{
    int left = mask.width(), top = mask.height(), right = -1, bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (row[x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Pixels of one mask with none set within a pixel of them in the other,
// counted both ways, and the pixels set in a.
QPair<int, int> differingPixels(const QImage& a, const QImage& b)
{
    const auto near = [](const QImage& mask, int x, int y) {
        for (int yy = std::max(0, y - 1); yy <= std::min(mask.height() - 1, y + 1); ++yy) {
            for (int xx = std::max(0, x - 1); xx <= std::min(mask.width() - 1, x + 1); ++xx) {
                if (mask.constScanLine(yy)[xx])
                    return true;
            }
        }
        return false;
    };
    int differing = 0, set = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = a.constScanLine(y)[x], inB = b.constScanLine(y)[x];
            set += inA ? 1 : 0;
            differing += (inA && !near(b, x, y)) + (inB && !near(a, x, y));
        }
    }
    return {differing, set};
}

// The shown shapes' outlines as drawn, filled, in design units.
QPainterPath shownGeometry(const QList<ELEMENT_DATA>& elements)
{
    QPainterPath all;
    for (const ELEMENT_DATA& element : elements) {
        if (!element.children.isEmpty()) {
            all.addPath(shownGeometry(element.children));
            continue;
        }
        QPainterPath path = element.path;
        path.setFillRule(Qt::WindingFill);
        all.addPath(path);
    }
    return all;
}

}

class TestDesignLarge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void designOfFiftyThousandOutlinesOpensAndLooksLikeTheFile();

private:
    QString writeFile(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
};

void TestDesignLarge::initTestCase()
{
    QVERIFY(m_dir.isValid());
    useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    Kalvo::KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), true);
    startFrame();
    window()->showCanvasView();
}

QString TestDesignLarge::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return file.fileName();
}

// Import SVG of a design of 50,000 outlines (2.5 million points, 40 MB):
// every outline is on the canvas, and the design, filled, covers what
// rsvg-convert paints of the file, up to where the canvas places it and
// the scale it gives it.
void TestDesignLarge::designOfFiftyThousandOutlinesOpensAndLooksLikeTheFile()
{
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        QFAIL("rsvg-convert is missing (Debian package librsvg2-bin, installed by scripts/setup)");
    const int outlines = 50000;
    const QString path = writeFile(QStringLiteral("outlines.svg"), outlinesDesign(outlines, 50));
    QVERIFY(QFileInfo(path).size() > 30 * 1000 * 1000);
    design()->markDesignSaved();
    design()->setFileChooser([path](QWidget*) { return QStringList{path}; });
    frame()->webComMgr()->_recvFromJs(QStringLiteral("importSVG"), QString(), nullptr);
    design()->setFileChooser(nullptr);
    QCOMPARE(shownShapes(), outlines);

    // The reference at a quarter of the file's size: an outline is ten
    // pixels or so across, and one a few units out of place shows.
    const double zoom = 0.25;
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("--zoom"), QString::number(zoom), QStringLiteral("-f"), QStringLiteral("png"), path});
    // A busy machine may take long: the test program's own time limit bounds it.
    QVERIFY(rsvg.waitForFinished(-1) && rsvg.exitCode() == 0);
    const QImage reference = QImage::fromData(rsvg.readAllStandardOutput(), "PNG");
    QVERIFY(!reference.isNull());
    const QImage expected = maskOf(reference);
    const QRect expectedBox = boundsOf(expected);
    QVERIFY(!expectedBox.isEmpty());

    // The design drawn into the same box: its own box laid on the
    // reference's, at the scale that makes their widths agree.
    const QPainterPath geometry = shownGeometry(design()->getShownElementDataList());
    const QRectF designBox = geometry.boundingRect();
    QVERIFY(designBox.width() > 0 && designBox.height() > 0);
    const double scale = (expectedBox.width() + 1) / designBox.width();
    QVERIFY2(qAbs(designBox.height() * scale - (expectedBox.height() + 1)) <= 2,
             qPrintable(QStringLiteral("design %1 x %2, reference %3 x %4")
                            .arg(designBox.width())
                            .arg(designBox.height())
                            .arg(expectedBox.width())
                            .arg(expectedBox.height())));
    QImage drawn(reference.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(expectedBox.x(), expectedBox.y());
        painter.scale(scale, scale);
        painter.translate(-designBox.x(), -designBox.y());
        painter.fillPath(geometry, Qt::black);
    }
    const QPair<int, int> differing = differingPixels(expected, maskOf(drawn));
    const double share = double(differing.first) / differing.second;
    QVERIFY2(share <= 0.01, qPrintable(QStringLiteral("%1 of the pixels differ").arg(share)));
}

FERROW_TEST_MAIN(TestDesignLarge)
#include "tst_designlarge.moc"
