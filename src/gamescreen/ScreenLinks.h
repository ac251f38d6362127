// The screens around the game screen, as it sees them: the menu it returns to and the panels a
// level ends on. The screens implement these; the scene links them to the game screen, so this
// folder never includes the screens'.
#pragma once

#include "platform/scene/Component.h"

class MenuScreen : public platform::Component {
public:
    // A level starts: the menu's first display is over.
    virtual void levelStarted() = 0;
    // Back from a level; isAd true means no interstitial on the way.
    virtual void initView(bool isAd) = 0;
};

class FailScreen : public platform::Component {
public:
    // The level is lost: show the panel with its revive offer.
    virtual void showView() = 0;
};

class WinScreen : public platform::Component {
public:
    // Runs right after the game screen has shown the panel.
    virtual void showEf() = 0;
    // The best score was raised after the win, once its last points came in.
    virtual void showBest() = 0;
};
