// Dialog manager, controls, menus and message boxes of the layer (declarations to come).
#pragma once
#include "platform/types.h"
