#pragma once
// CWmsEditChain: the generations of a chain of recomputations in a goods grid. A computed cell
// written with notification comes back as an edit of its own on a later turn of the message
// loop, so one typed cell sets off generation after generation until a computed text equals the
// cell's. A marker posted behind each generation's notifications tells where one generation ends
// and the next begins; a marker with no handled edit before it ends the chain.

class CWmsEditChain
{
  public:
    // No chain of the grids' own rules runs longer; a longer one is a rule that feeds itself.
    static constexpr int kDepthBound = 8;

    // An edit was handled. True when a marker is to be posted behind what it set off.
    [[nodiscard]] bool OnEditHandled();
    // The marker came round. True when another one is to be posted (the chain goes on).
    [[nodiscard]] bool OnMarker();
    // The generations of the running chain, and of the longest chain so far.
    [[nodiscard]] int Depth() const { return m_depth; }
    [[nodiscard]] int DeepestDepth() const { return m_deepest; }

  private:
    int m_depth = 0;
    int m_deepest = 0;
    int m_handledSinceMarker = 0;
    bool m_markerPending = false;
};
