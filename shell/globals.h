// Run-time globals of the application shell: the selected tool's button, the company name's font
// and the tool cursor. None of them is saved with a game. The ones the lower folders own (the
// program's instance and main window, the setup answer, the memory judgement, the scene's state)
// live there; this header includes their homes, so the shell's files see every global in one.
#pragma once

#include "dialogs/plans_setup.h"
#include "dialogs/run_dialog.h"
#include "platform/types.h"
#include "view/pictures.h"
#include "view/scene.h"

extern RECT selectedToolRect;     // button of the selected tool, drawn inverted
extern HFONT nameFont;            // the company name on the building; 0 once released
extern HCURSOR toolCursor;        // cursor of the selected tool
