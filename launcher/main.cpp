#include "klupdatelauncher.h"

#include <QCoreApplication>

// The launcher takes no arguments; any given are ignored.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return KLUpdateLauncher::run();
}
