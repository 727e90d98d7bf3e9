#pragma once

#include <kit/TqExport.h>

#include <memory>

class CTqDocument;
class CTqLISPKernel;
class CTqLISPKernelImpl;

// The LISP bridge of pDocument. The document owns it through the kernel's
// interface; the command side reads its own class back through the
// document (CTqCommandDocument::GetLISPProcessor), which answers with
// TqLISPKernelImplOf.
TQ_EXPORT std::unique_ptr<CTqLISPKernel> CreateTqLISPKernel(CTqDocument* pDocument);
// The command side's class of a bridge that CreateTqLISPKernel made; null
// for null.
TQ_EXPORT CTqLISPKernelImpl* TqLISPKernelImplOf(CTqLISPKernel* pKernel);
