/*
 * Keeps the cells of a grid column in runs of memory the column owns, and lets a cell work out its
 * column and row from its own address. A sorted table of runs, shared by the whole process,
 * answers that lookup: CoverSlots enters a run and FreeCells takes it out. Seldom set fields sit
 * in a parallel array at the same chunk and offset, and a flag in the cell tells whether to look
 * there. Two more flags tell whether a cell's value is its text, its text converted to UTF-8, or a
 * string kept in those extras. The column also counts the texts its rows show and picks the kind
 * of total it takes part in.
 */
#include "Tavo/controls/grid/GridRecords.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <shared_mutex>
#include <vector>

namespace
{
// Several getters return a reference, so the answer for "none" has to be an object that outlives
// the call.
const CString kEmpty;
} // namespace

static_assert(sizeof(RowItem) <= 48, "a cell record stays this small");
// A row record of a long fill: its pool hands rows out in 16-byte steps.
static_assert(sizeof(RowInfo) <= 144, "a row record stays this small");

namespace
{

// Where every column's runs of cells lie, by address, so that a cell finds its column and its
// place without keeping pointers to them. Runs come and go with a column's growth (a few per
// column), so a sorted table is searched; grids of several threads share it.
class CellRuns
{
  public:
    // Half open: `begin` belongs to the run, `end` does not. Runs never overlap, so the last one
    // starting at or before an address is the only one that can hold it.
    struct Run {
        uintptr_t begin;
        uintptr_t end;
        ColumnInfo* column;
        size_t chunk;
    };

    static CellRuns& Instance()
    {
        // Never destroyed: a grid held by a static object frees its runs after exit's destructors.
        static auto* runs = new CellRuns;
        return *runs;
    }

    void Add(const Run& run)
    {
        std::unique_lock hold(m_lock);
        m_runs.insert(std::upper_bound(m_runs.begin(), m_runs.end(), run.begin, StartsAfter), run);
    }

    void Remove(uintptr_t begin)
    {
        std::unique_lock hold(m_lock);
        const auto found = std::upper_bound(m_runs.begin(), m_runs.end(), begin, StartsAfter);
        if (found != m_runs.begin() && std::prev(found)->begin == begin)
            m_runs.erase(std::prev(found));
    }

    // The run holding `address`; a run of no column when none does.
    Run Find(uintptr_t address) const
    {
        std::shared_lock hold(m_lock);
        // With runs [1000, 1768) and [4000, 4768), address 1048 gives the second run here, and the
        // one before it holds the address. Address 1800 gives the same neighbour but lies past its
        // end, so no run is found.
        const auto found = std::upper_bound(m_runs.begin(), m_runs.end(), address, StartsAfter);
        if (found == m_runs.begin() || address >= std::prev(found)->end)
            return Run{0, 0, nullptr, 0};
        // Returned as a copy: once the lock is released another thread's Add or Remove may shift
        // the vector.
        return *std::prev(found);
    }

  private:
    static bool StartsAfter(uintptr_t address, const Run& run) { return address < run.begin; }

    mutable std::shared_mutex m_lock;
    std::vector<Run> m_runs;
};

} // namespace

// A RowItem outside any column's run, such as a temporary, gets a Home with a null column.
RowItem::Home RowItem::FindHome() const
{
    const auto address = reinterpret_cast<uintptr_t>(this);
    const CellRuns::Run run = CellRuns::Instance().Find(address);
    if (run.column == nullptr)
        return {};
    return {run.column, run.chunk, (address - run.begin) / sizeof(RowItem)};
}

ColumnInfo* RowItem::Column() const
{
    return FindHome().column;
}

void RowItem::NoteEnteredInColumn()
{
    if (ColumnInfo* column = Column())
        ++column->m_enteredCells;
}

RowInfo* RowItem::Row() const
{
    const Home home = FindHome();
    // Chunk 1 starts at slot 16, so a cell at offset 3 of it belongs to the row at slot 19.
    return home.column != nullptr ? home.column->RowAtSlot(ColumnInfo::FirstSlotOf(home.chunk) + home.offset)
                                  : nullptr;
}

const CellExtras* RowItem::FindExtras() const
{
    if (!m_hasExtras)
        return nullptr;
    const Home home = FindHome();
    return &home.column->ExtrasAt(home.chunk, home.offset);
}

// Makes the extras on first use, so even a caller that only wants to read gets them counted in.
// Readers go through FindExtras instead.
CellExtras& RowItem::Extras()
{
    const Home home = FindHome();
    if (m_hasExtras)
        return home.column->ExtrasAt(home.chunk, home.offset);
    m_hasExtras = true;
    return home.column->MakeExtras(home.chunk, home.offset);
}

void RowItem::KeepUtf8ValueApart()
{
    if (!m_valueIsTextInUtf8)
        return;
    m_valueIsTextInUtf8 = false;
    // Must run while m_text is still the text the value was shown as; after a change the value
    // could no longer be worked out.
    Extras().value = CString(platform::GbkToUtf8String(m_text.str()));
}

void RowItem::KeepValueApart()
{
    KeepUtf8ValueApart();
    if (!m_valueIsText)
        return;
    m_valueIsText = false;
    // An empty value with no extras needs no storage, since Value() answers empty for such a cell
    // anyway.
    if (!m_text.IsEmpty() || FindExtras() != nullptr)
        Extras().value = m_text;
}

void RowItem::SetText(const CString& text)
{
    if ((m_valueIsText || m_valueIsTextInUtf8) && text == m_text)
        return;
    // The old text may be the only copy of the value, so it is put aside before being overwritten.
    // After ShowValue("5") and SetText("five"), the extras hold "5" and Value() still returns it.
    KeepValueApart();
    m_text = text;
}

void RowItem::SetText(CString&& text)
{
    if ((m_valueIsText || m_valueIsTextInUtf8) && text == m_text)
        return;
    KeepValueApart();
    m_text = std::move(text);
}

void RowItem::ShowValue(CString&& value)
{
    if (const CellExtras* extras = FindExtras(); extras != nullptr && !extras->value.IsEmpty())
        Extras().value.Empty();
    m_text = std::move(value);
    m_valueIsText = true;
    m_valueIsTextInUtf8 = false;
}

void RowItem::ShowValueInGbk(CString&& gbkText)
{
    // An empty text sets neither flag below, and Value() then reads the extras: a value left there
    // from before would come back.
    if (const CellExtras* extras = FindExtras(); extras != nullptr && !extras->value.IsEmpty())
        Extras().value.Empty();
    m_text = std::move(gbkText);
    m_valueIsText = false;
    m_valueIsTextInUtf8 = !m_text.IsEmpty();
}

// While the value is the text, the reference is to m_text itself, so a later SetText changes what
// the caller sees. Despite the const, a first read of a GBK cell writes to the cell and may
// allocate extras.
const CString& RowItem::Value() const
{
    if (m_valueIsText)
        return m_text;
    // The cell lives in its column's storage, which is not const: the value read from the text
    // is kept there for the callers that hold the reference.
    if (m_valueIsTextInUtf8)
        const_cast<RowItem*>(this)->KeepUtf8ValueApart();
    const CellExtras* extras = FindExtras();
    return extras != nullptr ? extras->value : kEmpty;
}

void RowItem::SetValue(const CString& value)
{
    m_valueIsText = false;
    m_valueIsTextInUtf8 = false;
    if (value.IsEmpty() && FindExtras() == nullptr)
        return;
    Extras().value = value;
}

RECT RowItem::Rect() const
{
    const CellExtras* extras = FindExtras();
    return extras != nullptr ? extras->rect : RECT{};
}

void RowItem::SetRect(const RECT& rect)
{
    Extras().rect = rect;
}

int RowItem::Flags() const
{
    const CellExtras* extras = FindExtras();
    return extras != nullptr ? extras->flags : 0;
}

void RowItem::SetFlags(int flags)
{
    // A default need not be stored for a cell without extras. Once there are extras it must be
    // written, or the earlier setting would stay.
    if (flags == 0 && FindExtras() == nullptr)
        return;
    Extras().flags = flags;
}

int RowItem::Image() const
{
    const CellExtras* extras = FindExtras();
    return extras != nullptr ? extras->image : -1;
}

void RowItem::SetImage(int image)
{
    if (image == -1 && FindExtras() == nullptr)
        return;
    Extras().image = image;
}

int RowItem::DeadlineOffset() const
{
    const CellExtras* extras = FindExtras();
    return extras != nullptr ? extras->deadlineOffset : 0;
}

void RowItem::SetDeadlineOffset(int seconds)
{
    if (seconds == 0 && FindExtras() == nullptr)
        return;
    Extras().deadlineOffset = seconds;
}

// A value kept apart goes too; one that is the shown text, or is worked out from it, stays.
void RowItem::DropExtras()
{
    if (!m_hasExtras)
        return;
    m_hasExtras = false;
    const Home home = FindHome();
    home.column->DropExtras(home.chunk, home.offset);
}

CellExtras& ColumnInfo::MakeExtras(size_t chunk, size_t offset)
{
    if (m_extrasChunks.size() <= chunk)
        m_extrasChunks.resize(chunk + 1);
    // Sized like the run of cells with the same index, so one chunk and offset serve both. Growing
    // the outer vector moves only the pointers, and references to extras already handed out stay
    // valid.
    if (!m_extrasChunks[chunk])
        m_extrasChunks[chunk] = std::make_unique<CellExtras[]>(kFirstChunk << chunk);
    ++m_extrasCount;
    return m_extrasChunks[chunk][offset];
}

// Needs a cell that MakeExtras counted in, since otherwise the array may not exist. The fields are
// blanked but the array stays for the run's other cells.
void ColumnInfo::DropExtras(size_t chunk, size_t offset)
{
    m_extrasChunks[chunk][offset] = CellExtras();
    --m_extrasCount;
}

void ColumnInfo::SpreadCells(int order)
{
    // An odd step gives the first 64 columns 64 different lines of a page; of the steps tried,
    // wide ones filled fastest.
    constexpr size_t kStep = 17;
    m_cellLine = static_cast<size_t>(order) * kStep % kLinesPerPage;
}

void ColumnInfo::CoverSlots(int count)
{
    if (count <= 0 || static_cast<size_t>(count) <= m_cellsMade)
        return;
    // A count of 49 needs slot 48, the first of chunk 2, so three runs are taken: 16, 32 and 64
    // cells.
    const size_t needed = PlaceOf(count - 1).chunk + 1;
    while (m_cellChunks.size() < needed) {
        const size_t size = kFirstChunk << m_cellChunks.size();
        const size_t spare = size >= kSpreadChunk ? kPageBytes : 0;
        CellChunk chunk;
        chunk.block = ::operator new(size * sizeof(RowItem) + spare);
        size_t shift = 0;
        if (spare != 0) {
            const size_t at = reinterpret_cast<uintptr_t>(chunk.block) % kPageBytes;
            shift = (m_cellLine * kLineBytes + kPageBytes - at) % kPageBytes;
        }
        chunk.cells = reinterpret_cast<RowItem*>(static_cast<char*>(chunk.block) + shift);
        // Entered before the push_back below, while size() is still this run's own index.
        CellRuns::Instance().Add({reinterpret_cast<uintptr_t>(chunk.cells),
                                  reinterpret_cast<uintptr_t>(chunk.cells + size), this,
                                  m_cellChunks.size()});
        m_cellChunks.push_back(chunk);
    }
    for (; m_cellsMade < static_cast<size_t>(count); ++m_cellsMade) {
        const CellPlace place = PlaceOf(static_cast<int>(m_cellsMade));
        new (m_cellChunks[place.chunk].cells + place.offset) RowItem();
    }
}

void ColumnInfo::BlankCells(int count)
{
    count = static_cast<int>(std::min(static_cast<size_t>(std::max(count, 0)), m_cellsMade));
    // Slots still stale from an earlier emptying stay in the range. If 1000 rows were emptied, 200
    // refilled and the grid emptied again, the range goes back to 0 to 1000, not 0 to 200.
    m_staleTo = std::max(m_staleFrom < m_staleTo ? m_staleTo : 0, static_cast<size_t>(count));
    m_staleFrom = 0;
    m_extrasCount = 0;
    m_enteredCells = 0;
}

void ColumnInfo::BlankCell(size_t slot, const CellPlace& place)
{
    if (slot == m_staleFrom)
        ++m_staleFrom;
    // The extras are blanked before the cell, because the new RowItem clears the flag that tells
    // of them. m_extrasCount is left alone: BlankCells already set it to 0.
    RowItem& cell = CellAt(place.chunk, place.offset);
    if (cell.HasExtras() && place.chunk < m_extrasChunks.size() && m_extrasChunks[place.chunk])
        m_extrasChunks[place.chunk][place.offset] = CellExtras();
    cell = RowItem();
}

void ColumnInfo::FreeCells()
{
    size_t left = m_cellsMade;
    for (size_t chunk = 0; chunk < m_cellChunks.size() && left > 0; ++chunk) {
        // Only cells that were made may be destroyed. With 40 made, the first run destroys 16 and
        // the second 24 of its 32.
        const size_t used = std::min(kFirstChunk << chunk, left);
        std::destroy_n(m_cellChunks[chunk].cells, used);
        left -= used;
    }
    m_cellsMade = 0;
    m_staleFrom = 0;
    m_staleTo = 0;
    for (const CellChunk& chunk : m_cellChunks) {
        // Taken out of the table before the memory is freed: another thread could be given the
        // same address at once and enter its own run there.
        CellRuns::Instance().Remove(reinterpret_cast<uintptr_t>(chunk.cells));
        ::operator delete(chunk.block);
    }
    m_cellChunks.clear();
}

// A row without a parent has depth 1, its child 2.
int RowInfo::Depth() const
{
    int depth = 1;
    for (const RowInfo* p = m_parent; p != nullptr; p = p->m_parent)
        ++depth;
    return depth;
}

// Frees the filter item but not m_item, which the column merely points to.
ColumnInfo::~ColumnInfo()
{
    FreeCells();
    if (m_filterItem == nullptr)
        return;
    // The filter item owns its editor window; the form framework's item context frees it with
    // the item, and what no context freed is freed here.
    ControlItemContext().ReleaseControls(*m_filterItem);
    if (m_filterItem->window != nullptr) {
        if (m_filterItem->window->m_hWnd != nullptr)
            m_filterItem->window->DestroyWindow();
        delete m_filterItem->window;
        m_filterItem->window = nullptr;
    }
    delete m_filterItem;
}

void ColumnInfo::AddValue(const CString& text)
{
    if (text.IsEmpty())
        return;
    // "ab" is stored as the four bytes of the number 2 and then the two letters. The length lets a
    // text hold any byte, with no separator needed.
    const auto length = static_cast<uint32_t>(text.GetLength());
    char prefix[sizeof length];
    std::memcpy(prefix, &length, sizeof length);
    m_addedValues.append(prefix, sizeof prefix);
    m_addedValues.append(text.GetString(), length);
    m_valuesDirty = 1;
    // A grid refilled again and again without its menu opening would hold every text it showed.
    if (m_addedValues.size() > kAddedValuesLimit)
        CountAddedValues();
}

void ColumnInfo::CountAddedValues() const
{
    std::string key;
    for (size_t at = 0; at < m_addedValues.size();) {
        uint32_t length = 0;
        // Copied out with memcpy because a length may start at any byte, after a text of any size.
        std::memcpy(&length, m_addedValues.data() + at, sizeof length);
        at += sizeof length;
        key.assign(m_addedValues, at, length);
        at += length;
        ++m_values[key];
    }
    m_addedValues.clear();
    m_addedValues.shrink_to_fit();
}

const std::unordered_map<std::string, int>& ColumnInfo::Values() const
{
    CountAddedValues();
    return m_values;
}

void ColumnInfo::ClearValues()
{
    m_values.clear();
    m_addedValues.clear();
}

void ColumnInfo::RemoveValue(const CString& text)
{
    if (text.IsEmpty() || !HasValues())
        return;
    // The text may still be among those not yet counted, where the find below would miss it.
    CountAddedValues();
    auto it = m_values.find(text.str());
    if (it == m_values.end())
        return;
    if (--it->second < 1)
        m_values.erase(it);
    if (m_values.empty())
        m_valuesDirty = 0;
}

void ColumnInfo::LoadConstantValues()
{
    if (m_item == nullptr || m_item->table_name != "RZ_CONSTANT") {
        ClearValues();
        return;
    }
    CControlItemContext& services = ControlItemContext();
    const CString type =
        m_item->table_type_item_value.IsEmpty() ? m_item->name : m_item->table_type_item_value;
    // Held until the loop is done, since `group` points into the constants the lock guards.
    CLockGuard guard(services.GetConstantsLock());
    const CAPPParamItem* group = services.FindConstantGroup(type.GetString());
    if (group == nullptr)
        return;
    for (const auto& node : group->children)
        AddValue(ItemTextToGbk(node->GetChildValue("descr")));
}

std::vector<std::string> ColumnInfo::SortedValues() const
{
    CountAddedValues();
    std::vector<std::string> values;
    values.reserve(m_values.size());
    for (const auto& entry : m_values)
        values.push_back(entry.first);
    std::sort(values.begin(), values.end());
    return values;
}

const CString& ColumnInfo::Name() const
{
    return m_item != nullptr ? m_item->name : kEmpty;
}

const CString& ColumnInfo::ValueKind() const
{
    return m_item != nullptr ? m_item->db_type.Text() : kEmpty;
}

const CString& ColumnInfo::EditorKind() const
{
    return m_item != nullptr ? m_item->type.Text() : kEmpty;
}

TotalKind ColumnInfo::GetTotalKind() const
{
    if (m_item == nullptr)
        return TotalKind::None;
    // The kind is remembered by the item's address: another item is worked out afresh, but a
    // change of format, type or name within the same item is not noticed.
    if (m_kindItem != m_item) {
        m_kind = WorkOutTotalKind();
        m_kindItem = m_item;
    }
    return m_kind;
}

// Needs m_item set, which GetTotalKind checks. A numeric item is decided by its type first, so a
// "money" column named "x_fee" is Fixed8, not Fixed4. It also never reaches the row count test: a
// numeric "number" of type "int" is summed as Int.
TotalKind ColumnInfo::WorkOutTotalKind() const
{
    const CString& kind = m_item->db_type;
    if ((m_item->fmt & kFmtNumeric) != 0) {
        if (kind == "int")
            return TotalKind::Int;
        if (kind == "float" || kind == "money" || kind == "weight" || kind == "volume")
            return TotalKind::Fixed8;
        if (m_item->name.Find("_fee") >= 0)
            return TotalKind::Fixed4;
        return TotalKind::None;
    }
    if (m_item->name == "number" || m_item->name == "bill_number")
        return TotalKind::RowCount;
    return TotalKind::None;
}
