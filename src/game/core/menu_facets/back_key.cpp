/*
 * Keeps two registries keyed by screen, which registrations fill and each back press can query:
 * one step for a screen, and any number of holds.
 */
#include "game/core/menu_facets/back_key.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game::menu_back {
namespace {

// Built on first use, because registrations run while other files' constants initialise, in no
// fixed order between files.
std::map<GameState, Step>& steps() {
    static std::map<GameState, Step> registered;
    return registered;
}

std::vector<std::pair<GameState, bool (*)()>>& holds() {
    static std::vector<std::pair<GameState, bool (*)()>> registered;
    return registered;
}

} // namespace

void stepBackFrom(GameState screen, Step step) {
    if (!steps().emplace(screen, step).second)
        throw std::logic_error("a screen has two back steps");
}

Step stepOf(GameState screen) {
    const auto found = steps().find(screen);
    return found != steps().end() ? found->second : nullptr;
}

void holdOn(GameState screen, bool (*held)()) {
    holds().emplace_back(screen, held);
}

bool isHeldOn(GameState screen) {
    // Asks in order of registration and stops at the first true answer.
    return std::ranges::any_of(holds(), [screen](const auto& hold) { return hold.first == screen && hold.second(); });
}

} // namespace game::menu_back
