// Which commands the editor offers: the record buttons by the user's rights and the offline
// session, and their enabling by the waybill's state, locks and the editor's mode.
#include "WaybillEditorFixture.h"

#include "Tavo/store/EntryPoints.h"

#include "platform/system/Shell.h"

#include <set>

namespace
{

// A shell launcher is passed as a plain function pointer and can capture nothing, so the launches
// are kept here. The test that installs RecordLaunch empties the list before each case.
std::vector<std::string> g_launched;

bool RecordLaunch(const std::vector<std::string>& argv)
{
    // Only the last argument is kept, which is where the test expects the address; whatever
    // precedes it in the command is not compared. back() needs at least one argument.
    g_launched.push_back(argv.back());
    return true;
}

using WaybillEditorButtons = WaybillEditorTest;

// Looks for the items themselves, so a button that is present but disabled still counts as shown.
// An id outside this list goes unnoticed.
std::set<int> ShownRecordButtons(CMyDialog& dialog)
{
    std::set<int> shown;
    for (const int id : {1900, 1557, 1938, 1901, 1905, 1903, 1470, 1902, 1909, 1504, 1936, 33201})
        if (dialog.FindItemById(id) != nullptr)
            shown.insert(id);
    return shown;
}

// One editor opening: the rights granted, whether it opens new or on a saved waybill, and the
// exact set of ids expected. A button too many fails the case just as a missing one does.
struct RightsCase {
    std::vector<const char*> rights;
    bool newMode;
    bool offline;
    std::set<int> shown;
};

TEST_F(WaybillEditorButtons, RecordButtonsFollowRightsAndTheOfflineSession)
{
    // The cases work in pairs. The same right gains 1901 when the waybill is new, and adding
    // rz_transfer_order_out to rz_transfer_order_new takes 1909 away. Offline, no right at all is
    // needed for nine of the twelve buttons; 1909, 1504 and 33201 stay out.
    const RightsCase cases[] = {
        {{"rz_s_order_new"}, false, false, {1900, 1557, 1905, 1470, 1902, 1936}},
        {{"rz_s_order_new"}, true, false, {1900, 1557, 1901, 1905, 1470, 1902, 1936}},
        {{"rz_s_order_update"}, false, false, {1938, 1901, 1905, 1903, 1470, 1902, 1936}},
        {{}, false, true, {1900, 1557, 1938, 1901, 1905, 1903, 1470, 1902, 1936}},
        {{"rz_transfer_order_new"}, false, false, {1902, 1909, 1936}},
        {{"rz_transfer_order_new", "rz_transfer_order_out"}, false, false, {1902, 1936}},
        {{"rz_transport_order_new", "rz_cash_insert"}, false, false, {1902, 1504, 1936, 33201}},
    };
    int index = 0;
    for (const RightsCase& c : cases) {
        // Grant adds to what is there, so the rights of the case before have to go first. Rights
        // and the offline flag are in place before the editor opens, because the buttons are read
        // straight after.
        env.rights.children.clear();
        for (const char* right : c.rights)
            env.Grant(right);
        env.offline = c.offline;
        CTestWaybillEditor& dlg = c.newMode ? OpenNew() : OpenSaved("60001");
        EXPECT_EQ(ShownRecordButtons(dlg), c.shown) << "case " << index;
        dlg.DestroyWindow();
        editor.reset();
        ++index;
    }
}

TEST_F(WaybillEditorButtons, OfflineEditorOffersNothingThatSendsALocalIdToTheService)
{
    env.offline = true;
    // The right is held, so lack of it cannot explain a disabled button below.
    env.Grant("rz_cash_insert");
    OpenNew();
    FillRequired();
    EXPECT_EQ(SaveAndWait(), "");
    ASSERT_TRUE(IsPositiveIntString(editor->m_record.GetValue("id").str()));
    // Online, a saved waybill in this state offers 1909 and 1504, which leaves the offline session
    // as the reason they are off here.
    editor->m_record.SetValue("shipping_order_state", "waiting");
    editor->UpdateButtons();
    for (const int id : {1909, 1504, 33201})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(1938));
    EXPECT_TRUE(Enabled(1557));
}

TEST_F(WaybillEditorButtons, LabelColumnsOutsideOneToSixShowOne)
{
    // 0 and 7 lie just outside the range and "abc" is no number, so each falls back to 1; 6 is the
    // upper bound and is kept.
    for (const auto& [stored, shown] : {std::pair{"0", "1"}, std::pair{"7", "1"}, std::pair{"abc", "1"},
                                        std::pair{"6", "6"}, std::pair{"3", "3"}}) {
        (void)SetConfigValue("label_columns", stored);
        CTestWaybillEditor& dlg = OpenNew();
        EXPECT_EQ(dlg.FindItem("label_columns")->value, CString(shown)) << stored;
        dlg.DestroyWindow();
        editor.reset();
    }
}

TEST_F(WaybillEditorButtons, DistributionCentreEditorHasNoPrintStrip)
{
    // Built by hand instead of through OpenSaved, so that m_dcMode is already 1 when Create makes
    // the dialog.
    editor = std::make_unique<CTestWaybillEditor>();
    editor->m_dcMode = 1;
    editor->SetRecordId("60001");
    editor->SetDialogSize(1024, 748);
    ASSERT_TRUE(editor->Create(CRZTMSShippingOrderDlg::kTemplate, nullptr));
    // The record arrives asynchronously; messages are pumped for up to ten seconds until it is
    // loaded.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->IsRecordLoaded() != 0; }, 10000));
    for (const char* absent :
         {"print_save_title", "print_save_order", "add_rebate", "print_huikou", "fixed_origin"})
        EXPECT_EQ(editor->FindItem(absent), nullptr) << absent;
    // Shows that only the strip is left out; an editor that failed to build its items would pass
    // the loop above.
    for (const int kept : {1366, 1675, 1808})
        EXPECT_NE(editor->FindItemById(kept), nullptr) << kept;
    // The mode also changes where the record is read from: one query to the distribution centre's
    // endpoint and none to the usual one.
    EXPECT_EQ(Sent("/api/queryDCSOrder").size(), 1u);
    EXPECT_TRUE(Sent("/api/queryRZSOrder").empty());
}

// modify is the expected enabling of 1938; transit stands for 1909 and 1504 alike.
struct StateCase {
    const char* id;
    const char* accountType;
    bool modify;
    bool transit;
};

TEST_F(WaybillEditorButtons, ModifyAndTransitFollowTheStateAndLocks)
{
    const StateCase cases[] = {
        {"60001", "company", true, true},   // waiting
        {"60003", "company", true, false},  // waiting for pickup
        {"60004", "company", true, false},  // arrived
        {"70001", "company", false, false}, // verified counts as its own state
        {"70002", "company", true, true},   // closed, not verified: a company account still modifies
        {"70002", "custom", false, false},  // the same seen by a customer: new, copy and print only
        {"70001", "custom", false, false},
    };
    for (const StateCase& c : cases) {
        // The account type is set before opening, since enabling depends on it: 70002 can be
        // modified as "company" but not as "custom".
        session.accountType = c.accountType;
        CTestWaybillEditor& dlg = OpenSaved(c.id);
        const std::string label = std::string(c.id) + "/" + c.accountType;
        EXPECT_EQ(Enabled(1938), c.modify) << label;
        EXPECT_EQ(Enabled(1909), c.transit) << label;
        EXPECT_EQ(Enabled(1504), c.transit) << label;
        EXPECT_TRUE(Enabled(1902)) << label;
        EXPECT_TRUE(Enabled(1900)) << label;
        EXPECT_TRUE(Enabled(1557)) << label;
        EXPECT_TRUE(Enabled(1936)) << label;
        // The waybill has only been opened, so there is no edit for 1901 to act on.
        EXPECT_FALSE(Enabled(1901)) << label;
        dlg.DestroyWindow();
        editor.reset();
    }
}

TEST_F(WaybillEditorButtons, AnEditOfAWaitingWaybillDisablesTransitAndDirect)
{
    OpenSaved("60001");
    // Entering modify mode changes neither 1909 nor 1901; the first typed change below switches
    // both.
    editor->OnCommandId(0, 1938);
    EXPECT_TRUE(Enabled(1909));
    EXPECT_FALSE(Enabled(1901));
    Type("remark", "x");
    EXPECT_FALSE(Enabled(1909));
    EXPECT_FALSE(Enabled(1504));
    EXPECT_TRUE(Enabled(1901));
    EXPECT_TRUE(Enabled(1905));
}

TEST_F(WaybillEditorButtons, SavedWaybillWithoutNumberIsCaptionedAlone)
{
    OpenSaved("60001");
    editor->m_record.SetValue("number", CString());
    editor->UpdateCaption();
    EXPECT_EQ(editor->GetCaptionText(), CString("运单信息"));
}

TEST_F(WaybillEditorButtons, InsuranceNotesOpenOnlyAWebAddressOfTheConfiguredHost)
{
    struct HostCase {
        const char* host;
        const char* url;
    };
    // The first host ends in a slash and the second does not, yet both give one slash before
    // "support". The other four yield an empty address: two other schemes, a space in the host,
    // and no host.
    const HostCase cases[] = {
        {"https://www.example-logistics.cn/", "https://www.example-logistics.cn/support/policyhelp.html"},
        {"http://10.0.0.8:8080", "http://10.0.0.8:8080/support/policyhelp.html"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://host/ x", ""},
        {"", ""},
    };
    platform::SetShellLauncher(&RecordLaunch);
    OpenNew();
    for (const HostCase& c : cases) {
        env.webHost = c.host;
        g_launched.clear();
        // A leftover value shows that a refused host clears the address and does not merely leave
        // it unset.
        editor->m_pictureUrl = "stale";
        editor->OnCommandId(0, 1418);
        EXPECT_EQ(editor->m_pictureUrl, CString(c.url)) << c.host;
        // Nothing but the address built from the host reaches the desktop's opener.
        EXPECT_EQ(g_launched,
                  std::string(c.url).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url})
            << c.host;
    }
    // Puts the launcher back for later tests. The checks in the loop are EXPECTs, so a failed case
    // still gets here.
    platform::SetShellLauncher(nullptr);
}

TEST_F(WaybillEditorButtons, BuyInsuranceWaitsForTheMarkOnceArrivedAndNeverGoesOffline)
{
    // A designed layout may carry the 购买保险 button; the built-in one has none.
    const auto addButton = [this] {
        CControlItem* button = editor->AddButtonItem("small_button", "购买保险", 1417, 10, 10, 76, 24);
        // A window is created only if adding the item did not already make one. The update that
        // follows is needed because the editor set its buttons before this one existed.
        if (button->window == nullptr)
            editor->CreateItem(button);
        editor->UpdateButtons();
    };
    const struct {
        const char* id;
        const char* needInsurance; // empty: as the record came
        bool enabled;
    } cases[] = {
        {"60001", "", true},                         // waiting: always
        {"60003", "", true},                         // waiting for pickup: always
        {"60004", "", false},                        // arrived, not marked
        {"60004", "0", false}, {"60004", "1", true}, // arrived and marked for insurance
        {"70001", "", true},                         // verified counts as its own state
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.id) + "/" + c.needInsurance;
        CTestWaybillEditor& dlg = OpenSaved(c.id);
        // The mark has to be set before addButton, whose update decides the enabling: 60004 gives
        // false with "0" and true with "1".
        if (c.needInsurance[0] != 0) {
            ASSERT_NE(Field("need_insurance"), nullptr);
            Field("need_insurance")->SetValue(c.needInsurance);
        }
        addButton();
        EXPECT_EQ(Enabled(1417), c.enabled) << label;
        dlg.DestroyWindow();
        editor.reset();
    }

    // Offline a waybill's id is a local row id: no policy can be bought for it.
    env.offline = true;
    OpenNew();
    addButton();
    EXPECT_FALSE(Enabled(1417));
    // The same open editor changes its answer, so the session flag is read at each update and not
    // just at opening.
    env.offline = false;
    editor->UpdateButtons();
    EXPECT_TRUE(Enabled(1417));
}

} // namespace
