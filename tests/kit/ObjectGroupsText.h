#pragma once

#include <string>

class OdDbDatabase;
class OdDbObject;

// The groups an object writes (dxfOut), one "code=value" line each, reals
// to every digit, ids as handles: two objects in the same state give the
// same text. The object's identity is left out: its handle (5) and its
// owner (330 outside the 102 brackets). Names of records resolve in pDb.
std::string TqObjectGroupsText(const OdDbObject* pObject, OdDbDatabase* pDb);
