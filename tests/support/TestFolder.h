#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A test's own temporary folder. It is removed with the object unless the
// test running at that moment has failed: then it is kept and its path is
// printed, so what the test left behind can be looked at. Declare it as a
// member of the fixture (destroyed while the test is still the current one)
// or as a local of the test body.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes bytes to the file name in the folder; its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};
