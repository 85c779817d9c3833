#pragma once
// The fee pages of a warehouse order on the fake service's sample fees: a session with the fee
// precisions and rights the pages read, the fee entry dialog in the host, and the warning box
// answered and kept.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/RZEventManager.h"
#include "Tavo/wms/fees/orderfees/RZWMSOrderFeeInputDlg.h"
#include "tests/support/FakeWmsFeeBook.h"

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
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override { return events.Subscribe(name, dialogId); }
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override
    {
        return events.Publish(name, code, senderId, params);
    }
    WmsFeeEnvironment() { events.RegisterAllEvents(); }
    CRZEventManager events;
    int feeDecimals = 2;
    int priceDecimals = 3;
    bool fillZero = false;
};

class WmsFeeTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        fees.client = &client;
        fees.warehouseId = "21";
        fees.userType = "company";
        InstallDialogEnvironment(&fees);
    }

    // The fee entry of the order in the host, once its fee links are listed.
    std::unique_ptr<CRZWMSOrderFeeInputDlg> OpenFeeEntry(const char* orderId, const char* orderType, bool payable,
                                                         int links)
    {
        auto entry = std::make_unique<CRZWMSOrderFeeInputDlg>(&host);
        entry->SetDialogSize(800, 600);
        entry->payable = payable ? 1 : 0;
        entry->SetFieldValue("id", orderId);
        entry->SetFieldValue("order_type", orderType);
        EXPECT_TRUE(entry->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return entry->GetMainListControl() && entry->GetMainListControl()->GetItemCount() == links; },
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
    // Answers the next warning box and keeps its text (GBK).
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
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

    WmsFeeEnvironment fees;
    std::vector<std::string> warnings;
};
