/*
 * Masks listed words in a text and keeps its length. maskAbusiveWords() cuts a lower-case copy
 * into runs of a to z, asks isAbusive() about each run and overwrites the hits at the same
 * positions in the original.
 */
#include "services/backend/word_filter.h"

#include "platform/text.h"

#include <algorithm>

namespace services {

namespace {

constexpr std::string_view abusiveWords[] = {"arsehole", "asshole", "bastard", "bitch",   "chutiya", "cunt",
                                             "dick",     "fuck",    "fucker",  "fucking", "harami",  "idiot",
                                             "kamina",   "moron",   "shit",    "slut",    "wanker",  "whore"};

// Takes a listed word, or one followed by a single "s": "idiots" matches, "idiotic" does not.
bool isAbusive(std::string_view word) {
    return std::any_of(std::begin(abusiveWords), std::end(abusiveWords), [&](std::string_view abusive) {
        return word.starts_with(abusive) && (word.size() == abusive.size() || word.substr(abusive.size()) == "s");
    });
}

} // namespace

std::string maskAbusiveWords(std::string_view text) {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    const std::string lower = platform::toLower(text);
    std::string masked(text);
    for (std::size_t start = lower.find_first_of(letters); start != std::string::npos;) {
        // For a word that ends the text the search gives npos; capped to the size, it makes the
        // next search find nothing and end the loop.
        const std::size_t end = std::min(lower.find_first_not_of(letters, start), lower.size());
        if (isAbusive(std::string_view(lower).substr(start, end - start)))
            masked.replace(start, end - start, end - start, '*');
        start = lower.find_first_of(letters, end);
    }
    return masked;
}

} // namespace services
