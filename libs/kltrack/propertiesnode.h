#pragma once

#include "objectnode.h"

namespace sensors_analytics {

// The property set of one usage event, filled by the caller and handed to
// KLTrack by const reference.
class KLTRACK_EXPORT PropertiesNode : public utils::ObjectNode
{
public:
    PropertiesNode() = default;
    PropertiesNode(const PropertiesNode&) = default;
    PropertiesNode(PropertiesNode&&) noexcept = default;
    PropertiesNode& operator=(const PropertiesNode&) = default;
    PropertiesNode& operator=(PropertiesNode&&) noexcept = default;
    ~PropertiesNode() override = default;
};

}
