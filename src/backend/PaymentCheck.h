#pragma once

#include <functional>
#include <string>

namespace backend
{

/// Asks the app store whether a receipt is that of a payment for the product. It is called on the backend's thread.
using PaymentCheck = std::function<bool(const std::string& productID, const std::string& receipt)>;

}
