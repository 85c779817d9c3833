#pragma once
// What the per-goods drayage lists do when a run changes elsewhere: a run's event names the run,
// not a line, so its lines are fetched again by the run, and a deleted run's lines leave the grid
// (a line whose own id happens to equal the run's stays).

class CAPPParamItem;
class CMyDialog;

// One lookup on the page's query path for the lines of the run the event row names; nothing
// without a whole positive run id.
void FetchDrayageRunLines(CMyDialog& page, const CAPPParamItem* row);
// The lines of every run among the event's items taken out of the page's main grid.
void DropDrayageRunLines(CMyDialog& page, const CAPPParamItem* params);
