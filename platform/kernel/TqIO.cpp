#include "TqIO.h"

CTqIO::~CTqIO() = default;
