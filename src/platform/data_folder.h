#pragma once

#include "platform/facility.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Its message is one line that a player can act on.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A folder of files that only their owner can read. Names are relative and may not leave the folder.
/// Every failure throws StorageError.
class DataFolder {
public:
    /// Creates the folder if need be and checks that it can be written.
    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// $XDG_DATA_HOME/tarnwick, or its default below the home folder.
    static std::filesystem::path defaultLocation();

    /// Claims the folder for as long as this object lives; throws if another copy holds it.
    void lock();

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// Nothing if there is no such file.
    std::optional<std::string> read(std::string_view name) const;
    /// Whatever happens meanwhile, the file afterwards holds all of the old or all of the new bytes.
    void write(std::string_view name, std::string_view bytes);
    /// A missing file is no error.
    void remove(std::string_view name);
    /// Renames a damaged file to a name not yet taken, and returns that name.
    std::string setAside(std::string_view name);

private:
    std::filesystem::path root_;
    int lockDescriptor_ = -1;
};

inline DataFolder& dataFolder() {
    return facility<DataFolder>();
}

/// The bytes of any file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Whether a path is relative and never steps up with "..".
bool staysInside(const std::filesystem::path& relativePath);

} // namespace platform
