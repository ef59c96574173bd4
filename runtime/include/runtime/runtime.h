// The whole runtime stand-in.
#pragma once

#include "runtime/classes.h"
#include "runtime/commands.h"
#include "runtime/json_view.h"
#include "runtime/method_context.h"
#include "runtime/model.h"
#include "runtime/session.h"
#include "runtime/structure.h"
#include "runtime/trace.h"
#include "runtime/variables.h"
