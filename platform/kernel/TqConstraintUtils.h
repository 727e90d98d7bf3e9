#pragma once

#include <kit/TqExport.h>

#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdResBuf.h>
#include <kit/OdString.h>

class OdDbAuditInfo;
class OdDbDatabase;
class OdRxObject;

// The parameters of constrained blocks, by block and parameter name: what
// grips and property palettes read and change on a block reference placed
// by xform.
class TQ_EXPORT CTqConstraintBlockParameters
{
public:
    virtual ~CTqConstraintBlockParameters();

    // The parameter's value; null when the block has no such parameter.
    virtual OdResBufPtr GetParameter(const OdString& blockName, const OdString& parameterName,
                                     const OdGeMatrix3d& xform) = 0;
    // False when the value was not taken.
    virtual bool SetParameter(const OdString& blockName, const OdString& parameterName,
                              const OdResBuf* pValue, const OdGeMatrix3d& xform) = 0;
    // Re-evaluates the parameter name from a grip moved to gripPoint.
    virtual bool EvaluateFromGripPoint(const OdString& name, const OdGePoint3d& gripPoint) = 0;
};

// The constraints module's services to the drawing database: icons and
// dynamic dimensions, audit of the constraint network, constrained block
// parameters. The module installs its object when it loads and removes it
// when it unloads; while none is installed constraints are not available.
class TQ_EXPORT CTqConstraintUtils
{
public:
    virtual ~CTqConstraintUtils();

    // pDimension is the dimension entity, pDrawContext what it draws into.
    virtual bool DrawDimensionalConstraintIcon(const OdRxObject* pDimension,
                                               OdRxObject* pDrawContext) = 0;
    virtual bool IsConstrainedDimension(const OdRxObject* pDimension) = 0;
    virtual bool DrawDynamicConstraint(const OdRxObject* pDimension, OdRxObject* pDrawContext) = 0;
    virtual void ConstraintAuditDatabase(OdDbDatabase* pDb, OdDbAuditInfo* pAuditInfo) = 0;
    virtual bool IsDynamicDimensionVisibleOnLoading(const OdRxObject* pDimension) = 0;
    // Null when the module keeps no block parameters.
    virtual CTqConstraintBlockParameters* GetBlockParameters() = 0;
};

// The installed utilities, not owned; null while constraints are not
// available (the default).
TQ_EXPORT CTqConstraintUtils* GetConstraintUtils();
TQ_EXPORT void SetConstraintUtils(CTqConstraintUtils* pUtils);
