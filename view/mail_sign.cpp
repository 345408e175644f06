// The blinking mail sign. Its conditions follow the memos the player would get from the memo
// button, without the strike notice and the cash warning, which need no sign.
#include "view/mail_sign.h"

#include "dialogs/app.h"
#include "dialogs/memos.h"
#include "platform/win16.h"
#include "sim/game_state.h"
#include "view/pictures.h"
#include "view/scene.h"

namespace {

bool shortOfStock() { return game.inventory + game.production - game.orders < 0; }
bool sellersOverwhelmed() { return game.rawDemand > game.orders; }
// The unskilled workers' pay is tested whether or not they are on strike.
bool payTooLow(int16_t pay) { return payPressure() - pay > 35; }
bool stockForAYear() { return game.orders * 4 < game.inventory; }
bool cannotShip() { return game.shippingCapacity < game.orders; }

}  // namespace

bool mailWaiting() {
    return shortOfStock() || sellersOverwhelmed() || payTooLow(game.managementPay) ||
           payTooLow(game.skilledPay) || payTooLow(game.unskilledPay) || stockForAYear() ||
           cannotShip();
}

void blinkMail() {
    if (sceneLife().mailShown) {
        InvalidateRect(app().mainWindow, &MAIL_SIGN_RECT, FALSE);
        sceneLife().mailShown = 0;
        return;
    }
    if (!mailWaiting()) return;
    HDC dc = GetDC(app().mainWindow);
    drawPicture(dc, MAIL_SIGN_RECT.left, MAIL_SIGN_RECT.top, 6, 5, pictures().emailPicture);
    ReleaseDC(app().mainWindow, dc);
    sceneLife().mailShown = 1;
}
