#pragma once

#include "app/facility_set.h"
#include "app/launch_options.h"

namespace app {

/// Provides the assets, the data folder and the preferences, and holds the folder against a second copy.
/// It comes before the host, so that a launch that cannot work fails before a window opens.
class Storage {
public:
    explicit Storage(const LaunchOptions& options);

private:
    FacilitySet facilities_;
};

} // namespace app
