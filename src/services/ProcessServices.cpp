/*
 * Wires adWrapper to the device's ads and the already built dispatcher.
 */
#include "services/ProcessServices.h"

#include "platform/device/Device.h"

namespace services
{

ProcessServices::ProcessServices() : adWrapper(device::Device::instance().ads, dispatcher) {}

}
