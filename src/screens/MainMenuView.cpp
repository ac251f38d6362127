#include "screens/MainMenuView.h"

platform::Ref<MainMenuView> MainMenuView::m_this;
