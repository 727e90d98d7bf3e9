#pragma once

#include "TqStartupSwitches.h"

#include <QApplication>

// The program's one Qt application object: it carries the start-up switches
// parsed from the argument vector it was built with.
class CTqApplication : public QApplication
{
    Q_OBJECT
public:
    CTqApplication(int& argc, char** argv);
    ~CTqApplication() override;

    const CTqStartupSwitches& GetStartupSwitches() const { return m_switches; }
    bool IsActiveX() const { return false; }   // never runs as an embedded control
    bool IsAutomation() const { return m_switches.IsAutomation(); }

private:
    CTqStartupSwitches m_switches;
};
