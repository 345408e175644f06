// Core services of the layer (declarations to come).
#pragma once
#include "platform/types.h"
