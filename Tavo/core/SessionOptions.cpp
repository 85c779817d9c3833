// The company's business options: the option table, the loader that reads option rows into
// the session's typed fields (mirroring them into the local store) and the reset to defaults.

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"

#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstring>
#include <string>
#include <variant>

namespace
{

// Special handling of some keys while they are loaded.
enum class Rule {
    None,
    IgnoreNegative, // a negative number is ignored as a whole and not mirrored
    FeeDecimals,    // 0..3, the row's value rewritten when clamped
    NotNegative,    // a negative number becomes 0; the row is mirrored as received
    AdvanceDays,    // a negative number becomes 0; mirrored as the stored number
    PriceDecimals,  // outside 0..4 becomes 0; mirrored as the stored number
    KeepWhenEmpty,  // an empty value leaves the field as it was
    WeightUnitName, // empty becomes "weight_en", written back into the row
    VolumeUnitName, // empty becomes "volume_en", written back into the row
};

using Field = std::variant<bool CSession::*, int CSession::*, CString CSession::*>;

struct OptionDef {
    const char* key;
    Field field;
    const char* defaultText; // read like a row's value
    Rule rule;
};

// Order matters: the loader looks the keys up in this order.
const OptionDef kOptions[] = {
    {"query_time_range", &CSession::queryTimeRange, "31", Rule::IgnoreNegative},
    {"package_bulk", &CSession::packageBulk, "0", Rule::None},
    {"t_order_add_goods", &CSession::tOrderAddGoods, "0", Rule::None},
    {"fee_decimal_2", &CSession::feeDecimal2, "2", Rule::FeeDecimals},
    {"s_order_fee_decimal_2", &CSession::sOrderFeeDecimal2, "2", Rule::FeeDecimals},
    {"money_symbol", &CSession::moneySymbol, "", Rule::None},
    {"volume_decimal", &CSession::volumeDecimal, "4", Rule::None},
    {"weight_decimal", &CSession::weightDecimal, "4", Rule::None},
    {"density_decimal", &CSession::densityDecimal, "4", Rule::None},
    {"fee_fill_zero", &CSession::feeFillZero, "0", Rule::None},
    {"weight_fill_zero", &CSession::weightFillZero, "0", Rule::None},
    {"unit_fixed", &CSession::unitFixed, "0", Rule::None},
    {"volume_fill_zero", &CSession::volumeFillZero, "0", Rule::None},
    {"density_fill_zero", &CSession::densityFillZero, "0", Rule::None},
    {"unit_of_weight", &CSession::unitOfWeight, "t", Rule::KeepWhenEmpty},
    {"unit_of_volume", &CSession::unitOfVolume, "m3", Rule::KeepWhenEmpty},
    {"not_show_consignment_history", &CSession::notShowConsignmentHistory, "0", Rule::None},
    {"v_to_journal", &CSession::vToJournal, "0", Rule::None},
    {"mark_not_verification", &CSession::markNotVerification, "1", Rule::None},
    {"verification_default_closed", &CSession::verificationDefaultClosed, "0", Rule::None},
    {"verification_bill_default_closed", &CSession::verificationBillDefaultClosed, "0", Rule::None},
    {"account_set_limit", &CSession::accountSetLimit, "0", Rule::None},
    {"t_order_with_province_city_county", &CSession::tOrderWithProvinceCityCounty, "0", Rule::None},
    {"billing_window", &CSession::billingWindow, "0", Rule::NotNegative},
    {"s_order_with_province_city_county", &CSession::sOrderWithProvinceCityCounty, "0", Rule::None},
    {"use_meter", &CSession::useMeter, "0", Rule::None},
    {"check_customer", &CSession::checkCustomer, "0", Rule::None},
    {"check_supplier", &CSession::checkSupplier, "0", Rule::None},
    {"check_carrier", &CSession::checkCarrier, "0", Rule::None},
    {"review_receipt", &CSession::reviewReceipt, "0", Rule::None},
    {"multi_temp", &CSession::multiTemp, "0", Rule::None},
    {"collect_not_add_rebate", &CSession::collectNotAddRebate, "0", Rule::None},
    {"no_advanced", &CSession::noAdvanced, "0", Rule::None},
    {"transport_order_has_loaded", &CSession::transportOrderHasLoaded, "0", Rule::None},
    {"driver_fixed", &CSession::driverFixed, "0", Rule::None},
    {"use_line", &CSession::useLine, "0", Rule::None},
    {"drayage_has_loaded", &CSession::drayageHasLoaded, "0", Rule::None},
    {"transfer_has_waiting", &CSession::transferHasWaiting, "0", Rule::None},
    {"dispatching_has_time", &CSession::dispatchingHasTime, "0", Rule::None},
    {"accept_date_has_time", &CSession::acceptDateHasTime, "0", Rule::None},
    {"keep_date_has_time", &CSession::keepDateHasTime, "0", Rule::None},
    {"pre_time_has_time", &CSession::preTimeHasTime, "0", Rule::None},
    {"multi_bill", &CSession::multiBill, "0", Rule::None},
    {"s_number_dest_initial", &CSession::sNumberDestInitial, "0", Rule::None},
    {"transfer_has_time", &CSession::transferHasTime, "0", Rule::None},
    {"inspect_advance_days", &CSession::inspectAdvanceDays, "0", Rule::AdvanceDays},
    {"second_maintenance_advance_days", &CSession::secondMaintenanceAdvanceDays, "0", Rule::AdvanceDays},
    {"next_maintain_advance_days", &CSession::nextMaintainAdvanceDays, "0", Rule::AdvanceDays},
    {"cp_insurance_advance_days", &CSession::cpInsuranceAdvanceDays, "0", Rule::AdvanceDays},
    {"cm_insurance_advance_days", &CSession::cmInsuranceAdvanceDays, "0", Rule::AdvanceDays},
    {"scrap_advance_days", &CSession::scrapAdvanceDays, "0", Rule::AdvanceDays},
    {"use_hw", &CSession::useHw, "0", Rule::None},
    {"combo_up", &CSession::comboUp, "0", Rule::None},
    {"transfer_no_site_name", &CSession::transferNoSiteName, "0", Rule::None},
    {"wms_in_out_date_has_time", &CSession::wmsInOutDateHasTime, "0", Rule::None},
    {"not_use_bkcolor", &CSession::notUseBkcolor, "0", Rule::None},
    {"one_order_one_goods", &CSession::oneOrderOneGoods, "0", Rule::None},
    {"use_city", &CSession::useCity, "0", Rule::None},
    {"auto_sign", &CSession::autoSign, "0", Rule::None},
    {"dispatch_pic_limit", &CSession::dispatchPicLimit, "0", Rule::None},
    {"signed_pic_limit", &CSession::signedPicLimit, "0", Rule::None},
    {"pwv_to_transfer", &CSession::pwvToTransfer, "0", Rule::None},
    {"use_transfer", &CSession::useTransfer, "0", Rule::None},
    {"ltll_advance", &CSession::ltllAdvance, "0", Rule::None},
    {"s_order_copy_new_clear_consignee", &CSession::sOrderCopyNewClearConsignee, "0", Rule::None},
    {"vehicle_number_not_null", &CSession::vehicleNumberNotNull, "0", Rule::None},
    {"warehouse_in_fee_to_shipping_order", &CSession::warehouseInFeeToShippingOrder, "0", Rule::None},
    {"advanced_fee_to_shipping_order", &CSession::advancedFeeToShippingOrder, "0", Rule::None},
    {"fee_right_align", &CSession::feeRightAlign, "0", Rule::None},
    {"wms_fifo", &CSession::wmsFifo, "1", Rule::None},
    {"wms_expired_limit", &CSession::wmsExpiredLimit, "0", Rule::None},
    {"wms_out_strict", &CSession::wmsOutStrict, "0", Rule::None},
    {"wms_out_stock_limit", &CSession::wmsOutStockLimit, "0", Rule::None},
    {"wms_out_not_limit", &CSession::wmsOutNotLimit, "0", Rule::None},
    {"wms_out_to_shipping_order", &CSession::wmsOutToShippingOrder, "0", Rule::None},
    {"wms_out_to_s_order", &CSession::wmsOutToSOrder, "0", Rule::None},
    {"wms_to_s_goods", &CSession::wmsToSGoods, "item", Rule::None},
    {"wms_in_to_s_order", &CSession::wmsInToSOrder, "0", Rule::None},
    // Mirrored like every other key, so an offline login sees the last online value.
    {"wms_to_dep", &CSession::wmsToDep, "", Rule::None},
    {"drayage_type", &CSession::drayageType, "", Rule::None},
    {"weight_unit", &CSession::weightUnit, "weight_en", Rule::WeightUnitName},
    {"volume_unit", &CSession::volumeUnit, "volume_en", Rule::VolumeUnitName},
    {"price_decimal", &CSession::priceDecimal, "3", Rule::PriceDecimals},
    {"s_order_ui", &CSession::sOrderUi, "s1", Rule::None},
    {"t_order_ui", &CSession::tOrderUi, "t1", Rule::None},
    {"dispatch_ui", &CSession::dispatchUi, "d1", Rule::None},
    {"wms_order_ui", &CSession::wmsOrderUi, "w2", Rule::None},
    {"in_out_fee_charge_type", &CSession::inOutFeeChargeType, "simple", Rule::None},
    {"dispatch_type", &CSession::dispatchType, "vehicle", Rule::None},
    {"multi_warehouse", &CSession::multiWarehouse, "single", Rule::None},
    {"wms_business_type", &CSession::wmsBusinessType, "wms_3p", Rule::None},
    {"wms_in_out_type", &CSession::wmsInOutType, "0", Rule::None},
    {"new_order_notify", &CSession::newOrderNotify, "0", Rule::None},
    // The settings page shows and saves these three too; reading them keeps it truthful.
    {"s_order_export", &CSession::sOrderExport, "with_line", Rule::None},
    {"not_memory_goods_name_package", &CSession::notMemoryGoodsNamePackage, "0", Rule::None},
    {"shipping_order_fee_sum_manual", &CSession::shippingOrderFeeSumManual, "0", Rule::None},
};

bool ReadFlag(const std::string& text)
{
    return text == "1";
}

int ReadInt(const std::string& text)
{
    return AtoiClamp(text.c_str());
}

// Stores text into the field by the field's type.
void StoreField(CSession& session, const Field& field, const std::string& text)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(session.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                session.*member = ReadFlag(text);
            else if constexpr (std::is_same_v<T, int>)
                session.*member = ReadInt(text);
            else
                session.*member = CString(text);
        },
        field);
}

int& IntField(CSession& session, const Field& field)
{
    return session.*std::get<int CSession::*>(field);
}

CString& TextField(CSession& session, const Field& field)
{
    return session.*std::get<CString CSession::*>(field);
}

// Applies a key's rule after its value was stored. Returns false when the row must not be
// mirrored; otherwise mirrored holds the text to mirror.
bool ApplyRule(CSession& session, const OptionDef& option, CAPPParamItem* row, const std::string& text,
               bool mirror, int previousInt, const CString& previousText, std::string& mirrored)
{
    switch (option.rule) {
    case Rule::None:
        return true;
    case Rule::IgnoreNegative:
        if (IntField(session, option.field) < 0) {
            IntField(session, option.field) = previousInt;
            return false;
        }
        return true;
    case Rule::FeeDecimals: {
        int& value = IntField(session, option.field);
        const int clamped = value < 0 ? 0 : (value > 3 ? 3 : value);
        if (clamped != value) {
            value = clamped;
            mirrored = std::to_string(clamped);
            row->SetChildValue("value", mirrored);
        }
        return true;
    }
    case Rule::NotNegative:
        if (IntField(session, option.field) < 0)
            IntField(session, option.field) = 0;
        return true;
    case Rule::AdvanceDays:
    case Rule::PriceDecimals: {
        int& value = IntField(session, option.field);
        if (option.rule == Rule::AdvanceDays ? value < 0 : (value < 0 || value > 4))
            value = 0;
        if (mirror) {
            mirrored = std::to_string(value);
            row->SetChildValue("value", mirrored);
        }
        return true;
    }
    case Rule::KeepWhenEmpty:
        if (text.empty())
            TextField(session, option.field) = previousText;
        return true;
    case Rule::WeightUnitName:
    case Rule::VolumeUnitName: {
        CString& value = TextField(session, option.field);
        if (value.IsEmpty()) {
            value = option.rule == Rule::WeightUnitName ? "weight_en" : "volume_en";
            row->SetChildValue("value", value.str());
        }
        mirrored = value.str();
        return true;
    }
    }
    return true;
}

} // namespace

void CSession::LoadOptions(CAPPParamItem* rows, bool mirror)
{
    if (!rows)
        return;
    if (const CAPPParamItem* noExport = rows->FindChildWhereStr("name", "so_no_exp"))
        sOrderNoExport = noExport->GetChildValue("is_used") == "1";
    (void)theLogisticsDB.BeginExclusive();
    for (const OptionDef& option : kOptions) {
        CAPPParamItem* row = rows->FindChildWhereStr("name", option.key);
        if (!row)
            continue;
        const std::string text = row->GetChildValue("value");
        const int previousInt =
            std::holds_alternative<int CSession::*>(option.field) ? IntField(*this, option.field) : 0;
        const CString previousText = std::holds_alternative<CString CSession::*>(option.field)
                                         ? TextField(*this, option.field)
                                         : CString();
        StoreField(*this, option.field, text);
        std::string mirrored = text;
        if (!ApplyRule(*this, option, row, text, mirror, previousInt, previousText, mirrored))
            continue;
        if (mirror) {
            (void)theLogisticsDB.SetParamsSetting(companyId, workingDepartmentId,
                                                  CString(row->GetChildValue("name")), CString(mirrored));
        }
    }
    (void)theLogisticsDB.Commit();
}

void CSession::ResetOptions()
{
    for (const OptionDef& option : kOptions)
        StoreField(*this, option.field, option.defaultText);
    fleetDispatchNoContacts = false;
    sOrderNoExport = false;
    queryRangeLimitDays = 0;
    paymentLimitDays = receiptLimitDays = dispatchLimitDays = 0;
    acceptDateDelta = ReadInt(GetConfigValue("accept_date_delta").str());
    transitDateDelta = ReadInt(GetConfigValue("transit_date_delta").str());
    quantityDecimals = 6;
    volumeFactorDecimals = 4;
    dimensionDecimals = 4;
    feeQuantityDecimals = 0;
    highlightBkColor = kPaletteSessionHighlightBack;
    highlightTextColor = kPaletteSessionHighlightText;
    openFeeBkColor = kPaletteOpenFeeBack;
    openFeeTextColor = kPaletteOpenFeeText;
    closedFeeBkColor = kPaletteClosedFeeBack;
    closedFeeTextColor = kPaletteClosedFeeText;
}

CString CSession::OptionText(const char* key) const
{
    for (const OptionDef& option : kOptions) {
        if (std::strcmp(option.key, key) != 0)
            continue;
        return std::visit(
            [this](auto member) {
                using T = std::remove_cvref_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, bool>)
                    return CString(this->*member ? "1" : "0");
                else if constexpr (std::is_same_v<T, int>)
                    return CString(std::to_string(this->*member).c_str());
                else
                    return CString(this->*member);
            },
            option.field);
    }
    return CString();
}
