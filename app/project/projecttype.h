#pragma once

#include <QMetaType>

// How a project or phrase request names its elements. The readers only tell
// 0 from the rest: 0 names every element after the project (or phrase),
// any other value keeps the names the document gives. Other values pass
// through unchanged from the page's request.
enum ProjectType : int {
    ProjectTypeNamedByHeader = 0,
    ProjectTypeOwnNames = 1,
};

Q_DECLARE_METATYPE(ProjectType)
