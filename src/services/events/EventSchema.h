#pragma once

#include "foundation/json/Json.h"
#include "services/events/TarnwickEvents.h"

namespace services
{

class Tarnwick;

/// Checks a record's fields against the service's schema and queues it. What is missing or too long is logged, and
/// the event goes out all the same.
void QueueEventRecord(Tarnwick& client, std::string_view recordName, const Json& fields);

/// Fills in what the device knows of itself.
void FillClientInit(TarnwickEvents::ClientInit& record);
/// Queues the record once the advertising id has been looked up, with that id or without.
void QueueClientInit(Tarnwick& client, TarnwickEvents::ClientInit record);

}
