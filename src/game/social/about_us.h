#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

/// The account screen: deleting the account takes five acts of the player, each on a panel of its own. A summary of
/// what will be lost, whose confirm button waits ten seconds; an agreement to tick; a six-digit code to type back; a
/// last warning, which sends the request; and, once the backend confirms, the account-deleted panel, which only quits.
class AboutUs : public Component {
public:
    static inline Instance<AboutUs> Instance;
    static constexpr float waitSeconds = 10;

    enum Panel { PROGRESS, AGREEMENT, CODE, WARNING, ACCOUNT_DELETED };

    /// Erases the player from this device, so that the next start is a first run, and says so if the screen is open.
    static void OnDeleteSucessFull();
    /// The erasing alone: social logins, season and events, the social lists, every preference and the saved profile.
    /// Answers false, having logged why, if a step failed; the later steps are then not taken.
    static bool eraseAccount();
    /// The request failed or was refused: the warning says that the account still exists and that the network failed,
    /// and its buttons and the back key work again.
    static void OnDeleteFailed();

    void describe(Fields& fields) override;
    void OpenPopup(int index);
    /// The back key: closes the screen from any step but the last, and does nothing while the request is out.
    void OnBackPressed(bool playSound);
    bool isUp(Panel panel) const;

private:
    void onEnable() override;
    void ConfirmDeleteAccount();
    void ConfirmAgreementTick();
    void ConfirmAgreement();
    void ConfirmDeleteAccountByCode();
    void ConfirmWarning();
    void closeScreen();
    void sayWhyDeleted();
    Task countDown();

    std::array<Ref<Node>, 5> panels;
    Ref<Label> confirmTimer, VerificationCodeText, xpLevelText, xpsRequiredText, current_gems_txt, current_coins_txt;
    /// The account-deleted panel's, which say why the backend no longer knows the profile.
    Ref<Label> deletedTitle, deletedMessage;
    Ref<Node> confirmButton, confirmAgreementTick, failedNote;
    Ref<TextInput> deleteAccCode;
    float WaitTime = waitSeconds;
    bool agreeTickOn = false;
    int deletecode = 0;
    bool ConfirmDeletePressed = false;
    bool isDeleted = false;
    TaskHandle countdownTask;
};

} // namespace game
