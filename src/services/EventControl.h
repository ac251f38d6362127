// Answers the common UI events of the bus: a click sound for button and close-button clicks.
#pragma once

#include "util/ControlsBase.h"

#include <any>

class EventControl : public Util::ControlsBase<EventControl> {
public:
    // Attaches the six handlers, once.
    void Init();
    void InitEventListener();
    void RemoveEventListener();

    void onButtonClick(const std::any& data);
    void onCloseButtonClick(const std::any& data);
    void onListMove(const std::any& data);
    void onMenuChange(const std::any& data);
    void onDialogOpen(const std::any& data);
    void onDialogClose(const std::any& data);

private:
    friend class Util::ControlsBase<EventControl>;
    EventControl() = default;

    bool m_isInit = false;
};
