// Whether the ad SDK has loaded and whether an ad is showing; no screen reads them.
#pragma once

#include "services/ModelsBase.h"

class AdModels : public ModelsBase {
public:
    bool IsLoad() const { return m_IsLoad; }
    void SetIsLoad(bool load) { m_IsLoad = load; }
    bool IsShow() const { return m_IsShow; }
    void SetIsShow(bool show) { m_IsShow = show; }

private:
    bool m_IsLoad = false;
    bool m_IsShow = false;
};
