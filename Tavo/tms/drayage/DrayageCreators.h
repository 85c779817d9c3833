#pragma once

// The drayage editor, its default layouts for the form designer and the run list page.
void RegisterDrayageCreators();
