#pragma once

#include <QString>

#include <memory>

class CTqTypedSettings;

// Settings of the program's kind kept in the file at path, without a backup
// copy, with the typed access of the settings folder. Nothing is read until they are reloaded.
std::unique_ptr<CTqTypedSettings> TqNewSettingsFile(const QString& path);

// The file replaces the settings' values, or the values replace the file;
// false when the file could not be read or written.
bool TqReadSettings(CTqTypedSettings& settings);
bool TqWriteSettings(CTqTypedSettings& settings);

// Writes the settings to their file, then reads that file into new
// settings, as the next start of the program does; a failed write or read
// fails the test with the reason.
std::unique_ptr<CTqTypedSettings> TqReloadedSettings(CTqTypedSettings& settings);

// The settings the program reads as the current profile's (null: none),
// and making settings of TqNewSettingsFile's (or none) the current ones.
CTqTypedSettings* TqCurrentSettings();
void TqSetCurrentSettings(CTqTypedSettings* pSettings);

// The table of path tokens (the folders a stored text may name by a token)
// rebuilt from the current folders, as loading a profile does; Clear
// empties it, so that texts pass both ways unchanged whatever the machine.
void TqUpdatePathTokens();
void TqClearPathTokens();
