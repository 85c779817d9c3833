#pragma once
// The charge and customer-bill pages and dialogs, registered with the dialog factory under the
// class names their openers use.

void RegisterChargeCreators();
