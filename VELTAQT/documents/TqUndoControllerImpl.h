#pragma once

#include <kit/TqExport.h>

#include "TqUndoDiskDumper.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDbUndoReactor.h>

#include <deque>

// The undo controller a database gets in normal operation: the kit's steps
// as records held last in, first out under a record limit and a memory
// limit. A step that does not fit drops the oldest ones ("Undo truncated")
// or, with spilling on, moves every record in memory to a spill file that
// is read back when undo reaches it. The options list covers every step
// held, in memory or spilled.
class TQ_EXPORT CTqUndoControllerImpl : public CTqUndoController, public CTqDbUndoReactor
{
    ODRX_DECLARE_MEMBERS(CTqUndoControllerImpl);

public:
    CTqUndoControllerImpl();

    void pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options) override;
    bool hasData() const override;
    OdUInt32 popData(OdStreamBuf* pStream) override;
    OdRxIteratorPtr newRecordStackIterator() const override;
    void clearData() override;
    // This controller keeps nothing on disk beyond its spill file.
    void StoreData(const CTqString& folder, CTqDatabase* pDatabase) override;
    void LoadData(const CTqString& folder, CTqDatabase* pDatabase) override;
    const OdBinaryData& GetRecordData(OdUInt32 index) const override;
    OdUInt32 GetRecordCount() const override;

    // Makes room and appends an empty record of length bytes; false when
    // the record cannot be kept.
    bool pushRecord(OdUInt32 length);
    // Stores the limits and drops the oldest records until both hold.
    void setLimits(OdUInt32 recordLimit, OdUInt32 memoryLimit);
    void freeExtra();
    void freeFrontRecord();
    void freeBackRecord();
    static OdUInt32 recordMemory(OdUInt32 length) { return length + 40; }
    OdUInt32 frontRecordMemory() const;
    OdUInt32 backRecordMemory() const;

    // Nothing in the program switches spilling on; tests do.
    void setSpillEnabled(bool bEnable) { m_bSpill = bEnable; }
    bool isSpillEnabled() const { return m_bSpill; }
    OdUInt32 memoryUsed() const { return m_nMemoryUsed; }
    OdUInt32 recordLimit() const { return m_nRecordLimit; }
    OdUInt32 memoryLimit() const { return m_nMemoryLimit; }
    const std::deque<OdUInt32>& optionsList() const { return m_options; }
    CTqUndoDiskDumper& spillFile() { return m_spillFile; }

private:
    bool spillRecords();
    // Drops the oldest record in memory and its options entry, reporting
    // it with "Undo truncated".
    void dropFrontRecord();
    // The options entry of the oldest record in memory: the spilled steps
    // come before it.
    void dropFrontOptions();
    void writeLine(const char* text) const;

    std::deque<OdBinaryData> m_records;
    OdUInt32 m_nMemoryUsed = 160;
    OdUInt32 m_nRecordLimit = 0xFFFFFFFF;
    OdUInt32 m_nMemoryLimit = 0x05FFFFFF;
    CTqUndoDiskDumper m_spillFile;
    bool m_bSpill = false;
    std::deque<OdUInt32> m_options;
};
