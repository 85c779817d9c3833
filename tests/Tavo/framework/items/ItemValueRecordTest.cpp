// What every kind of field sends, recorded: each kind of control and value, with and without its
// window, as the whole form (read live and from the items), as the filled fields and as the changed
// fields. The record in value-record.txt holds the request nodes each case gives; a change to how a
// kind is read or sent shows as a difference in it. TAVO_VALUE_RECORD=write writes it again.
#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"
#include "tests/harness/RecordFile.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Runs a table of sample fields through the parameter collectors and compares the result, as text,
// with a stored record. A table row becomes a field on a throwaway form, built afresh for the
// eight combinations of window or no window and the four ways to collect. The collected nodes are
// rendered as one line, indented under a label that names the case. Lines are matched by position,
// so the order of the table, of the loops and of the stored record must stay in step.
struct ValueCase {
    const char* kind;
    // Empty means a field without a value kind. The "id" case does not pass it on, because the
    // hidden id is added without one.
    const char* valueKind;
    UINT fmt;
    UINT fmt2;
    // What the page last stored in the item, and what its window shows (an edit's window as if
    // typed, the other kinds as the page showed it); null shows the stored value.
    const char* stored;
    const char* shown;
};

constexpr UINT kCodedReadOnly = kFmtCoded | kFmtReadOnly;

// Every control kind the collectors tell apart, with the value kinds it meets.
const ValueCase kCases[] = {
    {"edit", "string", 0, 0, " north gate ", " south gate "},
    {"edit", "string", kFmtUpperCase, 0, "ab12", "cd34"},
    {"edit", "string", kFmtCoded, 0, "C1", "shown"},
    {"edit", "string", kCodedReadOnly, 0, "C1", "shown"},
    {"edit", "", 0, 0, "loose", "typed"},
    {"edit", "int", 0, 0, "7", "8"},
    {"edit", "int", 0, 0, "", ""},
    {"edit", "int", 0, 0, "x1", "y2"},
    {"edit", "bool", 0, 0, "1", "0"},
    {"edit", "bool", 0, 0, "", ""},
    {"edit", "float", 0, 0, "1.5", "2.25"},
    {"edit", "float", 0, 0, "", ""},
    {"edit", "money", 0, 0, "12.5", "13"},
    {"edit", "money", 0, 0, "", ""},
    {"edit", "money", 0, kFmt2MoneyTwoDecimals, "12.5", "13"},
    {"edit", "price", 0, 0, "3.25", "4.5"},
    {"edit", "price", 0, 0, "", ""},
    {"edit", "volume", 0, 0, "0.5", "0.75"},
    {"edit", "weight", 0, 0, "20", "21"},
    {"edit", "date", 0, 0, "2026-03-04", "2026-03-05"},
    {"edit_button", "string", 0, 0, "picked", nullptr},
    {"combo", "string", 0, 0, "east", "west"},
    {"combo", "string", kFmtCoded, 0, "12", "15"},
    {"combo", "string", kCodedReadOnly, 0, "12", "15"},
    {"combo", "int", kFmtCoded, 0, "", ""},
    {"combo", "string", kFmtReadOnly, 0, "12", "15"},
    {"unit", "string", 0, 0, "12", "15"},
    {"date", "date", 0, 0, "2026-03-04", "2026-04-05"},
    {"datemin", "datetime", 0, 0, "2026-03-04 05:06:00", "2026-04-05 06:07:00"},
    {"datetime", "datetime", 0, 0, "2026-03-04 05:06:07", "2026-04-05 06:07:08"},
    {"time", "string", 0, 0, "05:06:07", "06:07:08"},
    {"checkbox", "bool", 0, 0, "1", "0"},
    {"checkbox", "bool", 0, 0, "", "1"},
    {"radio", "string", 0, 0, "2", "1"},
    {"text", "string", 0, 0, "label", nullptr},
    {"text", "", 0, 0, "label", nullptr},
    {"static", "string", 0, 0, "label", nullptr},
    {"capital", "money", 0, 0, "12.5", nullptr},
    {"list", "string", 0, 0, "", nullptr},
    {"table", "table", 0, 0, "", nullptr},
    {"button", "string", 0, 0, "pressed", nullptr},
    {"null", "string", 0, 0, "hidden", nullptr},
    {"id", "id", 0, 0, "41", nullptr},
    {"jpg", "string", 0, 0, "", nullptr},
    {"qr_code", "string", 0, 0, "qr", nullptr},
    {"code_128", "string", 0, 0, "128", nullptr},
    {"pic_url", "string", 0, 0, "", nullptr},
};

// The first two are CollectParams with its flag TRUE and FALSE, Filled is AppendValueParam and
// Changed is CollectModifiedParams. Collect marks the field as modified for Changed alone; the
// table case also carries the marks of its inner field in the other three.
enum class Collected { WholeLive, WholeStored, Filled, Changed };

// Writes the children of a node and recurses into theirs; the node's own name and value are left
// out. Two children, the second with one of its own, come out as a="1":int b="":table{c="3":int}.
// A node without children adds nothing, so a field that sends nothing leaves its record line empty
// after the label.
void Render(const CAPPParamItem& node, std::ostringstream& out)
{
    for (size_t index = 0; index < node.children.size(); ++index) {
        const CAPPParamItem& child = *node.children[index];
        out << (index == 0 ? "" : " ") << child.name.str() << "=\"" << std::string(child.value.view())
            << "\":" << child.type.str();
        if (!child.children.empty()) {
            out << "{";
            Render(child, out);
            out << "}";
        }
    }
}

class ItemValueRecord : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
    }
    // The field of the case on a form of its own, its window made when windowed and showing what
    // the case shows, then its stored value put back under it.
    std::string Collect(const ValueCase& c, bool windowed, Collected how)
    {
        CControlItem form;
        form.owner = FakeOwner();
        form.type = "container";
        form.name = "order";
        form.db_type = "table";
        const bool hidden = std::string(c.kind) == "id";
        CControlItem* item = hidden ? form.AddHiddenId("id", CString(c.stored))
                                    : form.AddItem("field", nullptr, nullptr, c.valueKind, c.kind, 0);
        // Added with OR, so that flags the item already got when it was created stay set.
        item->fmt |= c.fmt;
        item->fmt2 |= c.fmt2;
        item->tab_order = 1;
        const std::string kind = c.kind;
        if (kind == "combo" || kind == "unit") {
            // The second character of the code picks the label: "12" gives "twelve", "15" gives
            // "fifteen". The combo cases with "east" and "west" or with an empty value match
            // neither code.
            for (const char* code : {"12", "15"})
                item->AddItem(code, code[1] == '2' ? "twelve" : "fifteen", nullptr, nullptr, nullptr, 0);
        } else if (kind == "radio") {
            for (const char* code : {"1", "2"})
                item->AddItem(code, code, nullptr, nullptr, nullptr, 0);
        } else if (kind == "list") {
            item->AddItem("goods", "goods", nullptr, "string", "edit", 0);
        } else if (kind == "table") {
            CControlItem* inner = item->AddItem("count", nullptr, nullptr, "int", "edit", 0);
            inner->value = "3";
            inner->modified = 1;
            inner->modified_count = 1;
            item->modified_count = 1;
        }
        // Entries and inner fields are in place by now, and the window must exist before SetValue
        // for the shown text to reach it.
        if (windowed)
            item_windows::CreateControls(form, &host, 0);
        // SetValue goes through the item, while the assignment after it changes the member alone.
        // An int edit with stored "7" and shown "8" thus ends with 7 in the item under a window
        // showing 8, and the record tells which of the two a collector read. The assignment has to
        // come last, so that the item holds the stored text when collecting starts.
        item->SetValue(CString(c.shown != nullptr ? c.shown : c.stored));
        item->value = c.stored;
        if (how == Collected::Changed) {
            item->modified = 1;
            // A table already counts one change from its inner field; the maximum keeps such a
            // count and lifts a zero to 1.
            item->modified_count = std::max(item->modified_count, 1);
        }
        CAPPParamItem target;
        switch (how) {
        case Collected::WholeLive:
            item->CollectParams(&target, TRUE);
            break;
        case Collected::WholeStored:
            item->CollectParams(&target, FALSE);
            break;
        case Collected::Filled:
            item->AppendValueParam(&target);
            break;
        case Collected::Changed:
            item->CollectModifiedParams(&target);
            break;
        }
        // The controls go while the form they belong to still exists. The target is filled by then
        // and is rendered afterwards.
        if (windowed)
            item_windows::DestroyControls(form);
        std::ostringstream out;
        Render(target, out);
        return out.str();
    }
    CFakeItemWindowServices services;
};

// An edit of kind bool, stored "1" and shown "0", gives: edit/bool fmt 0 fmt2 0 stored "1" shown
// "0". Flags are in hexadecimal, and an empty value kind is written as a dash. The label must not
// start with a space, since the comparison knows a case line by that.
std::string CaseLabel(const ValueCase& c)
{
    std::ostringstream out;
    out << c.kind << "/" << (*c.valueKind != 0 ? c.valueKind : "-") << " fmt " << std::hex << c.fmt
        << " fmt2 " << c.fmt2 << std::dec << " stored \"" << c.stored << "\" shown \""
        << (c.shown != nullptr ? c.shown : c.stored) << "\"";
    return out.str();
}

TEST_F(ItemValueRecord, EveryKindSendsWhatItsRecordHas)
{
    static constexpr std::pair<Collected, const char*> kWays[] = {{Collected::WholeLive, "whole live"},
                                                                  {Collected::WholeStored, "whole stored"},
                                                                  {Collected::Filled, "filled"},
                                                                  {Collected::Changed, "changed"}};
    std::ostringstream record;
    for (const ValueCase& c : kCases) {
        record << CaseLabel(c) << "\n";
        for (const bool windowed : {true, false}) {
            for (const auto& [how, label] : kWays)
                record << "  " << (windowed ? "window " : "bare   ") << label << ": "
                       << Collect(c, windowed, how) << "\n";
        }
    }
    // The record is looked up beside this source, at the path the compiler put into __FILE__, so
    // that directory has to be reachable when the test runs.
    const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "value-record.txt";
    // A rewriting run returns before the comparison, so its success says nothing about
    // differences.
    if (record_file::Rewriting("TAVO_VALUE_RECORD")) {
        record_file::Write(path, record.str());
        return;
    }
    const std::optional<std::string> expected = record_file::Read(path);
    ASSERT_TRUE(expected) << path;
    // Line by line, so that a difference names its case.
    std::istringstream got(record.str());
    std::istringstream want(*expected);
    std::string gotLine;
    std::string wantLine;
    std::string currentCase;
    while (std::getline(want, wantLine)) {
        // Running out of lines ends the test, while a differing line is reported and the loop goes
        // on. A case put in the middle of the table shifts the lines after it, so they differ as
        // well until the record is written again.
        ASSERT_TRUE(std::getline(got, gotLine)) << "the record has more cases: " << wantLine;
        if (!wantLine.empty() && wantLine[0] != ' ')
            currentCase = wantLine;
        EXPECT_EQ(gotLine, wantLine) << currentCase;
    }
    EXPECT_FALSE(std::getline(got, gotLine)) << "a case the record lacks: " << gotLine;
}

} // namespace
