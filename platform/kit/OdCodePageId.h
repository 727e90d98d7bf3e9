#pragma once

// Drawing code-page identifiers, the numbering drawings store in their header.
// The program hands its own 8-bit literals to the kit as CP_UTF_8: source
// texts are UTF-8 on this platform.
enum OdCodePageId
{
    CP_UNDEFINED = 0,
    CP_ASCII = 1,
    CP_ANSI_1250 = 28,
    CP_ANSI_1251 = 29,
    CP_ANSI_1252 = 30,
    CP_ANSI_1253 = 32,
    CP_ANSI_1254 = 33,
    CP_ANSI_1255 = 34,
    CP_ANSI_1256 = 35,
    CP_ANSI_1257 = 36,
    CP_ANSI_874 = 37,
    CP_ANSI_932 = 38,
    CP_ANSI_936 = 39,
    CP_ANSI_949 = 40,
    CP_ANSI_950 = 41,
    CP_ANSI_1361 = 42,
    CP_ANSI_1258 = 44,
    CP_UTF_8 = 46,
};
