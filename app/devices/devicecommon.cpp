#include "devicecommon.h"

#include "klmainframe.h"
#include "klmainwindow.h"
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <atomic>

static void initDeviceResources()
{
    Q_INIT_RESOURCE(devices);
}

namespace DeviceViews {

namespace {
std::atomic_bool g_makePageShown {false};

struct MakePageRegistration
{
    QPointer<QWidget> widget;
    DeviceMakePage* link = nullptr;
};

MakePageRegistration& registration()
{
    static MakePageRegistration page;
    return page;
}
}

void setMakePage(QWidget* page, DeviceMakePage* link)
{
    registration().widget = page;
    registration().link = page ? link : nullptr;
}

QWidget* makePageWidget()
{
    return registration().widget.data();
}

DeviceMakePage* makePage()
{
    // the link lives as long as its widget
    return registration().widget ? registration().link : nullptr;
}

void ensureResources()
{
    static const bool done = (initDeviceResources(), true);
    Q_UNUSED(done);
}

void centerOnParent(QWidget* widget)
{
    if (!widget)
        return;
    QSize area;
    if (QWidget* parent = widget->parentWidget())
        area = parent->size();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry().size();
    widget->move((area.width() - widget->width()) / 2, (area.height() - widget->height()) / 2);
}

bool isMakePageShown()
{
    if (g_makePageShown || registration().widget)
        return g_makePageShown;
    // Until a make page registers: the window's canvas tab shows one of the
    // make pages and that page is the current one.
    const KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window || !window->isMakePageShown())
        return false;
    const int page = window->currentPage();
    return page == KLMainWindow::Page_MakeView || page == KLMainWindow::Page_MakeExe
        || page == KLMainWindow::Page_MakeFinish;
}

void setMakePageShown(bool shown)
{
    g_makePageShown = shown;
}

bool isChineseInterface()
{
    // The user centre's language type: 7 (Chinese) when the frame's language
    // name holds "zh", as the frame sets it at start.
    return KLMainFrame::instance()->languageName().contains(QLatin1String("zh"));
}

}
