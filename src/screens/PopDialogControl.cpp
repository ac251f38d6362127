/*
 * Builds popups by finding a layer by name, copying a template into it and attaching callbacks to
 * buttons found by name inside the copy. The popSecPageDialog overloads build on the simplest one,
 * which goes through PopupLayer and Place; the others add Wire calls. popTipsDialog looks up the
 * layer itself and so skips PopupLayer's activation. The loading indicator uses its own canvas and
 * is found again by name when it is closed.
 */
#include "screens/PopDialogControl.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/SceneSearch.h"
#include "screens/TipsDialogView.h"

namespace {

// Adds func to the click listeners of every descendant button named name.
void Wire(platform::GameObject& popup, std::string_view name,
          const PopDialogControl::Callback& func) {
    // Objects that match the name but carry no Button are passed over.
    for (platform::GameObject* found : FindDescendants(popup, name))
        if (auto* button = found->GetComponent<platform::Button>())
            button->m_onClick.AddListener(func);
}

// A copy of the template at path, active, as the last child of layer with its own local layout;
// null when the template is missing.
platform::GameObject* Place(std::string_view path, platform::GameObject& layer) {
    auto source = ResourcesLoad::Load<platform::GameObject>(std::string(path));
    if (!source) {
        platform::Log::Warning("popup template \"{}\" not found", path);
        return nullptr;
    }
    platform::GameObject& made = platform::Instantiate(*source, &layer.GetTransform());
    // The copy is switched on explicitly, so a template may be stored inactive.
    made.SetActive(true);
    return &made;
}

// The popup layer made active, or null (with the reason logged) when the path is empty or the
// scene has no layer.
platform::GameObject* PopupLayer(std::string_view path) {
    if (path.empty()) return nullptr;
    platform::GameObject* layer = FindInScene(PopDialogControl::kPopupLayer);
    if (!layer) {
        platform::Log::Warning("no \"{}\" in the scene: popup \"{}\" not shown",
                               PopDialogControl::kPopupLayer, path);
        return nullptr;
    }
    layer->SetActive(true);
    return layer;
}

}  // namespace

platform::GameObject* PopDialogControl::popSecPageDialog(std::string_view path) {
    platform::GameObject* layer = PopupLayer(path);
    return layer ? Place(path, *layer) : nullptr;
}

platform::GameObject* PopDialogControl::popSecPageDialog(std::string_view path, Callback func) {
    platform::GameObject* popup = popSecPageDialog(path);
    // An empty std::function throws when called, so it is not attached as a listener.
    if (popup && func) Wire(*popup, "button", func);
    return popup;
}

platform::GameObject* PopDialogControl::popSecPageDialog(std::string_view path,
                                                         const std::string& data, Callback func,
                                                         Callback funca) {
    platform::GameObject* popup = popSecPageDialog(path);
    if (!popup || !funca) return popup;
    // Every matching text is filled, so a template may repeat "tip" in several places.
    for (platform::GameObject* tip : FindDescendants(*popup, "tip"))
        if (auto* text = tip->GetComponent<platform::Text>()) text->m_text = data;
    if (func) Wire(*popup, "button", func);
    Wire(*popup, "button1", funca);
    Wire(*popup, "close", funca);
    return popup;
}

platform::GameObject* PopDialogControl::popDialogueBox() {
    return popSecPageDialog(kDialogueBox);
}

platform::GameObject* PopDialogControl::popTipsDialog(const std::string& data, Callback func,
                                                      Callback closeFunc) {
    platform::GameObject* layer = FindInScene(kPopupLayer);
    // Unlike PopupLayer, this returns null for a missing layer without logging a warning.
    if (!layer) return nullptr;
    platform::GameObject* popup = Place(kTipsDialog, *layer);
    if (!popup) return nullptr;
    if (auto* view = popup->GetComponent<TipsDialogView>()) {
        if (view->m_Content) view->m_Content->m_text = data;
    }
    if (func) {
        Wire(*popup, "sure", func);
        // Reached only when func is set; a closeFunc passed alone is not attached.
        if (closeFunc) Wire(*popup, "close", closeFunc);
    }
    return popup;
}

void PopDialogControl::OpenLoading() {
    platform::GameObject* canvas = FindInScene(kLoadingLayer);
    if (!canvas) return;
    // CloseLoading removes the indicator but leaves this canvas active.
    canvas->SetActive(true);
    Place(kLoading, *canvas);
}

void PopDialogControl::CloseLoading() {
    platform::GameObject* canvas = FindInScene(kLoadingLayer);
    if (!canvas) return;
    // Copies keep their template's name; one close ends one open.
    if (platform::Transform* loading = canvas->GetTransform().Find(kLoadingName))
        platform::Destroy(loading->GetGameObject());
}

std::string PopDialogControl::getNumText(std::string_view data) {
    // Each round drops one field and its dash. "a-b-12-x" becomes "b-12-x", then "12-x", and the
    // return line cuts it at the next dash to "12". "a-b" has no second dash and gives an empty
    // string.
    for (int field = 0; field < 2; ++field) {
        size_t dash = data.find('-');
        if (dash == std::string_view::npos) return {};
        data.remove_prefix(dash + 1);
    }
    // Without a further dash, find returns npos and substr takes the whole rest, so "a-b-12" also
    // gives "12".
    return std::string(data.substr(0, data.find('-')));
}

void PopDialogControl::popDialogLogic(const platform::GameObject& go) {
    platform::Log::Info("{}", go.Name());
}
