// The main dialog owns the event bus for its whole life and fills it when it initialises.

#include "LoginFixture.h"
#include "Tavo/framework/events/RZEventManager.h"

#include <gtest/gtest.h>

namespace
{

using MainDialogEvents = LoginFixture;

TEST_F(MainDialogEvents, BusIsDesignatedAndFilledFromInitialisationUntilDestruction)
{
    OpenDialog(1); // nothing is sent before a login
    ASSERT_EQ(theEventManager, &dialog->GetEventManager());
    EXPECT_EQ(theEventManager->GetEventCount(), 130u);
    EXPECT_TRUE(theEventManager->Subscribe("event_department_changed", dialog->GetDialogId()));
    CloseDialog();
    EXPECT_EQ(theEventManager, nullptr);
}

} // namespace
