/*
 * Looks up fields and handlers by the names that scene files write, and splits a list of members
 * into such names.
 */
#include "engine/scene/fields.h"

namespace engine {
namespace {

char lowered(char letter) {
    return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

/// "font-size" spells `fontSize` and `fontSize_`.
bool spells(std::string_view written, std::string_view member) {
    if (member.ends_with('_'))
        member.remove_suffix(1);
    std::size_t next = 0;
    // Dashes are skipped and case is ignored. Letters of the member left over at the end mean no
    // match.
    for (const char letter : written)
        if (letter != '-' && (next == member.size() || lowered(member[next++]) != lowered(letter)))
            return false;
    return next == member.size();
}

} // namespace

const Field* Fields::findField(std::string_view name) const {
    const Field* loosely = nullptr;
    for (const Field& field : fields_) {
        if (field.name == name)
            return &field;
        // Only remembered, since a later field may still match exactly and wins.
        if (!loosely && spells(name, field.name))
            loosely = &field;
    }
    return loosely;
}

const Fields::Handler* Fields::findHandler(std::string_view name, std::size_t arity) const {
    const Handler* found = nullptr;
    // A name with the wrong arity is still found, so the caller must compare `arity` itself.
    for (const Handler& handler : handlers_)
        if (handler.name == name && (!found || handler.arity == arity))
            found = &handler;
    return found;
}

// The names are views into `written`, which must outlive this object.
FieldNames::FieldNames(std::string_view written) {
    while (!written.empty()) {
        // Without a further comma this is the whole rest, and the removal below then ends the
        // loop.
        const std::size_t comma = std::min(written.find(','), written.size());
        const std::string_view name = written.substr(0, comma);
        written.remove_prefix(std::min(comma + 1, written.size()));
        // A member of a member, `panels.home`, goes by its own name.
        names_.push_back(name.substr(name.find_last_of(" .>:") + 1));
    }
}

void Fields::addHandler(Handler handler) {
    handlers_.push_back(std::move(handler));
}

} // namespace engine
