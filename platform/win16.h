// The whole Windows-3.x-style API the game is written against, in one include.
#pragma once

#include "platform/types.h"
#include "platform/kernel.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "platform/dialogs.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/msgbox.h"
#include "platform/bwcc.h"
#include "platform/file_io.h"
#include "platform/mmsystem.h"
#include "platform/voice.h"
#include "platform/resource.h"
