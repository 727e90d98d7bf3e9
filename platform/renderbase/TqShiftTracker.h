#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

// Follows the Shift key through the events it is handed: presses and
// releases of Shift, and the modifiers every pointer and key event carries
// (so a release missed while another window had the keyboard is put right
// by the next mouse move). It only watches: it never takes an event.
class TQ_EXPORT CTqShiftTracker : public CTqTracker
{
public:
    CTqShiftTracker();

    bool IsShiftPressed() const { return m_bShift; }

    bool TrackEvent(QEvent* pEvent) override;

private:
    bool m_bShift = false;
};
