#pragma once
// The fee pages of a warehouse order on the fake service's sample fees: a session with the fee
// precisions and rights the pages read, the fee entry dialog in the host, and the warning box
// answered and kept.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderFeeInputDlg.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceWmsFees.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class WmsFeeEnvironment : public WmsGridEnvironment
{
  public:
    int GetFeeDecimals(bool /*waybill*/) const override { return feeDecimals; }
    int GetPriceDecimals() const override { return priceDecimals; }
    bool IsFeeFillZero() const override { return fillZero; }
    // The program's own event bus, so that a saved fee reaches the pages that show fees.
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override
    {
        return events.Subscribe(name, dialogId);
    }
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override
    {
        return events.Publish(name, code, senderId, params);
    }
    CString GetWmsOrderUi() const override { return wmsOrderUi; }
    WmsFeeEnvironment() { events.RegisterAllEvents(); }
    CString wmsOrderUi = "w2";
    CRZEventManager events;
    int feeDecimals = 2;
    int priceDecimals = 3;
    bool fillZero = false;
};

// The item windows with the session's constants of the rate forms.
class CWmsFeeWindows : public CWmsGridWindows
{
  public:
    CWmsFeeWindows()
    {
        const struct {
            const char* type;
            std::vector<std::pair<const char*, const char8_t*>> codes;
        } groups[] = {
            {"q_type",
             {{"1", u8"单价"}, {"2", u8"区间价"}, {"3", u8"区间费"}, {"5", u8"区间价2"}, {"6", u8"区间费2"}}},
            {"f_type", {{"1", u8"仓储费"}, {"11", u8"入库费"}, {"12", u8"出库费"}}},
            {"wms_charge_type", {{"1", u8"重量"}, {"3", u8"件数"}}},
            {"warehouse_charge_type", {{"7", u8"面积"}, {"8", u8"库位"}}},
            {"wms_c_type", {{"1", u8"重量"}, {"3", u8"件数"}}},
            {"r_type", {{"1", u8"按日"}, {"2", u8"按月"}}},
            {"wt", {{"1", u8"客户"}, {"2", u8"货品"}}}};
        for (const auto& group : groups) {
            CAPPParamItem& rows = constants[group.type];
            for (const auto& [code, descr] : group.codes) {
                CAPPParamItem* row = rows.AddObject("item");
                row->AddChild("code", code);
                row->AddChild("descr", Utf8Text(descr));
                row->AddChild("type", group.type);
            }
        }
    }
    const CAPPParamItem* FindConstantGroup(const char* constantType) override
    {
        const auto found = constants.find(constantType ? constantType : "");
        return found == constants.end() ? nullptr : &found->second;
    }
    std::map<std::string, CAPPParamItem> constants;
};

class WmsFeeTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        (void)InstallControlItemContext(&feeWindows);
        fees.client = &client;
        fees.warehouseId = "21";
        fees.userType = "company";
        InstallDialogEnvironment(&fees);
    }

    // The fee entry of the order in the host, once its fee links are listed.
    std::unique_ptr<CRZWMSOrderFeeInputDlg> OpenFeeEntry(const char* orderId, const char* orderType,
                                                         bool payable, int links)
    {
        auto entry = std::make_unique<CRZWMSOrderFeeInputDlg>(&host);
        entry->SetDialogSize(800, 600);
        entry->payable = payable ? 1 : 0;
        entry->SetFieldValue("id", orderId);
        entry->SetFieldValue("order_type", orderType);
        EXPECT_TRUE(entry->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return entry->GetMainListControl() && entry->GetMainListControl()->GetItemCount() == links;
            },
            10000));
        return entry;
    }
    // The row of the fee code.
    static int FeeRow(CMyListCtrl& grid, const char* feeCode)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const CRZTable* record = grid.GetItemData(grid.GetRowId(pos));
            if (record && record->GetValue("fee_code") == feeCode)
                return grid.GetRowId(pos);
        }
        return 0;
    }
    // The fields the last request to the path carried (top level), "name=value".
    std::string SentField(const std::string& path, const char* name)
    {
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return "<none>";
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        return params.GetChildValue(name);
    }

    void TearDown() override
    {
        (void)InstallControlItemContext(&windows);
        WmsGridTest::TearDown();
    }

    WmsFeeEnvironment fees;
    CWmsFeeWindows feeWindows;
};
