// The scene's life, as a fresh program starts it.
#include "view/life.h"

SceneLife& sceneLife() {
    static SceneLife life;
    return life;
}
