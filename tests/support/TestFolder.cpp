#include "TestFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <iostream>

TestFolder::TestFolder()
    : m_dir(QDir::tempPath() + QStringLiteral("/tqtest-XXXXXX"))
{
}

TestFolder::~TestFolder()
{
    if (!::testing::Test::HasFailure())
        return;
    m_dir.setAutoRemove(false);
    std::cerr << "Kept the failed test's folder: " << m_dir.path().toStdString() << '\n';
}
