// For components above the platform that register fields of the UI's own types (a colour, a
// sprite, a list of sprites, a widget event): their readers, forms in docs/ui.md.
#pragma once

#include "platform/ui/UiFieldReaders.h"
