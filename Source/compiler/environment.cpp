// The evaluation context's one operation.
#include "compiler/environment.h"

void Environment::Reset() {}
