/*
 * Copies the shared text to the clipboard before a note, kept across scene changes, shows that
 * same text. The title is not used. The note closes itself after four seconds, or sooner if its
 * scene calls the `close` handler.
 */
#include "app/share_note.h"

#include "engine/node.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/device.h"

namespace app {
namespace {

using namespace engine;

class ShareNoteView : public Component {
public:
    Ref<Label> sharedText;

    void describe(Fields& fields) override {
        SCENE_FIELDS(sharedText);
        SCENE_HANDLER(close);
    }

    void onStart() override {
        constexpr float shownSeconds = 4;
        callAfter(shownSeconds, [this] { close(); });
    }

private:
    void close() {
        // Hiding comes first, so that the note is out of sight before its node is destroyed.
        setActive(false);
        node().destroy();
    }
};

SCENE_COMPONENT(ShareNoteView);

} // namespace

void ShareNote::present(const std::string&, const std::string& text) {
    platform::device().copyText(text);
    Node& root = loadNode("stand_ins/share_note");
    root.keepAcrossScenes();
    root.get<ShareNoteView>()->sharedText->setPlainText(text);
}

} // namespace app
