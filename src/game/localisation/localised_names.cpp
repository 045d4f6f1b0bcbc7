// Catalogues, stored profiles and peers name things in English or by a fixed id. These tables tie each such name to
// the text that shows it.

#include "game/localisation/string_constants.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

using Texts = StringConstants;

// Pairs a name, as the data holds it, with the text to show for it. `text` refers to a string of
// `StringConstants` and does not copy it, so a row gives whatever that string holds at the moment
// of the lookup, and the tables need no rebuilding when the texts change to another language.
// Building a table binds the references without reading the strings, so it may happen before the
// texts are first filled.
struct LocalisedName {
    // Compared letter for letter, including case, spaces and punctuation. It views a literal in
    // the table and owns nothing.
    std::string_view name;
    const std::string& text;
};

// Strikers, pucks, frames and boards share this one table, so a name can stand for one text here,
// whatever kind of item bears it: the first row that matches wins, and a second row with the same
// name would never be reached. Two names may share a text, as "Ganesh" and "Ganesha" do. The left
// column has to match the data exactly, so "Emerland", "Satern" and "MidNight Express" are keys to
// keep as they are, even where the text's own identifier is spelt differently. Near names are
// separate rows: "Heart" and "Hearts", "Republic" and "The Republic".
const LocalisedName itemNames[] = {
    {"Fame", Texts::Fame},
    {"Ganesh", Texts::Ganesha},
    {"Ganesha", Texts::Ganesha},
    {"Moon", Texts::Moon},
    {"Surya", Texts::Surya},
    {"Blossom", Texts::Blossom},
    {"Peacock", Texts::Peacock},
    {"Velocity", Texts::Velocity},
    {"Swirl", Texts::Swirl},
    {"God Speed", Texts::God_Speed},
    {"Hustle", Texts::Hustle},
    {"Orchid", Texts::Orchid},
    {"Rainbow", Texts::Rainbow},
    {"Himalaya", Texts::Himalaya},
    {"Perl", Texts::Perl},
    {"Alpha", Texts::Alpha},
    {"Air", Texts::Air},
    {"Akash", Texts::Akash},
    {"Heart", Texts::Heart},
    {"Prime Star", Texts::Prime_Star},
    {"Delta", Texts::Delta},
    {"Infinity", Texts::Infinity},
    {"Rush", Texts::Rush},
    {"Captain", Texts::Captain},
    {"Yellow", Texts::Yellow},
    {"Glitz", Texts::Glitz},
    {"Emerland", Texts::Emerland},
    {"Mercury", Texts::Mercury},
    {"Blue", Texts::Blue},
    {"White", Texts::White},
    {"Black", Texts::Black},
    {"Marble", Texts::Marble},
    {"Indie", Texts::Indie},
    {"Hexa", Texts::Hexa},
    {"Green Star", Texts::Green_Star},
    {"Altire Black", Texts::Altire_Black},
    {"Rudra", Texts::Rudra},
    {"Galaxy", Texts::Galaxy},
    {"Stars", Texts::Stars},
    {"Rigel", Texts::Rigel},
    {"Satern", Texts::Satern},
    {"Pride", Texts::Pride},
    {"Shark", Texts::Shark},
    {"Turtle", Texts::Turtle},
    {"Pink Star", Texts::Pink_Star},
    {"Altire White", Texts::Altire_White},
    {"Lightning", Texts::Lightning},
    {"Haze", Texts::Haze},
    {"Primo", Texts::Primo},
    {"Sparkle", Texts::Sparkle},
    {"Dolphin", Texts::Dolphin},
    {"Mars", Texts::Mars},
    {"Neptune", Texts::Neptune},
    {"Star Fish", Texts::Star_Fish},
    {"Hearts", Texts::Hearts},
    {"Big Star", Texts::Big_Star},
    {"Feather", Texts::Feather},
    {"Chakra", Texts::Chakra},
    {"Classic", Texts::Classic},
    {"Bharat", Texts::Bharat},
    {"Kids Fun", Texts::Kids_Fun},
    {"Kids Fun 1", Texts::Kids_Fun_1},
    {"Rangoli", Texts::Rangoli},
    {"Quadrant", Texts::Quadrant},
    {"Stag", Texts::Stag},
    {"Lotus", Texts::Lotus},
    {"Kolkata", Texts::Kolkata},
    {"Mumbai", Texts::Mumbai},
    {"Delhi", Texts::Delhi},
    {"Chennai", Texts::Chennai},
    {"London", Texts::London},
    {"Sydney", Texts::Sydney},
    {"Singapore", Texts::Singapore},
    {"New York", Texts::New_York},
    {"Fire Bolt", Texts::Fire_Bolt},
    {"Flash", Texts::Flash_FRAMES_NAME},
    {"Ring", Texts::Ring_FRAMES_NAME},
    {"Candy", Texts::Candy_FRAMES_NAME},
    {"Merry", Texts::Merry_FRAMES_NAME},
    {"Snowy", Texts::Snowy_FRAMES_NAME},
    {"Mosiac", Texts::Mosiac_FRAMES_NAME},
    {"Emerald Star", Texts::Emerald_Star_STRICKER},
    {"The Republic", Texts::The_Republic},
    {"Ashoka", Texts::Ashoka_stricker},
    {"Royal Parade", Texts::Royal_Parade_Striker},
    {"Taj", Texts::Taj_Striker},
    {"Saffron Lotus", Texts::Saffron_Lotus_Striker},
    {"Sky Blue", Texts::Sky_blue_Striker},
    {"Golden Star", Texts::Golden_Star_Striker},
    {"Dominion", Texts::Dominion_Pucks},
    {"Tricolour", Texts::Tricolor_Pucks},
    {"Freedom", Texts::Freedom_Pucks},
    {"Neo", Texts::neo_frame},
    {"Republic", Texts::Republic_Frame},
    {"Flag", Texts::flag_frame},
    {"Navy Cut", Texts::Navy_Cut_Frame},
    {"The Valentine's", Texts::The_Valentine},
    {"Paramour", Texts::Paramour},
    {"Sweetheart", Texts::Sweetheart},
    {"Cupid", Texts::Cupid},
    {"Sugar Love", Texts::Sugar_Love},
    {"Purple Flame", Texts::Purple_Flame},
    {"Golden Heart", Texts::Golden_Heart},
    {"Jelly", Texts::Jelly},
    {"Manicorn", Texts::Manicorn},
    {"Cupcake", Texts::Cupcake},
    {"Darling", Texts::Darling},
    {"Trap", Texts::Trap},
    {"Pumpkin", Texts::Pumpkin},
    {"Sweet", Texts::Sweet},
    {"Glow", Texts::Glow},
    {"Love", Texts::Love},
    {"Glossy", Texts::Glossy},
    {"Rang Panchmi", Texts::Rang_Panchmi},
    {"Bhang", Texts::Bhang},
    {"Pichkari", Texts::Pichkari},
    {"Holi", Texts::Holi},
    {"Vishnu", Texts::Vishnu},
    {"Dholak", Texts::Dholak},
    {"Radha", Texts::Radha},
    {"Braj", Texts::Braj},
    {"Mathri", Texts::Mathri},
    {"Turmeric", Texts::Turmeric},
    {"Holika", Texts::Holika},
    {"Krishna", Texts::Krishna},
    {"Mela", Texts::Mela},
    {"Gala", Texts::Gala},
    {"Raga", Texts::Raga},
    {"Splash", Texts::Splash},
    {"Moti", Texts::Moti},
    {"Pitch Blue", Texts::Pitch_Blue},
    {"Beamer", Texts::Beamer},
    {"Off-Side", Texts::Off_Side},
    {"Cherry", Texts::Cherry},
    {"Doosra", Texts::Doosra},
    {"Duck", Texts::Duck},
    {"Axe", Texts::Axe},
    {"Lolly", Texts::Lolly},
    {"Seam", Texts::Seam},
    {"Badger", Texts::Badger},
    {"Lean", Texts::Lean},
    {"Jaffa", Texts::Jaffa},
    {"Tail", Texts::Tail},
    {"Gilli", Texts::Gilli},
    {"League", Texts::League},
    {"Sticky", Texts::Sticky},
    {"Dolly", Texts::Dolly},
    {"Yorker", Texts::Yorker},
    {"season_board_name", Texts::season_board_name},
    {"season_no", Texts::season_no},
    {"new_season_availbale", Texts::new_season_availbale},
    {"unlock_new_season", Texts::unlock_new_season},
    {"play_now", Texts::play_now},
    {"Merry Santa", Texts::Merry_Santa_STRICKER},
    {"Jingle Red", Texts::Jingle_Red_STRICKER},
    {"Frosty", Texts::Frosty_STRICKER},
    {"Midnight Moon", Texts::Midnight_Moon_STRICKER},
    {"Royal Hope", Texts::Royal_Hope_PUCK_NAME},
    {"Blue Snow", Texts::Blue_Snow_PUCK_NAME},
    {"Merry and Bright", Texts::Merry_and_Bright_PUCK_NAME},
    {"MidNight Express", Texts::Midnight_Express_PUCK_NAME},
    {"Christmas Eve", Texts::Christmas_Eve_BORAD_NAME},
    {"Starstruck", Texts::Starstruck},
    {"season_stricker_1", Texts::season_stricker_1},
    {"season_stricker_2", Texts::season_stricker_2},
    {"season_stricker_3", Texts::season_stricker_3},
    {"season_stricker_4", Texts::season_stricker_4},
    {"season_stricker_5", Texts::season_stricker_5},
    {"season_stricker_6", Texts::season_stricker_6},
    {"season_stricker_7", Texts::season_stricker_7},
    {"season_stricker_8", Texts::season_stricker_8},
    {"season_stricker_9", Texts::season_stricker_9},
    {"season_stricker_10", Texts::season_stricker_10},
    {"season_puck_1", Texts::season_puck_1},
    {"season_puck_2", Texts::season_puck_2},
    {"season_puck_3", Texts::season_puck_3},
    {"season_puck_4", Texts::season_puck_4},
    {"season_puck_5", Texts::season_puck_5},
    {"season_puck_6", Texts::season_puck_6},
    {"season_puck_7", Texts::season_puck_7},
    {"season_puck_8", Texts::season_puck_8},
    {"season_puck_9", Texts::season_puck_9},
    {"season_puck_10", Texts::season_puck_10},
    {"season_frame_1", Texts::season_frame_1},
    {"season_frame_2", Texts::season_frame_2},
    {"season_frame_3", Texts::season_frame_3},
    {"season_frame_4", Texts::season_frame_4},
    {"season_frame_5", Texts::season_frame_5},
    {"season_frame_6", Texts::season_frame_6},
    {"season_frame_7", Texts::season_frame_7},
    {"season_frame_8", Texts::season_frame_8},
    {"Event1_Challenge_Striker1", Texts::Event1_Challenge_Striker1},
    {"Event1_Challenge_Striker2", Texts::Event1_Challenge_Striker2},
    {"Event1_Challenge_Puck1", Texts::Event1_Challenge_Puck1},
    {"Event1_Challenge_Puck2", Texts::Event1_Challenge_Puck2},
    {"Event1_Challenge_Frame1", Texts::Event1_Challenge_Frame1},
    {"Event1_Challenge_Frame2", Texts::Event1_Challenge_Frame2},
    {"Event2_Challenge_Striker1", Texts::Event2_Challenge_Striker1},
    {"Event2_Challenge_Striker2", Texts::Event2_Challenge_Striker2},
    {"Event2_Challenge_Puck1", Texts::Event2_Challenge_Puck1},
    {"Event2_Challenge_Puck2", Texts::Event2_Challenge_Puck2},
    {"Event2_Challenge_Frame1", Texts::Event2_Challenge_Frame1},
    {"Event2_Challenge_Frame2", Texts::Event2_Challenge_Frame2},
    {"Event3_Challenge_Striker1", Texts::Event3_Challenge_Striker1},
    {"Event3_Challenge_Striker2", Texts::Event3_Challenge_Striker2},
    {"Event3_Challenge_Puck1", Texts::Event3_Challenge_Puck1},
    {"Event3_Challenge_Puck2", Texts::Event3_Challenge_Puck2},
    {"Event3_Challenge_Frame1", Texts::Event3_Challenge_Frame1},
    {"Event3_Challenge_Frame2", Texts::Event3_Challenge_Frame2},
};

// The key is the whole English message with its punctuation: "Thanks!" finds its row, while
// "Thanks" finds none and is shown as it came. Changing a key here therefore stops the translation
// of messages that still arrive in the old wording. To change what players read, change the text
// that the row refers to and leave the key alone.
const LocalisedName chatMessages[] = {
    {"I'm the best", Texts::Im_the_best},
    {"Well played!", Texts::Well_played},
    {"Thanks!", Texts::Thanks},
    {"No thanks!", Texts::No_thanks},
    {"Good luck", Texts::Good_luck},
    {"You're good", Texts::Youre_good},
    {"Unlucky", Texts::Unlucky},
    {"Good skills", Texts::Good_skills},
    {"He he he", Texts::He_he_he},
    {"Oops!", Texts::Oops},
    {"Great shot!", Texts::Great_shot},
    {"What a strike!", Texts::What_a_strike},
    {"Wow", Texts::Wow},
    {"Lucky shot", Texts::Lucky_shot},
    {"I'll win", Texts::I_ll_win},
    {"I'll lose", Texts::I_ll_lose},
    {"Sure!", Texts::Sure},
    {"Rematch?", Texts::Rematch_},
    {"Rani to Pappa ni", Texts::Rani_to_Pappa_ni},
};

// The names are matched as written, so "Sri lanka" with its small l is found and "Sri Lanka" comes
// back untranslated. "Europe" and "Others" are rows like the rest, for entries that are no single
// country. "Singapore" refers to the same text as the item of that name, so a change to that text
// shows in both places.
const LocalisedName countries[] = {
    {"India", Texts::India},         {"Pakistan", Texts::Pakistan}, {"Bangladesh", Texts::Bangladesh},
    {"Sri lanka", Texts::Sri_lanka}, {"Nepal", Texts::Nepal},       {"Maldives", Texts::Maldives},
    {"Malaysia", Texts::Malaysia},   {"Thailand", Texts::Thailand}, {"Indonesia", Texts::Indonesia},
    {"Japan", Texts::Japan},         {"Korea", Texts::Korea},       {"USA", Texts::USA},
    {"Europe", Texts::Europe},       {"Others", Texts::Others},     {"Singapore", Texts::Singapore},
};

// The key and the identifier of its text need not agree: "Challanger" leads to `CHALLENGE` and
// "Legends" to `MASTER_OF_MASTER`. Case counts here too, so "Beginner" is found but "BEGINNER" is
// not. The order of the rows has no bearing on the lookup and gives no rank to a caller.
const LocalisedName leagues[] = {
    {"Beginner", Texts::BEGINNER},        {"Trainee", Texts::TRAINEE}, {"Junior", Texts::JUNIOR},
    {"Challanger", Texts::CHALLENGE},     {"Senior", Texts::SENIOR},   {"Professional", Texts::PROFESSIONAL},
    {"Seasoned", Texts::SEASONED},        {"Master", Texts::MASTER},   {"Grand Slam", Texts::GRAND_SLAM},
    {"Legends", Texts::MASTER_OF_MASTER},
};

// Kept apart from `itemNames` because the same name can need another text for a frame: "Classic"
// and "Heart" lead to their `_FRAMES_NAME` texts here, but to `Texts::Classic` and `Texts::Heart`
// there. "Flash" and "Ring" have the same text in both tables. "India" has a row here and none
// among the items, whereas "Candy" has one there and none here, so the table that a caller picks
// decides whether a name is translated.
const LocalisedName frames[] = {
    {"India", Texts::India},           {"Classic", Texts::Classic_FRAMES_NAME}, {"Flash", Texts::Flash_FRAMES_NAME},
    {"Ring", Texts::Ring_FRAMES_NAME}, {"Heart", Texts::Heart_FRAMES_NAME},
};

// Walks the table from the top and returns a copy of the first match. The copy does not change
// with the language afterwards, so a text that has to follow the language must be looked up again,
// for example inside a `MakeText` function.
std::string translate(std::span<const LocalisedName> table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &LocalisedName::name);
    // A name without a row is handed back as it is, with no error. A new item thus shows its
    // English name until it gets a row, but a fixed id shows raw: "season_frame_8" has a row,
    // "season_frame_9" would appear as just that. An empty name gives an empty text.
    return row != table.end() ? row->text : std::string(name);
}

} // namespace

// Serves items of every kind, and also a few ids in the same table that name no item, such as
// "play_now" and "season_no".
std::string StringConstants::getLocalisedName(std::string_view key) {
    return translate(itemNames, key);
}

// Leaves a message that is not one of the stock phrases unchanged, so it can be called on whatever
// text arrives.
std::string StringConstants::getLocalisedMessege(std::string_view key) {
    return translate(chatMessages, key);
}

// Takes the English country name and not a country code: "India" is translated, "IN" is returned
// as "IN".
std::string StringConstants::getCountryNameLocalised(std::string_view key) {
    return translate(countries, key);
}

// Takes the league's name in its mixed-case form, such as "Grand Slam", and not its number.
std::string StringConstants::getLeagueName(std::string_view key) {
    return translate(leagues, key);
}

// Looks in the short frame table alone and does not go on to `itemNames` when the name is missing
// there.
std::string StringConstants::getFrameNameLocalised(std::string_view key) {
    return translate(frames, key);
}

} // namespace game
