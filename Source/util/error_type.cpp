// The error kinds are header constants; this unit only makes sure the header
// stands on its own.
#include "util/error_type.h"
