// The basic types of the Windows-3.x-style API that the game is written against: integers of the
// old widths, handles, rectangles and points, and the window and dialog procedure forms.
#pragma once

#include <cstdint>

typedef int BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef unsigned int UINT;
typedef UINT WPARAM;       // a 16-bit word parameter in the original; wide enough here
typedef intptr_t LPARAM;   // pointer-wide, so messages can carry text pointers on any host
typedef intptr_t LRESULT;
typedef DWORD COLORREF;
typedef char* LPSTR;
typedef const char* LPCSTR;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// Handles are small numbers that the layer checks on every call: a handle that was never made, or
// whose object is gone, is refused (the call fails or does nothing) and never dereferenced.
typedef uint32_t HANDLE;
typedef HANDLE HWND;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBITMAP;
typedef HANDLE HFONT;
typedef HANDLE HBRUSH;
typedef HANDLE HPEN;
typedef HANDLE HRGN;
typedef HANDLE HCURSOR;
typedef HANDLE HICON;
typedef HANDLE HMENU;
typedef HANDLE HINSTANCE;
typedef HANDLE HFILE_HANDLE;

// Signed 16-bit rectangle in client pixels; a point is inside when left <= x < right and
// top <= y < bottom.
struct RECT {
    int16_t left, top, right, bottom;
};
struct POINT {
    int16_t x, y;
};

typedef LRESULT (*WNDPROC_FN)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL (*DLGPROC_FN)(HWND, UINT, WPARAM, LPARAM);
typedef void* FARPROC;  // a procedure instance: MakeProcInstance returns its argument

#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define MAKELPARAM(lo, hi) MAKELONG(lo, hi)
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
