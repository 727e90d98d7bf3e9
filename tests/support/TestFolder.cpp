#include "TestFolder.h"

#include <QDir>
#include <QFile>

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

QString TestFolder::WriteFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}
