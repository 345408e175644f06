// The game's resources: every table of res/ handed to the layer by one call at start-up, so that a
// static library never drops a table that nothing names.
#pragma once

// Registers the menu, the dialog templates, the string table, the pictures and the cursors. Only
// the first call registers; later ones do nothing.
void registerGameResources();
