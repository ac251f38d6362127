// A fruit index with its list of numbers, part of the framework's game record.
#pragma once

#include "services/ModelsBase.h"

#include <vector>

class FruitDataMudels : public ModelsBase {
public:
    int FruitInd() const { return m_fruitInd; }
    void SetFruitInd(int index) { m_fruitInd = index; }
    const std::vector<int>& Datas() const { return m_datas; }
    void SetDatas(std::vector<int> datas) { m_datas = std::move(datas); }

private:
    int m_fruitInd = 0;
    std::vector<int> m_datas;
};
