/*
 * Fills a list of entries with the looks an item can wear and puts on the one the player picks.
 * SkinPicker does the shared work, while the striker and puck classes supply the selected item,
 * the won skins and the way to wear one. The first entry is the item's own look; season skins
 * follow, then event skins. Timer events keep the remaining times current while the picker is
 * enabled, and hiding it disconnects them and blanks the entries.
 */
#include "game/events/skin_pickers/skin_picker.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/menu_access.h"
#include "game/events/event.h"
#include "game/events/event_handler.h"
#include "game/events/event_reward_handler.h"
#include "game/items/item_choices.h"
#include "game/items/puck_manager.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/season_handler.h"

namespace game {

using namespace menu_access;

SCENE_COMPONENT(StrikerSkinSelectionHandler);
SCENE_COMPONENT(PuckSkinSelectionhandler);

namespace {

// Gives an empty text when there is no handler or the slot lies outside the event list, so an
// entry with an outdated event simply shows no time.
std::string eventTimeOf(int slot) {
    if (!EventHandler::Instance || slot < 0 || slot >= std::ssize(EventHandler::Instance->getEvents()))
        return {};
    return EventHandler::Instance->getEventAtIndex(slot).getEventTime(false);
}

} // namespace

void SkinPickerEntry::describe(Fields& fields) {
    SCENE_FIELDS(entry, name, icon, checkMarkImage, defaultText, timeRemainingText, timeRemainingAcText);
    OPTIONAL_SCENE_FIELDS(type);
}

void SkinPicker::describe(Fields& fields) {
    SCENE_FIELDS(entries);
    SCENE_HANDLER(SelectSkin);
}

void SkinPicker::onCreate() {
    // Names are translated while the entries are filled, so a change of language needs a complete
    // refill.
    refillOnLanguageChange(*this, &SkinPicker::AssignObject);
}

void SkinPicker::onEnable() {
    // A negative ID marks the item's own look, which has no time limit and is passed over. Event
    // skins are passed over too, as they follow the clock of their own event.
    SeasonHandler::seasonTimerEvent.connect(*this, [this](const std::string& time) {
        for (const SkinPickerEntry& each : entries)
            if (each.ID >= 0 && !each.isEvent)
                each.timeRemainingAcText->setText(time);
    });
    // Several entries may belong to one event, so the search doesn't stop at the first match.
    EventHandler::eventTimerUpdate.connect(*this, [this](int slot, const std::string& time) {
        for (const SkinPickerEntry& each : entries)
            if (each.isEvent && each.eventId == slot)
                StringConstants::setString(each.timeRemainingAcText, time);
    });
    AssignObject();
}

void SkinPicker::onDisable() {
    SeasonHandler::seasonTimerEvent.disconnect(*this);
    EventHandler::eventTimerUpdate.disconnect(*this);
    for (SkinPickerEntry& each : entries) {
        each.name->setText("");
        if (each.type)
            each.type->setText("");
        each.icon->picture = {};
        each.defaultText->setActive(false);
        each.timeRemainingText->setActive(false);
        each.checkMarkImage->setActive(false);
        each.entry->setActive(false);
    }
}

void SkinPicker::AssignObject() {
    const Selected item = selected();
    // The item's own look takes position 0 and keeps the default id. With two won skins and five
    // entries, positions 0 to 2 are filled and 3 and 4 hidden; looks beyond the number of entries
    // are not shown.
    std::vector<Look> shown{{.icon = item.icon, .name = item.name}};
    for (Look& look : looks())
        shown.push_back(std::move(look));
    const std::string& time = SeasonHandler::instance->TimerValue();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SkinPickerEntry& each = entries[i];
        each.entry->setActive(i < shown.size());
        if (i >= shown.size())
            continue;
        const Look& look = shown[i];
        each.ID = look.id;
        each.isEvent = look.isEvent;
        each.eventId = look.eventId;
        // The own look's name was already translated by selected(), so only the won skins are
        // translated here.
        StringConstants::setString(each.name, look.id < 0 ? look.name : StringConstants::getLocalisedName(look.name));
        if (each.type)
            each.type->setText(item.type);
        each.icon->picture = look.icon;
        each.defaultText->setActive(look.id < 0);
        each.timeRemainingText->setActive(look.id >= 0);
        StringConstants::setString(each.timeRemainingAcText, look.isEvent ? eventTimeOf(look.eventId) : time);
        // Works for the own look as well, provided that an item without a skin holds the same
        // value as the default id.
        each.checkMarkImage->setActive(item.skinValue == look.id);
    }
}

void SkinPicker::SelectSkin(int index) {
    // A hidden entry keeps the ID of an earlier fill, so it must not be selectable.
    if (index < 0 || index >= std::ssize(entries) || !entries[std::size_t(index)].entry->isActive())
        return;
    audio().Play_ButtonClick();
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].checkMarkImage->setActive(int(i) == index);
    // Passes on the entry's skin id, not its position in the list.
    wear(entries[std::size_t(index)].ID);
}

// Without a matching striker the default Selected is returned, and the picker still shows a first
// entry made from it.
SkinPicker::Selected StrikerSkinSelectionHandler::selected() const {
    Selected item;
    for (const Strikers& striker : StrikerStoreData::instance->strikers)
        if (striker.strikerID == ItemChoices::current().defaultStriker())
            item = {StringConstants::getLocalisedName(striker.name), StrikerManager::getTypeName(striker.type),
                    striker.icon, striker.strikerSkinValue};
    return item;
}

std::vector<SkinPicker::Look> StrikerSkinSelectionHandler::looks() const {
    std::vector<Look> found;
    // Both sources share the WonSkins base, so one loop reads them. The source also decides
    // isEvent: a skin that doesn't come from the SeasonHandler counts as an event skin.
    for (const WonSkins* source : {static_cast<const WonSkins*>(&*SeasonHandler::instance),
                                   static_cast<const WonSkins*>(EventRewardHandler::getInstance())})
        for (const StrikerSkin& skin : source->strikerSkinList)
            found.push_back(
                {skin.id, skin.strikerIcon, skin.strikerName, source != &*SeasonHandler::instance, skin.eventId});
    return found;
}

void StrikerSkinSelectionHandler::wear(int skinValue) {
    // The choice goes to the store first and is kept there even when no StrikerManager exists to
    // be refreshed.
    StrikerStoreData::instance->wearStrikerSkin(skinValue);
    if (StrikerManager::instance)
        StrikerManager::instance->AssignData(false);
}

// Pucks have no type name, so that text stays empty and a type label, if the entry has one, is
// blank.
SkinPicker::Selected PuckSkinSelectionhandler::selected() const {
    Selected item;
    for (const Pucks& puck : StrikerStoreData::instance->pucks)
        if (puck.puckId == ItemChoices::current().myDefalutPiece())
            item = {StringConstants::getLocalisedName(puck.name), {}, puck.puckGroupIcon, puck.puckSkinValue};
    return item;
}

// Keeps the same order as for strikers, season before event, but takes the icon for several pucks.
std::vector<SkinPicker::Look> PuckSkinSelectionhandler::looks() const {
    std::vector<Look> found;
    for (const WonSkins* source : {static_cast<const WonSkins*>(&*SeasonHandler::instance),
                                   static_cast<const WonSkins*>(EventRewardHandler::getInstance())})
        for (const PuckSkin& skin : source->puckSkinList)
            found.push_back(
                {skin.id, skin.pucksMultiIcon, skin.puckName, source != &*SeasonHandler::instance, skin.eventId});
    return found;
}

// As with strikers, the store is updated before the manager, which may be absent.
void PuckSkinSelectionhandler::wear(int skinValue) {
    StrikerStoreData::instance->wearPuckSkin(skinValue);
    if (PuckManager::instance)
        PuckManager::instance->AssignData(false);
}

} // namespace game
