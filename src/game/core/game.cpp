/*
 * Turns the player's profile into a JSON document and back, and makes the changes to it that take
 * more than an assignment. getJson and setJson share their key names, so a key renamed in one must
 * be renamed in the other. On the way in, a DocumentReader converts each value by the type of its
 * field and gathers one verdict for the whole document. Loading writes the fields without storing
 * them, while Reset, addBooster and addOnce end in a save of the whole profile.
 */
#include "game/core/game.h"

#include "game/backend/http_request_handler.h"
#include "game/core/save_load.h"
#include "game/core/user_profile.h"
#include "platform/json.h"
#include "platform/text.h"

#include <algorithm>

namespace game {
namespace {

using platform::Json;

/// Reads a stored profile field by field, and remembers whether any value was of the wrong kind.
class DocumentReader {
public:
    explicit DocumentReader(const Json& document) : document_(document) {}

    /// A missing key leaves the field alone.
    template <typename T>
    void readIfPresent(std::string_view key, T& field) {
        if (document_.has(key) && !convert(document_[key], field))
            isSound_ = false;
    }

    // `type_identity_t` keeps `whenMissing` out of the deduction, so T comes from the field alone.
    // Otherwise an int default such as defaultRating would clash with an int64 field such as
    // playerTrophies.
    template <typename T>
    void read(std::string_view key, T& field, std::type_identity_t<T> whenMissing = {}) {
        // `whenMissing` is for an absent key only. A key that is present with a value of the wrong
        // kind goes through readIfPresent and marks the document unsound.
        if (document_.has(key))
            readIfPresent(key, field);
        else
            field = std::move(whenMissing);
    }

    bool isSound() const { return isSound_; }

private:
    template <typename T>
    static bool assign(const std::optional<T>& value, T& field) {
        // An empty value puts the field's own content back: coins at 50 stay 50, and the false
        // returned below reports the mismatch.
        field = value.value_or(field);
        return value.has_value();
    }

    static bool convert(const Json& value, int& field) { return assign(value.toInt(), field); }
    static bool convert(const Json& value, std::int64_t& field) { return assign(value.toLong(), field); }
    static bool convert(const Json& value, bool& field) { return assign(value.toBool(), field); }

    static bool convert(const Json& value, Difficulty& field) {
        field = toDifficulty(value.asInt());
        return value.toInt().has_value();
    }

    // Looser than the numeric overloads: only an array or an object counts as the wrong kind.
    static bool convert(const Json& value, std::string& field) {
        field = value.asString(field);
        return !value.isArray() && !value.isObject();
    }

    // An empty optional is given a string first, because the string overload needs an object to
    // write into.
    static bool convert(const Json& value, std::optional<std::string>& field) {
        return convert(value, field ? *field : field.emplace());
    }

    // Only the outer kind is checked here; what the array holds does not affect the verdict.
    static bool convert(const Json& value, std::vector<int>& field) {
        if (value.isArray())
            field = value.asInts();
        return value.isArray();
    }

    // A reference, so the document must outlive the reader.
    const Json& document_;
    bool isSound_ = true;
};

// The count becomes decimal text before it is enciphered; getBooster undoes the two steps in
// reverse.
std::string encipherCount(int count) {
    return UserProfile::Encrypt(std::to_string(count));
}

} // namespace

Json Game::getJson() const {
    Json document = Json::object({
        {"LocalVersion", localVersion},
        {"TotalMatchesPlayed", totalMatchesPlayed},
        {"User_Id", user_Id},
        {"PlayerImageValue", playerImageValue},
        {"PlayerFlagValue", playerFlagValue},
        {"PlayerFrameValue", playerFrameValue},
        {"PlayerName", playerName},
        {"PlayerUrl", HttpRequestHandler::ZipData(playerUrl)},
        {"LoginType", loginType},
        {"Coins", coins},
        {"Diamonds", diamonds},
        {"DiffcultyLevel", static_cast<int>(diffcultyLevel)},
        {"VsMode", vsMode},
        {"SelectedPiece", selectedPiece},
        {"SelectedStriker", selectedStriker},
        {"SelectedBoard", selectedBoard},
        {"FirstTurn", firstTurn},
        {"InviteRewardGiven", inviteRewardGiven},
        {"ItemHelpShown", itemHelpShown},
        {"CameraMovement", cameraMovement},
        {"IsRemoveAds", isRemoveAds},
        {"IsRemoveAdsSeason", isRemoveAdsSeason},
        {"Xps", xps},
        {"XpsLevel", xpsLevel},
        {"IsFtueComplete", isFtueComplete},
        {"IsBlocked", isBlocked},
        {"SelectedLanguage", selectedLanguage},
        {"PlayerTrophies", playerTrophies},
        {"PlayerShields", playerShields},
        {"INeedFirstTurn", iNeedFirstTurn},
        {"SameTurnCounter", sameTurnCounter},
        {"oneTimeSelectedStriker", Json::arrayOf(oneTimeSelectedStriker)},
        {"oneTimeStriker", oneTimeStriker},
        {"oneTimeSelectedPieces", Json::arrayOf(oneTimeSelectedPieces)},
        {"oneTimePiece", oneTimePiece},
        {"oneTimeSelectedBoards", Json::arrayOf(oneTimeSelectedBoards)},
        {"oneTimeBoard", oneTimeBoard},
        {"seasonRewardPoint", seasonRewardPoint},
        {"seasonCurrentStage", seasonCurrentStage},
        {"booster_count", aim_booster_count_str.empty() ? encipherCount(defaultBoosters) : aim_booster_count_str},
    });
    // Written only when there is one. setJson reads a missing key as no secret, so the absence
    // survives the round trip.
    if (secretKey)
        document.set("SecretKey", *secretKey);
    document.set("isSeasonPassPurchased", isSeasonPassPurchased);
    document.set("isSeasonPassGoldNameClaim", isSeasonPassGoldNameClaim);
    document.set("purchasedGoldIndex", purchasedGoldIndex);
    return document;
}

bool Game::setJson(const Json& node) {
    DocumentReader document(node);
    // In this group a missing key resets the field to zero, false or empty unless a third argument
    // says otherwise, and not to the initial value in the class: without "Coins" the balance
    // becomes 0, not defaultCoins.
    document.read("LocalVersion", localVersion);
    document.read("TotalMatchesPlayed", totalMatchesPlayed);
    document.read("User_Id", user_Id);
    document.read("SecretKey", secretKey);
    document.read("PlayerImageValue", playerImageValue);
    document.read("PlayerFlagValue", playerFlagValue);
    document.read("PlayerFrameValue", playerFrameValue);
    document.read("PlayerName", playerName);
    document.read("LoginType", loginType);
    document.read("Coins", coins);
    document.read("Diamonds", diamonds);
    document.read("DiffcultyLevel", diffcultyLevel);
    document.read("VsMode", vsMode);
    document.read("SelectedPiece", selectedPiece);
    document.read("SelectedStriker", selectedStriker);
    document.read("SelectedBoard", selectedBoard);
    document.read("FirstTurn", firstTurn);
    document.read("CameraMovement", cameraMovement);
    document.read("IsRemoveAds", isRemoveAds);
    document.read("IsRemoveAdsSeason", isRemoveAdsSeason);
    document.read("Xps", xps);
    document.read("XpsLevel", xpsLevel);
    document.read("IsFtueComplete", isFtueComplete);
    document.read("SelectedLanguage", selectedLanguage);
    document.read("PlayerTrophies", playerTrophies, defaultRating);
    document.read("PlayerShields", playerShields, defaultRating);
    document.read("INeedFirstTurn", iNeedFirstTurn, true);
    document.read("SameTurnCounter", sameTurnCounter);
    document.read("isSeasonPassPurchased", isSeasonPassPurchased);
    document.read("isSeasonPassGoldNameClaim", isSeasonPassGoldNameClaim);
    document.read("purchasedGoldIndex", purchasedGoldIndex, -1);

    // A document without these keys leaves the present values standing, so they must not move to
    // the group above unless losing them is acceptable.
    document.readIfPresent("InviteRewardGiven", inviteRewardGiven);
    document.readIfPresent("ItemHelpShown", itemHelpShown);
    document.readIfPresent("IsBlocked", isBlocked);
    document.readIfPresent("oneTimeSelectedStriker", oneTimeSelectedStriker);
    document.readIfPresent("oneTimeSelectedPieces", oneTimeSelectedPieces);
    document.readIfPresent("oneTimeSelectedBoards", oneTimeSelectedBoards);
    document.readIfPresent("oneTimeStriker", oneTimeStriker);
    document.readIfPresent("oneTimePiece", oneTimePiece);
    document.readIfPresent("oneTimeBoard", oneTimeBoard);
    document.readIfPresent("seasonRewardPoint", seasonRewardPoint);
    document.readIfPresent("seasonCurrentStage", seasonCurrentStage);
    document.readIfPresent("booster_count", aim_booster_count_str);

    // Read outside the reader because the text is packed. One that cannot be unpacked keeps the
    // old URL and does not count against the document.
    playerUrl = HttpRequestHandler::UnzipData(node["PlayerUrl"].asString()).value_or(playerUrl);
    // The reader writes past setCoins and setDiamonds, so their bounds are applied here: a stored
    // -50 becomes 0, and the document still counts as sound.
    coins = inBalanceRange(coins);
    diamonds = inBalanceRange(diamonds);
    return document.isSound();
}

void Game::Reset() {
    // Taken before the assignment below overwrites every field, so that the help is not shown
    // again.
    const bool hasSeenItemHelp = itemHelpShown;
    *this = Game();
    itemHelpShown = hasSeenItemHelp;
    // The flag and the name differ from a new profile's 0 and "Guest". Both are assigned directly,
    // so that one save at the end stores the finished state.
    playerFlagValue = -1;
    playerName.clear();
    save();
}

int Game::getBooster() const {
    return platform::parseInt(UserProfile::Decrypt(aim_booster_count_str).value_or("")).value_or(defaultBoosters);
}

void Game::addBooster(int value) {
    // With 3 boosters held, -1 stores 2. The sum is not bounded, so a caller that spends has to
    // check getBooster first.
    store(aim_booster_count_str, encipherCount(getBooster() + value));
}

// Save is not told which Game changed, which works because there is a single profile.
void Game::save() {
    SaveLoad::Save();
}

void Game::addOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
    // Runs even when the id was already there, so fields written directly beforehand are stored
    // too.
    save();
}

// Erases one occurrence at most and ignores an id that is not listed. addOnce adds no duplicates,
// but a list loaded by setJson is taken as it comes.
void Game::removeFirst(std::vector<int>& ids, int id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
}

} // namespace game
