// Registers the UI components and their serialised fields for scene and template files. Call once
// at start-up, before the first file is loaded.
#pragma once

namespace platform {

class ComponentRegistry;

// Canvas, UiRect, Image, Text, Button, Toggle, ToggleGroup, ScrollContent, EventSystem; the
// field names are listed in docs/ui.md.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace platform
