/*
 * Chooses the pictures for the pieces and the board. SetPieceImagesAll first settles the
 * opponent's puck set in the shared match seats, then draws one icon for each side and hands it to
 * the score displays and the event board. dressBoard picks a seasonal or an ordinary board with
 * its background, and an event's look is laid over either.
 */
#include "engine/ui/image.h"
#include "engine/world/sprite.h"
#include "game/core/event_constants.h"
#include "game/core/lookup.h"
#include "game/core/match_seats.h"
#include "game/core/save_load.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/match/chosen_event.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/season_looks.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace game {
namespace {

/// The two sides never play with the same puck set.
int differentFromPlayers(int puckSet) {
    if (puckSet != ItemChoices::current().myDefalutPiece())
        return puckSet;
    // The player may hold the computer's usual set, in which case its second one steps in; the two
    // constants must therefore differ.
    return puckSet == ItemChoices::computerDefalutPiece ? ItemChoices::computerDefalutPiece2
                                                        : ItemChoices::computerDefalutPiece;
}

/// A newcomer sees the same set for a few matches, and then any but the catalogue's last.
int drawComputersPuckSet() {
    constexpr int matchesWithFixedSet = 2;
    // The count is compared first and raised afterwards: stored values of 0, 1 and 2 give the
    // fixed set, and 3 is the first to draw. Each call counts a match, so it must run once per
    // match.
    if (SaveLoad::savedGames.totalMatchesPlayed++ <= matchesWithFixedSet)
        return ItemChoices::computerDefalutPiece2;
    return platform::random().range(0, static_cast<int>(StrikerStoreData::instance->pucks.size()) - 1);
}

void showOn(const Ref<Node>& icon, const Picture& picture) {
    // An icon that is not set is skipped, as the event board's may be.
    if (icon)
        icon->get<Image>()->picture = picture;
}

} // namespace

void GameManager::SetPieceImagesAll() {
    // Stored before the icons are made, as the opponent's icon reads it back below. Online the
    // opponent's own set is kept unless it equals the player's; the draw, with its match count,
    // happens only offline.
    MatchSeats::current().opponentDefalutPiece =
        differentFromPlayers(match::isOnline() ? MatchSeats::current().opponentDefalutPiece : drawComputersPuckSet());

    // In free style black wears the player's set.
    using enum PieceColor;
    // False in free style whatever the target piece, so the player's icon is then the black one.
    const bool playsWhite = !match::isFreeStyle() && match::me().targetPieceId == WHITE_PIECE_ID;
    const Picture myPieceSprite = ItemChoices::current().getPuckIcon(
        ItemChoices::current().myDefalutPiece(), ItemChoices::current().getDefaultPuckSkinValue(), true,
        playsWhite ? WHITE_PIECE_ID : BLACK_PIECE_ID);
    const Picture opponentPieceSprite = ItemChoices::current().getPuckIcon(
        MatchSeats::current().opponentDefalutPiece, MatchSeats::current().opponentPuckSkinValue, false,
        playsWhite ? BLACK_PIECE_ID : WHITE_PIECE_ID);

    // The left displays and the black ones of free style take the player's icon, the right and
    // white ones the opponent's.
    for (const Ref<Image>& icon : {leftScoreTransitionPosition, leftScoreFourPlayerTransitionPosition,
                                   freeStyle2v2BlackHudRefrence, freeStyle4v4BlackHudRefrence})
        icon->picture = myPieceSprite;
    for (const Ref<Image>& icon : {rightScoreTransitionPosition, rightScoreFourPlayerTransitionPosition,
                                   freeStyle2v2WhiteHudRefrence, freeStyle4v4WhiteHudRefrence})
        icon->picture = opponentPieceSprite;
    showOn(EventBoard::board->rotatingBoardBlackIconImage, myPieceSprite);
    showOn(EventBoard::board->rotatingBoardWhiteIconImage, opponentPieceSprite);
}

void GameManager::dressBoard() {
    const int selected = ItemChoices::current().getSelectedBoard();
    const auto& seasonBoards = SeasonLooks::boards();
    const bool challengeHasOwnBoard = match::isChallenge() && platform::preferences().getInt("BoardChallengeChanged");

    // Season boards are numbered from firstSeasonBoardId: if that were 100, board 102 would use
    // entry 2. A challenge that has changed its board falls through to the ordinary branch.
    if (hasIndex(seasonBoards, selected - firstSeasonBoardId) && !challengeHasOwnBoard) {
        constexpr float challengePatternAlpha = 0.58f;
        boardMaterial->picture = seasonBoards[selected - firstSeasonBoardId].boardTexture;
        // The plain background is made transparent, so that only the seasonal pattern is seen.
        BGImage->setAlpha(0);
        BGPattenImage->picture = chrixmasImage;
        BGPattenImage->setAlpha(match::isChallenge() ? challengePatternAlpha : 1);
    } else {
        // A challenge names its own board, which also selects the matching backdrop.
        const int boardId = match::isChallenge() ? ItemChoices::getBoardIdForChallenge() : selected;
        const BGColorChange& backdrop = entryOrFirst(bGColorChanges, boardId);
        boardMaterial->picture = StrikerStoreData::instance->board(boardId).texture;
        BGImage->color = backdrop.bgColors;
        BGPattenImage->color = backdrop.bgPattenColors;
        BGPattenImage->picture = backdrop.bgPattenSprites;
    }

    // Comes last so that it replaces the board texture and pattern picture of either branch; their
    // colours and transparency stay.
    if (EventConstants::IS_EVENT_MODE_ON) {
        boardMaterial->picture = ChosenEvent::chosen->eventBoard();
        BGPattenImage->picture = chrixmasImage;
    }
}

} // namespace game
