#pragma once

#include "support/TqDocumentManagerFixture.h"
#include "support/TestFolder.h"

#include <commands/TqExecutionContextImpl.h>

#include <kit/OdDbEntity.h>

class CTqDocument;
class CTqDocumentImpl;
class OdDbDatabase;

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Documents with command input running through the program's execution
// context, the program's built-in commands registered, and a folder of the
// test's own. The documents are closed before the commands go.
class TqBuiltInCommandsFixture : public TqDocumentManagerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a command line as typed in the document (null: none open), then
    // lets the program reach its idle time.
    void Run(CTqDocument* pDocument, const wchar_t* text);
    // Sends the words to the document as the program's windows send them:
    // each one string of a raw chain. Then lets it reach its idle time.
    void SendWords(CTqDocument* pDocument, const QStringList& words);
    // A new drawing from the default template, made the active one.
    CTqDocumentImpl* NewDrawing();
    static OdDbDatabase* DatabaseOf(CTqDocument* pDocument);
    // The live entities of the drawing's model space, in order.
    static std::vector<OdDbEntityPtr> ModelEntities(OdDbDatabase* pDb);
    // The next file dialog answers with the path.
    void AnswerFile(const QString& path);
    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    // The command-line lines written since the last call.
    QStringList TakeLines()
    {
        QStringList lines;
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output)
            if (output.bLine)
                lines << output.text;
        m_hub.m_output.clear();
        return lines;
    }

    TestFolder m_dir;
    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
};
