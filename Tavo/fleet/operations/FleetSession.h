#pragma once
// What the fleet dialogs read of the login session, with an empty session standing in while none
// is logged in (the print designer's default layouts, tests without a login).

class CSession;

// The login session, or one with every option at its default.
[[nodiscard]] CSession& FleetSession();
