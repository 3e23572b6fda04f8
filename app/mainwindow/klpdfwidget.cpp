// The product manual page: the picture view, its scroll bars and the zoom bar.
#include "klpdfwidget.h"

#include "pdfview.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVariant>
#include <QVBoxLayout>

namespace {

const int kZoomBarMargin = 60;   // from the page's left and bottom edges

QPushButton* makeZoomButton(QWidget* parent, const char* objectName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(20, 20));
    return button;
}

} // namespace

// The bars have to exist before connectBars(), and the scale button before showScale(), so the
// order of the blocks matters.
KLPdfWidget::KLPdfWidget(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_view = new PDFView(this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    // nothing to scroll until a picture says otherwise
    m_vBar->hide();
    m_hBar->hide();
    row->addWidget(m_view, 1);
    row->addWidget(m_vBar, 0);
    layout->addLayout(row);
    layout->addWidget(m_hBar);
    connectBars();

    // The zoom bar and the note are children outside the layout. They float over the view, so
    // their places are set by hand in placeZoomBar() and showNoManualNote().
    m_zoomBar = new QFrame(this);
    m_zoomBar->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    m_zoomBar->setCursor(Qt::PointingHandCursor);
    m_zoomBar->setFixedSize(121, 40);
    auto* zoomLayout = new QHBoxLayout(m_zoomBar);
    zoomLayout->setSpacing(0);
    zoomLayout->setContentsMargins(8, 0, 7, 0);
    m_zoomOutButton = makeZoomButton(m_zoomBar, "UPLOAD_OUT_PB");
    m_scaleButton = new QPushButton(m_zoomBar);
    m_scaleButton->setObjectName(QStringLiteral("SCALE_PB"));
    QFont font = m_scaleButton->font();
    font.setPixelSize(16);
    m_scaleButton->setFont(font);
    m_zoomInButton = makeZoomButton(m_zoomBar, "UPLOAD_IN_PB");
    zoomLayout->addWidget(m_zoomOutButton);
    zoomLayout->addWidget(m_scaleButton);
    zoomLayout->addWidget(m_zoomInButton);
    // Also sets the "scale" property, so onZoomButton() has a number to start from before a
    // picture arrives.
    showScale(100);

    m_noManualNote = new QLabel(tr("cut_NoManualAvailable"), this);
    m_noManualNote->setObjectName(QStringLiteral("MANUAL_NONE_LABEL"));
    m_noManualNote->setAlignment(Qt::AlignCenter);
    m_noManualNote->setWordWrap(true);
    m_noManualNote->setStyleSheet(QStringLiteral("color:#5B5F70; font-size:16px; background:transparent;"));
    m_noManualNote->hide();

    connect(m_view, &PDFView::sig_scrollBarMaxValueChange, this, &KLPdfWidget::onScrollBarMaxValueChange);
    connect(m_view, &PDFView::sig_vBarValueChange, this, &KLPdfWidget::onWheelStep);
    connect(m_view, &PDFView::sig_canvasScale, this, &KLPdfWidget::onCanvasScale);
    connect(m_zoomOutButton, &QPushButton::clicked, this, [this] { onZoomButton(false); });
    connect(m_zoomInButton, &QPushButton::clicked, this, [this] { onZoomButton(true); });
}

// Keeps both connection handles, so that disconnectBars() cuts just these two links and leaves
// other listeners on the bars alone.
void KLPdfWidget::connectBars()
{
    m_vBarConnection = connect(m_vBar, &QScrollBar::valueChanged, this, &KLPdfWidget::slot_canvasVBarValueChanged);
    m_hBarConnection = connect(m_hBar, &QScrollBar::valueChanged, this, &KLPdfWidget::slot_canvasHBarValueChanged);
}

void KLPdfWidget::disconnectBars()
{
    disconnect(m_vBarConnection);
    disconnect(m_hBarConnection);
}

// The label and buttons are reset here because PDFView::setImage() returns to 100 without sending
// sig_canvasScale. The view does report its overflow, which sets the bars.
void KLPdfWidget::setImage(QImage image)
{
    showScale(100);
    m_zoomOutButton->setEnabled(true);
    m_zoomInButton->setEnabled(true);
    m_image = image;
    m_view->setImage(m_image);
    showNoManualNote();
}

void KLPdfWidget::showNoManualNote()
{
    const bool none = m_image.isNull();
    m_noManualNote->setVisible(none);
    m_zoomBar->setVisible(!none);
    if (none) {
        // The note covers the page less 40 pixels on each side, and is raised because the view
        // lies under it.
        m_noManualNote->setGeometry(rect().adjusted(40, 40, -40, -40));
        m_noManualNote->raise();
    }
}

void KLPdfWidget::showScale(int scale)
{
    // The property is the number the zoom buttons step from; the text is for display.
    m_scaleButton->setProperty("scale", scale);
    m_scaleButton->setText(QStringLiteral("%1%").arg(scale));
}

// Runs inside PDFView::keepImageInView(), after the view has placed the picture. With a picture
// 2000 high in a view 600 high, vValue is 1400; a top edge at -300 puts the bar at 300. The links
// are cut before setRange() because that call can itself change a bar's value.
void KLPdfWidget::onScrollBarMaxValueChange(int hValue, int vValue)
{
    // the bars follow the picture here; they must not move it back
    disconnectBars();
    m_hBar->setRange(0, hValue);
    m_hBar->setVisible(hValue != 0);
    m_vBar->setRange(0, vValue);
    m_vBar->setVisible(vValue != 0);
    const QRectF placed = m_view->imageRect();
    m_vBar->setValue(int(-placed.y()));
    // Read back from the bar, since setValue() clamps: a small picture whose top is at 20 asks for
    // -20 and gets 0.
    m_lastVValue = m_vBar->value();
    m_hBar->setValue(int(-placed.x()));
    m_lastHValue = m_hBar->value();
    connectBars();
}

void KLPdfWidget::slot_canvasVBarValueChanged(int value)
{
    if (!m_view)
        return;
    // The view takes distances, not positions: a bar going from 300 to 350 scrolls by 50.
    // scrollBy() sends no signal back, so there is no loop, and the bar's range is what limits the
    // movement.
    const int difference = value - m_lastVValue;
    m_lastVValue = value;
    m_view->scrollBy(0, difference);
}

void KLPdfWidget::slot_canvasHBarValueChanged(int value)
{
    if (!m_view)
        return;
    const int difference = value - m_lastHValue;
    m_lastHValue = value;
    m_view->scrollBy(difference, 0);
}

// The wheel moves the picture directly and then the bar. The vertical link is cut meanwhile, or
// the bar's change would scroll the picture a second time.
void KLPdfWidget::onWheelStep(int step)
{
    disconnect(m_vBarConnection);
    const int value = m_vBar->value();
    m_lastVValue = value;
    const bool atEnd = (step > 0 && value == m_vBar->maximum()) || (step < 0 && value == m_vBar->minimum());
    // A hidden bar means the picture fits vertically. isHidden() looks at the bar's own state,
    // whereas isVisible() would also depend on its parents.
    if (!atEnd && !m_vBar->isHidden()) {
        // The step is shortened at the ends: at 1380 of 1400 a step of 50 gives the target 1400
        // and scrolls by 20.
        const int target = qBound(m_vBar->minimum(), value + step, m_vBar->maximum());
        m_view->scrollBy(0, target - value);
        m_lastVValue = target;
        m_vBar->setValue(target);
    }
    // The new handle must replace the old one, or the next disconnect would miss this link.
    m_vBarConnection = connect(m_vBar, &QScrollBar::valueChanged, this, &KLPdfWidget::slot_canvasVBarValueChanged);
}

void KLPdfWidget::onZoomButton(bool zoomIn)
{
    int scale = m_scaleButton->property("scale").toInt();
    if (zoomIn) {
        if (scale >= PDFView::kMaxScale)
            return;
        scale += PDFView::kScaleStep;
        // Reaching the limit disables the button at once: from 590 a step of 10 gives 600. Any
        // step in enables the out button again, as there is now room below.
        if (scale >= PDFView::kMaxScale) {
            m_zoomInButton->setEnabled(false);
            scale = PDFView::kMaxScale;
        }
        m_zoomOutButton->setEnabled(true);
    } else {
        if (scale <= PDFView::kMinScale)
            return;
        scale -= PDFView::kScaleStep;
        if (scale <= PDFView::kMinScale) {
            m_zoomOutButton->setEnabled(false);
            scale = PDFView::kMinScale;
        }
        m_zoomInButton->setEnabled(true);
    }
    // zoomTo() sends no sig_canvasScale, so the label is updated here. The bars follow through the
    // overflow signal.
    m_view->zoomTo(scale);
    showScale(scale);
}

// Answers zooming with Ctrl+wheel, where the view has already changed its scale. The buttons are
// set from the new percentage, so both ways of zooming share the same limits.
void KLPdfWidget::onCanvasScale(float scale)
{
    const int percent = int(scale);
    showScale(percent);
    m_zoomOutButton->setEnabled(percent != PDFView::kMinScale);
    m_zoomInButton->setEnabled(percent != PDFView::kMaxScale);
}

void KLPdfWidget::placeZoomBar()
{
    // Measured from the bottom edge: in a page 800 high the 40-high bar starts at 800 - 60 - 40 =
    // 700.
    m_zoomBar->setGeometry(kZoomBarMargin, height() - kZoomBarMargin - m_zoomBar->height(), m_zoomBar->width(),
                           m_zoomBar->height());
    m_zoomBar->raise();
}

void KLPdfWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Setting the stored picture again puts zoom and position back to the start on each show
    // event.
    setImage(m_image);
    placeZoomBar();
}

void KLPdfWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Keeps the zoom and, as far as the new size allows, the vertical position; the view then
    // reports new ranges for the bars.
    m_view->recenterHorizontally();
    placeZoomBar();
    showNoManualNote();
}
