/*
 * Creates the user record at the first Init; later calls keep it and its values.
 */
#include "services/UserBaseInfoControl.h"

void UserBaseInfoControl::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    m_UserBase = std::make_unique<UserBaseModels>();
}
