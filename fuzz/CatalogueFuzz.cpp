// SPDX-FileCopyrightText: 2026 The Vestrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A compiled message catalogue read from any bytes: refused with a reason or
// read, never read past; every text found in it is a whole string of its
// own bytes, and each plural form stays within the message's forms.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "language/Catalogue.h"
#include "language/PluralRule.h"
#include "language/Translate.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Catalogue catalogue;
    std::string why;
    if (!catalogue.Read(bytes, &why)) {
        Check(!why.empty() && catalogue.Empty());
        return 0;
    }
    for (const char* text : {"&File", "Your turn", "{count} card", "in the {name}", "", "x"}) {
        if (const char* found = catalogue.Find(text)) Check(std::strlen(found) < size);
        for (uint64_t n : {0ull, 1ull, 2ull, 5ull, 11ull, 101ull, 18446744073709551615ull})
            if (const char* form = catalogue.FindPlural(text, n)) Check(std::strlen(form) < size);
    }
    // A plural rule read from the same bytes.
    PluralRule rule;
    if (rule.Read(bytes.substr(0, 512)))
        for (uint64_t n = 0; n < 200; ++n) Check(rule.FormFor(n) >= 0 && rule.FormFor(n) < rule.Forms());
    (void)Fill(bytes.substr(0, 256), {{"name", "x"}, {"count", "3"}});
    return 0;
}
