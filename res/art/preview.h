// The main window as the game paints it, from the generated pictures, for review.
#pragma once

#include "catalogue.h"

Canvas previewMainWindow(const Catalogue& cat);
