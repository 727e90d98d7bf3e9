#pragma once

#include "support/TqDocumentManagerFixture.h"

#include <app/TqEditorReactorImpl.h>
#include <commands/TqExecutionContextImpl.h>

#include <kit/OdStaticRxObject.h>

#include <QStringList>

#include <memory>

class OdDbDatabase;

// One drawing open in a running document, as undo meets it in the program:
// the program's undo controllers registered, the editor reactor opening an
// undo step at each command's start, the built-in commands, and the kit's
// clock frozen. Typed text runs as the user's.
class TqUndoTestDrawing : public TqDocumentManagerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Type(const wchar_t* text);
    OdDbDatabase* Db() const;
    // The command-line texts written since the last call.
    QStringList TakeOutput();

    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    OdStaticRxObject<CTqEditorReactorImpl> m_reactor;
    CTqDocumentImpl* m_pDocument = nullptr;
};
