/*
 * Plays the level-up popup in order: the headings pop in, the particles start, then a cell is
 * added for each unlocked item. UnlockUiManager runs this as one task whenever it is enabled and
 * reads the level and the items from EconomyManager, so both must be set before it opens. The
 * cells animate themselves as they are enabled. More than two items also leave a gem reward in the
 * preferences, which UIManager pays when the menu starts.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/splash_loader.h"
#include "game/menus/ui_manager/menu_access.h"

namespace game {

namespace {

constexpr float swellSeconds = 0.3f;

/// Swells a little beyond its size, then settles.
Task pop(Ref<Node> node) {
    tween::scale(*node, 1.1f, swellSeconds);
    // Waits as long as the swell takes, so the two scalings do not overlap. The last 0.1 seconds
    // are not awaited: whoever awaits pop goes on while the node still settles.
    co_await seconds(swellSeconds);
    tween::scale(*node, 1, 0.1f);
}

} // namespace

/// One thing that a new level has unlocked.
class UnlockItemUi : public Component {
public:
    // An empty text leaves the label as it stands.
    void setData(Picture sp, bool isCarrom, const std::string& textToSet) {
        if (!textToSet.empty())
            newText->setText(textToSet);
        icon->picture = std::move(sp);
        // A cell is 150 wide on a 3:4 screen and 200 on others; a carrom item takes twice that,
        // 300 or 400. The height is kept.
        const float itemWidth = SplashLoader::aspectRatio == "3:4" ? 150 : 200;
        node().setSize({isCarrom ? 2 * itemWidth : itemWidth, node().size().y});
    }

    void describe(Fields& fields) override { SCENE_FIELDS(icon, newText); }

private:
    void onEnable() override { startTask(pop(node())); }

    Ref<Image> icon;
    Ref<Label> newText;
};

/// The level-up popup of the match's result: the new level, then what it has unlocked.
class UnlockUiManager : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(starImage, xptext, levelUPtext, congratulationText, topParent, bottomParent, cell, verticleLayout,
                     topMostContennt, particleSystem, onRowsFilled);
    }

private:
    void onEnable() override {
        shrinkHeadings();
        verticleLayout->alignX = Layout::Align::Center;
        xptext->setText(std::to_string(EconomyManager::instance->MasterXpLevel));
        startTask(startEffect());
    }

    // At scale zero the headings stay invisible until pop grows them, also when the popup is
    // opened again.
    void shrinkHeadings() {
        for (const Ref<Node>& heading : {starImage, levelUPtext, congratulationText})
            heading->setLocalScale(0);
    }

    Task startEffect() {
        AudioManager::_obj->Play_Levelup();
        // Started without waiting, so the star swells together with the level text.
        startTask(pop(starImage));
        co_await pop(levelUPtext);
        particleSystem->play();
        co_await seconds(0.5f);
        co_await pop(congratulationText);

        const std::size_t count = addCells();
        // The first two items fill the top row, so a third is what brings up the bottom one.
        const bool needsTwoRows = count > cellsInAPair;
        bottomParent->setActive(needsTwoRows);
        // Notes the debt and adds no gems here. UIManager::CustomStart pays it through
        // payOwedLevelUpGems and sets the note back to 0.
        if (needsTwoRows)
            platform::preferences().setInt(menu_keys::levelUpGemsOwed, 1);
        // Lets the frame that added the cells finish before the rows are aligned and scrolled.
        co_await endOfFrame();

        // Up to four items fit as one pair in each row and are centred; from five on a row holds
        // more than a pair and is aligned to its start.
        verticleLayout->alignX = count <= 2 * cellsInAPair ? Layout::Align::Center : Layout::Align::Start;
        onRowsFilled.emit();
        topMostContennt->setHorizontalPosition(0);
    }

    /// The rows take the entries in pairs.
    std::size_t addCells() {
        const std::vector<UnlockedItem>& items = EconomyManager::instance->itemsUnlocked;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Items 0 and 1 go to the top, 2 and 3 to the bottom, 4 and 5 to the top again: 5 / 2
            // is 2, and 2 % 2 is 0.
            const Ref<Node>& row = i / cellsInAPair % 2 == 0 ? topParent : bottomParent;
            cell->node().instantiate(row.get()).get<UnlockItemUi>()->setData(items[i].icon, items[i].isCarrom,
                                                                             items[i].texToset);
        }
        return items.size();
    }

    static constexpr std::size_t cellsInAPair = 2;

    Ref<Node> starImage;
    Ref<Label> xptext;
    Ref<Node> levelUPtext;
    Ref<Node> congratulationText;
    Ref<Node> topParent;
    Ref<Node> bottomParent;
    Ref<UnlockItemUi> cell;
    Ref<Column> verticleLayout;
    Ref<ScrollView> topMostContennt;
    Ref<ParticleSystem> particleSystem;
    Signal<> onRowsFilled; ///< Just before the rows are scrolled to their start.
};

SCENE_COMPONENT(UnlockItemUi);
SCENE_COMPONENT(UnlockUiManager);

} // namespace game
