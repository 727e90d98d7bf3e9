#include "OdRxStandardClasses.h"

#include "OdAbstractViewPE.h"
#include "OdDb3dSolid.h"
#include "OdDbAbstractViewportData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDictionaryVar.h"
#include "OdDbGroup.h"
#include "OdDbSelectionSet.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dVertex.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDbArc.h"
#include "OdDbAttribute.h"
#include "OdDbAttributeDefinition.h"
#include "OdDbBlockReference.h"
#include "OdDbDimension.h"
#include "OdDbHatch.h"
#include "OdDbLeader.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbCurve.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbEllipse.h"
#include "OdDbEntity.h"
#include "OdDbFace.h"
#include "OdDbFaceRecord.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLine.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbMText.h"
#include "OdDbObjectIterator.h"
#include "OdDbObjectReactor.h"
#include "OdDbPoint.h"
#include "OdDbRay.h"
#include "OdDbPolyFaceMesh.h"
#include "OdDbPolyline.h"
#include "OdDbProxyEntity.h"
#include "OdDbProxyObject.h"
#include "OdDbPolyFaceMeshVertex.h"
#include "OdDbPolygonMesh.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSequenceEnd.h"
#include "OdDbSolid.h"
#include "OdDbSpline.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbText.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbUCSTable.h"
#include "OdDbUCSTableRecord.h"
#include "OdDbVertex.h"
#include "OdDbViewTable.h"
#include "OdDbViewportTable.h"
#include "OdDbBaseHostAppServices.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayout.h"
#include "OdDbPdfDefinition.h"
#include "OdDbDgnDefinition.h"
#include "OdDbRasterImageDef.h"
#include "OdDbUnderlayDefinition.h"
#include "OdDbTableStyle.h"
#include "OdDbLayoutPaperPE.h"
#include "OdDbRasterImage.h"
#include "OdDbTransformOverrule.h"
#include "OdDbViewTableRecord.h"
#include "OdDbViewport.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbXline.h"
#include "OdDgnUnderlayModule.h"
#include "OdEdCommand.h"
#include "OdEdCommandContext.h"
#include "OdEdCommandStack.h"
#include "OdEditor.h"
#include "OdEditorImpl.h"
#include "OdEditorReactor.h"
#include "OdGiDrawableOverrule.h"
#include "OdGsView.h"
#include "OdHatchPatternManager.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxObjectImpl.h"
#include "OdRxOverrule.h"
#include "OdRxStandardModules.h"
#include "OdRxThreadPoolService.h"
#include "OdRxRasterServices.h"
#include "OdGiRasterImage.h"
#include "OdGsModule.h"
#include "OdRxEventReactor.h"
#include "TqAecPropertiesModule.h"

#include <algorithm>
#include <mutex>

namespace {

struct StandardClass
{
    void (*rxInit)();
    void (*rxUninit)();
    OdRxClass* (*desc)();
};

#define OD_STANDARD_CLASS(ClassName) {&ClassName::rxInit, &ClassName::rxUninit, &ClassName::desc}

// Parents before children; the stop unregisters them in reverse.
const StandardClass kStandardClasses[] = {
    OD_STANDARD_CLASS(OdEditorReactor),
    OD_STANDARD_CLASS(OdRxEventReactor),
    OD_STANDARD_CLASS(OdEditor),
    OD_STANDARD_CLASS(OdEditorImpl),
    OD_STANDARD_CLASS(OdEdCommand),
    OD_STANDARD_CLASS(OdEdCommandContext),
    OD_STANDARD_CLASS(OdEdCommandStack),
    OD_STANDARD_CLASS(OdRxOverrule),
    OD_STANDARD_CLASS(OdDbTransformOverrule),
    OD_STANDARD_CLASS(OdGiDrawableOverrule),
    OD_STANDARD_CLASS(OdAbstractViewPE),
    OD_STANDARD_CLASS(OdDbAbstractViewportData),
    OD_STANDARD_CLASS(OdDbLayoutPaperPE),
    OD_STANDARD_CLASS(OdGsView),
    OD_STANDARD_CLASS(OdDb3dSolid),
    OD_STANDARD_CLASS(OdDbDatabaseReactor),
    OD_STANDARD_CLASS(OdDbObject),
    OD_STANDARD_CLASS(OdDbDictionary),
    OD_STANDARD_CLASS(OdDbDictionaryIterator),
    OD_STANDARD_CLASS(OdDbDictionaryVar),
    OD_STANDARD_CLASS(OdDbGroup),
    OD_STANDARD_CLASS(OdDbSelectionSet),
    OD_STANDARD_CLASS(OdDbObjectReactor),
    OD_STANDARD_CLASS(OdDbObjectIterator),
    OD_STANDARD_CLASS(OdDbSymbolTableIterator),
    OD_STANDARD_CLASS(OdDbSymbolTable),
    OD_STANDARD_CLASS(OdDbBlockTable),
    OD_STANDARD_CLASS(OdDbLayerTable),
    OD_STANDARD_CLASS(OdDbLinetypeTable),
    OD_STANDARD_CLASS(OdDbTextStyleTable),
    OD_STANDARD_CLASS(OdDbViewTable),
    OD_STANDARD_CLASS(OdDbViewportTable),
    OD_STANDARD_CLASS(OdDbUCSTable),
    OD_STANDARD_CLASS(OdDbRegAppTable),
    OD_STANDARD_CLASS(OdDbDimStyleTable),
    OD_STANDARD_CLASS(OdDbSymbolTableRecord),
    OD_STANDARD_CLASS(OdDbBlockTableRecord),
    OD_STANDARD_CLASS(OdDbLayerTableRecord),
    OD_STANDARD_CLASS(OdDbLinetypeTableRecord),
    OD_STANDARD_CLASS(OdDbTextStyleTableRecord),
    OD_STANDARD_CLASS(OdDbViewTableRecord),
    OD_STANDARD_CLASS(OdDbViewportTableRecord),
    OD_STANDARD_CLASS(OdDbUCSTableRecord),
    OD_STANDARD_CLASS(OdDbRegAppTableRecord),
    OD_STANDARD_CLASS(OdDbDimStyleTableRecord),
    OD_STANDARD_CLASS(OdDbLayout),
    OD_STANDARD_CLASS(OdDbRasterImageDef),
    OD_STANDARD_CLASS(OdDbUnderlayDefinition),
    OD_STANDARD_CLASS(OdDbPdfDefinition),
    OD_STANDARD_CLASS(OdDbDgnDefinition),
    OD_STANDARD_CLASS(OdDbTableStyle),
    OD_STANDARD_CLASS(OdDbEntity),
    OD_STANDARD_CLASS(OdDbViewport),
    OD_STANDARD_CLASS(OdDbCurve),
    OD_STANDARD_CLASS(OdDbLine),
    OD_STANDARD_CLASS(OdDbRasterImage),
    OD_STANDARD_CLASS(OdDbXline),
    OD_STANDARD_CLASS(OdDbRay),
    OD_STANDARD_CLASS(OdDbCircle),
    OD_STANDARD_CLASS(OdDbArc),
    OD_STANDARD_CLASS(OdDbEllipse),
    OD_STANDARD_CLASS(OdDbPolyline),
    OD_STANDARD_CLASS(OdDbSpline),
    OD_STANDARD_CLASS(OdDbPoint),
    OD_STANDARD_CLASS(OdDbText),
    OD_STANDARD_CLASS(OdDbAttribute),
    OD_STANDARD_CLASS(OdDbAttributeDefinition),
    OD_STANDARD_CLASS(OdDbMText),
    OD_STANDARD_CLASS(OdDbSequenceEnd),
    OD_STANDARD_CLASS(OdDbSolid),
    OD_STANDARD_CLASS(OdDbFace),
    OD_STANDARD_CLASS(OdDbVertex),
    OD_STANDARD_CLASS(OdDb2dVertex),
    OD_STANDARD_CLASS(OdDb3dPolylineVertex),
    OD_STANDARD_CLASS(OdDbPolyFaceMeshVertex),
    OD_STANDARD_CLASS(OdDbPolygonMeshVertex),
    OD_STANDARD_CLASS(OdDbFaceRecord),
    OD_STANDARD_CLASS(OdDb2dPolyline),
    OD_STANDARD_CLASS(OdDb3dPolyline),
    OD_STANDARD_CLASS(OdDbPolyFaceMesh),
    OD_STANDARD_CLASS(OdDbPolygonMesh),
    OD_STANDARD_CLASS(OdDbProxyEntity),
    OD_STANDARD_CLASS(OdDbProxyObject),
    OD_STANDARD_CLASS(OdDbBlockReference),
    OD_STANDARD_CLASS(OdDbHatch),
    OD_STANDARD_CLASS(OdDbDimension),
    OD_STANDARD_CLASS(OdDbLeader),
    OD_STANDARD_CLASS(OdDbDatabase),
    OD_STANDARD_CLASS(OdHatchPatternManager),
    OD_STANDARD_CLASS(OdDbBaseHostAppServices),
    OD_STANDARD_CLASS(OdDbHostAppServices),
    OD_STANDARD_CLASS(OdRxThreadPoolService),
    OD_STANDARD_CLASS(OdDgnUnderlayModule),
    OD_STANDARD_CLASS(CTqAecPropertiesModule),
    OD_STANDARD_CLASS(OdRxRasterServices),
    OD_STANDARD_CLASS(OdGiRasterImage),
    OD_STANDARD_CLASS(OdGiRasterImageDesc),
    OD_STANDARD_CLASS(OdGsDevice),
    OD_STANDARD_CLASS(OdGsModule),
};

#undef OD_STANDARD_CLASS

void attachDefaultExtensions()
{
    OdGsView::desc()->addX(OdAbstractViewPE::desc(),
                           OdRxObjectImpl<OdAbstractViewPE>::createObject());
    // One object serves both protocols of a viewport-like class, as a
    // viewport protocol is a view protocol too.
    for (OdRxClass* pClass : {OdDbViewport::desc(), OdDbViewportTableRecord::desc(),
                              OdDbViewTableRecord::desc()}) {
        const OdDbAbstractViewportDataPtr pDefault =
            OdRxObjectImpl<OdDbAbstractViewportData>::createObject();
        pClass->addX(OdAbstractViewPE::desc(), pDefault);
        pClass->addX(OdDbAbstractViewportData::desc(), pDefault);
    }
    OdDbLayout::desc()->addX(OdDbLayoutPaperPE::desc(),
                             OdRxObjectImpl<OdDbLayoutPaperPE>::createObject());
}

} // namespace

void odrxInitStandardClasses()
{
    for (const StandardClass& row : kStandardClasses)
        row.rxInit();
    attachDefaultExtensions();
    OdRxOverrule::setIsOverruling(false);

    OdRxDictionary* pRegistry = odrxSysRegistry();
    const OdEditorImplPtr pEditor = OdEditorImpl::createObject();
    pRegistry->putAt(OdEd::kEditorKey, pEditor);
    pRegistry->putAt(OdEd::kRxEventKey, pEditor);
    pRegistry->putAt(OdEd::kCommandStackKey, OdEdCommandStack::createObject());

    static std::once_flag s_modulesRegistered;
    std::call_once(s_modulesRegistered, odrxRegisterStandardModules);
}

void odrxUninitStandardClasses()
{
    OdRxOverrule::removeAll();
    for (auto it = std::rbegin(kStandardClasses); it != std::rend(kStandardClasses); ++it) {
        if (it->desc())
            it->rxUninit();
    }
}

bool odrxIsStandardClass(const OdRxClass* pClass)
{
    return std::any_of(std::begin(kStandardClasses), std::end(kStandardClasses),
                       [pClass](const StandardClass& row) { return row.desc() == pClass; });
}
