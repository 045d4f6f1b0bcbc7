/*
 * Puts an overlay in front of scene changes and drives the loads behind it. A request shows the
 * panel and, if it names a scene, starts a task that takes the place of any load still running.
 * That task changes the scene either at once or through an asynchronous load with a percentage,
 * and then sets the music to suit the new scene. The end of a load does not hide the panel.
 */
#include "game/core/loading_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/preference_keys.h"
#include "game/core/scene_names.h"
#include "game/core/vibration.h"
#include "platform/preferences.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The percentage climbs no faster than this would allow. It never holds the scene back.
constexpr float rampSeconds = 3;

void switchMusicFor(const std::string& scene) {
    if (!AudioManager::_obj)
        return;
    if (scene == scenes::mainMenu && platform::preferences().getInt(preference_keys::musicOn) != 0)
        AudioManager::_obj->Play_AllMusic();
    else
        AudioManager::_obj->Stop_AllMusic();
}

} // namespace

SCENE_COMPONENT(LoadingManager);

void LoadingManager::describe(Fields& fields) {
    SCENE_FIELDS(percentangeText, loadingPanel);
}

void LoadingManager::onCreate() {
    DontDestroyOnLoadManager::keepFirst(instance, *this);
}

void LoadingManager::onStart() {
    Vibration::hasVibratorStatic();
}

void LoadingManager::ActiveLoadingScreeen(bool isShowPercentage, std::string scenceName, bool removeTime,
                                          bool firstTime) {
    Debug::Log("Loading screen: {}", scenceName);
    percentangeText->setActive(isShowPercentage || firstTime);
    // This text stays only if no percentage load follows, because loadWithPercentage() rewrites it
    // in each frame.
    if (firstTime)
        percentangeText->setText("99%");
    loadingPanel->setActive(true);
    // A later load supersedes one that is under way, whose music must then not play.
    if (!scenceName.empty())
        restartTask(loading, LoadScene(std::move(scenceName), removeTime));
}

void LoadingManager::DeActiveLoadingScreen() {
    loadingPanel->setActive(false);
}

bool LoadingManager::isShowing() const {
    return loadingPanel->isActive();
}

Task LoadingManager::LoadScene(std::string name, bool removeTime) {
    if (removeTime) {
        co_await nextFrame();
        loadScene(name);
    } else {
        co_await loadWithPercentage(name);
    }
    switchMusicFor(name);
}

Task LoadingManager::loadWithPercentage(std::string name) {
    const auto load = loadSceneAsync(name);
    const float startedAt = frameTime().now;
    while (!load->isDone) {
        load->allowActivation = load->progress >= scenes::readyProgress;
        // The lower of ramp and progress is shown: 1.5 seconds in, with progress at 0.8 and the
        // load not yet ready, the ramp of 0.5 wins and the text reads 50%. Once the load is ready
        // the ramp counts as 1, so the text jumps to the progress itself.
        const float ramp = load->allowActivation ? 1 : (frameTime().now - startedAt) / rampSeconds;
        percentangeText->setText(fmt::format("{}%", std::nearbyint(std::min(ramp, load->progress) * 100)));
        co_await nextFrame();
    }
}

} // namespace game
