#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCIPRecorder.h>
#include <kernel/TqDatabase.h>

#include <kit/OdStaticRxObject.h>

// What the drawing tabs tell the usage-data collector: the most drawings
// open when "Open..." of the tab menu was chosen, and the most layouts of a
// drawing whose thumbnails were fetched. The maxima only grow.
class TQ_EXPORT CTqCIPDrawingTabsRecorder : public CTqCIPRecorder,
                                            public OdStaticRxObject<CTqDocumentManagerReactor>
{
public:
    ~CTqCIPDrawingTabsRecorder() override;

    void StartRecording() override;
    void StopRecording() override;

    int m_nMaxDocuments = 0;
    int m_nMaxLayouts = 0;
};

// The one recorder, added to the collector on the first call; null without
// a collector.
TQ_EXPORT CTqCIPDrawingTabsRecorder* GetDrawingTabsRecorder();
// Tests only: the next GetDrawingTabsRecorder with a collector adds the
// recorder to it again, as the first call of a run does.
TQ_EXPORT void TqForgetDrawingTabsRecorderAddedForTest();
