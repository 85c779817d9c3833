// The folder upload against the fake file host: the folder's pictures and PDF files listed by
// name, numbers cut from the file names, every file signed and sent, and each row ending with
// its own outcome (done, the service's refusal, no number, unreadable, refused connection,
// time-out, cut connection, error reply) while the run goes on to the next file.

#include "Tavo/tms/services/BatchUploadFileDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/system/SysTime.h"
#include "platform/testing/TestSeams.h"
#include "src/crypto/MD5Builder.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Drives the folder upload dialog from a temporary folder to the fake service and checks both
// ends: the text each row finishes with and the requests the service recorded. A test writes its
// files with Put before Open, since the dialog lists the folder as it is created. Run starts the
// upload and Finish pumps events until the rows are final; the fault test calls Finish alone to
// step in between. Column reads the records, which hold UTF-8, while Finish returns the cell
// texts, which are GBK. The digest helper recomputes the signature the service expects.
std::string BatchTestMd5(const std::string& text)
{
    CMD5Builder digest;
    digest.Append(text);
    return digest.HexDigest();
}

class BatchUploadFileDlgTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        RegisterProgramResources();
        itemWindows.Install();
        ASSERT_TRUE(store.Open());
        // These values come back in the requests: the department as site_id, the user name as
        // username, and the password only as a digest inside the signature.
        session = std::make_unique<CSession>();
        session->userName = "demo";
        session->password = "demo123";
        session->departmentId = "12";
        theSession = session.get();
        fake.ServeFixtures();
        // The waybills the files below are named after, each with its receipt as the service
        // keeps it; a photo of any other number is refused.
        int id = 64001;
        // The seven receipts get the ids 64001 to 64007. SO9 is left out on purpose, since a later
        // test needs a number the service does not know.
        for (const char* number : {"SO1", "SO+2 &x=1", "SO3", "A1", "A2", "B1", "B2"}) {
            CAPPParamItem receipt;
            receipt.AddChild("id", std::to_string(id++));
            receipt.AddChild("number", number);
            receipt.AddChild("receipt_state", "waiting");
            ASSERT_TRUE(fake.RecordStore().Adopt(kReceiptRecords, receipt)) << number;
        }
    }
    // The window is destroyed before its object, and the events still queued are handled while the
    // session is in place. theSession is a plain pointer into session, so it is cleared before
    // that member is destroyed.
    void TearDown() override
    {
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        platform::test::ProcessEvents();
        theSession = nullptr;
    }

    // A file in the folder; the name is UTF-8, as on disk.
    void Put(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before Open lists the folder.
        std::ofstream(folder.File(name), std::ios::binary) << bytes;
    }
    std::string UploadUrl() const
    {
        return "http://127.0.0.1:" + std::to_string(fake.Port()) + "/api/uploadfile";
    }
    // Everything is set before Create, which lists the folder and builds the controls from these
    // fields. Without an order id the numbers are cut from the file names; with one, split mode is
    // 0 and the split field is not built. Assigning the new dialog frees the previous one, so a
    // test that opens twice destroys the first window beforehand.
    void Open(const std::string& url, const char* orderId = nullptr, const char* type = "rz_receipt")
    {
        dialog = std::make_unique<CBatchUploadFileDlg>(nullptr);
        dialog->SetDialogSize(1000, 700);
        dialog->m_folder = folder.Path().c_str();
        dialog->m_attachmentType = type;
        dialog->m_uploadUrl = url.c_str();
        dialog->m_contentType = "image";
        dialog->m_contentSubtype = "jpg";
        if (orderId != nullptr) {
            dialog->m_splitMode = 0;
            dialog->SetRecordId(orderId);
        }
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    }
    CMyListCtrl* Grid() { return ListGridOf(dialog->FindItem("upload_file_list")); }
    std::vector<std::string> Column(const char* name)
    {
        std::vector<std::string> values;
        CMyListCtrl* grid = Grid();
        for (int i = 0; grid != nullptr && i < grid->GetItemCount(); ++i)
            values.push_back(grid->GetItemData(grid->GetRowId(i))->GetValue(name).str());
        return values;
    }
    // Starts the run and waits until the last row has its final text.
    std::vector<std::string> Run()
    {
        dialog->OnCommandId(0, 1346);
        return Finish();
    }
    // Waits until the started run has given the last row its final text.
    std::vector<std::string> Finish()
    {
        const ULONGLONG start = GetTickCount64();
        // A row is still open while its info is empty, shows the uploading text or ends in a
        // percent sign, as in 33%. The uploading text is compared as UTF-8 because Column reads
        // the record. The dialog must also have stopped being busy, since the last row can have
        // its text before the run has wound up.
        const auto finished = [this] {
            for (const std::string& info : Column("info")) {
                if (info.empty() || info == reinterpret_cast<const char*>(u8"正在上传") || info.back() == '%')
                    return false;
            }
            return !dialog->IsBusy();
        };
        // After 60 seconds the loop gives up and the rows are returned as they stand, so a stuck
        // run fails in the caller's comparison instead of hanging.
        while (!finished() && GetTickCount64() - start < 60000)
            platform::test::ProcessEvents();
        std::vector<std::string> shown;
        CMyListCtrl* grid = Grid();
        for (int i = 0; i < grid->GetItemCount(); ++i)
            shown.push_back(grid->GetItemTextByName(grid->GetRowId(i), "info").str());
        return shown;
    }

    // Members are destroyed in reverse order: a dialog still held goes first, then the folder, the
    // service and the session, and the item windows last.
    ItemWindowsScope itemWindows;
    ProgramStoreScope store;
    std::unique_ptr<CSession> session;
    FakeService fake;
    TempDir folder;
    std::unique_ptr<CBatchUploadFileDlg> dialog;
};

} // namespace

TEST_F(BatchUploadFileDlgTest, PicturesAndPdfFilesAreListedByName)
{
    // Extensions match in either case and as a whole: e.PNG is listed, f.jpgx is not. The folder
    // named sub.jpg shows that directories are skipped whatever their name.
    for (const char* name : {"e.PNG", "b.txt", "d.pdf", "a.JPG", "c.jpeg", "f.jpgx"})
        Put(name, "x");
    std::filesystem::create_directory(folder.File("sub.jpg"));
    Open(UploadUrl());
    EXPECT_EQ(Column("file_name"), (std::vector<std::string>{"a.JPG", "c.jpeg", "d.pdf", "e.PNG"}));
    EXPECT_EQ(Column("path_name")[1], folder.File("c.jpeg"));
    EXPECT_NE(dialog->FindItem("split_char"), nullptr);
    EXPECT_FALSE(dialog->IsBusy());
}

TEST_F(BatchUploadFileDlgTest, NumbersAreCutAtTheLastSplitText)
{
    Open(UploadUrl());
    CControlItem* split = dialog->FindItem("split_char");
    ASSERT_NE(split, nullptr);
    // The extension goes first, then everything from the last split text on, then the outer
    // spaces: a_b_c.jpg becomes a_b_c and then a_b, and the SO9 file loses the space on both
    // sides. A name without the split text keeps its whole stem.
    const struct {
        const char* split;
        const char* file;
        const char* number;
    } cases[] = {{"_", "SO123_1.jpg", "SO123"}, {"_", "SO123.jpg", "SO123"}, {"_", "a_b_c.jpg", "a_b"},
                 {"", "SO.123.jpg", "SO.123"},  {"_", " _1.jpg", ""},        {"-", "nosplit", "nosplit"},
                 {"_", " SO9 _2.pdf", "SO9"}};
    for (const auto& c : cases) {
        split->SetValue(c.split);
        EXPECT_EQ(dialog->NumberOfFile(c.file), c.number) << c.split << " " << c.file;
    }
    // The split text is kept for the next time.
    split->SetValue("#");
    // The change notice is what stores the split text in the configuration, from which the second
    // dialog then reads it back.
    dialog->OnItemModified(0, split->id);
    EXPECT_EQ(GetConfigValue("split_char"), "#");
    dialog->DestroyWindow();
    Open(UploadUrl());
    EXPECT_EQ(dialog->FindItem("split_char")->GetValue(), "#");
}

TEST_F(BatchUploadFileDlgTest, EachFileEndsItsRowAndTheRunGoesOn)
{
    (void)SetConfigValue("split_char", "_");
    // SO3 has a receipt like the others, so its refusal comes from this rule and not from an
    // unknown number.
    fake.RefuseWaybill("SO3", reinterpret_cast<const char*>(u8"运单已签收"));
    Put("SO1_1.jpg", std::string(5000, 'j'));
    Put("SO+2 &x=1_a.png", "png bytes");
    Put("SO3_1.pdf", "pdf bytes");
    Put(" _1.jpg", "no number");
    Put(reinterpret_cast<const char*>(u8"\U0001F600_1.jpg"), "a name with no local form");
    Open(UploadUrl());
    ASSERT_EQ(Grid()->GetItemCount(), 5);
    // Read before the run, so that row i of the names pairs with row i of the texts Run returns.
    const std::vector<std::string> names = Column("file_name");

    const std::vector<std::string> shown = Run();
    std::map<std::string, std::string> byFile;
    for (size_t i = 0; i < names.size(); ++i)
        byFile[names[i]] = shown[i];
    EXPECT_EQ(byFile["SO1_1.jpg"], "完成");
    EXPECT_EQ(byFile["SO+2 &x=1_a.png"], "完成");
    EXPECT_EQ(byFile["SO3_1.pdf"], "运单已签收");
    EXPECT_EQ(byFile[" _1.jpg"], "缺少单号");
    // The row is found by counting its text, not by its file name, which has no GBK form. The
    // count also shows that no other file failed to open.
    int unreadable = 0;
    for (const std::string& text : shown)
        unreadable += text == "打开文件失败";
    EXPECT_EQ(unreadable, 1);
    EXPECT_EQ(Column("info")[0], reinterpret_cast<const char*>(u8"缺少单号")) << "records keep UTF-8";

    const auto uploads = fake.CallsTo("/api/uploadfile");
    // Five rows but three requests: the files without a number or a readable name send nothing,
    // while the refused SO3 does reach the service.
    ASSERT_EQ(uploads.size(), 3U);
    // Keyed by body, since each file was given different bytes. The type sent follows the file's
    // extension, not the jpg subtype set in Open.
    std::map<std::string, std::string> types;
    const auto requests = fake.Server().Requests();
    for (const HttpRecorded& request : requests)
        types[request.body] = request.Header("Content-Type");
    EXPECT_EQ(types[std::string(5000, 'j')], "image/jpg");
    EXPECT_EQ(types["png bytes"], "image/png");
    EXPECT_EQ(types["pdf bytes"], "image/pdf");
    std::vector<std::string> numbers;
    for (const FakeCall& call : uploads) {
        numbers.push_back(call.query.at("number"));
        EXPECT_EQ(call.query.at("site_id"), "12");
        EXPECT_EQ(call.query.at("type"), "rz_receipt");
        EXPECT_EQ(call.query.at("username"), "demo");
        // Signed over the raw values, as the host checks it.
        EXPECT_EQ(call.result, BatchTestMd5(call.query.at("number") + "12rz_receiptdemo" +
                                            call.query.at("key") + BatchTestMd5("demo123")));
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"SO+2 &x=1", "SO1", "SO3"}));
    // The searched text starts after the plus sign, so it leaves open how that sign is written. It
    // does require the space as %20, the ampersand as %26 and the equals sign as %3D; left plain,
    // the ampersand would end the number early.
    size_t encoded = 0;
    for (const HttpRecorded& request : requests)
        encoded += request.head.find("2%20%26x%3D1&site_id=12&type=rz_receipt&username=demo&key=") !=
                   std::string::npos;
    EXPECT_EQ(encoded, 1U) << "the values that would change the address are encoded";
    EXPECT_EQ(dialog->FindItemById(kCmdUploadPictures)->window->IsWindowEnabled(), TRUE)
        << "a finished run can be repeated";
}

TEST_F(BatchUploadFileDlgTest, APhotoNamedAfterNoWaybillShowsWhyTheServiceRefusedIt)
{
    (void)SetConfigValue("split_char", "_");
    Put("SO1_1.jpg", "held");
    Put("SO9_1.jpg", "no such waybill");
    Open(UploadUrl());
    const std::vector<std::string> names = Column("file_name");
    const std::vector<std::string> shown = Run();
    ASSERT_EQ(shown.size(), 2U);
    std::map<std::string, std::string> byFile;
    for (size_t i = 0; i < names.size(); ++i)
        byFile[names[i]] = shown[i];
    EXPECT_EQ(byFile["SO1_1.jpg"], "完成");
    EXPECT_EQ(byFile["SO9_1.jpg"], "运单号【SO9】不存在");
    // Both files were sent, so the refusal is the service's answer and not a check made by the
    // dialog.
    EXPECT_EQ(fake.CallsTo("/api/uploadfile").size(), 2U);
}

// The photos of a T order's receipt and of a transfer go up by the order's number: the service
// takes them for an order it keeps and says which number it does not know.
TEST_F(BatchUploadFileDlgTest, TOrderAndTransferPhotosOfNoSuchOrderShowWhyTheServiceRefusedThem)
{
    const struct {
        const char* type;
        const char* held;
        const char* unknown;
        const char* refusal; // GBK
    } cases[] = {
        {"t_receipt", "TO2612100101", "TO2699990001", "订单单号【TO2699990001】不存在"},
        {"transfer", "ZZ2612170001", "ZZ2699990001", "中转单号【ZZ2699990001】不存在"},
    };
    (void)SetConfigValue("split_char", "_");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Both passes share one folder; files left from the first would be listed again and break
        // the count of two rows.
        for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(file.path());
        const std::string held = std::string(c.held) + "_1.jpg";
        const std::string unknown = std::string(c.unknown) + "_1.jpg";
        Put(held, "held");
        Put(unknown, "no such order");
        Open(UploadUrl(), nullptr, c.type);
        const std::vector<std::string> names = Column("file_name");
        const std::vector<std::string> shown = Run();
        ASSERT_EQ(shown.size(), 2U);
        std::map<std::string, std::string> byFile;
        for (size_t i = 0; i < names.size(); ++i)
            byFile[names[i]] = shown[i];
        EXPECT_EQ(byFile[held], "完成");
        EXPECT_EQ(byFile[unknown], c.refusal);
        dialog->DestroyWindow();
        dialog.reset();
    }
}

struct BatchFaultCase {
    const char* name;
    FakeFault fault;
    const char* shown; // GBK; "%s" stands for the host and port of the upload address
};

class BatchUploadFaultTest : public BatchUploadFileDlgTest,
                             public ::testing::WithParamInterface<BatchFaultCase>
{
};

TEST_P(BatchUploadFaultTest, EndsTheRowAndTheNextFileGoesUp)
{
    const BatchFaultCase& c = GetParam();
    // Only the first request fails. The rows are sorted by name, so that is A1, and A2 must still
    // go through.
    fake.FailPath("/api/uploadfile", c.fault, 1);
    Put("A1_1.jpg", "first");
    Put("A2_1.jpg", "second");
    (void)SetConfigValue("split_char", "_");
    Open(UploadUrl());
    char shown[160];
    // A text without a placeholder simply ignores the extra argument, so one call serves all the
    // cases.
    std::snprintf(shown, sizeof shown, c.shown, ("127.0.0.1:" + std::to_string(fake.Port())).c_str());
    dialog->OnCommandId(0, 1346);
    if (c.fault == FakeFault::Silent) {
        // The host holds the first file's request unanswered; its deadline is then taken as
        // passed instead of waited out.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Server().StalledCount() >= 1; }, 20000));
        // Runs only once the service holds the request, so there is a transfer under way to
        // expire.
        dialog->ExpireTransfer();
    }
    EXPECT_EQ(Finish(), (std::vector<std::string>{shown, "完成"}));
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits. ErrorReply shows the service's own message, while the cut connection and the unreadable
// reply get a text from the dialog.
INSTANTIATE_TEST_SUITE_P(
    Faults, BatchUploadFaultTest,
    ::testing::Values(BatchFaultCase{"TimeOut", FakeFault::Silent, "请求超时"},
                      BatchFaultCase{"CutConnection", FakeFault::CutConnection, "上传失败：连接中断（%s）"},
                      BatchFaultCase{"ErrorReply", FakeFault::ServiceError, "internal error"},
                      BatchFaultCase{"NotJson", FakeFault::Malformed, "上传失败：服务器的回复无法识别"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchUploadFileDlgTest, ARefusedConnectionEndsEveryRowAndTheRun)
{
    Put("B1_1.jpg", "one");
    Put("B2_1.jpg", "two");
    (void)SetConfigValue("split_char", "_");
    // A port held bound but never listening: a connection to it is refused, and no test running
    // beside this one can take it meanwhile (a port freed by a stand-in that has gone can be).
    const int held = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(held, 0);
    // The port stays zero, so bind picks a free one and getsockname reads back which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(held, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // The expected text below takes the host and port from this address by skipping the seven
    // characters of its scheme and stopping at the next slash.
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api/uploadfile";
    Open(url);
    // Each row names why: nobody answers at that address.
    const std::string refused = "上传失败：服务器拒绝连接（" + url.substr(7, url.find('/', 7) - 7) + "）";
    // Both rows carry the refusal: the second file is tried even though the first could not
    // connect.
    EXPECT_EQ(Run(), (std::vector<std::string>{refused, refused}));
    EXPECT_FALSE(dialog->IsBusy());
    ::close(held);
}

TEST_F(BatchUploadFileDlgTest, OrderModeSendsEveryFileForTheOneOrder)
{
    // Neither name holds a usable number. With an order id set nothing is cut from them, and both
    // requests carry that id as orderid.
    Put("x.jpg", "1");
    Put("y_z.pdf", "2");
    Open(UploadUrl(), "61003");
    EXPECT_EQ(dialog->FindItem("split_char"), nullptr);
    EXPECT_EQ(Run(), (std::vector<std::string>{"完成", "完成"}));
    const auto uploads = fake.CallsTo("/api/uploadfile");
    ASSERT_EQ(uploads.size(), 2U);
    for (const FakeCall& call : uploads)
        EXPECT_EQ(call.query.at("orderid"), "61003");
}

TEST(BatchUploadProgressTest, PercentOfTheTotal)
{
    // A total of zero gives 0% instead of a division by zero, 1 of 3 is cut down to 33%, and 9 of
    // 3 stops at 100%. The last case needs 64-bit sizes, as both values exceed 32 bits.
    const struct {
        long long done, total;
        const char* text;
    } cases[] = {{0, 0, "0%"},   {50, 0, "0%"},  {1, 3, "33%"},
                 {3, 3, "100%"}, {9, 3, "100%"}, {5000000000LL, 10000000000LL, "50%"}};
    for (const auto& c : cases)
        EXPECT_EQ(CBatchUploadFileDlg::ProgressText(c.done, c.total), c.text) << c.done << "/" << c.total;
}
