/*
 * Resolves item ids, names and seats to the names, skins and pictures that are drawn. This
 * device's own striker and pieces come from the player's choices, another seat's striker from
 * onlineStrikerData, and the pictures from the store or the skin tables. A piece wears its skin if
 * showsPuckSkin allows it and a picture exists, otherwise its plain faces.
 */
#include "game/core/global_info.h"

#include "game/core/reward_pictures.h"
#include "game/items/striker_store_data.h"

#include <algorithm>

namespace game {
namespace {

StrikerStoreData& store() {
    return *StrikerStoreData::instance;
}

} // namespace

const std::string& GlobalInfo::getDefaultStrikerName() const {
    return getStrikerName(defaultStriker());
}

int GlobalInfo::getDefaultStrikerSkinValue() const {
    return store().striker(defaultStriker()).strikerSkinValue;
}

Picture GlobalInfo::getDefaultStriker() const {
    return getStrikerObject(defaultStriker());
}

Strikers* GlobalInfo::getStrikerData(std::string_view name) {
    // The result points into the store's own list, so writing through it changes the catalogue.
    const auto found = std::ranges::find(store().strikers, name, &Strikers::name);
    return found == store().strikers.end() ? nullptr : &*found;
}

Picture GlobalInfo::getStrikerPrefeb(std::string_view name) {
    const Strikers* striker = getStrikerData(name);
    return striker ? striker->prefeb : Picture();
}

Picture GlobalInfo::getStrikerObject(int id) {
    return store().striker(id).prefeb;
}

const std::string& GlobalInfo::getStrikerName(int id) {
    return store().striker(id).name;
}

Picture GlobalInfo::getStrikerSkinTexture(int skinValue) {
    return findStrikerSkin(skinValue).texture;
}

const GlobalInfo::OnlineStrikerData* GlobalInfo::findStrikerData(int seat) const {
    // The field userId holds a seat here, not an account.
    const auto found = std::ranges::find(onlineStrikerData, seat, &OnlineStrikerData::userId);
    return found == onlineStrikerData.end() ? nullptr : &*found;
}

Picture GlobalInfo::getOnlineStrikerPrefeb(int seat) const {
    // This device's seat needs no entry in onlineStrikerData, as its striker is known from the
    // choices.
    if (seat == userId)
        return getDefaultStriker();
    const OnlineStrikerData* striker = findStrikerData(seat);
    if (!striker)
        return {};
    // The name came from a peer, whose catalogue may be newer.
    const Picture face = getStrikerPrefeb(striker->name);
    // A known seat with an unknown name still gets a face, that of the first striker; a seat
    // without an entry has already left with an empty picture.
    return face ? face : getStrikerObject(0);
}

int GlobalInfo::getOnlineStrikerSkinValue(int seat) const {
    if (seat == userId)
        return getDefaultStrikerSkinValue();
    const OnlineStrikerData* striker = findStrikerData(seat);
    return striker ? striker->strikerSkin : noSkin;
}

std::string GlobalInfo::getOnlineStrikerName(int seat) const {
    const OnlineStrikerData* striker = findStrikerData(seat);
    return striker ? striker->name : std::string();
}

const std::string& GlobalInfo::getPuckName(int id) {
    return store().puck(id).name;
}

int GlobalInfo::getDefaultPuckSkinValue() const {
    return store().puck(myDefalutPiece()).puckSkinValue;
}

PuckFaces GlobalInfo::getDefaultPuck() const {
    return getPuckTexture(myDefalutPiece(), getDefaultPuckSkinValue(), true);
}

// An opponent who wears the player's own skin goes without, or the two sides would look alike.
bool GlobalInfo::showsPuckSkin(int puckSkinId, bool isMyPuck) const {
    // If the player's own skin is 4, an opponent's 4 is hidden and an opponent's 5 is shown, while
    // the player's own 4 passes through isMyPuck.
    return puckSkinId != noSkin && (isMyPuck || puckSkinId != getDefaultPuckSkinValue());
}

PuckFaces GlobalInfo::getPuckTexture(int puckId, int puckSkinId, bool isMyPuck) const {
    // A copy, so that laying one skin over both colours leaves the catalogue's faces as they are.
    PuckFaces faces = store().puck(puckId).texture;
    if (const Picture skin = showsPuckSkin(puckSkinId, isMyPuck) ? findPuckSkin(puckSkinId).texture : Picture())
        faces.white = faces.black = skin;
    return faces;
}

Picture GlobalInfo::getPuckIcon(int puckId, int puckSkinId, bool isMyPuck, PieceColor color) const {
    const Picture skin = showsPuckSkin(puckSkinId, isMyPuck) ? findPuckSkin(puckSkinId).icon : Picture();
    // The colour matters only here, since a skin has one icon for both sides.
    return skin ? skin : store().puck(puckId).texture.of(color);
}

} // namespace game
