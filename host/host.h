// The host system the program runs on: graphics, windows, dialogs,
// resources. Code above the host includes this header and nothing below it.
#pragma once

#include "host/gdi.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/resources.h"
#include "host/types.h"
#include "host/user.h"
