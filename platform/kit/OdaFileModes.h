#pragma once

#include "OdTypes.h"

// How OdRxSystemServices::createFile opens a file. The numbers are the kit's
// contract with its host and with code that stores or combines them.
namespace Oda
{
enum FileAccessMode : OdUInt32
{
    kFileRead = 0x80000000,
    kFileWrite = 0x40000000,
};

// Share modes are accepted and passed on; files here are opened without
// locks, so they do not keep other openers out.
enum FileShareMode
{
    kShareDenyReadWrite = 0x10,
    kShareDenyWrite = 0x20,
    kShareDenyRead = 0x30,
    kShareDenyNo = 0x40,
};

enum FileCreationDisposition
{
    kCreateNew = 1,          // fails when the file exists
    kCreateAlways = 2,       // creates or empties
    kOpenExisting = 3,       // fails when the file is missing
    kOpenAlways = 4,         // opens, creating when missing
    kTruncateExisting = 5,   // empties; fails when the file is missing
};
} // namespace Oda
