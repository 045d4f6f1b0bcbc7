// The JSON body of each operation, built from the game's state at the moment it is queued.
#pragma once

#include "game/backend/http_state.h"
#include "platform/json.h"

#include <initializer_list>
#include <string_view>

namespace game {

class PendingScores;

/// `objectToAdd` is the caller's object: part or all of the body for the social operations, and otherwise unused.
platform::Json requestBody(HTTP_STATE operation, const platform::Json& objectToAdd, PendingScores& pendingScores);

// By family; each has a file of its own.
platform::Json welcomeBody();
platform::Json profileBody(HTTP_STATE operation);
platform::Json leaderboardBody(HTTP_STATE operation, PendingScores& pendingScores);
platform::Json leagueBody(HTTP_STATE operation);
platform::Json documentsBody(HTTP_STATE operation);
/// The upload that carries the stored document under `key`.
HTTP_STATE uploadCarrying(std::string_view key);
/// Whether `operation` uploads stored documents.
bool uploadsDocuments(HTTP_STATE operation);
platform::Json giftBody(HTTP_STATE operation, const platform::Json& objectToAdd);
platform::Json friendBody(HTTP_STATE operation, const platform::Json& objectToAdd);

/// Registers the writer of `operation`'s body for a subsystem above the backend that owns what it carries, once, before
/// the first scene loads. The writer builds the body whole, with the helpers below.
void writeBody(HTTP_STATE operation, platform::Json (*write)());
/// The body that the registered writer builds. Throws if there is none, which is a fault of the build.
platform::Json registeredBody(HTTP_STATE operation);

/// A value that the backend's own bodies carry of a subsystem above it.
enum class BodyPart {
    seasonIndex, ///< the season that runs, in the season's statistics
    leagueCoins, ///< the coins of the player's matches that a league report adds
    // The items in use that a new player's profile carries.
    chosenBoard,
    chosenPieces,
    chosenStriker,
    ownedStrikers, ///< how many strikers the player owns, which a login that finds his profile names
};
/// The profile's member that carries `BodyPart::ownedStrikers`.
inline constexpr const char* ownedStrikersMember = "ownedStrikers";
/// Registers the writer of a part, once, before the first scene loads.
void writePart(BodyPart part, platform::Json (*write)());
/// The value that the registered writer gives. Throws if there is none, which is a fault of the build.
platform::Json bodyPart(BodyPart part);

// What the families share.
using Members = std::initializer_list<platform::Json::Member>;

/// The credentials, then `members`.
platform::Json bodyWith(Members members);
void append(platform::Json& body, Members members);
/// The address and Facebook id by which others find the player's picture, if he uses that one.
void appendSocialPicture(platform::Json& body);

/// The backend id of the player, or -1.
int ownId();
/// The built-in avatar that the player last chose.
int defaultPicture();
/// A picture value that every other player can show: a won avatar gives way to a built-in one.
int publicPicture();

} // namespace game
