#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QByteArray>

#include <memory>

// What the variable alias dictionary file needs besides its reader: the
// certificate whose public key checks the file's signature, the password
// that deciphers its payload, and the file's raw bytes.
namespace TqSysVarSignedXML {

// The DER certificate of the key the dictionary file is signed with. A
// public key is no secret, so it is built in; this build ships no signed
// dictionary, so it holds no certificate yet and every signature check of
// the dictionary fails.
extern const QByteArray pubKey;

// The password that deciphers the dictionary's payload, as the 8-bit text
// handed to the crypto service (no terminating zero). It is a setting of the
// product's resources, not a value fixed in the code, so that a dictionary
// enciphered with another password can be read; empty when none is set.
TQ_EXPORT QByteArray password();
// Replaces the setting for the rest of the session; an empty text goes back
// to the resources' value.
TQ_EXPORT void setPassword(const QByteArray& value);

// The whole content of the file at path, or null when the file does not
// exist, cannot be opened for reading or fails in the middle of reading (a
// half-read file is never worth checking).
TQ_EXPORT std::unique_ptr<QByteArray> tqLoadFile(const CTqString& path);

} // namespace TqSysVarSignedXML
