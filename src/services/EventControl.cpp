/*
 * Connects the common UI events on the EventsMgr bus to this controller's handlers, two of which
 * play a click effect. One table drives both attaching and detaching, so the two cover the same
 * events. The handlers with empty bodies are attached as well.
 */
#include "services/EventControl.h"

#include "engine/audio/AudioManager.h"
#include "services/EventsMgr.h"
#include "services/PUBLIC_EVENT_TYPE.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

using Handler = void (EventControl::*)(const std::any&);

constexpr std::pair<PUBLIC_EVENT_TYPE, Handler> kHandlers[] = {
    {PUBLIC_EVENT_TYPE::COMMON_BUTTON_CLICK, &EventControl::onButtonClick},
    {PUBLIC_EVENT_TYPE::COMMON_CLOSEBUTTON_CLICK, &EventControl::onCloseButtonClick},
    {PUBLIC_EVENT_TYPE::COMMON_LIST_MOVE, &EventControl::onListMove},
    {PUBLIC_EVENT_TYPE::COMMON_MENU_CHANGE, &EventControl::onMenuChange},
    {PUBLIC_EVENT_TYPE::COMMON_DIALOG_OPEN, &EventControl::onDialogOpen},
    {PUBLIC_EVENT_TYPE::COMMON_DIALOG_CLOSE, &EventControl::onDialogClose},
};

// The asked volume gives way to the effect volume of the audio facade.
void PlayClickEffect(std::string_view name, float volume) {
    Engine::AudioManager::PlayEffectAudio(std::string(name), false, volume, false);
}

}  // namespace

void EventControl::Init() {
    if (m_isInit) return;
    // Stays set after RemoveEventListener, so a later Init attaches nothing. InitEventListener has
    // no such guard: calling it twice would play each click sound twice.
    m_isInit = true;
    InitEventListener();
}

void EventControl::InitEventListener() {
    for (auto [type, handler] : kHandlers)
        EventsMgr::Instance().AttachEvent(EventKey(type), EventHandler(this, handler));
}

void EventControl::RemoveEventListener() {
    // A newly built handler finds the attached one because EventHandler compares target and
    // method.
    for (auto [type, handler] : kHandlers)
        EventsMgr::Instance().DetachEvent(EventKey(type), EventHandler(this, handler));
}

void EventControl::onButtonClick(const std::any&) {
    PlayClickEffect("B02", 0.6f);
}

void EventControl::onCloseButtonClick(const std::any&) {
    PlayClickEffect("B01", 0.6f);
}

void EventControl::onListMove(const std::any&) {}
void EventControl::onMenuChange(const std::any&) {}
void EventControl::onDialogOpen(const std::any&) {}
void EventControl::onDialogClose(const std::any&) {}
