// A workbook imported again after an import that went wrong part way, against the stand-in
// service: the rows it took are not sent again, the rows whose answer was lost (a 5xx, a cut
// line, no answer before the dialog went) wait for the user's word, and the rows never sent go;
// the program may have started again in between, on a store it found damaged and set aside, a
// hundred days later or with its clock set right in between. Every record is on the stand-in
// once; a row without a number that differs from the row sent from its place goes only on the
// user's word.

#include "tests/Tavo/core/lists/ListPageHarness.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/excel/import/ImportOrderDlg.h"
#include "Tavo/store/StoreCheck.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/excel/import/ImportBoxAnswers.h"
#include "tests/support/FakeImportRecords.h"
#include "tests/support/InlineXlsx.h"
#include "tests/support/StoreReplies.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

constexpr const char* kConsigneePath = "/api/insertRZCustomerConsigneeName";
constexpr size_t kConsigneeRows = 120; // requests of 50, 50 and 20

using store_replies::Wire;

std::string ConsigneeName(size_t i)
{
    return Wire("收货单位") + std::to_string(i + 1);
}

void WriteWorkbook(const std::string& path, const std::vector<std::vector<std::string>>& cells)
{
    const std::string bytes = inline_xlsx::XlsxOf(cells);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The pages of a table or index of the file, its root first, as SQLite's page statistics list them.
std::vector<int> PagesOf(const std::string& path, const char* name)
{
    std::vector<int> pages;
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select pageno from dbstat where name=? order by path", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                pages.push_back(sqlite3_column_int(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return pages;
}

void OverwritePage(std::string& bytes, int page)
{
    const size_t size = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    std::mt19937 random(static_cast<unsigned>(page));
    for (size_t b = 0; b < size; ++b)
        bytes[(static_cast<size_t>(page) - 1) * size + b] = static_cast<char>(random());
}

constexpr long long kDay = 24 * 60 * 60;

} // namespace

class ImportAgain : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        fake.ServeFixtures();
        client.m_passwordDigest = "62cc2d8b4bf2d8728120d052163a77df";
        listEnvironment.serverAddress = ("http://127.0.0.1:" + std::to_string(fake.Port())).c_str();
        std::vector<std::vector<std::string>> cells = {
            {Wire("发货单位"), Wire("收货单位"), Wire("收货电话")}};
        for (size_t i = 0; i < kConsigneeRows; ++i)
            cells.push_back({Wire("杭州织造厂"), ConsigneeName(i), "139" + std::to_string(10000000 + i)});
        const std::string bytes = inline_xlsx::XlsxOf(cells);
        workbook = store.File("consignees.xlsx");
        FILE* file = std::fopen(workbook.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    void TearDown() override
    {
        ClearModalScript();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        ListPageTestBase::TearDown();
    }

    // The consignee import of the customer page, opened on the workbook and read.
    void Open()
    {
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog = std::make_unique<CImportOrderDlg>(nullptr);
        dialog->m_workbookPath = workbook.c_str();
        dialog->m_importKind = "consignee_name";
        dialog->SetTableName("ui_table_customer_consignee_name");
        dialog->m_apiPaths[kPathImport] = kConsigneePath;
        dialog->AddColumnMap("consignor_name", "发货单位");
        dialog->AddColumnMap("consignee_name", "收货单位");
        dialog->AddColumnMap("consignee_phone", "收货电话");
        dialog->SetDialogSize(1200, 700);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        // Reading ends at 50 % with rows to send, 100 % without.
        ASSERT_TRUE(PumpUntil([&] { return dialog->m_progressValue >= 50; }, 20000));
    }

    void AnswerBoxes(bool sendAgain) { boxes.Answer(sendAgain); }
    bool Said(const char* gbk) const { return boxes.Said(gbk); }
    void Start() { (void)dialog->OnCommandId(0, kCmdStartImport); }
    // The upload's last word to the user has come.
    bool UploadEnded()
    {
        ProcessEvents();
        return Said("导入成功！") || Said("导入失败，请查看上方表格内各条记录的最后一栏的错误信息！");
    }
    // The workbook imported on a service and a store that hold none of it: every row is created.
    void ImportEveryRowAfresh()
    {
        fake.Imports().ClearRecords();
        ASSERT_TRUE(theLogisticsDB.Execute("drop table if exists IMPORT_ROW_UPLOAD"));
        boxes.texts.clear();
        Open();
        AnswerBoxes(false);
        Start();
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
        ASSERT_EQ(fake.Imports().Created().size(), kConsigneeRows);
    }
    // The same workbook again: every row was taken, none goes.
    void ImportAgainSendingNothing()
    {
        boxes.texts.clear();
        AnswerBoxes(false);
        Open();
        EXPECT_EQ(dialog->m_importedRows.children.size(), kConsigneeRows);
        EXPECT_TRUE(dialog->m_importTree.children.empty());
        EXPECT_TRUE(Said("120条记录此前已导入，本次不再发送！"));
        Start();
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
        EXPECT_EQ(fake.Imports().Received().size(), kConsigneeRows);
        EXPECT_EQ(fake.Imports().Created().size(), kConsigneeRows);
        dialog->DestroyWindow();
    }

    std::string workbook;
    std::unique_ptr<CImportOrderDlg> dialog;
    ImportBoxAnswers boxes;
};

TEST_F(ImportAgain, EveryRecordReachesTheServiceOnceWhateverBecameOfTheFirstImport)
{
    struct Case {
        const char* what;
        FakeFault fault;
        bool closedWaiting; // the dialog (or the program) goes while the answer is awaited
    };
    const Case cases[] = {
        {"a 5xx reply", FakeFault::ServiceError, false},
        {"a cut connection", FakeFault::CutConnection, false},
        {"no answer before the program ended", FakeFault::Silent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.ClearFailures();
        fake.Imports().ClearRecords();
        ASSERT_TRUE(theLogisticsDB.Execute("drop table if exists IMPORT_ROW_UPLOAD"));
        boxes.texts.clear();
        // The service stores the second request's rows; only its answer goes wrong.
        fake.FailPath(kConsigneePath, c.fault, 1, 1);
        Open();
        ASSERT_EQ(dialog->m_importTree.children.size(), kConsigneeRows);
        AnswerBoxes(false);
        Start();
        if (c.closedWaiting) {
            ASSERT_TRUE(PumpUntil([&] { return fake.Imports().Received().size() == 100; }, 20000));
            dialog->DestroyWindow();
        } else {
            ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
            // In doubt, not refused: the rows of the failed request say so.
            ASSERT_EQ(dialog->m_failedRows.children.size(), 50u);
            for (const auto& row : dialog->m_failedRows.children)
                EXPECT_NE(row->GetChildValue("msg").find(Wire("导入结果不明")), std::string::npos)
                    << row->GetChildValue("msg");
        }
        ASSERT_EQ(fake.Imports().Received().size(), 100u);
        // The program starts again on the same tavo.db.
        theLogisticsDB.Close();
        ASSERT_TRUE(store.Open(store.File("tavo.db"), false));

        // The same workbook again: the first 50 are imported already, the next 50 wait for the
        // user's word, the last 20 were never sent.
        boxes.texts.clear();
        AnswerBoxes(false);
        Open();
        EXPECT_EQ(dialog->m_importedRows.children.size(), 50u);
        EXPECT_EQ(dialog->m_unknownRows.children.size(), 50u);
        EXPECT_EQ(dialog->m_importTree.children.size(), 20u);
        EXPECT_TRUE(Said("50条记录此前已导入，本次不再发送！"));
        Start();
        EXPECT_TRUE(Said("有50条记录上次导入结果不明"));
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));

        const auto received = fake.Imports().Received();
        ASSERT_EQ(received.size(), kConsigneeRows);
        for (size_t i = 100; i < kConsigneeRows; ++i)
            EXPECT_EQ(received[i].at("consignee_name"), ConsigneeName(i));
        std::map<std::string, int> created;
        for (const auto& record : fake.Imports().Created())
            ++created[record.at("consignee_name")];
        EXPECT_EQ(created.size(), kConsigneeRows);
        for (const auto& [name, times] : created)
            EXPECT_EQ(times, 1) << name;

        // A third time nothing is left that may go.
        boxes.texts.clear();
        AnswerBoxes(false);
        Open();
        EXPECT_EQ(dialog->m_importedRows.children.size(), 70u);
        EXPECT_EQ(dialog->m_unknownRows.children.size(), 50u);
        EXPECT_TRUE(dialog->m_importTree.children.empty());
        Start();
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
        EXPECT_EQ(fake.Imports().Received().size(), kConsigneeRows);
        dialog->DestroyWindow();
    }
}

TEST_F(ImportAgain, RowsInDoubtGoAgainOnlyWhenTheUserSaysSo)
{
    fake.Imports().LeaveOutNumber(""); // these rows have no number: every answer leaves them out
    Open();
    AnswerBoxes(false);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
    EXPECT_EQ(fake.Imports().Received().size(), 50u);
    // The user has looked the rows up, found them missing, and sends them again.
    fake.Imports().ClearRecords();
    boxes.texts.clear();
    AnswerBoxes(true);
    Open();
    EXPECT_EQ(dialog->m_unknownRows.children.size(), 50u);
    Start();
    EXPECT_TRUE(Said("有50条记录上次导入结果不明"));
    ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
    const auto received = fake.Imports().Received();
    ASSERT_EQ(received.size(), kConsigneeRows);
    std::map<std::string, int> sent;
    for (const auto& row : received) {
        ++sent[row.at("consignee_name")];
        EXPECT_EQ(row.count("msg"), 0u); // the word they were listed with stays here
    }
    EXPECT_EQ(sent.size(), kConsigneeRows);
}

TEST_F(ImportAgain, NamesOutsideTheProgramsCodePageReachTheServiceUnchanged)
{
    // Outside code page 936: an extension-A ideograph, one beyond the 16-bit range, a bullet.
    const std::vector<std::string> names = {Utf8Text(u8"王䶮"), Utf8Text(u8"𠮷野家"), Utf8Text(u8"•项目"),
                                            Utf8Text(u8"杭州织造厂")};
    std::vector<std::vector<std::string>> cells = {{Wire("发货单位"), Wire("收货单位"), Wire("收货电话")}};
    for (size_t i = 0; i < names.size(); ++i)
        cells.push_back({names[names.size() - 1 - i], names[i], "1390000000" + std::to_string(i)});
    const std::string bytes = inline_xlsx::XlsxOf(cells);
    FILE* file = std::fopen(workbook.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    NoteDrawnTexts(true);
    Open();
    // The pending list draws them as they are, for the user to check before 开始.
    CControlItem* list = dialog->FindItem(dialog->m_mainListName);
    ASSERT_TRUE(list != nullptr && list->window != nullptr);
    auto* grid = static_cast<CMyListCtrl*>(list->window);
    ASSERT_TRUE(PumpUntil([&] { return grid->GetItemCount() == static_cast<int>(names.size()); }, 20000));
    const Snapshot picture = RenderWindow(grid->GetSafeHwnd());
    std::vector<std::string> drawn;
    for (const DrawnText& text : DrawnTexts(grid->GetSafeHwnd()))
        drawn.push_back(platform::GbkToUtf8String(text.text));
    NoteDrawnTexts(false);
    if (const char* folder = std::getenv("TAVO_WALK_PNG"))
        (void)picture.SavePng((std::string(folder) + "/import-pending-names.png").c_str());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), name), 2); // once a consignee, once a consignor
    }
    AnswerBoxes(false);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
    EXPECT_TRUE(Said("导入成功！"));
    // What the service keeps is what the cells held, character for character.
    const auto created = fake.Imports().Created();
    ASSERT_EQ(created.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(created[i].at("consignee_name"), names[i]);
        EXPECT_EQ(created[i].at("consignor_name"), names[names.size() - 1 - i]);
    }
    // And the request carried them as UTF-8, not as question marks or escapes of another page.
    bool sawAll = false;
    for (const FakeCall& call : fake.Calls())
        if (call.path == kConsigneePath)
            sawAll = std::all_of(names.begin(), names.end(), [&](const std::string& name) {
                return call.json.find(name) != std::string::npos;
            });
    EXPECT_TRUE(sawAll);
}

// The marks of a batch are written off the window's thread: while another desktop holds
// tavo.db, 开始 returns at once and the window goes on answering, nothing leaves before its
// marks are on disk, and marks that cannot be written stop the upload with every row still to
// go. Once the file is free the same rows go, each once.
TEST_F(ImportAgain, NoRowLeavesBeforeItsMarkIsOnDiskAndTheWindowDoesNotWaitForIt)
{
    Open();
    AnswerBoxes(false);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store.File("tavo.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Start();
    // 开始 did not wait for the file: the writer's word has not come yet.
    EXPECT_FALSE(Said("本地数据库写入失败"));
    ASSERT_TRUE(PumpUntil(
        [&] {
            ProcessEvents();
            return Said("本地数据库写入失败，导入已停止，未发送的记录可再次导入！");
        },
        20000));
    EXPECT_TRUE(fake.Imports().Received().empty());
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    int marks = -1;
    ASSERT_EQ(sqlite3_exec(
                  other, "select count(*) from IMPORT_ROW_UPLOAD",
                  [](void* count, int, char** values, char**) {
                      *static_cast<int*>(count) = std::atoi(values[0]);
                      return 0;
                  },
                  &marks, nullptr),
              SQLITE_OK);
    EXPECT_EQ(marks, 0); // all or none: no row of the batch is in doubt
    sqlite3_close(other);

    boxes.texts.clear();
    Start();
    ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
    EXPECT_TRUE(Said("导入成功！"));
    std::map<std::string, int> sent;
    for (const auto& row : fake.Imports().Received())
        ++sent[row.at("consignee_name")];
    EXPECT_EQ(sent.size(), kConsigneeRows);
    for (const auto& [name, times] : sent)
        EXPECT_EQ(times, 1) << name;
}

// tavo.db found damaged at the start and set aside: the marks of the rows the service took come
// into the new store with the offline waybills, and the same workbook sends nothing again.
TEST_F(ImportAgain, TheMarksComeAlongWhenTheStoreIsSetAside)
{
    struct Damage {
        const char* what;
        std::function<void(std::string& bytes, const std::string& path)> spoil;
    };
    const Damage damages[] = {
        {"the marks' index overwritten",
         [](std::string& bytes, const std::string& path) {
             const std::vector<int> pages = PagesOf(path, "sqlite_autoindex_IMPORT_ROW_UPLOAD_1");
             ASSERT_FALSE(pages.empty());
             OverwritePage(bytes, pages.back());
         }},
        {"the header's page size spoiled",
         [](std::string& bytes, const std::string&) {
             bytes[16] = 0x12;
             bytes[17] = 0x34;
         }},
        {"the marks' root page overwritten",
         [](std::string& bytes, const std::string& path) {
             const std::vector<int> pages = PagesOf(path, "IMPORT_ROW_UPLOAD");
             ASSERT_GE(pages.size(), 2u); // the root is an inner page
             OverwritePage(bytes, pages.front());
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        ASSERT_NO_FATAL_FAILURE(ImportEveryRowAfresh());

        // The program ends; at its next start the file fails its check and is set aside.
        dialog->DestroyWindow();
        const std::string path = store.File("tavo.db");
        theLogisticsDB.Close();
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        damage.spoil(bytes, path);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        StoreCheckResult check = CheckStoreFile(path.c_str());
        ASSERT_TRUE(check.setAside) << check.fault;
        ASSERT_TRUE(store.Open(path));
        const CarriedWaybills carried = CarryOverOfflineWaybills(theLogisticsDB, check);
        EXPECT_TRUE(carried.readable);

        // The same workbook again.
        ASSERT_NO_FATAL_FAILURE(ImportAgainSendingNothing());
    }
}

// The marks hold whatever the clock says: the same workbook a hundred and five days later, or
// after a clock nineteen months behind at the first import was set right, sends nothing again.
TEST_F(ImportAgain, TheMarksOutliveTheClock)
{
    struct Clocks {
        const char* what;
        long long first;  // the clock at the first import
        long long second; // and at the second
    };
    constexpr long long kToday = 1798761600; // 2027-01-01
    const Clocks cases[] = {
        {"105 days later", kToday, kToday + 105 * kDay},
        {"the clock 19 months behind at the first import", kToday - 578 * kDay, kToday},
    };
    for (const Clocks& c : cases) {
        SCOPED_TRACE(c.what);
        const PinnedWallClock clock(c.first);
        ASSERT_NO_FATAL_FAILURE(ImportEveryRowAfresh());
        dialog->DestroyWindow();

        PinWallClock(c.second);
        ASSERT_NO_FATAL_FAILURE(ImportAgainSendingNothing());
    }
}

// Five rows without a number sent, then the same sheet with one row corrected: the four others
// are imported already; the corrected one is shown as changed and goes only on the user's word.
TEST_F(ImportAgain, ACorrectedRowWithoutANumberGoesOnlyOnTheUsersWord)
{
    const auto sheet = [](const std::string& thirdPhone) {
        std::vector<std::vector<std::string>> cells = {
            {Wire("发货单位"), Wire("收货单位"), Wire("收货电话")}};
        for (size_t i = 0; i < 5; ++i)
            cells.push_back({Wire("杭州织造厂"), ConsigneeName(i),
                             i == 2 ? thirdPhone : "1391000000" + std::to_string(i)});
        return cells;
    };
    WriteWorkbook(workbook, sheet("13910000002"));
    Open();
    AnswerBoxes(false);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
    ASSERT_EQ(fake.Imports().Created().size(), 5u);

    WriteWorkbook(workbook, sheet("13910000009"));
    for (const bool send : {false, true}) {
        SCOPED_TRACE(send ? "sent on the user's word" : "not sent");
        boxes.texts.clear();
        AnswerBoxes(send);
        Open();
        EXPECT_TRUE(Said("4条记录此前已导入，本次不再发送！"));
        EXPECT_EQ(dialog->m_importedRows.children.size(), 4u);
        ASSERT_EQ(dialog->m_changedRows.children.size(), 1u);
        EXPECT_EQ(dialog->m_changedRows.children[0]->GetChildValue("consignee_phone"), "13910000009");
        EXPECT_NE(dialog->m_changedRows.children[0]->GetChildValue("msg").find(
                      Wire("与此前从同一行导入的记录不同")),
                  std::string::npos);
        EXPECT_TRUE(dialog->m_importTree.children.empty());
        Start();
        EXPECT_TRUE(Said("有1条记录与此前从同一工作表同一行导入的记录不同"));
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
        EXPECT_EQ(fake.Imports().Received().size(), send ? 6u : 5u);
        dialog->DestroyWindow();
    }
    const auto created = fake.Imports().Created();
    ASSERT_EQ(created.size(), 6u);
    EXPECT_EQ(created.back().at("consignee_phone"), "13910000009");

    // Once it went, the corrected sheet is imported whole.
    boxes.texts.clear();
    AnswerBoxes(false);
    Open();
    EXPECT_EQ(dialog->m_importedRows.children.size(), 5u);
    EXPECT_TRUE(dialog->m_changedRows.children.empty());
}

// Fault: a row's place was kept by the workbook's file name: the corrected sheet saved under
// another name sent its corrected row as a new record (6 records for 5 rows).
// The corrected sheet of five rows without a number, saved under the same name or another: the
// corrected row is known by its place and what it holds, and asked about alike. A sheet of other
// rows at the same places goes as new rows, unasked.
TEST_F(ImportAgain, ACorrectedRowIsKnownByItsPlaceAndValuesWhateverTheWorkbookIsCalled)
{
    const auto sheet = [](const char* consignor, const std::string& thirdPhone) {
        std::vector<std::vector<std::string>> cells = {
            {Wire("发货单位"), Wire("收货单位"), Wire("收货电话")}};
        for (size_t i = 0; i < 5; ++i)
            cells.push_back({Wire(consignor), ConsigneeName(i + (thirdPhone.empty() ? 50 : 0)),
                             i == 2 && !thirdPhone.empty()
                                 ? thirdPhone
                                 : (thirdPhone.empty() ? "1392000000" : "1391000000") + std::to_string(i)});
        return cells;
    };
    for (const char* name : {"consignees.xlsx", "consignees-corrected.xlsx"}) {
        SCOPED_TRACE(name);
        fake.Imports().ClearRecords();
        ASSERT_TRUE(theLogisticsDB.Execute("drop table if exists IMPORT_ROW_UPLOAD"));
        ASSERT_TRUE(theLogisticsDB.Execute("drop table if exists IMPORT_ROW_PLACE"));
        workbook = store.File("consignees.xlsx");
        WriteWorkbook(workbook, sheet("杭州织造厂", "13910000002"));
        boxes.texts.clear();
        Open();
        AnswerBoxes(false);
        Start();
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
        ASSERT_EQ(fake.Imports().Created().size(), 5u);
        dialog->DestroyWindow();

        workbook = store.File(name);
        WriteWorkbook(workbook, sheet("杭州织造厂", "13910000009"));
        boxes.texts.clear();
        AnswerBoxes(false);
        Open();
        EXPECT_EQ(dialog->m_importedRows.children.size(), 4u);
        ASSERT_EQ(dialog->m_changedRows.children.size(), 1u);
        EXPECT_EQ(dialog->m_changedRows.children[0]->GetChildValue("consignee_phone"), "13910000009");
        Start();
        EXPECT_TRUE(Said("有1条记录与此前从同一工作表同一行导入的记录不同"));
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
        EXPECT_EQ(fake.Imports().Created().size(), 5u);
        dialog->DestroyWindow();

        // Other consignees at the same places, under yet another name: new rows, sent unasked.
        workbook = store.File("consignees-next.xlsx");
        WriteWorkbook(workbook, sheet("宁波纺织厂", ""));
        boxes.texts.clear();
        AnswerBoxes(false);
        Open();
        EXPECT_TRUE(dialog->m_changedRows.children.empty());
        EXPECT_TRUE(dialog->m_importedRows.children.empty());
        Start();
        ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
        EXPECT_FALSE(Said("有1条记录与此前从同一工作表同一行导入的记录不同"));
        EXPECT_EQ(fake.Imports().Created().size(), 10u);
        dialog->DestroyWindow();
    }
}

// The places an earlier version kept under the workbook's name (a row key alone at each) still
// tell a corrected row of that workbook.
TEST_F(ImportAgain, PlacesKeptUnderTheWorkbooksNameStillTellACorrectedRow)
{
    const auto sheet = [](const std::string& thirdPhone) {
        std::vector<std::vector<std::string>> cells = {
            {Wire("发货单位"), Wire("收货单位"), Wire("收货电话")}};
        for (size_t i = 0; i < 5; ++i)
            cells.push_back({Wire("杭州织造厂"), ConsigneeName(i),
                             i == 2 ? thirdPhone : "1391000000" + std::to_string(i)});
        return cells;
    };
    WriteWorkbook(workbook, sheet("13910000002"));
    Open();
    AnswerBoxes(false);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return UploadEnded(); }, 20000));
    ASSERT_EQ(fake.Imports().Created().size(), 5u);
    dialog->DestroyWindow();
    ASSERT_TRUE(theLogisticsDB.Execute(
        "update IMPORT_ROW_PLACE set place_key=replace(place_key,':s:',':p:consignees.xlsx:'),"
        "row_key=substr(row_key,1,instr(row_key,char(31))-1)"));

    WriteWorkbook(workbook, sheet("13910000009"));
    boxes.texts.clear();
    AnswerBoxes(false);
    Open();
    EXPECT_EQ(dialog->m_importedRows.children.size(), 4u);
    ASSERT_EQ(dialog->m_changedRows.children.size(), 1u);
    EXPECT_EQ(dialog->m_changedRows.children[0]->GetChildValue("consignee_phone"), "13910000009");
}
