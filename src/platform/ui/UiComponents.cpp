/*
 * Tells the registry which names scene and template files use for each UI component and where each
 * named value goes. A binding pairs a field name with a reader or with a member or setter of the
 * component; NestedField builds one for a value inside a struct member, such as a canvas's
 * scaling. Setters stand in for members where assigning the value alone would skip the component's
 * own handling.
 */
#include "platform/ui/UiComponents.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollContent.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFieldReaders.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

// A field inside a struct member of the component.
template <class C, class S, class M>
FieldBinding NestedField(std::string name, S C::*outer, M S::*inner) {
    // The member pointers are captured by value, so the binding can outlive this call. M picks the
    // FieldReader specialisation, so a field's type must have one.
    return {
        std::move(name),
        [outer, inner](Component& component, const nlohmann::json& value, const FileObjects& file) {
            // The cast is unchecked: the binding may only be run on a component of type C, which
            // holds as long as it is listed under the Add of that same C.
            return FieldReader<M>::Read(value, (static_cast<C&>(component).*outer).*inner, file);
        }};
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Canvas>(
        "Canvas", {NestedField("referenceSize", &Canvas::m_scaling, &CanvasScaling::reference),
                   NestedField("match", &Canvas::m_scaling, &CanvasScaling::match),
                   Field("sortingOrder", &Canvas::m_sortingOrder)});
    registry.Add<UiRect>("UiRect", {Field("size", &UiRect::m_size)});
    registry.Add<Image>(
        "Image", {Field("color", &Image::m_color), Field("raycastTarget", &Image::m_raycastTarget),
                  Field("sprite", &Image::m_sprite), Field("imageType", &Image::m_type),
                  Field("border", &Image::m_border), Field("fillAmount", &Image::SetFillAmount)});
    registry.Add<Text>(
        "Text", {Field("text", &Text::m_text), Field("fontSize", &Text::m_fontSize),
                 Field("color", &Text::m_color), Field("alignment", &Text::m_alignment),
                 Field("wrap", &Text::m_wrap), Field("raycastTarget", &Text::m_raycastTarget)});
    registry.Add<Button>("Button", {Field("interactable", &Button::m_interactable),
                                    Field("onClick", &Button::m_onClick)});
    // isOn goes through the setter that does not notify, so loading a file does not run
    // m_onValueChanged.
    registry.Add<Toggle>("Toggle", {Field("interactable", &Toggle::m_interactable),
                                    Field("isOn", &Toggle::SetIsOnWithoutNotify),
                                    Field("group", &Toggle::SetGroup)});
    registry.Add<ToggleGroup>("ToggleGroup",
                              {Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff)});
    // It has no fields: the masked area is the size of the UiRect on the same object.
    registry.Add<RectMask>("RectMask", {});
    registry.Add<ScrollContent>("ScrollContent", {Field("content", &ScrollContent::m_content),
                                                  Field("horizontal", &ScrollContent::m_horizontal),
                                                  Field("vertical", &ScrollContent::m_vertical)});
    // Built from EventTrigger's own table, so an entry added to kEvents becomes a file field
    // without a change here.
    std::vector<FieldBinding> triggerFields;
    for (const EventTrigger::NamedEvent& named : EventTrigger::kEvents)
        triggerFields.push_back(Field(named.field, named.event));
    registry.Add<EventTrigger>("EventTrigger", std::move(triggerFields));
    registry.Add<EventSystem>("EventSystem",
                              {Field("dragThreshold", &EventSystem::m_dragThreshold)});
}

}  // namespace platform
