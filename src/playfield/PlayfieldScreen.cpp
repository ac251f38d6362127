/*
 * Holds one program-wide lookup function and calls it on each request, so no screen pointer is
 * kept here.
 */
#include "playfield/PlayfieldScreen.h"

#include <utility>

namespace {
std::function<PlayfieldScreen*()>& Lookup() {
    static std::function<PlayfieldScreen*()> lookup;
    return lookup;
}
}  // namespace

PlayfieldScreen* CurrentScreen() {
    return Lookup() ? Lookup()() : nullptr;
}

void SetScreenLookup(std::function<PlayfieldScreen*()> lookup) {
    Lookup() = std::move(lookup);
}
