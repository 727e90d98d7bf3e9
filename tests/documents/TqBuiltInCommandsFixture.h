#pragma once

#include "TqDocumentManagerFixture.h"
#include "support/TestFolder.h"

#include <commands/TqExecutionContextImpl.h>

#include <memory>

// Documents with command input running through the program's execution
// context, the program's built-in commands registered, and a folder of the
// test's own. The documents are closed before the commands go.
class TqBuiltInCommandsFixture : public TqDocumentManagerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    TestFolder m_dir;
    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
};
