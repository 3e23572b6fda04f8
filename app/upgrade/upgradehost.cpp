#include "upgradehost.h"

namespace {

UpgradeHost* g_host = nullptr;

UpgradeHost::WindowFactory& factoryStore()
{
    static UpgradeHost::WindowFactory factory;
    return factory;
}

}

UpgradeHost* UpgradeHost::instance()
{
    return g_host;
}

void UpgradeHost::install(UpgradeHost* host)
{
    g_host = host;
}

void UpgradeHost::setWindowFactory(const WindowFactory& factory)
{
    factoryStore() = factory;
}

UpgradeHost::WindowFactory UpgradeHost::windowFactory()
{
    return factoryStore();
}
