// The tree view class over QTreeWidget, and CTreeCtrl.

#include "platform/controls/TreeCtrl.h"

#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/base/CodePage.h"
#include "platform/base/Crt.h"
#include "platform/base/QtText.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

using platform::qt::FromGbk;
using platform::qt::ToGbk;

namespace
{

// Presents a QTreeWidget as a message-driven tree control whose items are known outside by numeric
// handles. The window's state maps handles to live items, and each item carries its own handle in
// its data, so lookups work both ways. Messages reach TreeDefaultProc, which queries or changes
// the widget, while Qt signals and mouse input travel the other way as WM_NOTIFY to the parent.
// Two fields of the state tell the signal handlers how a change came about. The handle map and the
// widget must change together, and CTreeCtrl only packs arguments into messages and unpacks the
// answers.
constexpr int kHandleRole = Qt::UserRole;
// The sender's own value for the item, stored as an unsigned 64-bit number and handed back
// unchanged in notifications and TVM_GETITEM.
constexpr int kParamRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;

struct TreeState : ControlState {
    QTreeWidget* tree = nullptr;
    std::unordered_map<uintptr_t, QTreeWidgetItem*> items; // live items by handle
    // Starts at 1 because 0 is the null handle. It only counts up, so the handle of a deleted item
    // never finds a newer one.
    uintptr_t nextHandle = 1;
    HTREEITEM dropHilite = nullptr;
    // Indexed by kind: slot 2 holds the state list and slot 0 takes the list of any other kind.
    // The values are only stored and returned.
    LPARAM imageLists[3] = {};
    bool programmatic = false; // expansion by a message, which notifies nobody
    // The cause that the next TVN_SELCHANGED reports. Select sets it for the length of one call
    // and then puts TVC_UNKNOWN back.
    UINT selectAction = TVC_UNKNOWN;
    // A left press on an item that may become a drag once the mouse moves far enough.
    QTreeWidgetItem* pressItem = nullptr;
    // In client coordinates. The drag distance is measured from here, and this is also the point
    // the parent gets as the start of the drag.
    QPoint pressPoint;
    bool dragStarted = false;
    // The item whose check box the left button pressed; it turns when the button is let go.
    HTREEITEM boxPress = nullptr;
};

// The cast is unchecked, so the record must belong to a tree window. The result is null until
// CreateTreeWidget has stored the state.
TreeState* TreeStateOf(WindowRecord& rec)
{
    return static_cast<TreeState*>(rec.control.get());
}

// Reads the handle out of the item's own data, so it needs no search. A null item gives the null
// handle, which lets callers pass on the result of a Qt lookup directly.
HTREEITEM HandleOf(const QTreeWidgetItem* item)
{
    return item == nullptr ? nullptr
                           : reinterpret_cast<HTREEITEM>(
                                 static_cast<uintptr_t>(item->data(0, kHandleRole).toULongLong()));
}

// Null, TVI_ROOT and handles of deleted items are not in the map and give null, so a handle from
// outside is checked here before any pointer is used.
QTreeWidgetItem* ItemOf(const TreeState& st, HTREEITEM handle)
{
    auto it = st.items.find(reinterpret_cast<uintptr_t>(handle));
    return it != st.items.end() ? it->second : nullptr;
}

// Drops the item and everything below it from the map. It must run before the item is deleted,
// because it walks the live children and reads their handles; otherwise the map would keep
// dangling pointers.
void Forget(TreeState& st, QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        Forget(st, item->child(i));
    if (HandleOf(item) == st.dropHilite)
        st.dropHilite = nullptr;
    st.items.erase(reinterpret_cast<uintptr_t>(HandleOf(item)));
}

// A null parent stands for the invisible root here and in ChildAt, so callers can treat top-level
// items and nested ones alike.
int ChildCount(const TreeState& st, QTreeWidgetItem* parent)
{
    return parent != nullptr ? parent->childCount() : st.tree->topLevelItemCount();
}

QTreeWidgetItem* ChildAt(const TreeState& st, QTreeWidgetItem* parent, int index)
{
    return parent != nullptr ? parent->child(index) : st.tree->topLevelItem(index);
}

// Finds the item's index among its siblings and adds the step, +1 for the next and -1 for the
// previous. With three siblings, index 2 and step 1 give 3, which is out of range, so the result
// is null.
QTreeWidgetItem* Sibling(const TreeState& st, QTreeWidgetItem* item, int step)
{
    QTreeWidgetItem* parent = item->parent();
    const int index =
        (parent != nullptr ? parent->indexOfChild(item) : st.tree->indexOfTopLevelItem(item)) + step;
    return index >= 0 && index < ChildCount(st, parent) ? ChildAt(st, parent, index) : nullptr;
}

// Either item may be null, for example the old one when nothing was selected before; its half of
// the structure is then not filled in. A window without a parent notifies nobody.
void Notify(WindowRecord& rec, UINT code, UINT action, QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem)
{
    if (rec.parent == nullptr)
        return;
    NMTREEVIEW nm;
    nm.hdr.hwndFrom = rec.hwnd;
    nm.hdr.idFrom = rec.id;
    nm.hdr.code = code;
    nm.action = action;
    for (auto [item, out] : {std::pair{oldItem, &nm.itemOld}, std::pair{newItem, &nm.itemNew}}) {
        if (item == nullptr)
            continue;
        out->mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
        out->hItem = HandleOf(item);
        out->lParam = static_cast<LPARAM>(item->data(0, kParamRole).toULongLong());
        out->state = item->isExpanded() ? TVIS_EXPANDED : 0;
    }
    // The structure lives on this stack frame, so its address is good only while the call runs.
    Dispatch(rec.parent, WM_NOTIFY, rec.id, reinterpret_cast<LPARAM>(&nm));
}

// For notifications that carry nothing beyond the common header, such as the clicks.
void NotifyCode(WindowRecord& rec, UINT code)
{
    if (rec.parent == nullptr)
        return;
    NMHDR hdr;
    hdr.hwndFrom = rec.hwnd;
    hdr.idFrom = rec.id;
    hdr.code = code;
    Dispatch(rec.parent, WM_NOTIFY, rec.id, reinterpret_cast<LPARAM>(&hdr));
}

// Works out the parent and the index first, then builds the item completely, and only then puts it
// into the tree. A parent handle that is not in the map makes the insertion fail with null.
QTreeWidgetItem* Insert(TreeState& st, const TVINSERTSTRUCT& in)
{
    QTreeWidgetItem* parent = nullptr;
    if (in.hParent != nullptr && in.hParent != TVI_ROOT) {
        parent = ItemOf(st, in.hParent);
        if (parent == nullptr)
            return nullptr;
    }
    const char* text = (in.item.mask & TVIF_TEXT) != 0 && in.item.pszText != nullptr ? in.item.pszText : "";
    // Appending is the default. It also holds when the item to insert after is unknown or sits
    // under a different parent.
    int index = ChildCount(st, parent);
    if (in.hInsertAfter == TVI_FIRST) {
        index = 0;
    } else if (in.hInsertAfter == TVI_SORT) {
        index = 0;
        // Compares GBK bytes without regard to case and steps past equal texts. Inserting "Apple"
        // among "apple" and "pear" gives index 1, after its equal. The siblings are taken to be in
        // order already, since the scan stops at the first greater text.
        while (index < ChildCount(st, parent) &&
               _stricmp(ToGbk(ChildAt(st, parent, index)->text(0)).c_str(), text) <= 0)
            ++index;
    } else if (in.hInsertAfter != TVI_LAST && in.hInsertAfter != nullptr) {
        QTreeWidgetItem* after = ItemOf(st, in.hInsertAfter);
        if (after != nullptr && after->parent() == parent)
            index =
                (parent != nullptr ? parent->indexOfChild(after) : st.tree->indexOfTopLevelItem(after)) + 1;
    }
    auto* item = new QTreeWidgetItem(QStringList(FromGbk(text)));
    const uintptr_t handle = st.nextHandle++;
    // Handle and data go in before the item joins the tree, so HandleOf already works for any
    // signal that the insertion raises.
    item->setData(0, kHandleRole, QVariant::fromValue<qulonglong>(handle));
    item->setData(0, kParamRole,
                  QVariant::fromValue<qulonglong>(
                      (in.item.mask & TVIF_PARAM) != 0 ? static_cast<qulonglong>(in.item.lParam) : 0));
    item->setData(0, kImageRole, (in.item.mask & TVIF_IMAGE) != 0 ? in.item.iImage : 0);
    item->setData(0, kSelectedImageRole,
                  (in.item.mask & TVIF_SELECTEDIMAGE) != 0 ? in.item.iSelectedImage : 0);
    // Setting a check state is what makes Qt draw a box, so items of a tree without check boxes
    // never get one here.
    if ((st.tree->property("checkboxes").toBool()))
        item->setCheckState(0, Qt::Unchecked);
    st.items[handle] = item;
    if (parent != nullptr)
        parent->insertChild(index, item);
    else
        st.tree->insertTopLevelItem(index, item);
    return item;
}

// Builds the state bits from what the widget shows now instead of from a stored copy, so changes
// made by the user are included.
UINT StateOfItem(const TreeState& st, QTreeWidgetItem* item)
{
    UINT state = 0;
    if (st.tree->currentItem() == item)
        state |= TVIS_SELECTED;
    if (item->isExpanded())
        state |= TVIS_EXPANDED;
    if (item->font(0).bold())
        state |= TVIS_BOLD;
    if (HandleOf(item) == st.dropHilite)
        state |= TVIS_DROPHILITED;
    // The box is reported as a state image index in bits 12 and up: 1 for unchecked gives 0x1000,
    // 2 for checked gives 0x2000.
    if (st.tree->property("checkboxes").toBool())
        state |= INDEXTOSTATEIMAGEMASK(item->checkState(0) == Qt::Checked ? 2 : 1);
    return state;
}

// The flag is up while Qt emits its expanded or collapsed signal, and the signal handler then
// stays silent. A direct setExpanded call would notify the parent.
void Expand(TreeState& st, QTreeWidgetItem* item, bool open)
{
    st.programmatic = true;
    item->setExpanded(open);
    st.programmatic = false;
}

// Only bits named in the mask are touched. With mask TVIS_BOLD and state 0 the item loses its bold
// font, and its expansion, selection and box stay as they are.
void ApplyState(TreeState& st, QTreeWidgetItem* item, UINT state, UINT mask)
{
    if ((mask & TVIS_EXPANDED) != 0)
        Expand(st, item, (state & TVIS_EXPANDED) != 0);
    if ((mask & TVIS_BOLD) != 0) {
        QFont font = item->font(0);
        font.setBold((state & TVIS_BOLD) != 0);
        item->setFont(0, font);
    }
    // Only setting the selected bit has an effect; a cleared one leaves the current item alone.
    if ((mask & TVIS_SELECTED) != 0 && (state & TVIS_SELECTED) != 0)
        st.tree->setCurrentItem(item);
    // Index 2 checks the box and any other index unchecks it. A tree without check boxes ignores
    // these bits.
    if ((mask & TVIS_STATEIMAGEMASK) != 0 && st.tree->property("checkboxes").toBool())
        item->setCheckState(0, ((state & TVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
}

// Opens the ancestors without notifying, then moves the current item. A null item clears the
// selection.
void Select(TreeState& st, QTreeWidgetItem* item, UINT action)
{
    for (QTreeWidgetItem* p = item != nullptr ? item->parent() : nullptr; p != nullptr; p = p->parent())
        Expand(st, p, true);
    // Must be set before the current item changes, because the signal handler reads it during that
    // call to fill in the notification.
    st.selectAction = action;
    st.tree->setCurrentItem(item);
    if (item == nullptr)
        st.tree->clearSelection();
    st.selectAction = TVC_UNKNOWN;
}

// Messages carry points relative to the whole widget, while Qt looks items up relative to the
// viewport inside the frame, so the point is mapped first. Empty space gives null.
QTreeWidgetItem* ItemAtClient(const TreeState& st, LPARAM lParam)
{
    const QPoint at =
        st.tree->viewport()->mapFrom(st.tree, QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return st.tree->itemAt(at);
}

// Counted as horizontal plus vertical pixels, and the sum must exceed it. A move by 2 and 2 makes
// 4 and is still a click; 3 and 2 makes 5 and starts a drag.
constexpr int kDragDistance = 4;

// Only the new item is described, as handle and data. The point passed in is given on unchanged,
// so it must already be in client coordinates.
void NotifyBeginDrag(WindowRecord& rec, QTreeWidgetItem* item, QPoint at)
{
    if (rec.parent == nullptr)
        return;
    NMTREEVIEW nm;
    nm.hdr.hwndFrom = rec.hwnd;
    nm.hdr.idFrom = rec.id;
    nm.hdr.code = TVN_BEGINDRAG;
    nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
    nm.itemNew.hItem = HandleOf(item);
    nm.itemNew.lParam = static_cast<LPARAM>(item->data(0, kParamRole).toULongLong());
    nm.ptDrag = POINT{at.x(), at.y()};
    Dispatch(rec.parent, WM_NOTIFY, rec.id, reinterpret_cast<LPARAM>(&nm));
}

// Whether the client point lies on the check box of the item of a check-box tree; the box
// stands at the start of the item's cell.
bool OnCheckBox(const TreeState& st, const QTreeWidgetItem* item, LPARAM lParam)
{
    // The item is expected to be the one found at the same point, which is why only the horizontal
    // position is tested below.
    if (item == nullptr || !st.tree->property("checkboxes").toBool())
        return false;
    const QPoint at =
        st.tree->viewport()->mapFrom(st.tree, QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    const QRect cell = st.tree->visualItemRect(item);
    // Four pixels are added for the space around the box. With an indicator 13 wide and a cell
    // starting at 20, x from 20 to 36 counts as the box.
    const int box = st.tree->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, st.tree) + 4;
    return at.x() >= cell.left() && at.x() < cell.left() + box;
}

} // namespace

namespace platform::detail
{

// Builds the widget from the record's style and connects its signals. The record takes ownership
// of the state at the end, which is where the signal handlers look for it.
QWidget* CreateTreeWidget(WindowRecord& rec, QWidget* parent)
{
    auto state = std::make_unique<TreeState>();
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setFocusPolicy(Qt::ClickFocus);
    tree->setRootIsDecorated((rec.style & TVS_LINESATROOT) != 0);
    // The style is read once, here; the other functions ask this property whether the tree has
    // check boxes.
    tree->setProperty("checkboxes", (rec.style & TVS_CHECKBOXES) != 0);
    state->tree = tree;
    HWND hwnd = rec.hwnd;
    // The handlers capture the window handle and look the record up each time. A captured record
    // could be gone by the time a signal arrives.
    QObject::connect(tree, &QTreeWidget::currentItemChanged,
                     [hwnd](QTreeWidgetItem* now, QTreeWidgetItem* old) {
                         if (WindowRecord* r = Find(hwnd))
                             Notify(*r, TVN_SELCHANGED, TreeStateOf(*r)->selectAction, old, now);
                     });
    // The same handler serves both signals. Expansion done through Expand is filtered out, so what
    // remains is the user's own, such as a double click.
    for (bool open : {true, false}) {
        auto signal = open ? &QTreeWidget::itemExpanded : &QTreeWidget::itemCollapsed;
        QObject::connect(tree, signal, [hwnd, open](QTreeWidgetItem* item) {
            WindowRecord* r = Find(hwnd);
            if (r != nullptr && !TreeStateOf(*r)->programmatic)
                Notify(*r, TVN_ITEMEXPANDED, open ? TVE_EXPAND : TVE_COLLAPSE, nullptr, item);
        });
    }
    InstallInputFilter(hwnd, tree);
    // Qt delivers mouse events to the viewport and keys to the tree itself, so both need the
    // filter.
    InstallInputFilter(hwnd, tree->viewport());
    rec.control = std::move(state);
    return tree;
}

// Answers tree messages from the handle map and the widget, and turns mouse input into selection,
// check box and drag handling. A handle that is not in the map yields 0 or FALSE.
LRESULT TreeDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    TreeState* st = TreeStateOf(rec);
    if (st == nullptr)
        return 0;
    QTreeWidget* tree = st->tree;
    // Messages count as handled unless control reaches the end, where this is taken back.
    handled = true;
    switch (msg) {
    case TVM_INSERTITEM: {
        const auto* in = reinterpret_cast<const TVINSERTSTRUCT*>(lParam);
        return in != nullptr ? reinterpret_cast<LRESULT>(HandleOf(Insert(*st, *in))) : 0;
    }
    case TVM_DELETEITEM: {
        auto handle = reinterpret_cast<HTREEITEM>(lParam);
        st->pressItem = nullptr; // a drag never starts from a deleted item
        // Both a null handle and TVI_ROOT empty the whole tree.
        if (handle == nullptr || handle == TVI_ROOT) {
            st->items.clear();
            st->dropHilite = nullptr;
            tree->clear();
            return TRUE;
        }
        QTreeWidgetItem* item = ItemOf(*st, handle);
        if (item == nullptr)
            return FALSE;
        // The order matters: deleting the item also deletes its children, and their handles could
        // no longer be read.
        Forget(*st, item);
        delete item;
        return TRUE;
    }
    case TVM_EXPAND: {
        QTreeWidgetItem* item = ItemOf(*st, reinterpret_cast<HTREEITEM>(lParam));
        if (item == nullptr)
            return FALSE;
        // The low two bits hold collapse (1), expand (2) or toggle (3). Extra flags in higher bits
        // are dropped.
        const UINT code = static_cast<UINT>(wParam) & 0x3;
        Expand(*st, item, code == TVE_TOGGLE ? !item->isExpanded() : code == TVE_EXPAND);
        return TRUE;
    }
    case TVM_GETCOUNT:
        // Counts items at all depths, as the map holds nested items too.
        return static_cast<LRESULT>(st->items.size());
    case TVM_SETIMAGELIST: {
        const size_t kind = wParam == TVSIL_STATE ? 2 : 0;
        const LPARAM old = st->imageLists[kind];
        st->imageLists[kind] = lParam;
        return old;
    }
    case TVM_GETNEXTITEM: {
        // May be null here without being an error, since root, caret and drop highlight do not
        // depend on the handle passed in.
        QTreeWidgetItem* item = ItemOf(*st, reinterpret_cast<HTREEITEM>(lParam));
        switch (static_cast<UINT>(wParam)) {
        case TVGN_ROOT:
            return reinterpret_cast<LRESULT>(HandleOf(tree->topLevelItem(0)));
        case TVGN_CARET:
            return reinterpret_cast<LRESULT>(HandleOf(tree->currentItem()));
        case TVGN_DROPHILITE:
            return reinterpret_cast<LRESULT>(st->dropHilite);
        case TVGN_NEXT:
            return item != nullptr ? reinterpret_cast<LRESULT>(HandleOf(Sibling(*st, item, 1))) : 0;
        case TVGN_PREVIOUS:
            return item != nullptr ? reinterpret_cast<LRESULT>(HandleOf(Sibling(*st, item, -1))) : 0;
        case TVGN_PARENT:
            return item != nullptr ? reinterpret_cast<LRESULT>(HandleOf(item->parent())) : 0;
        case TVGN_CHILD:
            // Null and TVI_ROOT both ask for the first child of the invisible root, which is the
            // first top-level item.
            if (lParam == 0 || reinterpret_cast<HTREEITEM>(lParam) == TVI_ROOT)
                return reinterpret_cast<LRESULT>(HandleOf(tree->topLevelItem(0)));
            return item != nullptr ? reinterpret_cast<LRESULT>(HandleOf(item->child(0))) : 0;
        default:
            return 0;
        }
    }
    case TVM_SELECTITEM: {
        auto handle = reinterpret_cast<HTREEITEM>(lParam);
        QTreeWidgetItem* item = ItemOf(*st, handle);
        // An unknown handle is refused, but a null one passes and clears the selection or the drop
        // highlight.
        if (handle != nullptr && item == nullptr)
            return FALSE;
        if (wParam == TVGN_DROPHILITE) {
            // Only the handle is recorded; the selection does not move and nobody is notified.
            st->dropHilite = handle;
            return TRUE;
        }
        if (wParam != TVGN_CARET)
            return FALSE;
        Select(*st, item, TVC_UNKNOWN);
        return TRUE;
    }
    case TVM_GETITEM:
    case TVM_SETITEM: {
        auto* tv = reinterpret_cast<TVITEM*>(lParam);
        // The item is found by hItem whatever the mask says, so the field must be filled in for
        // both messages.
        QTreeWidgetItem* item = tv != nullptr ? ItemOf(*st, tv->hItem) : nullptr;
        if (item == nullptr)
            return FALSE;
        if (msg == TVM_SETITEM) {
            if ((tv->mask & TVIF_TEXT) != 0)
                item->setText(0, FromGbk(tv->pszText != nullptr ? tv->pszText : ""));
            if ((tv->mask & TVIF_PARAM) != 0)
                item->setData(0, kParamRole,
                              QVariant::fromValue<qulonglong>(static_cast<qulonglong>(tv->lParam)));
            if ((tv->mask & TVIF_IMAGE) != 0)
                item->setData(0, kImageRole, tv->iImage);
            if ((tv->mask & TVIF_SELECTEDIMAGE) != 0)
                item->setData(0, kSelectedImageRole, tv->iSelectedImage);
            if ((tv->mask & TVIF_STATE) != 0)
                ApplyState(*st, item, tv->state, tv->stateMask);
            return TRUE;
        }
        if ((tv->mask & TVIF_TEXT) != 0 && tv->pszText != nullptr && tv->cchTextMax > 0) {
            const std::string text = ToGbk(item->text(0));
            size_t n = 0;
            // Cut to the buffer without splitting a double-byte character.
            while (n < text.size()) {
                const auto c = static_cast<unsigned char>(text[n]);
                // A byte from 0x81 to 0xFE leads a two-byte character if another byte follows it.
                const size_t width = c >= 0x81 && c != 0xFF && n + 1 < text.size() ? 2 : 1;
                // One byte is kept for the terminator. With cchTextMax 4 and a text of one ASCII
                // letter and two double-byte characters, 1 and then 3 bytes fit; the next step
                // would reach 5, so 3 are copied.
                if (n + width > static_cast<size_t>(tv->cchTextMax - 1))
                    break;
                n += width;
            }
            std::memcpy(tv->pszText, text.data(), n);
            tv->pszText[n] = '\0';
        }
        if ((tv->mask & TVIF_PARAM) != 0)
            tv->lParam = static_cast<LPARAM>(item->data(0, kParamRole).toULongLong());
        if ((tv->mask & TVIF_IMAGE) != 0)
            tv->iImage = item->data(0, kImageRole).toInt();
        if ((tv->mask & TVIF_SELECTEDIMAGE) != 0)
            tv->iSelectedImage = item->data(0, kSelectedImageRole).toInt();
        // Bits outside the caller's mask are returned as 0.
        if ((tv->mask & TVIF_STATE) != 0)
            tv->state = StateOfItem(*st, item) & tv->stateMask;
        if ((tv->mask & TVIF_CHILDREN) != 0)
            tv->cChildren = item->childCount() > 0 ? 1 : 0;
        return TRUE;
    }
    case TVM_HITTEST: {
        auto* info = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (info == nullptr)
            return 0;
        // The point is packed into an LPARAM so that the same lookup serves this message and the
        // mouse messages.
        QTreeWidgetItem* item = ItemAtClient(*st, MAKELPARAM(info->pt.x, info->pt.y));
        info->hItem = HandleOf(item);
        info->flags = item == nullptr                                             ? TVHT_NOWHERE
                      : OnCheckBox(*st, item, MAKELPARAM(info->pt.x, info->pt.y)) ? TVHT_ONITEMSTATEICON
                                                                                  : TVHT_ONITEMLABEL;
        return reinterpret_cast<LRESULT>(info->hItem);
    }
    case TVM_CREATEDRAGIMAGE: {
        // The item's row as the tree paints it, cut after its text.
        QTreeWidgetItem* item = ItemOf(*st, reinterpret_cast<HTREEITEM>(lParam));
        const QRect row = item != nullptr ? tree->visualItemRect(item) : QRect();
        // An unknown item has an empty rectangle, and so does one inside a collapsed branch;
        // neither gives a picture.
        if (row.isEmpty())
            return 0;
        const int iconWidth = item->icon(0).isNull() ? 0 : tree->iconSize().width() + 4;
        // Without an icon, a text 50 wide gives 58, and the row's own width is the upper limit.
        // This keeps the empty rest of the row out of the picture.
        const int width =
            std::min(row.width(), iconWidth + tree->fontMetrics().horizontalAdvance(item->text(0)) + 8);
        const QImage picture =
            tree->viewport()->grab(QRect(row.left(), row.top(), width, row.height())).toImage();
        return reinterpret_cast<LRESULT>(platform::gdi::ImageListOfPicture(picture));
    }
    case TVM_GETITEMRECT: {
        // The item comes in the first bytes of the rectangle, as the system's tree takes it.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr)
            return FALSE;
        HTREEITEM handle = nullptr;
        // Copied out before anything is written, because the same memory receives the result.
        std::memcpy(&handle, rect, sizeof handle);
        QTreeWidgetItem* item = ItemOf(*st, handle);
        QRect row = item != nullptr ? tree->visualItemRect(item) : QRect();
        // Rows scrolled out of view are refused as well as unknown items and items in collapsed
        // branches.
        if (row.isEmpty() || !tree->viewport()->rect().intersects(row))
            return FALSE;
        if (wParam != 0) {
            const int textWidth = tree->fontMetrics().horizontalAdvance(item->text(0)) + 4;
            row.setLeft(row.right() + 1 - std::min(row.width(), textWidth));
        }
        // Goes from viewport to client coordinates, the reverse of the mapping in ItemAtClient.
        // Right and bottom are exclusive: a row at y 40 with height 20 ends at 60.
        const QPoint origin = tree->viewport()->mapTo(tree, row.topLeft());
        *rect = RECT{origin.x(), origin.y(), origin.x() + row.width(), origin.y() + row.height()};
        return TRUE;
    }
    case TVM_ENSUREVISIBLE: {
        QTreeWidgetItem* item = ItemOf(*st, reinterpret_cast<HTREEITEM>(lParam));
        if (item == nullptr)
            return FALSE;
        // Opening the ancestors through Expand keeps the parent from hearing about expansions that
        // the user did not make.
        for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
            Expand(*st, p, true);
        tree->scrollToItem(item);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        // Copied first, since a change of focus can run handlers that destroy the window. The
        // record is then looked up again by this handle.
        HWND hwnd = rec.hwnd;
        ::SetFocus(hwnd);
        WindowRecord* r = Find(hwnd);
        if (r == nullptr)
            return 0;
        if (msg == WM_LBUTTONDOWN) {
            QTreeWidgetItem* item = ItemAtClient(*st, lParam);
            // A press on empty space leaves the selection as it is. A right press only takes the
            // focus and selects nothing.
            if (item != nullptr)
                Select(*st, item, TVC_BYMOUSE);
            if (TreeState* now = TreeStateOf(*r)) {
                // Kept as a handle, not a pointer, so that the release can find out whether the
                // item still exists.
                now->boxPress = OnCheckBox(*now, item, lParam) ? HandleOf(item) : nullptr;
                now->pressItem = item;
                now->pressPoint = QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
                // Each press allows one new drag.
                now->dragStarted = false;
            }
        }
        return 0;
    }
    case WM_LBUTTONUP: {
        // As on the system's tree, the parent hears the click while the box still shows its
        // old state; the box turns after that, if its item survived the notification.
        st->pressItem = nullptr;
        const HTREEITEM box = st->boxPress;
        st->boxPress = nullptr;
        const HWND hwnd = rec.hwnd;
        NotifyCode(rec, NM_CLICK);
        WindowRecord* r = Find(hwnd);
        TreeState* now = r != nullptr ? TreeStateOf(*r) : nullptr;
        if (QTreeWidgetItem* item = now != nullptr && box != nullptr ? ItemOf(*now, box) : nullptr)
            item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return 0;
    }
    case WM_RBUTTONUP:
        NotifyCode(rec, NM_RCLICK);
        return 0;
    case WM_LBUTTONDBLCLK: {
        // A double click opens or closes the item, as the user's own expansion.
        if (QTreeWidgetItem* item = ItemAtClient(*st, lParam); item != nullptr && item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
        if (WindowRecord* r = Find(rec.hwnd))
            NotifyCode(*r, NM_DBLCLK);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_VSCROLL: {
        // One row up or down, as a dragging tree scrolls near its edges.
        const UINT request = LOWORD(wParam);
        // Other scroll requests are accepted and do nothing.
        if (request == SB_LINEUP || request == SB_LINEDOWN)
            tree->verticalScrollBar()->triggerAction(request == SB_LINEUP
                                                         ? QAbstractSlider::SliderSingleStepSub
                                                         : QAbstractSlider::SliderSingleStepAdd);
        return 0;
    }
    default:
        break;
    }
    if (msg == WM_MOUSEMOVE && (wParam & MK_LBUTTON) != 0 && st->pressItem != nullptr && !st->dragStarted) {
        // Past the system's drag distance the parent hears TVN_BEGINDRAG for the pressed item.
        const QPoint at(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if ((at - st->pressPoint).manhattanLength() > kDragDistance) {
            // Set before the parent is told, so that further moves during or after that call do
            // not announce the same drag again.
            st->dragStarted = true;
            NotifyBeginDrag(rec, st->pressItem, st->pressPoint);
            return 0;
        }
    }
    if (msg == WM_MOUSEMOVE || msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_MOUSEWHEEL) {
        // Tab, Enter and Escape presses are kept from Qt's own key handling, though they still
        // count as handled. Other keys, moves and the wheel go to the widget.
        if (msg != WM_KEYDOWN || (wParam != VK_TAB && wParam != VK_RETURN && wParam != VK_ESCAPE))
            RequestQtHandling();
        return 0;
    }
    handled = false;
    return 0;
}

} // namespace platform::detail

namespace
{

HTREEITEM AsItem(LRESULT result)
{
    return reinterpret_cast<HTREEITEM>(result);
}

LPARAM AsParam(HTREEITEM item)
{
    return reinterpret_cast<LPARAM>(item);
}

} // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The window starts without a text, as a tree has no caption of its own.
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}
// Only the text is marked as given, so both image indexes and the item's data start at 0.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT in;
    in.hParent = hParent;
    in.hInsertAfter = hInsertAfter;
    in.item.mask = TVIF_TEXT;
    // The cast only satisfies the structure's type; the insertion reads the text and does not
    // write to it.
    in.item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&in);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT in;
    in.hParent = hParent;
    in.hInsertAfter = hInsertAfter;
    in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    in.item.pszText = const_cast<LPSTR>(lpszItem);
    in.item.iImage = nImage;
    in.item.iSelectedImage = nSelectedImage;
    return InsertItem(&in);
}
// The other overloads end up here. Null comes back if the structure is null or its parent handle
// is unknown.
HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* lpInsertStruct)
{
    return AsItem(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}
// Takes the item's whole subtree with it. A null handle empties the entire tree, so check a
// lookup's result before passing it in.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, AsParam(hItem)));
}
BOOL CTreeCtrl::DeleteAllItems()
{
    return DeleteItem(TVI_ROOT);
}
UINT CTreeCtrl::GetCount() const
{
    return static_cast<UINT>(::SendMessage(m_hWnd, TVM_GETCOUNT, 0, 0));
}
// The parent gets no TVN_ITEMEXPANDED for this call, unlike for a double click.
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, AsParam(hItem)));
}
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    return Select(hItem, TVGN_CARET);
}
// The code chooses between moving the selection and recording the drop highlight; other codes
// return FALSE.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, nCode, AsParam(hItem)));
}
// The named getters below all come through here and differ only in the code they send. Null means
// that there is no such item or that the starting handle is unknown.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return AsItem(::SendMessage(m_hWnd, TVM_GETNEXTITEM, nCode, AsParam(hItem)));
}
HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return GetNextItem(nullptr, TVGN_CARET);
}
HTREEITEM CTreeCtrl::GetDropHilightItem() const
{
    return GetNextItem(nullptr, TVGN_DROPHILITE);
}
HTREEITEM CTreeCtrl::GetRootItem() const
{
    return GetNextItem(nullptr, TVGN_ROOT);
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_CHILD);
}
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_NEXT);
}
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_PREVIOUS);
}
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_PARENT);
}
// An unknown item also counts as having no children.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEM item;
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    return GetItem(&item) && item.cChildren != 0 ? TRUE : FALSE;
}
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
BOOL CTreeCtrl::SetItem(TVITEM* pItem)
{
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    char buffer[1024] = {};
    TVITEM item;
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = buffer;
    // Texts longer than 1023 bytes come back shortened, at a character boundary. An unknown item
    // gives an empty string, just like an item without text.
    item.cchTextMax = static_cast<int>(sizeof buffer);
    return GetItem(&item) ? CString(buffer) : CString();
}
BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    TVITEM item;
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return SetItem(&item);
}
// A result of 0 can mean an unknown item or a stored 0; GetItem tells the two apart.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item;
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEM item;
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}
BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    // On failure both output arguments keep the values the caller gave them.
    if (!GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}
BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    TVITEM item;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return SetItem(&item);
}
// Returns only the bits asked for in the mask, and 0 for an unknown item.
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    TVITEM item;
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.stateMask = nStateMask;
    return GetItem(&item) ? item.state : 0;
}
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TVITEM item;
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.state = nState;
    item.stateMask = nStateMask;
    return SetItem(&item);
}
BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    // The index moves down from bit 12: 0x2000 becomes 2, which is checked. In a tree without
    // check boxes these bits are 0, so the answer is FALSE.
    return (GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE;
}
BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
    // Only the box bits are in the mask, so selection, bold and expansion stay as they are.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}
// Takes a point in client coordinates. The flags pointer is optional, and a miss returns null.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info;
    info.pt = pt;
    ::SendMessage(m_hWnd, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return info.hItem;
}
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    if (lpRect == nullptr)
        return FALSE;
    // The message takes its item from the start of the rectangle, so the caller's old contents are
    // overwritten even if the call then fails.
    std::memcpy(lpRect, &hItem, sizeof hItem);
    return static_cast<BOOL>(
        ::SendMessage(m_hWnd, TVM_GETITEMRECT, bTextOnly, reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, AsParam(hItem)));
}
// The list object is newly allocated and no pointer to it is kept here, so the caller must delete
// it. Null comes back when the item has no visible row to draw.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    auto handle =
        reinterpret_cast<HIMAGELIST>(SendMessage(TVM_CREATEDRAGIMAGE, 0, reinterpret_cast<LPARAM>(hItem)));
    if (handle == nullptr)
        return nullptr;
    auto* list = new CImageList;
    list->m_hImageList = handle;
    return list;
}

// Passes the object's address itself, not its image list handle, and returns the address stored
// earlier, or null the first time. The tree does not take ownership, so the caller keeps the
// object alive.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return reinterpret_cast<CImageList*>(SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                                                     reinterpret_cast<LPARAM>(pImageList)));
}
