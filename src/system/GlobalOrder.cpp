#include "src/system/GlobalOrder.h"

namespace
{

// Plain data, complete before any initialiser runs; written only on the main thread, during
// static construction and at exit.
constinit GlobalLifeJournal theJournal{};

void Note(int event)
{
    if (theJournal.count < GlobalLifeJournal::kCapacity)
        theJournal.events[theJournal.count++] = event;
}

} // namespace

CGlobalMark::CGlobalMark(GlobalOrder place) : m_place(place)
{
    Note(static_cast<int>(place));
}

CGlobalMark::~CGlobalMark()
{
    Note(-static_cast<int>(m_place));
}

const GlobalLifeJournal& TheGlobalLifeJournal()
{
    return theJournal;
}
