#include "plttools.h"

#include "cutorder.h"
#include "subpathreader.h"

std::vector<CNCPath> PLTTools::getPath(const std::string& text, bool outerOnly)
{
    std::vector<CNCPath> records = cnc::sortPaths(cnc::readSubPaths(text), outerOnly);
    for (CNCPath& record : records)
        record.children.clear();
    return records;
}
