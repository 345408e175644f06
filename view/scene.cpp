// The main window's view state, as a fresh program starts it.
#include "view/scene.h"

MainView& mainView() {
    static MainView view;
    return view;
}
