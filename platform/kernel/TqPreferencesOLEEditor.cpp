#include "TqPreferencesOLEEditor.h"

CTqPreferencesOLEEditor::~CTqPreferencesOLEEditor() = default;
