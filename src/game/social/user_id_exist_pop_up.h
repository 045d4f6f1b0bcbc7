#pragma once

#include "game/prelude.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Asks which profile to keep when a social login finds a server profile that holds something this device's lacks: Yes
/// adopts it and reloads everything through the welcome request, No deletes it and keeps the local one. The back key
/// puts the question off until the next start. The question names the saved game that it found, and No asks once more
/// before it deletes, since the deletion reaches every device of the account.
class UserIdExistPopUP : public Component {
public:
    /// The found profile's saved game, as the question names it.
    struct FoundGame {
        int level = 0;
        std::int64_t coins = 0;
        std::int64_t gems = 0;
        std::optional<int> strikers; ///< unknown to a profile that no device of this version wrote
    };

    /// Call before showing the popup, with the found profile's social id, picture and stored statistics.
    static void setData(std::string_view _fbId, int _playerImageValue, std::string_view _picUrl,
                        std::string_view _analycitsDatya, bool googleData);
    /// Call with setData, with what the found profile holds.
    static void setFoundGame(const FoundGame& game) { foundGame = game; }
    /// Before the question is asked again without a found profile to show: whether his Google id found it.
    static void setGoogleData(bool googleData) { isGoogleData = googleData; }

    void describe(Fields& fields) override;

private:
    /// The question's own summary of the saved game, and the second question's.
    enum Summary { QUESTION, DELETION, SUMMARIES };

    void onEnable() override;
    void onDisable() override;
    void getImage(Picture photo);
    void YesClicked();
    void NoClicked();
    void PutOff();
    /// The second question's answers: delete the saved game after all, or keep it and go back to the first.
    void ConfirmDeletion();
    void KeepFoundGame();
    void deleteFound();
    void showFoundGame();

    static inline std::string fbId;
    static inline int playerImageValue = 0;
    static inline std::string picUrl;
    static inline std::string analycticsData;
    static inline bool isGoogleData = false;
    /// Unknown while the found profile could not be read: the question then names nothing.
    static inline std::optional<FoundGame> foundGame;

    Picture defaultPhoto;
    Ref<Image> image;
    Ref<Node> deletionQuestion;
    std::array<Ref<Node>, SUMMARIES> summaries, strikerWells;
    std::array<Ref<Label>, SUMMARIES> levelTexts, coinTexts, gemTexts, strikerTexts;
};

} // namespace game
