// Storage of the shell's run-time globals, with the values a fresh program starts from.
#include "shell/globals.h"

RECT selectedToolRect = {2, 61, 41, 100};
HFONT nameFont = 0;
HCURSOR toolCursor = 0;
