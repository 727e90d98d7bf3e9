#include "support/TqCustomizationWarning.h"

#include <customization/TqUIImpl.h>

QStringList TqCustomizationWarning()
{
    return CTqUIImpl::GetXMLWarning();
}
