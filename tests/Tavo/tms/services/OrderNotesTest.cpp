// The board notes of waybills and dispatch bills against the fake service: a new note with
// level "2" posted to its kind's path with the owner, a table the dialogs do not know, the
// notes of one document in tall rows with the shared columns, and 删除 of the current note.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillNotesHarness.h"

#include "Tavo/tms/services/RZOrderNoteDlg.h"
#include "Tavo/tms/services/RZOrderNoteListDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Runs the note editor and the note list for waybills and dispatch bills through one fixture and
// checks what they send. A case holds what differs between the two kinds, so the tests that loop
// over kNoteKinds put both through the same steps. OpenNote and OpenList keep the dialog in the
// fixture, and CloseDialogs destroys it at the end of each round. Commands are given by number,
// and the posts they cause are then read from the fake service.
struct NoteKindCase {
    // Goes into the dialog's m_tableName and is also the container under which Field looks up the
    // form's items.
    const char* table;
    // One name serves three places: the record field set before opening, the list's query
    // parameter and the field posted with a new note.
    const char* ownerField;
    const char* owner;
    const char* insertPath;
    const char* queryPath;
    const char* deletePath;
    int notes;
};

// The last number is how many notes the service holds for that owner: deleting one leaves 1 of 2
// for the waybill and 0 of 1 for the dispatch bill.
const NoteKindCase kNoteKinds[] = {
    {"RZ_SHIPPING_ORDER_NOTE", "shipping_order_id", "61001", "/api/insertSOrderNote", "/api/querySOrderNote",
     "/api/deleteSOrderNote", 2},
    {"DISPATCH_NOTE", "dispatch_id", "6201", "/api/insertDispatchNote", "/api/queryDispatchNote",
     "/api/deleteDispatchNote", 1},
};

class OrderNotesTest : public WaybillNotesTest
{
  protected:
    // Works with either dialog open, both or none, and may be called again, since reset leaves the
    // pointers null. The windows go before the objects that own them.
    void CloseDialogs() override
    {
        if (note && note->GetSafeHwnd())
            note->DestroyWindow();
        if (list && list->GetSafeHwnd())
            list->DestroyWindow();
        note.reset();
        list.reset();
    }
    // The table, mode and owner are set before the dialog is shown. The returned reference is
    // valid until CloseDialogs or the next OpenNote.
    CRZOrderNoteDlg& OpenNote(const char* table, const char* ownerField, const char* owner)
    {
        note = std::make_unique<CRZOrderNoteDlg>(&host);
        note->m_tableName = table;
        note->m_editNew = 1;
        note->m_record.SetValue(ownerField, owner);
        note->m_record.SetValue("department_id", "12");
        Show(*note, 500, 400, 0);
        return *note;
    }
    // The owner is a parameter of its own, not taken from the case, so that a test can pass an
    // empty one.
    CRZOrderNoteListDlg& OpenList(const NoteKindCase& kind, const char* owner, int rows)
    {
        list = std::make_unique<CRZOrderNoteListDlg>(&host);
        list->m_tableName = kind.table;
        list->m_record.SetValue(kind.ownerField, owner);
        Show(*list, 900, 700, rows);
        return *list;
    }
    // Needs an open note, and gives null for a name the form does not have.
    CControlItem* Field(const char* name) { return note->FindItemIn(note->m_tableName.str().c_str(), name); }

    std::unique_ptr<CRZOrderNoteDlg> note;
    std::unique_ptr<CRZOrderNoteListDlg> list;
};

TEST_F(OrderNotesTest, ANewNotePostsToItsKindWithTheOwner)
{
    for (const NoteKindCase& kind : kNoteKinds) {
        CRZOrderNoteDlg& dialog = OpenNote(kind.table, kind.ownerField, kind.owner);
        EXPECT_EQ(dialog.m_captionText, CString("看板信息"));
        // Always a new note: nothing is asked.
        EXPECT_TRUE(fake.CallsTo(kind.queryPath).empty());
        // Nothing has been typed yet, so this is the preset level, and the post below must carry
        // it as level=2.
        EXPECT_EQ(Field("level")->GetValue(), CString("2"));
        EXPECT_TRUE(Field("remark")->GetValue().IsEmpty());
        EXPECT_TRUE(Enabled(dialog, 1901));
        // Enter in the text starts a new line; the level is picked from its list only.
        EXPECT_NE(Field("remark")->window->GetStyle() & ES_WANTRETURN, 0U);
        EXPECT_NE(Field("remark")->window->GetStyle() & ES_MULTILINE, 0U);
        if (std::string(kind.table) == "RZ_SHIPPING_ORDER_NOTE")
            SavePicture(dialog, "order_note.png");

        Field("remark")->SetValue(Utf8(u8"到站后请先联系收货人"));
        // The change is reported by hand with the item's id, so the dialog's handler for edited
        // items runs before the save.
        dialog.OnItemModified(0, Field("remark")->id);
        dialog.OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost(kind.insertPath));
        const SentItems sent = ItemsSentTo(kind.insertPath);
        // Exactly one item may be posted; the check also guards the index used by the lambda.
        ASSERT_EQ(sent.size(), 1U);
        const auto has = [&](const std::string& field) {
            return std::find(sent[0].begin(), sent[0].end(), field) != sent[0].end();
        };
        EXPECT_TRUE(has(std::string(kind.ownerField) + "=" + kind.owner)) << kind.table;
        EXPECT_TRUE(has("department_id=12")) << kind.table;
        EXPECT_TRUE(has("level=2")) << kind.table;
        EXPECT_TRUE(has("remark=" + std::string(Utf8(u8"到站后请先联系收货人")))) << kind.table;
        // The dialog stays open after saving.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
        CloseDialogs();
    }
}

TEST_F(OrderNotesTest, AnUnknownTableBuildsTheFormButSavesNothing)
{
    CRZOrderNoteDlg& dialog = OpenNote("RZ_T_ORDER_NOTE", "t_order_id", "5");
    ASSERT_NE(Field("remark"), nullptr);
    // Counted after the form is open, so requests made while opening do not matter and just the
    // save is measured.
    const size_t before = fake.Calls().size();
    Field("remark")->SetValue("x");
    dialog.OnItemModified(0, Field("remark")->id);
    dialog.OnCommandId(0, 1901);
    // Lets the save command finish, so that a request sent late would still be counted.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), before);
}

TEST_F(OrderNotesTest, TheListShowsADocumentsNotesAndDeletesTheCurrentOne)
{
    for (const NoteKindCase& kind : kNoteKinds) {
        CRZOrderNoteListDlg& dialog = OpenList(kind, kind.owner, kind.notes);
        EXPECT_EQ(LastParam(kind.queryPath, kind.ownerField), kind.owner);
        CMyListCtrl* grid = dialog.GetMainListControl();
        EXPECT_EQ(grid->GetRowHeight(), 140);
        // Both kinds show the dispatch notes' columns; the writer's login stands down beside the
        // writer's name under the one caption.
        std::vector<std::string> columns;
        // Columns without a schema item and the seq column are passed over, so the comparison
        // below covers the data columns and their order.
        for (int i = 0; i < grid->GetColumnCount(); ++i)
            if (grid->GetColumn(i)->m_item != nullptr && grid->GetColumn(i)->Name() != "seq")
                columns.push_back(grid->GetColumn(i)->Name().str());
        EXPECT_EQ(columns, (std::vector<std::string>{"level", "remark", "op_name", "created_time"}));
        if (std::string(kind.table) == "RZ_SHIPPING_ORDER_NOTE")
            SavePicture(dialog, "order_note_list.png");

        // No tick: the current note, after one question.
        grid->UncheckAll();
        grid->SetCurSel(0);
        platform::test::ProcessEvents();
        // The id is read before the deletion, because the row is gone from the grid afterwards.
        const std::string id = grid->GetItemData(grid->GetRowId(0))->GetValue("id").str();
        // The answer must be waiting before the command runs, as the question blocks until it is
        // closed.
        AnswerNextBox();
        dialog.OnCommandId(0, 1903);
        ASSERT_TRUE(AwaitPost(kind.deletePath));
        // One item with the id as its sole field: neither the owner nor the table goes along.
        EXPECT_EQ(ItemsSentTo(kind.deletePath), (SentItems{{"id=" + id}}));
        EXPECT_EQ(boxes.size(), 1U);
        EXPECT_TRUE(WaitForRows(dialog, kind.notes - 1));
        // Emptied for the next kind, whose count of one question would otherwise include this one.
        boxes.clear();
        CloseDialogs();
    }
}

TEST_F(OrderNotesTest, TheListOfADocumentWithoutIdAsksNothing)
{
    // Compared as a difference, so the test does not depend on earlier calls to this path.
    const size_t before = fake.CallsTo("/api/querySOrderNote").size();
    CRZOrderNoteListDlg& dialog = OpenList(kNoteKinds[0], "", 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/querySOrderNote").size(), before);
    EXPECT_EQ(dialog.GetMainListControl()->GetItemCount(), 0);
}

} // namespace
