// Holds the framework's basic user record once Init has created it.
#pragma once

#include "services/UserBaseModels.h"
#include "util/ControlsBase.h"

#include <memory>

class UserBaseInfoControl : public Util::ControlsBase<UserBaseInfoControl> {
public:
    // Creates the record, once.
    void Init();
    void InitEventListener() {}
    void RemoveEventListener() {}

    // Null until Init.
    UserBaseModels* UserBase() const { return m_UserBase.get(); }

private:
    friend class Util::ControlsBase<UserBaseInfoControl>;
    UserBaseInfoControl() = default;

    std::unique_ptr<UserBaseModels> m_UserBase;
    bool m_IsInit = false;
};
