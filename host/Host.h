#pragma once

// The dravo program: plays the phone. Sets up the event log, the deployment settings (from the
// file or the local test peer), the writable folder and the stage, launches the application and
// drives the main loop until the session ends.

#include "HostOptions.h"

class Host {
public:
    // Exit codes: 0 the session ran, 1 the host could not start, 2 a bad deployment file.
    static int run(const HostOptions& options);
};
