/*
 * Hands the host a new AppDelegate, which the caller then owns.
 */
#include "CreateApplication.h"

#include "app/AppDelegate.h"

std::unique_ptr<lm::Application> createApplication() { return std::make_unique<AppDelegate>(); }
