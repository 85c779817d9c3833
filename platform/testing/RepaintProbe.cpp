/*
 * Shows a 640 by 480 window, processes events so that it can paint, and then queues repaints
 * through QWidget::update.
 */
#include <QtWidgets/QWidget>

#include "platform/testing/RepaintProbe.h"

#include "platform/testing/TestSeams.h"

namespace platform::test
{

RepaintProbe::RepaintProbe() : m_window(std::make_unique<QWidget>())
{
    m_window->resize(640, 480);
    m_window->show();
    ProcessEvents();
}

RepaintProbe::~RepaintProbe() = default;

void RepaintProbe::AskRepaint()
{
    m_window->update();
}

} // namespace platform::test
