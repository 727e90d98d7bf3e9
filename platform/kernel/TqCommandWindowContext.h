#pragma once

// The command window's state of one document's current line, kept per
// document so each drawing has its own. So far the postponed switch: while
// it is on, finished lines are gathered and written to the history in one
// batch instead of one at a time.
class CTqCommandWindowContext
{
public:
    bool IsPostponed() const { return m_bPostponed; }
    bool& IsPostponed() { return m_bPostponed; }

private:
    bool m_bPostponed = false;
};
