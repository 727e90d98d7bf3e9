#include "OdDbLayoutManagerReactor.h"

void OdDbLayoutManagerReactor::layoutCreated(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutToBeRemoved(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutRemoved(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutToBeRenamed(const OdString&, const OdString&,
                                                 const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutRenamed(const OdString&, const OdString&,
                                             const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutToBeDeactivated(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutSwitched(const OdString&, const OdDbObjectId&) {}
