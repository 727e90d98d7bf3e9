#include "TqHelp.h"

#include "TqHelpMacNative.h"

namespace {

std::vector<CTqHelp::Request>& requests()
{
    static std::vector<CTqHelp::Request> s_requests;
    return s_requests;
}

} // namespace

bool CTqHelp::Help(const CTqString& file, int topic, QWidget* pParent, int flags)
{
    requests().push_back(Request{file, topic, pParent, flags});
    return NTqHelpMacNative::help_open_id(topic, false);
}

const std::vector<CTqHelp::Request>& CTqHelp::GetRequests()
{
    return requests();
}

void CTqHelp::ClearRequests()
{
    requests().clear();
}
