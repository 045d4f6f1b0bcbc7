// The component's start: what it binds, and the room's messages let through once every component has started.
#include "game/online/photon_callbacks.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/online/photon_reconnect_manager.h"

namespace game {

SCENE_COMPONENT(PhotonCallbacks);

void PhotonCallbacks::describe(Fields& fields) {
    SCENE_FIELDS(reconnectManager, reconnectPanel, pleaseWaitPanel, connectNoText, retryText);
    SCENE_FIELDS(disconnectedNewMultiplayer, waitConnectingNewMultiplayer, connectNoText_newMultiplay,
                 retryText_newMultiplay);
    SCENE_FIELDS(waitingForOpponenetPopup, pleaseWaitPosition, pleaseWaitTopPosition);
    SCENE_HANDLER(reconnectTryAgain);
    SCENE_HANDLER(home);
}

void PhotonCallbacks::onStart() {
    waitingForOpponenetPopup->setAnchoredPosition(pleaseWaitTopPosition->anchoredPosition());
    // By the time this fires, every component of the match has started.
    callAfter(0, [] {
        platform::rooms().setQueuePaused(false);
        releaseMatchMessages();
    });
}

} // namespace game
