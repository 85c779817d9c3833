// A record's attachments picked from a scripted file picker and handed one by one to the transfer
// dialog, the address they go to, the waybill view, the damage buttons by right, the list-row
// buttons and moving list rows; the dialogs opened are recording fakes behind the factory.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/services/AttachmentFiles.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/windows/FileDialog.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <map>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

struct Opened {
    std::string className;
    std::map<std::string, std::string> fields;
    int mode = 0;
    int width = 0;
    int height = 0;
    CWnd* owner = nullptr;
};

class CRecordingOpenedDlg : public CMyDialog
{
  public:
    explicit CRecordingOpenedDlg(std::vector<Opened>& log, Opened entry)
        : CMyDialog(kTestTemplate, nullptr), m_log(log), m_entry(std::move(entry))
    {
    }
    INT_PTR DoModal() override
    {
        m_log.push_back(m_entry);
        return IDOK;
    }

  private:
    std::vector<Opened>& m_log;
    Opened m_entry;
};

class AttachmentEnvironment : public TestEnvironment
{
  public:
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "file" ? fileHost : CString();
    }
    CString GetServerAddress() const override { return serverAddress; }
    const CAPPParamItem* GetPermissionList() const override { return &rights; }
    void Grant(const char* right) { rights.AddObject("item")->AddChild("name", right); }

    CString fileHost = "http://files.example.com:8081";
    CString serverAddress = "http://10.0.0.5:8080";
    CAPPParamItem rights;
};

// A page with a main list of records.
class CAttachmentPageDlg : public CMyDialog
{
  public:
    CAttachmentPageDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_mainListName = "orders";
        list = new CControlItem;
        list->type = "list";
        list->name = "orders";
        list->value_rc = CRect(0, 0, 580, 300);
        auto* column = new CControlItem;
        column->name = "number";
        column->displayname = "number";
        column->type = "edit";
        list->AddChild(column);
        AddItem(list);
    }
    CControlItem* list;
};

constexpr const char* kSeamClasses[] = {"CUploadDownLoadPicDlg", "CShippingOrderInfoDlg"};

class AttachmentsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
        ClearModalScript();
        for (const char* name : kSeamClasses) {
            RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
                Opened entry{name, {}, args.dcMode ? 1 : 0, args.width, args.height, args.owner};
                for (const auto& [field, value] : args.fields)
                    entry.fields[field.str()] = value.str();
                auto dialog = std::make_unique<CRecordingOpenedDlg>(opened, entry);
                ApplyDialogOpenArgs(*dialog, args);
                return std::unique_ptr<CMyDialog>(std::move(dialog));
            });
        }
        ASSERT_TRUE(page.Create(kTestTemplate));
        grid = ListGridOf(page.list);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(page.GetOrAddTableContainer(*page.list), nullptr);
    }
    void TearDown() override
    {
        for (const char* name : kSeamClasses)
            RegisterDialogCreator(name, nullptr);
        ClearModalScript();
        page.DestroyWindow();
        DialogTestBase::TearDown();
    }
    CRZTable* AddRow(std::map<std::string, std::string> values)
    {
        auto* record = new CRZTable;
        for (const auto& [name, value] : values)
            record->SetValue(name.c_str(), value.c_str());
        (void)page.AddRecordToList(record, page.list, -1);
        return record;
    }
    // True when the next file picker still gets the answer pushed before: nobody took it.
    static bool PushedAnswerStillWaits()
    {
        CFileDialog probe(TRUE);
        return probe.DoModal() == IDOK;
    }

    AttachmentEnvironment env;
    CAttachmentPageDlg page;
    CMyListCtrl* grid = nullptr;
    std::vector<Opened> opened;
};

// ---- attachments ----

TEST_F(AttachmentsTest, EachPickedPictureOrPdfOpensTheTransferDialogOnceAndOtherFilesAreSkipped)
{
    page.m_record.SetValue("id", "57");
    PushFileAnswer({"/data/A.JPG", "/data/b.jpeg", "/data/c.png", "/data/d.pdf", "/data/e.txt"});
    page.PickAttachmentFile("order");
    ASSERT_EQ(opened.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"/data/A.JPG", "jpg"}, {"/data/b.jpeg", "jpg"}, {"/data/c.png", "png"}, {"/data/d.pdf", "pdf"}};
    for (size_t i = 0; i < files.size(); ++i) {
        const Opened& dialog = opened[i];
        EXPECT_EQ(dialog.className, "CUploadDownLoadPicDlg");
        EXPECT_EQ(dialog.owner, &page);
        EXPECT_EQ(dialog.fields.at("file_path"), files[i].first);
        EXPECT_EQ(dialog.fields.at("media_subtype"), files[i].second);
        EXPECT_EQ(dialog.fields.at("media_type"), "image");
        EXPECT_EQ(dialog.fields.at("upload_url"), "http://files.example.com:8081/api/uploadfile");
        EXPECT_EQ(dialog.fields.at("id"), "57");
        EXPECT_EQ(dialog.fields.at("type"), "order");
    }
}

TEST_F(AttachmentsTest, WithoutARecordIdTheCurrentRowsIdIsTakenAndWithoutEitherNoPickerOpens)
{
    AddRow({{"id", "0"}});
    PushFileAnswer({"/data/photo.png"});
    page.PickAttachmentFile("damage"); // no record id, no current row
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(PushedAnswerStillWaits());

    (void)grid->SetCurSel(0); // a row without a real id
    PushFileAnswer({"/data/photo.png"});
    page.PickAttachmentFile("damage");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(PushedAnswerStillWaits());

    AddRow({{"id", "91"}});
    (void)grid->SetCurSel(1);
    PushFileAnswer({"/data/photo.png"});
    page.PickAttachmentFile("damage");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].fields.at("id"), "91");

    PushFileAnswer({}); // cancelled
    page.PickAttachmentFile("damage");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(AttachmentsTest, FilesGoToAPlainFileHostOnlyElseToTheServer)
{
    struct Case {
        const char* fileHost;
        const char* serverAddress;
        const char* address;
    };
    const Case cases[] = {
        {"http://files.example.com:8081", "http://10.0.0.5:8080",
         "http://files.example.com:8081/api/uploadfile"},
        {"HTTPS://files.example.com", "http://10.0.0.5:8080", "HTTPS://files.example.com/api/uploadfile"},
        {"", "http://10.0.0.5:8080", "http://10.0.0.5:8080/api/uploadfile"},
        {"http://user:secret@files.example.com", "http://10.0.0.5:8080",
         "http://10.0.0.5:8080/api/uploadfile"},
        {"http://files.example.com\r\nX-Injected: 1", "http://10.0.0.5:8080",
         "http://10.0.0.5:8080/api/uploadfile"},
        {"http://files example.com", "http://10.0.0.5:8080", "http://10.0.0.5:8080/api/uploadfile"},
        {"file:///etc/passwd", "http://10.0.0.5:8080", "http://10.0.0.5:8080/api/uploadfile"},
        {"http://", "http://10.0.0.5:8080", "http://10.0.0.5:8080/api/uploadfile"},
        {"ftp://files.example.com", "", ""},
    };
    for (const Case& c : cases) {
        env.fileHost = c.fileHost;
        env.serverAddress = c.serverAddress;
        EXPECT_STREQ(GetUploadFileAddress(), c.address) << c.fileHost;
    }
    // Nowhere to send to: the picked file is not handed on.
    page.m_record.SetValue("id", "57");
    PushFileAnswer({"/data/a.jpg"});
    page.PickAttachmentFile("order");
    EXPECT_TRUE(opened.empty());
}

TEST_F(AttachmentsTest, TheWarrantyKindOffersPdfFirstAndEveryOtherKindPicturesFirst)
{
    EXPECT_STREQ(AttachmentFileFilter("warranty"),
                 "pdf(*.pdf)|*.pdf|jpg(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|All Files (*.*)|*.*||");
    for (const char* kind : {"certificate", "order", ""})
        EXPECT_STREQ(AttachmentFileFilter(kind),
                     "jpg(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|pdf(*.pdf)|*.pdf|All Files (*.*)|*.*||")
            << kind;
    const std::pair<const char*, const char*> types[] = {
        {"a.Jpg", "jpg"}, {"x.JPEG", "jpg"}, {"p.PnG", "png"}, {"d.pdf", "pdf"}, {".pdf", "pdf"},
        {"pdf", ""},      {"a.jpg.txt", ""}, {"a.gif", ""},    {"", ""},         {"jpeg", ""}};
    for (const auto& [path, type] : types)
        EXPECT_STREQ(AttachmentFileType(path), type) << path;
}

// ---- the waybill view ----

TEST_F(AttachmentsTest, TheWaybillViewOpensForTheIdGivenElseForTheCurrentRowsWaybill)
{
    page.m_dcMode = 1;
    const CSize size = page.FitSizeToScreen(1024, 800);
    page.ShowShippingOrderInfo("33");
    page.ShowShippingOrderInfo(""); // no current row: nothing
    AddRow({{"shipping_order_id", "0"}, {"id", "57"}, {"department_id", "18"}});
    AddRow({{"shipping_order_id", "88"}, {"id", "12"}, {"department_id", "19"}});
    AddRow({{"shipping_order_id", ""}, {"id", "-4"}});
    for (int row : {0, 1, 2}) {
        (void)grid->SetCurSel(row);
        page.ShowShippingOrderInfo("0");
    }
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].fields, (std::map<std::string, std::string>{{"id", "33"}}));
    EXPECT_EQ(opened[1].fields, (std::map<std::string, std::string>{{"id", "57"}, {"department_id", "18"}}));
    EXPECT_EQ(opened[2].fields, (std::map<std::string, std::string>{{"id", "88"}, {"department_id", "19"}}));
    for (const Opened& view : opened) {
        EXPECT_EQ(view.className, "CShippingOrderInfoDlg");
        EXPECT_EQ(view.mode, 1); // the page's distribution-centre mode
        EXPECT_EQ(view.width, size.cx);
        EXPECT_EQ(view.height, size.cy);
    }
}

// ---- buttons and rows ----

TEST_F(AttachmentsTest, DamageButtonsFollowTheRightsEightPixelsApart)
{
    struct Case {
        std::vector<const char*> rights;
        int next;
        std::vector<std::pair<const char*, int>> buttons; // name and left
    };
    const Case cases[] = {
        {{"rz_damaged_insert", "rz_damaged_query"}, 276, {{"damaged_new", 100}, {"damaged_view", 188}}},
        {{"rz_damaged_query"}, 188, {{"damaged_view", 100}}},
        {{"rz_damaged_insert"}, 188, {{"damaged_new", 100}}},
        {{}, 100, {}},
    };
    for (const Case& c : cases) {
        CAttachmentPageDlg form;
        env.rights.children.clear();
        for (const char* right : c.rights)
            env.Grant(right);
        EXPECT_EQ(form.AddDamageButtons(100, 5, 80, 24), c.next);
        EXPECT_EQ(form.AddDamageButtons(100, 5, 80, 24), c.next); // made once
        int buttons = 0;
        for (CControlItem* item : form.GetItems())
            buttons += item->type == "button" ? 1 : 0;
        EXPECT_EQ(buttons, static_cast<int>(c.buttons.size()));
        for (const auto& [name, left] : c.buttons) {
            CControlItem* button = form.FindItem(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->name_rc.left, left) << name;
        }
    }
    CAttachmentPageDlg form;
    env.Grant("rz_damaged_insert");
    (void)form.AddDamageButtons(0, 0, 80, 24);
    EXPECT_STREQ(form.FindItemById(kCmdRegisterDamage)->displayname, "货损登记");
}

TEST_F(AttachmentsTest, RowButtonsAreCentredPicturesMadeOnce)
{
    struct Case {
        CControlItem* (CMyDialog::*add)(int, int, int, int);
        const char* name;
        int images[5];
    };
    const Case cases[] = {
        {&CMyDialog::AddUpButton, "up", {349, 350, 350, 348, 349}},
        {&CMyDialog::AddDownButton, "down", {352, 353, 353, 351, 352}},
        {&CMyDialog::AddRemoveButton, "remove", {359, 354, 354, 358, 359}},
        {&CMyDialog::AddSelectButton, "select", {356, 357, 357, 355, 356}},
    };
    for (const Case& c : cases) {
        CControlItem* button = (page.*c.add)(0, 0, 60, 30);
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->name, c.name);
        EXPECT_STREQ(button->type.GetString(), "button");
        EXPECT_EQ(button->name_rc, CRect(5, 3, 65, 27)) << c.name;
        EXPECT_EQ(button->value_rc, CRect(0, 0, 50, 24));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(button->image_ids[i], c.images[i]) << c.name << i;
        EXPECT_EQ((page.*c.add)(200, 200, 90, 40), button);
        EXPECT_EQ(button->name_rc.left, 5); // not moved
    }
}

TEST_F(AttachmentsTest, TheDepartmentGoesWithTheFormOnceAndTextItemsAreAdded)
{
    page.m_record.SetValue("department_id", "18");
    CControlItem form;
    form.name = "RZ_SHIPPING_ORDER";
    page.AddDepartmentItem(&form);
    CControlItem* department = form.FindItemSz("department_id");
    ASSERT_NE(department, nullptr);
    EXPECT_STREQ(department->value, "18");
    EXPECT_STREQ(department->db_type.GetString(), "id");
    EXPECT_TRUE(department->type.IsEmpty()); // no window, never drawn
    page.m_record.SetValue("department_id", "19");
    page.AddDepartmentItem(&form);
    EXPECT_EQ(form.GetChildCount(), 1);
    EXPECT_STREQ(department->value, "18");

    CControlItem* text = page.AddTextItem(10, 20, 100, 24, "note", "备注");
    EXPECT_EQ(page.FindItem("note"), text);
    EXPECT_STREQ(text->type.GetString(), "text");
    EXPECT_EQ(text->name_rc, CRect(10, 20, 110, 44));
}

TEST_F(AttachmentsTest, RowsMoveOnePlaceWithTheirOwnRecordAndNotPastTheEnds)
{
    std::vector<CRZTable*> records;
    for (const char* number : {"A", "B", "C"})
        records.push_back(AddRow({{"number", number}}));
    const auto order = [&] {
        std::string text;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            text += grid->GetItemData(grid->GetRowId(pos))->GetValue("number").str();
        return text;
    };
    const auto selected = [&] { return grid->GetItemData(grid->GetSelectedItem()); };
    page.MoveRowDown(page.list); // nothing selected
    EXPECT_EQ(order(), "ABC");
    (void)grid->SetCurSel(1);
    page.MoveRowDown(page.list);
    EXPECT_EQ(order(), "ACB");
    EXPECT_EQ(selected(), records[1]);
    EXPECT_EQ(grid->GetRowIndex(grid->GetSelectedItem()), 2);
    page.MoveRowDown(page.list); // the last row stays
    EXPECT_EQ(order(), "ACB");
    page.MoveRowUp(page.list);
    page.MoveRowUp(page.list);
    EXPECT_EQ(order(), "BAC");
    page.MoveRowUp(page.list); // the first row stays
    EXPECT_EQ(order(), "BAC");
    EXPECT_EQ(selected(), records[1]);
    EXPECT_STREQ(grid->GetItemTextByName(grid->GetRowId(0), "number"), "B");
    EXPECT_EQ(page.FindTableContainer("orders")->Records().size(), 3u);
}

} // namespace
