// What the play field asks of the layers above it, in one place: the game's set-up installs each
// hook (InstallGameScreenHooks), ResetPlayfieldRuntime empties them all. An empty hook means the
// layer above has not answered.
#pragma once

#include <functional>

class PlayfieldScreen;

struct PlayfieldHooks {
    // The running game screen, or null (CurrentScreen): the screens know how to find it.
    std::function<PlayfieldScreen*()> currentScreen;

    static PlayfieldHooks& Installed();
};
