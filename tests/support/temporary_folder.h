#pragma once

#include "platform/temporary_folder.h"

namespace support {

using platform::TemporaryFolder;

} // namespace support
