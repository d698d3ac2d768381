// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Style names a template may use.
#include <map>

#include "Styles.h"
#include "internal/DialogTemplate.h"

// Gives the bit value of a style name a template writes. An unknown name gives nullopt rather than
// zero, so a caller can tell it from names whose value really is zero, such as BS_PUSHBUTTON,
// SS_LEFT or ES_LEFT.
std::optional<DWORD> StyleByName(const std::string& name) {
    // Built once, on the first call. Only the names listed here are known: constants of Styles.h
    // left out of it, such as WS_THICKFRAME, SS_ICON or SS_OWNERDRAW, come back as nullopt.
    // Several names share one value (SS_CENTER, ES_CENTER and CBS_SIMPLE are all 0x1), so the
    // value alone does not say which control kind was meant.
    static const std::map<std::string, DWORD> names = {
        {"WS_POPUP", WS_POPUP},
        {"WS_CHILD", WS_CHILD},
        {"WS_VISIBLE", WS_VISIBLE},
        {"WS_DISABLED", WS_DISABLED},
        {"WS_CAPTION", WS_CAPTION},
        {"WS_BORDER", WS_BORDER},
        {"WS_DLGFRAME", WS_DLGFRAME},
        {"WS_VSCROLL", WS_VSCROLL},
        {"WS_HSCROLL", WS_HSCROLL},
        {"WS_SYSMENU", WS_SYSMENU},
        {"WS_GROUP", WS_GROUP},
        {"WS_TABSTOP", WS_TABSTOP},
        {"DS_MODALFRAME", DS_MODALFRAME},
        {"DS_SETFONT", DS_SETFONT},
        {"BS_PUSHBUTTON", BS_PUSHBUTTON},
        {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
        {"BS_CHECKBOX", BS_CHECKBOX},
        {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
        {"BS_RADIOBUTTON", BS_RADIOBUTTON},
        {"BS_3STATE", BS_3STATE},
        {"BS_AUTO3STATE", BS_AUTO3STATE},
        {"BS_GROUPBOX", BS_GROUPBOX},
        {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
        {"BS_LEFTTEXT", BS_LEFTTEXT},
        {"SS_LEFT", SS_LEFT},
        {"SS_CENTER", SS_CENTER},
        {"SS_RIGHT", SS_RIGHT},
        {"SS_BLACKRECT", SS_BLACKRECT},
        {"SS_GRAYRECT", SS_GRAYRECT},
        {"SS_WHITERECT", SS_WHITERECT},
        {"SS_BLACKFRAME", SS_BLACKFRAME},
        {"SS_GRAYFRAME", SS_GRAYFRAME},
        {"SS_WHITEFRAME", SS_WHITEFRAME},
        {"SS_SIMPLE", SS_SIMPLE},
        {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
        {"SS_NOPREFIX", SS_NOPREFIX},
        {"ES_LEFT", ES_LEFT},
        {"ES_CENTER", ES_CENTER},
        {"ES_RIGHT", ES_RIGHT},
        {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
        {"ES_READONLY", ES_READONLY},
        {"LBS_NOTIFY", LBS_NOTIFY},
        {"LBS_SORT", LBS_SORT},
        {"LBS_USETABSTOPS", LBS_USETABSTOPS},
        {"LBS_STANDARD", LBS_STANDARD},
        {"CBS_SIMPLE", CBS_SIMPLE},
        {"CBS_DROPDOWN", CBS_DROPDOWN},
        {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
        {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
        {"CBS_SORT", CBS_SORT},
    };
    // The lookup is exact, case included, since std::map compares the strings byte by byte:
    // "ws_popup" is not found.
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}
