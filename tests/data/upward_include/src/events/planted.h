#pragma once

// An events header that reaches up into the site writer, for the include-order check's own
// test: the check must reject the second include and accept the first.
#include "settings/export_options.h"
#include "html/export_context.h"
