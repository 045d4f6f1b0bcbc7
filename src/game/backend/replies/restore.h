// Replaces what is on the device by the backend's copy: first the profile, then the documents that it fetches.
#pragma once

namespace platform {
class Json;
}

namespace game {

void restoreProfile(const platform::Json& profile);
/// A frame or a picture that was won (a season's or an event's) belongs to the device that won it: the player's
/// becomes a plain frame, and the avatar chosen last or else any built-in one.
void dropWonLooks();
/// A document that cannot be read keeps its local copy, and leaves the version behind so that it is fetched again.
void restoreDocuments(const platform::Json& reply);

} // namespace game
