/*
 * Counts generations around a single pending marker: the first edit asks for it, later edits are
 * only counted, and a marker that finds none counted resets the depth and lets the next edit start
 * afresh.
 */
#include "Tavo/wms/orders/WmsEditChain.h"

#include <algorithm>
#include <cassert>

bool CWmsEditChain::OnEditHandled()
{
    if (m_markerPending) {
        ++m_handledSinceMarker;
        return false;
    }
    m_markerPending = true;
    m_handledSinceMarker = 0;
    return true;
}

bool CWmsEditChain::OnMarker()
{
    if (m_handledSinceMarker == 0) {
        m_markerPending = false;
        m_depth = 0;
        return false;
    }
    ++m_depth;
    m_deepest = std::max(m_deepest, m_depth);
    assert(m_depth <= kDepthBound && "a chain of goods-line recomputations feeds itself");
    m_handledSinceMarker = 0;
    return true;
}
