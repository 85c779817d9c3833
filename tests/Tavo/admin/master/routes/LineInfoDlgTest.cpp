// 专线信息 against the stand-in: a new line without its mobile and contact is refused for 【手机:】
// alone and sends nothing; a complete one is inserted with the login's company; a stored line is
// read again by its id, then modified and saved to the update path under that id; a record id
// that is no positive number reads nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/routes/LineInfoDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

std::string LineTestU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// theSession is a plain global pointer to the session this fixture owns. It is set before a test
// opens a dialog, because a new line is saved with the login's company, 1001 here. TearDown clears
// it while the session still exists, so the global does not dangle between tests.
class LineInfoDlgTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        session = std::make_unique<CSession>();
        session->companyId = "1001";
        theSession = session.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    // A null id means a new line, while an empty string still goes through SetRecordId and counts
    // as a stored line with an unusable id. Either choice is made before Create, so the dialog
    // already knows its mode when it is built.
    std::unique_ptr<CLineInfoDlg> OpenLine(const char* id)
    {
        auto dialog = std::make_unique<CLineInfoDlg>(&host);
        dialog->SetDialogSize(600, 520);
        if (id == nullptr)
            dialog->m_editNew = 1;
        else
            dialog->SetRecordId(id);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    // Setting the value does not stand for typing by itself, so OnItemModified is called by hand
    // for the same item. The ASSERT leaves this helper alone: after an unknown field name the
    // calling test runs on, already marked as failed.
    static void Fill(CLineInfoDlg& dialog, const char* name, const std::string& utf8)
    {
        CControlItem* item = dialog.FindItemIn(CLineInfoDlg::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(CString(utf8.c_str()));
        dialog.OnItemModified(0, item->id);
    }
    // The warnings shown while the command runs (GBK).
    std::vector<std::string> WarningsOf(const std::function<void()>& command)
    {
        std::vector<std::string> shown;
        // The action is queued before the command runs, since a modal box would otherwise hold the
        // command up. A box that is no CWarningDlg is closed as well but leaves no entry in the
        // result.
        platform::test::PushModalAction([&shown](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                shown.push_back(warning->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        command();
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        return shown;
    }
    std::unique_ptr<CSession> session;
};

TEST_F(LineInfoDlgTest, ANewLineWithoutMobileAndContactIsRefusedForTheFirstOnly)
{
    auto dialog = OpenLine(nullptr);
    Fill(*dialog, "origin", LineTestU8(u8"杭州"));
    Fill(*dialog, "dest", LineTestU8(u8"武汉"));
    const std::vector<std::string> warnings = WarningsOf([&] { dialog->OnCommandId(0, 1901); });
    ASSERT_EQ(warnings.size(), 1u);
    // The search accepts other text around the message. With exactly one warning asserted above, a
    // second one for the contact, which is empty too, would fail the test.
    EXPECT_NE(warnings[0].find("【手机:】的内容不能为空，请输入正确内容后再保存!"), std::string::npos);
    EXPECT_TRUE(fake.CallsTo("/api/insertLine").empty());
    dialog->DestroyWindow();
}

TEST_F(LineInfoDlgTest, ACompleteNewLineIsInsertedForTheCompany)
{
    // Counted before the save, so the check at the end does not depend on how many lines the store
    // starts with.
    const size_t held = LineCount(fake.RecordStore());
    auto dialog = OpenLine(nullptr);
    Fill(*dialog, "origin", LineTestU8(u8"杭州"));
    Fill(*dialog, "dest", LineTestU8(u8"武汉"));
    Fill(*dialog, "distance", "760");
    Fill(*dialog, "mobile", "13800571234");
    Fill(*dialog, "contact", LineTestU8(u8"吴刚"));
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertLine"));
    const SentItems sent = ItemsSentTo("/api/insertLine");
    ASSERT_EQ(sent.size(), 1u);
    // Every entry has to be a std::string, as the element type of the braced list is deduced; a
    // bare literal among them would not compile.
    for (const std::string& field : {std::string("company_id=1001"), "origin=" + LineTestU8(u8"杭州"),
                                     "dest=" + LineTestU8(u8"武汉"), std::string("mobile=13800571234")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_EQ(LineCount(fake.RecordStore()), held + 1);
    dialog->DestroyWindow();
}

TEST_F(LineInfoDlgTest, AStoredLineIsReadAgainAndAnIdThatIsNoNumberReadsNothing)
{
    const struct {
        const char* id;
        size_t queries;
    } cases[] = {{"4101", 1}, {"abc", 0}, {"0", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const size_t before = fake.CallsTo("/api/queryLine").size();
        auto dialog = OpenLine(c.id);
        // The result is left to the next check. Where a query is expected the wait ends as soon as
        // it arrives; where none is, the full 200 ms pass to give a wrong one time to show up.
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryLine").size() > before; },
                                  c.queries ? 5000 : 200);
        EXPECT_EQ(fake.CallsTo("/api/queryLine").size() - before, c.queries);
        if (c.queries > 0) {
            EXPECT_NE(fake.CallsTo("/api/queryLine").back().json.find(R"("id":"4101")"), std::string::npos);
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return dialog->GetItemValue(CLineInfoDlg::kTable, "contact").str() ==
                           LineTestU8(u8"周建国");
                },
                5000));
        }
        dialog->DestroyWindow();
    }
}

TEST_F(LineInfoDlgTest, AStoredLineIsModifiedAndSavedByItsIdToTheUpdatePath)
{
    auto dialog = OpenLine("4101");
    // Editing starts after the stored contact has arrived, so the answer cannot overwrite what the
    // test fills in.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return dialog->GetItemValue(CLineInfoDlg::kTable, "contact").str() == LineTestU8(u8"周建国"); },
        5000));
    // Command 1938 switches the stored line to editing and has to precede the changes; 1901 then
    // saves them.
    dialog->OnCommandId(0, 1938);
    Fill(*dialog, "distance", "1760");
    Fill(*dialog, "contact", LineTestU8(u8"周建民"));
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateLine"));
    EXPECT_TRUE(fake.CallsTo("/api/insertLine").empty());
    const SentItems sent = ItemsSentTo("/api/updateLine");
    ASSERT_EQ(sent.size(), 1u);
    // The origin was not touched in this test, so its presence shows that the update carries
    // loaded values along with the changed ones.
    for (const std::string& field : {std::string("id=4101"), std::string("distance=1760"),
                                     "contact=" + LineTestU8(u8"周建民"), "origin=" + LineTestU8(u8"杭州")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_EQ(LineField(fake.RecordStore(), "4101", "distance"), "1760");
    EXPECT_EQ(LineField(fake.RecordStore(), "4101", "contact"), LineTestU8(u8"周建民"));
    EXPECT_EQ(LineCount(fake.RecordStore()), 6u); // the five listed lines and 4101, none added
    dialog->DestroyWindow();
}

} // namespace
