// The tariff editor against the fake service: the form's cells, its required fields, the band
// captions by quote type, the fields opened by price type, the tariff code locked once saved,
// the zero of the first band, the copy of a loaded tariff, and what its saves post.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/ProgramWindowsPageTest.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/tms/fees/RZTMSRateDlg.h"
#include "platform/base/CodePage.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Drives the tariff editor cell by cell and compares its state and its posts with what the fake
// service should see. Open leaves the dialog in the shared member, and the other helpers reach it
// there, so it has to be the first call of a test. Setting a cell's value only stores it, while
// Pick also runs the editor's reaction, on which the band captions and the opening of fields
// depend. Saves go through CommandWarning, and SentFields then takes the posted item apart.
class TariffEditorTest : public ProgramWindowsPageTest
{
  protected:
    // Destroys the window before releasing its object; a test that opened no editor, or whose
    // window was never created, is covered by the two conditions.
    void CloseDialogs() override
    {
        if (editor && editor->GetSafeHwnd())
            editor->DestroyWindow();
        editor.reset();
    }
    // The editor at 1000 x 640: a new tariff, or the stored one of that id loaded.
    CRZTMSRateDlg& Open(const char* id, bool asNew)
    {
        editor = std::make_unique<CRZTMSRateDlg>(&host);
        editor->SetDialogSize(1000, 640);
        // The mode and the id are independent. An id alone loads a stored tariff for updating, the
        // mode alone gives an empty form, and both together load a tariff as the source of a copy.
        if (asNew)
            editor->m_editNew = 1;
        if (id != nullptr)
            editor->m_record.SetValue("id", id);
        EXPECT_TRUE(editor->Create(CRZTMSRateDlg::kEmptyTemplate, &host));
        // The stored tariff arrives through the message loop, and a filled tariff code is the sign
        // that it is there. Without an id the code would stay empty and the wait would run out, so
        // it is skipped.
        if (id != nullptr) {
            EXPECT_TRUE(
                platform::test::PumpUntil([&] { return !Field("rate_id")->GetValue().IsEmpty(); }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return *editor;
    }
    // The helpers use the result without checking it, so the name has to be a cell of this table.
    CControlItem* Field(const char* name) { return editor->FindItemIn(CRZTMSRateDlg::kTable, name); }
    // A value picked in a combo (or typed into an edit) as the user would, with its reaction.
    void Pick(const char* name, const char* value)
    {
        CControlItem* item = Field(name);
        item->SetValue(value);
        // The reaction runs after the value is stored, so that it sees the new value.
        editor->OnItemChanged(0, item->id);
    }
    std::string Caption(const char* name)
    {
        return platform::GbkToUtf8String(Field(name)->displayname.str());
    }
    // Open for input: an edit turns read-only and a combo inert when it is not.
    bool Enabled(const char* name) { return (Field(name)->state & 0x4) != 0; }
    // Reads the text in the window and not the cell's value, because a band can hold zero and
    // still show an empty box.
    std::string Shown(const char* name)
    {
        CString text;
        Field(name)->window->GetWindowText(text);
        return text.str();
    }
    // Runs the command; the text of the warning it raised, empty when none.
    std::string CommandWarning(int id)
    {
        std::string warning;
        // Queued ahead of the command, which does not return while its box is open. A box that is
        // not a CWarningDlg is closed as well but leaves the result empty.
        platform::test::PushModalAction([&](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        editor->OnCommandId(0, id);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        return warning;
    }
    // Looks at the first item of the request alone, which is enough for a form that saves one
    // tariff. With nothing sent the map is empty, and a test's at() then throws and fails it.
    std::map<std::string, std::string> SentFields(const std::string& path)
    {
        std::map<std::string, std::string> fields;
        const SentItems sent = ItemsSentTo(path);
        if (sent.empty())
            return fields;
        for (const std::string& field : sent.front()) {
            // Splitting at the first '=' keeps any later one in the value: "price2=0.5" gives the
            // key "price2" and the value "0.5".
            const size_t eq = field.find('=');
            fields[field.substr(0, eq)] = field.substr(eq + 1);
        }
        return fields;
    }

    std::unique_ptr<CRZTMSRateDlg> editor;
};

TEST_F(TariffEditorTest, CellsFollowTheDialogWidthInFourColumns)
{
    // Of each 240-pixel cell 150 go to the value, leaving 90 for the caption and spacing. That is
    // where the 390 of the tariff code below comes from: 2 x 240 - 90.
    EXPECT_EQ(CRZTMSRateDlg::CellValueWidth(1000, 10), 150);
    Open(nullptr, true);
    // Cells of 240 pixels from the margin; the tariff code is two cells less one caption wide.
    EXPECT_EQ(Field("rate_id")->value_rc.Width(), 390);
    // The columns start at 10, 250, 490 and 730, and the rows are 36 pixels apart from 46 on. The
    // bands fill two range and price pairs to a row, so price4 ends the second band row at 262 and
    // price8 the fourth at 334. The last two cells, ceil and floor, stand outside the four
    // columns.
    const struct {
        const char* name;
        int left;
        int top;
    } cells[] = {
        {"fee_type", 10, 46}, {"price_type", 250, 46},    {"q_type", 490, 46},    {"price", 730, 46},
        {"vk", 730, 82},      {"dest_address", 730, 118}, {"s_value3", 490, 154}, {"s_price3", 490, 190},
        {"range1", 10, 226},  {"price4", 730, 262},       {"range5", 10, 298},    {"price8", 730, 334},
        {"ceil", 55, 370},    {"floor", 220, 370},
    };
    for (const auto& cell : cells) {
        EXPECT_EQ(Field(cell.name)->name_rc.left, cell.left) << cell.name;
        EXPECT_EQ(Field(cell.name)->name_rc.top, cell.top) << cell.name;
    }
    // The remark spans the full width of 1000 less a margin of 10 on each side.
    EXPECT_EQ(Field("rate_remark")->value_rc, CRect(10, 442, 990, 550));
    // Pick-only lists, and lists that also take typed text.
    for (const char* name : {"fee_type", "price_type", "q_type", "weight_unit", "volume_unit"})
        EXPECT_NE(Field(name)->fmt & 0x200, 0u) << name;
    for (const char* name : {"vehicle_type", "origin_station", "dest_station"})
        EXPECT_EQ(Field(name)->fmt & 0x200, 0u) << name;
    EXPECT_EQ(editor->m_captionText, CString("费率信息"));
}

TEST_F(TariffEditorTest, SaveRefusesAnEmptyRequiredFieldByItsCaption)
{
    Open(nullptr, true);
    const struct {
        const char* empty;
        const char8_t* caption;
    } cases[] = {
        {"rate_id", u8"费率ID:"},
        {"fee_type", u8"费用类型:"},
        {"price_type", u8"计费方式:"},
        {"q_type", u8"报价方式:"},
    };
    for (const auto& c : cases) {
        // Every turn fills all four fields again and blanks just one, so the gap of the case
        // before is closed. The name is compared as std::string, because comparing two char
        // pointers would compare addresses.
        for (const auto& [name, value] : {std::pair{"rate_id", "T-1"}, std::pair{"fee_type", "1"},
                                          std::pair{"price_type", "weight"}, std::pair{"q_type", "1"}})
            Field(name)->SetValue(name == std::string(c.empty) ? "" : value);
        // The message quotes the caption exactly as the form shows it, colon included, which is
        // why the table above keeps the colons.
        EXPECT_EQ(CommandWarning(1901), std::string(Utf8(u8"【")) + Utf8(c.caption) +
                                            Utf8(u8"】的内容不能为空，请输入正确内容后再保存!"))
            << c.empty;
        // The refused field is also marked by turning its value red.
        EXPECT_EQ(Field(c.empty)->value_color, RGB(255, 0, 0));
    }
    EXPECT_TRUE(fake.CallsTo("/api/insertTMSRate").empty());
}

TEST_F(TariffEditorTest, NewTariffIsInsertedWithItsFields)
{
    Open(nullptr, true);
    Field("rate_id")->SetValue("HZ-CD-W02");
    // The three combos go through Pick so that their reactions have run before the bands are
    // filled and the form is saved.
    Pick("fee_type", "1");
    Pick("price_type", "weight");
    Pick("q_type", "2");
    Field("range1")->SetValue("0");
    Field("price1")->SetValue("0.8");
    Field("range2")->SetValue("300");
    Field("price2")->SetValue("0.7");
    EXPECT_EQ(CommandWarning(1901), "");
    ASSERT_TRUE(AwaitPost("/api/insertTMSRate"));
    const auto sent = SentFields("/api/insertTMSRate");
    EXPECT_EQ(sent.at("rate_id"), "HZ-CD-W02");
    EXPECT_EQ(sent.at("price_type"), "weight");
    EXPECT_EQ(sent.at("q_type"), "2");
    EXPECT_EQ(sent.at("range2"), "300");
    EXPECT_EQ(sent.at("price2"), "0.7");
    // A new tariff must go to the insert path alone.
    EXPECT_TRUE(fake.CallsTo("/api/updateTMSRate").empty());
}

TEST_F(TariffEditorTest, StoredTariffLoadsLockedAndUpdatesAfterModify)
{
    Open("7401", false);
    EXPECT_EQ(Field("rate_id")->GetValue(), CString("HZ-SH-W01"));
    const auto calls = fake.CallsTo("/api/queryTMSRate");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find("\"id\":\"7401\""), std::string::npos);
    // Opening the editor also fetches the list of vehicle types.
    EXPECT_FALSE(fake.CallsTo("/api/queryVehicleType").empty());
    // The first band shows its zero; a later band of zero stays an empty box.
    EXPECT_EQ(Shown("range1"), "0");
    EXPECT_EQ(Shown("range4"), "");
    // The code stays locked after 修改.
    EXPECT_NE(Field("rate_id")->fmt & 0x200, 0u);
    editor->OnCommandId(0, 1938);
    EXPECT_NE(Field("rate_id")->fmt & 0x200, 0u);
    Field("price2")->SetValue("0.50");
    // Reports the change to the editor as typing would; setting the value does not go through this
    // handler.
    editor->OnItemModified(0, Field("price2")->id);
    EXPECT_EQ(CommandWarning(1901), "");
    ASSERT_TRUE(AwaitPost("/api/updateTMSRate"));
    const auto sent = SentFields("/api/updateTMSRate");
    EXPECT_EQ(sent.at("id"), "7401");
    // The price is sent as a number without its trailing zero, so the typed "0.50" arrives as
    // "0.5".
    EXPECT_EQ(sent.at("price2"), "0.5");
    EXPECT_TRUE(fake.CallsTo("/api/insertTMSRate").empty());
}

TEST_F(TariffEditorTest, TariffLoadedIntoANewOneIsSavedAsACopy)
{
    Open("7403", true);
    // The loaded tariff must not leave its id behind: the record's is empty and the cell's is "0".
    // With 7403 still in place the save could overwrite the source.
    EXPECT_EQ(editor->m_record.GetValue("id"), CString(""));
    EXPECT_EQ(Field("id")->GetValue(), CString("0"));
    Field("rate_id")->SetValue("HZ-WZ-F02");
    EXPECT_EQ(CommandWarning(1901), "");
    ASSERT_TRUE(AwaitPost("/api/insertTMSRate"));
    const auto sent = SentFields("/api/insertTMSRate");
    EXPECT_EQ(sent.at("rate_id"), "HZ-WZ-F02");
    // The test never sets the price type, so this value can only come from the loaded tariff.
    EXPECT_EQ(sent.at("price_type"), "f_weight");
    EXPECT_TRUE(fake.CallsTo("/api/updateTMSRate").empty());
}

TEST_F(TariffEditorTest, QuoteTypeRenamesTheBandPrices)
{
    Open(nullptr, true);
    // Type 2 gives one wording and type 3 the other. Picking "1" or an unknown value afterwards
    // leaves the last wording in place, and "1" on its own touches no caption at all.
    const struct {
        std::vector<const char*> picks;
        const char8_t* word; // null: the schema's captions stay
    } cases[] = {
        {{"2"}, u8"区间价"},        {{"3"}, u8"区间费"}, {{"3", "1"}, u8"区间费"},
        {{"2", "abc"}, u8"区间价"}, {{"1"}, nullptr},
    };
    for (const auto& c : cases) {
        for (int k = 1; k <= 8; ++k) {
            const std::string name = "price" + std::to_string(k);
            // A placeholder is set before each case, so a caption that was not rewritten can be
            // told from one that kept the right word from the case before.
            Field(name.c_str())->displayname = "-";
        }
        for (const char* pick : c.picks)
            Pick("q_type", pick);
        for (int k = 1; k <= 8; ++k) {
            const std::string name = "price" + std::to_string(k);
            // With type 2 the third band must read "区间价3:"; with no word expected the placeholder
            // has to survive.
            const std::string expected = c.word ? std::string(Utf8(c.word)) + std::to_string(k) + ":" : "-";
            EXPECT_EQ(Caption(name.c_str()), expected) << c.picks.back();
        }
    }
}

TEST_F(TariffEditorTest, PriceTypeOpensTheFieldItNeeds)
{
    Open(nullptr, true);
    // One editor runs through the cases in order, so fields have to close as well as open:
    // vehicle_type follows f_weight and must shut vk again, and piece must shut the vehicle type.
    const struct {
        const char* type;
        bool vk;
        bool vehicle;
    } cases[] = {
        {"weight", false, false},
        {"f_weight", true, false},
        {"vehicle_type", false, true},
        {"piece", false, false},
    };
    for (const auto& c : cases) {
        Pick("price_type", c.type);
        EXPECT_EQ(Enabled("vk"), c.vk) << c.type;
        EXPECT_EQ(Enabled("vehicle_type"), c.vehicle) << c.type;
    }
}

TEST_F(TariffEditorTest, StoredTariffPicture)
{
    Open("7401", false);
    // The test's window is modeless, so it is shown and its pending messages are handled before
    // the picture is taken.
    editor->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(editor->GetSafeHwnd());
    // The picture is written only when this variable names a file. The result is dropped on
    // purpose: a failed save is no failure of the editor.
    if (const char* keep = std::getenv("TAVO_KEEP_TARIFF_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_EQ(shot.width, 1000);
    EXPECT_EQ(shot.height, 640);
    // The rows are measured from below the caption bar. The limits are minimum counts of pixels
    // that differ from the background, so an area left undrawn would give 0.
    const int band = editor->m_captionHeight;
    // The form's rows and the bottom buttons are drawn.
    EXPECT_GT(shot.CountDifferent(CRect(10, band + 10, 990, band + 160), editor->m_backgroundColor), 3000);
    EXPECT_GT(shot.CountDifferent(CRect(10, 600, 990, 638), editor->m_backgroundColor), 1000);
}

} // namespace
