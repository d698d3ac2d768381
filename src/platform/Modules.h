#pragma once
// Modules: the program's own resources and module files loaded at run time.
// A module file is a zip archive of data (strings, PNG bitmaps, dialog
// templates); no code is ever loaded.
#include "Styles.h"
#include "Types.h"

// Loads a module file from the program's directory. Takes a bare file name,
// or a path whose directory is the program's directory; anything else fails.
// A name matches a file whatever the letters' case when no file has the
// exact name. Returns a handle (IsModuleHandle) or an error number below 32:
// ERROR_FILE_NOT_FOUND, or ERROR_BAD_FORMAT for a file that is no readable
// module archive.
HINSTANCE LoadLibrary(LPCSTR fileName);
BOOL FreeLibrary(HINSTANCE module);
inline bool IsModuleHandle(HINSTANCE module) {
    return reinterpret_cast<uintptr_t>(module) >= HINSTANCE_ERROR;
}

// The program's own resources (compiled in). Also the program's HINSTANCE.
HINSTANCE GetProgramInstance();
// Full file name of the program (for the program's instance) or of a loaded
// module file; returns the bytes copied (at most size - 1).
int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size);

// String `id` of the module's strings table; 0 and an empty buffer when missing.
int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size);
// The module's bitmap; null when missing. Decoded once per module.
HBITMAP LoadBitmap(HINSTANCE module, ResName name);
HICON LoadIcon(HINSTANCE module, ResName name);

HRSRC FindResource(HINSTANCE module, ResName name, ResName type);
HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
// The resource's bytes, followed by a NUL.
const void* LockResource(HGLOBAL data);
BOOL UnlockResource(HGLOBAL data);
BOOL FreeResource(HGLOBAL data);
DWORD SizeofResource(HINSTANCE module, HRSRC resource);
