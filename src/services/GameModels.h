// The framework's game record: level, fruit, weapon and gift numbers.
#pragma once

#include "services/FruitDataMudels.h"
#include "services/ModelsBase.h"

class GameModels : public ModelsBase {
public:
    int m_lvNum = 0;
    int m_fruInd = 0;
    FruitDataMudels m_fruData;
    int m_weasponInd = 0;
    int m_giftNum = 0;
};
