#include "Tavo/tms/loading/DispatchVehicle.h"

#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

constexpr int kLoadDecimals = 4;

double ReadNumber(const CString& text)
{
    return std::strtod(text.str().c_str(), nullptr);
}

// A 10^-4 sum written and read back, so that the shown total is the exact one.
double FixedToDouble(INT64 value)
{
    return std::strtod(FixedToString(value, kLoadDecimals).c_str(), nullptr);
}

} // namespace

bool CDispatchVehicle::IsSaved() const
{
    return IsPositiveIntString(GetId().str());
}

void CDispatchVehicle::ReadCapacities()
{
    m_maxVolume = ReadNumber(m_record.GetValue("max_volume"));
    m_maxWeight = ReadNumber(m_record.GetValue("max_weight"));
}

void CDispatchVehicle::SumGoods()
{
    INT64 weight = 0;
    INT64 volume = 0;
    for (const CRZTable* goods : m_goods.Records()) {
        weight += WeightToTon(goods->GetValue("unit_of_weight").str(),
                              ParseFixedPoint(goods->GetValue("r_weight").str(), kLoadDecimals));
        volume += VolumeToM3(goods->GetValue("unit_of_volume").str(),
                             ParseFixedPoint(goods->GetValue("r_volume").str(), kLoadDecimals));
    }
    m_loadedVolume = FixedToDouble(volume);
    m_loadedWeight = FixedToDouble(weight);
}

void CDispatchVehicle::FillGoods(const CAPPParamItem* item, const char* goodsTable)
{
    m_goods.Clear();
    const CAPPParamItem* goods = item != nullptr ? item->FindChild(goodsTable) : nullptr;
    if (goods == nullptr)
        return;
    for (const auto& child : goods->children) {
        auto* record = new CRZTable;
        record->LoadFromItem(child.get());
        m_goods.AddTable(record);
    }
}

int FillPercent(double loaded, double maximum)
{
    const double percent = maximum == 0 ? 0.0 : loaded / maximum * 100.0;
    if (!std::isfinite(percent))
        return percent > 0 ? 100 : 0;
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}
