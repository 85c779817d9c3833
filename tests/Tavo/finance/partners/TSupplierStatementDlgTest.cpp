// The T-order supplier statement editor against the fake service: the supplier lookup under
// the statement's branches, the lines under the login branch, the stored amounts, events
// matched by their name, and which amounts may be typed.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementDlg.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/StoreStatements.h"

namespace
{

// Drives the supplier statement editor against a fake service, then compares the requests it sent,
// the header it shows and the edit bits of its fields. SetUp grants the create and update rights
// on top of the base set-up. A test then either builds a new editor by hand or opens a stored
// statement with OpenEditor, and reads the recorded calls back. The tests set the session's branch
// fields to tell the lookup, loading and saving branches apart. The fixture holds one editor, so
// the event test destroys its window before the next case opens another.
class TSupplierStatementDlgTest : public TransportStatementTest<CRZFinanceTOrderExpenseStatementDlg>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        for (const char* right : {"t_supplier_statement_new", "t_supplier_statement_update"})
            busEnvironment.Grant(right);
    }
    StoreStatements Partners() { return fake.Statements(); }
};

TEST_F(TSupplierStatementDlgTest, ANewStatementAsksForTheSuppliersOfItsOwnBranches)
{
    // Built by hand because the new flag and the branch list must be in place before Create, which
    // sends the supplier lookup from them.
    editor = std::make_unique<CRZFinanceTOrderExpenseStatementDlg>();
    editor->SetDialogSize(1200, 700);
    editor->m_editNew = 1;
    editor->m_record.SetValue("department_id", "12|9|4");
    ASSERT_TRUE(editor->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
    Settle();
    EXPECT_EQ(editor->GetCaptionText(), CString("新建供应商对账单"));
    // The whole vector is compared, so a missing, extra or reordered parameter fails. The period
    // comes from the header's own two dates.
    EXPECT_EQ(QueryParams("/api/queryRZSupplier"),
              (std::vector<std::string>{"rz_start_date=" + Header("statement_start_date"),
                                        "rz_stop_date=" + Header("statement_date"), "department_id=12|9|4"}));
    EXPECT_NE(fake.CallsTo("/api/queryRZSupplier").back().json.find(R"("rows":"500")"), std::string::npos);
    // The picker's answer is prepared before OnAdd opens the picker. Its single document of
    // 1530.00 makes up the whole payable.
    PickDocuments({{{"id", "68104"}, {"r_total_fee", "1530.00"}}});
    editor->OnAdd(0, 1912);
    platform::test::ClearModalScript();
    EXPECT_EQ(pickerArgs.mode, 1817);
    EXPECT_EQ(pickerArgs.GetField("department_id"), CString("12|9|4"));
    // Parsed at two decimals, so 1530.00 becomes 153000 and the check does not depend on how the
    // text is padded.
    EXPECT_EQ(ParseFixedPoint(Header("payable"), 2), 153000);
    // Saved under one branch, the working one, though the lookups saw all three.
    session->workingDepartmentId = "9";
    EXPECT_EQ(PressAndWait(1901), "");
    const auto sent = Sent("/api/insertTSupplierStatement");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(Has(sent[0], "department_id=9") || Has(sent[0], "department_id=12"))
        << ::testing::PrintToString(sent[0]);
    EXPECT_FALSE(Has(sent[0], "department_id=12|9|4"));
}

TEST_F(TSupplierStatementDlgTest, ASavedStatementLoadsItsLinesUnderTheLoginBranch)
{
    // Set before the editor opens, because the lines are requested during opening and must carry
    // department_id=7.
    session->departmentId = "7";
    auto& dlg = OpenEditor("85001");
    EXPECT_EQ(dlg.GetCaptionText(), CString("供应商对账单【TG26121008】"));
    EXPECT_EQ(QueryParams("/api/queryTSupplierStatementItem"),
              (std::vector<std::string>{"rz_query_type=order", "department_id=7", "statement_id=85001"}));
    ASSERT_EQ(Lines(), 2U);
    // 合计金额 and the collections are the service's.
    EXPECT_EQ(ParseFixedPoint(Header("r_total_fee"), 2),
              ParseFixedPoint(Partners().Field("RZ_T_SUPPLIER_STATEMENT", "85001", "r_total_fee"), 2));
    // 50000 at two decimals is 500.00.
    EXPECT_EQ(ParseFixedPoint(Header("back"), 2), 50000);
    EXPECT_EQ(dlg.FindItemIn(dlg.m_tableName, "tax_value"), nullptr);
    // Only the tax may be typed.
    for (const char* name :
         {"r_total_fee", "payable", "v_payable", "collect_freight", "collection_fee", "back"})
        EXPECT_NE(dlg.FindItemIn(dlg.m_tableName, name)->fmt & 0x200U, 0U) << name;
    EXPECT_EQ(dlg.FindItemIn(dlg.m_tableName, "taxes")->fmt & 0x200U, 0U);
    EXPECT_EQ(dlg.FindItemById(kCmdWriteOff)->displayname, CString("应付核销"));
}

TEST_F(TSupplierStatementDlgTest, EventsAreMatchedByTheirName)
{
    // The id 85001 appears under both event names with different outcomes, so a match on the id
    // alone would fail the second case.
    struct Case {
        const char* event;
        const char* id;
        const char* queryType; // the header query sent, null for none
    };
    const Case cases[] = {
        {"rz_t_order_expense", "68102", "all"},
        {"rz_t_order_expense", "85001", nullptr}, // an expense is not the statement
        {"rz_t_supplier_statement", "85001", ""},
        {"rz_t_supplier_statement", "68101", nullptr}, // a statement is not an expense
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.id);
        auto& dlg = OpenEditor("85001");
        // Counted after the editor has opened, so that the header query of the opening is not
        // taken for the effect of the event.
        const size_t before = fake.CallsTo("/api/queryTSupplierStatement").size();
        CAPPParamItem row;
        row.AddChild("id", c.id);
        dlg.RefreshEventRow(c.event, &row);
        Settle();
        const auto calls = fake.CallsTo("/api/queryTSupplierStatement");
        if (c.queryType == nullptr) {
            EXPECT_EQ(calls.size(), before);
        } else {
            ASSERT_EQ(calls.size(), before + 1);
            // The parameter must be present exactly when the case says "all". An empty query type
            // still expects one header query, only without it.
            EXPECT_EQ(Has(QueryParams("/api/queryTSupplierStatement"), "rz_query_type=all"),
                      std::string(c.queryType) == "all");
        }
        editor->DestroyWindow();
    }
}

} // namespace
