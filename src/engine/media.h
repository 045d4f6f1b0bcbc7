#pragma once

#include <string>

namespace engine {

/// Names a picture: "boards/03", "icon:settings" or "emoji:🎉". A scene file's names are checked at load.
struct Picture {
    std::string name;

    Picture() = default;
    Picture(std::string pictureName) : name(std::move(pictureName)) {}
    Picture(const char* pictureName) : name(pictureName) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Picture&) const = default;
};

/// Names a sound clip: "game/pocket".
struct Sound {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sound&) const = default;
};

} // namespace engine
