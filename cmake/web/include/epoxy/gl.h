// The web build's stand-in for epoxy: the browser's WebGL 2 is OpenGL ES 3.0, whose functions
// Emscripten links directly, so no loader is needed.
#pragma once

#include <GLES3/gl3.h>
