// The mat view's state, geometry, zoom, scrolling and its hosts' setters.
#include "canvasview.h"

#include "common.h"
#include "makerecordutil.h"
#include "makeresources.h"
#include "makeunits.h"
#include "shadowlabel.h"
#include <QMouseEvent>
#include <QtMath>
#include <climits>
#include <QTimer>

using MakeUnits::kUnitsPerCm;
using MakeUnits::safeLength;

namespace {
constexpr int kPanelGap = 16;     // pixels between an element and its panel
constexpr double kTopOffset = 50; // mat top below the widget top, base placement
}

CanvasView::CanvasView(QWidget* parent, int plateStyle)
    : QWidget(parent)
    , m_plateStyle(plateStyle)
{
    ensureMakeResources();
    m_transform.reset();
    m_pShadowLabel = new ShadowLabel(this);
    m_pShadowLabel->setFixedSize(40, 120);
    m_pShadowLabel->hide();
    connect(m_pShadowLabel, &ShadowLabel::sig_rotate, this, &CanvasView::slot_rotate);
    connect(m_pShadowLabel, &ShadowLabel::sig_move, this, &CanvasView::slot_addMovePlate);
    connect(m_pShadowLabel, &ShadowLabel::sig_hide, this, &CanvasView::slot_hideElement);
    setStyleSheet(QStringLiteral("background-color: #F7F7F7;border: 1px solid #666666;border-right: 1px solid #666666;"));
    setMouseTracking(true);
}

CanvasView::~CanvasView() = default;

bool CanvasView::isCardKind() const
{
    return m_plateData.plateType == QLatin1String("Card");
}

QPointF CanvasView::widgetCentre() const
{
    return QPointF(width() / 2, height() / 2);
}

void CanvasView::placeBase()
{
    m_transform.reset();
    m_transform.translate(width() / 2 - safeLength(m_plateData.plateWidth) * kUnitsPerCm / 2, kTopOffset);
}

void CanvasView::zoomAbout(const QPointF& point, double factor)
{
    const QTransform zoom = QTransform::fromTranslate(-point.x(), -point.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(point.x(), point.y());
    m_transform = m_transform * zoom;
    m_plateViewRect = zoom.mapRect(m_plateViewRect);
}

void CanvasView::updatePlateViewRect()
{
    QRectF rect(0, 0, m_plateWidth, m_plateHeight + 40);
    if (m_plateData.plateType == QLatin1String("None"))
        rect.adjust(-12, -12, 5, 0);
    m_plateViewRect = m_transform.mapRect(rect);
}

void CanvasView::clampView()
{
    const QRect area = rect();
    QRectF& w = m_plateViewRect;
    auto shift = [this, &w](double dx, double dy) {
        const QTransform t = QTransform::fromTranslate(dx, dy);
        m_transform = m_transform * t;
        w = t.mapRect(w);
    };

    if (!qIsFinite(w.x()) || !qIsFinite(w.y()) || !qIsFinite(w.width()) || !qIsFinite(w.height()))
        w = QRectF();
    int h = int(qMin(w.width(), double(INT_MAX)));
    if (w.width() > width()) {
        if (w.left() > area.left())
            shift(area.left() - w.left(), 0);
        if (w.right() < area.right())
            shift(area.right() - w.right(), 0);
        h -= width();
    } else {
        if (w.left() < area.left())
            shift(area.left() - w.left(), 0);
        if (w.right() > area.right())
            shift(area.right() - w.right(), 0);
        h = 0;
    }

    int v = int(qMin(w.height(), double(INT_MAX)));
    if (w.height() > height()) {
        if (w.top() > area.top())
            shift(0, area.top() - w.top());
        if (w.bottom() < area.bottom())
            shift(0, area.bottom() - w.bottom());
        v -= height();
    } else {
        if (w.top() < area.top())
            shift(0, area.top() - w.top());
        if (w.bottom() > area.bottom())
            shift(0, area.bottom() - w.bottom());
        v = 0;
    }

    placePanelBesideSelection();
    emit sig_scrollBarMaxValueChange(h, v);
}

void CanvasView::placePanel(const ELEMENT_INFO& element)
{
    const QRectF r = m_transform.mapRect(element.path.boundingRect());
    m_pShadowLabel->setGeometry(int(r.x() + r.width() + kPanelGap), int(r.center().y() - m_pShadowLabel->height() / 2),
                                m_pShadowLabel->width(), m_pShadowLabel->height());
}

void CanvasView::placePanelBesideSelection()
{
    for (const ELEMENT_INFO& element : qAsConst(m_elementMap)) {
        if (element.isSelected && element.isVisible) {
            placePanel(element);
            m_pShadowLabel->show();
            return;
        }
    }
}

void CanvasView::updateCardPixmap()
{
    if (m_plateStyle != PLATE_STYLE_CARD)
        return;
    m_cardPixmap = Common::Instance()->get(MakeUnits::cardPicturePath(m_paperWidth));
}

void CanvasView::setPlateIndex(int plateStyle)
{
    placeBase();
    m_plateStyle = plateStyle;
    m_plateData = Common::Instance()->getPalteData(plateStyle == 4 ? PLATE_STYLE_GENERAL : plateStyle);
    m_bRedrawCanvas = true;
    updateCardPixmap();
    update();
}

void CanvasView::setPlateData(const STRUCT_BASE_PLATE_DATA& plate)
{
    m_transform.reset();
    m_plateData = plate;
    placeBase();
    m_zoom = 100;
    emit sig_canvasScale(m_zoom);
    m_plateStyle = Common::Instance()->StringToPlateStyle(plate.plateType);
    m_plateHeight = safeLength(plate.plateHeight) * kUnitsPerCm;
    m_plateWidth = safeLength(plate.plateWidth) * kUnitsPerCm;
    updatePlateViewRect();
    clampView();
    m_paperWidth = m_plateWidth;
    m_paperHeight = m_plateHeight;
    updateCardPixmap();
    m_bRedrawCanvas = true;
    update();
}

ADAPTER_SIZES_DATA CanvasView::getPaperSizeByName(const QString& name) const
{
    return sizeByName(m_paperData.paperSizes, name);
}

ADAPTER_SIZES_DATA CanvasView::getWorkSizeByName(const QString& name) const
{
    return sizeByName(m_paperData.workSizes, name);
}

void CanvasView::setPaperData(const STRUCT_PAPER_DATA& paper, bool relayout)
{
    m_paperData = paper;
    if (Common::Instance()->currentMachineIsT8()) {
        const ADAPTER_SIZES_DATA size = getPaperSizeByName(m_plateData.sizeName);
        m_paperWidth = safeLength(size.width) * kUnitsPerCm;
        m_paperHeight = safeLength(size.height) * kUnitsPerCm;
    } else {
        m_paperWidth = safeLength(paper.width) * kUnitsPerCm;
        m_paperHeight = safeLength(paper.height) * kUnitsPerCm;
    }
    updateCardPixmap();
    m_bRedrawCanvas = true;
    m_bRelayoutPaper = relayout;
    update();
}

void CanvasView::applyGeneralPlate(double height)
{
    const QList<STRUCT_BASE_PLATE_DATA> plates = Common::Instance()->getBasePlateData();
    for (STRUCT_BASE_PLATE_DATA plate : plates) {
        if (plate.plateHeight >= height && plate.plateType == QLatin1String("General")) {
            plate.colour2 = m_plateData.colour2;
            plate.scale = m_plateData.scale;
            m_plateData = plate;
            return;
        }
    }
}

void CanvasView::setPlateSize(double width, double height)
{
    width = safeLength(width);
    height = safeLength(height);
    placeBase();
    const QString kind = m_plateData.plateType;
    if (kind == QLatin1String("General")) {
        applyGeneralPlate(height);
        m_plateWidth = safeLength(m_plateData.plateWidth) * kUnitsPerCm;
        m_plateHeight = safeLength(m_plateData.plateHeight) * kUnitsPerCm;
        m_paperWidth = width * kUnitsPerCm;
        m_paperHeight = height * kUnitsPerCm;
    } else if (kind == QLatin1String("None")) {
        m_plateWidth = m_paperWidth = width * kUnitsPerCm;
        m_plateHeight = m_paperHeight = height * kUnitsPerCm;
    } else if (kind == QLatin1String("Card")) {
        m_paperWidth = width * kUnitsPerCm;
        m_paperHeight = height * kUnitsPerCm;
    }
    updatePlateViewRect();
    clampView();
    updateCardPixmap();
    m_bRedrawCanvas = true;
    update();
}

void CanvasView::setPaperMode(bool on)
{
    m_bPaperMode = on;
}

bool CanvasView::isPaperMode() const
{
    return m_bPaperMode;
}

void CanvasView::setElementDatas(const QMap<int, ELEMENT_INFO>& elements)
{
    m_pShadowLabel->hide();
    m_elementMap = elements;
    m_currentElement = ELEMENT_INFO();
    for (const ELEMENT_INFO& element : qAsConst(m_elementMap)) {
        if (element.isSelected && element.isVisible) {
            placePanel(element);
            m_pShadowLabel->show();
            m_currentElement = element;
            break;
        }
    }
    updateCardPixmap();
    m_bRedrawCanvas = true;
    m_bElementsChanged = true;
    update();
}

void CanvasView::resetElementDatas(const QMap<int, ELEMENT_INFO>& elements)
{
    setElementDatas(elements);
}

QMap<int, ELEMENT_INFO> CanvasView::getElementDatas() const
{
    return m_elementMap;
}

void CanvasView::setZoom(int percent)
{
    if (m_zoom != 0)
        zoomAbout(widgetCentre(), double(percent) / m_zoom);
    m_zoom = percent;
    clampView();
    updateCardPixmap();
    m_bRedrawCanvas = true;
    update();
}

int CanvasView::getZoom() const
{
    return m_zoom;
}

QTransform CanvasView::getTransform() const
{
    return m_transform;
}

QRectF CanvasView::getPlateViewRect() const
{
    return m_plateViewRect;
}

QRectF CanvasView::getViewRect() const
{
    return m_plateViewRect;
}

void CanvasView::moveCanvas(float dx, float dy)
{
    const QTransform t = QTransform::fromTranslate(-dx, -dy);
    m_transform = m_transform * t;
    m_plateViewRect = t.mapRect(m_plateViewRect);
    placePanelBesideSelection();
    updateCardPixmap();
    m_bRedrawCanvas = true;
    update();
}

void CanvasView::updateViewRect()
{
    m_viewRect = m_imageRect = QRectF(rect());
    m_viewCenter = rect().center();
    placeBase();
    if (m_zoom != 100)
        zoomAbout(widgetCentre(), m_zoom / 100.0);
    updatePlateViewRect();
    clampView();
    updateCardPixmap();
    m_bRedrawCanvas = true;
    update();
}

void CanvasView::setMoveEnabled(bool on)
{
    m_bMoveEnabled = on;
    m_pShadowLabel->setMoveEnabled(on);
    update();
}

void CanvasView::setFitOnShow(bool on)
{
    m_bFitOnShow = on;
}

void CanvasView::showEvent(QShowEvent* event)
{
    updateViewRect();
    if (m_bFitOnShow && m_plateWidth > rect().width()) {
        const float s = float(rect().width() / m_plateWidth);
        zoomAbout(widgetCentre(), s);
        m_zoom = int(float(m_zoom) * s);
        clampView();
        emit sig_canvasScale(m_zoom);
        update();
    }
    QWidget::showEvent(event);
}

void CanvasView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void CanvasView::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QWidget::leaveEvent(event);
}
