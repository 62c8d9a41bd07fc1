#pragma once

// The application the host runs. Switching to another one is a change to CreateApplication.cpp.

#include <memory>

#include "lm/Application.h"

std::unique_ptr<lm::Application> createApplication();
