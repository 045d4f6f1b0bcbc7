#pragma once

#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// One line on standard error, from any thread. Only errors are written unless logging is verbose.
void log(LogLevel level, std::string_view text);

void setVerbose(bool verbose);
bool isVerbose();

} // namespace platform
