// The canvas itself: construction, fitting, records, zoom, the overview and
// the 80-pixel rule, the percentage, painting, show and resize, SVG display.
#include "uploadcanvasview.h"
#include "svglimits.h"
#include "uploadsvgrenderer.h"

#include "aerialview.h"
#include "imgloader.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QFile>
#include <QThread>
#include <cmath>

void initUploadEditResources();

namespace {

// Pixels of the image, in width and in height, that a pan or a zoom beyond the fitted size has to
// leave in view.
constexpr int kMinVisible = 80;
// In percentage points, like the two limits below: a step from 100 goes to 130 or 70.
constexpr int kZoomStep = 30;
constexpr int kMinPercent = 30;
constexpr int kMaxPercent = 600;
constexpr int kOverlayMargin = 8;


// Moves the centre of source onto the (integer) centre of target, then
// scales by s about that centre.
QTransform fitTransform(const QRectF& source, const QRect& target, qreal s)
{
    // QRect::center gives whole pixels, so a target 800 wide starting at 0 has its centre at 399.
    const QPointF centre = target.center();
    QTransform move;
    move.translate(centre.x() - source.center().x(), centre.y() - source.center().y());
    // In a QTransform product the left factor acts first, so the centres are aligned before the
    // scaling, which then leaves them in place.
    return move * UploadCanvasView::scaleAbout(centre, s);
}

// Guards the divisions by a scale and the inverting of the view: zero, negative, infinite and NaN
// values are all turned away.
bool usableScale(qreal s)
{
    return std::isfinite(s) && s > 0;
}

}

UploadCanvasView::UploadCanvasView(QWidget* parent)
    : QFrame(parent)
{
    initUploadEditResources();
    registerImageDataTypes();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    m_pOriginalBtn = new QPushButton(this);
    m_pOriginalBtn->setObjectName(QStringLiteral("UPLOAD_VIEW_ORIGINAL_BTN"));
    m_pOriginalBtn->setCursor(Qt::PointingHandCursor);
    m_pOriginalBtn->setEnabled(false);
    m_pOriginalBtn->setFixedHeight(36);
    m_pOriginalBtn->setMinimumWidth(108);
    m_pOriginalBtn->setIcon(QIcon(QStringLiteral(":/images/upload_page/viewOrig.png")));
    m_pOriginalBtn->setText(tr("cut_showOriginal"));
    m_pOriginalBtn->adjustSize();
    m_pOriginalBtn->setFixedHeight(36);
    // The original shows only while the button is held down: pressed switches it on and released
    // switches it off.
    connect(m_pOriginalBtn, &QPushButton::pressed, this, &UploadCanvasView::slot_showOriginalImage);
    connect(m_pOriginalBtn, &QPushButton::released, this, &UploadCanvasView::slot_showEditImage);

    m_pInBtn = new QPushButton(this);
    m_pOutBtn = new QPushButton(this);
    m_pInBtn->setObjectName(QStringLiteral("UPLOAD_IN_PB"));
    m_pOutBtn->setObjectName(QStringLiteral("UPLOAD_OUT_PB"));
    for (QPushButton* button : {m_pInBtn, m_pOutBtn}) {
        button->setFixedSize(20, 20);
        button->setIconSize(button->size());
        button->setCursor(Qt::PointingHandCursor);
    }
    m_pInBtn->setToolTip(tr("cut_zoomIn"));
    m_pOutBtn->setToolTip(tr("cut_zoomOut"));
    connect(m_pInBtn, &QPushButton::clicked, this, &UploadCanvasView::slot_canvasIn);
    connect(m_pOutBtn, &QPushButton::clicked, this, &UploadCanvasView::slot_canvasOut);

    m_pScaleEdit = new QLineEdit(this);
    m_pScaleEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pScaleEdit->setAlignment(Qt::AlignCenter);
    QFont editFont = m_pScaleEdit->font();
    editFont.setPixelSize(14);
    m_pScaleEdit->setFont(editFont);
    m_pScaleEdit->setText(QStringLiteral("100%"));
    m_pScaleEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{background: transparent;border:none;color: #FFFFFF;}QLineEdit::cursor { color: red; }"));
    // Holds the exact percentage, while the text shows a whole number. The zoom steps calculate
    // from this property, so the two are written together.
    m_pScaleEdit->setProperty("scale", 100);
    // Limits the characters only; the range is applied by typedPercent once editing has finished.
    m_pScaleEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%]*")), m_pScaleEdit));
    connect(m_pScaleEdit, &QLineEdit::editingFinished, this, &UploadCanvasView::slot_scaleEditingFinished);

    m_pToolFrame = new QFrame(this);
    m_pToolFrame->setFixedSize(120, 36);
    m_pToolFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    auto* bar = new QHBoxLayout(m_pToolFrame);
    bar->setContentsMargins(10, 0, 10, 0);
    bar->setSpacing(0);
    bar->addWidget(m_pOutBtn);
    bar->addWidget(m_pScaleEdit);
    bar->addWidget(m_pInBtn);
    m_pToolFrame->hide();

    m_pAerialView = new AerialView(this);
    m_pAerialView->setGeometry(QRect(QPoint(0, 0), m_pAerialView->size()));
    m_pAerialView->hide();
    connect(m_pAerialView, &AerialView::sig_aerialViewMove, this, &UploadCanvasView::panCanvas);

    // The view listens to its own signal, so each emission of the scale also brings the percentage
    // box up to date.
    connect(this, &UploadCanvasView::sig_canvasScale, this, &UploadCanvasView::slot_canvasScale);
}

// Keeps c where it is and moves other points away from it or towards it: with c = (100, 50) and s
// = 2, the point (110, 50) goes to (120, 50).
QTransform UploadCanvasView::scaleAbout(const QPointF& c, qreal s)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(s, s);
    t.translate(-c.x(), -c.y());
    return t;
}

UploadCanvasView::~UploadCanvasView()
{
    // A focused box reports its edit as it goes, when this view is no
    // longer whole.
    if (m_pScaleEdit)
        disconnect(m_pScaleEdit, nullptr, this, nullptr);
    // Open matting runs answer nobody once the canvas is gone.
    for (const QPointer<QThread>& thread : qAsConst(m_mattingThreads)) {
        // The pointer is null when the thread object has been deleted already. quit only ends the
        // event loop, so wait blocks until a slot still running there has returned.
        if (thread) {
            thread->quit();
            thread->wait();
        }
    }
}

// The transforms built here combine moves with equal scaling in both directions, so the vertical
// factor m22 stands for the whole scale.
qreal UploadCanvasView::viewScale() const
{
    return m_transform.m22();
}

QRectF UploadCanvasView::imageBox() const
{
    return m_transform.mapRect(m_imageRect);
}

// The part of the image inside the widget, in widget pixels. An image moved fully outside gives an
// empty rectangle, which the minimum-size test in takeBackIfHidden then refuses.
QRect UploadCanvasView::visiblePart() const
{
    const QRectF box = imageBox();
    const QRect whole(int(box.x()), int(box.y()), int(box.width()), int(box.height()));
    return rect().intersected(whole);
}

// Maps the visible part back into image pixels, the form handed to the overview.
QRect UploadCanvasView::visibleImageRect() const
{
    return m_transform.inverted().mapRect(visiblePart());
}

// The margin absorbs float rounding: 1.00003 still counts as fitted, 1.01 as zoomed in.
bool UploadCanvasView::isZoomedIn() const
{
    return m_fScale - 1.0f > 0.00005f;
}

// Fits the whole image: 1000 by 500 on a canvas of 800 by 600 gives min(0.8, 1.2) = 0.8. A null
// image drops the crop rectangle but leaves the picture and the view as they were.
void UploadCanvasView::setCanvasImage(const QImage& image)
{
    m_cropRect = QRectF();
    if (image.isNull())
        return;
    m_image = image;
    m_imageRect = QRectF(image.rect());
    m_transform = QTransform();
    qreal s = qMin(qreal(width()) / image.width(), qreal(height()) / image.height());
    // A canvas without size yet shows the image unscaled until it is laid out.
    if (!usableScale(s))
        s = 1.0;
    m_transform = fitTransform(m_imageRect, rect(), s);
    // The fitted scale becomes the base, so m_fScale = 1 means fitted to the canvas and not one
    // image pixel per screen pixel.
    m_fBaseScale = float(viewScale());
}

void UploadCanvasView::setImageData(IMAGE_DATA data)
{
    m_imageData = data;
    m_pOriginalBtn->setEnabled(m_imageData.isModified);
    setCanvasImage(m_imageData.curImage);
    m_pAerialView->setImage(m_imageData.curImage);
    // An identity transform means that the record has no saved view. The scales are tested too,
    // because the base scale is divided by below.
    if (!m_imageData.viewTransform.isIdentity() && usableScale(m_imageData.viewTransform.m22())
        && usableScale(m_imageData.viewScale)) {
        m_transform = m_imageData.viewTransform;
        m_fBaseScale = m_imageData.viewScale;
        // The zoom is relative to the base: a saved scale of 1.6 over a base of 0.8 restores 2.0,
        // shown as 200%.
        m_fScale = float(viewScale() / m_fBaseScale);
    } else {
        m_fScale = 1.0f;
    }
    emit sig_canvasScale(m_fScale);
    // Rounded after the signal, so listeners get the full value while the member keeps two
    // decimals: 1.2345 is sent and about 1.23 is kept.
    m_fScale = QString::number(m_fScale, 'f', 2).toFloat();
    refreshOverview();
    update();
}

// Writes the current view into the record first, so that handing the record to setImageData later
// restores the same position and zoom.
IMAGE_DATA UploadCanvasView::imageData()
{
    m_imageData.viewTransform = m_transform;
    m_imageData.viewScale = m_fBaseScale;
    return m_imageData;
}

void UploadCanvasView::setBaseImage(QImage image)
{
    m_baseImage = image;
}

// Drops the pictures and the record without asking for a repaint. The view transform and base
// scale stay until another picture sets them.
void UploadCanvasView::clear()
{
    m_baseImage = QImage();
    m_image = QImage();
    m_imageData = IMAGE_DATA();
}

void UploadCanvasView::setToolsVisible(bool visible)
{
    m_pToolFrame->setVisible(visible);
}

void UploadCanvasView::setViewMode(bool interactive)
{
    m_bCanOperate = interactive;
}

void UploadCanvasView::setAerialViewEnabled(bool enabled)
{
    m_bAerialEnabled = enabled;
    if (enabled && m_fScale > 1.0f && m_pAerialView)
        m_pAerialView->show();
}

void UploadCanvasView::setCheckerboardVisible(bool visible)
{
    m_bShowChecker = visible;
    update();
}

void UploadCanvasView::setCheckerSize(int size)
{
    // paintEvent divides by the cell size, so zero and negative sizes are ignored.
    if (size > 0)
        m_nCheckerSize = size;
    update();
}

float UploadCanvasView::canvasScale() const
{
    return m_fScale;
}

void UploadCanvasView::refreshOverview()
{
    if (!m_pAerialView)
        return;
    if (isZoomedIn()) {
        if (m_bAerialEnabled)
            m_pAerialView->show();
        m_pAerialView->setViewRect(visibleImageRect());
    } else if (m_bAerialEnabled) {
        m_pAerialView->hide();
    }
}

void UploadCanvasView::refreshOverviewRect()
{
    if (m_pAerialView)
        m_pAerialView->setViewRect(visibleImageRect());
}

// Tests the view after a step and undoes the step when too little of the image is left: a visible
// part of 300 by 79 is refused, 80 by 80 is kept. The caller saves the transform and crop
// rectangle before changing them. Returns true when the step was undone, with the refused visible
// part in hiddenPart.
bool UploadCanvasView::takeBackIfHidden(const QTransform& before, const QRectF& cropBefore, QRect* hiddenPart)
{
    const QRect shown = visiblePart();
    if (shown.width() >= kMinVisible && shown.height() >= kMinVisible)
        return false;
    m_transform = before;
    m_cropRect = cropBefore;
    if (hiddenPart)
        *hiddenPart = shown;
    return true;
}

// factor multiplies the present zoom and is not a target: at 200%, a factor of 1.5 gives 300%. The
// step is applied first and then checked, and m_bStepTakenBack tells zoomFromBar whether it was
// undone.
void UploadCanvasView::scaleCanvas(float factor)
{
    m_bStepTakenBack = false;
    if (!usableScale(factor))
        return;
    const QTransform step = scaleAbout(QPointF(width() / 2, height() / 2), factor);
    const QTransform before = m_transform;
    const QRectF cropBefore = m_cropRect;
    m_transform = m_transform * step;
    // The crop rectangle is kept in widget pixels, so it has to follow each change of the view to
    // stay on the same part of the image.
    m_cropRect = step.mapRect(m_cropRect);
    m_fScale = float(viewScale() / m_fBaseScale);
    // The minimum visible size is enforced only beyond the fitted size; a step that ends at or
    // below it is accepted and hides the overview.
    if (isZoomedIn()) {
        QRect hidden;
        QRect overviewRect;
        if (takeBackIfHidden(before, cropBefore, &hidden)) {
            m_bStepTakenBack = true;
            // The transform is the old one again, so the zoom is worked out anew to match it.
            m_fScale = float(viewScale() / m_fBaseScale);
            overviewRect = m_transform.inverted().mapRect(hidden);
        } else {
            overviewRect = visibleImageRect();
        }
        if (m_bAerialEnabled)
            m_pAerialView->show();
        m_pAerialView->setViewRect(overviewRect);
    } else {
        m_pAerialView->hide();
    }
    update();
}

// dx and dy are widget pixels. A move leaves the scale alone, so m_fScale needs no update, and
// unlike zooming the minimum visible size is checked at every zoom.
void UploadCanvasView::panCanvas(int dx, int dy)
{
    QTransform step;
    step.translate(dx, dy);
    const QTransform before = m_transform;
    const QRectF cropBefore = m_cropRect;
    m_transform = m_transform * step;
    m_cropRect = step.mapRect(m_cropRect);
    QRect hidden;
    if (takeBackIfHidden(before, cropBefore, &hidden))
        m_pAerialView->setViewRect(m_transform.inverted().mapRect(hidden));
    else
        refreshOverviewRect();
    update();
}

namespace {

// The "scale" property as a whole percentage, never zero or negative.
// The zoom the percentage stands for, exact (a wheel zoom leaves fractions),
// so a step lands on the whole percentage it shows.
double exactPercent(const QLineEdit* edit)
{
    const double percent = edit->property("scale").toDouble();
    return std::isfinite(percent) && percent > 0 ? percent : 100.0;
}

// Rounds to the nearest whole percentage, so an exact 129.6 counts as 130 when compared with the
// limits. Zero or less gives 100.
int currentPercent(const QLineEdit* edit)
{
    const int percent = int(std::lround(edit->property("scale").toDouble()));
    return percent > 0 ? percent : 100;
}

// Typed digits as a percentage within the limits: no number gives the lower
// limit, a number too long for an int the upper one.
int typedPercent(QString text)
{
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok) {
        const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        return digits ? kMaxPercent : kMinPercent;
    }
    // 45% stays 45, 10 is raised to 30 and 700 is lowered to 600. Percent signs are removed
    // wherever they stand, so 12%5 reads as 125.
    return int(qBound<qlonglong>(kMinPercent, value, kMaxPercent));
}

}

// Runs one zoom action and puts the bar back if scaleCanvas undid the step. The handlers write the
// new percentage and button states without looking at the outcome, so text, property and both
// states are saved beforehand. The box's signals are blocked meanwhile, so changes to it cannot
// start another edit action.
void UploadCanvasView::zoomFromBar(const std::function<void()>& handler)
{
    const QSignalBlocker blocker(m_pScaleEdit);
    const QString text = m_pScaleEdit->text();
    const QVariant percent = m_pScaleEdit->property("scale");
    const bool inEnabled = m_pInBtn->isEnabled();
    const bool outEnabled = m_pOutBtn->isEnabled();
    // Cleared here as well because a handler at its limit returns before scaleCanvas, and a flag
    // left from an earlier step would then count.
    m_bStepTakenBack = false;
    handler();
    if (m_bStepTakenBack) {
        m_pScaleEdit->setText(text);
        m_pScaleEdit->setProperty("scale", percent);
        m_pInBtn->setEnabled(inEnabled);
        m_pOutBtn->setEnabled(outEnabled);
    }
}

void UploadCanvasView::slot_canvasIn()
{
    zoomFromBar([this] { zoomIn(); });
}

void UploadCanvasView::slot_canvasOut()
{
    zoomFromBar([this] { zoomOut(); });
}

void UploadCanvasView::slot_scaleEditingFinished()
{
    zoomFromBar([this] { zoomToTyped(); });
}

// From 100 the step goes to 130. From 590 it stops at 600 and the zoom-in button is disabled.
void UploadCanvasView::zoomIn()
{
    const int cur = currentPercent(m_pScaleEdit);
    if (cur == kMaxPercent)
        return;
    int next = cur + kZoomStep;
    if (next >= kMaxPercent) {
        m_pInBtn->setEnabled(false);
        next = kMaxPercent;
    }
    m_pOutBtn->setEnabled(true);
    // Divides by the exact percentage: at 133.7 the target is 134 + 30 = 164 and the factor 164 /
    // 133.7. This has to run before the property below is overwritten, since exactPercent reads
    // it.
    scaleCanvas(float(next / exactPercent(m_pScaleEdit)));
    m_pScaleEdit->setText(QStringLiteral("%1%").arg(next));
    m_pScaleEdit->setProperty("scale", next);
}

void UploadCanvasView::zoomOut()
{
    const int cur = currentPercent(m_pScaleEdit);
    // Read before the property is overwritten below; otherwise the factor at the end would be 1
    // and nothing would be scaled.
    const double exact = exactPercent(m_pScaleEdit);
    if (cur == kMinPercent)
        return;
    int next = cur - kZoomStep;
    // From 45 the step would reach 15, so it stops at 30 and the zoom-out button is disabled.
    if (next <= kMinPercent) {
        m_pOutBtn->setEnabled(false);
        next = kMinPercent;
    }
    m_pInBtn->setEnabled(true);
    m_pScaleEdit->setProperty("scale", next);
    m_pScaleEdit->setText(QStringLiteral("%1%").arg(next));
    scaleCanvas(float(next / exact));
}

void UploadCanvasView::zoomToTyped()
{
    const int value = typedPercent(m_pScaleEdit->text());
    // The typed value is a target, so it is divided by the present percentage: 250 typed at 125
    // gives the factor 2.
    scaleCanvas(float(value / exactPercent(m_pScaleEdit)));
    m_pScaleEdit->setText(QStringLiteral("%1%").arg(value));
    m_pScaleEdit->setProperty("scale", value);
}

void UploadCanvasView::slot_canvasScale(float scale)
{
    if (!usableScale(scale))
        return;
    // The property keeps the fraction and the text cuts it off: a scale of 1.236 is stored as
    // about 123.6 and shown as 123%.
    m_pScaleEdit->setProperty("scale", 100.0 * double(scale));
    m_pScaleEdit->setText(QStringLiteral("%1%").arg(int(100.0 * double(scale))));
}

void UploadCanvasView::slot_showOriginalImage()
{
    m_bShowOriginal = true;
    update();
}

void UploadCanvasView::slot_showEditImage()
{
    m_bShowOriginal = false;
    update();
}

// Draws the base image in place of the edited one. With equal sizes both share the view transform,
// so they line up exactly. With different sizes the base is fitted on its own, and the view is
// changed to match that fit.
void UploadCanvasView::drawOriginal(QPainter& painter)
{
    if (m_baseImage.size() == m_image.size()) {
        painter.setTransform(m_transform);
        painter.drawImage(QPoint(0, 0), m_baseImage);
    } else if (!m_baseImage.isNull()) {
        const qreal w = m_baseImage.width();
        const qreal h = m_baseImage.height();
        qreal boxW = width();
        qreal boxH = height() - 16;
        qreal s;
        // Leaves 16 pixels free along the longer side: a base of 1600 by 800 on a canvas of 816 by
        // 600 gets an 800-pixel box and the scale 800 / 1600 = 0.5.
        if (w > h) {
            boxW = width() - 16;
            boxH = height();
            s = boxH / boxW >= h / w ? boxW / w : boxH / h;
        } else {
            s = boxH / h;
        }
        if (usableScale(s)) {
            const QTransform fit = fitTransform(QRectF(m_baseImage.rect()), rect(), s);
            painter.setTransform(fit);
            painter.drawImage(QPoint(0, 0), m_baseImage);
            QTransform offset;
            offset.translate(m_lastCropRect.left(), m_lastCropRect.top());
            // Offset first, in base image pixels, then the fit: the edited image gets the place
            // its crop rectangle had in the base. The view stays like this after the button is
            // released.
            m_transform = offset * fit;
        }
    }
    if (usableScale(m_fBaseScale))
        m_fScale = float(viewScale() / m_fBaseScale);
    // The transform may have changed just above, so the percentage box and the overview are
    // brought up to date from within the paint.
    emit sig_canvasScale(m_fScale);
    refreshOverview();
}

void UploadCanvasView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);

    if (m_bShowChecker) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 27, 27);
        // Rounded up so that a partly visible last cell is drawn too: 805 pixels with cells of 10
        // need 81 columns.
        const int columns = int(std::ceil(qreal(width()) / m_nCheckerSize));
        const int rows = int(std::ceil(qreal(height()) / m_nCheckerSize));
        const QColor dark(0xE3, 0xE2, 0xE3);
        for (int i = 0; i < columns; ++i) {
            for (int j = 0; j < rows; ++j) {
                QPainterPath cell;
                cell.addRect(i * m_nCheckerSize, j * m_nCheckerSize, m_nCheckerSize, m_nCheckerSize);
                painter.fillPath(cell.intersected(clip), (i + j) % 2 ? QColor(Qt::white) : dark);
            }
        }
    }

    if (m_bShowOriginal) {
        drawOriginal(painter);
    } else if (!m_image.isNull()) {
        painter.setTransform(m_transform);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    // The crop rectangle is in widget pixels, so the overlay has to be drawn without the image
    // transform.
    painter.resetTransform();
    m_handleMap.clear();

    if (m_nManualType >= 4 && m_nManualType <= 9 && !m_cropRect.isEmpty())
        drawCropOverlay(painter);
    // The painter has to end before the base class paints on the same widget.
    painter.end();
    QFrame::paintEvent(event);
}

void UploadCanvasView::placeOverlays()
{
    // Sized from its text as the style sheet draws it (font and padding come
    // with the polish, after the button was made).
    m_pOriginalBtn->ensurePolished();
    // Set before the moves below, because the positions of this button and of the tool bar both
    // depend on its width.
    m_pOriginalBtn->setFixedWidth(qMax(108, m_pOriginalBtn->sizeHint().width()));
    m_pAerialView->move(kOverlayMargin, height() - m_pAerialView->height() - kOverlayMargin);
    m_pOriginalBtn->move(width() - m_pOriginalBtn->width() - kOverlayMargin,
                         height() - m_pOriginalBtn->height() - kOverlayMargin);
    // Sits left of the original button with one margin between them: on a canvas 1000 wide with a
    // button of 108, the bar starts at 756, ends at 876, and the button starts at 884.
    m_pToolFrame->move(width() - m_pToolFrame->width() - m_pOriginalBtn->width() - 2 * kOverlayMargin,
                       height() - m_pToolFrame->height() - kOverlayMargin);
}

void UploadCanvasView::showEvent(QShowEvent* event)
{
    placeOverlays();
    update();
    QFrame::showEvent(event);
}

void UploadCanvasView::resizeEvent(QResizeEvent* event)
{
    // The saved view belongs to the old size. Making it identity has setImageData fit the picture
    // again and return the zoom to 1, which loses the position the user had.
    m_imageData.viewTransform = QTransform();
    setImageData(m_imageData);
    emit sig_replaceAction();
    // Applied again after setImageData, which has emptied the crop rectangle.
    setManualType(m_nManualType);
    placeOverlays();
    update();
    QFrame::resizeEvent(event);
}

void UploadCanvasView::showSvgFile(const QString& path)
{
    m_cropRect = QRectF();
    // An unreadable file or one whose picture the page refuses leaves the
    // canvas as it was; the pictures it names outside itself are not drawn.
    QFile file(path);
    // The size is checked before readAll, so a file over the limit is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSvgFileBytes)
        return;
    const QImage image = UploadSvgRenderer::render(file.readAll(), ImgLoader::kMaxSide);
    if (image.isNull())
        return;
    m_image = image;
    m_imageRect = QRectF(image.rect());
    m_imageData.curImage = image;
    m_imageData.svgPath = path;
    const qreal w = image.width();
    const qreal h = image.height();
    // A wide picture has to fit in both directions, others are fitted by height: on 800 by 600, a
    // picture of 1000 by 500 gets 0.8 and one of 500 by 1000 gets 0.6.
    qreal s = w > h ? qMin(width() / w, height() / h) : height() / h;
    if (!usableScale(s))
        s = 1.0;
    m_transform = fitTransform(m_imageRect, rect(), s);
    m_fBaseScale = float(viewScale());
    update();
}

// Returns the pixels of first that differ from second, on transparent ground and in the size of
// first. Pixels beyond the edges of second count as different: 10 by 10 against an 8 by 8 image
// equal in the shared area leaves the 36 pixels outside it.
QImage UploadCanvasView::diffImage(const QImage& first, const QImage& second)
{
    // One common 32-bit format makes the casts to QRgb valid and lets a single comparison cover
    // colour and alpha.
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    QImage out(a.size(), QImage::Format_ARGB32);
    // A new QImage has undefined content, and the loop writes only the differing pixels, so the
    // rest has to be cleared first.
    out.fill(Qt::transparent);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = y < b.height() ? reinterpret_cast<const QRgb*>(b.constScanLine(y)) : nullptr;
        QRgb* rowOut = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const bool same = rowB && x < b.width() && rowA[x] == rowB[x];
            if (!same)
                rowOut[x] = rowA[x];
        }
    }
    return out;
}
