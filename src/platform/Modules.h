// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Modules: the program's own resources and module files loaded at run time.
// A module file is a zip archive of data (strings, PNG bitmaps, dialog
// templates); no code is ever loaded.
#include <string>
#include <vector>

#include "Styles.h"
#include "Types.h"

// The folders module files are loaded from, searched in this order for a
// bare name. Without this call, or after an empty list: the program's
// directory alone.
void SetModuleFolders(const std::vector<std::string>& folders);
// The folders searched, in order: those set, else the program's directory.
std::vector<std::string> GetModuleFolders();

// The full name of the file LoadLibrary takes for this name (the same rules
// as below); empty when it would find none.
std::string FindModuleFile(LPCSTR fileName);

// The bare names of the plain readable files in the module folders whose
// names match `pattern` ("*.vtl", letter case ignored), sorted, each once. A
// folder's file is left out when an earlier folder holds one of that name in
// any letter case: a bare name loads that earlier one.
std::vector<std::string> ListModuleFiles(const char* pattern);

// Loads a module file from the module folders. Takes a bare file name (the
// first folder holding it wins), or a path whose directory is one of the
// folders; anything else fails.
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
// A module's string: in the language set below when the module has it
// there (its strings.<language>.txt), else its own (strings.txt).
int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size);
void SetModuleStringLanguage(const std::string& language);
// A string of one table only: a language's ("de"), or the module's own ("");
// false when that table lacks it.
bool LoadStringOf(HINSTANCE module, UINT id, const std::string& language, std::string* text);
// The languages a module has strings in, besides its own.
std::vector<std::string> ModuleStringLanguages(HINSTANCE module);
// The module's bitmap (NAME.png, and NAME@2x.png for screens of pixel ratio
// 2 when it is exactly twice the size); null when missing or its header
// cannot be read. Only the header is read here: each scale is decoded when
// it is first drawn, and kept while the module is loaded. A file that cannot
// be decoded then is named on standard error, and a plain grey panel with a
// cross is drawn in its place.
HBITMAP LoadBitmap(HINSTANCE module, ResName name);
// Starts decoding these bitmaps' pictures of one scale (1, or 2 for a screen
// of twice the pixels) on another thread, so that their first drawing finds
// them ready. A picture that cannot be decoded there is decoded, and its
// fault told, when it is first drawn, as without this call.
void PrefetchBitmaps(HINSTANCE module, const std::vector<ResName>& names, int scale);
// The size a picture file of the module declares in its header, read without
// decoding it: scale 1 is NAME.png, scale 2 NAME@2x.png. FALSE when there is
// no such file; 0 x 0 when its header cannot be read.
BOOL GetPictureFileSize(HINSTANCE module, ResName name, int scale, int* width, int* height);
// The module's bitmap drawn at width x height (at twice that from its @2x
// file): a file of another size is scaled to it when decoded. `scales` picks
// the files used: 1 for NAME.png, 2 for NAME@2x.png, 3 for both. The first
// load of a name fixes its bitmap: LoadBitmap gives the same one afterwards.
// Null when none of the chosen files is there.
HBITMAP LoadBitmapAtSize(HINSTANCE module, ResName name, int width, int height, UINT scales);
HICON LoadIcon(HINSTANCE module, ResName name);

HRSRC FindResource(HINSTANCE module, ResName name, ResName type);
HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
// The resource's bytes, followed by a NUL.
const void* LockResource(HGLOBAL data);
BOOL UnlockResource(HGLOBAL data);
BOOL FreeResource(HGLOBAL data);
DWORD SizeofResource(HINSTANCE module, HRSRC resource);
