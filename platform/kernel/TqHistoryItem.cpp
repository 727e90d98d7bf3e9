#include "TqHistoryItem.h"

CTqHistoryItem::~CTqHistoryItem() = default;
