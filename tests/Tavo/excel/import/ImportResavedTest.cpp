// A workbook imported, then saved again by LibreOffice (no edit; then the refused row corrected
// and moved to the top) and imported again, against the stand-in: the service makes each record
// once. A kind whose rows have no number is known by what its rows hold, twins as two. Waybills
// whose answer was lost are looked up first: one counts as imported only when the service holds
// a waybill of its number with its date, consignor and fee.

#include "tests/Tavo/core/lists/ListPageHarness.h"

#include "Tavo/excel/import/ImportOrderDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "tests/Tavo/excel/import/ImportBoxAnswers.h"
#include "tests/support/FakeImportRecords.h"
#include "tests/support/InlineXlsx.h"
#include "tests/support/StoreReplies.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

using store_replies::Wire;

std::string Fixture(const char* name)
{
    return std::string(TAVO_RESAVED_WORKBOOKS) + name;
}

// How many records the service made of each value of the field.
std::map<std::string, int> CreatedBy(const std::vector<FakeService::ImportRecords::Fields>& created,
                                     const char* field)
{
    std::map<std::string, int> times;
    for (const auto& record : created)
        ++times[record.at(field)];
    return times;
}

} // namespace

class ImportResaved : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        fake.ServeFixtures();
        client.m_passwordDigest = "62cc2d8b4bf2d8728120d052163a77df";
        listEnvironment.serverAddress = ("http://127.0.0.1:" + std::to_string(fake.Port())).c_str();
    }
    void TearDown() override
    {
        ClearModalScript();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        ListPageTestBase::TearDown();
    }

    // 运单管理's EXCEL导入 with the sample template, read.
    void OpenWaybills(const std::string& workbook)
    {
        MakeDialog(workbook);
        dialog->m_templateId = FakeService::ImportRecords::kWaybillTemplateId;
        dialog->m_importKind = "temp_s_order";
        dialog->SetTableName("ui_table_rz_shipping_order_import");
        dialog->m_apiPaths[kPathImport] = "/api/insertRZSOrder";
        Read();
    }
    // The consignee import of the customer page (rows without a number), read.
    void OpenConsignees(const std::string& workbook)
    {
        MakeDialog(workbook);
        dialog->m_importKind = "consignee_name";
        dialog->SetTableName("ui_table_customer_consignee_name");
        dialog->m_apiPaths[kPathImport] = "/api/insertRZCustomerConsigneeName";
        dialog->AddColumnMap("consignor_name", "发货单位");
        dialog->AddColumnMap("consignee_name", "收货单位");
        dialog->AddColumnMap("consignee_phone", "收货电话");
        Read();
    }
    void MakeDialog(const std::string& workbook)
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        boxes.texts.clear();
        boxes.Answer(false);
        dialog = std::make_unique<CImportOrderDlg>(nullptr);
        dialog->m_workbookPath = workbook.c_str();
        dialog->SetDialogSize(1200, 700);
    }
    void Read()
    {
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        // Reading ends at 50 % with rows to send, 100 % without.
        ASSERT_TRUE(PumpUntil([&] { return dialog->m_progressValue >= 50; }, 20000));
    }
    // 开始, and the upload's last word; nothing happens when nothing is left to send.
    void StartAndEnd()
    {
        (void)dialog->OnCommandId(0, kCmdStartImport);
        ASSERT_TRUE(PumpUntil(
            [&] {
                ProcessEvents();
                return Said("导入成功！") || Said("导入失败，请查看上方表格内各条记录的最后一栏的错误信息！");
            },
            20000));
    }
    bool Said(const char* gbk) const { return boxes.Said(gbk); }
    std::vector<std::string> Pending() const
    {
        std::vector<std::string> numbers;
        for (const auto& row : dialog->m_importTree.children)
            numbers.push_back(row->GetChildValue("number"));
        return numbers;
    }

    std::unique_ptr<CImportOrderDlg> dialog;
    ImportBoxAnswers boxes;
};

TEST_F(ImportResaved, AWaybillWorkbookSavedAgainSendsOnlyTheRowTheServiceRefused)
{
    fake.Imports().RejectNumber("XL0005", Wire("收货电话不正确"));
    OpenWaybills(Fixture("waybills.xlsx"));
    ASSERT_EQ(dialog->m_importTree.children.size(), 5u);
    StartAndEnd();
    ASSERT_EQ(fake.Imports().Created().size(), 4u);

    // Saved again by LibreOffice with no edit: its bytes differ, its rows do not. The four taken
    // are listed as imported; only the refused one may go, and is refused again.
    OpenWaybills(Fixture("waybills-resaved.xlsx"));
    EXPECT_TRUE(Said("4条记录此前已导入，本次不再发送！"));
    EXPECT_EQ(dialog->m_importedRows.children.size(), 4u);
    EXPECT_EQ(Pending(), std::vector<std::string>{"XL0005"});
    StartAndEnd();
    EXPECT_EQ(fake.Imports().Received().size(), 6u);

    // The refused row corrected, moved to the top, saved by LibreOffice: it goes, and only it.
    fake.Imports().TakeNumberAgain("XL0005");
    OpenWaybills(Fixture("waybills-corrected.xlsx"));
    EXPECT_TRUE(Said("4条记录此前已导入，本次不再发送！"));
    EXPECT_EQ(Pending(), std::vector<std::string>{"XL0005"});
    StartAndEnd();
    EXPECT_TRUE(Said("导入成功！"));
    const auto received = fake.Imports().Received();
    ASSERT_EQ(received.size(), 7u);
    EXPECT_EQ(received.back().at("consignee_phone"), "13900000005");
    const std::map<std::string, int> created = CreatedBy(fake.Imports().Created(), "number");
    EXPECT_EQ(created, (std::map<std::string, int>{
                           {"XL0001", 1}, {"XL0002", 1}, {"XL0003", 1}, {"XL0004", 1}, {"XL0005", 1}}));

    // And once more: nothing is left to send.
    OpenWaybills(Fixture("waybills-corrected.xlsx"));
    EXPECT_TRUE(Said("5条记录此前已导入，本次不再发送！"));
    EXPECT_TRUE(dialog->m_importTree.children.empty());
}

TEST_F(ImportResaved, RowsWithoutANumberAreKnownByWhatTheyHoldTwinsAsTwo)
{
    OpenConsignees(Fixture("consignees.xlsx"));
    ASSERT_EQ(dialog->m_importTree.children.size(), 4u);
    StartAndEnd();
    ASSERT_EQ(fake.Imports().Created().size(), 4u);

    OpenConsignees(Fixture("consignees-resaved.xlsx"));
    EXPECT_TRUE(Said("4条记录此前已导入，本次不再发送！"));
    EXPECT_TRUE(dialog->m_importTree.children.empty());
    StartAndEnd();
    EXPECT_EQ(fake.Imports().Received().size(), 4u);
    const std::map<std::string, int> created = CreatedBy(fake.Imports().Created(), "consignee_name");
    EXPECT_EQ(created, (std::map<std::string, int>{
                           {Wire("上海布行"), 1}, {Wire("南京纸业"), 1}, {Wire("苏州钢材"), 2}}));
}

namespace
{

// The service's answer to the look-up of XL0002 holds its waybill with one part otherwise.
struct ImportLookupCase {
    const char* name;
    const char* field; // null: the waybill as it was sent
    const char* heldValue;
    bool countsAsImported;
};

const ImportLookupCase kImportLookupCases[] = {
    {"AllAgree", nullptr, nullptr, true},
    {"AnotherNumber", "number", "XL0002A", false},
    {"AnotherAcceptTime", "accept_date", "2026-12-18 00:00:01", false},
    {"AnotherAcceptDay", "accept_date", "2026-12-17", false},
    {"AnotherConsignor", "consignor_name", "杭州织造二厂", false},
    {"AFeeOneCentOff", "total_fee", "80.01", false},
    // The same day and amount written otherwise are the same.
    {"TheDateAtItsMidnight", "accept_date", "2026-12-18 00:00:00", true},
    {"TheFeeWrittenWithItsCents", "total_fee", "80.00", true},
};

class ImportLookup : public ImportResaved, public ::testing::WithParamInterface<ImportLookupCase>
{
  protected:
    // Three waybills of the sample template's columns.
    std::string WriteWaybills()
    {
        std::vector<std::vector<std::string>> cells = {
            {Wire("托运单号"), Wire("受理日期"), Wire("发货单位"), Wire("收货单位"), Wire("收货电话"),
             Wire("到站"), Wire("货物名称"), Wire("件数"), Wire("合计运费"), Wire("付款方式")}};
        for (const char* number : {"XL0001", "XL0002", "XL0003"})
            cells.push_back({number, "2026-12-18", Wire("杭州织造厂"), Wire("上海百货") + number,
                             "13900001111", Wire("上海"), Wire("布料"), "3", "80", Wire("现付")});
        const std::string bytes = inline_xlsx::XlsxOf(cells);
        const std::string path = store.File("waybills.xlsx");
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::vector<std::string> CreatedNumbers()
    {
        std::vector<std::string> numbers;
        for (const auto& record : fake.Imports().Created())
            numbers.push_back(record.at("number"));
        return numbers;
    }
};

} // namespace

TEST_P(ImportLookup, ARowCountsAsImportedOnlyWhenNumberDateConsignorAndFeeAllAgree)
{
    constexpr const char* kLookupPath = "/api/queryRZSOrder";
    const ImportLookupCase& c = GetParam();
    const std::string workbook = WriteWaybills();
    // The service stores the three waybills, but its answer is a 5xx: all three are in doubt.
    fake.FailPath("/api/insertRZSOrder", FakeFault::ServiceError, 1, 0);
    OpenWaybills(workbook);
    StartAndEnd();
    ASSERT_EQ(dialog->m_failedRows.children.size(), 3u);
    ASSERT_EQ(CreatedNumbers(), (std::vector<std::string>{"XL0001", "XL0002", "XL0003"}));
    fake.ClearFailures();
    fake.ServePath(kLookupPath, [&](const CAPPParamItem& params) {
        const std::string answer = fake.Imports().Answer(kLookupPath, params);
        if (c.field == nullptr || params.GetChildValue("number") != "XL0002")
            return answer;
        CAPPParamItem reply;
        (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
        for (const auto& held : reply.FindChild("items")->children)
            held->SetChildValue(c.field, Wire(c.heldValue));
        return reply.ToJson();
    });

    OpenWaybills(workbook);
    EXPECT_EQ(dialog->m_unknownRows.children.size(), 3u);
    StartAndEnd();
    std::vector<std::string> asked;
    for (const FakeCall& call : fake.CallsTo(kLookupPath)) {
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        asked.push_back(params.GetChildValue("number"));
        EXPECT_EQ(params.GetChildValue("strict"), "1");
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"XL0001", "XL0002", "XL0003"}));
    // Nothing is left to the user's word: XL0002 went again, or not at all.
    EXPECT_FALSE(Said("上次导入结果不明"));
    std::vector<std::string> created{"XL0001", "XL0002", "XL0003"};
    if (!c.countsAsImported)
        created.push_back("XL0002");
    EXPECT_EQ(CreatedNumbers(), created);
    EXPECT_EQ(dialog->m_importedRows.children.size(), 3u);
    EXPECT_TRUE(dialog->m_unknownRows.children.empty());
    fake.ServePath(kLookupPath, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachComparedPart, ImportLookup, ::testing::ValuesIn(kImportLookupCases),
                         [](const ::testing::TestParamInfo<ImportLookupCase>& info) {
                             return std::string(info.param.name);
                         });
