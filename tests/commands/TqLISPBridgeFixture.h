#pragma once

#include "support/TqCommandsFixture.h"

#include <commands/TqExecutionContextImpl.h>
#include <commands/TqLISPModule.h>

#include <kernel/TqLISP.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// An engine that writes down what the program asks of it; what an
// evaluation does is the test's (by default it succeeds and leaves the
// result alone).
class CTqRecordingLISP : public CTqLISP
{
public:
    using Evaluation = std::function<int(const CTqString& text, OdResBufPtr& pResult, bool bWanted)>;

    void Initialize(CTqLISPKernel* pKernel) override;
    void RunStartup() override { m_calls << QStringLiteral("startup"); }
    int Evaluate(const CTqString& text, OdResBufPtr& pResult, bool bWanted) override;
    // Written down as "evaluate:<text>(printed)"; prints m_printed when the
    // evaluation succeeds.
    int EvaluatePrinted(const CTqString& text, OdResBufPtr& pResult,
                        CTqString& printed) override;
    void Shutdown() override { m_calls << QStringLiteral("shutdown"); }

    CTqLISPKernel* m_pKernel = nullptr;
    QStringList m_calls;            // "evaluate:<text>" with "(wanted)" when a value is wanted
    Evaluation m_evaluation;
    CTqString m_printed;
};

// A module handing out recording engines, opening no library: the paths it
// was asked to open are written down instead.
class CTqRecordingLISPModule : public CTqLISPModule
{
public:
    using CTqLISPModule::CTqLISPModule;

    bool Load() override { return true; }
    CTqLISP* CreateTqLISP() override;
    void ReleaseTqLISP(CTqLISP* pEngine) override { m_released.push_back(pEngine); }

    std::vector<std::unique_ptr<CTqRecordingLISP>> m_engines;
    std::vector<CTqLISP*> m_released;
    QStringList m_opened;

protected:
    void* OpenLibrary(const QString& path) override;

private:
    int m_handle = 0;     // whose address stands for an opened library
};

// The commands fixture whose documents get recording engines, with an
// execution context as in the program.
class TqLISPBridgeFixture : public TqCommandsFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    OdResBufPtr Type(const wchar_t* text, CTqDocument* pDocument = nullptr);
    CTqRecordingLISP* EngineOf(CTqDocumentImpl* pDocument) const;
    QStringList Lines() const;

    CTqRecordingLISPModule m_module;
    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
};
