// Menus over a handle table; pop-up tracking through QMenu, with owner-drawn items painted by
// their owner window into an image surface.

#include "platform/windows/Menu.h"

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/base/CodePage.h"
#include "platform/base/QtText.h"
#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

using namespace platform::detail;

using platform::qt::FromGbk;

namespace
{

// Keeps menus as item lists in a global table keyed by made-up handles, and shows them by building
// a temporary QMenu. The free functions look a handle up with Data, or an item with Locate, and
// edit the list in place; popups are separate menus linked by handle. TrackPopupMenu copies the
// list into Qt through Fill, where each entry's action writes its id to one shared variable, read
// once the pop-up closes. CMenu wraps a handle, and the table remembers which object is bound to
// it, so both sides must be updated together.
struct MenuItem {
    // MakeItem strips MF_BYPOSITION, which only tells how to find an item; the other bits are
    // stored as given.
    UINT flags = MF_STRING;
    UINT id = 0;
    std::string text; // GBK
    // Non-null marks a popup, whose id then stays 0. The link owns the submenu as far as
    // DestroyMenu and DeleteMenu are concerned; RemoveMenu only cuts it.
    HMENU sub = nullptr;
    ULONG_PTR data = 0; // owner-drawn items: the item data
};

// A menu's items and its CMenu objects: `bound` is the attached one and is not owned, while
// `temporary` is the wrapper FromHandle makes when none is attached, owned here.
struct MenuData {
    std::vector<MenuItem> items;
    std::unique_ptr<CMenu> temporary;
    CMenu* bound = nullptr;
};

std::unordered_map<uintptr_t, std::unique_ptr<MenuData>> g_menus;
// Far from window handles, so a menu handle passed as hwndItem never names a window.
uintptr_t g_nextMenu = 0x7F000000;
std::map<UINT, std::vector<MenuResourceItem>> g_menuResources;

// Null for a handle that was never issued or whose menu is destroyed, which is how the functions
// below detect a bad handle. The pointer stays valid while other menus are created, until this one
// is erased.
MenuData* Data(HMENU menu)
{
    auto it = g_menus.find(reinterpret_cast<uintptr_t>(menu));
    return it == g_menus.end() ? nullptr : it->second.get();
}

HMENU NewMenu()
{
    // The first handle is 0x7F000004. The counter only moves forward, so the handle of a destroyed
    // menu is not given to the next one.
    g_nextMenu += 4;
    g_menus.emplace(g_nextMenu, std::make_unique<MenuData>());
    return reinterpret_cast<HMENU>(g_nextMenu);
}

// The item at a position or with a command id (searched through the popups, as the system
// does); the menu that holds it is returned in `owner`.
MenuItem* Locate(HMENU menu, UINT position, UINT flags, HMENU* owner = nullptr)
{
    MenuData* data = Data(menu);
    if (data == nullptr)
        return nullptr;
    // A position counts only in the given menu, never in its popups. Negative positions cast to
    // UINT by callers become huge and fail the range test.
    if ((flags & MF_BYPOSITION) != 0) {
        if (position >= data->items.size())
            return nullptr;
        if (owner != nullptr)
            *owner = menu;
        return &data->items[position];
    }
    // Depth first in item order, so with duplicate ids the first one met wins. Popups and
    // separators do not match an id themselves. The pointer returned points into the item vector
    // and is invalid after an insertion or removal in that menu.
    for (MenuItem& item : data->items) {
        if (item.sub == nullptr && item.id == position && (item.flags & MF_SEPARATOR) == 0) {
            if (owner != nullptr)
                *owner = menu;
            return &item;
        }
        if (item.sub != nullptr) {
            if (MenuItem* found = Locate(item.sub, position, flags, owner))
                return found;
        }
    }
    return nullptr;
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrMenu, LPCTSTR text)
{
    MenuItem item;
    item.flags = flags & ~MF_BYPOSITION;
    // With MF_POPUP the same argument carries a submenu handle instead of a command id.
    if ((flags & MF_POPUP) != 0)
        item.sub = reinterpret_cast<HMENU>(idOrMenu);
    else
        item.id = static_cast<UINT>(idOrMenu);
    // For an owner-drawn item the text argument is an opaque value handed back to the owner, so it
    // is kept as a number and never read as a string.
    if ((flags & MF_OWNERDRAW) != 0)
        item.data = reinterpret_cast<ULONG_PTR>(text);
    else if ((flags & MF_SEPARATOR) == 0 && text != nullptr)
        item.text = text;
    return item;
}

// Builds a new menu, and new popups, on each call, so changes to one loaded menu do not reach
// another. An entry with children counts as a popup even without MF_POPUP; the flag is added so
// that MakeItem takes the argument as a handle. The id of such an entry is not used.
HMENU BuildFromResource(const std::vector<MenuResourceItem>& items, bool popup)
{
    HMENU menu = popup ? CreatePopupMenu() : CreateMenu();
    for (const MenuResourceItem& r : items) {
        if (!r.items.empty() || (r.flags & MF_POPUP) != 0)
            AppendMenu(menu, r.flags | MF_POPUP, reinterpret_cast<UINT_PTR>(BuildFromResource(r.items, true)),
                       r.text);
        else
            AppendMenu(menu, r.flags, r.id, r.text);
    }
    return menu;
}

// An owner-drawn item: measured and painted by the owner window.
class OwnerDrawnItem : public QWidget
{
  public:
    OwnerDrawnItem(HWND owner, HMENU menu, const MenuItem& item, std::function<void()> choose)
        : m_owner(owner), m_menu(menu), m_item(item), m_choose(std::move(choose))
    {
        setMouseTracking(true);
        // Makes Qt send the hover events that event() turns into repaints; without them the
        // highlight would not follow the mouse.
        setAttribute(Qt::WA_Hover);
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_MENU;
        mis.itemID = item.id;
        mis.itemData = item.data;
        // Dispatched before the widget is shown, because the owner's answer becomes the size hint
        // from which QMenu lays out the entry.
        Dispatch(m_owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
        m_size = QSize(static_cast<int>(mis.itemWidth), static_cast<int>(mis.itemHeight));
    }
    QSize sizeHint() const override { return m_size; }
    // The action shows, to those who read the menu, the text its owner draws on the item.
    void ShowDrawnTextOn(QAction* action)
    {
        m_action = action;
        // QImage cannot be painted on when empty, so an item measured as 0 by 0 gets a single
        // pixel to draw its text into.
        QImage scratch(m_size.isEmpty() ? QSize(1, 1) : m_size, QImage::Format_ARGB32_Premultiplied);
        Draw(scratch, false);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        Draw(image, underMouse());
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }
    void Draw(QImage& image, bool hovered)
    {
        // Whatever the owner leaves unpainted stays transparent and shows the menu behind the
        // item.
        image.fill(Qt::transparent);
        HDC hdc = platform::CreateSurfaceDC(&image, POINT{0, 0}, nullptr);
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_MENU;
        dis.itemID = m_item.id;
        dis.itemAction = ODA_DRAWENTIRE;
        bool disabled = (m_item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        // A disabled item is never reported as selected: hovered and greyed gives ODS_GRAYED and
        // ODS_DISABLED, without ODS_SELECTED.
        dis.itemState = (hovered && !disabled ? ODS_SELECTED : 0) |
                        (disabled ? ODS_GRAYED | ODS_DISABLED : 0) |
                        ((m_item.flags & MF_CHECKED) != 0 ? ODS_CHECKED : 0);
        // For menus this field carries the menu handle rather than a window, as in the Windows
        // API.
        dis.hwndItem = reinterpret_cast<HWND>(m_menu);
        dis.hDC = hdc;
        dis.rcItem = RECT{0, 0, width(), height()};
        dis.itemData = m_item.data;
        Dispatch(m_owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        platform::DeleteSurfaceDC(hdc);
        platform::EndSurfacePainting(&image);
        // An owner that draws no text leaves the action's earlier text in place. The action is
        // null until ShowDrawnTextOn sets it.
        if (std::string drawn = platform::gdi::TakeDrawnText(&image); m_action != nullptr && !drawn.empty())
            m_action->setText(FromGbk(drawn.c_str()));
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            update();
        return QWidget::event(e);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if ((m_item.flags & (MF_GRAYED | MF_DISABLED)) == 0)
            m_choose();
    }

  private:
    HWND m_owner;
    HMENU m_menu;
    // A copy rather than a pointer, since editing the menu while it is shown could move or remove
    // the stored item.
    MenuItem m_item;
    std::function<void()> m_choose;
    QSize m_size;
    QAction* m_action = nullptr;
};

// Copies a menu into Qt, recursing into popups. `chosen` is captured by reference in the handlers,
// so it must outlive the QMenu; TrackPopupMenu declares it first for that reason to hold.
void Fill(QMenu* qmenu, HMENU menu, HWND owner, UINT& chosen)
{
    MenuData* data = Data(menu);
    if (data == nullptr)
        return;
    for (const MenuItem& item : data->items) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            qmenu->addSeparator();
            continue;
        }
        bool enabled = (item.flags & (MF_GRAYED | MF_DISABLED)) == 0;
        if (item.sub != nullptr) {
            QMenu* sub = qmenu->addMenu(FromGbk(item.text));
            sub->setEnabled(enabled);
            Fill(sub, item.sub, owner, chosen);
            continue;
        }
        if ((item.flags & MF_OWNERDRAW) != 0) {
            auto* action = new QWidgetAction(qmenu);
            UINT id = item.id;
            auto* drawn = new OwnerDrawnItem(owner, menu, item, [&chosen, id, qmenu] {
                chosen = id;
                // Submenus have their parent menu as parent widget, so walking upwards closes the
                // whole chain and lets exec return. A click on an embedded widget does not trigger
                // the action by itself.
                for (QWidget* w = qmenu; w != nullptr; w = w->parentWidget())
                    if (auto* m = qobject_cast<QMenu*>(w))
                        m->close();
            });
            // The action takes ownership of the widget, and the menu is the action's parent, so
            // both go away with the QMenu.
            action->setDefaultWidget(drawn);
            drawn->ShowDrawnTextOn(action);
            // A greyed entry is disabled for Qt too, as for anyone asking the menu.
            action->setEnabled(enabled);
            qmenu->addAction(action);
            continue;
        }
        // Text after a tab is the accelerator column.
        QString text = FromGbk(item.text);
        // "Open\tCtrl+O" is shown as "Open"; the stored item text keeps both parts.
        QAction* action = qmenu->addAction(text.section(QLatin1Char('\t'), 0, 0));
        action->setEnabled(enabled);
        // Only checked items are checkable. A click may toggle the Qt action, but the stored flags
        // change only through the menu functions such as CheckMenuItem.
        action->setCheckable((item.flags & MF_CHECKED) != 0);
        action->setChecked((item.flags & MF_CHECKED) != 0);
        UINT id = item.id;
        QObject::connect(action, &QAction::triggered, [&chosen, id] { chosen = id; });
    }
}

} // namespace

void RegisterMenuResource(UINT id, const std::vector<MenuResourceItem>& items)
{
    // Registering an id again replaces the description; menus already built from it do not change.
    g_menuResources[id] = items;
}

HMENU CreateMenu()
{
    return NewMenu();
}

HMENU CreatePopupMenu()
{
    return NewMenu();
}

HMENU LoadMenu(HINSTANCE, LPCTSTR lpMenuName)
{
    // Menu resources are keyed by number alone, so a name given as a string finds nothing.
    if (!IS_INTRESOURCE(lpMenuName))
        return nullptr;
    auto it = g_menuResources.find(static_cast<UINT>(reinterpret_cast<uintptr_t>(lpMenuName)));
    return it == g_menuResources.end() ? nullptr : BuildFromResource(it->second, false);
}

BOOL DestroyMenu(HMENU hMenu)
{
    MenuData* data = Data(hMenu);
    if (data == nullptr)
        return FALSE;
    // The popup handles are collected first because erasing the entry frees the item list. The
    // entry is gone before the popups are destroyed, so a popup that links back to this menu ends
    // the recursion with a failed lookup.
    std::vector<HMENU> subs;
    for (const MenuItem& item : data->items) {
        if (item.sub != nullptr)
            subs.push_back(item.sub);
    }
    // Clearing the attached object's handle keeps its destructor from trying to destroy the menu
    // again.
    if (data->bound != nullptr)
        data->bound->m_hMenu = nullptr;
    g_menus.erase(reinterpret_cast<uintptr_t>(hMenu));
    for (HMENU sub : subs)
        DestroyMenu(sub);
    return TRUE;
}

BOOL IsMenu(HMENU hMenu)
{
    return Data(hMenu) != nullptr ? TRUE : FALSE;
}

BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    MenuData* data = Data(hMenu);
    if (data == nullptr)
        return FALSE;
    data->items.push_back(MakeItem(uFlags, uIDNewItem, lpNewItem));
    return TRUE;
}

BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    MenuData* data = Data(hMenu);
    if (data == nullptr)
        return FALSE;
    // By position, -1 or anything past the end appends. With three items, position 1 puts the new
    // item at index 1 and moves the old one to 2, while position 7 puts it at index 3.
    size_t index = data->items.size();
    if ((uFlags & MF_BYPOSITION) != 0) {
        if (uPosition != static_cast<UINT>(-1) && uPosition < data->items.size())
            index = uPosition;
    } else {
        HMENU owner = nullptr;
        MenuItem* at = Locate(hMenu, uPosition, MF_BYCOMMAND, &owner);
        if (at == nullptr)
            return FALSE;
        // The command may have been found inside a popup, so the new item goes into that popup,
        // just before the item found. The index is computed before inserting because the insertion
        // can move the items.
        data = Data(owner);
        index = static_cast<size_t>(at - data->items.data());
    }
    data->items.insert(data->items.begin() + static_cast<ptrdiff_t>(index),
                       MakeItem(uFlags, uIDNewItem, lpNewItem));
    return TRUE;
}

BOOL ModifyMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    MenuItem* item = Locate(hMenu, uPosition, uFlags);
    if (item == nullptr)
        return FALSE;
    *item = MakeItem(uFlags, uIDNewItem, lpNewItem);
    return TRUE;
}

// Takes the item out but leaves its popup alive, so the caller can use the submenu again and must
// destroy it if it is no longer wanted. DeleteMenu is the variant that destroys it.
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    HMENU owner = nullptr;
    MenuItem* item = Locate(hMenu, uPosition, uFlags, &owner);
    if (item == nullptr)
        return FALSE;
    MenuData* data = Data(owner);
    data->items.erase(data->items.begin() + (item - data->items.data()));
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    MenuItem* item = Locate(hMenu, uPosition, uFlags);
    if (item == nullptr)
        return FALSE;
    // Read before the removal, which invalidates `item`. Since a command search never returns a
    // popup entry, a submenu is destroyed here only when the item was given by position.
    HMENU sub = item->sub;
    RemoveMenu(hMenu, uPosition, uFlags);
    if (sub != nullptr)
        DestroyMenu(sub);
    return TRUE;
}

UINT EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    MenuItem* item = Locate(hMenu, uIDEnableItem, uEnable);
    if (item == nullptr)
        return static_cast<UINT>(-1);
    // The argument mixes the lookup mode with the new state, so both are masked. MF_BYPOSITION |
    // MF_DISABLED (0x402) on a greyed item returns 1 and leaves only the 2 bit set; MF_ENABLED is
    // 0 and clears both.
    UINT old = item->flags & (MF_GRAYED | MF_DISABLED);
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return old;
}

DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    MenuItem* item = Locate(hMenu, uIDCheckItem, uCheck);
    if (item == nullptr)
        return static_cast<DWORD>(-1);
    DWORD old = item->flags & MF_CHECKED;
    // Only the check bit is replaced, so a greyed item stays greyed when it is checked or
    // unchecked.
    item->flags = (item->flags & ~MF_CHECKED) | (uCheck & MF_CHECKED);
    return old;
}

int GetMenuItemCount(HMENU hMenu)
{
    MenuData* data = Data(hMenu);
    return data == nullptr ? -1 : static_cast<int>(data->items.size());
}

UINT GetMenuItemID(HMENU hMenu, int nPos)
{
    MenuItem* item = Locate(hMenu, static_cast<UINT>(nPos), MF_BYPOSITION);
    // A popup gives -1, the same as a position that does not exist, while a separator gives 0.
    if (item == nullptr || item->sub != nullptr)
        return static_cast<UINT>(-1);
    return (item->flags & MF_SEPARATOR) != 0 ? 0 : item->id;
}

HMENU GetSubMenu(HMENU hMenu, int nPos)
{
    MenuItem* item = Locate(hMenu, static_cast<UINT>(nPos), MF_BYPOSITION);
    return item == nullptr ? nullptr : item->sub;
}

UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    MenuItem* item = Locate(hMenu, uId, uFlags);
    if (item == nullptr)
        return static_cast<UINT>(-1);
    // A popup packs its item count above the low flag byte: a greyed popup (0x11) with 3 items
    // gives 0x311. The mask keeps higher flags such as MF_OWNERDRAW out of the count.
    if (item->sub != nullptr)
        return (item->flags & 0xFF) | (static_cast<UINT>(GetMenuItemCount(item->sub)) << 8);
    return item->flags;
}

int GetMenuString(HMENU hMenu, UINT uIDItem, LPTSTR lpString, int cchMax, UINT flags)
{
    MenuItem* item = Locate(hMenu, uIDItem, flags);
    if (item == nullptr)
        return 0;
    int length = static_cast<int>(item->text.size());
    // Without a buffer the full length in bytes is returned, not counting the terminator. An
    // owner-drawn item has no stored text and gives 0, like a missing item.
    if (lpString == nullptr || cchMax <= 0)
        return length;
    // One byte is kept for the terminator: 8 bytes of text with cchMax 5 copies 4 and writes the
    // zero at index 4.
    int n = std::min(length, cchMax - 1);
    std::memcpy(lpString, item->text.data(), static_cast<size_t>(n));
    lpString[n] = '\0';
    return n;
}

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, LPCRECT)
{
    if (Data(hMenu) == nullptr)
        return FALSE;
    // 0 stands for no choice, so an item whose id is 0 cannot be told from a dismissed menu.
    UINT chosen = 0;
    // When an answer is supplied here, no Qt menu is built or shown, and the choice is reported in
    // the same way as a click.
    if (!TakeMenuAnswer(chosen)) {
        EnsureApplication();
        QMenu menu;
        Fill(&menu, hMenu, hWnd, chosen);
        QSize size = menu.sizeHint();
        QPoint at(x, y);
        // The point is the top left corner unless flags say otherwise. For a 120 by 200 menu at
        // (500, 400), right and bottom alignment move it to (380, 200).
        if ((uFlags & TPM_RIGHTALIGN) != 0)
            at.rx() -= size.width();
        else if ((uFlags & TPM_CENTERALIGN) != 0)
            at.rx() -= size.width() / 2;
        if ((uFlags & TPM_BOTTOMALIGN) != 0)
            at.ry() -= size.height();
        else if ((uFlags & TPM_VCENTERALIGN) != 0)
            at.ry() -= size.height() / 2;
        // Posted messages keep arriving while the menu is up.
        EnsureQueueWake();
        // Blocks in a nested event loop until the menu closes; the handlers have set `chosen` by
        // then.
        menu.exec(at);
    }
    if ((uFlags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(chosen);
    // Posted rather than sent, so the owner handles the command from its queue and not inside this
    // call.
    if (chosen != 0 && (uFlags & TPM_NONOTIFY) == 0)
        ::PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

// ---- CMenu ----

CMenu::~CMenu()
{
    if (m_hMenu != nullptr)
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    MenuData* data = Data(hMenu);
    if (data == nullptr)
        return nullptr;
    // An attached object is preferred, so callers get back the program's own CMenu, including a
    // derived one, rather than a bare wrapper.
    if (data->bound != nullptr)
        return data->bound;
    if (data->temporary == nullptr) {
        // Borrowed: the wrapper never destroys the menu it stands for.
        data->temporary = std::make_unique<CMenu>();
        data->temporary->m_hMenu = hMenu;
    }
    return data->temporary.get();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    MenuData* data = Data(hMenu);
    // An object holds one menu at a time: a handle already held must be detached or destroyed
    // first.
    if (data == nullptr || m_hMenu != nullptr)
        return FALSE;
    m_hMenu = hMenu;
    data->bound = this;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    // The table's link is cleared only if it names this object, so detaching a temporary wrapper
    // does not unbind the attached one. Afterwards the caller is responsible for the menu, since
    // the destructor finds no handle.
    if (MenuData* data = Data(menu); data != nullptr && data->bound == this)
        data->bound = nullptr;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(nIDResource));
    return menu != nullptr && Attach(menu);
}

BOOL CMenu::DestroyMenu()
{
    HMENU menu = m_hMenu;
    MenuData* data = Data(menu);
    if (data == nullptr) {
        m_hMenu = nullptr;
        return FALSE;
    }
    // A temporary wrapper dies with its menu; it must not destroy the menu from its destructor.
    std::unique_ptr<CMenu> temporary = std::move(data->temporary);
    if (temporary != nullptr)
        temporary->m_hMenu = nullptr;
    m_hMenu = nullptr;
    // The call uses the local copy of the handle. If this object is itself the temporary wrapper,
    // it is freed when the local pointer goes out of scope on return, so no member may be used
    // after this point.
    return ::DestroyMenu(menu);
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    // Null for an item without a popup. Otherwise the result belongs to the submenu or to whoever
    // attached it, so the caller must not delete it.
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}
UINT CMenu::GetMenuItemCount() const
{
    // The -1 for an invalid menu becomes the largest UINT here, so it must not be used directly as
    // a loop bound.
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}
UINT CMenu::GetMenuItemID(int nPos) const
{
    return ::GetMenuItemID(m_hMenu, nPos);
}
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    return ::GetMenuState(m_hMenu, nID, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The first call only measures; the second gets room for the terminator, so the text is never
    // cut. A missing item gives an empty string and 0.
    int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    ::GetMenuString(m_hMenu, nIDItem, buffer.data(), length + 1, nFlags);
    rString = buffer.c_str();
    return length;
}
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd != nullptr ? pWnd->m_hWnd : nullptr, lpRect);
}
// Does nothing by default. Tracking sends WM_DRAWITEM to the owner window and does not call this
// method itself; the same goes for MeasureItem and WM_MEASUREITEM.
void CMenu::DrawItem(LPDRAWITEMSTRUCT)
{
}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT)
{
}
