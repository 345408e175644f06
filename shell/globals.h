// The homes of the run-time state the shell's files use (the application context, the setup
// answer, the memory judgement, the main window's view state), in one include.
#pragma once

#include "dialogs/plans_setup.h"
#include "dialogs/run_dialog.h"
#include "platform/types.h"
#include "view/pictures.h"
#include "view/scene.h"
