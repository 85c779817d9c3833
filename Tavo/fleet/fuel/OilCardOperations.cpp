/*
 * Describes each card operation as one table row, from which COilCardOpDlg takes its title, date
 * caption, posting path and posted fields. The kind is the key, so it has to be unique among the
 * rows.
 */
#include "Tavo/fleet/fuel/OilCardOperations.h"

#include <iterator>

namespace
{

// These names are both the form's item names and the posted names, except remark, which the dialog
// reads from op_remark.
const char* const kHandOutFields[] = {"op_date",    "remark",       "user",
                                      "user_phone", "left_deposit", "vehicle_number"};
const char* const kDateFields[] = {"op_date", "remark"};
// The user and balance posted here are the ones shown read-only on the form.
const char* const kTakeBackFields[] = {"op_date", "remark", "user", "balance"};
const char* const kAmountFields[] = {"recharge_amount", "op_date", "vehicle_number", "remark"};

// Undoing a loss runs in modify mode and names itself as its sister kinds do.
const OilCardOperation kOperations[] = {
    {2, "油卡领用", "领用日期:", "/api/useOilCard", kHandOutFields, std::size(kHandOutFields), true},
    {3, "油卡挂失", "挂失日期:", "/api/lostOilCard", kDateFields, std::size(kDateFields), true},
    {8, "油卡信息", "取消日期:", "/api/unlostOilCard", kDateFields, std::size(kDateFields), true},
    {4, "油卡返厂", "返厂日期:", "/api/returnOilCard", kDateFields, std::size(kDateFields), true},
    {11, "油卡取消返厂", "取消日期:", "/api/unreturnOilCard", kDateFields, std::size(kDateFields), true},
    {7, "油卡收回", "收回日期:", "/api/backOilCard", kTakeBackFields, std::size(kTakeBackFields), true},
    {9, "油卡充值", "充值日期:", "/api/rechargeOilCard", kAmountFields, std::size(kAmountFields), true},
    // Fuel bought with the card, recorded against the card itself.
    {10, "油卡加油", "加油日期:", "/api/fuelOilCard", kAmountFields, std::size(kAmountFields), true},
};

} // namespace

const OilCardOperation* FindOilCardOperation(int kind)
{
    // The result points into the constant table, so it stays valid and nobody frees it.
    for (const OilCardOperation& operation : kOperations)
        if (operation.kind == kind)
            return &operation;
    return nullptr;
}
