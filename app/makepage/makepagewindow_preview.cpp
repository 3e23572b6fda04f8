// Cut-path previews of the coming tool pass (a plain and a highlighted
// picture, rendered on the pool and shown in turn) and the sheet a T8 prints
// for print-then-cut.
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "makepagewindow_p.h"

#include "cuttypes.h"
#include "makeunits.h"
#include "matersetwidget.h"
#include "plttools.h"
#include "svgpathdata.h"
#include "svgutil.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "outlinesettingskey.h"
#include "logcategories.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <exception>
#include <memory>

using namespace makepage;
using namespace cutdata;

namespace {

// Shows which strokes the coming tool pass will cut, and paints the sheet that a T8 prints for
// print-then-cut. drawCutPathImage copies the tool paths and the current card's elements, has
// getPreCutImage render a plain and a highlighted picture in one pool job, and starts a timer that
// swaps them once the job is done. A serial number ties a finished job to the request that started
// it, so a late result is dropped. drawT8PcImage runs on its own, in the caller's thread. Both
// painters take pens and brushes from styleEntry and walk elements through forEachDrawnEntry, so
// merges and cut types are treated alike.
constexpr double k = MakePageWindow::kUnitsPerCm;
constexpr int kPreviewSize = 480;
constexpr int kPreviewFit = 460;           // 10 pixels free on each side
constexpr int kSheetScale = 4;
// 64 * 1024 * 1024 is 67,108,864 pixels; at the four bytes of an RGB32 pixel that is 256 MiB for
// one sheet.
constexpr qint64 kMaxSheetPixels = 64LL * 1024 * 1024;
constexpr int kPreviewFlipMs = 1000;

bool isMergeSeven(const PATH_INFO& entry)
{
    return cuttypes::isMergeOf(entry.elementData, cuttypes::kPrintThenCutMerge);
}

QColor attributeColour(const PATH_INFO& entry, const char* name)
{
    return QColor(entry.elementData.attributes.value(QLatin1String(name)));
}

// Pen and brush of an entry by its cut type.
void styleEntry(const PATH_INFO& entry, QPen& pen, QBrush& brush)
{
    // Start from the record's own pen and brush; the branches change only what their cut type
    // needs, so an outline entry that matches none of the inner cases keeps both.
    pen = entry.elementData.pen;
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    brush = entry.brush;
    const QString& type = entry.cutType;
    if (type == kPenCode || type == kFoilCode) {
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_ck")) {
        // Qt measures dash patterns in pen widths, so with the width of 1 set next the dashes are
        // 5 mat units long with gaps of 2.5.
        pen.setDashPattern({5, 2.5});
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (type == kEmboss || type == QLatin1String("_ct_kh")) {
        pen.setDashPattern({10, 5});
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_yd")) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::gray);
        brush = Qt::NoBrush;
    } else if (type == kOutline) {
        // An outline is styled by what the entry was before it became one: SVG font text is
        // stroked in its fill colour, a former pen stroke keeps its stroke colour and width.
        if (entry.elementData.usesSvgFont) {
            pen.setColor(attributeColour(entry, "fill"));
            pen.setWidthF(1);
            brush = Qt::NoBrush;
        } else if (entry.preCutType == QLatin1String("_ct_yd")) {
            brush = QBrush(QColor(QStringLiteral("#494949")));
        } else if (entry.preCutType == kPenCode) {
            pen.setColor(attributeColour(entry, "stroke"));
            const float width = entry.elementData.attributes.value(QStringLiteral("stroke-width")).toFloat();
            // The width comes from attribute text, which can parse to infinity or NaN; those
            // become 1, other values are held in 0 to 1000. A missing or unreadable attribute
            // gives 0, which Qt draws as a one-pixel line.
            pen.setWidthF(std::isfinite(width) ? qBound(0.0f, width, 1000.0f) : 1.0f);
            brush = Qt::NoBrush;
        }
    } else if (type == QLatin1String("_ct_ax")) {
        pen.setWidthF(2);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_dk")) {
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else {
        pen.setWidthF(1);
    }
}

// The entries an element draws: a print-then-cut merge stands for its children.
template<class Draw>
void forEachDrawnEntry(const ELEMENT_INFO& element, Draw draw)
{
    // The callback's second argument tells whether the entry came out of a merge's childList.
    // Visibility is tested on both levels, so hiding the merge hides its children too, and the
    // merge's own path is not drawn besides them.
    for (const PATH_INFO& entry : element.pathList) {
        if (!entry.isVisible)
            continue;
        if (entry.elementData.type == cuttypes::kMergeType && isMergeSeven(entry)) {
            for (const PATH_INFO& child : entry.childList) {
                if (child.isVisible)
                    draw(child, true);
            }
        } else {
            draw(entry, false);
        }
    }
}

bool isImageEntry(const PATH_INFO& entry)
{
    return entry.elementData.type == 64;
}

// The outline grown by a distance in mat units; the outline itself when the
// library refuses it.
QPainterPath widened(const QPainterPath& path, float distance)
{
    // Curves gathered before an exception are dropped with this local path, so the caller gets
    // either the complete grown outline or the unchanged one.
    QPainterPath grown;
    try {
        const CNCTool::CurveGroups groups = CNCTool::pathOffset({PathToCommandString(path)}, distance, true, false);
        for (const auto& group : groups) {
            for (const auto& run : group)
                grown.addPath(MakePageWindow::pathFromBezierSegments(run));
        }
    } catch (const std::exception& e) {
        qCWarning(lcMake).noquote() << "preview: outline not widened:" << e.what();
        return path;
    }
    return grown;
}

}

// Starts the preview for one tool pass and returns without waiting for the pictures. Calling it
// again while a job runs is allowed: the older job finishes, but its pictures are discarded.
void MakePageWindow::drawCutPathImage(int type, QString toolCode, QString matColour, QString toolColour)
{
    m_curToolType = toolCode;
    if (matColour.isEmpty())
        matColour = QStringLiteral("#FFFFFF");
    // the previous pass's pictures stop flipping at once
    m_cutImageShown = 0;
    delete m_pCutImageTimer;
    m_pCutImageTimer = nullptr;
    const QMap<int, QList<PATH_INFO> > paths = m_toolPathMap;
    // Without a current card the map stays empty, and the pictures show the bare mat colour, plus
    // the highlight in the second one.
    QMap<int, ELEMENT_INFO> elements;
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex))
        elements = card->getElementDatas();
    // This has to come before the job's lambda is created: the lambda captures copies of both
    // maps, and later changes to the locals would not reach it.
    primePaths(paths);
    primePaths(elements);

    // Two quick calls take, say, serials 7 and 8; when job 7 ends, m_cutImageSerial is already 8
    // and its handler returns before touching the pictures or the timer.
    const int serial = ++m_cutImageSerial;
    // Shared by the job, which fills the pair, and the finished handler, which reads it, so the
    // images live until the last of the two lets go.
    auto images = std::make_shared<std::pair<QImage, QImage> >();
    auto* watcher = new QFutureWatcher<void>(this);
    // With this page as context the handler runs in the page's thread, which is why it may set
    // members and create the timer without a lock.
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, images, serial] {
        watcher->deleteLater();
        if (serial != m_cutImageSerial)
            return;   // a newer pass was announced meanwhile
        qCDebug(lcMake) << "cut preview: first image null" << images->first.isNull() << ", second image null"
                        << images->second.isNull();
        m_cutImages[0] = images->first;
        m_cutImages[1] = images->second;
        delete m_pCutImageTimer;
        m_pCutImageTimer = new QTimer(this);
        m_pCutImageTimer->setInterval(kPreviewFlipMs);
        connect(m_pCutImageTimer, &QTimer::timeout, this, [this] {
            // The index starts at 0, so the first timeout makes it 1 and sends the highlighted
            // picture; the next one returns to 0 and the plain picture.
            m_cutImageShown = 1 - m_cutImageShown;
            emit sig_updateCutImage(m_cutImages[m_cutImageShown]);
        });
        m_pCutImageTimer->start();
    });
    // Futures of finished jobs are dropped here, so the list does not grow with each tool pass;
    // erase returns the next iterator, hence no further step in that case.
    for (auto it = m_cutImageJobs.begin(); it != m_cutImageJobs.end();)
        it = it->isFinished() ? m_cutImageJobs.erase(it) : it + 1;
    // The page waits for its renders when it goes, so the job may use it.
    const QFuture<void> job = QtConcurrent::run([=] {
        // Both renders run one after the other in the same job, so the finished signal means that
        // both images are set.
        images->first = getPreCutImage(paths, type, toolCode, matColour, toolColour, true, elements);
        images->second = getPreCutImage(paths, type, toolCode, matColour, toolColour, false, elements);
    });
    m_cutImageJobs.append(job);
    // The future is set after the connect above; a job that ends at once still reaches the
    // handler.
    watcher->setFuture(job);
}

// Renders one picture. The paths decide the scale and, when plain is false, the highlight; the
// elements are what is painted beneath it. The settings and machine type are read while it runs on
// a pool thread. Returns a null image when the image or its painter can't be set up.
QImage MakePageWindow::getPreCutImage(QMap<int, QList<PATH_INFO> > paths, int toolType, QString toolCode,
                                      QString matColour, QString toolColour, bool plain,
                                      const QMap<int, ELEMENT_INFO>& elements)
{
    const bool basicCut = toolCode == kBaseCut;
    QPainterPath selected;
    QPainterPath all;
    bool marginRead = false;
    float margin = 0.0f;
    bool cutFlag = true;
    const bool t7 = Common::Instance()->currentMachineIsT7();

    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it) {
        // Taken by value on purpose: widening the outline below changes this copy's path and
        // leaves the map as it was.
        for (PATH_INFO entry : it.value()) {
            if (!entry.isVisible)
                continue;
            // Entries of other tools, and in the plain picture all visible ones, skip the
            // selection and just count towards the box.
            if (!plain && it.key() == toolType) {
                const QString colour = entry.elementData.pen.color().name();
                bool select = false;
                // Tool 0 is matched by pen colour alone, foil by both its tool and its colour, and
                // other cut types by the tool code. Outlines don't set select, since their branch
                // adds the path itself.
                if (toolType == 0) {
                    select = colour.compare(toolColour, Qt::CaseInsensitive) == 0;
                } else if (entry.cutType == kFoilCode) {
                    const QString tool =
                        foilToolOf(entry.elementData.attributes.value(QStringLiteral("ft-style")));
                    select = tool == toolCode && colour.compare(toolColour, Qt::CaseInsensitive) == 0;
                } else if (entry.cutType != kOutline) {
                    select = entry.cutType == toolCode;
                } else if (toolCode == kOutline || basicCut) {
                    // The settings are read at the first matching outline and kept for the rest of
                    // this render, so all outlines of a picture share one margin and one flag.
                    if (!marginRead) {
                        marginRead = true;
                        const OutlineSettingsKey key = currentOutlineSettingsKey();
                        const QString& account = key.accountId;
                        const QString& series = key.series;
                        Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
                        const int value = config->getExternalOutlineMarginValue(account, series);
                        const QString unit = config->getExternalOutlineMarginUnit(account, series);
                        // The margin is wanted in cm: a value of 2 with unit mm becomes 0.2, while
                        // with another unit it stays 2. Multiplying by k later turns it into mat
                        // units.
                        margin = unit == QLatin1String("mm") ? float(value) / 10.0f : float(value);
                        qCDebug(lcMake) << "Print-then-cut outline offset:" << margin << unit;
                        cutFlag = config->getInternalOutlineCutFlag(account, series);
                        qCDebug(lcMake) << "====================cutFlag" << cutFlag;
                    }
                    // The grown path replaces the entry's own, so it also enters the box below and
                    // the picture is scaled to hold it.
                    entry.path = widened(entry.path, float(margin * k));
                    // Only a T7 with the flag off takes the detour through PLTTools. If that
                    // throws, the entry gets no highlight, but it is still reported and still
                    // counts towards the box.
                    if (cutFlag || !t7) {
                        selected.addPath(entry.path);
                    } else {
                        try {
                            selected.addPath(g_svgUtil.PolygonsToPainterPath(
                                PLTTools::getPath(PathToCommandString(entry.path), true)));
                        } catch (const std::exception& e) {
                            qCWarning(lcMake).noquote() << "preview: outer outline not read:" << e.what();
                        }
                    }
                    reportCutContent(entry);
                }
                if (select) {
                    selected.addPath(entry.path);
                    reportCutContent(entry);
                }
            }
            all.addPath(entry.path);
        }
    }
    // The plain picture comes first; the highlighted one reports the content.
    if (!plain)
        m_bReportCutContent = false;

    const QRectF box = all.boundingRect();
    QImage image(kPreviewSize, kPreviewSize, QImage::Format_RGB32);
    if (image.isNull()) {
        qCCritical(lcMake) << "Failed to create image. Possible causes:";
        qCCritical(lcMake) << "- Invalid dimensions:" << kPreviewSize << "x" << kPreviewSize;
        return QImage();
    }
    const QColor background(matColour);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // One scale for both axes, the box centred; an empty box is drawn unscaled.
    double scale = 1.0;
    // Dividing by the longer side keeps the other one inside too: a box of 230 x 100 gets 460 /
    // 230 = 2 and covers 460 x 200 pixels. A straight line has one side of 0, which is never the
    // divisor here.
    if (box.width() > 0 || box.height() > 0)
        scale = box.width() >= box.height() ? kPreviewFit / box.width() : kPreviewFit / box.height();
    // A longer side very close to zero can push the quotient to infinity, which would ruin the
    // transform.
    if (!std::isfinite(scale))
        scale = 1.0;
    // Qt applies the step added last first: a point is moved so that the box centre is the origin,
    // then scaled, then shifted to the image centre at (240, 240).
    QTransform content;
    content.translate(kPreviewSize / 2.0, kPreviewSize / 2.0);
    content.scale(scale, scale);
    content.translate(-box.center().x(), -box.center().y());
    if (!painter.isActive()) {
        qCWarning(lcMake) << "QPainter failed to activate!";
        return QImage();
    }

    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        forEachDrawnEntry(element, [&](const PATH_INFO& entry, bool child) {
            QPen pen;
            QBrush brush;
            styleEntry(entry, pen, brush);
            // A stroke in nearly the mat's colour would vanish, so children of a merge switch to
            // black and other entries to white.
            if (MakeUnits::isColorClose(pen.color(), background))
                pen.setColor(child ? Qt::black : Qt::white);
            painter.setPen(pen);
            painter.setBrush(brush);
            if (isImageEntry(entry)) {
                // Qt multiplies from left to right: the image's own transform places it on the
                // mat, then content fits the mat into the picture. Paths are drawn with content
                // alone.
                painter.setTransform(entry.transform * content);
                painter.drawImage(QPointF(0, 0), entry.image);
            } else {
                painter.setTransform(content);
                painter.drawPath(entry.path);
            }
        });
    }

    // The veil of 20% black goes over the finished picture before the highlight, which then stands
    // out at full strength. The transform is reset first so that the rectangle covers the whole
    // image in pixels.
    if (!plain) {
        painter.resetTransform();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.setOpacity(0.2);
        painter.drawRect(image.rect());
        painter.setTransform(content);
        // The pen is 2 mat units wide and scales with the content: at a scale of 2 the line is 4
        // pixels thick.
        QPen highlight(QColor(QStringLiteral("#2CD2DB")), 2);
        highlight.setJoinStyle(Qt::MiterJoin);
        highlight.setCapStyle(Qt::SquareCap);
        painter.setPen(highlight);
        painter.setBrush(Qt::NoBrush);
        painter.setOpacity(1.0);
        painter.drawPath(selected);
    }
    painter.end();
    return image;
}

// Paints the paper, the frame of the matching paper size and the outline entries of the given mats
// at 4 pixels per mat unit. Returns a null image when the sheet size is unusable.
QImage MakePageWindow::drawT8PcImage(QList<QMap<int, ELEMENT_INFO> > elementMaps,
                                     QList<STRUCT_BASE_PLATE_DATA> plates, STRUCT_PAPER_DATA paper)
{
    // Cleared for each sheet and set again below when a centre line is drawn, so after the call it
    // tells whether this sheet has one.
    m_bPcCenterLine = false;
    const double w = paper.width * k;
    const double h = paper.height * k;
    const double pixelsW = w * kSheetScale;
    const double pixelsH = h * kSheetScale;
    // The tests run on doubles and stop at the first failure, so the integer casts see finite
    // values up to 32767 only. 8192 x 8192 pixels just pass the area limit, 8193 x 8192 do not.
    const bool sane = std::isfinite(pixelsW) && std::isfinite(pixelsH) && pixelsW >= 1 && pixelsH >= 1
        && pixelsW <= 32767 && pixelsH <= 32767 && qint64(pixelsW) * qint64(pixelsH) <= kMaxSheetPixels;
    QImage image;
    if (sane)
        image = QImage(int(pixelsW), int(pixelsH), QImage::Format_RGB32);
    if (image.isNull()) {
        qCCritical(lcMake) << "drawPcImage Failed to create image. Possible causes:";
        qCCritical(lcMake) << "- Invalid dimensions:" << pixelsW << "x" << pixelsH;
        return QImage();
    }
    image.fill(QColor(100, 100, 100, 0));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QTransform sheet = QTransform::fromScale(kSheetScale, kSheetScale);
    painter.setTransform(sheet);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0, 0, w, h));

    // Mats and plates are paired by position; surplus entries of the longer list are ignored.
    for (int i = 0; i < elementMaps.size() && i < plates.size(); ++i) {
        const STRUCT_BASE_PLATE_DATA& plate = plates.at(i);
        const QPointF pos(paper.markInsets.x() * k, paper.markInsets.y() * k);
        // The first paper size with the plate's name gives the frame. Without a match no frame is
        // drawn, yet the elements are still placed.
        for (const ADAPTER_SIZES_DATA& entry : qAsConst(paper.paperSizes)) {
            if (entry.name != plate.sizeName)
                continue;
            if (paper.name != QLatin1String("A5")) {
                m_bPcCenterLine = true;
                QPen dashed(Qt::black, 1);
                dashed.setDashPattern({10, 10});
                painter.setPen(dashed);
                painter.setBrush(Qt::NoBrush);
                painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
            }
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(Qt::NoBrush);
            // The rectangle is drawn in by half the pen width, so the outer edge of the 2-wide
            // stroke lies on the size's border: a width of 100 is stroked from 1 to 99 and inks 0
            // to 100.
            painter.drawRect(QRectF(pos.x(), pos.y(), entry.width * k, entry.height * k).adjusted(1, 1, -1, -1));
            // A small triangle, 8 wide and 4 high, with its tip on the middle of the top edge. The
            // white copy, 2 higher and painted first, breaks the frame line beside the tip so that
            // the black one stays visible.
            const QPointF tip = pos + QPointF(entry.width / 2 * k, 0);
            const QPolygonF marker(QVector<QPointF>{tip, tip + QPointF(4, 4), tip + QPointF(-4, 4), tip});
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPolygon(marker.translated(0, -2));
            painter.setBrush(Qt::black);
            painter.drawPolygon(marker);
            break;
        }

        QTransform placement;
        // Moves the mat so that the inner corner of its margin meets the frame's corner: with a
        // margin of 0.5 cm and a mark inset of 2 cm, the shift is 1.5 cm.
        placement.translate(pos.x() - plate.marginRect1.x() * k, pos.y() - plate.marginRect1.y() * k);
        QColor matColour(plate.colour2);
        matColour.setAlphaF(qBound(0.0, double(plate.scale), 1.0));
        for (const ELEMENT_INFO& element : elementMaps.at(i)) {
            if (!element.isVisible)
                continue;
            forEachDrawnEntry(element, [&](const PATH_INFO& entry, bool) {
                // Only outline entries are printed; cut lines and other strokes of the element
                // stay off the sheet.
                if (entry.cutType != kOutline)
                    return;
                QPen pen;
                QBrush brush;
                styleEntry(entry, pen, brush);
                if (MakeUnits::isColorClose(pen.color(), matColour))
                    pen.setColor(Qt::white);
                painter.setPen(pen);
                painter.setBrush(brush);
                if (isImageEntry(entry)) {
                    painter.setTransform(entry.transform * placement * sheet);
                    painter.drawImage(QPointF(0, 0), entry.image);
                    // The path branch maps by placement itself and relies on the painter holding
                    // just the sheet scale, so that has to be restored after an image.
                    painter.setTransform(sheet);
                } else {
                    painter.drawPath(placement.map(entry.path));
                }
            });
        }
    }
    painter.end();
    return image;
}
