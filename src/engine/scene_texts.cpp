/*
 * Keeps the program's one text provider; setting another replaces it.
 */
#include "engine/scene_texts.h"

namespace engine {
namespace {

SceneTextProvider& provided() {
    // Made on first use, so static initialisers elsewhere can already set it.
    static SceneTextProvider provider;
    return provider;
}

} // namespace

bool provideSceneTexts(SceneTextProvider provider) {
    provided() = std::move(provider);
    return true;
}

const SceneTextProvider& sceneTextProvider() {
    return provided();
}

} // namespace engine
