#pragma once
// A statement whose lines were deleted is announced as updated: its totals follow its lines, and
// the lists showing it read it again.

class CMyDialog;

// The dialog's record announced as sent to its update path, as the one "item" of the request.
void AnnounceStatementUpdated(CMyDialog& dialog);
