/*
 * Paints a dimming mask with a hole in it and walks a guide from one control to the next. The
 * canvas manager's signal fills a map of rectangles; skip() picks a stage by the step value, and
 * showTarget() moves the hole, bubble and finger to that stage's rectangle. Painting just reads
 * this state, so whatever changes it calls update(). A rectangle has to be reported before its
 * stage runs, or the previous picture stays.
 */
#include "klbeginner.h"

#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>

// Registers the overlay's finger animation; the library is static, so the
// resource's initialiser is only kept when something calls it.
static void ensureGuideResources()
{
    static const bool registered = [] {
        // This has to be called outside any namespace, since the macro declares the resource's
        // initialiser in the scope around it.
        Q_INIT_RESOURCE(guide);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace Kalvo {

namespace {

const QRect kClearedFocus(0, 0, 0, 0);
const QSize kFingerSize(100, 100);

}

QPointer<KLBeginner> KLBeginner::s_instance;

KLBeginner* KLBeginner::instance()
{
    // The QPointer turns null if the overlay is deleted elsewhere, and a fresh one is then made.
    if (!s_instance)
        s_instance = new KLBeginner;
    return s_instance;
}

void KLBeginner::release()
{
    if (!s_instance)
        return;
    s_instance->disconnect();
    s_instance->deleteLater();
    // Cleared at once, so an instance() call before the deferred delete does not return the dying
    // overlay.
    s_instance = nullptr;
}

KLBeginner::KLBeginner(QWidget* parent)
    : KLMaskWidgetBase(parent)
{
    ensureGuideResources();
    m_fingerMovie = new QMovie(QStringLiteral(":/default/guide_finger.gif"), QByteArray(), this);
    m_fingerMovie->setScaledSize(kFingerSize);

    connect(m_fingerMovie, &QMovie::frameChanged, this, [this] { update(); });
    connect(this, &KLMaskWidgetBase::skipClick, this, [] {
        KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("showLeaveTutorial"),
                                            QString());
    });
    if (m_bubble)
        connect(m_bubble, &KLBubbleWidget::sig_clickNextStep, this, &KLBeginner::skip);
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr()) {
        // Direct, so the rectangle is in the map when the emit returns: skip() looks one up
        // straight after calling getMakeButtonRect(). A later report for the same key replaces the
        // earlier one.
        connect(canvas, &KLCanvasMgr::sig_getMakeBtnPosition, this,
                [this](SkipStep type, QRect rect) { m_stepRects.insert(type, rect); }, Qt::DirectConnection);
    }
}

KLBeginner::~KLBeginner()
{
    delete m_fingerMovie;
    m_fingerMovie = nullptr;
}

void KLBeginner::stopGuideMovie()
{
    if (m_fingerMovie)
        m_fingerMovie->stop();
    // A null point is how paintEvent() knows to draw no finger.
    m_fingerPos = QPoint(0, 0);
    update();
}

bool KLBeginner::showTarget(SkipStep key, const char* textKey, bool nextStep,
                            KLBubbleWidget::ArrowDirection direction, bool withFinger)
{
    if (!m_stepRects.contains(key))
        return false;
    m_focusRect = m_stepRects.value(key);
    if (withFinger && m_fingerMovie) {
        m_fingerMovie->start();
        const QSize finger = m_fingerMovie->scaledSize();
        // The finger stands 10 px left of the hole, centred on its height: for a hole at left 300,
        // top 200 and 40 high, the 100 px finger goes to (190, 169).
        m_fingerPos = QPoint(m_focusRect.left() - finger.width() - 10,
                             m_focusRect.center().y() - finger.height() / 2);
    }
    if (m_bubble) {
        m_bubble->changeBubbleContent(tr(textKey), nextStep, direction);
        setBubbleLocation(direction, m_focusRect);
    }
    update();
    return true;
}

void KLBeginner::skip()
{
    // Successive calls run steps 0, 1, 3, 4, 5 and then 0 again; no case leads to 2, which just
    // resets the count. The value moves on even when showTarget() finds no rectangle.
    switch (m_stepValue) {
    case 0:
        m_stepValue = 1;
        if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
            window->getMakeButtonRect();
        showTarget(SKIP_TUTORIALS_ENTRANCE, QT_TR_NOOP("cut_viewtutorials_entrance"), true,
                   KLBubbleWidget::ArrowTop, false);
        break;
    case 1:
        m_stepValue = 3;
        if (showTarget(SKIP_MAKE_BUTTON, QT_TR_NOOP("cut_finishdesign_clickmake"), false,
                       KLBubbleWidget::ArrowTopRight, true))
            m_passThrough = true;
        break;
    case 2:
        m_stepValue = 0;
        break;
    case 3:
        m_stepValue = 4;
        // With this value paintEvent() cuts no hole, so the mask covers the whole overlay.
        m_focusRect = kClearedFocus;
        if (m_bubble)
            m_bubble->hide();
        stopGuideMovie();
        update();
        break;
    case 4:
        m_stepValue = 5;
        // Step 3 hid the bubble, so it has to be shown again, but not without a rectangle to stand
        // beside.
        if (showTarget(SKIP_CURRENT_MAT_ITEM, QT_TR_NOOP("cut_SelectPlate_guide"), true, KLBubbleWidget::ArrowTop,
                       false)
            && m_bubble)
            m_bubble->show();
        break;
    case 5:
        m_stepValue = 0;
        showTarget(SKIP_MAT_CONFIRM, QT_TR_NOOP("cut_clikeconfirm_nextstep"), false,
                   KLBubbleWidget::ArrowBottomRight, true);
        break;
    default:
        break;
    }
}

void KLBeginner::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath mask;
    mask.addRect(rect());
    if (m_focusRect != kClearedFocus) {
        QPainterPath hole;
        hole.addRoundedRect(m_focusRect, m_radius, m_radius, Qt::AbsoluteSize);
        mask = mask.subtracted(hole);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(mask, QBrush(m_maskColor));
    if (!m_fingerPos.isNull() && m_fingerMovie) {
        const QPixmap frame = m_fingerMovie->currentPixmap();
        if (!frame.isNull())
            painter.drawPixmap(m_fingerPos, frame);
    }
    // Ended before the base handler runs, as a widget takes one active painter at a time.
    painter.end();
    QWidget::paintEvent(event);
}

}
