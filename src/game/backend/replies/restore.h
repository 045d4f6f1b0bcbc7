// Replaces what is on the device by the backend's copy: first the profile, then the documents that it fetches.
#pragma once

namespace platform {
class Json;
}

namespace game {

void restoreProfile(const platform::Json& profile);
/// A document that cannot be read keeps its local copy, and leaves the version behind so that it is fetched again.
void restoreDocuments(const platform::Json& reply);

} // namespace game
