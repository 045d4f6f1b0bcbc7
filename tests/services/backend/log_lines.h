// What the services wrote to their log, as a test reads it.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace services {

/// How many lines of `log` hold `text`.
inline std::size_t linesWith(const std::string& log, std::string_view text) {
    std::size_t count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos;
    return count;
}

} // namespace services
