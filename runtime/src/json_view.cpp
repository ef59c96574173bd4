#include "runtime/json_view.h"
