#pragma once
// The program's process-wide objects come into being in one order before main() runs and go
// away in the reverse order at exit, whichever library defines them. Each definition carries
// its place with TAVO_GLOBAL_ORDER; the linker sorts the initialisers of all libraries by it,
// and the run-time library destroys them in the reverse of their construction.
//
// Constant globals (the Base64 alphabet, the Chinese numerals, the pinyin table) need no
// initialiser: they are complete before any code runs and have nothing to tear down. A place
// whose owner is not part of the program yet stays reserved, so that the order never shifts.

enum class GlobalOrder : int {
    Base64Alphabet = 1,
    PictureQueueLock,
    PictureQueue,
    DeferredFreeLock,
    DeferredFreeQueue,
    App,
    Log,
    WindowSearch,
    LogisticsDB,
    TableContainer,
    GridMainFont,
    GridSecondFont,
    ToolTip,
    ReceiptStampImages,
    StateStampImages,
    DialogMapLock,
    DialogMap,
    ChineseNumerals,
    PrinterNamesLock,
    PrinterNames,
    PushButtonBitmaps,
    PinyinTable,
    WarehouseCache,
    Count,
};

// Initialiser priorities below 101 belong to the implementation; ours sit well above them and
// below the default, so every library's own initialisers of default priority run after these.
#define TAVO_GLOBAL_ORDER(place)                                                                             \
    __attribute__((init_priority(1000 + 2 * static_cast<int>(GlobalOrder::place))))

// Written right after a global with the same place: its constructor notes that the global has
// just been built and its destructor that the global is about to go, so the order can be
// checked in a running program.
class CGlobalMark
{
  public:
    explicit CGlobalMark(GlobalOrder place);
    ~CGlobalMark();
    CGlobalMark(const CGlobalMark&) = delete;
    CGlobalMark& operator=(const CGlobalMark&) = delete;

  private:
    GlobalOrder m_place;
};

// One entry per event in the order they happened: +place when a global was built, -place when
// it is about to be destroyed.
struct GlobalLifeJournal {
    static constexpr int kCapacity = 4 * static_cast<int>(GlobalOrder::Count);
    int events[kCapacity];
    int count;
};
[[nodiscard]] const GlobalLifeJournal& TheGlobalLifeJournal();

#define TAVO_GLOBAL_MARK(place)                                                                              \
    static CGlobalMark theGlobalMark##place TAVO_GLOBAL_ORDER(place)                                         \
    {                                                                                                        \
        GlobalOrder::place                                                                                   \
    }
