#include "TqFakeLispKernel.h"

#include <kernel/TqLISP.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(TqLispModuleTest, MakesAndDeletesAnEngineThroughItsExports)
{
    void* pModule = dlopen(TQ_LISP_MODULE_PATH, RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(pModule, nullptr) << dlerror();
    auto create = reinterpret_cast<TqCreateLISPFunction>(dlsym(pModule, "CreateTqLISP"));
    auto destroy = reinterpret_cast<TqDeleteLISPFunction>(dlsym(pModule, "DeleteTqLISP"));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(destroy, nullptr);

    CTqFakeLispKernel kernel;
    CTqLISP* pEngine = create();
    ASSERT_NE(pEngine, nullptr);
    pEngine->Initialize(&kernel);
    OdResBufPtr pResult;
    EXPECT_EQ(pEngine->Evaluate(CTqString(L"(defun c:fromModule () 1) (princ (* 6 7))"), pResult,
                                true),
              0);
    EXPECT_EQ(kernel.m_api.m_output, L"42");
    EXPECT_EQ(kernel.m_registered, std::vector<std::wstring>{L"FROMMODULE"});
    pEngine->Shutdown();
    destroy(pEngine);
    dlclose(pModule);
}

} // namespace
