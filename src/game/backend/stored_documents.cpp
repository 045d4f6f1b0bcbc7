#include "game/backend/stored_documents.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace game {
namespace {

std::map<std::string, DocumentOwner, std::less<>>& owners() {
    static std::map<std::string, DocumentOwner, std::less<>> registered;
    return registered;
}

} // namespace

void ownDocument(std::string_view key, DocumentOwner owner) {
    owners().insert_or_assign(std::string(key), owner);
}

const DocumentOwner& documentOwner(std::string_view key) {
    const auto found = owners().find(key);
    if (found == owners().end())
        throw std::logic_error(fmt::format("No subsystem owns the stored document {}", key));
    return found->second;
}

} // namespace game
