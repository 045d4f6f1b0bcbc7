// The stored form of the social lists: Base64 of little-endian records after a 32-bit count.
#pragma once

#include "game/social/social_records.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The searched friends ("SEARCH_FRIENDS"), in their short form.
std::string writeSearchedFriends(const std::vector<SocialData>& list);
std::vector<SocialData> readSearchedFriends(std::string_view stored);

/// The random challenge candidates ("RANDOM_CHALLENGE_POPUP").
std::string writePlayerInfos(const std::vector<PlayerInfo>& list);
std::vector<PlayerInfo> readPlayerInfos(std::string_view stored);

/// The challenges sent ("FR_CHALLENGE").
std::string writeChallengeTimes(const std::vector<ChallengeTimeHolder>& list);
std::vector<ChallengeTimeHolder> readChallengeTimes(std::string_view stored);

/// The last gift to each friend ("FR_GIFTS"): only the user id and the time.
std::string writeGiftTimes(const std::vector<SocialData>& list);
std::vector<SocialData> readGiftTimes(std::string_view stored);

/// The play-with-friends results. Unlike the others, these are stored without the buffer's spare bytes.
std::string writeScores(const std::vector<ScoreInfo>& list);
std::vector<ScoreInfo> readScores(std::string_view stored);

} // namespace game
