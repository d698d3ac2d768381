#pragma once
// Loading the card-set and screens modules from the program's directory.
#include "platform/Modules.h"

// A card-set name is a bare file name: no directory part ('/' or '\') and no
// "..". Anything else is refused before any file is touched.
bool IsBareModuleName(const char* fileName);

// LoadLibrary of the card set; a name that is not bare fails like a missing
// file. Check the result with IsModuleHandle.
HINSTANCE LoadCardSetModule(const char* fileName);

// LoadLibrary of programDir + "vtl_mot.dll" (motives on) or "vtl_std.dll".
HINSTANCE LoadScreensModule(const char* programDir, bool useMotives);

// FreeLibrary when the handle is a loaded module; the handle becomes null.
void ReleaseModule(HINSTANCE& module);
