#pragma once

#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbHostAppServices.h>
#include <kit/OdStaticRxObject.h>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The kit started, with host services to read and write drawings and a
// folder of the test's own for its DXF files, kept when the test fails.
template <class Host = OdDbHostAppServices>
class KitWithDxfFolder : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    // Runs a fixture script of tests/kit with the arguments and this
    // folder, where it writes its files.
    void makeFixtures(const char* script, const QStringList& arguments = {})
    {
        QString output;
        ASSERT_EQ(TqRunDxfScript(script, arguments + QStringList{m_dir.path()}, &output), 0)
            << "python3-ezdxf makes the fixtures: " << output.toStdString();
    }

    OdStaticRxObject<Host> m_host;
    TestFolder m_dir;
};
