#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <QVector>

// One element record of a project or a phrase, as the project readers hand
// it on (shared pointers, one per element). Opaque here: the readers of the
// project format define its contents and kinds.
struct Node_JSON
{
};

typedef QVector<QSharedPointer<Node_JSON>> NodeJsonList;

Q_DECLARE_METATYPE(NodeJsonList)
