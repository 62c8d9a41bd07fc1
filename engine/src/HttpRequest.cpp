/*
 * Builds HttpRequest objects through the make template, with no arguments.
 */
#include "lm/HttpRequest.h"

namespace lm {

HttpRequest* HttpRequest::create() { return make<HttpRequest>(); }

}  // namespace lm
