/*
 * Times a press from pointer down in Update and sorts it into long press or click. Release and
 * exit stop the timing but leave longPressTriggered set, so the click handler can still see that
 * the press was used up; the next press clears it.
 */
#include "effects/LongPressOrClickEventTrigger.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/ui/UiFieldTypes.h"

void LongPressOrClickEventTrigger::OnPointerDown(const platform::PointerEventData&) {
    timePressStarted = float(platform::Time::ScaledTime());
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::Update() {
    if (!isPointerDown || longPressTriggered) return;
    if (float(platform::Time::ScaledTime()) - timePressStarted <= durationThreshold) return;
    // Set before the handlers run, so the press already counts as long whatever they do.
    longPressTriggered = true;
    onLongPress.Invoke();
}

void LongPressOrClickEventTrigger::OnPointerClick(const platform::PointerEventData&) {
    if (!longPressTriggered) onClick.Invoke();
}

void LongPressOrClickEventTrigger::VisitRefs(platform::RefVisitor& visit) {
    onLongPress.VisitRefs(visit);
    onClick.VisitRefs(visit);
}

void RegisterLongPressOrClick(platform::ComponentRegistry& registry) {
    using platform::Field;
    using T = LongPressOrClickEventTrigger;
    registry.Add<T>("LongPressOrClickEventTrigger",
                    {Field("durationThreshold", &T::durationThreshold),
                     Field("onLongPress", &T::onLongPress), Field("onClick", &T::onClick)});
}
