// The documents that the backend keeps for a player. Each belongs to a subsystem above the backend, which registers
// how it is written for an upload, how a restored copy is taken in, and how the server's copy and the device's are
// merged when both have changed; the backend only names and orders them, and keeps the copy that they last shared.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Json;
}

namespace game {

struct DocumentOwner {
    /// The document as it is uploaded.
    std::string (*write)();
    /// Takes in the copy that a restore has just put in the document's preference. Null: nothing reads it back.
    void (*reload)() = nullptr;
    /// The document that keeps what the server's copy and the device's own each hold, both changed since `base`: the
    /// server's copy that the device last stood on, or an absent value if it knows none. Null: the server's copy is
    /// taken in whole.
    std::string (*merge)(const platform::Json& server, const platform::Json& own, const platform::Json& base) = nullptr;
};

/// Registers the owner of the document stored under `key` (a storage key of `CavantorConstants`), once, before the
/// first scene loads.
void ownDocument(std::string_view key, DocumentOwner owner);
/// The owner registered for `key`. Throws if there is none, which is a fault of the build.
const DocumentOwner& documentOwner(std::string_view key);

/// For a merge, of a value that either side may have set: the device's own where it changed it since the base, else
/// the server's.
const platform::Json& changedOf(const platform::Json& server, const platform::Json& own, const platform::Json& base);
/// For a merge of a list whose entries stand by position: each entry that both sides hold merged by `entry` (its base
/// the base's entry there, perhaps absent), and one that only one side holds as it is.
platform::Json mergedEntries(const platform::Json& server, const platform::Json& own, const platform::Json& base,
                             const std::function<platform::Json(const platform::Json& server, const platform::Json& own,
                                                                const platform::Json& base)>& entry);

// For the backend's own files.

/// The server's copy of the document under `key` that the device's copy last stood on: taken in at a restore, or
/// uploaded and stored as the server's next version. Absent if the device knows none.
platform::Json documentBase(std::string_view key);
void keepDocumentBase(std::string_view key, std::string_view text);
/// Keeps as bases the documents of an upload that the server has stored: the items that it carried, zipped.
void keepUploadedBases(const platform::Json& items);

} // namespace game
