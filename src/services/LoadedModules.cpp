#include "LoadedModules.h"

HINSTANCE ProgramInstance = nullptr;
HINSTANCE CardSetModule = nullptr;
HINSTANCE ScreensModule = nullptr;
