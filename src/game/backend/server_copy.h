// Which copy of the player's state stands, the device's or the server's, and what the device still owes the server of
// its own.
#pragma once

#include "game/backend/http_state.h"

namespace platform {
class Json;
}

namespace game {

/// The player's state is his profile and his documents, and another device of his may have moved the server's copy on.
/// Until a welcome's answer has been handled (and the restore that it set going), the device cannot tell which copy is
/// ahead, so it sends nothing of its own state: each upload waits, and is built once it goes, from the copy that
/// stands. What changes that state by a rule of its own (the day's offers, the end of an event or a season) waits as
/// well.
///
/// Every upload asked for is owed until the server has taken it, and the list survives a restart: one that finds no
/// services goes again once they answer, one that they refuse after the next start's welcome, and none that a restored
/// copy has replaced. A welcome that fails leaves the server's copy unknown: the device then owes all that it does,
/// and sends it after the next welcome that is answered.
class ServerCopy {
public:
    /// The welcome's answer has been handled, and the restore that it set going, however they ended; or there is no
    /// welcome to wait for, since the player had no profile on the server at the start.
    static bool isSettled();
    /// Runs `step` once settled: at once, if it is. For a change of the player's state by a rule of the game.
    static void afterSettling(void (*step)());
    /// Runs `step` each time in this launch that a restore is about to replace the device's copy, while what the device
    /// owes is still owed: for a change by a rule of the game that counts only if the copy that holds it stands.
    static void beforeRestoring(void (*step)());
    /// Runs `step` each time in this launch that the device has taken in the server's copy, before the start settles.
    static void afterTakingIn(void (*step)());
    /// Whether an upload of `operation` is owed: asked for, and neither stored by the server nor dropped by a restore.
    static bool isOwed(HTTP_STATE operation);
    /// Whether any upload of the player's state is owed.
    static bool owesAny();
    /// Sends at once what is owed and not on its way, as a device about to give up its copy must: unless the server's
    /// copy is still unknown in this launch, when nothing of the device's may go. Whether the uploads went.
    static bool sendOwedNow();

    // For the backend's own files.

    /// An operation that sends the player's documents or his profile. The social id's attachment is none: the account
    /// chain may send it first.
    static bool isUpload(HTTP_STATE operation);
    /// Takes note of an operation asked for, and returns whether it goes into the queue now; if not, it is owed.
    static bool mayQueue(HTTP_STATE operation);
    /// A request of `operation` has left the queue with this reply, or with none (null).
    static void ended(HTTP_STATE operation, const platform::Json& reply);
    /// Sends again what is owed, if it waits for the services to answer.
    static void tryAgain();

    /// Whether the server's copy has moved on from the version that the device's copy last stood on: another device
    /// has uploaded since.
    static bool isAheadOfDevice(int serverVersion);
    /// The server's version that the device's copy stands on, on which its uploads of documents are made.
    static int versionStoodOn();
    /// An upload of documents was stored, and the server's copy is now at `serverVersion`. `sent` is the items that it
    /// carried.
    static void documentsStored(HTTP_STATE operation, int serverVersion, const platform::Json& sent);
    /// The device has taken in the server's copy, at `serverVersion`.
    static void takenIn(int serverVersion);
    /// The device has merged the server's documents at `serverVersion` with its own, though perhaps not all of them
    /// (one that is damaged there is fetched again at the next welcome): its uploads of documents go on top of it.
    static void mergedWith(int serverVersion);
    /// Whether an upload of `operation` was owed when the restore under way set out, which dropped it: the device had
    /// changed what it carries.
    static bool wasOwedBeforeRestoring(HTTP_STATE operation);
    /// Whether the fetch under way is of documents that another device uploaded while this one ran: they are merged
    /// with the device's own in that launch, and what it owes goes on top of them.
    static bool isMergingInLaunch();
};

} // namespace game
