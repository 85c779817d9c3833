#pragma once
// The stock move dialogs under the names their openers ask for.

void RegisterMoveCreators();
