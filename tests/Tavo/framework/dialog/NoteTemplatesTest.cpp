// Note and print templates made into form trees from a real tavo.db, their page settings taken
// from the designer's pseudo-items, and a note drawn into a JPEG that is decoded again.

#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/gdi/Jpeg.h"
#include "platform/system/Files.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/store/ProgramStoreScope.h"
#include "tests/harness/XmlRect.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Feeds XML item trees to the dialog's template functions and checks the control tree, the fmt
// bits and the decoded JPEG pixels that result. String builders assemble the XML; Store saves it
// as rows of company 1001, the id this session reports, for the functions that load by id or type,
// while BuildNoteTemplate and RenderNoteToJpeg take the text directly. The fixture installs the
// session and opens the store before it creates the dialog. Boxes are in tenths of a millimetre
// and become pixels by the factor 96 / 254. Returned trees belong to the caller, hence the
// unique_ptr around each.
class NoteSession : public TestEnvironment
{
  public:
    CString GetCompanyId() const override { return "1001"; }
};

// One <item> element as the designer writes it; extra is inserted before the children.
std::string Item(const std::string& name, const std::string& kind, const std::string& extra,
                 const std::string& children = "")
{
    // Nothing is escaped here, so names and texts passed in must already be valid XML content.
    std::string text = "<item><name>" + name + "</name>";
    // An empty kind leaves the type element out entirely; the pseudo-items and the list's column
    // are written that way.
    if (!kind.empty())
        text += "<type>" + kind + "</type>";
    return text + extra + children + "</item>";
}

std::string Value(const char* value)
{
    return std::string("<value>") + value + "</value>";
}

// A delivery note on a 100 x 50 mm page: a title, a thick rule and a goods list.
std::string DeliveryNote(const std::string& settings, const std::string& goodsLists)
{
    // The title box is 80 mm wide and 10 mm high, starting 10 mm from the left edge. The drawing
    // test looks for its dark pixels in exactly this box, so the two must change together.
    const std::string title =
        Item("title", "text",
             "<displayname>" + std::string(Utf8(u8"送货单 DELIVERY NOTE")) + "</displayname>" +
                 XmlRect("name_rc", 100, 20, 900, 120) + "<namealign>1140850688</namealign>");
    const std::string rule = Item("rule", "line", XmlRect("name_rc", 50, 300, 950, 340));
    // The settings become direct children of the root, beside the real items, whereas a list's
    // row_height pseudo-item sits inside its own list.
    return "<item><type>table</type>" + XmlRect("name_rc", 0, 0, 1000, 500) +
           XmlRect("value_rc", 0, 0, 0, 0) + title + rule + goodsLists + settings + "</item>";
}

std::string GoodsList(const char* name, const char* ownRowHeight, const char* pseudoValue)
{
    // A row height can be given in two ways: as an element of the list itself (ownRowHeight) or as
    // a child item named row_height (pseudoValue). A null pointer leaves that form out, so the
    // tests can set either one, both or neither.
    std::string extra = XmlRect("value_rc", 50, 360, 950, 480);
    if (ownRowHeight != nullptr)
        extra += std::string("<row_height>") + ownRowHeight + "</row_height>";
    return Item(name, "list", extra,
                Item("goods_name", "", "<displayname>" + std::string(Utf8(u8"货物")) + "</displayname>") +
                    (pseudoValue != nullptr ? Item("row_height", "", Value(pseudoValue)) : std::string()));
}

// Members are destroyed in reverse order, so the dialog goes first and the session, which is
// installed by pointer, goes last.
class NoteTemplatesTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // Installed after the base set-up, so that nothing done there can replace this session.
        InstallDialogEnvironment(&session);
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(dialog.Create(kTestTemplate));
    }
    void TearDown() override
    {
        // The window is destroyed while the base class's set-up is still in place.
        dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    void Store(const char* id, const char* type, const char* department, const char* used,
               const std::string& content)
    {
        // The company id must equal what NoteSession::GetCompanyId returns. Department, type and
        // the used mark vary from test to test, because the print template is chosen by them.
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", department);
        row.AddChild("type", type);
        row.AddChild("name", std::string("tpl") + id);
        row.AddChild("version", "1");
        row.AddChild("is_used", used);
        row.AddChild("content", content);
        // A failed ASSERT in a helper returns only from the helper; the calling test is marked as
        // failed but runs on.
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }

    NoteSession session;
    ProgramStoreScope store;
    CMyOrderDlg dialog{kTestTemplate, nullptr};
};

TEST_F(NoteTemplatesTest, AStoredTemplateBecomesANoteTreeWithItsPageSettingsAsFlags)
{
    // Each of the three settings has a value that takes effect, so all of them should be consumed
    // and vanish from the tree.
    const std::string settings = Item("orientation", "", Value("landscape")) +
                                 Item("print_temp", "", Value("true")) +
                                 Item("title_fontsize", "", Value("18"));
    Store("41", "s_order_ui", "12", "1",
          DeliveryNote(settings, GoodsList("TRANSPORT_GOODS_LIST", nullptr, "36")));
    std::unique_ptr<CControlItem> note(dialog.LoadNoteTemplate("41"));
    ASSERT_NE(note, nullptr);
    EXPECT_STREQ(note->name, "TEMP_NOTE_NAME");
    EXPECT_STREQ(note->type.GetString(), "note"); // whatever the template says
    EXPECT_STREQ(note->db_type.GetString(), "table");
    EXPECT_EQ(note->owner, &dialog);
    // The width of 1000 is kept from the template, while its bottom of 500 is turned into 0.
    EXPECT_EQ(note->name_rc, CRect(0, 0, 1000, 0));
    // A COLORREF holds blue in the high byte, so 0x7C551F below is red 0x1F, green 0x55, blue
    // 0x7C.
    EXPECT_EQ(static_cast<COLORREF>(note->bk_color), 0xF0F0F0u);
    EXPECT_EQ(static_cast<COLORREF>(note->text_color), 0x7C551Fu);
    // Landscape sets 0x800000 and the print mark 0x400000; together they make 0xC00000.
    EXPECT_EQ(note->fmt & 0xC00000u, 0xC00000u);
    // The used pseudo-items are gone; the real items stay, in their order.
    for (const char* gone : {"orientation", "print_temp", "title_fontsize"})
        EXPECT_EQ(note->FindItemSz(gone), nullptr) << gone;
    // The root started with six children; without the three settings the title, the rule and the
    // list remain.
    ASSERT_EQ(note->GetChildCount(), 3);
    EXPECT_STREQ(note->GetChild(0)->name, "title");
    EXPECT_STREQ(note->GetChild(0)->displayname, "送货单 DELIVERY NOTE");
    CControlItem* goods = note->FindItemSz("TRANSPORT_GOODS_LIST");
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->row_height, 36);
    EXPECT_EQ(goods->FindItemSz("row_height"), nullptr);
    // Only the goods_name column is left, since the row_height child was turned into the field
    // checked above.
    EXPECT_EQ(goods->GetChildCount(), 1);
}

TEST_F(NoteTemplatesTest, PseudoItemsApplyOnlyWithTheirValues)
{
    // A goods list after loading: its row height and whether its pseudo-item is gone; rows -1
    // when the template has no such list.
    struct ListAfter {
        // 0 means the list is there but took no height, which differs from -1, no list at all.
        int rows;
        bool pseudoGone;
    };
    struct Case {
        const char* name;
        std::string settings;
        std::string lists;
        UINT flags; // bits 0x800000 (landscape) and 0x400000 (print template)
        // Settings expected to stay in the tree because their value had no effect, such as
        // "portrait", "false" or a font size of "0".
        std::vector<const char*> kept;
        std::vector<const char*> gone;
        ListAfter transport;
        ListAfter waybill;
    };
    // Each row isolates one rule. A setting disappears only if its value took effect: "12pt"
    // counts as 12 and goes, "0" stays. A list's row_height child is removed even if its value
    // loses to the list's own 28 or is no number at all. With both lists present only the
    // transport list is handled, so the waybill list keeps its child and a height of 0.
    const Case cases[] = {
        {"portrait, no print mark, no font size",
         Item("orientation", "", Value("portrait")) + Item("print_temp", "", Value("false")) +
             Item("title_fontsize", "", Value("0")),
         "",
         0,
         {"orientation", "print_temp", "title_fontsize"},
         {},
         {-1, false},
         {-1, false}},
        {"a font size read by its leading digits",
         Item("title_fontsize", "", Value("12pt")),
         "",
         0,
         {},
         {"title_fontsize"},
         {-1, false},
         {-1, false}},
        {"a list's own row height wins, the pseudo-item goes all the same",
         "",
         GoodsList("TRANSPORT_GOODS_LIST", "28", "40"),
         0,
         {},
         {},
         {28, true},
         {-1, false}},
        {"only the transport list takes the height",
         "",
         GoodsList("TRANSPORT_GOODS_LIST", nullptr, "40") +
             GoodsList("RZ_SHIPPING_ORDER_GOODS_LIST", nullptr, "44"),
         0,
         {},
         {},
         {40, true},
         {0, false}},
        {"the waybill list when there is no transport list",
         Item("orientation", "", Value("landscape")),
         GoodsList("RZ_SHIPPING_ORDER_GOODS_LIST", nullptr, "44"),
         0x800000,
         {},
         {"orientation"},
         {-1, false},
         {44, true}},
        {"a height that is no number",
         Item("print_temp", "", Value("true")),
         GoodsList("TRANSPORT_GOODS_LIST", nullptr, "high"),
         0x400000,
         {},
         {"print_temp"},
         {0, true},
         {-1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built straight from text, so these cases need no stored row.
        std::unique_ptr<CControlItem> note(
            dialog.BuildNoteTemplate(DeliveryNote(c.settings, c.lists).c_str()));
        ASSERT_NE(note, nullptr);
        // The mask limits the comparison to the two page bits; other bits of fmt may have any
        // value.
        EXPECT_EQ(note->fmt & 0xC00000u, c.flags);
        for (const char* kept : c.kept)
            EXPECT_NE(note->FindItemSz(kept), nullptr) << kept;
        for (const char* gone : c.gone)
            EXPECT_EQ(note->FindItemSz(gone), nullptr) << gone;
        for (const auto& [listName, after] : {std::pair{"TRANSPORT_GOODS_LIST", c.transport},
                                              std::pair{"RZ_SHIPPING_ORDER_GOODS_LIST", c.waybill}}) {
            const CControlItem* list = note->FindItemSz(listName);
            // A missing list must be skipped here, as the checks below read through the pointer.
            if (after.rows < 0) {
                EXPECT_EQ(list, nullptr) << listName;
                continue;
            }
            ASSERT_NE(list, nullptr) << listName;
            EXPECT_EQ(list->row_height, after.rows) << listName;
            // Both sides are booleans, so this also fails when a pseudo-item that should have
            // stayed was removed.
            EXPECT_EQ(list->FindItemSz("row_height") == nullptr, after.pseudoGone) << listName;
        }
    }
}

TEST_F(NoteTemplatesTest, UnusableTemplatesGiveNoTree)
{
    // Cut off inside an element, so the text is not well-formed; the next row has no content at
    // all.
    Store("51", "pickup_ui", "12", "1", "<item><name>cut");
    Store("52", "pickup_ui", "12", "1", "");
    std::string deep;
    for (int i = 0; i < 400; ++i)
        deep += "<item><name>n" + std::to_string(i) + "</name>";
    // Every element is closed again, so the text is well-formed and only its nesting of 400 levels
    // is left as a reason to refuse it.
    for (int i = 0; i < 400; ++i)
        deep += "</item>";
    Store("53", "pickup_ui", "12", "1", deep);
    // 54 was never stored, and the last three are no usable ids. The unique_ptr frees a tree if
    // one is returned after all.
    for (const char* id : {"51", "52", "53", "54", "0", "abc", ""})
        EXPECT_EQ(std::unique_ptr<CControlItem>(dialog.LoadNoteTemplate(id)), nullptr) << id;
    // Beyond the size any reply of the service may carry.
    const std::string huge = "<item><name>big</name><value>" + std::string(0x800000, 'x') + "</value></item>";
    // The value alone is 0x800000 = 8388608 characters and the tags take the text beyond that. It
    // is well-formed and shallow, so its length is what gets it refused.
    EXPECT_EQ(std::unique_ptr<CControlItem>(dialog.BuildNoteTemplate(huge.c_str())), nullptr);
}

TEST_F(NoteTemplatesTest, ThePrintTemplateInUseOfTheTypeAndDepartmentIsLoaded)
{
    // The print mark serves as a label: bit 0x400000 of the loaded tree tells which of the two
    // texts it came from.
    const std::string marked = DeliveryNote(Item("print_temp", "", Value("true")), "");
    const std::string plain = DeliveryNote("", "");
    Store("61", "t_order_ui", "12", "0", marked); // not in use
    Store("62", "t_order_ui", "13", "1", marked); // another department
    Store("63", "dispatch_ui", "12", "1", marked);
    // LoadPrintTemplate is given only the type; the department to match comes from the dialog's
    // record.
    dialog.m_record.SetValue("department_id", "12");
    // Each of the three rows misses on one point: 61 is not in use, 62 belongs to department 13
    // and 63 has another type.
    EXPECT_EQ(std::unique_ptr<CControlItem>(dialog.LoadPrintTemplate("t_order_ui")), nullptr);

    Store("64", "t_order_ui", "12", "1", plain);
    Store("65", "t_order_ui", "12", "1", marked);
    CAPPParamItem rows;
    // The store is asked with the same company, department and type, so the test learns which row
    // comes first instead of assuming an order between 64 and 65.
    ASSERT_TRUE(theLogisticsDB.QueryPrintTemplates("1001", "12", "t_order_ui", "", &rows, FALSE, TRUE));
    ASSERT_EQ(rows.children.size(), 2u);
    // The store's first row wins.
    const bool firstIsMarked = rows.children.front()->GetChildValue("id") == "65";
    std::unique_ptr<CControlItem> note(dialog.LoadPrintTemplate("t_order_ui"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ((note->fmt & 0x400000u) != 0, firstIsMarked);
    std::unique_ptr<CControlItem> dispatch(dialog.LoadPrintTemplate("dispatch_ui"));
    ASSERT_NE(dispatch, nullptr);
    // Row 63, passed over for the other type, is found under its own.
    EXPECT_NE(dispatch->fmt & 0x400000u, 0u);
}

TEST_F(NoteTemplatesTest, FileNamePartIsWhatFollowsTheLastBackslash)
{
    // Only the backslash separates: "a/b\c" gives "c", a text without one comes back whole, and a
    // trailing one leaves an empty part.
    const std::pair<const char*, const char*> cases[] = {
        {"\\\\PRINTSRV\\Deli DL-888", "Deli DL-888"},
        {"Microsoft Print to PDF", "Microsoft Print to PDF"},
        {"", ""},
        {"C:\\temp\\", ""},
        {"a/b\\c", "c"},
    };
    for (const auto& [text, part] : cases)
        EXPECT_STREQ(CMyDialog::GetFileNamePart(text), part) << text;
}

// Decoded RGB pixel at (x, y).
struct Rgb {
    // Kept as int so that differences and sums of channels cannot wrap as they would in a byte.
    int r, g, b;
};
Rgb PixelAt(const std::vector<BYTE>& rgb, int width, int x, int y)
{
    // Rows run from the top with three bytes per pixel and no padding. At width 377, pixel (2, 2)
    // starts at (2 * 377 + 2) * 3 = 2268. Nothing is range checked, so x and y must lie inside the
    // image.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

bool Near(const Rgb& pixel, int r, int g, int b)
{
    // JPEG is lossy, so a colour may come back slightly changed; up to 16 per channel is accepted.
    return std::abs(pixel.r - r) <= 16 && std::abs(pixel.g - g) <= 16 && std::abs(pixel.b - b) <= 16;
}

TEST_F(NoteTemplatesTest, ANoteIsDrawnIntoAJpegOfItsPageSize)
{
    const std::string path = store.File("note.jpg");
    ASSERT_NE(dialog.RenderNoteToJpeg(DeliveryNote("", "").c_str(), path.c_str()), 0);
    // Read in binary mode, as a text mode could alter bytes of the compressed data.
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<BYTE> rgb;
    int width = 0;
    int height = 0;
    std::string error;
    ASSERT_TRUE(platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), rgb, width,
                                     height, &error))
        << error;
    // 100 x 50 mm at the screen's 96 dots per inch.
    EXPECT_EQ(width, 1000 * 96 / 254);
    // Integer division drops the fraction: 48000 / 254 gives 188 here, as 96000 / 254 gives 377
    // for the width.
    EXPECT_EQ(height, 500 * 96 / 254);
    // White paper around the items.
    EXPECT_TRUE(Near(PixelAt(rgb, width, 2, 2), 255, 255, 255));
    EXPECT_TRUE(Near(PixelAt(rgb, width, width - 3, height - 3), 255, 255, 255));
    // The rule is a form's line, not an element of a printed page: the paper stays white there.
    const int ruleY = 320 * 96 / 254;
    // The rule's box runs from 300 to 340, so its middle at 320 falls on pixel row 120, and half
    // the width lies well within its span.
    EXPECT_TRUE(Near(PixelAt(rgb, width, width / 2, ruleY), 255, 255, 255));
    // The title's text leaves dark pixels in its box and nowhere above it.
    int dark = 0;
    // The title's box in pixels: rows 7 to 44 and columns 37 to 339.
    for (int y = 20 * 96 / 254; y < 120 * 96 / 254; ++y) {
        for (int x = 100 * 96 / 254; x < 900 * 96 / 254; ++x) {
            const Rgb p = PixelAt(rgb, width, x, y);
            // A sum below 200 out of 765 takes in only nearly black pixels, so the pale edges of
            // smoothed letters do not count.
            dark += p.r + p.g + p.b < 200 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 50);
}

// A note of two fields, the amount framed, on a 100 x 50 mm page.
std::string FieldNote()
{
    // The caption box ends at 250, where the value box begins, so each can be searched for dark
    // pixels separately.
    const std::string consignee =
        Item("consignee_name", "edit",
             "<displayname>" + std::string(Utf8(u8"收货人")) + "</displayname>" +
                 XmlRect("name_rc", 50, 150, 250, 230) + XmlRect("value_rc", 250, 150, 900, 230) +
                 "<valuealign>1140850688</valuealign>");
    const std::string amount =
        Item("total_fee", "edit",
             "<displayname>" + std::string(Utf8(u8"合计")) + "</displayname><db_type>money</db_type>" +
                 "<fmt>4096</fmt>" + XmlRect("name_rc", 50, 260, 250, 340) +
                 XmlRect("value_rc", 250, 260, 900, 340) + "<valuealign>1140850688</valuealign>");
    return "<item><type>table</type>" + XmlRect("name_rc", 0, 0, 1000, 500) +
           XmlRect("value_rc", 0, 0, 0, 0) + consignee + amount + "</item>";
}

TEST_F(NoteTemplatesTest, ANoteShowsTheRecordFormsValuesInItsFields)
{
    CMyOrderDlg withForm{kTestTemplate, nullptr};
    // The same string as the container's name below; change both together.
    withForm.SetTableName("RZ_NOTE_FORM");
    auto* form = new CControlItem;
    form->name = "RZ_NOTE_FORM";
    form->type = "container";
    // The field names equal the item names in FieldNote, which is how a value finds its box on the
    // note.
    CControlItem* consignee = form->AddItem("consignee_name", "consignee_name", nullptr, "string", "edit", 0);
    consignee->value = Utf8(u8"李四 宁波港东");
    CControlItem* fee = form->AddItem("total_fee", "total_fee", nullptr, "money", "edit", 0);
    fee->value = "1280.5";
    // The form goes in before Create, and the test never deletes it itself.
    withForm.AddItem(form);
    ASSERT_TRUE(withForm.Create(kTestTemplate));

    struct Case {
        const char* file;
        CMyOrderDlg* dialog;
        bool values; // the record form's values fill the value boxes
    };
    // The same note is drawn twice; the fixture's own dialog has no record form and so provides
    // the blank counterpart.
    const Case cases[] = {{"note-values.jpg", &withForm, true}, {"note-template.jpg", &dialog, false}};
    // When this variable is set the PNG copies go to that directory, otherwise among the store's
    // files.
    const char* keep = std::getenv("TAVO_SHOT_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = store.File(c.file);
        ASSERT_EQ(c.dialog->RenderNoteToJpeg(FieldNote().c_str(), path.c_str()), 1);
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        std::vector<BYTE> rgb;
        platform::test::Snapshot page;
        ASSERT_TRUE(platform::DecodeJpeg(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), rgb,
                                         page.width, page.height));
        // Packs each RGB triple into one opaque pixel, with red in bits 16 to 23. The condition i
        // + 2 < size keeps an incomplete last triple from being read.
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            page.argb.push_back(0xFF000000u | (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
        EXPECT_TRUE(page.SavePng(
            ((keep != nullptr ? std::string(keep) + "/" : store.File("")) + c.file + ".png").c_str()));
        // Takes a box in tenths of a millimetre and counts dark pixels 4 px inside its edges, so
        // that a frame is not mistaken for text. The first value box, 250 to 900 by 150 to 230, is
        // searched over columns 98 to 335 and rows 60 to 81.
        const auto dark = [&](int left, int top, int right, int bottom) {
            int count = 0;
            for (int y = top * 96 / 254 + 4; y < bottom * 96 / 254 - 4; ++y)
                for (int x = left * 96 / 254 + 4; x < right * 96 / 254 - 4; ++x) {
                    const COLORREF p = page.Pixel(x, y);
                    count += GetRValue(p) + GetGValue(p) + GetBValue(p) < 300 ? 1 : 0;
                }
            return count;
        };
        // The captions show either way; the values only with the record form.
        EXPECT_GT(dark(50, 150, 250, 230), 30);
        EXPECT_GT(dark(50, 260, 250, 340), 30);
        if (c.values) {
            EXPECT_GT(dark(250, 150, 900, 230), 100);
            EXPECT_GT(dark(250, 260, 900, 340), 60);
        } else {
            // Exactly none: without a record form the boxes stay blank, and the inset keeps the
            // amount's outline out of the count.
            EXPECT_EQ(dark(250, 150, 900, 230), 0);
            EXPECT_EQ(dark(250, 260, 900, 340), 0);
        }
        // The framed amount is outlined in black on the paper.
        const COLORREF edge = page.Pixel(500 * 96 / 254, 260 * 96 / 254);
        // This pixel, (188, 98), lies on the top edge of the amount's value box. The limit is
        // looser than the 300 used for text, as compression can lighten a line against white
        // paper.
        EXPECT_LT(GetRValue(edge) + GetGValue(edge) + GetBValue(edge), 450) << std::hex << edge;
    }
    // The fixture's TearDown destroys only its own dialog's window.
    withForm.DestroyWindow();
}

TEST_F(NoteTemplatesTest, ANoteWithoutItemsWritesNoFile)
{
    const std::string path = store.File("empty.jpg");
    // Well-formed and with a page size, but without a single child item to draw.
    const std::string empty =
        "<item><type>note</type><name>E</name>" + XmlRect("name_rc", 0, 0, 1000, 500) + "</item>";
    EXPECT_EQ(dialog.RenderNoteToJpeg(empty.c_str(), path.c_str()), 0);
    EXPECT_EQ(dialog.RenderNoteToJpeg("<item><name>cut", path.c_str()), 0);
    // Both failed calls were given the same path, so one check covers them.
    EXPECT_FALSE(PathFileExists(path.c_str()));
}

} // namespace
