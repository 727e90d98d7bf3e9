#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

// The whole run of the program, from the first start-up step to the last
// shut-down step; main() only calls it. Returns the process's exit code.
int TqRunApplication(int argc, char** argv);

// Qt message handler of the program: a fatal message becomes an exception
// (delivery of the current event fails, the session survives), every other
// message is dropped.
void tqQtMesssageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

// The three version lines of this build on standard output.
void printfVersionInformation();

// Settings of an outside heap allocator used on another platform; nothing to
// do on Linux.
void doSmartHeapFix();
