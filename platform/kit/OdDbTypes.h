#pragma once

// Small enumerations of drawing data: value types that settings and
// variables carry as 32-bit integers, and how an object is opened.
namespace OdDb {

// What a caller means to do with an object it opens. The kit hands out the
// same object for every mode: a change is recorded by the object's own
// setters (OdDbObject::assertWriteEnabled), not by the opening.
enum OpenMode : int
{
    kForRead = 0,
    kForWrite = 1,
    kForNotify = 2,
};

// Line weights in hundredths of a millimetre, and the three special values.
enum LineWeight : int
{
    kLnWtByLwDefault = -3,
    kLnWtByBlock = -2,
    kLnWtByLayer = -1,
    kLnWt000 = 0,
    kLnWt005 = 5,
    kLnWt009 = 9,
    kLnWt013 = 13,
    kLnWt015 = 15,
    kLnWt018 = 18,
    kLnWt020 = 20,
    kLnWt025 = 25,
    kLnWt030 = 30,
    kLnWt035 = 35,
    kLnWt040 = 40,
    kLnWt050 = 50,
    kLnWt053 = 53,
    kLnWt060 = 60,
    kLnWt070 = 70,
    kLnWt080 = 80,
    kLnWt090 = 90,
    kLnWt100 = 100,
    kLnWt106 = 106,
    kLnWt120 = 120,
    kLnWt140 = 140,
    kLnWt158 = 158,
    kLnWt200 = 200,
    kLnWt211 = 211,
};

// How objects of classes the program does not know are shown.
enum ProxyImage : int
{
    kProxyNotShow = 0,
    kProxyShow = 1,
    kProxyBoundingBox = 2,
};

} // namespace OdDb
