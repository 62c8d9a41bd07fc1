#include "CreateApplication.h"

#include "HostApplication.h"

std::unique_ptr<lm::Application> createApplication() { return std::make_unique<HostApplication>(); }
