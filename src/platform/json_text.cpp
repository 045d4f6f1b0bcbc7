// Json to and from text. The only file that includes the JSON library, whose header is slow to compile.

#include "platform/json.h"

#include <nlohmann/json.hpp>

namespace platform {

/// Builds a Json from the parser's events, and stops it where the nesting gets too deep.
class JsonReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json document;
    std::string error;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // A number above 9223372036854775807 does not fit a signed 64-bit integer, so it is kept
        // as a double and may lose its last digits.
        return add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(std::string& name) override {
        // The null holds the place until the next value event replaces it through add(). Nothing
        // searches for an earlier member, so a repeated key stands in the vector twice.
        std::get<Json::Object>(unfinished_.back().value_).emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& cause) override {
        error = cause.what();
        return false;
    }

private:
    // Puts a finished value where it belongs: under the last key of the innermost open object, at
    // the end of the innermost open array, or, with nothing open, into the document. For
    // {"a":[1]}, 1 goes into the array, the closed array becomes the value of "a", and the closed
    // object becomes the document.
    bool add(Json value) {
        if (unfinished_.empty())
            document = std::move(value);
        else if (auto* object = std::get_if<Json::Object>(&unfinished_.back().value_))
            object->back().second = std::move(value);
        else
            unfinished_.back().push(std::move(value));
        return true;
    }

    bool open(Json container) {
        // Tested before the push, so maxDepth containers may be open at once and the next one is
        // refused. Returning false ends the parse without a parse_error event, hence the message
        // set here.
        if (unfinished_.size() >= Json::maxDepth) {
            error = "nested too deeply";
            return false;
        }
        unfinished_.push_back(std::move(container));
        return true;
    }

    bool close() {
        // Taken off the stack before add() runs, since add() looks at the back for the parent.
        Json finished = std::move(unfinished_.back());
        unfinished_.pop_back();
        return add(std::move(finished));
    }

    std::vector<Json> unfinished_;
};

namespace {

// The ordered variant keeps members in their order, where nlohmann::json would sort them by key.
nlohmann::ordered_json toLibrary(const Json& value) {
    using Library = nlohmann::ordered_json;
    if (value.isObject()) {
        Library::object_t object;
        object.reserve(value.size());
        // The vector's own emplace_back: the map's insertion would search every earlier key.
        for (const auto& [key, member] : value.members())
            object.emplace_back(key, toLibrary(member));
        return Library(std::move(object));
    }
    if (value.isArray()) {
        Library array = Library::array();
        for (const Json& item : value.items())
            array.push_back(toLibrary(item));
        return array;
    }
    if (value.isString())
        return value.asString();
    if (value.isInteger())
        return value.asLong();
    if (value.isNumber())
        return value.asDouble();
    if (value.isBool())
        return value.asBool();
    return nullptr;
}

} // namespace

Json Json::parse(std::string_view text) {
    // A failed parse gives the same null as the text "null"; tryParse tells the two apart.
    return tryParse(text).value_or(Json());
}

std::optional<Json> Json::tryParse(std::string_view text, std::string* error) {
    JsonReader reader;
    if (nlohmann::json::sax_parse(text, &reader))
        return std::move(reader.document);
    if (error)
        *error = std::move(reader.error);
    return std::nullopt;
}

std::string Json::dump(int indent) const {
    // An indent of 0 or less becomes -1, which puts everything on one line. Bytes that are not
    // UTF-8 come out as U+FFFD instead of raising an exception.
    return toLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace platform
