#pragma once

#include <kit/TqExport.h>

#include <kit/OdAbstractViewPE.h>
#include <kit/OdDbAbstractViewportData.h>
#include <kit/OdGiDrawableOverrule.h>

// The kernel's view protocol extensions and selection overrules. The
// services hub keeps one object of each as a static kit object: it puts
// the four extensions on the view, viewport, viewport-record and
// view-record classes in place of the kit's defaults, and registers the
// solid overrule on OdDb3dSolid. They behave as the kit's base classes.
// Named after its first class; one file holds the group because each class
// is only its registration yet.
// TODO(rendering): the view data and selection, with the database and the
// render library.

// The view protocol for graphics views.
class TQ_EXPORT CTqAbstractViewPE : public OdAbstractViewPE
{
    ODRX_DECLARE_MEMBERS(CTqAbstractViewPE);
};

// The view and viewport protocols for viewports.
class TQ_EXPORT CTqAbstractViewportPE : public OdDbAbstractViewportData
{
    ODRX_DECLARE_MEMBERS(CTqAbstractViewportPE);
};

// The view and viewport protocols for viewport records.
class TQ_EXPORT CTqAbstractViewportTableRecordPE : public OdDbAbstractViewportData
{
    ODRX_DECLARE_MEMBERS(CTqAbstractViewportTableRecordPE);
};

// The view and viewport protocols for view records.
class TQ_EXPORT CTqAbstractViewTableRecordPE : public OdDbAbstractViewportData
{
    ODRX_DECLARE_MEMBERS(CTqAbstractViewTableRecordPE);
};

// How tables are drawn for selection.
class TQ_EXPORT CTqTableSelectionOverrule : public OdGiDrawableOverrule
{
    ODRX_DECLARE_MEMBERS(CTqTableSelectionOverrule);
};

// How 3D solids are drawn for selection.
class TQ_EXPORT CTq3dSolidSelectionOverrule : public OdGiDrawableOverrule
{
    ODRX_DECLARE_MEMBERS(CTq3dSolidSelectionOverrule);
};
