#include "TqGsDataSerializer.h"

namespace {

CTqGsDataSerializer* s_pSerializer = nullptr;   // GUI thread only

} // namespace

CTqGsDataSerializer::~CTqGsDataSerializer() = default;

void SetGsDataSerializer(CTqGsDataSerializer* pSerializer)
{
    s_pSerializer = pSerializer;
}

CTqGsDataSerializer* GetGsDataSerializer()
{
    return s_pSerializer;
}
