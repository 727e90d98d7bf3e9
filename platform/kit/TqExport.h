#pragma once

// Every library of the program is compiled with hidden visibility, so a
// symbol the dynamic linker sees is one another library, the program, a test
// or a benchmark calls. TQ_EXPORT marks those: on a class it exports the
// members defined out of line, its vtable and its typeinfo (so dynamic_cast
// and exceptions work across libraries) and the static data of a class
// template's instances, which must stay one per process.
#define TQ_EXPORT __attribute__((visibility("default")))
