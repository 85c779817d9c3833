#pragma once
// Registers the waybill list's booking dialogs (carrier, collect-on-delivery) with the dialog seam.

void RegisterWaybillBookingCreators();
