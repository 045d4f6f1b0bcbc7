#pragma once

#include "platform/facility.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class DataFolder;
class Json;

/// The stored key-value settings. A key holds one type at a time; asking for another gives the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    static constexpr std::string_view fileName = "preferences.json";

    /// A store that lives in memory only.
    Preferences() = default;
    /// Loads the folder's store. An unreadable one is set aside and reported, and this one starts empty. A value that
    /// cannot be read is reported and kept as text under "KEY.unreadable", and its key reads as absent.
    explicit Preferences(DataFolder& folder);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    /// Whatever its type; null if there is no such key.
    const Value* get(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Asks for the store to be written at the end of this frame, so that a frame's many saves cost one write
    /// and reach the disk together or not at all.
    void save() { saveRequested_ = true; }
    /// For the host, after each frame: flushIfChanged() if save() was called.
    bool flushIfRequested();
    /// Writes now. On failure (a full disk) the old store stays, the error is logged and the result is false.
    bool flushIfChanged();
    /// Writes now and, if that worked, never again in this run: the store on the disk stays as it is, whatever is set
    /// in memory after. For a device wiped of its player, which must start afresh.
    bool flushAndFreeze();

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    /// False if the text is no store at all. A value that cannot be read is set aside alone.
    bool load(std::string_view text);
    void setAside(const std::string& key, const Json& stored);
    std::string serialise() const;

    DataFolder* folder_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool saveRequested_ = false;
    bool frozen_ = false;
};

inline Preferences& preferences() {
    return facility<Preferences>();
}

} // namespace platform
