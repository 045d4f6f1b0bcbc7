// Damage inside a record, as a disk or a stray write leaves it: the file's pages stay whole.
#pragma once

#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace support {

/// Overwrites four bytes in the middle of `text`, which the file holds once, with bytes that no JSON holds there.
inline void garbleTheMiddleOf(const std::filesystem::path& file, std::string_view text) {
    std::string stored = platform::readFile(file).value();
    const std::size_t at = stored.find(text);
    ASSERT_NE(at, std::string::npos);
    stored.replace(at + text.size() / 2, 4, R"("}]{)");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << stored;
}

} // namespace support
