// File services of the layer: OpenFile and the low-level reads and writes, directory listing.
#pragma once
#include "platform/types.h"
