#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// One layout of the banner. It has only the parts that its message needs.
struct MessageInfo {
    Ref<Node> messageObject;
    Ref<Image> potSpieceImage; ///< the pucks to pot
    Ref<Label> messageText;
    Ref<Image> doNotTakePuckImage;

    void describe(Fields& fields);
};

/// The banners that open and close a match. Nobody can play while one shows.
class InGameMessageHandler : public Component {
public:
    /// A banner's layout.
    enum class Panel {
        Plain = 0, ///< a challenge's goal, and every result
        YouStart = 1,
        OnlineOpponentStarts = 2,
        OpponentStarts = 3,
        YourTeamStarts = 4,
        OtherTeamStarts = 5,
        FreeStyle = 6,
        FreeStyleOpponentStarts = 8,
        FreeStyleTeams = 9,
        FreeStyleOtherTeamStarts = 10,
        EventChallenge = 11,
    };
    /// The picture behind it.
    enum class Backing { Loss = 0, Win = 1, Opening = 2 };
    static constexpr int noPuck = -1;

    static inline Instance<InGameMessageHandler> insatnce;

    /// `potSpieceImage` is a puck set, and `textMessage` is in English. With `blockFutureMsg`, no banner follows this
    /// one. Online it stays until the other devices have shown theirs.
    Task OpenMessagePanel(Panel panelNumber, Backing LabelImage, int potSpieceImage, std::string textMessage,
                          bool blockFutureMsg);
    void disableMsg();
    void enableOppLeftObject(bool enable);

    void describe(Fields& fields) override;

    /// Seconds left of the opening banner, which the devices of an online match close together.
    float openMessagePanelTimer = 0;

private:
    void onCreate() override { insatnce = this; }

    const MessageInfo& layout(Panel panel) const;
    void fill(const MessageInfo& info, int puckSet, const std::string& message);
    Task hold();
    Task holdInNewerLayer();

    std::vector<Picture> mainLabelSprites; ///< by Backing
    Ref<Image> MainObject;
    Ref<ParticleSystem> confeetiParticle;
    std::vector<MessageInfo> messageInfosObject; ///< by Panel
    Ref<Node> oppLeftObject;
    bool blockFutureMessages = false;
};

} // namespace game
