// The lists that outlive a run, and the play-with-friends results.

#include "game/social/custom_prefs.h"
#include "game/social/push_handler.h"
#include "game/social/social_list_blob.h"
#include "game/social/social_network_handler.h"
#include "platform/preferences.h"

#include <algorithm>

namespace game {

namespace {

platform::Preferences& prefs() {
    return platform::preferences();
}

} // namespace

std::string CustomPrefs::get(const char* key) {
    return prefs().getString(key);
}

void CustomPrefs::set(const char* key, const std::string& value) {
    prefs().setString(key, value);
    prefs().save();
}

bool CustomPrefs::getSocialUIActivity() {
    // The default of 1 means the social UI counts as on until it has been switched off once.
    return prefs().getInt(SOCIAl_UI_ENABLED, 1) == 1;
}

void CustomPrefs::setSocialUIActivity(bool on) {
    prefs().setInt(SOCIAl_UI_ENABLED, on ? 1 : 0);
    prefs().save();
}

// Removes only the stored copies. The lists in memory are emptied by clearLists, and both are
// needed: after this alone, the next serialize call would write the old entries back. The score
// lists and the UI switch are not among these keys and keep their values.
void CustomPrefs::clearSocialPlayerPrefs() {
    for (const char* key :
         {SEARCH_FRIENDS, FR_GIFTS, FR_CHALLENGE, RANDOM_CHALLENGE_POPUP, REWARD_FR_ACCEPT, LIST_CHANGED})
        if (prefs().hasKey(key))
            prefs().deleteKey(key);
    prefs().save();
}

// Adds to playerInfoList without looking for duplicates, so it expects an empty list; a second
// call would list each stored player twice.
void SocialNetworkHandler::DeserializePlayerInfo() {
    std::ranges::move(readPlayerInfos(CustomPrefs::get(CustomPrefs::RANDOM_CHALLENGE_POPUP)),
                      std::back_inserter(playerInfoList));
}

// Replaces the whole stored list with the one in memory, so the stored entries have to be read
// before the first write.
void SocialNetworkHandler::serializePlayerInfo() {
    CustomPrefs::set(CustomPrefs::RANDOM_CHALLENGE_POPUP, writePlayerInfos(playerInfoList));
}

// Appends as DeserializePlayerInfo does, and so also expects an empty list.
void SocialNetworkHandler::deSerializedChallengeTime() {
    std::ranges::move(readChallengeTimes(CustomPrefs::get(CustomPrefs::FR_CHALLENGE)),
                      std::back_inserter(playerChallengedList));
}

void SocialNetworkHandler::serializedChallengeTime() {
    CustomPrefs::set(CustomPrefs::FR_CHALLENGE, writeChallengeTimes(playerChallengedList));
}

void SocialNetworkHandler::serializeGiftTime() {
    CustomPrefs::set(CustomPrefs::FR_GIFTS, writeGiftTimes(frGiftTimeList));
}

void SocialNetworkHandler::SerializeSearchedFriends() {
    CustomPrefs::set(CustomPrefs::SEARCH_FRIENDS, writeSearchedFriends(searchedFriendList));
}

// Has to run after DeserializePlayerInfo. It checks playerInfoList for players already there and
// stores that list at the end, so with the list not yet loaded it would overwrite the stored one
// with only the players asked.
void SocialNetworkHandler::DeserializeSearchedFriends() {
    const std::string stored = CustomPrefs::get(CustomPrefs::SEARCH_FRIENDS);
    if (stored.empty())
        return;
    for (const SocialData& record : readSearchedFriends(stored)) {
        if (!hasUser(searchedFriendList, record.userId))
            searchedFriendList.push_back(record);
        if (!hasUser(playerInfoList, record.userId))
            playerInfoList.push_back(ConvertToPlayerInfo(record));
        // Found in every case, because the record was added above if it was missing. If the player
        // was already listed, the status in memory decides and not the stored one.
        const auto entry = std::ranges::find(searchedFriendList, record.userId, &SocialData::userId);
        // This status marks a request that has not reached the backend, so it is sent again at
        // each load until the status changes.
        if (entry->friendAPIStatus == FRIEND_API_STATUS::OFFLINE_ADDED)
            startTask(callfriendRequestAPI(*entry, true));
    }
    serializePlayerInfo();
}

std::vector<ScoreInfo> SocialNetworkHandler::getFriendsScoreList(const std::string& key) {
    return readScores(prefs().getString(key));
}

void SocialNetworkHandler::saveFriendsScoreList(const std::vector<ScoreInfo>& list, const std::string& key) {
    prefs().setString(key, writeScores(list));
}

// Puts the result in the temporary list first and lets syncFriendsScoreData move it from there to
// the final one.
void SocialNetworkHandler::addScoreInfo(int userId, int amount) {
    std::vector<ScoreInfo> staging = getFriendsScoreList(CustomPrefs::TEMPORORY_FIRENDS_SCORE_LIST);
    staging.push_back({.userId = userId, .winAmount = amount});
    saveFriendsScoreList(staging, CustomPrefs::TEMPORORY_FIRENDS_SCORE_LIST);
    syncFriendsScoreData(userId, amount);
}

// Merges the first temporary entry of that user into the final list and then empties the temporary
// list, including entries of other users. The sum comes from the stored entry, while amount only
// decides between won and lost, and 0 counts as lost.
void SocialNetworkHandler::syncFriendsScoreData(int userId, int amount) {
    std::vector<ScoreInfo> staging = getFriendsScoreList(CustomPrefs::TEMPORORY_FIRENDS_SCORE_LIST);
    if (staging.empty())
        return;
    std::vector<ScoreInfo> final = getFriendsScoreList(CustomPrefs::FINAL_FIRENDS_SCORE_LIST);
    const auto result = std::ranges::find(staging, userId, &ScoreInfo::userId);
    if (result != staging.end()) {
        const bool won = amount > 0;
        if (const auto known = std::ranges::find(final, userId, &ScoreInfo::userId); known != final.end()) {
            // A friend at 50 with 1 won and 0 lost who gets a result of -50 ends at 0 with 1 won
            // and 1 lost.
            known->winAmount += result->winAmount;
            (won ? known->myWonMatches : known->myLostMatches) += 1;
        } else {
            (won ? result->myWonMatches : result->myLostMatches) = 1;
            final.push_back(*result);
        }
    }
    staging.clear();
    saveFriendsScoreList(staging, CustomPrefs::TEMPORORY_FIRENDS_SCORE_LIST);
    saveFriendsScoreList(final, CustomPrefs::FINAL_FIRENDS_SCORE_LIST);
}

ScoreInfo SocialNetworkHandler::getPlayerScore(int userId) const {
    const std::vector<ScoreInfo> final = getFriendsScoreList(CustomPrefs::FINAL_FIRENDS_SCORE_LIST);
    const auto known = std::ranges::find(final, userId, &ScoreInfo::userId);
    // A friend without results gets a record of zeros under his own id, so callers need no check
    // for a missing one.
    return known != final.end() ? *known : ScoreInfo{.userId = userId};
}

void SocialNetworkHandler::setAllFriendsScores() {
    for (SocialData& data : challengableFrList) {
        const ScoreInfo score = getPlayerScore(data.userId);
        data.winnings = score.winAmount;
        // The winnings are always replaced, but the match counts only once a result is stored. A
        // friend listed with 3 wins and no stored result keeps the 3 and shows winnings of 0.
        if (score.myWonMatches || score.myLostMatches) {
            data.totalWins = score.myWonMatches;
            data.totalLost = score.myLostMatches;
        }
    }
}

// Touches memory only; clearSocialPlayerPrefs removes the stored copies.
void SocialNetworkHandler::clearLists() {
    for (std::vector<SocialData>* list : {&challengableFrList, &searchedFriendList, &finalPlayersList, &requestedFrList,
                                          &inboxGiftsList, &frGiftTimeList})
        list->clear();
    giftAutoIdList.clear();
    playerInfoList.clear();
    playerChallengedList.clear();
    pushDirectory.clear();
    if (PushHandler::Instance)
        PushHandler::Instance->dropPopups();
}

} // namespace game
