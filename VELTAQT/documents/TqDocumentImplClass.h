#pragma once

#include <kit/OdRxClass.h>

// The run-time class object of CTqDocumentImpl, written by hand because the
// document is an OdRxObject through several bases and is made only by the
// document manager: create() gives nothing, and the object lives from the
// document's rxInit to its rxUninit, so references to it count nothing.
class CTqDocumentImplClass : public OdRxClass
{
public:
    CTqDocumentImplClass();

    OdRxObjectPtr create() const override;              // null
    int getClassVersion(int* pMaintVersion = nullptr) const override;
    int proxyFlags() const override { return 0; }
    int customFlags() const override { return 0; }
    void setConstructor(OdPseudoConstructorType) override {}

    void addRef() override {}
    void release() override {}
    OdUInt32 numRefs() const override { return 1; }

    // The drawing version that documents report as their class version.
    static constexpr int kClassVersion = 33;
};
