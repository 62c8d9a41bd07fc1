/*
 * Creates a WebRequest through the make() template, passing it no arguments.
 */
#include "lm/WebRequest.h"

namespace lm {

WebRequest* WebRequest::create() { return make<WebRequest>(); }

}  // namespace lm
