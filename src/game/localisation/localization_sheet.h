#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

/// Texts by language and key, collected from comma-separated files. docs/localisation.md describes the format.
class LocalizationSheet {
public:
    using Column = std::map<std::string, std::string, std::less<>>;

    /// Adds one file. A short row or a repeated key throws std::runtime_error; the rows before it stay.
    void add(std::string_view file);

    bool empty() const { return columns_.empty(); }
    /// Null if no file names the language.
    const Column* column(std::string_view language) const;
    /// Null if the language has no such key.
    const std::string* find(std::string_view language, std::string_view key) const;

private:
    std::map<std::string, Column, std::less<>> columns_;
};

} // namespace game
