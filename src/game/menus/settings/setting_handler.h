#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

/// The settings screen.
class SettingHandler : public Component {
public:
    static inline Instance<SettingHandler> instance;

    void AssignFacebookbutton();
    void AssignGoogleButton();
    void Button_loginWithGoogle();

    void describe(Fields& fields) override;

private:
    /// Two objects of which one shows: the "on" and "off" look of a switch, or a login and its logout button.
    using EitherOr = std::array<Ref<Node>, 2>;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    static void showFirst(const EitherOr& pair, bool first);
    void toggleMusicButton();
    void toggleSoundButton();
    void toggleVibarationButton();
    void changeLanguage();

    void Play_N_Stop_Music();
    void Play_N_Stop_Sound();
    void Play_N_Stop_Vibaration();
    void Button_loginWithFacebook();
    /// Log Out asks first: this device starts a new game, and logging in again brings the account question back.
    void Button_LogOutFacebook();
    void Button_logout_Google();
    /// What the server has not been sent of the player's game goes first, with the loading shown; what cannot go is
    /// not erased without the player's word.
    void ConfirmLogOut();
    void CancelLogOut();
    /// The answers when some progress could not be saved.
    void StayLoggedIn();
    void LogOutWithoutSaving();
    static Task logOutOnceSent(Ref<SettingHandler> screen);
    void Button_ChangeLanguage();
    void Button_rateUs();
    void Button_Privacy_Policy();

    EitherOr musicButton;
    EitherOr soundButton;
    EitherOr vibrationButton;
    EitherOr facebookButton;
    EitherOr googleButton;
    Ref<Node> logOutQuestion;
    Ref<Node> unsavedQuestion;
    Ref<Label> userIdtext;
    Ref<Label> languageText;
    bool isMusicOn = false;
    bool isSoundOn = false;
    bool VibarationOn = false;
};

} // namespace game
