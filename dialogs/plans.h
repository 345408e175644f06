// The three plan dialogs: the business, marketing and financial plans.
#pragma once

#include "platform/types.h"

BOOL BUSINESSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MARKETINGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FINANCIALPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
