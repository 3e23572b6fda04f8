#pragma once

#include <QMetaType>

// Outcome of an upgrade transfer.
enum OperatorStatus {
    Status_Upgrade_Invalid = 1000,
    Status_Upgrade_Doing = 1001,
    Status_Upgrade_Success = 1002,
    Status_Upgrade_Failed = 1003,
};

Q_DECLARE_METATYPE(OperatorStatus)
