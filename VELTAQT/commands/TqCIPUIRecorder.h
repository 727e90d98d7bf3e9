#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCIPRecorder.h>
#include <kernel/TqDatabase.h>

#include <kit/OdStaticRxObject.h>

class CTqDocument;

// Records the state of the user interface for the usage-data collector
// when the first drawing is created while it records: the current
// workspace's name, its toolbars and its shown dockable windows, each entry
// submitted on its own. It follows the document manager while it records.
class TQ_EXPORT CTqCIPUIRecorder : public CTqCIPRecorder,
                                   public OdStaticRxObject<CTqDocumentManagerReactor>
{
public:
    CTqCIPUIRecorder() = default;
    // Leaves the document manager when it still records: a reactor left
    // behind would be called for the next drawing.
    ~CTqCIPUIRecorder() override;
    CTqCIPUIRecorder(const CTqCIPUIRecorder&) = delete;
    CTqCIPUIRecorder& operator=(const CTqCIPUIRecorder&) = delete;

    // Joins and leaves the document manager of the services hub.
    void StartRecording() override;
    void StopRecording() override;
    bool IsRecording() const { return m_bRecording; }
    // Whether a drawing was described; later ones are not.
    bool IsDone() const { return m_bDone; }

    // Nothing for null, while not recording, once done, or when there is no
    // collector or it gives no current record. Without a current workspace
    // nothing is written, yet the recorder counts as done.
    void DocumentCreated(CTqDocument* pDocument) override;

private:
    bool m_bRecording = false;
    bool m_bDone = false;
};
