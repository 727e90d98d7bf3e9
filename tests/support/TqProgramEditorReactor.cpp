#include "support/TqProgramEditorReactor.h"

#include <app/TqEditorReactorImpl.h>
#include <input/TqGripUpdateReactorImpl.h>

#include <kit/OdStaticRxObject.h>

class TqProgramEditorReactor::Reactor : public OdStaticRxObject<CTqEditorReactorImpl>
{
};

TqProgramEditorReactor::TqProgramEditorReactor() : m_pReactor(std::make_unique<Reactor>()) {}

TqProgramEditorReactor::~TqProgramEditorReactor() = default;

OdEditorReactor* TqProgramEditorReactor::Get() const
{
    return m_pReactor.get();
}

bool TqIsGripUpdateReactor(const OdEditorReactor* pReactor)
{
    return dynamic_cast<const CTqGripUpdateReactorImpl*>(pReactor) != nullptr;
}
