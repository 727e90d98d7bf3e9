#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdResBuf.h>

class CTqLISPKernel;

// One LISP engine instance, made for one document by the LISP module
// ("CreateTqLISP") and given back to it ("DeleteTqLISP"). The program calls
// Initialize, RunStartup, Evaluate or EvaluatePrinted any number of times,
// then Shutdown.
class TQ_EXPORT CTqLISP
{
public:
    virtual ~CTqLISP();

    // Binds the engine to its document's bridge, through which it reaches
    // the program (its extension interface, command registration).
    virtual void Initialize(CTqLISPKernel* pKernel) = 0;
    // Runs the start-up work of a new drawing: S::STARTUP when the loaded
    // programs define it.
    virtual void RunStartup() = 0;
    // Evaluates every expression of text. pResult becomes the value of the
    // last one as a chain when bWanted, else it is left alone; an error
    // leaves a -5001 item and a cancel a -5002 item. Answers 0 done, -1
    // error, -20 cancelled, -5001 when the engine cannot evaluate (not
    // initialised).
    virtual int Evaluate(const CTqString& text, OdResBufPtr& pResult, bool bWanted) = 0;
    // Evaluates as Evaluate does without a wanted value, and gives the value
    // of the last expression as the dialect prints it with prin1: what the
    // command line shows for an expression typed there. printed is empty
    // for the quiet value of (princ) and when the evaluation failed or was
    // cancelled.
    virtual int EvaluatePrinted(const CTqString& text, OdResBufPtr& pResult,
                                CTqString& printed) = 0;
    virtual void Shutdown() = 0;
};

// The module's exported functions, with C linkage.
extern "C" {
using TqCreateLISPFunction = CTqLISP* (*)();
using TqDeleteLISPFunction = void (*)(CTqLISP*);
}
