/*
 * Keeps a set of form fields in step with one selected layout element: showing copies the element
 * into the fields, applying copies the fields back. Data exchange moves values between fields and
 * controls, so handlers read the controls before using a field and write them after changing one.
 * Most edits wait for Apply, while the template-wide ticks and two list ticks go into the format
 * word as soon as they are clicked. The root and the selected element are borrowed pointers that
 * the panel never frees itself; only an element's children are deleted and made anew, when its
 * kind changes. Canvas and designer may both be absent, so calls to them are guarded.
 */
#include "Tavo/print/RightPanelSubDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/forms/InputNumberDlg.h"
#include "Tavo/print/BillSubDlg.h"
#include "Tavo/print/DesignerLists.h"
#include "Tavo/print/FormDesignSubDlg.h"
#include "Tavo/print/RightPanelTemplate.h"
#include "Tavo/print/ScreenFonts.h"
#include "Tavo/print/SetTableFormatDlg.h"
#include "Tavo/print/SortItemDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/controls/ComboBox.h"
#include "platform/windows/DataExchange.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"
#include "src/text/Encoding.h"

#include <cstdlib>
#include <string>

namespace
{

// Alignment codes, by list index: horizontal 左 中 右, vertical 上 中 下.
constexpr UINT kHorizontalCodes[] = {kAlignLeft, kAlignCenter, kAlignRight};
constexpr UINT kVerticalCodes[] = {kAlignTop, kAlignMiddle, kAlignBottom};
constexpr const char* kHorizontalTexts[] = {"左", "中", "右"};
constexpr const char* kVerticalTexts[] = {"上", "中", "下"};
// Index of the last entry of kDesignerKinds, which stands for an element without a type.
// ShowElement falls back to it when no earlier entry matches.
constexpr int kNullKind = static_cast<int>(std::size(kDesignerKinds)) - 1;
constexpr int kMaxDefaultChars = 160000;

// The result is a position in kHorizontalTexts and kHorizontalCodes, so the three must keep one
// order. The bits are tested left, right, centre and the first one set wins: 0x40000000 alone
// gives 1, shown as 中. Without any of them -1 leaves the box unselected, and ApplyMarks then
// writes no horizontal code.
int HorizontalIndex(UINT align)
{
    if (align & 0x10000000)
        return 0;
    if (align & 0x20000000)
        return 2;
    if (align & 0x40000000)
        return 1;
    return -1;
}

// Same scheme for the vertical lists: 0x2000000 gives 0 (上), 0x4000000 gives 1 (中), 0x1000000
// gives 2 (下), and none of them gives -1.
int VerticalIndex(UINT align)
{
    if (align & 0x2000000)
        return 0;
    if (align & 0x1000000)
        return 2;
    if (align & 0x4000000)
        return 1;
    return -1;
}

// Compares as text because the lists hold strings: 12 matches only an entry written exactly "12".
// A number that is not listed gives -1, which shows as no selection.
int IndexOfNumber(const char* const* entries, size_t count, int number)
{
    const std::string text = std::to_string(number);
    for (size_t i = 0; i < count; ++i) {
        if (text == entries[i])
            return static_cast<int>(i);
    }
    return -1;
}

// Changes the one flag and leaves the other bits of the word as they are. Any non-zero value
// counts as on, which suits the int fields the check boxes fill.
void SetBit(UINT& word, UINT bit, int on)
{
    if (on)
        word |= bit;
    else
        word &= ~bit;
}

// Converts a copy, since the conversion works in place and the element's own text has to stay
// UTF-8. ToUtf8 is the way back when the panel is applied.
CString ToGbk(const CString& utf8)
{
    CString text = utf8;
    Utf8ToGbk(text);
    return text;
}

CString ToUtf8(const CString& gbk)
{
    CString text = gbk;
    GbkToUtf8(text);
    return text;
}

// The new item belongs to nobody yet: the caller must hand it to a parent or delete it.
CControlItem* MakeChild(const char* name, const CString& caption)
{
    auto* child = new CControlItem;
    child->name = name;
    child->displayname = caption;
    return child;
}

// The template's combo boxes are windows of their own, not CComboBox objects of this dialog; they
// are read through the messages a combo box answers.
CString ComboText(HWND box, int index)
{
    CString text;
    // Covers no selection (-1) as well as an index past the end; both give an empty text.
    if (box == nullptr || index < 0 || index >= static_cast<int>(::SendMessage(box, CB_GETCOUNT, 0, 0)))
        return text;
    const int length = static_cast<int>(::SendMessage(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
    if (length == CB_ERR)
        return text;
    // CB_GETLBTEXTLEN does not count the terminating null that CB_GETLBTEXT writes, hence the
    // extra byte.
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    (void)::SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.c_str();
    return text;
}

// Starting at -1 searches the whole list. The message matches the full entry without regard to
// case and returns CB_ERR, which is -1, when nothing fits, so a missing box and a missing entry
// look the same to the caller.
int ComboFindExact(HWND box, const CString& text)
{
    return box != nullptr ? static_cast<int>(::SendMessage(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                           reinterpret_cast<LPARAM>(text.GetString())))
                          : -1;
}

} // namespace

// The four root flags share one handler, which rewrites all of them together. Fields without an
// entry here, such as border or alignment, reach the element only through Apply.
BEGIN_MESSAGE_MAP(CRightPanelSubDlg, CDialog)
ON_BN_CLICKED(1029, OnApply)
ON_BN_CLICKED(1006, OnSave)
ON_BN_CLICKED(1032, OnSort)
ON_BN_CLICKED(1042, OnTableLines)
ON_BN_CLICKED(1035, OnAdd)
ON_BN_CLICKED(1036, OnDelete)
ON_BN_CLICKED(1008, OnShiftHorizontally)
ON_BN_CLICKED(1009, OnShiftVertically)
ON_BN_CLICKED(1073, OnRootFlag)
ON_BN_CLICKED(1040, OnRootFlag)
ON_BN_CLICKED(1038, OnRootFlag)
ON_BN_CLICKED(1044, OnRootFlag)
ON_BN_CLICKED(1072, OnVaryingRows)
ON_BN_CLICKED(1000, OnFixedLength)
ON_BN_CLICKED(1063, OnDependsOnValue)
ON_BN_CLICKED(1010, OnSequence)
END_MESSAGE_MAP()

CRightPanelSubDlg::CRightPanelSubDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    RegisterRightPanelTemplate();
}

// Runs in both directions: UpdateData(TRUE) fills the members from the controls, UpdateData(FALSE)
// the controls from the members. The combo boxes exchange list positions, not texts, so each index
// is only meaningful against the order FillLists used.
void CRightPanelSubDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1011, m_code);
    DDX_Text(pDX, 1012, m_caption);
    DDX_Text(pDX, 1005, m_default);
    // A length check applies to the control exchanged just before it, so it has to stay directly
    // behind the line for 1005.
    DDV_MaxChars(pDX, m_default, kMaxDefaultChars);
    DDX_Text(pDX, 1043, m_dbType);
    DDX_Text(pDX, 1019, m_x);
    DDX_Text(pDX, 1020, m_y);
    DDX_Text(pDX, 1021, m_width);
    DDX_Text(pDX, 1022, m_height);
    DDX_Text(pDX, 1025, m_length);
    DDX_Text(pDX, 1031, m_rowHeight);
    DDX_CBIndex(pDX, 1075, m_kind);
    DDX_CBIndex(pDX, 1003, m_nameFont);
    DDX_CBIndex(pDX, 1018, m_nameSize);
    DDX_CBIndex(pDX, 1023, m_nameWeight);
    DDX_CBIndex(pDX, 1014, m_nameVertical);
    DDX_CBIndex(pDX, 1015, m_nameHorizontal);
    DDX_CBIndex(pDX, 1004, m_valueFont);
    DDX_CBIndex(pDX, 1024, m_valueSize);
    DDX_CBIndex(pDX, 1026, m_valueWeight);
    DDX_CBIndex(pDX, 1016, m_valueVertical);
    DDX_CBIndex(pDX, 1017, m_valueHorizontal);
    DDX_CBIndex(pDX, 1067, m_pageNumber);
    DDX_Check(pDX, 1028, m_nameUpright);
    DDX_Check(pDX, 1034, m_nameMultiLine);
    DDX_Check(pDX, 1061, m_dependsOnContent);
    DDX_Check(pDX, 1007, m_below);
    DDX_Check(pDX, 1013, m_border);
    DDX_Check(pDX, 1060, m_total);
    DDX_Check(pDX, 1056, m_noPrint);
    DDX_Check(pDX, 1041, m_convert);
    DDX_Check(pDX, 1063, m_dependsOnValue);
    DDX_Check(pDX, 1051, m_required);
    DDX_Check(pDX, 1030, m_underline);
    DDX_Check(pDX, 1027, m_valueUpright);
    DDX_Check(pDX, 1033, m_valueMultiLine);
    DDX_Check(pDX, 1037, m_readOnly);
    DDX_Check(pDX, 1039, m_fill);
    DDX_Check(pDX, 1073, m_printHeader);
    DDX_Check(pDX, 1040, m_landscape);
    DDX_Check(pDX, 1038, m_overlay);
    DDX_Check(pDX, 1044, m_paging);
    DDX_Check(pDX, 1010, m_sequence);
    DDX_Check(pDX, 1000, m_fixedLength);
    DDX_Check(pDX, 1072, m_varyingRows);
}

void CRightPanelSubDlg::FillLists()
{
    // The template's boxes are windows of their own, not CComboBox objects of this dialog: their
    // entries go in as the message a combo box answers.
    const auto add = [this](UINT id, LPCTSTR text) {
        (void)SendDlgItemMessage(static_cast<int>(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    };
    // A control that is missing from the template is passed over instead of receiving messages.
    const auto fill = [&](UINT id, const auto& entries) {
        if (GetDlgItem(static_cast<int>(id)) == nullptr)
            return;
        for (const char* text : entries)
            add(id, text);
    };
    // Entries must go in exactly in array order, because ShowElement uses the position in
    // kDesignerKinds as the box's index. The same holds for the sizes, weights, alignments and
    // page numbers below.
    fill(1075, kDesignerKinds);
    for (const UINT id : {1003U, 1004U})
        fill(id, kDesignerFixedFaces);
    // Faces are looked up by name in the box and not by array position, so the installed families
    // can simply follow the fixed ones. Were a face in both groups, the search would return its
    // first entry.
    const std::vector<CString> families = ScreenFontFamilies();
    for (const UINT id : {1003U, 1004U}) {
        if (GetDlgItem(static_cast<int>(id)) != nullptr) {
            for (const CString& family : families)
                add(id, family.GetString());
        }
    }
    for (const UINT id : {1018U, 1024U})
        fill(id, kDesignerFontSizes);
    for (const UINT id : {1023U, 1026U})
        fill(id, kDesignerFontWeights);
    for (const UINT id : {1014U, 1016U})
        fill(id, kVerticalTexts);
    for (const UINT id : {1015U, 1017U})
        fill(id, kHorizontalTexts);
    fill(1067, kPageNumberTexts);
}

// The lists are filled before the first UpdateData(FALSE), because a combo box cannot select an
// index it has no entry for.
BOOL CRightPanelSubDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillLists();
    UpdateData(FALSE);
    UpdateControlStates();
    return TRUE;
}

bool CRightPanelSubDlg::IsList(const CControlItem* element) const
{
    return element != nullptr && element->type == ControlKind::List;
}

// Ids without a control are ignored, so callers need not check for the window or the control
// first.
void CRightPanelSubDlg::EnableControl(UINT id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->EnableWindow(enable);
}

CString CRightPanelSubDlg::SelectedText(UINT id, int index) const
{
    return ComboText(::GetDlgItem(GetSafeHwnd(), static_cast<int>(id)), index);
}

void CRightPanelSubDlg::SetTemplate(CControlItem* root)
{
    m_root = root;
    // An element selected earlier may belong to the previous template, so the pointer is dropped
    // before anything else can use it.
    m_element = nullptr;
    EnableControl(1072, IsList(root));
    // Without a template the format word counts as 0, which clears all the template-wide ticks.
    const UINT fmt = root != nullptr ? root->fmt : 0;
    m_overlay = (fmt & kLayoutOverlay) != 0;
    m_landscape = (fmt & kLayoutLandscape) != 0;
    m_paging = (fmt & kLayoutPaging) != 0;
    m_varyingRows = IsList(root) && (fmt & kPrintListVaryingRows) != 0;
    m_printHeader = (fmt & kLayoutHeaderEveryPage) != 0;
    UpdateControlStates();
    if (GetSafeHwnd() != nullptr)
        UpdateData(FALSE);
}

// Which of the two stored texts appears follows the tick as it stands in the panel, not the
// element's own flag. That lets OnDependsOnValue switch the text before anything is applied.
void CRightPanelSubDlg::ShowDefaultText()
{
    if (m_element != nullptr)
        m_default = ToGbk(m_dependsOnValue ? m_element->raw_value : m_element->default_value);
}

// Reduces two rectangles to five numbers and a tick from which ApplyPlace can build them again, so
// a change to a branch here needs its counterpart there. The meaning of m_length varies: it is the
// value box's height when the value stands below the caption, and its width when it stands beside
// it.
void CRightPanelSubDlg::ShowPlace(const CControlItem& element, bool list)
{
    const CRect& caption = element.name_rc;
    const CRect& value = element.value_rc;
    m_x = caption.left;
    m_y = caption.top;
    m_height = caption.Height();
    // A list takes its width from the value box, and its value always counts as standing below;
    // ApplyPlace then gives the caption box that same width.
    if (list) {
        m_width = value.Width();
        m_length = value.Height();
        m_below = 1;
    } else if (element.parent == nullptr) {
        // The root's rectangles are the page: a root without a caption box still shows the page's
        // width, so that 应用 keeps the page as it is.
        m_width = caption.Width() > 0 ? caption.Width() : value.Width();
        m_length = value.Height();
        m_below = 0;
    } else if (caption.Width() == 0 && value.Width() > 0) {
        // Without a caption box (bar codes, pictures) the value box holds the element's place;
        // showing it so lets 应用 write the same box back instead of moving it to the origin.
        m_x = value.left;
        m_y = value.top;
        m_height = value.Height();
        m_width = 0;
        m_length = value.Width();
        m_below = 0;
    } else if (caption.Width() == 0 || value.Width() == 0) {
        // Reached when there is no value box, or when neither box has a width. The missing box
        // shows as 0 and the value counts as standing beside the caption.
        m_width = caption.Width();
        m_length = value.Width();
        m_below = 0;
    } else if (value.left == caption.left && value.right == caption.right) {
        // Equal left and right edges mean the boxes are stacked. With both running from 100 to 300
        // and a value box 60 high, the panel shows width 200, length 60 and the tick for below.
        m_width = caption.Width();
        m_length = value.Height();
        m_below = 1;
    } else {
        m_width = caption.Width();
        m_length = value.Width();
        m_below = 0;
    }
}

void CRightPanelSubDlg::ShowMarks(const CControlItem& element, bool list)
{
    const UINT fmt = element.fmt;
    m_nameUpright = (element.namealign & kAlignVertical) != 0;
    m_nameMultiLine = (element.namealign & kAlignMultiLine) != 0;
    m_dependsOnContent = (element.namealign & kAlignByContent) != 0;
    m_dependsOnValue = (element.namealign & kAlignRawValue) != 0;
    m_border = (fmt & kFmtFramed) != 0;
    m_total = (fmt & kFmtNumeric) != 0;
    m_noPrint = (fmt & kFmtNotPrinted) != 0;
    m_convert = (fmt & kFmtCoded) != 0;
    m_readOnly = (fmt & kFmtReadOnly) != 0;
    m_fill = (fmt & kFmtFilled) != 0;
    m_required = (element.valuealign & kAlignRequired) != 0;
    m_underline = (element.valuealign & kAlignUnderline) != 0;
    m_valueUpright = (element.valuealign & kAlignVertical) != 0;
    m_valueMultiLine = (element.valuealign & kAlignMultiLine) != 0;
    // The stored flag is negative, the tick positive: the box is ticked when kFmtNoSequence is not
    // set. ApplyMarks inverts it again.
    m_sequence = (fmt & kFmtNoSequence) == 0;
    // These two bits are read only for lists; other elements show both ticks as off whatever their
    // format word holds.
    m_fixedLength = list && (fmt & kPrintListFixedLength) != 0;
    m_varyingRows = list && (fmt & kPrintListVaryingRows) != 0;
    m_nameHorizontal = HorizontalIndex(element.namealign);
    m_nameVertical = VerticalIndex(element.namealign);
    m_valueHorizontal = HorizontalIndex(element.valuealign);
    m_valueVertical = VerticalIndex(element.valuealign);
}

void CRightPanelSubDlg::ShowFonts(const CControlItem& element)
{
    m_nameSize = IndexOfNumber(kDesignerFontSizes, std::size(kDesignerFontSizes), element.name_font_size);
    m_valueSize = IndexOfNumber(kDesignerFontSizes, std::size(kDesignerFontSizes), element.value_font_size);
    m_nameWeight =
        IndexOfNumber(kDesignerFontWeights, std::size(kDesignerFontWeights), element.name_font_weight);
    m_valueWeight =
        IndexOfNumber(kDesignerFontWeights, std::size(kDesignerFontWeights), element.value_font_weight);
    const auto faceIndex = [this](UINT id, const CString& face) {
        // An element without a face name gets no selection, and ApplyFonts in turn leaves the
        // stored name alone when nothing is selected.
        return face.IsEmpty() ? -1 : ComboFindExact(::GetDlgItem(GetSafeHwnd(), static_cast<int>(id)), face);
    };
    m_nameFont = faceIndex(1003, element.name_font_name);
    m_valueFont = faceIndex(1004, element.value_font_name);
}

// Fills all fields first and pushes them to the controls in one go at the end, if the window
// exists. With no element it returns early and the fields keep their last contents.
void CRightPanelSubDlg::ShowElement(CControlItem* element)
{
    m_element = element;
    if (element == nullptr)
        return;
    const bool list = IsList(element);
    EnableControl(1072, list);
    m_kind = kNullKind;
    // The loop stops before the last entry, because that one is the fallback already set above.
    for (int i = 0; i < kNullKind; ++i) {
        if (element->type == kDesignerKinds[i]) {
            m_kind = i;
            break;
        }
    }
    // The root and the element named logo keep their kind. Apply tests the same condition before
    // it changes a kind, so the two must be altered together.
    EnableControl(1075, element->parent != nullptr && element->name != "logo");
    m_code = element->name;
    m_caption = element->displayname;
    ShowPlace(*element, list);
    ShowMarks(*element, list);
    ShowDefaultText();
    ShowFonts(*element);
    m_rowHeight = element->row_height;
    m_dbType = element->db_type;
    if (element->parent != nullptr) {
        EnableControl(1067, FALSE);
        m_pageNumber = 0;
    } else {
        EnableControl(1067, TRUE);
        const CString pageType = element->GetAttribute("page_type");
        m_pageNumber = 0;
        // Entry 0 is the default for a missing or unknown page_type, so only the entries from 1 on
        // need comparing.
        for (int i = 1; i < static_cast<int>(std::size(kPageNumberTypes)); ++i) {
            if (pageType == kPageNumberTypes[i])
                m_pageNumber = i;
        }
    }
    if (GetSafeHwnd() != nullptr)
        UpdateData(FALSE);
    UpdateControlStates();
}

void CRightPanelSubDlg::UpdateControlStates()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const BOOL hasRoot = m_root != nullptr;
    for (const UINT id : {1038U, 1009U, 1008U})
        EnableControl(id, hasRoot);
    // Without an element the commands that work on one are switched off, while the shift buttons
    // and the overlay tick depend on the template alone.
    if (m_element == nullptr) {
        for (const UINT id : {1036U, 1032U, 1042U, 1035U, 1029U, 1000U})
            EnableControl(id, FALSE);
        return;
    }
    const bool list = IsList(m_element);
    // The root cannot be deleted from here, as it has no parent to be removed from.
    EnableControl(1036, m_element->parent != nullptr);
    EnableControl(1000, list);
    EnableControl(1042, list);
    for (const UINT id : {1032U, 1035U, 1029U})
        EnableControl(id, TRUE);
}

// Only datesp and selector rebuild the children; every other kind just changes the type and keeps
// them. Old children go first, so switching a datesp to a selector leaves no year, month or day
// behind.
void CRightPanelSubDlg::ChangeKind(const CString& kind)
{
    CControlItem* element = m_element;
    const auto removeChildren = [this, element] {
        // Iterates over a copy, since RemoveChild changes the list being walked. The tree node is
        // removed while the child still exists, and the child is deleted only once the parent has
        // let go of it.
        for (CControlItem* child : std::vector<CControlItem*>(element->GetChildren())) {
            if (m_designer != nullptr)
                m_designer->DeleteItemNode(child);
            if (element->RemoveChild(child))
                delete child;
        }
    };
    const auto append = [this, element](CControlItem* child) {
        // A child the parent accepts belongs to it from then on; a refused one is deleted here and
        // gets no tree node.
        if (!element->AddChild(child)) {
            delete child;
            return;
        }
        if (m_designer != nullptr)
            m_designer->AddItemNodes(element, child);
    };
    if (kind == "datesp") {
        removeChildren();
        append(MakeChild("year", "年"));
        append(MakeChild("month", "月"));
        append(MakeChild("day", "日"));
    } else if (kind == "selector") {
        removeChildren();
        if (element->table_name == "RZ_CONSTANT") {
            CControlItemContext& context = ControlItemContext();
            // The group found below points into the shared constants, so the lock is held until
            // the last child has been made from it.
            CLockGuard guard(context.GetConstantsLock());
            const CAPPParamItem* group =
                context.FindConstantGroup(element->table_type_item_value.GetString());
            for (size_t i = 0; group != nullptr && i < group->children.size(); ++i) {
                const CAPPParamItem& constant = *group->children[i];
                const std::string code =
                    element->table_code_item_name.IsEmpty()
                        ? std::string()
                        : constant.GetChildValue(element->table_code_item_name.GetString());
                // The code becomes the child's name, so a constant without one yields no child. If
                // the element names no code column, the selector stays without children.
                if (code.empty())
                    continue;
                CString caption;
                if (!element->table_descr_item_name.IsEmpty())
                    caption = ToGbk(
                        CString(constant.GetChildValue(element->table_descr_item_name.GetString()).c_str()));
                append(MakeChild(code.c_str(), caption));
            }
        } else if (element->table_name.IsEmpty() && element->db_type == ValueKind::Bool) {
            append(MakeChild("1", "是"));
            append(MakeChild("0", "否"));
        }
    }
    // The list's word null stands for an empty type. Apply translates the other way before
    // comparing, so an element without a type is not seen as changed.
    element->type = kind == "null" ? CString() : kind;
}

// The inverse of ShowPlace. An element without a caption box shown as x 40, y 10, width 0, height
// 50, length 100 gets an empty caption box at 40 and a value box from (40,10) to (140,60), exactly
// where it was. For a note or the root the value box starts at the caption's own top left corner
// instead of next to it.
void CRightPanelSubDlg::ApplyPlace(CControlItem& element, bool list) const
{
    const CRect caption(m_x, m_y, m_x + m_width, m_y + m_height);
    element.name_rc = caption;
    if (list)
        element.value_rc = CRect(caption.left, caption.bottom, caption.right, caption.bottom + m_length);
    else if (element.type == ControlKind::Note || element.parent == nullptr)
        element.value_rc = CRect(caption.left, caption.top, caption.right, caption.top + m_length);
    else if (m_below)
        element.value_rc = CRect(caption.left, caption.bottom, caption.right, caption.bottom + m_length);
    else
        element.value_rc = CRect(caption.right, caption.top, caption.right + m_length, caption.bottom);
}

// The format word is changed bit by bit, so flags the panel does not show survive. Both alignment
// words are built from 0, so they hold just what the panel offers.
void CRightPanelSubDlg::ApplyMarks(CControlItem& element, bool list) const
{
    SetBit(element.fmt, kFmtFramed, m_border);
    SetBit(element.fmt, kFmtNotPrinted, m_noPrint);
    SetBit(element.fmt, kFmtReadOnly, m_readOnly);
    SetBit(element.fmt, kFmtNumeric, m_total);
    // Sequence and fixed length are written only for lists, coded and filled only for other
    // elements; the flags of the other group stay as they are. The varying-rows flag is written by
    // OnVaryingRows and not here.
    if (list) {
        SetBit(element.fmt, kFmtNoSequence, !m_sequence);
        SetBit(element.fmt, kPrintListFixedLength, m_fixedLength);
    } else {
        SetBit(element.fmt, kFmtCoded, m_convert);
        SetBit(element.fmt, kFmtFilled, m_fill);
    }
    UINT nameAlign = 0;
    SetBit(nameAlign, kAlignVertical, m_nameUpright);
    SetBit(nameAlign, kAlignMultiLine, m_nameMultiLine);
    SetBit(nameAlign, kAlignByContent, m_dependsOnContent);
    SetBit(nameAlign, kAlignRawValue, m_dependsOnValue);
    if (m_nameHorizontal >= 0 && m_nameHorizontal < 3)
        nameAlign |= kHorizontalCodes[m_nameHorizontal];
    if (m_nameVertical >= 0 && m_nameVertical < 3)
        nameAlign |= kVerticalCodes[m_nameVertical];
    element.namealign = nameAlign;
    UINT valueAlign = 0;
    SetBit(valueAlign, kAlignVertical, m_valueUpright);
    SetBit(valueAlign, kAlignRequired, m_required);
    SetBit(valueAlign, kAlignMultiLine, m_valueMultiLine);
    SetBit(valueAlign, kAlignUnderline, m_underline);
    if (m_valueHorizontal >= 0 && m_valueHorizontal < 3)
        valueAlign |= kHorizontalCodes[m_valueHorizontal];
    if (m_valueVertical >= 0 && m_valueVertical < 3)
        valueAlign |= kVerticalCodes[m_valueVertical];
    element.valuealign = valueAlign;
}

void CRightPanelSubDlg::ApplyFonts(CControlItem& element) const
{
    element.row_height = m_rowHeight;
    // The boxes hold numbers as text. With nothing selected the text is empty, which atoi turns
    // into 0.
    const auto number = [this](UINT id, int index) { return std::atoi(SelectedText(id, index).GetString()); };
    element.name_font_size = number(1018, m_nameSize);
    element.value_font_size = number(1024, m_valueSize);
    element.name_font_weight = number(1023, m_nameWeight);
    element.value_font_weight = number(1026, m_valueWeight);
    if (m_nameFont >= 0)
        element.name_font_name = SelectedText(1003, m_nameFont);
    if (m_valueFont >= 0)
        element.value_font_name = SelectedText(1004, m_valueFont);
}

bool CRightPanelSubDlg::Apply()
{
    // Fields the exchange rejects end the call before the element is touched.
    if (GetSafeHwnd() != nullptr && !UpdateData(TRUE))
        return false;
    CControlItem* element = m_element;
    // Having nothing selected counts as success, so OnSave can still save the template.
    if (element == nullptr) {
        UpdateControlStates();
        return true;
    }
    // The code is checked before anything changes: a refused apply must not have rebuilt the
    // element's children already.
    if (m_code.IsEmpty()) {
        ShowWarningDlg("代码不能为空!", this);
        return false;
    }
    // Tested against the element's old name, as m_code is written only further down.
    if (element->parent != nullptr && element->name != "logo") {
        const CString kind = SelectedText(1075, m_kind);
        const CString current = element->type.IsEmpty() ? CString("null") : element->type.Text();
        if (!kind.IsEmpty() && kind != current)
            ChangeKind(kind);
    }
    // Determined after ChangeKind, because place and marks are written differently for lists and
    // must follow the new kind.
    const bool list = IsList(element);
    element->name = m_code;
    element->displayname = m_caption;
    ApplyPlace(*element, list);
    ApplyMarks(*element, list);
    const CString text = ToUtf8(m_default);
    if (m_dependsOnValue)
        element->raw_value = text;
    element->default_value = text;
    // For pictures the default text is not copied into value; they are refreshed through ShowValue
    // further down.
    if (element->type != ControlKind::Jpg && element->type != ControlKind::Png)
        element->value = text;

    ApplyFonts(*element);
    if (element->parent == nullptr) {
        // No selection (-1) or an index past the table falls back to the first page type.
        const int index = m_pageNumber >= 0 && m_pageNumber < static_cast<int>(std::size(kPageNumberTypes))
                              ? m_pageNumber
                              : 0;
        element->SetAttribute("page_type", kPageNumberTypes[index]);
    }
    if (element->type == ControlKind::Jpg || element->type == ControlKind::Png)
        element->ShowValue(CString());
    if (m_canvas != nullptr)
        m_canvas->Redraw();
    if (m_designer != nullptr) {
        // The tree names the element by its caption too.
        m_designer->RenameItemNode(element);
        // The root's rectangles are the page, so a change to them concerns the canvas's host as
        // well as its contents.
        if (element->parent == nullptr)
            m_designer->RefreshCanvasHost();
    }
    UpdateControlStates();
    return true;
}

void CRightPanelSubDlg::OnApply()
{
    (void)Apply();
}

void CRightPanelSubDlg::OnSave()
{
    if (m_designer == nullptr)
        return;
    // What the fields show is what is saved, and the canvas shows it too: a caption typed and
    // saved without 应用 would otherwise be lost, with the old one left on the canvas.
    if (!Apply())
        return;
    m_designer->SaveTemplate(CString());
}

void CRightPanelSubDlg::OnSort()
{
    if (m_element == nullptr)
        return;
    if (IsList(m_element)) {
        for (CControlItem* child : m_element->GetChildren())
            child->tab_order = -1;
    }
    // Tree and canvas are refreshed only after the dialog was confirmed, and each only if it
    // exists.
    CSortItemDlg dialog(this);
    dialog.m_element = m_element;
    if (dialog.DoModal() != IDOK)
        return;
    if (m_designer != nullptr)
        m_designer->RebuildTree();
    if (m_canvas != nullptr)
        m_canvas->Redraw();
}

void CRightPanelSubDlg::OnTableLines()
{
    if (m_element == nullptr)
        return;
    CSetTableFormatDlg dialog(this);
    dialog.m_requestedWidth = 480;
    dialog.m_requestedHeight = 400;
    dialog.m_initialWidth = 480;
    dialog.m_initialHeight = 400;
    dialog.m_element = m_element;
    if (dialog.DoModal() != IDOK)
        return;
    if (m_canvas != nullptr)
        m_canvas->Redraw();
    if (m_element->parent == nullptr && m_designer != nullptr)
        m_designer->RefreshCanvasHost();
}

void CRightPanelSubDlg::OnAdd()
{
    if (m_canvas != nullptr)
        m_canvas->AddSubItems();
}

// The canvas deletes its own selection. m_element is not reset here; it changes only through
// ShowElement or SetTemplate.
void CRightPanelSubDlg::OnDelete()
{
    if (m_canvas != nullptr)
        (void)m_canvas->DeleteSelectedItem();
}

// The number entered is multiplied by ten before it reaches the canvas, so 3 moves the items by
// 30. It needs a canvas and a template, but no selected element.
void CRightPanelSubDlg::ShiftTemplate(bool horizontal)
{
    if (m_canvas == nullptr || m_root == nullptr)
        return;
    CInputNumberDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    if (horizontal)
        m_canvas->ShiftItemsHorizontally(dialog.m_value * 10);
    else
        m_canvas->ShiftItemsVertically(dialog.m_value * 10);
}

void CRightPanelSubDlg::OnShiftHorizontally()
{
    ShiftTemplate(true);
}

void CRightPanelSubDlg::OnShiftVertically()
{
    ShiftTemplate(false);
}

// Takes effect without 应用 and without a selected element. All four bits are written whichever tick
// was clicked; the unchanged ones just get their present value again.
void CRightPanelSubDlg::OnRootFlag()
{
    UpdateData(TRUE);
    if (m_root == nullptr)
        return;
    SetBit(m_root->fmt, kLayoutOverlay, m_overlay);
    SetBit(m_root->fmt, kLayoutLandscape, m_landscape);
    SetBit(m_root->fmt, kLayoutPaging, m_paging);
    SetBit(m_root->fmt, kLayoutHeaderEveryPage, m_printHeader);
}

// The flag goes to the selected list, not to the root; the root only has to exist.
void CRightPanelSubDlg::OnVaryingRows()
{
    UpdateData(TRUE);
    if (m_root != nullptr && IsList(m_element))
        SetBit(m_element->fmt, kPrintListVaryingRows, m_varyingRows);
}

// Writes the bit at once; a later Apply writes the same field again for a list.
void CRightPanelSubDlg::OnFixedLength()
{
    UpdateData(TRUE);
    if (IsList(m_element))
        SetBit(m_element->fmt, kPrintListFixedLength, m_fixedLength);
}

// The tick is read first, because ShowDefaultText chooses the stored text by it. Text typed into
// the default field but not applied is replaced by that stored text, while the other fields keep
// what was typed, having just been read. The element's own flag changes only on Apply.
void CRightPanelSubDlg::OnDependsOnValue()
{
    UpdateData(TRUE);
    if (m_element == nullptr)
        return;
    ShowDefaultText();
    UpdateData(FALSE);
}

// Only takes the tick into m_sequence; the element gets it on Apply, and only if it is a list.
void CRightPanelSubDlg::OnSequence()
{
    UpdateData(TRUE);
}
