#pragma once
// The stand-in's e-commerce orders on the record store (FakeServiceEOrders.cpp); the answers are
// FakeService::EOrderAnswer's.

class FakeRecordStore;

// The sixty sample orders with their goods lines, as the service held them before the day began.
void SeedEOrders(FakeRecordStore& store);
