#pragma once
// A plain shown window of the toolkit, for tests that weigh what the program does against what the
// toolkit itself takes to repaint a window.

#include <memory>

class QWidget;

namespace platform::test
{

class RepaintProbe
{
  public:
    // Shows the window and lets it paint once.
    RepaintProbe();
    ~RepaintProbe();
    RepaintProbe(const RepaintProbe&) = delete;
    RepaintProbe& operator=(const RepaintProbe&) = delete;
    // Asks the toolkit to repaint the whole window later, as a window DC given back does.
    void AskRepaint();

  private:
    std::unique_ptr<QWidget> m_window;
};

} // namespace platform::test
