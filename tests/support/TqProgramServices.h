#pragma once

#include <memory>

class CTqSystemServices;
class CTqSystemServicesImpl;

// The program's system-services hub, made as start-up makes it, as the
// kernel sees it. Making it registers nothing: the test's own hub stays the
// one the kernel hands out.
class TqProgramServices
{
public:
    TqProgramServices();
    ~TqProgramServices();
    TqProgramServices(const TqProgramServices&) = delete;
    TqProgramServices& operator=(const TqProgramServices&) = delete;

    CTqSystemServices* Get() const;
    // How many disables of the user interface wait for their enable,
    // program-wide.
    static unsigned DisableUICount();

private:
    std::unique_ptr<CTqSystemServicesImpl> m_pHub;
};
