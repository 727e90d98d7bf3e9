#pragma once

class OdRxClass;

// The part of kit start that comes after the kit's core classes and the
// dynamic linker: registers the editor, command, overrule, view-protocol,
// database, database-reactor, hatch-pattern, host-service and module
// classes; attaches the kit's default protocol
// extensions (the view protocol on OdGsView, the view and viewport protocols
// on OdDbViewport, OdDbViewportTableRecord and OdDbViewTableRecord, the
// paper protocol on OdDbLayout); puts the kit's own editor under "OdEditor"
// and "OdRxEvent" and its command stack into the system registry; and, the
// first time in the process, makes the standard modules present.
void odrxInitStandardClasses();

// Kit stop, once the system registry is empty and the host's classes are
// gone: drops every overrule and unregisters the classes above.
void odrxUninitStandardClasses();

// Whether the class is one of those above (kit stop does not report them
// as left registered by the host).
bool odrxIsStandardClass(const OdRxClass* pClass);
