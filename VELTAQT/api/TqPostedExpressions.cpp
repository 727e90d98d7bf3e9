#include "TqPostedExpressions.h"

OdResBufPtr TqTakePostedExpression()
{
    return OdResBufPtr();
}
