#pragma once
// The warehouse bills against the fake service's sample bills: a session with the in/out fee
// option and the row colour option, the bill dialog opened on a bill, and the fields a request
// carried.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/finance/wmsbills/RZWMSBillListDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/StoreStatements.h"

#include <memory>
#include <string>
#include <vector>

class WmsBillEnvironment : public StatementEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override
    {
        WmsEditorOptions options;
        options.feeChargeType = feeChargeType;
        return options;
    }
    bool IsRowColoringOff() const override { return plainRows; }
    CString feeChargeType = "simple";
    bool plainRows = false;
};

class WmsBillTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_wms_bill") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        bills.client = &client;
        InstallDialogEnvironment(&bills);
        // The sample bills are made on the first bill request.
        (void)fake.WmsBillAnswer("/api/queryWMSBill", CAPPParamItem());
    }
    void TearDown() override
    {
        InstallDialogEnvironment(&session);
        ListPageSampleTest::TearDown();
    }
    void PutBill(const char* id, const char* field, const char* value)
    {
        fake.Statements().Put("WMS_BILL", id, field, value);
    }
    // The bill dialog on a bill, once its header arrived (and, when asked, its items stopped
    // arriving).
    std::unique_ptr<CRZWMSBillListDlg> OpenBill(const char* id, bool waitItems = true)
    {
        const size_t asked = fake.CallsTo(CRZWMSBillListDlg::kItemPath).size();
        auto bill = std::make_unique<CRZWMSBillListDlg>(&host);
        bill->SetDialogSize(1400, 760);
        bill->m_record.SetValue("id", id);
        bill->m_record.SetValue("bill_type", fake.Statements().Field("WMS_BILL", id, "bill_type").c_str());
        EXPECT_TRUE(bill->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (waitItems) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return fake.CallsTo(CRZWMSBillListDlg::kItemPath).size() > asked &&
                           bill->AreLinesComplete();
                },
                60000));
        }
        return bill;
    }
    // A top-level field of the last request to the path.
    std::string LastSent(const std::string& path, const char* field)
    {
        CAPPParamItem params;
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(&params, calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params.GetChildValue(field);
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

    WmsBillEnvironment bills;
    std::vector<std::string> warnings;
};
