#include "devicecommon.h"

#include "klmainframe.h"
#include <QGuiApplication>
#include <QScreen>
#include <atomic>

static void initDeviceResources()
{
    Q_INIT_RESOURCE(devices);
}

namespace DeviceViews {

namespace {
std::atomic_bool g_makePageShown {false};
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
    return g_makePageShown;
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
