#include "app/driver/menu_tour.h"

#include "app/driver/commands.h"
#include "app/driver/tour_views.h"
#include "engine/errors.h"
#include "engine/scene/scenes.h"
#include "game/core/menu_access.h"
#include "game/core/scene_names.h"
#include "game/core/screen_hand_over.h"
#include "game/events/event_clock.h"
#include "game/events/event_screens.h"
#include "game/items/booster_handler.h"
#include "game/localisation/localise.h"
#include "game/menus/menu_screen.h"
#include "game/menus/screen_holder.h"
#include "game/menus/ui_manager.h"
#include "game/social/push_handler.h"
#include "platform/log.h"

#include <map>

namespace app {
namespace {

using namespace game;
using namespace game::menu_access;

/// The views that need more than what their files' `opener` does, by name. Any other view is opened by its opener, or
/// else simply shown over the home screen.
struct Tour {
    TourView::Open open;
    float settle;
};

std::map<std::string, Tour, std::less<>>& tourViews() {
    static std::map<std::string, Tour, std::less<>> views;
    return views;
}

/// Null if the view's file names none.
const Signal<>* openerOf(const Node& view) {
    if (const Ref<MenuScreen> screen = view.get<MenuScreen>(); screen && !screen->opener.sceneCalls.empty())
        return &screen->opener;
    if (const Ref<MenuPopup> popup = view.get<MenuPopup>(); popup && !popup->opener.sceneCalls.empty())
        return &popup->opener;
    return nullptr;
}

std::vector<Node*> layeredNodes() {
    std::vector<Node*> nodes = findComponent<ScreenHolder>()->node().children();
    for (Node* popup : findNode("Menu/Popups")->children())
        nodes.push_back(popup);
    return nodes;
}

const Command viewsCommand("views", [](Driver& driver, const Arguments&, platform::Json& answer) {
    for (const std::string& name : menuViews(driver))
        answer.edit("views").push(name);
});

void answerFaults(platform::Json& answer) {
    answer.set("faults", platform::Json::array());
    for (const std::string& fault : layoutFaults())
        answer.edit("faults").push(fault);
    for (const std::string& overlap : overlappingControls())
        answer.edit("faults").push(overlap);
}

const Command openCommand("open VIEW", [](Driver& driver, const Arguments& arguments, platform::Json& answer) {
    openMenuView(driver, arguments.word(0));
    answerFaults(answer);
});

const Command faultsCommand("faults", [](Driver&, const Arguments&, platform::Json& answer) { answerFaults(answer); });

/// Over the menu as it is, so that what it shows can be seen to follow; from anywhere else by way of a fresh menu.
const Command languageCommand("language NAME", [](Driver& driver, const Arguments& arguments, platform::Json&) {
    if (!findLanguage(arguments.word(0)))
        arguments.reject();
    if (!UIManager::instance)
        enterMenu(driver);
    Localise::selectLanguage(arguments.word(0));
});

} // namespace

TourView::TourView(std::string_view name, Open open, float settle) {
    tourViews().emplace(std::string(name), Tour{open, settle});
}

void passOverFreeBooster() {
    constexpr int localBackendsCampaign = 1;
    preferences().setInt(booster_keys::offeredCampaign, localBackendsCampaign);
    BoosterHandler::setIsBoosterEnable(false);
}

void passOverEventsReminder() {
    preferences().setInt("FirstTime", 0);
    preferences().setString(EventPopupShowHandler::EVENT_POPUP_SEEN_TIME, event_clock::localDateTimeText());
}

namespace {

/// What the item views leave behind outlives the menu.
void forgetWhatViewsLeaveBehind() {
    UIManager::showingHelpForItems = false;
    if (EconomyManager::instance)
        economy().setMasterXpLevel(1);
}

/// What a player past the login and the tutorial has seen, and a fresh menu's load.
void reloadMenuAsForARegular() {
    storeNumber(menu_keys::hasLoggedIn, 1);
    storeNumber(menu_keys::editorOffered, 1);
    SaveLoad::savedGames.setIsFtueComplete(true);
    SaveLoad::savedGames.setItemHelpShown(true);
    ScreenHandOver::current().isFirstTimeCome = false;
    ScreenHandOver::current().isOnlyOneTimeRewardShow = true;
    passOverFreeBooster();
    passOverEventsReminder();
    // A push's popup outlives the menu, and would lie over the next view.
    if (PushHandler::Instance)
        PushHandler::Instance->dropPopups();
    loadScene(scenes::mainMenu);
}

} // namespace

void enterMenu(Driver& driver) {
    if (!UIManager::instance.wasSet())
        driver.waitForScene(scenes::mainMenu);
    reloadMenuAsForARegular();
    driver.runFrames(3);
}

std::vector<std::string> menuViews(Driver& driver) {
    enterMenu(driver);
    std::vector<std::string> names;
    for (const Node* node : layeredNodes())
        if (!tourViews().contains(node->name))
            names.push_back(node->name);
    for (const auto& [name, tour] : tourViews())
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

/// Opens a view of the menu that has just been entered. Throws `DriverError` if it does not open.
void openEnteredMenuView(const std::string& name) {
    const std::vector<Node*> nodes = layeredNodes();
    const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const Node* each) { return each->name == name; });
    if (const auto opener = tourViews().find(name); opener != tourViews().end()) {
        opener->second.open(*UIManager::instance);
    } else if (const Signal<>* declared = node != nodes.end() ? openerOf(**node) : nullptr) {
        declared->emit();
    } else if (node != nodes.end()) {
        (*node)->moveToFront();
        (*node)->setActive(true);
    } else {
        throw DriverError("the menu has no view '" + name + "'");
    }
    if (node != nodes.end() && !(*node)->isShown())
        throw DriverError("the view '" + name + "' did not open");
}

} // namespace

void openMenuView(Driver& driver, const std::string& name) {
    forgetWhatViewsLeaveBehind();
    enterMenu(driver);
    openEnteredMenuView(name);
    const auto tour = tourViews().find(name);
    driver.wait(tour != tourViews().end() ? tour->second.settle : secondsToSettle);
}

namespace {

/// Waits in a window for the menu to come up, then opens one view of it as the driver's `open` does.
class ViewOpener : public Component {
public:
    Task open(std::string name) {
        co_await until([] { return UIManager::instance.wasSet() && bool(UIManager::instance); });
        forgetWhatViewsLeaveBehind();
        reloadMenuAsForARegular();
        co_await seconds(secondsToSettle);
        if (guarded("opening " + name, [&] { openEnteredMenuView(name); }))
            platform::log(platform::LogLevel::Info, "The view " + name + " is open");
    }
};

} // namespace

void openMenuViewWhenReady(const std::string& name) {
    Node& node = Node::create("ViewOpener");
    node.keepAcrossScenes();
    ViewOpener& opener = node.add<ViewOpener>();
    opener.startTask(opener.open(name));
}

} // namespace app
