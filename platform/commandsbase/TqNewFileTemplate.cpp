#include "TqNewFileTemplate.h"

bool GetLastNewFileTemplatePath(CTqProfile* /*pProfile*/, QString* /*pFolder*/, QString* /*pFile*/)
{
    return false;
}
