#pragma once

#include "phone/http/connection_table.h"
#include "phone/http/response.h"

namespace kestrovane {

/// Empties the event queue, answering each request through `handler`.
void answerRequests(HttpServer& server, RequestHandler handler);

} // namespace kestrovane
