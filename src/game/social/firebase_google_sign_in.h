#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"

namespace game {

/// The player's login through Google: the Google account's id token signs in to the authentication service, whose
/// user becomes the player's social identity. After one success, every later start signs in silently.
class FirebaseGoogleSignIn {
public:
    static inline StandIn<FirebaseGoogleSignIn> Instance;
    static constexpr int FAILED = 0;
    static constexpr int SUCESS = 1;
    static constexpr const char* statusKey = "SignInStatus";
    static constexpr const char* cacheFile = "Images_google";
    static inline int SignInStatus = FAILED;
    static inline bool Inited = false;
    static inline bool IsFireBaseGoogleSignedIn = false;

    /// Loads the stored status and, once per run, signs in silently if the last sign-in succeeded.
    void start();
    static bool AutoSignInEnable() { return SignInStatus == SUCESS; }
    bool IsSignIn() const;
    void SignIn(bool automatic);
    void SignOut();

    /// The player's cached picture.
    Picture PlayerProfileLoad() const;

private:
    static void loadRms();
    void GoogleAutoSignIn();
    void SignInWithCredential(std::string idToken, bool automatic);
};

} // namespace game
