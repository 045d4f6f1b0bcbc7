/*
 * Plays, stops and mutes the game's sounds on channels that the scene supplies. A cue is turned
 * into an index into gameSFX or UISFX, and it sounds only if the board is not rehearsing and the
 * sound preference is 1. The slider's sound is also silenced through its volume, with sliderMuted
 * and sliderVolume holding its state between calls. Music goes by separate channels, which the
 * sound preference does not govern.
 */
#include "game/core/audio_manager.h"

#include "engine/scene/fields.h"
#include "engine/sound_channel.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/preference_keys.h"
#include "game/localisation/localise.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace game {

SCENE_COMPONENT(AudioManager);

namespace {

bool isSimulating() {
    // With no hook registered, nothing counts as a rehearsal and the cues sound as usual.
    return AudioManager::isBoardRehearsing && AudioManager::isBoardRehearsing();
}

void switchOnIfUnset(const char* key) {
    if (!platform::preferences().hasKey(key))
        platform::preferences().setInt(key, 1);
}

void stopUnlessSimulating(SoundChannel& source) {
    if (!isSimulating())
        source.stop();
}

} // namespace

void AudioManager::describe(Fields& fields) {
    SCENE_FIELDS(PucktoPuck, pucktoboard, strikertopuck, shootstriker, strikertoBorder, puckPot, UISFX, gameSFX,
                 seasonSFX, boosterSFX, musicSFX, logoSFX, Diwali_musicSFX, enableDebug);
    SCENE_HANDLER(Play_ButtonClick);
    SCENE_HANDLER(Play_TabButtonClick);
    SCENE_HANDLER(Play_PopupClose);
    SCENE_HANDLER(Play_CheckBox);
    SCENE_HANDLER(Play_SwooshSound);
}

void AudioManager::onCreate() {
    Debug::setEnabled(enableDebug || platform::isVerbose());
    DontDestroyOnLoadManager::keepFirst(_obj, *this);
}

void AudioManager::onStart() {
    // Both come before isSoundOn asks. Only a key that was never set becomes 1, so a player's
    // stored 0 survives each start.
    switchOnIfUnset(preference_keys::soundOn);
    switchOnIfUnset(preference_keys::musicOn);
    if (isSoundOn())
        Play_AllSound();
    else
        Stop_AllSound();
    // Whatever the music preference says, both tracks are silent after the start until a later
    // call plays one.
    Stop_AllMusic();
    Localise::CustomAwake();
}

bool AudioManager::isSoundOn() {
    return platform::preferences().getInt(preference_keys::soundOn) == 1;
}

// Every cue asks the preference itself, so only the slider's sound has a muted state to restore.
void AudioManager::Play_AllSound() {
    setSliderMuted(false);
}

void AudioManager::Stop_AllSound() {
    for (const Ref<SoundChannel>& source : gameSFX)
        source->stop();
    for (const Ref<SoundChannel>& source : UISFX)
        source->stop();
    setSliderMuted(true);
}

void AudioManager::Play_AllMusic() {
    // Music already playing runs on instead of being started again. The preference is not asked
    // here, unlike in Play_DiwaliMusic.
    if (!musicSFX->isPlaying())
        musicSFX->play();
}

void AudioManager::Stop_AllMusic() {
    musicSFX->stop();
    Diwali_musicSFX->stop();
}

void AudioManager::CheckForBackGroundMusic() {
    musicSFX->stop();
}

void AudioManager::Play_DiwaliMusic() {
    if (platform::preferences().getInt(preference_keys::musicOn) == 0)
        return;
    // Stopped first, so that the two tracks do not sound over each other.
    musicSFX->stop();
    Diwali_musicSFX->play();
}

void AudioManager::Stop_DiwaliMusic() {
    Diwali_musicSFX->stop();
}

void AudioManager::Play_LogoSound() {
    logoSFX->play();
}

void AudioManager::Stop_LogoSound() {
    logoSFX->stop();
}

void AudioManager::Play_SeasonOpen() {
    playIfSoundOn(*seasonSFX);
}

void AudioManager::Play_BoosterSound() {
    playIfSoundOn(*boosterSFX);
}

void AudioManager::Play_Striker_Shoot() {
    playOneOf(GameCue::Shoot, shootstriker);
}

void AudioManager::Play_Puck_Pot() {
    playOneOf(GameCue::PuckPot, puckPot);
}

void AudioManager::Stop_Striker_Move() {
    stopUnlessSimulating(channel(GameCue::StrikerMove));
}

void AudioManager::Adjust_Striker_Pitch(float pitch) {
    // The value sets the channel's volume, not its pitch.
    if (!isSimulating())
        channel(GameCue::StrikerMove).setVolume(pitch);
}

void AudioManager::Stop_TimerTicking() {
    if (isSoundOn())
        stopUnlessSimulating(channel(GameCue::TimerTicking));
}

void AudioManager::Stop_YouWin() {
    for (const GameCue cue : {GameCue::Win, GameCue::Applause, GameCue::Lose})
        stopUnlessSimulating(channel(cue));
}

void AudioManager::Stop_SearchingPlayer() {
    stopUnlessSimulating(channel(UiCue::Searching));
}

void AudioManager::Stop_StrikerUIMove() {
    // The mute outlasts the stop: the slider's cue, played again, stays silent until something
    // unmutes it.
    Mute_StrikerUIMove();
    stopUnlessSimulating(channel(GameCue::SliderMove));
}

void AudioManager::Mute_StrikerUIMove() {
    if (!isSimulating())
        setSliderMuted(true);
}

void AudioManager::UnMute_StrikerUIMove() {
    if (!isSimulating())
        setSliderMuted(false);
}

void AudioManager::strikerShiftVolume(float volume) {
    if (isSimulating())
        return;
    sliderVolume = clamp01(volume);
    // Applies the new volume without lifting a mute: 0.6 set while muted leaves the channel at 0,
    // and is heard once unmuted.
    setSliderMuted(sliderMuted);
}

void AudioManager::setSliderMuted(bool muted) {
    sliderMuted = muted;
    channel(GameCue::SliderMove).setVolume(muted ? 0 : sliderVolume);
}

SoundChannel& AudioManager::channel(GameCue cue) const {
    // The index is not checked, so the scene must list a channel for each cue, in the order of the
    // enum's values.
    return *gameSFX[std::size_t(cue)];
}

SoundChannel& AudioManager::channel(UiCue cue) const {
    return *UISFX[std::size_t(cue)];
}

void AudioManager::play(GameCue cue) {
    if (!isSimulating())
        playIfSoundOn(channel(cue));
}

void AudioManager::play(UiCue cue) {
    if (!isSimulating())
        playIfSoundOn(channel(cue));
}

void AudioManager::playUnlessPlaying(GameCue cue) {
    if (!channel(cue).isPlaying())
        play(cue);
}

void AudioManager::playOneOf(GameCue cue, const std::vector<Sound>& clips) {
    if (isSimulating())
        return;
    // The list must not be empty, since at() throws when the index names no clip. The chosen clip
    // stays on the channel until the next choice.
    channel(cue).clip = clips.at(platform::random().range(0, int(clips.size())));
    playIfSoundOn(channel(cue));
}

void AudioManager::playIfSoundOn(SoundChannel& source) {
    // The preference is read at each play, so a change counts from the next sound on. One already
    // playing needs a stop.
    if (isSoundOn())
        source.play();
}

} // namespace game
