#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

/// The overlay that covers every change of scene, and that doubles as a busy screen.
class LoadingManager : public Component {
public:
    static inline Instance<LoadingManager> instance;

    /// Shows the overlay and loads the scene, if one is named. `removeTime` loads it at once, with no percentage.
    /// The overlay stays up until the new scene, or the caller, hides it.
    void ActiveLoadingScreeen(bool isShowPercentage, std::string scenceName, bool removeTime, bool firstTime);
    void DeActiveLoadingScreen();
    bool isShowing() const;
    /// A scene named to ActiveLoadingScreeen() is still on its way.
    bool isLoadingScene() const { return loading.isRunning(); }

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onStart() override;

    Task LoadScene(std::string name, bool removeTime);
    Task loadWithPercentage(std::string name);

    Ref<Label> percentangeText;
    Ref<Node> loadingPanel;
    TaskHandle loading;
};

} // namespace game
