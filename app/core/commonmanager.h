#pragma once

#include <QObject>

class KLWebCommon;

namespace Kalvo {

// Type of the QML singleton "CommonManager" (module "Kalvocore" 1.0). It has
// nothing of its own and is never constructed: the singleton QML receives is
// the process-wide web-message object.
class CommonManager : public QObject
{
    Q_OBJECT
public:
    // The process-wide web-message object, made without a parent on first use
    // and deleted at program exit; null afterwards.
    static KLWebCommon* globalWebCommon();

private:
    CommonManager() = delete;
};

}

using Kalvo::CommonManager;
