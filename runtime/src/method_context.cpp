#include "runtime/method_context.h"
