#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <kernel/TqAbstractViewPE.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqDocument.h>
#include <kernel/TqEditor.h>
#include <kernel/TqModule.h>
#include <kernel/TqView.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class WarningsKept : public OdRxSystemServices
{
public:
    using OdRxSystemServices::warning;
    void warning(const OdString& message) override { m_warnings.push_back(message); }
    std::vector<OdString> m_warnings;
};

struct KernelClass
{
    const OdChar* name;
    void (*rxInit)();
    void (*rxUninit)();
    OdRxClass* (*desc)();
    OdRxClass* (*parent)();
};

#define TQ_KERNEL_CLASS(ClassName, ParentName)                                      \
    {                                                                               \
        OD_T(#ClassName), &ClassName::rxInit, &ClassName::rxUninit, &ClassName::desc, \
            &ParentName::desc                                                       \
    }

// Every class the host registers at kit start from the kernel, parents
// before children, as its start registers them.
const KernelClass kKernelClasses[] = {
    TQ_KERNEL_CLASS(CTqModule, OdRxModule),
    TQ_KERNEL_CLASS(CTqHairlineModule, CTqModule),
    TQ_KERNEL_CLASS(CTqView, OdRxObject),
    TQ_KERNEL_CLASS(CTqViewImpl, CTqView),
    TQ_KERNEL_CLASS(CTqVectorizeDevice, OdGsDevice),
    TQ_KERNEL_CLASS(CTqDatabase, OdDbDatabase),
    TQ_KERNEL_CLASS(CTqDatabaseReactor, OdDbDatabaseReactor),
    TQ_KERNEL_CLASS(CTqDocument, OdRxObject),
    TQ_KERNEL_CLASS(CTqDocumentIterator, OdRxObject),
    TQ_KERNEL_CLASS(CTqCommandContext, OdEdCommandContext),
    TQ_KERNEL_CLASS(CTqInputPointManager, OdRxObject),
    TQ_KERNEL_CLASS(CTqBitmapDevice, CTqVectorizeDevice),
    TQ_KERNEL_CLASS(CTqInputContextReactor, OdRxObject),
    TQ_KERNEL_CLASS(CTqDocumentManagerReactor, OdRxObject),
    TQ_KERNEL_CLASS(CTqLayoutManagerReactor, OdRxObject),
    TQ_KERNEL_CLASS(CTqEditorReactor, OdEditorReactor),
    TQ_KERNEL_CLASS(CTqEditor, OdEditorImpl),
    TQ_KERNEL_CLASS(CTqSelectionSetReactor, OdRxObject),
    TQ_KERNEL_CLASS(CTqSelectionSetReactor2, CTqSelectionSetReactor),
    TQ_KERNEL_CLASS(CTqUndoController, OdDbUndoController),
    TQ_KERNEL_CLASS(CTqGeometryClipper, OdRxObject),
    TQ_KERNEL_CLASS(CTqGeometryClipperImpl, CTqGeometryClipper),
    TQ_KERNEL_CLASS(CTqAppInfo, OdRxObject),
    TQ_KERNEL_CLASS(CTqGripMenu, OdRxObject),
    TQ_KERNEL_CLASS(CTqGripMenuEx, CTqGripMenu),
    TQ_KERNEL_CLASS(CTqGsViewGate, OdRxObject),
    TQ_KERNEL_CLASS(CTqGiLayerTraits, OdRxObject),
    TQ_KERNEL_CLASS(CTqGiContextForDbDatabase, OdRxObject),
    TQ_KERNEL_CLASS(CTqAbstractViewPE, OdAbstractViewPE),
    TQ_KERNEL_CLASS(CTqAbstractViewportPE, OdDbAbstractViewportData),
    TQ_KERNEL_CLASS(CTqAbstractViewportTableRecordPE, OdDbAbstractViewportData),
    TQ_KERNEL_CLASS(CTqAbstractViewTableRecordPE, OdDbAbstractViewportData),
    TQ_KERNEL_CLASS(CTqBagFiler, OdRxObject),
    TQ_KERNEL_CLASS(CTqBagFilerImpl, CTqBagFiler),
    TQ_KERNEL_CLASS(CTqSubentPath, OdRxObject),
    TQ_KERNEL_CLASS(CTqSubentRxPath, CTqSubentPath),
    TQ_KERNEL_CLASS(CTqDraggingPreview, OdRxObject),
    TQ_KERNEL_CLASS(CTqDraggingPreviewOverride, CTqDraggingPreview),
    TQ_KERNEL_CLASS(CTqEntityDraggingPreview, CTqDraggingPreview),
    TQ_KERNEL_CLASS(CTqMultiModesGripPE, OdRxObject),
    TQ_KERNEL_CLASS(CTqEntityDimensionInfoPE, OdRxObject),
    TQ_KERNEL_CLASS(CTqCommandDimExt, OdRxObject),
    TQ_KERNEL_CLASS(CTqGiXForm, OdRxObject),
    TQ_KERNEL_CLASS(CTqTableSelectionOverrule, OdGiDrawableOverrule),
    TQ_KERNEL_CLASS(CTq3dSolidSelectionOverrule, OdGiDrawableOverrule),
};

#undef TQ_KERNEL_CLASS

} // namespace

TEST(TqRegistrationClasses, EveryClassRegistersUnderItsNameAndUnregistersCleanly)
{
    OdStaticRxObject<WarningsKept> services;
    TqTestKitSession kit;
    kit.Start(&services);
    for (const KernelClass& row : kKernelClasses) {
        SCOPED_TRACE(OdString(row.name).toUtf8());
        ASSERT_NO_THROW(row.rxInit());
        ASSERT_NE(row.desc(), nullptr);
        EXPECT_EQ(row.desc()->name(), OdString(row.name));
        EXPECT_EQ(row.desc()->myParent(), row.parent());
        EXPECT_EQ(odrxClassDictionary()->getAt(row.name).get(), row.desc());
    }
    for (auto it = std::rbegin(kKernelClasses); it != std::rend(kKernelClasses); ++it) {
        SCOPED_TRACE(OdString(it->name).toUtf8());
        ASSERT_NO_THROW(it->rxUninit());
        EXPECT_EQ(it->desc(), nullptr);
        EXPECT_FALSE(odrxClassDictionary()->has(it->name));
    }
    kit.Stop();
    EXPECT_TRUE(services.m_warnings.empty()) << "nothing was left registered";
}
