#pragma once

#include <kit/TqExport.h>

#include <cstdarg>
#include <cstdint>

class OdGePoint3d;

// The extension interface's result buffer, wide form: a singly linked list
// of typed nodes. Its layout is shared with the LISP engine and add-on
// libraries built apart from the program, so field order and widths are
// fixed (a node is 40 bytes).
union zpk_u_valW
{
    double real;              // 5001 real, 5004 angle
    double point[3];          // 5002, 5008, 5009
    std::int16_t shortInt;    // 5003
    std::int32_t longInt;     // 5010
    wchar_t* text;            // 5005, 5020, 5023 and text group codes; owned by the node
    std::int64_t name[2];     // 5006 entity name, 5007 selection-set name
    struct
    {
        std::int16_t length;
        char* data;           // owned by the node; one extra zero byte after length
    } binary;                 // 5022
};

struct zpk_resbufW
{
    zpk_resbufW* next;        // null ends the list
    std::int16_t type;        // a type code 5000-5023 or a DXF group code
    zpk_u_valW value;
};

static_assert(sizeof(zpk_resbufW) == 40, "the node layout is a binary interface");

// The extension programming interface as the LISP engine and add-on
// libraries see it: one object per document (and one for calls made
// without a document), implemented by the program. Results are the
// interface's codes: 5100 done, -5001 error, -5002 cancelled, 5019 refused.
class TQ_EXPORT CTqAPI
{
public:
    virtual ~CTqAPI();

    // Lists. A list handed to a caller is the caller's, released whole with
    // zpk_relrbW; nodes and texts come from the kit's allocator.
    // TODO(extension interface): the interface's own list headers and the
    // borrowed flag of cached lists.
    virtual zpk_resbufW* zpk_newrbW(int type);
    virtual int zpk_relrbW(zpk_resbufW* pList);
    // A buffer of n + 1 characters whose first is 0.
    virtual wchar_t* zpk_strmallocW(int n);

    // The list builder: a new list of (type, value) pairs ending with type 0.
    // Values by type: 5001 and 5004 a double; 5002, 5008 and 5009 a
    // const double* to three doubles (5002 takes two); 5003 an int (its low
    // 16 bits); 5010 an int; 5005 a const wchar_t* (copied); 5016, 5017,
    // 5018, 5019 and 5021 no value. Null, with nothing kept, for any other
    // type, a null text or point, or an empty list.
    // TODO(extension interface): entity and selection-set names and DXF group
    // codes in built lists.
    zpk_resbufW* zpk_buildlistW(int type, ...);
    virtual zpk_resbufW* zpk_buildlistV(int type, va_list rest);
    // A copy of text allocated as the interface frees texts (zpk_relrbW);
    // null for null text.
    virtual wchar_t* string_duplicateW(const wchar_t* text);
    // A point in the interface's form: three doubles.
    static void GetPointZPK(const OdGePoint3d& point, double* out);

    // Sends the list to the document as typed command input; the command
    // runs inside the call. 5100, -5002 or -5001.
    virtual int zpk_cmdW(zpk_resbufW* pList) = 0;
    // A system variable by name, into the caller's node (5100), or -5001.
    virtual int zpk_getvarW(const wchar_t* name, zpk_resbufW* pResult) = 0;
    // Sets a system variable by name from the list's first node: 5100 set or
    // unchanged, 5019 read-only, -5001 refused.
    virtual int zpk_setvarW(const wchar_t* name, const zpk_resbufW* pValue) = 0;
    // Writes text unchanged to the command line. 5100.
    virtual int zpk_promptW(const wchar_t* text) = 0;
    // Loads the LISP file into the document's LISP engine: 5100 when the
    // engine read it without error, -5001 otherwise (also where no engine
    // runs, as in this base).
    virtual int zpk_loadW(const wchar_t* fileName);
    // A distance or an angle as text through the drawing's units formatter,
    // into out (at most size characters with the terminating zero). 5100, or
    // -5001 without a drawing.
    virtual int zpk_rtosW(double value, int mode, int precision, wchar_t* out,
                          unsigned long size) = 0;
    virtual int zpk_angtosW(double angle, int mode, int precision, wchar_t* out,
                            unsigned long size) = 0;

    // Whether values of a type code or DXF group code are texts that a node
    // owns.
    static bool IsTextType(int type);
};
