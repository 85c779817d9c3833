// Splitting a goods row: the user enters one split quantity and the other two follow in
// proportion to the source row.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/MoneyText.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// The leading numeric part of a text, as the C library reads it.
double LeadingNumber(const CString& text)
{
    return std::strtod(text.str().c_str(), nullptr);
}

} // namespace

void CRZBaseDlg::UpdateSplitQuantities(const CRZTable* source)
{
    const CControlItem* kind = FindFormItem("SPLIT_TYPE");
    if (source == nullptr || kind == nullptr)
        return;
    const CString splitKind = kind->GetValue();
    const struct {
        const char* kind;
        const char* field;
        const char* item;
        void (CRZBaseDlg::*first)(double, const CRZTable*);
        void (CRZBaseDlg::*second)(double, const CRZTable*);
    } splits[] = {
        {"piece", "piece", "SPLIT_PIECE", &CRZBaseDlg::SetSplitWeight, &CRZBaseDlg::SetSplitVolume},
        {"weight", "weight", "SPLIT_WEIGHT", &CRZBaseDlg::SetSplitPiece, &CRZBaseDlg::SetSplitVolume},
        {"volume", "volume", "SPLIT_VOLUME", &CRZBaseDlg::SetSplitPiece, &CRZBaseDlg::SetSplitWeight},
    };
    for (const auto& split : splits) {
        if (splitKind != split.kind)
            continue;
        const double total = LeadingNumber(source->GetValue(split.field));
        const CControlItem* entered = FindFormItem(split.item);
        if (total > 0 && entered != nullptr) {
            const double ratio = LeadingNumber(entered->GetValue()) / total;
            (this->*split.first)(ratio, source);
            (this->*split.second)(ratio, source);
        }
        return;
    }
}

namespace
{

void SetSplitField(CControlItem* item, const CRZTable* source, const char* field, double ratio, int decimals)
{
    if (item == nullptr || source == nullptr)
        return;
    char printed[64];
    std::snprintf(printed, sizeof(printed), "%f", LeadingNumber(source->GetValue(field)) * ratio);
    const INT64 value = ParseFixedPoint(printed, decimals);
    item->SetValue(MoneyText(FixedToString(value, decimals), {decimals, MoneyPlaces::Trimmed}).c_str());
}

} // namespace

void CRZBaseDlg::SetSplitPiece(double ratio, const CRZTable* source)
{
    SetSplitField(FindFormItem("SPLIT_PIECE"), source, "piece", ratio, 0);
}

void CRZBaseDlg::SetSplitWeight(double ratio, const CRZTable* source)
{
    SetSplitField(FindFormItem("SPLIT_WEIGHT"), source, "weight", ratio, 4);
}

void CRZBaseDlg::SetSplitVolume(double ratio, const CRZTable* source)
{
    SetSplitField(FindFormItem("SPLIT_VOLUME"), source, "volume", ratio, 4);
}
