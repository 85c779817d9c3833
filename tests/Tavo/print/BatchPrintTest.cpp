// The batch print window: documents queued from a list page are loaded by their editors one at
// a time, printed or written as files, counted on the service, and the run stays bounded when a
// document never arrives, a row is deleted in flight or the window is closed.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/print/BatchPrintFixture.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "platform/gdi/Jpeg.h"
#include "tests/support/StandInAnswer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{

// The first bytes of a file; empty when it cannot be read.
std::string BatchFileHead(const std::string& path, size_t bytes)
{
    std::ifstream file(path, std::ios::binary);
    std::string head(bytes, '\0');
    // A read that stops short sets the stream's fail bit, so a three-byte file asked for five
    // bytes gives an empty string. A cut-off file therefore can't match a signature by accident.
    if (!file.read(head.data(), static_cast<std::streamsize>(bytes)))
        return {};
    return head;
}

// True once the file opens for reading. An empty or half-written file passes too, so tests that
// care about the content check the first bytes with BatchFileHead.
bool BatchFileExists(const std::string& path)
{
    return std::ifstream(path).good();
}

// Counts the window's own step messages among those the recorder saw. The recorder has to be
// attached before TakePrintJob, or the first steps of a run could be missed.
int BatchStepMessages(const platform::test::MessageRecorder& recorder)
{
    return recorder.Count(CRZBatchPrintDlg::kPrintStepMessage);
}

} // namespace

TEST_F(BatchPrintTest, PrintsFiveHundredWaybillsToPdfFilesWithOneEditorAtATime)
{
    // The PDF pages at screen resolution keep five hundred files quick to write.
    platform::test::RecordPrintJobs(true, 96);
    CRZBatchPrintDlg& window = Open();
    platform::test::MessageRecorder recorder(window.GetSafeHwnd());
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, Waybills(810001, 500));
    ASSERT_EQ(window.GetQueueLength(), 500);

    // The argument bounds the run, so a stuck queue ends in a failed expectation rather than a
    // hang. The ticks used go into the failure message.
    const int ticks = RunQueue(2500);
    EXPECT_EQ(window.GetQueueLength(), 0) << ticks;
    // 500 opened means no document needed a second try. A peak of one proves that the editors
    // never overlapped, and none alive at the end proves that the last one was released too.
    EXPECT_EQ(CSampleWaybillEditor::opened, 500);
    EXPECT_EQ(CSampleWaybillEditor::mostAlive, 1);
    EXPECT_EQ(CSampleWaybillEditor::alive, 0);
    // Two steps a document (open, print) and a wait now and then; never a spin.
    EXPECT_LE(BatchStepMessages(recorder), 3 * 500 + 5);
    // The file name is HZ2612 plus the id, so 810001 gives HZ2612810001.pdf. The loop stops at the
    // first bad file and names its id.
    for (long id = 810001; id <= 810500; ++id)
        ASSERT_EQ(BatchFileHead(out + "/HZ2612" + std::to_string(id) + ".pdf", 5), "%PDF-") << id;
    // One job of one page a waybill, on the PDF printer, with the waybill's own number on it.
    const auto jobs = platform::test::RecordedPrintJobs();
    // The jobs are already copied into a local, so recording is switched off before the assertions
    // below. One that returns early then can't leave it on for the next test.
    platform::test::RecordPrintJobs(false);
    ASSERT_EQ(jobs.size(), 500u);
    for (const auto& job : jobs) {
        EXPECT_EQ(job.printer, kPdfPrinterName);
        ASSERT_EQ(job.pages.size(), 1u);
        // Takes the twelve characters after the last slash: ".../HZ2612810001.pdf" gives
        // HZ2612810001. Number and file name are thus compared within one job, with no reliance on
        // the order of the jobs.
        const std::string number = job.output.substr(job.output.rfind('/') + 1, 12);
        bool shown = false;
        for (const auto& text : job.pages[0].texts)
            shown = shown || text.text == number;
        // The number must equal a whole text on the page; a longer text that merely contains it
        // doesn't count.
        EXPECT_TRUE(shown) << job.output;
    }
    // An empty queue doesn't prove that the service has received the last count, so the test waits
    // for all 500 before it reads them.
    WaitForCounts(500);
    // 500 entries with a value of one each rule out both a missing waybill and one counted twice,
    // which a plain total of 500 would not.
    const auto counts = fake.PrintCounts();
    EXPECT_EQ(counts.size(), 500u);
    for (const auto& [key, count] : counts)
        EXPECT_EQ(count, 1) << key;
    // The first and last ids tie the counts to the batch that was queued: 810001 + 499 = 810500.
    EXPECT_EQ(CountFor("/api/setRZSOrderPrintCount|810001"), 1);
    EXPECT_EQ(CountFor("/api/setRZSOrderPrintCount|810500"), 1);
}

// A waybill entered, and a listed one changed, print what the service holds of them: their own
// consignor, consignee and stations, not a sample's.
TEST_F(BatchPrintTest, AWaybillEnteredOrChangedPrintsItsOwnFields)
{
    // A u8 literal is an array of char8_t, which doesn't convert to std::string. The cast copies
    // its UTF-8 bytes unchanged, up to the terminating zero.
    const auto u8 = [](const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); };
    // The record goes in with id 0, and the id and number to print are read back from the answer.
    // The test can't know them beforehand.
    const auto entered = ParsedAnswer(StandInAnswer(
        fake, "/api/insertRZSOrder",
        u8(u8R"({"items":[{"id":"0","department_id":"12","consignor_name":"湖州织里童装城三号馆",)"
           u8R"("consignee_name":"成都荷花池批发市场五区","origin_station":"湖州","dest_station":"成都",)"
           u8R"("piece":"12","total_fee":"860"}]})")));
    const CAPPParamItem* stored = entered->FindChild("items");
    // Stops here with the whole answer in the message if no item came back; front() on an empty
    // list below would be undefined.
    ASSERT_TRUE(stored != nullptr && !stored->children.empty()) << entered->ToJson();
    const std::string enteredId = stored->children.front()->GetChildValue("id");
    const std::string enteredNumber = stored->children.front()->GetChildValue("number");
    // Only the id and the new consignee name are sent, so the second printed page can show that
    // name only if the document is loaded after the change.
    const auto changed = ParsedAnswer(
        StandInAnswer(fake, "/api/updateRZSOrder",
                      u8(u8R"({"items":[{"id":"60002","consignee_name":"温州鹿城五马街百货"}]})")));
    ASSERT_EQ(changed->GetChildValue("code"), "0") << changed->ToJson();

    platform::test::RecordPrintJobs(true, 96);
    CRZBatchPrintDlg& window = Open();
    std::vector<std::unique_ptr<CRZTable>> documents = Waybills(std::atol(enteredId.c_str()), 1);
    // Waybills() builds a number from the id, but this waybill got its own from the service, so
    // the queued row is given that one.
    documents.front()->SetValue("number", enteredNumber.c_str());
    // The pointer is moved out of a temporary vector that dies at the end of this statement. The
    // document itself now belongs to the list.
    documents.push_back(std::move(Waybills(60002, 1).front()));
    documents.back()->SetValue("number", "HZ2612130002");
    // Ownership of the documents passes to the window here; the local list must not be used
    // afterwards.
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, std::move(documents));
    RunQueue(20);
    EXPECT_EQ(window.GetQueueLength(), 0);
    const auto jobs = platform::test::RecordedPrintJobs();
    platform::test::RecordPrintJobs(false);
    // The checks below index the jobs by position: the entered waybill was queued first, the
    // changed one second.
    ASSERT_EQ(jobs.size(), 2u);
    // Flattens all pages of a job into one list. Recorded texts are GBK while the expected ones
    // are UTF-8, so each is converted before comparing; numbers in plain ASCII would match either
    // way.
    const auto printed = [](const platform::test::PrintedJob& job) {
        std::vector<std::string> texts;
        for (const auto& page : job.pages)
            for (const auto& text : page.texts)
                texts.push_back(platform::GbkToUtf8String(text.text));
        return texts;
    };
    const std::vector<std::string> first = printed(jobs[0]);
    for (const std::string& field : {enteredNumber, u8(u8"湖州织里童装城三号馆"),
                                     u8(u8"成都荷花池批发市场五区"), u8(u8"湖州"), u8(u8"成都")})
        EXPECT_NE(std::find(first.begin(), first.end(), field), first.end()) << field;
    const std::vector<std::string> second = printed(jobs[1]);
    EXPECT_NE(std::find(second.begin(), second.end(), u8(u8"温州鹿城五马街百货")), second.end());
    EXPECT_NE(std::find(second.begin(), second.end(), "HZ2612130002"), second.end());
}

TEST_F(BatchPrintTest, WritesFiveHundredWaybillsAsJpegFilesWithoutCountingThem)
{
    CRZBatchPrintDlg& window = Open();
    platform::test::MessageRecorder recorder(window.GetSafeHwnd());
    window.TakePrintJob(CBatchPrintJobTarget::kJpegFiles, Waybills(810501, 500));

    RunQueue(2500);
    EXPECT_EQ(window.GetQueueLength(), 0);
    EXPECT_EQ(CSampleWaybillEditor::opened, 500);
    EXPECT_EQ(CSampleWaybillEditor::mostAlive, 1);
    // Opening and writing take two steps a document, 1000 in all. The limit of 1505 leaves room
    // for about one wait each, and a window that kept posting steps to itself would pass it
    // quickly.
    EXPECT_LE(BatchStepMessages(recorder), 3 * 500 + 5);
    for (long id = 810501; id <= 811000; ++id) {
        // 810999 carries a number with path characters: see the file-name test.
        if (id == 810999)
            continue;
        // A JPEG file starts with these three bytes, so a file that was merely created, or holds
        // another format, fails here.
        ASSERT_EQ(BatchFileHead(out + "/HZ2612" + std::to_string(id) + ".jpg", 3), "\xFF\xD8\xFF") << id;
    }
    // A picture of the template's page (210 x 140 mm at 96 dpi) with the waybill drawn on it.
    std::ifstream file(out + "/HZ2612810501.jpg", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<BYTE> rgb;
    int width = 0;
    int height = 0;
    // Fatal on failure, because the pixel loop below indexes the buffer with the width and height
    // that the decoder reports.
    ASSERT_TRUE(platform::DecodeJpeg(bytes.data(), bytes.size(), rgb, width, height));
    // Sizes are in tenths of a millimetre, with 254 to the inch, and the division truncates:
    // 201600 / 254 gives 793 pixels across and 134400 / 254 gives 529 down.
    EXPECT_EQ(width, 2100 * 96 / 254);
    EXPECT_EQ(height, 1400 * 96 / 254);
    // The number's value box (35..100 mm across, 10..18 mm down) holds dark text.
    int dark = 0;
    // In pixels the box covers rows 37 to 67 and columns 132 to 376. Each pixel takes three bytes,
    // and its first one below 128 counts as dark.
    for (int y = 100 * 96 / 254; y < 180 * 96 / 254; ++y)
        for (int x = 350 * 96 / 254; x < 1000 * 96 / 254; ++x)
            dark += rgb[(static_cast<size_t>(y) * width + x) * 3] < 128 ? 1 : 0;
    // A blank box would give no dark pixels. The margin of 20 keeps a few specks from passing as
    // text.
    EXPECT_GT(dark, 20);
    // Outstanding work has to finish first. Checked at once, an empty count list would also pass
    // while a wrong count was still on its way.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.PrintCounts().empty());
    EXPECT_TRUE(fake.CallsTo("/api/setRZSOrderPrintCount").empty());
}

TEST_F(BatchPrintTest, ADocumentThatNeverLoadsFailsAfterThreeTriesAndTheQueueGoesOn)
{
    CRZBatchPrintDlg& window = Open();
    // The service has no waybill 819001: its editor never gets its document.
    auto documents = Waybills(819001, 1);
    // The good document is queued behind the bad one, so it prints only if the queue moves on
    // after the failure.
    auto second = Waybills(810002, 1);
    documents.push_back(std::move(second.front()));
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, std::move(documents));

    const int ticks = RunQueue(200);
    // Three tries of 20 s each, then the next document.
    EXPECT_GE(ticks, 60);
    // Three tries of 20 s take 60 ticks at one a second. The other 30 leave room for the pauses
    // and for the second document.
    EXPECT_LE(ticks, 90);
    // Each entry reads id, state and reason, with 4 for a failed row. The printed document isn't
    // listed, as finished rows leave the grid.
    EXPECT_EQ(Rows(), std::vector<std::string>({"819001:4:单据读取超时"}));
    // Three editors for the tries of 819001 and one for 810002.
    EXPECT_EQ(CSampleWaybillEditor::opened, 4);
    EXPECT_EQ(CSampleWaybillEditor::alive, 0);
    EXPECT_EQ(window.GetEditor(), nullptr);
    EXPECT_TRUE(BatchFileExists(out + "/HZ2612810002.pdf"));
    WaitForCounts(1);
    EXPECT_EQ(CountFor("/api/setRZSOrderPrintCount|819001"), 0);
    EXPECT_EQ(CountFor("/api/setRZSOrderPrintCount|810002"), 1);
    // A failed row stays, and the window looks at its queue again without opening anything.
    for (int i = 0; i < 30; ++i)
        Tick();
    // Thirty ticks are longer than one 20 s try, so a failed row that was picked up again would
    // have raised the number of opened editors by now.
    EXPECT_EQ(CSampleWaybillEditor::opened, 4);
}

TEST_F(BatchPrintTest, ARowDeletedInFlightDropsItsEditorAndTheNextDocumentPrints)
{
    CRZBatchPrintDlg& window = Open();
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, Waybills(810011, 3));
    // Ticks until the first document is in an editor, ten times at most. The assertion after the
    // loop tells an early exit from a run-out.
    for (int i = 0; i < 10 && window.GetEditor() == nullptr; ++i)
        Tick();
    ASSERT_NE(window.GetEditor(), nullptr);
    CMyListCtrl* grid = window.GetMainListControl();
    ASSERT_NE(grid, nullptr);
    const int first = grid->GetRowId(0);
    // State 2 marks the row whose document is in the editor. This makes sure that the row deleted
    // below is the one in flight and not one still waiting.
    ASSERT_EQ(grid->GetItemData(first)->GetValue("ps"), "2");
    // The delete command works on ticked rows, and SetCheck takes the row's id, not its position
    // in the grid.
    grid->SetCheck(first, 0, 1);
    // SendMessage returns only when the command has been handled, so the queue length can be
    // checked right away, with no tick between.
    window.SendMessage(WM_COMMAND, kCmdDelete, 0);
    EXPECT_EQ(window.GetQueueLength(), 2);

    RunQueue(40);
    EXPECT_EQ(window.GetQueueLength(), 0);
    EXPECT_FALSE(BatchFileExists(out + "/HZ2612810011.pdf"));
    EXPECT_TRUE(BatchFileExists(out + "/HZ2612810012.pdf"));
    EXPECT_TRUE(BatchFileExists(out + "/HZ2612810013.pdf"));
    // The dropped attempt had already opened its editor, so three were opened although only two
    // files were written.
    EXPECT_EQ(CSampleWaybillEditor::opened, 3);
    EXPECT_EQ(CSampleWaybillEditor::mostAlive, 1);
    EXPECT_EQ(CSampleWaybillEditor::alive, 0);
    WaitForCounts(2);
    EXPECT_EQ(CountFor("/api/setRZSOrderPrintCount|810011"), 0);
    EXPECT_EQ(fake.PrintCounts().size(), 2u);
}

TEST_F(BatchPrintTest, ClosingTheWindowMidRunDropsTheAttemptAndTheQueue)
{
    CRZBatchPrintDlg& window = Open();
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, Waybills(810031, 5));
    // Waits until the second file is written and an editor is open, so the close comes in mid-run
    // with documents still waiting behind it.
    for (int i = 0; i < 30 && !(BatchFileExists(out + "/HZ2612810032.pdf") && window.GetEditor() != nullptr);
         ++i)
        Tick();
    ASSERT_NE(window.GetEditor(), nullptr);
    // How many editors were opened by now depends on timing, so the later checks compare with this
    // figure instead of a fixed number.
    const int openedBefore = CSampleWaybillEditor::opened;

    window.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(window.GetEditor(), nullptr);
    EXPECT_EQ(CSampleWaybillEditor::alive, 0);
    EXPECT_EQ(window.GetQueueLength(), 0);
    // The window is hidden, not destroyed: the same object answers here and takes another job
    // further down.
    EXPECT_FALSE(window.IsWindowVisible());
    for (int i = 0; i < 60; ++i)
        Tick();
    // Sixty ticks would be ample for the remaining documents, so an unchanged figure shows that no
    // step left over from the old run opened anything.
    EXPECT_EQ(CSampleWaybillEditor::opened, openedBefore);
    EXPECT_FALSE(BatchFileExists(out + "/HZ2612810033.pdf"));

    // The list page keeps the window: its next batch shows it again and prints only the new job.
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, Waybills(810041, 1));
    window.ShowWindow(SW_RESTORE);
    RunQueue(20);
    EXPECT_TRUE(BatchFileExists(out + "/HZ2612810041.pdf"));
    EXPECT_FALSE(BatchFileExists(out + "/HZ2612810034.pdf"));
    // Exactly one more editor, for 810041. Had the old queue come back with the window, its
    // documents would have opened some too.
    EXPECT_EQ(CSampleWaybillEditor::opened, openedBefore + 1);
}

TEST_F(BatchPrintTest, DocumentsThatCannotBePrintedFailTheirRowsAndTheRestPrintsInOrder)
{
    CRZBatchPrintDlg& window = Open();
    std::vector<std::unique_ptr<CRZTable>> documents;
    for (const char* batch : {"t_order", "wms_in_order", "s_order_temp"}) {
        // The size of the list serves as the offset, so the three kinds get the ids 810051, 810052
        // and 810053 in this order.
        auto one = Waybills(810051 + static_cast<long>(documents.size()), 1, batch);
        documents.push_back(std::move(one.front()));
    }
    // A row without an id is never queued.
    auto blank = Waybills(810060, 1);
    blank.front()->SetValue("id", "");
    documents.push_back(std::move(blank.front()));
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, std::move(documents));
    // Four documents were handed over, but the one with the blank id gets no row.
    EXPECT_EQ(window.GetQueueLength(), 3);

    RunQueue(20);
    // No editor exists for the warehouse orders in this build of the program.
    EXPECT_EQ(Rows(), std::vector<std::string>({"810051:4:单据类型有误", "810052:4:无法打开单据"}));
    // Neither failing row got as far as an editor; the single one belongs to 810053, which prints
    // after both failures.
    EXPECT_EQ(CSampleWaybillEditor::opened, 1);
    EXPECT_TRUE(BatchFileExists(out + "/HZ2612810053.pdf"));
}

TEST_F(BatchPrintTest, AJpegWithoutAStoredTemplateFailsWithoutOpeningAnEditor)
{
    CRZBatchPrintDlg& window = Open();
    // The last argument leaves the waybill without a template of its own, which a picture can't be
    // drawn without.
    window.TakePrintJob(CBatchPrintJobTarget::kJpegFiles, Waybills(810061, 1, "s_order_temp", 0));
    RunQueue(10);
    EXPECT_EQ(Rows(), std::vector<std::string>({"810061:4:还未制作打印模版，请先制作打印模版后再打印！"}));
    // No editor was opened, so the template is checked before the document is loaded and the row
    // fails without any tries.
    EXPECT_EQ(CSampleWaybillEditor::opened, 0);
}

// Each waybill kind printed (mode 0), and whether the service counts it.
struct BatchCountCase {
    // Doubles as the test's name in the suite below, so it must be unique and hold only letters,
    // digits and underscores.
    const char* printType;
    bool counted;
};

class BatchPrintCountTest : public BatchPrintTest, public ::testing::WithParamInterface<BatchCountCase>
{
};

constexpr BatchCountCase kBatchCountCases[] = {
    {"s_order_temp", true},
    {"s_order_label", false},
    {"s_order_envelope", false},
    {"s_order_receipt", false},
};

TEST_P(BatchPrintCountTest, OnlyTheWaybillItselfIsCounted)
{
    platform::test::RecordPrintJobs(true, 96);
    CRZBatchPrintDlg& window = Open();
    window.TakePrintJob(CBatchPrintJobTarget::kPrint, Waybills(810071, 2, GetParam().printType));
    RunQueue(20);
    EXPECT_EQ(window.GetQueueLength(), 0);
    const auto jobs = platform::test::RecordedPrintJobs();
    platform::test::RecordPrintJobs(false);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].printer, kPdfPrinterName);
    // The job was closed properly, not just started.
    EXPECT_TRUE(jobs[0].ended);
    if (GetParam().counted) {
        WaitForCounts(2);
        EXPECT_EQ(CountFor("/api/setRZSOrderPrintCount|810071"), 1);
        EXPECT_EQ(CountFor("/api/setRZSOrderPrintCount|810072"), 1);
        // The waybill count names the waybill only.
        const auto calls = fake.CallsTo("/api/setRZSOrderPrintCount");
        // The first call is taken to be for 810071, the first document queued. The list must not
        // be empty before front() is used.
        ASSERT_FALSE(calls.empty());
        EXPECT_NE(calls.front().json.find("\"id\":\"810071\""), std::string::npos);
        EXPECT_EQ(calls.front().json.find("print_type"), std::string::npos);
    } else {
        // Waits for outstanding work, so that a count sent by mistake would have arrived before
        // the list is found empty.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.PrintCounts().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BatchPrintCountTest, ::testing::ValuesIn(kBatchCountCases),
                         [](const auto& info) { return std::string(info.param.printType); });

// A number with path characters becomes one file name inside the folder, in either file mode.
struct BatchFileNameCase {
    // Names the test case only; it plays no part in the file name.
    const char* name;
    int mode;
    const char* file;
};

class BatchPrintFileNameTest : public BatchPrintTest, public ::testing::WithParamInterface<BatchFileNameCase>
{
};

// Separators in the number become underscores, and the mode picks the extension. The rest of the
// name is the same in both modes.
constexpr BatchFileNameCase kBatchFileNameCases[] = {
    {"Pdf", CBatchPrintJobTarget::kPdfFiles, "HZ_2612_810999.pdf"},
    {"Jpeg", CBatchPrintJobTarget::kJpegFiles, "HZ_2612_810999.jpg"},
};

TEST_P(BatchPrintFileNameTest, ANumberWithPathCharactersIsWrittenAsOneNameInTheFolder)
{
    CRZBatchPrintDlg& window = Open();
    window.TakePrintJob(GetParam().mode, Waybills(810999, 1));
    RunQueue(10);
    EXPECT_EQ(window.GetQueueLength(), 0);
    EXPECT_TRUE(BatchFileExists(out + "/" + GetParam().file));
    EXPECT_FALSE(BatchFileExists(store.Folder() + "2612:810999.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Modes, BatchPrintFileNameTest, ::testing::ValuesIn(kBatchFileNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchPrintTest, RowsShowTheirStateInTheirColours)
{
    CRZBatchPrintDlg& window = Open();
    std::vector<std::unique_ptr<CRZTable>> documents = Waybills(810081, 3);
    // This kind fails before an editor is opened. When the first editor appears, row 0 has
    // therefore failed, row 1 is being printed and row 2 is waiting: all three states at once.
    documents.front()->SetValue("print_type", "t_order");
    window.TakePrintJob(CBatchPrintJobTarget::kPdfFiles, std::move(documents));
    for (int i = 0; i < 10 && window.GetEditor() == nullptr; ++i)
        Tick();
    CMyListCtrl* grid = window.GetMainListControl();
    ASSERT_NE(grid, nullptr);
    // The state column is looked up by its name, so moving columns doesn't break the test. If it
    // isn't found, -1 stops the test before it is used as an index.
    int stateColumn = -1;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (grid->GetColumnName(index) == "ps")
            stateColumn = index;
    ASSERT_GE(stateColumn, 0);
    struct Expected {
        // Position in the grid from the top; GetRowId turns it into the id that FindRow needs.
        int position;
        COLORREF text;
        COLORREF background;
        // Kept apart because the state cell has its own colour while a row waits or prints. Only a
        // failed row has one background throughout.
        COLORREF stateCell;
    };
    // Failed, being printed, waiting.
    const Expected expected[] = {
        {0, RGB(128, 128, 128), RGB(250, 250, 250), RGB(250, 250, 250)},
        {1, RGB(10, 10, 10), RGB(152, 245, 152), RGB(251, 160, 195)},
        {2, RGB(10, 10, 10), RGB(255, 204, 204), RGB(251, 160, 195)},
    };
    for (const Expected& row : expected) {
        RowInfo* info = grid->FindRow(grid->GetRowId(row.position));
        ASSERT_NE(info, nullptr);
        // The number column, and the state column.
        EXPECT_EQ(info->Cell(1)->m_bkColor, row.background) << row.position;
        EXPECT_EQ(info->Cell(1)->m_textColor, row.text) << row.position;
        EXPECT_EQ(info->Cell(stateColumn)->m_bkColor, row.stateCell) << row.position;
    }
    const platform::test::Snapshot shot = platform::test::RenderWindow(window.GetSafeHwnd());
    EXPECT_TRUE(shot.SavePng((store.Folder() + "batch_print.png").c_str()));
    // The picture is copied elsewhere only when the variable is set, for looking at by eye; the
    // test doesn't compare it with anything.
    if (const char* keep = std::getenv("TAVO_KEEP_PNG")) {
        EXPECT_TRUE(shot.SavePng((std::string(keep) + "/batch_print.png").c_str()));
    }
}
