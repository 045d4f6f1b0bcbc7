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

/// The backend's copy of the profile replaces the device's; the fetch of its documents follows. An adoption first
/// forgets the device's own season, which the player gives up, and then takes the found profile in whole.
void restoreProfile(const platform::Json& profile);
/// Takes off a frame or a picture that was won (a season's or an event's), when the season that won it is given up:
/// the player's becomes a plain frame, and the avatar chosen last or else any built-in one.
void dropWonLooks();
/// A document that cannot be read, or that the backend says is damaged, keeps its local copy, and leaves the version
/// behind so that it is fetched again. A won frame or picture that the copy taken in did not win is taken off then.
void restoreDocuments(const platform::Json& reply);
/// The documents of a restore did not come: refused, or no answer.
void onDocumentsMissing();

} // namespace game
