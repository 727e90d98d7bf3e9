#pragma once

#include <kernel/TqString.h>

class CTqGsModelImpl;
class OdDbDatabase;

// What a test does or reads of a program's drawing that the kernel's
// database interface does not carry. pDb must be a drawing the program's
// host services made.

// Opens the drawing's undo record of a command, as a command's start does.
void TqStartUndoRecord(OdDbDatabase* pDb, const CTqString& commandName);
// The command the drawing's newest undo record is named after.
CTqString TqLastUndoCommandName(const OdDbDatabase* pDb);
// The graphics model that draws the drawing; null while it has none.
CTqGsModelImpl* TqGsModelOf(const OdDbDatabase* pDb);
