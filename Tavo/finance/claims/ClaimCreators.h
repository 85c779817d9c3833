#pragma once
// The expense-claim dialogs, registered with the dialog factory under the names their openers use.

void RegisterClaimCreators();
