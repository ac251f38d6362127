// The screens' part of a fresh runtime: the top library's, so the whole game's.
#pragma once

// The next menu a fresh launch's and no pager listener, then ResetPlayfieldRuntime. (The hub is
// a handle to a scene object: it reads as null once the scene has ended.)
void ResetScreensRuntime();
