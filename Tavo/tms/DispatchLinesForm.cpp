/*
 * Answers from the session's order setting; without a session it is false.
 */
#include "Tavo/tms/DispatchLinesForm.h"

#include "Tavo/core/Session.h"

bool TOrdersByPlaces()
{
    return theSession != nullptr && theSession->tOrderWithProvinceCityCounty;
}
