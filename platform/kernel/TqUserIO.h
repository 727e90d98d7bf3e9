#pragma once

// The user-input interface of a document (prompts for points, values, names
// and selections): the types its requests take.
class CTqUserIO
{
public:
    // The inclusive range a number request accepts.
    template <typename T>
    struct CTqRange
    {
        T minimum;
        T maximum;

        bool Contains(T value) const { return value >= minimum && value <= maximum; }
    };

    // How a file-name request ended.
    enum _FileNameRetVal
    {
        kFileNameNone = 0,        // nothing happened (error before asking)
        kFileNameChosen = 1,      // one or more names were chosen
        kFileNameCancelled = 2,   // the user cancelled
    };

    // What kind of name is asked for.
    enum _FileNameType
    {
        kFileNameOpen = 0,        // an existing file to read
        kFileNameSave = 1,        // a file to write, which may exist
        kFileNameFolder = 2,      // an existing folder
    };

    // Options of a file-name request; bits, combined with |.
    enum _FileNameFlags
    {
        kFileNameNoFlags = 0,
        kFileNameNoOverwritePrompt = 0x1,   // saving over a file asks nothing
        kFileNameAnyExtension = 0x2,        // the default extension is not forced
        kFileNameShowCodePage = 0x4,        // the request offers a code-page choice
    };
};
