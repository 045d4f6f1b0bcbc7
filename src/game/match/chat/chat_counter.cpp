/*
 * Keeps use counts for two lists of chat controls between sessions and orders a list by them. The
 * counts sit on the controls themselves; load fills them from one zipped JSON document in the
 * preferences, and saveChatCounter replaces that document with both lists. An entry carries only
 * its count, so both calls need the lists in the same order.
 */
#include "game/match/chat/chat_counter.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request_handler.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <algorithm>

namespace game {
namespace {

using platform::Json;

// Stored counts are found by these exact spellings; a changed key leaves earlier counts unread.
constexpr const char* documentKey = "ChatData";
constexpr const char* presetsKey = "messegesCounter";
constexpr const char* emoticonsKey = "smileysCounter";

void read(const Json& stored, const ChatCounter::List& controls) {
    for (std::size_t index = 0; index < controls.size(); ++index)
        controls[index]->count = stored[index]["count"].asLong();
}

Json write(const ChatCounter::List& controls) {
    Json counts = Json::array();
    for (const Ref<ChatCounter>& control : controls)
        counts.push(Json::object({{"count", control->count}}));
    return counts;
}

} // namespace

SCENE_COMPONENT(ChatCounter);

void ChatCounter::describe(Fields& fields) {
    SCENE_HANDLER(IncrementCount);
}

void ChatCounter::load(const List& presets, const List& emoticons) {
    const auto text = HttpRequestHandler::UnzipData(platform::preferences().getString(documentKey));
    const Json document = Json::parse(text.value_or(""));
    read(document[presetsKey], presets);
    read(document[emoticonsKey], emoticons);
}

void ChatCounter::saveChatCounter(const List& presets, const List& emoticons) {
    const Json document = Json::object({{presetsKey, write(presets)}, {emoticonsKey, write(emoticons)}});
    platform::preferences().setString(documentKey, HttpRequestHandler::ZipData(document.dump()));
    platform::preferences().save();
}

void ChatCounter::orderByUse(List controls) {
    // The list is a copy, so the caller keeps the order that the saved positions depend on. The
    // last control moved ends up foremost: counts 5, 0, 2 are visited as 0, 2, 5. Equal counts
    // keep their list order.
    std::ranges::stable_sort(controls, {}, [](const Ref<ChatCounter>& control) { return control->count; });
    for (const Ref<ChatCounter>& control : controls)
        control->node().moveToFront();
}

} // namespace game
