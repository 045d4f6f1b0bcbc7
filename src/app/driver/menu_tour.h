// Opening every screen and popup of the menu, for the gallery and for the test that checks them all.
#pragma once

#include "app/driver/driver.h"

namespace app {

/// As if the offer of free aim boosters had been shown before, so that it does not come up on the way to a match.
void passOverFreeBooster();

/// As if the events' reminder had come up today.
void passOverEventsReminder();

/// Loads a fresh menu on its home screen, as for a player who is past the login and the tutorial.
void enterMenu(Driver& driver);

/// The names of the nodes in the menu's layers "Screens" and "Popups", and of some further states of them.
/// A new screen joins by itself; it needs a line in menu_tour.cpp only if code must fill it.
std::vector<std::string> menuViews(Driver& driver);

/// Runs all three timed events from a day ago for a week, as the local backend schedules them.
void scheduleEvents();

/// From the home screen, taps through the events menu to that slot's play panel and past its rules if they show.
void openEventPanel(Driver& driver, int slot);

/// A league of twenty with a day and a half to run, the player third in it, as a league reply leaves it: promoted
/// from eighth, or with the previous league's result at `previousRank` waiting (none for 0).
void joinLeague(bool promoted, int previousRank);

/// Enters the menu afresh, opens that view and lets it settle.
void openMenuView(Driver& driver, const std::string& name);

/// For a window, to measure or picture one view: once the menu has come up, enters it afresh and opens that view. An
/// error is recorded if it does not open.
void openMenuViewWhenReady(const std::string& name);

} // namespace app
