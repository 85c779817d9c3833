/*
 * Lists the waybill, envelope, label and receipt templates in use as rows with print buttons, and
 * prints through the editor that opened the dialog. OnInitDialog queries the templates and
 * BuildTemplateRows turns them into items, filling m_marks (button id to last print result) and
 * m_labelRows (label button id to row number). A click reaches PrintByButton through OnCommandId;
 * the continuous print calls the same method for several buttons. PrintByButton updates the marks
 * and invalidates the window, and OnPaintDialog draws the markers from them.
 */
#include "Tavo/print/PrintShippingOrderDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/print/ZeroFreightPrint.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/gdi/PaintDC.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace
{

constexpr int kRowMargin = 10;
constexpr int kRowsTop = 10;
constexpr int kDoneBand = 50;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 40;
constexpr int kMaxRowsPerKind = 3;

// The values index kKinds and set the order of the groups from top to bottom, so the enum and the
// table have to change together.
enum Kind { kWaybill, kEnvelope, kLabel, kReceipt, kKindCount };

// Rows are listed for templates of either type, while printing uses the type of the opening
// editor.
struct KindInfo {
    const char* waybillType; // the template type of the waybill editor, also the printed type
    const char* tOrderType;  // the same of the T-order editor
    const char* question;    // asked before a second print
};

constexpr KindInfo kKinds[kKindCount] = {
    {"s_order_temp", "t_order", "    运单已经打印过，是否继续打印?"},
    {"s_order_envelope", "t_order_envelope", "    信封已经打印过，是否继续打印?"},
    {"s_order_label", "t_order_label", "    标签已经打印过，是否继续打印?"},
    {"s_order_receipt", "t_order_receipt", "    回单已经打印过，是否继续打印?"},
};

// The kind a button prints; -1 for any other item.
int KindOfButton(const CString& name)
{
    if (name == "s_order" || name == "s_zero_order" || name == "s_order_preview")
        return kWaybill;
    if (name == "envelope")
        return kEnvelope;
    if (name == "label")
        return kLabel;
    if (name == "receipt")
        return kReceipt;
    return -1;
}

// The bitmaps of the print buttons (110 x 40, reading their captions) and of the row markers.
struct ButtonPicture {
    const char* name;
    int normal;
    int hover;
};

constexpr ButtonPicture kButtonPictures[] = {
    {"s_order_preview", 472, 472}, {"s_zero_order", 277, 278}, {"s_order", 272, 273},
    {"envelope", 274, 275},        {"label", 268, 269},        {"receipt", 270, 271},
};
constexpr UINT kPrintedMarker = 267;
constexpr UINT kNotPrintedMarker = 276;
constexpr int kMarkerWidth = 72;
constexpr int kMarkerHeight = 40;

CString RowName(const char* format, int row)
{
    char name[40];
    std::snprintf(name, sizeof(name), format, row);
    return CString(name);
}

// The piece count as the copies of a label row: its first 16 characters without leading zeros
// or a decimal's trailing zeros.
CString PieceCopies(const CString& pieces)
{
    // The extra byte stays 0, so the text is terminated even when strncpy copies all 16
    // characters.
    char text[17] = {};
    std::strncpy(text, pieces.GetString(), 16);
    TrimNumberZeros(text);
    return CString(text);
}

int LeadingNumber(const CString& text)
{
    // An empty or non-numeric text gives 0, which the callers treat as out of range.
    return std::atoi(text.GetString());
}

CControlItem* AddBar(int x, int y, int right, int height)
{
    auto* bar = new CControlItem;
    bar->name = "bar";
    bar->type = "bar";
    bar->name_rc = CRect(x, y, right, y + height);
    bar->value_rc = bar->name_rc;
    bar->bk_color = kPaletteGrey219Back;
    return bar;
}

} // namespace

CPrintShippingOrderDlg::CPrintShippingOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_backgroundColor = kPaletteGrey213Back;
    // The "完成" button sits centred in the bottom band.
    m_buttonMargin[3] = kDoneBand;
}

BOOL CPrintShippingOrderDlg::OnInitDialog()
{
    const CDialogEnvironment& environment = DialogEnvironment();
    (void)theLogisticsDB.QueryPrintTemplates(environment.GetCompanyId(), environment.GetLoginDepartmentId(),
                                             CString(), CString(), &m_templates, FALSE, FALSE);
    // The rows come first because their bottom edge decides the dialog's height: a bottom of 300
    // with the 50 px band gives 350 plus the caption band.
    const int bottom = BuildTemplateRows();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 580;
    SetDialogSize(width, bottom + kDoneBand + m_captionHeight);
    m_designRect = CRect(0, 0, width, m_requestedHeight);
    AddOkButton(true, true);
    CRZBaseDlg::OnInitDialog();
    SetWindowText("托运单打印");
    (void)m_printedMarker.LoadBitmap(kPrintedMarker);
    (void)m_notPrintedMarker.LoadBitmap(kNotPrintedMarker);
    return TRUE;
}

// Each button takes the next id, which keys its mark, its label row and its click; rows of one
// kind share a button name, so the name alone could not tell them apart. The parameter right is
// the button's right edge: 560 puts its left at 450. In a row 50 px high the 40 px button sits 5
// px down.
CControlItem* CPrintShippingOrderDlg::AddPrintButton(const char* name, const char* caption,
                                                     const CString& templateId, int right, int y, int height)
{
    CControlItem* button = AddButtonItem("big_button", caption, m_nextButtonId++, right - kButtonWidth,
                                         y + (height - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
    button->name = name;
    button->value = templateId;
    // The button's picture shows its caption: normal, pressed and hover faces.
    for (const ButtonPicture& picture : kButtonPictures) {
        if (button->name == picture.name) {
            const int faces[] = {picture.normal, picture.hover, picture.hover, picture.normal, 0,
                                 picture.hover};
            std::copy(std::begin(faces), std::end(faces), std::begin(button->image_ids));
        }
    }
    m_marks[button->id] = 0;
    return button;
}

void CPrintShippingOrderDlg::AddLabelFields(int row, const CAPPParamItem& entry, int x, int y)
{
    const CString pieces = PieceCopies(m_pieceText);
    const CString followKey = RowName("set_piece_num_%d", row);
    const bool follow = GetConfigValue(followKey) == "1";
    // The column count is stored per template name, using the name's bytes as the query returned
    // them. PrintByButton writes the same key, so both must build it alike.
    const int columns =
        LeadingNumber(GetConfigValue(CString("label_columns_") + entry.GetChildValue("name").c_str()));
    struct Field {
        const char* format;
        const char* caption;
        const char* kind;
        CString value;
    };
    // Copies start from the piece count only when the row's switch is on; otherwise they stay
    // empty and must be typed in, as PrintByButton refuses a count below 1.
    const Field fields[] = {
        {"label_pos_%d", "起始:", "", CString("1")},
        {"label_num_%d", "份数:", "int", follow ? pieces : CString()},
        {"label_columns_%d", "列数:", "int",
         CString(std::to_string(columns >= 1 && columns <= 6 ? columns : 1).c_str())},
        {"label_piece_%d", "件数:", "int", pieces},
    };
    for (size_t i = 0; i < std::size(fields); ++i) {
        auto* edit = new CControlItem;
        // The row number in the name lets PrintByButton find the fields of its own row, such as
        // "label_num_1" for the second label row.
        edit->name = RowName(fields[i].format, row);
        edit->type = "edit";
        edit->db_type = fields[i].kind;
        edit->displayname = fields[i].caption;
        const int left = x + static_cast<int>(i) * 80;
        edit->name_rc = CRect(left, y, left + 40, y + 22);
        edit->value_rc = CRect(left + 40, y, left + 80 - 2, y + 22);
        edit->value = fields[i].value;
        if (i == 3)
            edit->fmt |= kFmtReadOnly; // the waybill's own count
        AddItem(edit, 0);
    }
    CControlItem* box = AddCheckBox(followKey.GetString(), "份数默认件数", x + 340, y, 90, 22);
    box->value = follow ? "1" : "0";
    box->name_font_size = 11;
    // OnItemModified follows the alias from the check box to the copies field of the same row.
    box->alias = RowName("label_num_%d", row);
}

// Adds up to three rows of one kind starting at y and returns where the next block begins. One 50
// px waybill row at y = 20 moves y to 78, and the 8 px group gap makes it 86; a kind without
// templates returns y unchanged.
int CPrintShippingOrderDlg::AddRowsOfKind(int kind, int y, int width)
{
    const int x = kRowMargin;
    const int right = width - kRowMargin;
    int rows = 0;
    for (const auto& entry : m_templates.children) {
        if (rows >= kMaxRowsPerKind)
            break;
        const std::string type = entry->GetChildValue("type");
        if ((type != kKinds[kind].waybillType && type != kKinds[kind].tOrderType) ||
            entry->GetChildValue("is_used") != "1")
            continue;
        const CString id(entry->GetChildValue("id").c_str());
        int height = kind == kLabel ? 80 : 50;
        // Receipts are laid out after the labels, so m_labelRows already tells whether label rows
        // exist; this relies on the order of Kind.
        if (kind == kReceipt && !m_labelRows.empty())
            height = 60;
        AddItem(AddBar(x, y, right, height), 0);
        auto* name = new CControlItem;
        name->name = "text";
        name->type = "text";
        CString caption(entry->GetChildValue("name").c_str());
        Utf8ToGbk(caption);
        name->displayname = caption;
        name->value = entry->GetChildValue("name").c_str();
        name->name_font_size = 12;
        name->name_font_weight = 800;
        name->text_color = kPaletteChocolate2Text;
        const int textTop = kind == kLabel ? y + 20 : y;
        // The first 80 px stay free for the 72 px wide marker drawn by DrawMarker.
        name->name_rc = CRect(x + 80, textTop, right - 3 * kButtonWidth, y + height);
        AddItem(name, 0);
        switch (kind) {
        case kWaybill: {
            // Buttons are placed from the right: with a width of 580, last is 566 and the right
            // edges fall at 566, 446 and 326.
            const int last = right - 4;
            AddPrintButton("s_order_preview", "打印预览", id, last - 2 * (kButtonWidth + 10), y, height);
            AddPrintButton("s_zero_order", "0运费打印", id, last - kButtonWidth - 10, y, height);
            AddPrintButton("s_order", "打印托运单", id, last, y, height);
            break;
        }
        case kEnvelope:
            AddPrintButton("envelope", "打印信封", id, right - 10, y, height);
            break;
        case kLabel: {
            AddLabelFields(rows, *entry, x, y + 8);
            CControlItem* button = AddPrintButton("label", "打印标签", id, right - 10, y + 20, 60);
            m_labelRows[button->id] = rows;
            break;
        }
        default:
            AddPrintButton("receipt", "打印回单", id, right - 10, y, height);
            break;
        }
        y += height + 8;
        ++rows;
    }
    return rows > 0 && kind != kReceipt ? y + 8 : y;
}

int CPrintShippingOrderDlg::BuildTemplateRows()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 580;
    int y = kRowsTop + 10;
    for (int kind = kWaybill; kind < kKindCount; ++kind)
        y = AddRowsOfKind(kind, y, width);
    const int height = (m_labelRows.empty() ? 50 : 60) + 10;
    CControlItem* bar = AddBar(kRowMargin, y, width - kRowMargin, height);
    bar->displayname = "托运单+信封+标签";
    bar->name_font_size = 10;
    bar->text_color = kPaletteRedText;
    AddItem(bar, 0);
    CControlItem* all =
        AddButtonItem("big_button", "连续打印", kCmdContinuousPrint, width - kRowMargin - 10 - kButtonWidth,
                      y + (height - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
    m_marks[all->id] = 0;
    return y + height;
}

int CPrintShippingOrderDlg::GetPrintedMark(int buttonId) const
{
    auto found = m_marks.find(buttonId);
    return found != m_marks.end() ? found->second : 0;
}

int CPrintShippingOrderDlg::OnCommandId(int code, int id)
{
    if (id == kCmdContinuousPrint) {
        PrintContinuous();
        return 1;
    }
    // OK and exit stay with the base class, as do ids that match no item; any other item's command
    // is consumed, even when PrintByButton finds no kind for it.
    CControlItem* item = id == kCmdOk || id == kCmdExit ? nullptr : FindItemById(id);
    if (item == nullptr)
        return CRZBaseDlg::OnCommandId(code, id);
    PrintByButton(item);
    return 1;
}

void CPrintShippingOrderDlg::PrintByButton(CControlItem* button)
{
    const int kind = button != nullptr ? KindOfButton(button->name) : -1;
    if (kind < 0 || m_editor == nullptr)
        return;
    const CString printType = m_tOrderEditor ? kKinds[kind].tOrderType : kKinds[kind].waybillType;
    int copies = 1;
    int start = 0;
    if (kind == kLabel) {
        const int row = m_labelRows[button->id];
        copies = LeadingNumber(GetItemText(RowName("label_num_%d", row)));
        start = LeadingNumber(GetItemText(RowName("label_pos_%d", row)));
        const CString columns = GetItemText(RowName("label_columns_%d", row));
        CString templateName;
        // The template is looked up by the id in the button's value, to get back the name its
        // column setting is stored under.
        for (const auto& entry : m_templates.children)
            if (entry->GetChildValue("id") == button->value.str())
                templateName = entry->GetChildValue("name").c_str();
        (void)SetConfigValue(CString("label_columns_") + templateName, columns);
        (void)SetConfigValue("label_columns", columns);
        (void)SetConfigValue("label_piece", GetItemText(RowName("label_piece_%d", row)));
        // An empty field counts as 0 and is refused, for example the copies of a row that does not
        // follow the piece count.
        if (start < 1 || copies < 1 || LeadingNumber(columns) < 1) {
            ShowWarning("    您输入的标签打印位置、数量或标签列数有误，请重新输入！");
            return;
        }
    }
    const bool preview = button->name == "s_order_preview";
    // Printing again from a marked button needs a yes (1); a preview never asks.
    if (!preview && m_marks[button->id] != 0 && AskYesNo(kKinds[kind].question) != 1)
        return;
    // theZeroFreightPrint is global: it has to be set before the editor prints, and it is cleared
    // after a zero-freight print so that later prints do not run with it.
    if (button->name == "s_order")
        theZeroFreightPrint = 0;
    else if (button->name == "s_zero_order")
        theZeroFreightPrint = 1;
    const int printed =
        m_editor->PrintWithTemplateId(printType, button->value, copies, start, preview ? 1 : 0);
    // Keeps the editor's result rather than the mere attempt: 0 shows as not printed.
    m_marks[button->id] = printed;
    if (button->name == "s_zero_order")
        theZeroFreightPrint = 0;
    Invalidate();
    // The service counts a waybill's prints: only one that printed, of a saved waybill.
    const CString id = m_record.GetValue("id");
    if ((button->name == "s_order" || button->name == "s_zero_order") && printed != 0 &&
        IsPositiveIntString(id.str())) {
        // The result of the post is dropped, so a failed count does not take back the mark.
        CAPPParamItem params;
        params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
        (void)PostSave("/api/setRZSOrderPrintCount", "print_count", &params, kFlagQuiet);
    }
}

void CPrintShippingOrderDlg::PrintContinuous()
{
    // One button of each name is pressed, the first in item order, so with two label templates
    // only one prints. Receipts and the zero-freight print are not part of the run. PrintByButton
    // still asks about buttons already marked and still checks the label fields.
    for (const char* name : {"s_order", "envelope", "label"}) {
        for (CControlItem* item : GetItems()) {
            if (item->name == name && item->type == ControlKind::Button) {
                PrintByButton(item);
                break;
            }
        }
    }
    m_marks[kCmdContinuousPrint] = 1;
    Invalidate();
}

void CPrintShippingOrderDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    // "set_piece_num" is exactly 13 characters, so the test ignores the row suffix, such as "_0".
    if (item == nullptr || item->name.Left(13) != "set_piece_num") {
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    const bool follow = item->GetValue() == "1";
    if (!item->alias.IsEmpty()) {
        if (CControlItem* copies = FindItem(item->alias)) {
            copies->value = follow ? m_pieceText : CString();
            copies->ShowValue(copies->value);
        }
    }
    (void)SetConfigValue(item->name, follow ? "1" : "0");
}

void CPrintShippingOrderDlg::DrawMarker(CDC* dc, const CRect& button, bool printed)
{
    // The marker reading 已打 or 未打 at the row's left; items sit below the caption band.
    CBitmap& marker = printed ? m_printedMarker : m_notPrintedMarker;
    if (marker.GetSafeHandle() == nullptr)
        return;
    const int middle = button.CenterPoint().y + m_captionHeight;
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(&marker);
    dc->BitBlt(kRowMargin, middle - kMarkerHeight / 2, kMarkerWidth, kMarkerHeight, &source, 0, 0, SRCCOPY);
    source.SelectObject(old);
}

void CPrintShippingOrderDlg::OnPaintDialog(CDC* dc)
{
    CRZBaseDlg::OnPaintDialog(dc);
    for (CControlItem* item : GetItems()) {
        // The count test skips buttons without a mark and keeps the lookup below from adding an
        // entry.
        if (item->type != ControlKind::Button || item->id == kCmdOk || m_marks.count(item->id) == 0)
            continue;
        // A copy, so lifting the continuous print's marker by 20 + 10 = 30 px does not move the
        // button itself.
        CRect rect = item->name_rc;
        // The continuous print's plate stands 10 px above its button, clear of the bar's caption.
        if (item->id == kCmdContinuousPrint)
            rect.OffsetRect(0, -rect.Height() / 2 - 10);
        DrawMarker(dc, rect, m_marks[item->id] != 0);
    }
}
