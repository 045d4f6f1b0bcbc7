// The documents that the backend keeps for a player. Each belongs to a subsystem above the backend, which registers
// how it is written for an upload and how a restored copy is taken in; the backend only names and orders them.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct DocumentOwner {
    /// The document as it is uploaded.
    std::string (*write)();
    /// Takes in the copy that a restore has just put in the document's preference. Null: nothing reads it back.
    void (*reload)() = nullptr;
};

/// Registers the owner of the document stored under `key` (a storage key of `CavantorConstants`), once, before the
/// first scene loads.
void ownDocument(std::string_view key, DocumentOwner owner);
/// The owner registered for `key`. Throws if there is none, which is a fault of the build.
const DocumentOwner& documentOwner(std::string_view key);

} // namespace game
