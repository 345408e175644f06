// The mail sign on the memo button's computer screen: it blinks, on one tick and off the next, for
// as long as a department has something to report.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "view/life.h"

constexpr RECT MAIL_SIGN_RECT = {29, 27, 35, 32};  // 6 x 5 at (29, 27)

// Whether the sign is on the screen is sceneLife().mailShown.

// Whether a department has something to report: the memo checks less the strike notice and the
// cash warning, tested in order up to the first that holds.
bool mailWaiting();

// One tick of the sign, also while the game is paused: a shown sign is taken off (the next paint
// restores the screen under it); otherwise it is drawn when mail is waiting.
void blinkMail();
