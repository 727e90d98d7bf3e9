#include "TqSystemFiles.h"

CTqSystemFiles::~CTqSystemFiles() = default;
