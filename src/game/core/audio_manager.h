/*
 * Plays the game's cues through channels that sit in two arrays, one for the match and one for the
 * interface. Most public methods are one-line names for a cue: they pass an enumerator to a
 * private `play` overload, and the enumerator's position picks the channel. A few cues take other
 * routes, either `playUnlessPlaying` or `playIfSoundOn`. Music, the season and booster sounds have
 * channels of their own outside the arrays. The baseline slider also has a volume and a mute flag,
 * kept here as state.
 */
#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

/// The one owner of the game's sounds and music. Cues obey the preference "soundOn", and most of them stay silent
/// while a shot is being simulated ahead of its showing.
class AudioManager : public Component {
public:
    // Callers such as the coin bursts reach the manager through this handle and dereference it
    // without a test, so it has to be set before the first cue is asked for.
    static inline Instance<AudioManager> _obj;
    /// Whether the board is running a shot to rest on copies, which must not be heard. The board registers it.
    static inline bool (*isBoardRehearsing)() = nullptr;

    // The discs play these themselves.
    std::vector<Sound> PucktoPuck;
    std::vector<Sound> pucktoboard;
    std::vector<Sound> strikertopuck;
    std::vector<Sound> strikertoBorder;

    static bool isSoundOn();
    void Play_AllSound();
    void Stop_AllSound();

    // Music. The callers test the preference "musicOn".
    void Play_AllMusic();
    void Stop_AllMusic();
    void CheckForBackGroundMusic();
    void Play_DiwaliMusic();
    void Stop_DiwaliMusic();
    void Play_LogoSound();
    void Stop_LogoSound();

    // The match
    void Play_Striker_Shoot();
    void Play_Puck_Pot();
    void Play_Striker_Pot() { play(GameCue::StrikerPot); }
    void Play_Striker_Move() { play(GameCue::StrikerMove); }
    void Stop_Striker_Move();
    /// Despite its name, sets the volume of the sliding striker.
    void Adjust_Striker_Pitch(float pitch);
    void Play_QueenCoverFail() { play(GameCue::QueenCoverFail); }
    void Play_QueenCoverSuccessfull() { play(GameCue::QueenCovered); }
    void Play_QueenCoverGoesINHUD() { play(GameCue::QueenToHud); }
    void Play_StrikerPlaceOnBoard() { play(GameCue::StrikerPlace); }
    void Play_TimerTicking() { play(GameCue::TimerTicking); }
    void Stop_TimerTicking();
    void Play_TurnSwitch() { play(GameCue::TurnSwitch); }
    void Play_PuckAddInHUD() { play(GameCue::PuckToHud); }
    void Play_YouLose() { play(GameCue::Lose); }
    void Play_YouWin() { play(GameCue::Win); }
    void Play_YouWinClap() { play(GameCue::Applause); }
    /// Also ends the applause and the losing jingle.
    void Stop_YouWin();
    void Play_FTUECheer() { play(GameCue::Cheer); }
    void HeartBreak() { play(GameCue::HeartBreak); }
    void Combo() { play(GameCue::Combo); }
    void Combo2() { play(GameCue::SecondCombo); }
    void Amazing() { play(GameCue::Amazing); }
    void hadnAppear() { play(GameCue::HandAppear); }
    void handCollected() { play(GameCue::HandCollect); }
    void hearCollected() { playUnlessPlaying(GameCue::HeartCollect); }
    void CrownSitting() { play(GameCue::Crown); }

    // The baseline slider
    void Play_StrikerUIMove() { playUnlessPlaying(GameCue::SliderMove); }
    void Stop_StrikerUIMove();
    void Mute_StrikerUIMove();
    void UnMute_StrikerUIMove();
    void strikerShiftVolume(float volume);
    // This and `isStrikerMute` report on the baseline slider. The volume of the striker sliding
    // over the board is a different one, set by `Adjust_Striker_Pitch`.
    float getStrikerVolume() const { return sliderVolume; }
    bool isStrikerMute() const { return sliderMuted; }

    // The interface
    void Play_ButtonClick() { play(UiCue::Click); }
    void Play_PopupClose() { play(UiCue::Popup); }
    void Play_TabButtonClick() { play(UiCue::Tab); }
    void Play_SearchingPlayer() { play(UiCue::Searching); }
    void Stop_SearchingPlayer();
    void Play_LobbyChange() { play(UiCue::LobbyChange); }
    void Play_Coins() { play(UiCue::Coins); }
    void Play_UpgradeSound() { play(UiCue::Upgrade); }
    void Play_CheckBox() { play(UiCue::CheckBox); }
    void Play_PowerUp() { play(UiCue::PowerUp); }
    void Play_StripShowAndGoes() { play(UiCue::Strip); }
    void Play_PlayerMatch_CollectCoins() { play(UiCue::CollectFees); }
    void Play_PlayerMatched() { play(UiCue::PlayerMatched); }
    void Play_UnlockItem() { play(UiCue::Unlock); }
    void Play_ItemSelectCard() { play(UiCue::SelectCard); }
    void Play_MessegeRecieved() { play(UiCue::Message); }
    void Play_ClaimCoin() { play(UiCue::ClaimCoins); }
    void Play_StarReduce() { play(UiCue::StarLost); }
    void Play_StarBlast() { play(UiCue::StarBlast); }

    // These sound even during a simulation.
    void Play_Levelup() { playIfSoundOn(channel(UiCue::LevelUp)); }
    void Play_DustBinSound() { playIfSoundOn(channel(UiCue::DustBin)); }
    void Play_SwooshSound() { playIfSoundOn(channel(UiCue::Swoosh)); }
    void Play_Timer() { playIfSoundOn(channel(UiCue::Timer)); }
    void Play_SeasonOpen();
    void Play_BoosterSound();

    void describe(Fields& fields) override;

private:
    // The slots of `gameSFX` and `UISFX`, in the order of scenes/managers/audio_manager.xml.
    enum class GameCue {
        // An enumerator's value is its index, so `Shoot` is slot 0 and `PuckPot` slot 1. Inserting
        // or moving an entry shifts the ones after it, and the scene's list has to change in the
        // same way or cues play each other's sounds.
        Shoot,
        PuckPot,
        StrikerPot,
        StrikerMove,
        QueenCoverFail,
        QueenCovered,
        QueenToHud,
        StrikerPlace,
        TimerTicking,
        TurnSwitch,
        PuckToHud,
        Lose,
        Win,
        // The slider's cue lives among the match cues, so its channel is in `gameSFX` and not in
        // `UISFX`.
        SliderMove,
        Cheer,
        Applause,
        HeartBreak,
        Combo,
        SecondCombo,
        Amazing,
        HandAppear,
        HandCollect,
        HeartCollect,
        Crown,
        // Not a cue. As the last entry its value equals the number of cues before it, here 24,
        // which sizes `gameSFX`; a new cue therefore has to go above it.
        Count
    };
    // A scoped type of its own, so that the overloads of `play` and `channel` choose the array
    // from the argument's type, and a match cue cannot index the interface's slots by mistake.
    enum class UiCue {
        Click,
        Popup,
        Tab,
        Searching,
        LobbyChange,
        Coins,
        Upgrade,
        CheckBox,
        PowerUp,
        Strip,
        CollectFees,
        PlayerMatched,
        Unlock,
        SelectCard,
        Message,
        ClaimCoins,
        StarLost,
        LevelUp,
        DustBin,
        Swoosh,
        // Stands apart from `StarLost` because the order is that of the slots; grouping related
        // cues together would break the match with the scene.
        StarBlast,
        Timer,
        Count
    };

    void onCreate() override;
    void onStart() override;

    // The lookup is const, but the channel that it returns is not, so callers may start, stop or
    // alter it.
    SoundChannel& channel(GameCue cue) const;
    SoundChannel& channel(UiCue cue) const;
    void play(GameCue cue);
    void play(UiCue cue);
    void playUnlessPlaying(GameCue cue);
    void playOneOf(GameCue cue, const std::vector<Sound>& clips);
    static void playIfSoundOn(SoundChannel& source);
    void setSliderMuted(bool muted);

    std::vector<Sound> shootstriker;
    std::vector<Sound> puckPot;
    std::array<Ref<SoundChannel>, std::size_t(GameCue::Count)> gameSFX;
    std::array<Ref<SoundChannel>, std::size_t(UiCue::Count)> UISFX;
    Ref<SoundChannel> seasonSFX;
    Ref<SoundChannel> boosterSFX;
    Ref<SoundChannel> musicSFX;
    Ref<SoundChannel> logoSFX;
    Ref<SoundChannel> Diwali_musicSFX;
    bool enableDebug = false;

    // `getStrikerVolume` and `isStrikerMute` answer from these two fields without asking a
    // channel. The slider starts at full volume and unmuted.
    float sliderVolume = 1;
    bool sliderMuted = false;
};

} // namespace game
