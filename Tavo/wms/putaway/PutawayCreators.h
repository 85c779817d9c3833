#pragma once
// The putaway dialog's creator on the dialog seam.

void RegisterPutawayCreators();
