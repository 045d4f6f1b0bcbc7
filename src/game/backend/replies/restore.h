// Replaces what is on the device by the backend's copy: first the profile, then the documents that it fetches.
#pragma once

namespace platform {
class Json;
}

namespace game {

/// What a restored profile, and an adoption once it is restored, set of the items in use, which a subsystem above the
/// backend keeps.
enum class ItemChoice { board, striker, pieces, oneTimePiece, oneTimeStriker, oneTimeBoard };
/// Registers the receiver of those choices, once, before the first scene loads.
void receiveItemChoices(void (*receive)(ItemChoice choice, int id));

void restoreProfile(const platform::Json& profile);
/// A frame or a picture that was won (a season's or an event's) belongs to the device that won it: the player's
/// becomes a plain frame, and the avatar chosen last or else any built-in one.
void dropWonLooks();
/// A document that cannot be read, or that the backend says is damaged, keeps its local copy, and leaves the version
/// behind so that it is fetched again.
void restoreDocuments(const platform::Json& reply);
/// The documents of a restore did not come: refused, or no answer.
void onDocumentsMissing();

} // namespace game
