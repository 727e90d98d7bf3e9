#include "TqCIPRecorder.h"
#include "TqCIPRecord.h"

CTqCIPRecorder::~CTqCIPRecorder() = default;

CTqCIPRecord::~CTqCIPRecord() = default;
