#pragma once

#include "support/TqFakeSystemServices.h"
#include "support/TqTestKitSession.h"

#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <settings/TqFileLocationVariables.h>

#include <kernel/TqSystemServices.h>

#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <QString>

#include <vector>

using HostAppServicesPtr = OdSmartPtr<CTqHostAppServicesImpl>;

// The kit started with the program's kit system services and a recording
// hub, as during a run; the host services as the hub makes them.
class HostAppServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_kitServices);
        SetTqSystemServices(&m_hub);
        m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
    }

    void TearDown() override
    {
        m_pHost.release();
        SetTqSystemServices(nullptr);
        m_kit.Stop();
        CTqFileLocationVariables::Reset();
    }

    // The command-line lines written so far; each must be a line of no
    // document.
    std::vector<QString> Lines() const
    {
        std::vector<QString> lines;
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output) {
            EXPECT_TRUE(output.bLine);
            EXPECT_EQ(output.pDocument, nullptr);
            lines.push_back(output.text);
        }
        return lines;
    }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqFakeSystemServices m_hub;
    HostAppServicesPtr m_pHost;
};
