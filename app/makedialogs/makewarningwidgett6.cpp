#include "makewarningwidgett6.h"

#include "makedialogsresources.h"
#include "makepagehost.h"

#include "common.h"
#include "klbeginner.h"
#include "klmainframe.h"
#include "klmainwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MakeWarningWidgetT6::MakeWarningWidgetT6(QWidget* parent, bool keepGuide)
    : KLWarningWidget(parent, false)
    , m_keepGuide(keepGuide)
{
    ensureMakeDialogsResources();
    okButton()->setText(tr("cut_I_know"));
    cancelButton()->setText(tr("cut_I_know"));
    titleLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    contentLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Room the texts leave goes between them and the buttons.
    if (auto* column = qobject_cast<QVBoxLayout*>(card()->layout()))
        column->insertStretch(2);
    connect(this, &KLWarningWidget::sig_ok, this, &MakeWarningWidgetT6::sig_I_know);
}

// A running guide step loses its target under the popup: the overlay is
// made anew over the whole make page without a hole or bubble.
void MakeWarningWidgetT6::resetGuide()
{
    if (!Common::Instance()->getGuideing() || m_keepGuide)
        return;
    Kalvo::KLBeginner::release();
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    QWidget* page = makePageHost();
    if (window && page)
        window->showGuideMaskOn(page, 0, 0, page->width(), page->height());
    Kalvo::KLBeginner::instance()->setFocusArea(QRect(0, 0, 0, 0), 0, true, false,
                                                Kalvo::KLBubbleWidget::ArrowDirection(0), QString(), QString(),
                                                false);
}

void MakeWarningWidgetT6::showEvent(QShowEvent* event)
{
    KLWarningWidget::showEvent(event);
    resetGuide();
}

void MakeWarningWidgetT6::closeEvent(QCloseEvent* event)
{
    resetGuide();
    KLWarningWidget::closeEvent(event);
}
