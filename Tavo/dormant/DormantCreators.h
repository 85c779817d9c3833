#pragma once
// The dormant dialogs' creators on the dialog seam: no command, tile or menu opens them; a host
// (or a test) reaches each by its class name.

void RegisterDormantCreators();
