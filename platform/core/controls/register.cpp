// Registration of every control class of the layer, once per reset of the layer.
#include "platform/core/controls/control_common.h"

namespace {

bool registered = false;

void forgetRegistration() {
    registered = false;
    forgetKeyNotes();
}

}  // namespace

void registerControlClasses() {
    static bool hooked = false;
    if (!hooked) {
        addResetHook(forgetRegistration);
        hooked = true;
    }
    // The classes may have been dropped by a reset of the layer; asking the core is the truth.
    if (registered && findWindowClass("STATIC")) return;
    registerStaticClass();
    registerButtonClass();
    registerEditClass();
    registerScrollBarClass();
    registerListBoxClass();
    registerBorBtnClass();
    registerBorShadeClass();
    registered = true;
}
