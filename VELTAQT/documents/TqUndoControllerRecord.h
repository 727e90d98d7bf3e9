#pragma once

#include <kit/OdDbUndoControllerRecord.h>

// One entry of an undo controller's record stack: the step's options.
class CTqUndoControllerRecord : public OdDbUndoControllerRecord
{
public:
    explicit CTqUndoControllerRecord(OdUInt32 options) : m_nOptions(options) {}

    OdUInt32 options() const override { return m_nOptions; }

private:
    OdUInt32 m_nOptions;
};
