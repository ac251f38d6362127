/*
 * Returns the static state of the screens to its start values, then resets the playfield.
 */
#include "screens/Runtime.h"

#include "playfield/Runtime.h"
#include "screens/MainMenuView.h"
#include "screens/ScrollViewListener.h"

void ResetScreensRuntime() {
    MainMenuView::m_isFirst = true;
    ScrollViewListener::OnPageChange = {};
    ResetPlayfieldRuntime();
}
