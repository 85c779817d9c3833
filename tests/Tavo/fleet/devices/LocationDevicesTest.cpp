// The location-device register against the stand-in: its buttons by the current row alone, the
// delete question with the device number as text only, 删除 through the save channel for the
// current disabled device and never with ticked rows, and the editor keeping a stored number.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/devices/RZLocationDeviceDlg.h"
#include "Tavo/fleet/devices/RZLocationDeviceMgSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the location-device list page and its editor over the fake service and checks both the
// button states and the JSON sent. The fixture loads the table definitions when they are absent,
// installs a session for department 12 and grants four device rights before a page is created. The
// tests then pick rows by device number, call the page's handlers directly and pump messages until
// the list or the recorded calls change. The global theSession is a raw pointer to the fixture's
// own login, so TearDown clears it before that object is destroyed.
class LocationDevicesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // One known table stands for the whole registry: if it is found, the definitions another
        // suite loaded are reused. Otherwise the registry is emptied first, so that loading does
        // not add to a partial set.
        if (theTableContainer.FindUITable("ui_table_rz_location_device") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        theSession = login.get();
        for (const char* right : {"location_device_new", "location_device_delete", "location_device_disable",
                                  "location_device_enable"})
            tms.Grant(right);
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    std::unique_ptr<CRZLocationDeviceMgSubDlg> OpenDevices()
    {
        auto page = std::make_unique<CRZLocationDeviceMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Rows arrive only while messages are pumped, so the page is handed over once the three
        // sample devices are in the list, or after ten seconds with a failed expectation.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; },
                                              10000));
        return page;
    }
    // Returns a row id, not a list position, and 0 when no row has that number. SetCheck takes
    // this id as it is, while SetCurSel needs it turned into a position by GetRowIndex.
    static int RowOfDevice(CMyDialog& page, const char* device)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("device_id") == device)
                return rowId;
        }
        return 0;
    }
    // A null device clears the current row through position -1. Pending events run before
    // UpdateButtons, so the button states are worked out after the selection change has been
    // handled.
    static void MakeCurrentDevice(CRZLocationDeviceMgSubDlg& page, const char* device)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(device != nullptr ? grid->GetRowIndex(RowOfDevice(page, device)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // False covers a missing button and one without a window as well as a disabled one, so only a
    // true result proves that the button exists.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    std::unique_ptr<CSession> login;
};

TEST_F(LocationDevicesTest, StateButtonsFollowTheCurrentRowWhateverIsTicked)
{
    auto page = OpenDevices();
    struct Case {
        const char* current;
        const char* ticked;
        bool remove, disable, enable;
    };
    // GPS860311 is the enabled device and GPS860298 the disabled one. In the third case the
    // disabled one is current and the enabled one ticked, and the expected states equal those of
    // the second case, where nothing is ticked. The last case has a tick but no current row, so
    // all three state buttons are off.
    const Case cases[] = {
        {"GPS860311", nullptr, false, true, false},    {"GPS860298", nullptr, true, false, true},
        {"GPS860298", "GPS860311", true, false, true}, {"GPS860311", "GPS860298", false, true, false},
        {nullptr, "GPS860298", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current ? c.current : "none") + " ticked " +
                     (c.ticked ? c.ticked : "none"));
        CMyListCtrl* grid = page->GetMainListControl();
        // The cases share one page, so ticks left by the case before must go first.
        grid->UncheckAll();
        if (c.ticked != nullptr)
            grid->SetCheck(RowOfDevice(*page, c.ticked), 0, 1);
        MakeCurrentDevice(*page, c.current);
        EXPECT_EQ(Enabled(*page, 1903), c.remove);
        EXPECT_EQ(Enabled(*page, 1670), c.disable);
        EXPECT_EQ(Enabled(*page, 1671), c.enable);
        // 1900 does not depend on a row: it stays enabled even in the case without a current one.
        EXPECT_TRUE(Enabled(*page, 1900));
    }
}

TEST_F(LocationDevicesTest, DeleteQuestionCarriesTheDeviceNumberAsTextOnly)
{
    struct Case {
        const char8_t* device;
        const char* question;
    };
    const Case cases[] = {
        {u8"GPS860298", "    您真的要删除设备号为【GPS860298】的设备吗?  删除后将不能恢复!"},
        {u8"", "    您真的要删除该设备吗? 删除后将不能恢复!"},
        // A number that looks like a format stays as it came.
        {u8"%s%n%d", "    您真的要删除设备号为【%s%n%d】的设备吗?  删除后将不能恢复!"},
        {u8"北斗-07", "    您真的要删除设备号为【北斗-07】的设备吗?  删除后将不能恢复!"},
    };
    for (const Case& c : cases) {
        // The number goes in as UTF-8, while the expected question is a plain literal, the kind
        // the last test converts with GbkToUtf8String. The 北斗-07 case therefore also covers the
        // change of encoding.
        const CString question =
            CRZLocationDeviceMgSubDlg::DeleteQuestion(reinterpret_cast<const char*>(c.device));
        EXPECT_EQ(question.str(), c.question);
    }
}

TEST_F(LocationDevicesTest, DeleteTakesTheCurrentDisabledDeviceThroughTheSaveChannel)
{
    auto page = OpenDevices();
    CMyListCtrl* grid = page->GetMainListControl();
    // With a row ticked nothing is asked and nothing goes out.
    MakeCurrentDevice(*page, "GPS860298");
    grid->SetCheck(RowOfDevice(*page, "GPS860311"), 0, 1);
    platform::test::ClearMessageBoxLog();
    // The button itself is enabled for this current row, as the cases of the first test show, so
    // the refusal has to come from DeleteRecord.
    page->DeleteRecord(0, 1903);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo(CRZLocationDeviceMgSubDlg::kDeletePath).empty());
    // An enabled current row is not deleted either.
    grid->UncheckAll();
    MakeCurrentDevice(*page, "GPS860311");
    page->DeleteRecord(0, 1903);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo(CRZLocationDeviceMgSubDlg::kDeletePath).empty());

    MakeCurrentDevice(*page, "GPS860298");
    // The answer is queued before the call because the question is modal and DeleteRecord would
    // otherwise wait in it.
    platform::test::PushModalAnswer(IDOK);
    page->DeleteRecord(0, 1903);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 10000));
    const std::vector<FakeCall> calls = fake.CallsTo(CRZLocationDeviceMgSubDlg::kDeletePath);
    ASSERT_EQ(calls.size(), 1u);
    CAPPParamItem posted;
    ASSERT_TRUE(ParseJsonText(&posted, calls[0].json.c_str(), static_cast<int>(calls[0].json.size())));
    const CAPPParamItem* items = posted.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    EXPECT_EQ(items->children[0]->name, "item");
    // The item carries the record's id, 9503, and not the device number shown in the question.
    EXPECT_EQ(items->children[0]->GetChildValue("id"), "9503");
    // 0 is RowOfDevice's answer for a number not in the list, so the row that went is the deleted
    // one and not another.
    EXPECT_EQ(RowOfDevice(*page, "GPS860298"), 0);
}

TEST_F(LocationDevicesTest, AStoredDeviceKeepsItsNumberAfterModify)
{
    auto editor = std::make_unique<CRZLocationDeviceDlg>(&host);
    editor->SetRecordId("9502");
    editor->SetDialogSize(400, 500);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor->GetItemValue(CRZLocationDeviceDlg::kTable, "device_id") == "GPS860312"; },
        10000));
    CAPPParamItem query;
    const std::vector<FakeCall> calls = fake.CallsTo("/api/queryLocationDevice");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(ParseJsonText(&query, calls[0].json.c_str(), static_cast<int>(calls[0].json.size())));
    EXPECT_EQ(query.GetChildValue("id"), "9502");
    // The department comes from the session set up by the fixture, since the editor was given only
    // the record id.
    EXPECT_EQ(query.GetChildValue("department_id"), "12");

    // The flags are compared after OnModify, when the form is open for editing: the device number
    // then has bit 0x200 set and the remark does not.
    editor->OnModify(0, 1938);
    CControlItem* device = editor->FindItemIn(CRZLocationDeviceDlg::kTable, "device_id");
    CControlItem* remark = editor->FindItemIn(CRZLocationDeviceDlg::kTable, "remark");
    ASSERT_NE(device, nullptr);
    ASSERT_NE(remark, nullptr);
    EXPECT_NE(device->fmt & 0x200, 0u);
    EXPECT_EQ(remark->fmt & 0x200, 0u);

    // Form values hold the record's UTF-8, as the service sent it.
    editor->SetItemValue(CRZLocationDeviceDlg::kTable, "remark",
                         reinterpret_cast<const char*>(u8"换装新天线"));
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateLocationDevice").empty(); }, 10000));
    const FakeCall saved = fake.CallsTo("/api/updateLocationDevice").back();
    CAPPParamItem tree;
    ASSERT_TRUE(ParseJsonText(&tree, saved.json.c_str(), static_cast<int>(saved.json.size())));
    const CAPPParamItem* item = tree.FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChildValue("id"), "9502");
    // Converting the plain literal gives the same UTF-8 bytes that were put into the form, so the
    // save must not convert the text a second time.
    EXPECT_EQ(item->GetChildValue("remark"), platform::GbkToUtf8String("换装新天线"));
    editor->DestroyWindow();
}

} // namespace
