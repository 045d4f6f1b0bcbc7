/*
 * Lets the player change name, picture, frame and country. The lists are built from the game's own
 * items and from the prizes won in seasons and events, joined into one range of numbers. Picking
 * an entry only marks it and keeps its number in profilePicNumber, countryPicNumber or
 * framePicNumber; the matching confirm button writes it to the player. Confirming ends in
 * publishProfileChange, which refreshes the open profile and queues the update for the server.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "game/core/preference_keys.h"
#include "game/events/event_reward_handler.h"
#include "game/localisation/string_constants.h"
#include "game/menus/pick_list.h"
#include "game/menus/profile_stats_handler.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/season_handler.h"
#include "game/social/facebook_login_script.h"
#include "game/social/firebase_google_sign_in.h"
#include "platform/text.h"

namespace game {

using namespace menu_access;

namespace {

using Choices = std::vector<PickList::Choice>;

constexpr std::size_t shortestName = 4;
// Won items are numbered from here up and built-in ones from 0. The built-in lists must therefore
// stay shorter than this value, or hasWonItem would take a built-in item for a won one.
constexpr int firstWon = PlayerProfileManager::firstRewardValue;

// Season prizes come before event prizes in the lists. A choice's value does not tell which source
// it came from, so ids need to differ between the two.
std::array<const WonSkins*, 2> prizeSources() {
    return {&*SeasonHandler::instance, EventRewardHandler::getInstance()};
}

Choices pictureChoices() {
    Choices choices;
    // The picture of the social account is offered only for the login in use, so at most one of
    // these two entries is added.
    if (player().loginType == PlayerProfileManager::facebookLogin)
        choices.push_back(
            {PlayerProfileManager::socialPictureValue, FacebookLoginScript::instance->PlayerProfileLoad()});
    if (player().loginType == PlayerProfileManager::googleLogin)
        choices.push_back(
            {PlayerProfileManager::socialPictureValue, FirebaseGoogleSignIn::Instance->PlayerProfileLoad()});
    for (int value = 0; value < std::ssize(player().playerDefaultImage); ++value)
        choices.push_back({value, player().playerDefaultImage[value]});
    // The number is the id moved up by firstWon: an avatar with id 3 becomes firstWon + 3. These
    // go in last, because hasWonItem looks only at the end of the list.
    for (const WonSkins* source : prizeSources())
        for (const AvatarSkin& avatar : source->avatarSkinList)
            choices.push_back({firstWon + avatar.id, source->getAvatarIcon(avatar.id)});
    return choices;
}

Choices countryChoices() {
    Choices choices;
    for (int value = 0; value < std::ssize(player().flags); ++value)
        choices.push_back({value, player().getFlag(value), player().getCountry(value)});
    return choices;
}

Choices frameChoices() {
    Choices choices;
    for (int value = 0; value < std::ssize(player().frames); ++value)
        choices.push_back({value, player().getFrameIcon(value), player().getFrameName(value)});
    for (const WonSkins* source : prizeSources())
        for (const FrameSkin& frame : source->frameSkinList)
            choices.push_back(
                {firstWon + frame.id, frame.frameIcon, StringConstants::getLocalisedName(frame.frameName)});
    return choices;
}

/// Won items come last.
bool hasWonItem(const Choices& choices) {
    return !choices.empty() && choices.back().value >= firstWon;
}

} // namespace

void UIManager::Button_ProfileEdit() {
    audio().Play_ButtonClick();
    AssignProfileData();
    handleProfileAsPopup(true);
}

void UIManager::Button_EditProfileEdit() {
    audio().Play_ButtonClick();
    AssignProfileData();
    handleEditProfileAsPopup(true);
}

// Both ways into the profile start here, so a picture that was picked but not confirmed is dropped
// for the saved one. The list must be filled before SelectPlayerImage, which marks an entry in it.
void UIManager::AssignProfileData() {
    const Choices pictures = pictureChoices();
    widgets->pictureList->fill(pictures);
    setShown(widgets->noteTextObject, hasWonItem(pictures));
    widgets->playerName->setText(player().PlayerName());
    widgets->showFlag(player().getFlag(player().playerFlagValue));
    SelectPlayerImage(player().playerImageValue);
    setShown(widgets->playerFBLoginButton, player().loginType != PlayerProfileManager::facebookLogin);
    setShown(widgets->playerGOOGLELoginButton, player().loginType != PlayerProfileManager::googleLogin);
}

// A name that is too short after trimming is replaced by the current one. " Ann " leaves three
// characters and is refused; " Anna " is kept as "Anna".
void UIManager::CheckString() {
    const std::string name = platform::trim(widgets->playerName->text());
    widgets->playerName->setText(platform::characterCount(name) >= shortestName ? name : player().PlayerName());
}

void UIManager::SelectPlayerImage(int selectAvatar) {
    audio().Play_ItemSelectCard();
    profilePicNumber = selectAvatar;
    const Picture picked = widgets->pictureList->mark(selectAvatar);
    // When mark yields no picture for the number, the default one is shown. The number itself is
    // kept.
    widgets->editedPicture->picture = picked ? picked : player().defaultPlayer;
    widgets->editedFrame->picture = player().playerFrameImage;
}

void UIManager::Button_ConfirmButton() {
    audio().Play_ButtonClick();
    player().setPlayerImageValue(profilePicNumber);
    // Only values below the won range go under the avatar key; a won picture leaves the stored
    // number as it was.
    if (profilePicNumber < firstWon)
        storeNumber(menu_keys::avatar, profilePicNumber);
    // This must come before the name is read, since it corrects the text in the field itself.
    CheckString();
    player().setPlayerName(widgets->playerName->text());
    player().SetPlayerImage();
    Button_Back();
    SaveLoad::Save();
    publishProfileChange();
}

void UIManager::openSelectCountry() {
    audio().Play_ButtonClick();
    // Starting from the saved flag drops a pick that was left unconfirmed last time.
    countryPicNumber = player().playerFlagValue;
    assignFlagsData();
    widgets->CountrySelectPopup->setActive(true);
}

void UIManager::assignFlagsData() {
    widgets->countryList->fill(countryChoices);
    widgets->countryList->mark(countryPicNumber);
}

void UIManager::selectPlayerFlag(int selectAvatar) {
    audio().Play_ItemSelectCard();
    countryPicNumber = selectAvatar;
    widgets->countryList->mark(countryPicNumber);
}

void UIManager::Button_ConfirmCountry() {
    storeNumber(preference_keys::countryChosen, 1);
    audio().Play_ButtonClick();
    player().setPlayerFlagValue(countryPicNumber);
    widgets->showFlag(player().getFlag(countryPicNumber));
    widgets->CountrySelectPopup->setActive(false);
    publishProfileChange();
}

void UIManager::openSelectFrame() {
    audio().Play_ButtonClick();
    framePicNumber = player().playerFrameValue;
    assignFrameData();
    widgets->frameSelectPopup->setActive(true);
}

void UIManager::assignFrameData() {
    widgets->frameList->fill(frameChoices);
    widgets->frameList->mark(framePicNumber);
    // fill is given the function, but hasWonItem needs a finished list, so the choices are built
    // here once more.
    setShown(widgets->noteTextFrameObject, hasWonItem(frameChoices()));
}

void UIManager::selectPlayerFrame(int selectFrame) {
    audio().Play_ItemSelectCard();
    framePicNumber = selectFrame;
    widgets->frameList->mark(framePicNumber);
}

void UIManager::Button_ConfirmFrame() {
    // The claim ends with the confirmation. If the flag stayed set, closing the season popup would
    // open the frame picker again.
    is_Claim_Frames = false;
    audio().Play_ButtonClick();
    player().setPlayerFrameValue(framePicNumber);
    player().SetPlayerFrameImage();
    // This redraws the preview with the new frame. While the editor is open, the picture picked
    // there but not yet confirmed is kept; otherwise profilePicNumber may be left over from
    // earlier, so the saved picture is used.
    SelectPlayerImage(EditProfileAsPopup ? profilePicNumber : player().playerImageValue);
    widgets->frameSelectPopup->setActive(false);
    publishProfileChange();
}

// The stats are redrawn only if the profile popup is open, and the server is told only if there is
// a user.
void UIManager::publishProfileChange() {
    if (ProfileAsPopup && ProfileStatsHandler::instance)
        ProfileStatsHandler::instance->SetProfile();
    if (player().isUserPresent())
        queueRequest(HTTP_STATE::UPDATE_PROFILE);
}

} // namespace game
