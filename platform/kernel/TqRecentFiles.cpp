#include "TqRecentFiles.h"

CTqRecentFiles::~CTqRecentFiles() = default;
