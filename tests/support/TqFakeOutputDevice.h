#pragma once

#include <kernel/TqOutputDevice.h>
#include <kernel/TqString.h>

#include <QStringList>

// Keeps what the hub writes to its output devices, one entry per call.
class CTqFakeOutputDevice : public CTqOutputDevice
{
public:
    void WriteLine(const CTqString& text, const CTqDocument*) override
    {
        m_lines << text.toQString();
    }
    void Write(const CTqString& text, const CTqDocument*) override
    {
        m_writes << text.toQString();
    }

    QStringList m_writes;
    QStringList m_lines;
};
