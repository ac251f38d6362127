#include "screens/MainMenuView.h"

MainMenuView* MainMenuView::m_this = nullptr;
